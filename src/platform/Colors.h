#pragma once

#include <QColor>

#include "files/Palette.h"
#include "files/VbColor.h"

namespace korvel {

QColor colorFromVb(VbColor value);
VbColor vbFromColor(const QColor& color);

// A palette colour by its stored index 0..15; indexes outside it give black.
QColor paletteColor(int index);
inline QColor paletteColor(Palette color)
{
    return paletteColor(int(color));
}

// The contrast ratio of two colours as the web's accessibility guidelines measure it: from 1
// (the same light) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

} // namespace korvel
