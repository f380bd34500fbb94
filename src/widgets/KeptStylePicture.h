#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QStyle>
#include <functional>

class QPainter;
class QPalette;
class QStyleOption;

namespace korvel {

// Every colour of a palette, in every group, and its current group, as one key: palettes of the
// same colours give the same key whatever their identity. Empty for a palette with a brush that is
// not a plain colour (a gradient or a picture), which no key stands for.
QByteArray paletteColourKey(const QPalette& palette);

// A picture of one of the style's elements as the style draws it, kept in the application's
// bounded picture cache by its look: the element, its size, its state and every colour it may
// take, so windows with palettes of their own but the same colours share the pictures. `draw`
// draws the element with the option as given onto a painter whose origin is the option's
// top-left corner. Null where the element is not kept (a scaled or turned painter, a large
// element, a brush that is not a plain colour): the caller draws it directly then.
QPixmap keptStylePicture(const QString& styleName, QStyle::PrimitiveElement element,
                         const QStyleOption& option, const QPainter& painter,
                         const std::function<void(QPainter&)>& draw);

// Draws the element from its kept picture; false where it is not kept, and nothing was drawn.
bool drawKeptStylePicture(const QString& styleName, QStyle::PrimitiveElement element,
                          const QStyleOption& option, QPainter& painter,
                          const std::function<void(QPainter&)>& draw);

} // namespace korvel
