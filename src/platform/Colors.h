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

} // namespace korvel
