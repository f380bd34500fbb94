#include "ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace korvel {

QIcon drawnToolbarIcon(const QString& glyph, const QColor& tile)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal m = size / 24.0;
        QLinearGradient fill(0, 0, 0, size);
        fill.setColorAt(0, tile.lighter(135));
        fill.setColorAt(1, tile.darker(115));
        p.setPen(QPen(tile.darker(160), m));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(1 * m, 1 * m, 22 * m, 22 * m), 4 * m, 4 * m);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(int((glyph.size() <= 1 ? 15 : glyph.size() == 2 ? 11 : 8) * m));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace korvel
