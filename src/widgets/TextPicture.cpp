#include "TextPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>

namespace korvel {

QPixmap textPicture(const QString& text, const QFont& font, const QString& fontKey,
                    const QColor& color, int flags, qreal devicePixelRatio)
{
    if (text.isEmpty())
        return {};
    flags |= Qt::TextSingleLine;
    // The key's numbers go in as raw characters: formatting them would cost more than the
    // lookup itself.
    const quint32 rgba = color.rgba();
    const int ratio = qRound(devicePixelRatio * 100);
    QString key;
    key.reserve(fontKey.size() + text.size() + 16);
    key += QLatin1String("TextPicture|");
    key += QChar(char16_t(rgba >> 16));
    key += QChar(char16_t(rgba & 0xffff));
    key += QChar(char16_t(flags & 0xffff));
    key += QChar(char16_t(flags >> 16));
    key += QChar(char16_t(ratio));
    key += fontKey;
    key += QLatin1Char('|');
    key += text;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    const QSize size = QFontMetrics(font).size(flags, text);
    if (size.isEmpty())
        return {};
    picture = QPixmap(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRect(QPoint(0, 0), size), flags | Qt::AlignLeft | Qt::AlignTop, text);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace korvel
