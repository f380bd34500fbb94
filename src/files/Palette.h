#pragma once

namespace korvel {

// The program's 16-colour palette by name, in the order of its indexes 0..15 (which the settings
// files store). Here, without Gui types, so that engines can name the colour of what they judge.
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

} // namespace korvel
