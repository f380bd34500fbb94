// The program's start-up as main() runs it, timed: from process start to the first window on
// screen (the splash) and to the main window ready after its first activation, on screen and
// painted. Prints one line: "first <ms> ready <ms>" and quits.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ProcessClock.h"
#include "WaitShown.h"
#include "app/ActivityTable.h"
#include "platform/DesignFonts.h"
#include "platform/QtServices.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "widgets/ToolbarIcons.h"

int main(int argc, char** argv)
{
    // The same steps as the program's main().
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
    korvel::readFontConfigurationAhead();
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    korvel::useToolbarPictureStyle();
    korvel::useDesignFonts();
    QApplication::setApplicationName(QStringLiteral("Korvel Activities"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    korvel::AppContext ctx(programFolder, korvel::makeQtServices(programFolder));
    // The splash's picture and caption are drawn on other threads while the main window is built.
    korvel::SplashWindow::prepare(ctx);
    QApplication::setWindowIcon(QIcon(ctx.folder.find(QStringLiteral("KorvelAct.ico"))));
    korvel::registerActivityWindows(ctx.activities);

    double first = -1;
    if (ctx.activities.has(korvel::ActivityRegistry::SplashWindowEntry)) {
        ctx.activities.registerEntry(
            korvel::ActivityRegistry::SplashWindowEntry,
            [&first](korvel::AppContext& c) -> std::unique_ptr<QWidget> {
                korvel::ActivityRegistry plain;
                korvel::registerActivityWindows(plain);
                auto splash = plain.create(korvel::ActivityRegistry::SplashWindowEntry, c);
                first = processAgeMs(); // the main window shows it right after creating it
                return splash;
            });
    }

    korvel::MainWindow main(ctx);
    main.load();
    main.show();
    main.activate();
    waitShown(&main);
    QTimer::singleShot(0, [&] {
        const double ready = processAgeMs();
        if (first < 0)
            first = ready;
        std::printf("first %.1f ready %.1f\n", first, ready);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
