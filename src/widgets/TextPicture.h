#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace korvel {

// One line of text drawn once into a transparent picture and kept in the application's bounded
// picture cache. Laying out and drawing glyphs costs several times more than copying a kept
// picture, and windows show the same captions and names each time they open.
//
// `flags` are QPainter::drawText flags (Qt::TextShowMnemonic underlines the access key);
// `fontKey` is font.key(), which callers keep while the font stays. Null for an empty text.
QPixmap textPicture(const QString& text, const QFont& font, const QString& fontKey,
                    const QColor& color, int flags, qreal devicePixelRatio);

} // namespace korvel
