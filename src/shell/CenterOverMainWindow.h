#pragma once

#include <QPointF>

class QWidget;

namespace korvel {

class AppContext;

// Where a dialog of outer size w x h (twips) goes to sit centred over the main window, d twips
// lower: Left = MainWidth / 2 + main Left - w / 2, Top = MainHeight / 2 + main Top - h / 2 + d.
// The main window's Left and Top are read now (0 while there is none); nothing keeps the dialog
// on the screen.
QPointF centerOverMainWindowPos(const AppContext& ctx, double width, double height, double offset);

// Moves the dialog there and returns its new Left and Top in twips.
QPointF centerOverMainWindow(AppContext& ctx, QWidget* dialog, double width, double height,
                             double offset);

} // namespace korvel
