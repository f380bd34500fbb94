#pragma once

#include <QColor>

#include "files/VbColor.h"

namespace korvel {

QColor colorFromVb(VbColor value);
VbColor vbFromColor(const QColor& color);

// The program's 16-colour palette by name, in the order of its indexes 0..15 (which the settings
// files store).
enum class Palette {
    Black,
    Navy,
    Green,
    Teal,
    Maroon,
    Purple,
    Olive,
    Silver,
    Gray,
    Blue,
    Lime,
    Aqua,
    Red,
    Fuchsia,
    Yellow,
    White
};

// A palette colour by its stored index 0..15; indexes outside it give black.
QColor paletteColor(int index);
inline QColor paletteColor(Palette color)
{
    return paletteColor(int(color));
}

} // namespace korvel
