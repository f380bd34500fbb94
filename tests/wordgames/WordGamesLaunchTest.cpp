/*
 * Each data row opens one word game by clicking its toolbar entry on a loaded, shown main window.
 * The click runs the game window modally, and a handler queued on the fake modal service checks
 * that window while it is open, then clicks one of its command buttons. Afterwards the test checks
 * that exactly one modal window, with the row's object name, was shown and that no message box
 * appeared.
 */
#include <QTest>

#include "activities/wordgames/HangmanWindow.h"
#include "activities/wordgames/ScramblerWindow.h"
#include "app/ActivityTable.h"
#include "shell/MainWindow.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;

// Both word games open from their launcher entries and return to the main menu on Exit.
class WordGamesLaunchTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the toolbar button index that is clicked, the object name the modal fake
    // should record, and the window title the handler expects.
    void launchedFromMainWindow_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("hangman") << 9 << QStringLiteral("Hangman") << QStringLiteral("Hangman");
        QTest::newRow("scrambler")
            << 12 << QStringLiteral("Form6") << QStringLiteral("Vivadu Vuru Zuvadodav");
    }
    void launchedFromMainWindow()
    {
        QFETCH(int, entry);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        TestContext tc;
        tc.copyContent({QStringLiteral("Wsctxt.Fil"), QStringLiteral("WscOtxt.Fil")});
        // The two named content files are in place and the display mode is set before the main
        // window loads, because load() runs in the constructor's context.
        tc.state().DisplayMode = 9;
        registerActivityWindows(tc.ctx().activities);
        MainWindow main(tc.ctx());
        // With endProgram replaced by an empty lambda, any end-of-program request from the main
        // window does nothing during the test.
        main.endProgram = [] {};
        main.load();
        main.show();
        main.activate();
        // The handler must be queued before the click, since it is consumed when the game window
        // is shown modally; it captures the fetched row values by reference, and they outlive the
        // click.
        tc.modal.script.enqueue([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), caption);
            auto* frame = qobject_cast<ActivityFrame*>(window);
            QVERIFY(frame);
            // While its game is open, the launcher entry that opened it reads as disabled on the
            // game frame's own toolbar.
            QVERIFY(!frame->toolbar1()->isButtonEnabled(entry));
            QCOMPARE(frame->statusBar1()->panelText(1),
                     QStringLiteral("Click Start to begin this activity"));
            if (auto* h = qobject_cast<wordgames::HangmanWindow*>(window))
                control<Command3D>(*h, "Command1")->click();
            if (auto* s = qobject_cast<wordgames::ScramblerWindow*>(window)) {
                // The scrambler must have a non-empty level loaded by the time it is shown, before
                // it is closed.
                QVERIFY(s->round().levelSize() > 0);
                control<Command3D>(*s, "Command3")->click();
            }
        });
        main.toolbar1()->clickButton(entry);
        // shownNames gets one entry per modal window shown, so a list of exactly one name rules
        // out a second window or a re-open.
        QCOMPARE(tc.modal.shownNames, QStringList{name});
        QVERIFY(tc.messageBox.shown.isEmpty());
    }
};

KORVEL_TEST_CLASS(WordGamesLaunchTest)
#include "WordGamesLaunchTest.moc"
