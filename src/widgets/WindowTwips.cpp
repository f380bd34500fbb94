#include "WindowTwips.h"

#include <QWidget>

#include "platform/Twips.h"

namespace korvel {

namespace {
bool framed(const QWidget* window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}
} // namespace

void setOuterSizeTwips(QWidget* window, double width, double height)
{
    if (framed(window)) {
        width -= kFrameAllowanceWidthTwips;
        height -= kFrameAllowanceHeightTwips;
    }
    window->resize(qMax(1, twipsToPx(width)), qMax(1, twipsToPx(height)));
}

QSizeF outerSizeTwips(const QWidget* window)
{
    QSizeF size(pxToTwips(window->width()), pxToTwips(window->height()));
    if (framed(window))
        size += QSizeF(kFrameAllowanceWidthTwips, kFrameAllowanceHeightTwips);
    return size;
}

void moveTwips(QWidget* window, double left, double top)
{
    window->move(twipsToPx(left), twipsToPx(top));
}

QPointF posTwips(const QWidget* window)
{
    return QPointF(pxToTwips(window->x()), pxToTwips(window->y()));
}

} // namespace korvel
