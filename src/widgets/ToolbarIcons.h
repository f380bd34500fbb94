#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace korvel {

// Small toolbar pictures drawn by the program itself: a rounded tile in the colour of the button's
// group with a short glyph.
QIcon drawnToolbarIcon(const QString& glyph, const QColor& tile);

} // namespace korvel
