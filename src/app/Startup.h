#pragma once

#include <functional>

namespace korvel {

class AppContext;
class MainWindow;

// Two steps of the start-up at which its caller may act: the start-up bench times the program
// through them, so that what it times is the start-up the program runs. The program passes none.
struct StartupSteps {
    // Every activity window is registered; the main window is not made yet.
    std::function<void(AppContext&)> windowsRegistered;
    // The main window is shown and its first activation has run; the event loop has not started.
    std::function<void(MainWindow&)> mainWindowActive;
};

// The program: its start-up up to the main window shown and active, then the event loop until it
// quits. `argc` is kept by the application for the whole run. Returns the exit code.
int runProgram(int& argc, char** argv, const StartupSteps& steps = {});

} // namespace korvel
