#pragma once

// What the Articles of Faith window's files share: its designed measures and fonts.

#include "files/VbColor.h"

namespace korvel::articles::layout {

// The word panels' colours when the settings hold none.
constexpr VbColor UpperFallback = 0x8000;
constexpr VbColor LowerFallback = 0x808000;
// The play area as designed, in twips.
constexpr int PlayWidth = 10680;
constexpr int PlayHeight = 7020;
constexpr int UpperDesignHeight = 3420;
constexpr int LowerDesignHeight = 3465;
constexpr int WordPanelWidth = 7650;
constexpr int BoxFontPoints = 10;
constexpr int MinBoxFontPoints = 6;
constexpr int FirstRowClearance = 45;
constexpr int GridFontPoints = 8;
constexpr int HallViewRows = 43;
constexpr int ShowErrorsSideButton = 3;

} // namespace korvel::articles::layout
