#pragma once

namespace korvel {

// The keyboard and the menu bars of every program window, for the whole program (installed once,
// by the first framed window):
// - a menu of a menu bar closed with Esc gives the focus back to the control that had it, as a
//   click beside the menu or a chosen item does; Qt leaves the menu bar holding the focus, and a
//   following Enter or Esc then reached the window's own keys (a deal, the window's Cancel);
// - F10 opens the first menu of the active window's menu bar, as Alt then Down does.
void watchMenuBarKeys();

} // namespace korvel
