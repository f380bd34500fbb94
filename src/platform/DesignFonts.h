#pragma once

namespace korvel {

// The windows ask for the families they were designed with (Arial, Times New Roman, Courier New,
// MS Sans Serif); these map them to the metric-compatible faces installed here, so captions keep
// the widths their boxes were laid out for. Also makes MS Sans Serif 8 the application's font.
void useDesignFonts();

// Reads the system's font configuration on a thread of its own, from before the application
// connects to the display: the font system reads it at its first use otherwise, and reading it
// costs about as much again as the connection. Harmless when the library is not there.
void readFontConfigurationAhead();

} // namespace korvel
