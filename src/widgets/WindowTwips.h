#pragma once

#include <QPointF>
#include <QSizeF>

class QWidget;

namespace korvel {

// Window sizes are designed as outer sizes in twips: the caption bar and the borders included.
// A window with a frame gets a client area of the outer size less a fixed allowance for them
// (40 twips across, 300 down), whatever the window manager then draws around it; a frameless
// window's outer size is its client size. Positions are the outer top-left corner on the screen.
inline constexpr double kFrameAllowanceWidthTwips = 40;
inline constexpr double kFrameAllowanceHeightTwips = 300;

void setOuterSizeTwips(QWidget* window, double width, double height);
QSizeF outerSizeTwips(const QWidget* window);

void moveTwips(QWidget* window, double left, double top);
QPointF posTwips(const QWidget* window);

} // namespace korvel
