#include "HistoryMapView.h"

#include <QPainter>
#include <QPen>

#include "engine/MapSegments.h"
#include "platform/Colors.h"

namespace korvel::history {

namespace {

QPen penFor(MapLine kind, double scale)
{
    // Widths in design pixels (15 twips), grown with the map in the full-screen display.
    const auto width = [scale](double px) { return qMax(1.0, px * scale); };
    switch (kind) {
    case MapLine::Outline:
        return QPen(Qt::black, width(3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    case MapLine::StateBorder:
        return QPen(QColor(255, 0, 0), width(1));
    case MapLine::WesternBorder:
        return QPen(Qt::black, width(1), Qt::DotLine);
    case MapLine::River:
        return QPen(Qt::black, width(1));
    case MapLine::PioneerTrail:
        return QPen(colorFromVb(0x008000), width(3), Qt::SolidLine, Qt::RoundCap);
    case MapLine::BattalionRoute:
        return QPen(colorFromVb(0x0000FF), width(3), Qt::SolidLine, Qt::RoundCap);
    }
    return QPen(Qt::black);
}

} // namespace

HistoryMapView::HistoryMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapDrawing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HistoryMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double sx = width() / DesignWidth;
    const double sy = height() / DesignHeight;
    const double scale = qMin(sx, sy) * 15.0;
    // The thin lines first, so that the outline, the trail and the route lie on top.
    for (MapLine pass : {MapLine::WesternBorder, MapLine::StateBorder, MapLine::River,
                         MapLine::Outline, MapLine::PioneerTrail, MapLine::BattalionRoute}) {
        painter.setPen(penFor(pass, scale));
        for (const MapSegment& s : mapSegments()) {
            if (s.kind == pass)
                painter.drawLine(QPointF(s.x1 * sx, s.y1 * sy), QPointF(s.x2 * sx, s.y2 * sy));
        }
    }
}

} // namespace korvel::history
