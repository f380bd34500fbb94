#include "Gauge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace korvel {

namespace {
constexpr int Margin = 3;
constexpr int MajorTicks = 10;
constexpr QRgb NeedleColor = 0x800000; // maroon

// The dial's angle of a scale value, in radians: 180 degrees at 0, 0 degrees at 100.
double angleOf(int value)
{
    return std::numbers::pi *
           (1.0 - double(value - Gauge::ScaleMin) / double(Gauge::ScaleMax - Gauge::ScaleMin));
}
} // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Gauge::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Painted now rather than at the next event loop turn: a sweep runs without serving events.
    if (isVisible())
        repaint();
}

int Gauge::needleValue() const
{
    return qBound(ScaleMin, m_value, ScaleMax);
}

double Gauge::radius() const
{
    const double byWidth = (width() - 2.0 * Margin) / 2.0;
    const double byHeight = height() * 0.55 - Margin;
    return qMax(1.0, qMin(byWidth, byHeight));
}

QPointF Gauge::pivot() const
{
    return {width() / 2.0, Margin + radius()};
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Dark));
    p.setBrush(QColor(0xFA, 0xF6, 0xE8));
    p.drawRoundedRect(face, 4, 4);

    const QPointF c = pivot();
    const double r = radius();
    const QRectF dial(c.x() - r, c.y() - r, 2 * r, 2 * r);

    // The scale's bands: red for the low scores, yellow in the middle, green for the high ones.
    const struct {
        int from, to;
        QColor color;
    } bands[] = {{0, 40, QColor(0xD3, 0x2F, 0x2F)},
                 {40, 70, QColor(0xF9, 0xA8, 0x25)},
                 {70, 100, QColor(0x38, 0x8E, 0x3C)}};
    const double band = qMax(2.0, r * 0.18);
    for (const auto& b : bands) {
        QPen pen(b.color, band, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        const QRectF arc = dial.adjusted(band / 2, band / 2, -band / 2, -band / 2);
        const int start = int(std::lround(angleOf(b.to) * 180 / std::numbers::pi * 16));
        const int span =
            int(std::lround((angleOf(b.from) - angleOf(b.to)) * 180 / std::numbers::pi * 16));
        p.drawArc(arc, start, span);
    }

    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int i = 0; i <= MajorTicks; ++i) {
        const double a = angleOf(ScaleMin + i * (ScaleMax - ScaleMin) / MajorTicks);
        const double inner = r - band - (i % 5 == 0 ? r * 0.16 : r * 0.08);
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(c + dir * inner, c + dir * (r - band));
    }

    const double a = angleOf(needleValue());
    const QPointF tip = c + QPointF(std::cos(a), -std::sin(a)) * (r - band * 0.5);
    const QColor needle(NeedleColor);
    p.setPen(QPen(needle, qMax(1.5, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(needle);
    const double hub = qMax(2.0, r * 0.1);
    p.drawEllipse(c, hub, hub);
    p.end();
    emit painted(m_value);
}

void Gauge::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseUp(event->button(), event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

} // namespace korvel
