#pragma once

#include <QString>

namespace korvel {

// The windows ask for the families they were designed with (Arial, Times New Roman, Courier New,
// MS Sans Serif); these map them to the metric-compatible faces installed here, so captions keep
// the widths their boxes were laid out for. Also makes MS Sans Serif 8 the application's font.
void useDesignFonts();

// The installed face that stands for `family`: the family itself when it is installed, else the
// first installed face it is mapped to (the design families above), else the face the font
// system would pick for it. Dialogs preset with this, so they never ask for a missing face.
QString installedFamily(const QString& family);

// Reads the system's font configuration on a thread of its own, from before the application
// connects to the display: the font system reads it at its first use otherwise, and reading it
// costs about as much again as the connection. Harmless when the library is not there.
void readFontConfigurationAhead();

} // namespace korvel
