#pragma once

#include <QWidget>
#include <memory>

#include "support/FakeServices.h"

namespace korvel::test {

// An activity window over a stand-in main window: the fakes and a program folder, a main window
// of 800 x 600 pixels (12000 x 9000 twips) in the full-screen display, and the window opened as
// the launcher opens it. Each activity's fixture adds its files and its way of starting play.
struct ActivityWindowFixture {
    TestContext tc;
    QWidget main;

    ActivityWindowFixture()
    {
        main.setGeometry(0, 0, 800, 600);
        tc.ctx().mainWindow = &main;
        tc.state().MainWidth = 12000;
        tc.state().MainHeight = 9000;
        tc.state().DisplayMode = 9;
    }

    // Right and wrong answers beep, so a test reads them from the recorded sounds without sound
    // files.
    void beepForAnswers()
    {
        tc.state().CorrectSound = ProgramState::SoundBeep;
        tc.state().IncorrectSound = ProgramState::SoundBeep;
    }

    // Shows and activates a loaded window as the launcher does.
    template <class W> static std::unique_ptr<W> showAndActivate(std::unique_ptr<W> w)
    {
        w->show();
        w->activate();
        return w;
    }

    // Loads (constructs), shows and activates the window.
    template <class W> std::unique_ptr<W> openWindow()
    {
        return showAndActivate(std::make_unique<W>(tc.ctx()));
    }
};

} // namespace korvel::test
