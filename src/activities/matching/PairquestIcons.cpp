#include "PairquestIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace korvel::matching {

namespace {
const QColor kColors[5] = {QColor(0xd3, 0x2f, 0x2f), QColor(0x19, 0x76, 0xd2),
                           QColor(0x38, 0x8e, 0x3c), QColor(0xf5, 0x7c, 0x00),
                           QColor(0x7b, 0x1f, 0xa2)};

QPolygonF star(const QPointF& c, double outer, double inner, int points)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

void drawShape(QPainter& p, int shape, double s)
{
    const QPointF c(s / 2, s / 2);
    const double m = s * 0.12;
    const QRectF box(m, m, s - 2 * m, s - 2 * m);
    switch (shape) {
    case 0: // circle
        p.drawEllipse(box);
        break;
    case 1: // square
        p.drawRect(box.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
        break;
    case 2: // triangle
        p.drawPolygon(QPolygonF{QPointF(c.x(), m), QPointF(s - m, s - m), QPointF(m, s - m)});
        break;
    case 3: // star
        p.drawPolygon(star(c, s * 0.42, s * 0.18, 5));
        break;
    case 4: { // heart
        QPainterPath path;
        path.moveTo(c.x(), s * 0.85);
        path.cubicTo(s * 0.05, s * 0.55, s * 0.1, s * 0.12, c.x(), s * 0.3);
        path.cubicTo(s * 0.9, s * 0.12, s * 0.95, s * 0.55, c.x(), s * 0.85);
        p.drawPath(path);
        break;
    }
    case 5: // diamond
        p.drawPolygon(QPolygonF{QPointF(c.x(), m), QPointF(s - m, c.y()), QPointF(c.x(), s - m),
                                QPointF(m, c.y())});
        break;
    case 6: { // house
        p.drawPolygon(QPolygonF{QPointF(c.x(), m), QPointF(s - m, s * 0.45), QPointF(m, s * 0.45)});
        p.drawRect(QRectF(s * 0.22, s * 0.45, s * 0.56, s * 0.43));
        break;
    }
    case 7: { // moon
        QPainterPath path;
        path.addEllipse(box);
        QPainterPath bite;
        bite.addEllipse(box.translated(s * 0.25, -s * 0.1));
        p.drawPath(path.subtracted(bite));
        break;
    }
    case 8: { // flower
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const QPointF at(c.x() + s * 0.22 * std::cos(a), c.y() + s * 0.22 * std::sin(a));
            p.drawEllipse(at, s * 0.15, s * 0.15);
        }
        p.setBrush(QColor(0xfd, 0xd8, 0x35));
        p.drawEllipse(c, s * 0.13, s * 0.13);
        break;
    }
    default: { // tree
        p.drawPolygon(QPolygonF{QPointF(c.x(), m), QPointF(s - m, s * 0.7), QPointF(m, s * 0.7)});
        p.setBrush(QColor(0x6d, 0x4c, 0x41));
        p.drawRect(QRectF(s * 0.42, s * 0.7, s * 0.16, s * 0.2));
        break;
    }
    }
}
} // namespace

QPixmap pairquestIcon(int n, int sizePx)
{
    QPixmap pix(sizePx, sizePx);
    pix.fill(Qt::transparent);
    if (n < 1 || n > 50)
        return pix;
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, std::max(1.0, sizePx / 32.0)));
    p.setBrush(kColors[(n - 1) / 10]);
    drawShape(p, (n - 1) % 10, sizePx);
    return pix;
}

QPixmap pairquestMatchPicture(int widthPx, int heightPx)
{
    QPixmap pix(std::max(widthPx, 8), std::max(heightPx, 8));
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pix.width();
    const double h = pix.height();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0xff, 0xf5, 0x9d));
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.12, w * 0.4, h * 0.76), 4, 4);
    p.drawRoundedRect(QRectF(w * 0.52, h * 0.12, w * 0.4, h * 0.76), 4, 4);
    p.setBrush(kColors[0]);
    p.drawEllipse(QPointF(w * 0.28, h * 0.5), w * 0.1, h * 0.15);
    p.drawEllipse(QPointF(w * 0.72, h * 0.5), w * 0.1, h * 0.15);
    p.setPen(QPen(kColors[2], std::max(2.0, h / 12), Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF{QPointF(w * 0.35, h * 0.75), QPointF(w * 0.47, h * 0.9),
                             QPointF(w * 0.7, h * 0.6)});
    return pix;
}

} // namespace korvel::matching
