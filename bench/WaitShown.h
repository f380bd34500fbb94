#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

// Returns once the window is on screen and its first paint is done, as the user sees it; the
// program and its bare twin are both timed to this moment.
inline void waitShown(QWidget* window)
{
    QElapsedTimer bound;
    bound.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) &&
           bound.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}
