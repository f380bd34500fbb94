#pragma once

#include <QColor>

#include "files/VbColor.h"

namespace korvel {

QColor colorFromVb(VbColor value);
VbColor vbFromColor(const QColor& color);

// The program's 16-colour palette, indexes 0..15 (0 black, 1 navy, 4 maroon, 7 light grey,
// 9 blue, 12 red, 15 white ...). Indexes outside 0..15 give black.
QColor paletteColor(int index);

} // namespace korvel
