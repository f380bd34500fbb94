// The yardstick: a bare Qt program of the same build with a main window, a menu, a toolbar and a
// status bar. Prints "first <ms> ready <ms>" (the same moment for both) and quits.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <cstdio>

#include "ProcessClock.h"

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
    window.showMaximized();
    QTimer::singleShot(0, [] {
        const double ready = processAgeMs();
        std::printf("first %.1f ready %.1f\n", ready, ready);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
