#pragma once

#include <QString>
#include <optional>

namespace korvel {

// A colour number as the settings files store it: &H00BBGGRR, so &HFF0000 is blue and &H0000FF
// red. Rules and files hold colours as these numbers (or as indexes of the 16-colour palette);
// only the windows turn them into QColor (platform/Colors.h).
using VbColor = quint32;

// Parses a colour number written in decimal digits, blanks around it allowed; nullopt for an
// empty text, a text that is not a whole number, or one outside 0..&HFFFFFF.
std::optional<VbColor> parseVbColor(const QString& text);

namespace vb {
constexpr VbColor Blue = 0xFF0000;        // the first-start background
constexpr VbColor LightYellow = 0x80FFFF; // the picture caption panel
constexpr VbColor LightGrey = 0xC0C0C0;
constexpr VbColor LightCyan = 0xFFFF80; // the scripture window's fallback panel colour
} // namespace vb

} // namespace korvel
