#pragma once

namespace korvel {

// The windows ask for the families they were designed with (Arial, Times New Roman, Courier New,
// MS Sans Serif); these map them to the metric-compatible faces installed here, so captions keep
// the widths their boxes were laid out for. Also makes MS Sans Serif 8 the application's font.
void useDesignFonts();

} // namespace korvel
