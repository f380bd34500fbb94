#include "KeptStylePicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

namespace korvel {

QByteArray paletteColourKey(const QPalette& palette)
{
    QByteArray colours;
    colours.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * 4 + 1);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush =
                palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return {};
            const QRgb rgba = brush.color().rgba();
            colours.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
        }
    }
    colours.append(char(palette.currentColorGroup()));
    return colours;
}

QPixmap keptStylePicture(const QString& styleName, QStyle::PrimitiveElement element,
                         const QStyleOption& option, const QPainter& painter,
                         const std::function<void(QPainter&)>& draw)
{
    constexpr int kLargestKeptArea = 256 * 64;
    const QSize size = option.rect.size();
    const QPaintDevice* device = painter.device();
    if (size.isEmpty() || size.width() * size.height() > kLargestKeptArea || !device ||
        device->devicePixelRatioF() != 1.0 || painter.transform().type() > QTransform::TxTranslate)
        return {};
    QString key = QStringLiteral("KeptStylePicture|%1|%2|%3x%4|%5|%6")
                      .arg(styleName)
                      .arg(int(element))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(uint(option.state), 0, 16)
                      .arg(int(option.direction));
    const QByteArray colours = paletteColourKey(option.palette);
    if (colours.isEmpty())
        return {};
    key += QLatin1Char('|') + QString::fromLatin1(colours.toHex());
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.translate(-option.rect.topLeft());
        draw(p);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

bool drawKeptStylePicture(const QString& styleName, QStyle::PrimitiveElement element,
                          const QStyleOption& option, QPainter& painter,
                          const std::function<void(QPainter&)>& draw)
{
    const QPixmap picture = keptStylePicture(styleName, element, option, painter, draw);
    if (picture.isNull())
        return false;
    painter.drawPixmap(option.rect.topLeft(), picture);
    return true;
}

} // namespace korvel
