#pragma once

namespace korvel::history {

// The palette indexes the history windows colour their results and bar texts with.
enum Palette {
    PaletteBlack = 0,
    PaletteBlue = 1,
    PaletteRed = 4,
    PaletteMagenta = 5,
    PaletteYellow = 14,
    PaletteWhite = 15,
};

} // namespace korvel::history
