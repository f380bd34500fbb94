#include "Startup.h"

#include <QApplication>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/ActivityTable.h"
#include "app/WrittenFiles.h"
#include "files/FolderFiles.h"
#include "platform/DesignFonts.h"
#include "platform/QtServices.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "shell/SplashWindow.h"
#include "widgets/PictureFile.h"
#include "widgets/ToolbarIcons.h"

namespace korvel {

int runProgram(int& argc, char** argv, const StartupSteps& steps)
{
#ifdef __GLIBC__
    // One allocation arena for every thread: what the splash's drawing threads free is then
    // used again by the main thread instead of being held apart (a quarter of a megabyte).
    mallopt(M_ARENA_MAX, 1);
#endif
    // The fonts' configuration is read while the application connects to the display.
    readFontConfigurationAhead();
    // A point is 20 twips whatever the screen reports, so text and boxes grow together.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    useToolbarPictureStyle();
    useDesignFonts();
    QApplication::setApplicationName(QStringLiteral("Korvel Activities"));
    // The program folder is the executable's folder: content and settings live there.
    const QString programFolder = QCoreApplication::applicationDirPath();
    // What saves cut off by a crash or a kill left behind; only the saves' own temporary files.
    removeStaleTemporaries(programFolder, writtenFileNames());

    AppContext ctx(programFolder, makeQtServices(programFolder));
    // The splash's picture and caption are drawn on other threads while the main window is built.
    SplashWindow::prepare(ctx);
    QApplication::setWindowIcon(readIcon(ctx.folder.find(QStringLiteral("KorvelAct.ico"))));
    registerActivityWindows(ctx.activities);
    if (steps.windowsRegistered)
        steps.windowsRegistered(ctx);

    MainWindow main(ctx);
    main.load();
    main.show();
    main.activate();
    if (steps.mainWindowActive)
        steps.mainWindowActive(main);
    return app.exec();
}

} // namespace korvel
