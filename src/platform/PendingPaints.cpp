#include "PendingPaints.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace korvel {

void paintPendingWindows()
{
    // Captions changed just before the wait may still have their layout pending, and a control
    // just shown asks to be painted by a posted event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && !window->isMinimized())
            window->repaint();
    }
}

} // namespace korvel
