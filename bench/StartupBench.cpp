// The program's start-up, timed: from process start to the first window on screen (the splash)
// and to the main window ready after its first activation, on screen and painted. Prints one
// line: "first <ms> ready <ms>" and quits.
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "ProcessClock.h"
#include "WaitShown.h"
#include "app/ActivityTable.h"
#include "app/Startup.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"

int main(int argc, char** argv)
{
    double first = -1;
    korvel::StartupSteps steps;
    steps.windowsRegistered = [&first](korvel::AppContext& ctx) {
        if (!ctx.activities.has(korvel::ActivityRegistry::SplashWindowEntry))
            return;
        ctx.activities.registerEntry(
            korvel::ActivityRegistry::SplashWindowEntry,
            [&first](korvel::AppContext& c) -> std::unique_ptr<QWidget> {
                korvel::ActivityRegistry plain;
                korvel::registerActivityWindows(plain);
                auto splash = plain.create(korvel::ActivityRegistry::SplashWindowEntry, c);
                first = processAgeMs(); // the main window shows it right after creating it
                return splash;
            });
    };
    steps.mainWindowActive = [&first](korvel::MainWindow& main) {
        waitShown(&main);
        QTimer::singleShot(0, [&first] {
            const double ready = processAgeMs();
            if (first < 0)
                first = ready;
            std::printf("first %.1f ready %.1f\n", first, ready);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    };
    return korvel::runProgram(argc, argv, steps);
}
