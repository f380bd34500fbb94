#include "CenterOverMainWindow.h"

#include <QWidget>

#include "shell/AppContext.h"
#include "widgets/WindowTwips.h"

namespace korvel {

QPointF centerOverMainWindowPos(const AppContext& ctx, double width, double height, double offset)
{
    const QPointF mainTopLeft = ctx.mainWindow ? posTwips(ctx.mainWindow) : QPointF(0, 0);
    return QPointF(ctx.state.MainWidth / 2.0 + mainTopLeft.x() - width / 2.0,
                   ctx.state.MainHeight / 2.0 + mainTopLeft.y() - height / 2.0 + offset);
}

QPointF centerOverMainWindow(AppContext& ctx, QWidget* dialog, double width, double height,
                             double offset)
{
    const QPointF pos = centerOverMainWindowPos(ctx, width, height, offset);
    moveTwips(dialog, pos.x(), pos.y());
    return pos;
}

} // namespace korvel
