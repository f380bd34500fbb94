#pragma once

#include <memory>

#include "shell/MainWindow.h"
#include "support/FakeServices.h"

namespace korvel::test {

// Starts the program as main() does: load, show, first activation. Ending the program does
// nothing in a test.
inline std::unique_ptr<MainWindow> startMainWindow(TestContext& tc)
{
    auto w = std::make_unique<MainWindow>(tc.ctx());
    w->endProgram = [] {};
    w->load();
    w->show();
    w->activate();
    return w;
}

} // namespace korvel::test
