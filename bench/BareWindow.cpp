// The yardstick: a bare Qt program of the same build with a main window, a menu, a toolbar and a
// status bar, filling the screen as the program's main window does. Prints "first <ms> ready <ms>"
// (the same moment for both: the window on screen and painted) and quits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

#include "ProcessClock.h"
#include "WaitShown.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Options"));
    menu->addAction(QStringLiteral("E&xit"));
    QToolBar* bar = window.addToolBar(QStringLiteral("Toolbar1"));
    for (int i = 1; i <= 31; ++i)
        bar->addAction(QString::number(i));
    window.statusBar()->showMessage(QStringLiteral("Main Menu"));
    // Without a window manager a maximized state alone leaves the window small: give it the
    // screen, as the program does, so both paint and hold the same area.
    if (QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    waitShown(&window);
    QTimer::singleShot(0, [] {
        const double ready = processAgeMs();
        std::printf("first %.1f ready %.1f\n", ready, ready);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
