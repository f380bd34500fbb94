#include <QAction>
#include <QDialog>
#include <QTest>

#include "shell/LaunchTable.h"
#include "shell/MainWindow.h"
#include "support/FakeServices.h"
#include "support/FramedTestWindow.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;

namespace {
// One entry per factory call: the entry built, a copy of the program state taken then, and the
// main caption at that moment.
struct Seen {
    int entry = 0;
    ProgramState state; // the launch variables when the window was created (its load)
    QString mainCaption;
};

// Registers a recording window for every entry 2..28.
QList<Seen>* registerRecorders(TestContext& tc, MainWindow* main)
{
    // The caller takes ownership of this list, and the factories below capture the same pointer,
    // so it must outlive every launch the test makes.
    auto* seen = new QList<Seen>;
    for (int entry = 2; entry <= 28; ++entry) {
        tc.ctx().activities.registerEntry(
            entry, [seen, entry, main](AppContext& ctx) -> std::unique_ptr<QWidget> {
                // The main title is read while the window is being built, so it is the caption the
                // launcher set before the window existed.
                seen->append({entry, ctx.state, main->windowTitle()});
                auto w = std::make_unique<QDialog>();
                // tc.modal.shownNames collects this object name, which is how a check tells which
                // entry's window was shown.
                w->setObjectName(QStringLiteral("Entry%1").arg(entry));
                return w;
            });
    }
    return seen;
}

} // namespace

// Each test builds its own TestContext and main window, so no state carries from one test to the
// next.
class LauncherTest : public QObject {
    Q_OBJECT

private slots:
    void eachEntryLaunches_data();
    void eachEntryLaunches();
    void discussionEntriesKeepScriptureSet();
    void utilityButtonDisabledWhileItsDialogIsOpen();
    void webAndHelpButtonsKeepLoading();
    void entryWithoutWindowReturnsToMainMenu();
    void chainOfLaunchesRunsAsALoop();
    void loadErrorWindowReturnsToMainMenu();
    void mainMenuSideButtonsHiddenWhileLaunching();
};

// Two rows per entry, one by menu and one by button: 27 entries give 54 rows.
void LauncherTest::eachEntryLaunches_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("fromMenu");
    for (int entry = 2; entry <= 28; ++entry) {
        QTest::newRow(qPrintable(QStringLiteral("menu %1").arg(entry))) << entry << true;
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(entry))) << entry << false;
    }
}

void LauncherTest::eachEntryLaunches()
{
    QFETCH(int, entry);
    QFETCH(bool, fromMenu);
    TestContext tc;
    auto main = startMainWindow(tc);
    // The recorders are registered after the window starts, so only launches made by this test are
    // recorded.
    std::unique_ptr<QList<Seen>> seen(registerRecorders(tc, main.get()));
    // values that every entry's own variables must overwrite
    tc.state().ActivityMode = 7;
    tc.state().ReviewMode = 7;
    tc.state().DiscussionMode = 7;
    tc.state().ScriptureSet = 7;
    tc.state().PairquestLevel = 7;
    tc.state().ThoughtKind = 7;

    // The launch table supplies both the menu name used to trigger the entry and the caption
    // checked below.
    const LaunchEntry* e = findLaunchEntry(entry);
    if (fromMenu)
        menuItem(*main, e->menuName)->trigger();
    else
        main->toolbar1()->clickButton(entry);

    // Exactly one recorded launch: a second would mean the launcher chained on into another entry.
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).entry, entry);
    QCOMPARE(tc.modal.shownNames, QStringList{QStringLiteral("Entry%1").arg(entry)});
    // The modal fake keeps the title the window had when shown, which must equal the entry's
    // caption in the launch table.
    QCOMPARE(tc.modal.shownTitles.at(0), e->caption);

    const ProgramState& s = seen->at(0).state;
    // One expected value for each of the six variables set above, in the same order.
    struct Expect {
        int entry;
        qint16 activity, review, discussion, set, level, thought;
    };
    // 7 = left as it was
    const QList<Expect> table{
        {3, 2, 7, 7, 7, 7, 7},  {4, 3, 7, 7, 7, 7, 7},  {6, 7, 7, 7, 7, 1, 7},
        {7, 7, 7, 7, 7, 0, 7},  {11, 1, 7, 7, 7, 7, 7}, {13, 7, 0, 7, 7, 7, 7},
        {14, 7, 1, 0, 7, 7, 7}, {16, 7, 7, 7, 7, 7, 0}, {17, 7, 7, 7, 7, 7, 1},
        {18, 7, 0, 0, 5, 7, 7}, {19, 7, 0, 0, 3, 7, 7}, {20, 7, 0, 0, 1, 7, 7},
        {21, 7, 0, 0, 2, 7, 7}, {22, 7, 0, 0, 4, 7, 7}, {23, 7, 0, 1, 7, 7, 7},
        {24, 7, 2, 1, 7, 7, 7}};
    // Entries missing from the table (2, 5, 8 to 10, 12, 15 and 25 to 28) must leave all six
    // variables at 7.
    Expect expect{entry, 7, 7, 7, 7, 7, 7};
    for (const Expect& x : table) {
        if (x.entry == entry)
            expect = x;
    }
    // For example, for entry 19 the row gives ReviewMode 0, DiscussionMode 0 and ScriptureSet 3,
    // while ActivityMode, PairquestLevel and ThoughtKind stay 7.
    QCOMPARE(s.ActivityMode, expect.activity);
    QCOMPARE(s.ReviewMode, expect.review);
    QCOMPARE(s.DiscussionMode, expect.discussion);
    QCOMPARE(s.ScriptureSet, expect.set);
    QCOMPARE(s.PairquestLevel, expect.level);
    QCOMPARE(s.ThoughtKind, expect.thought);

    // back at the main menu afterwards
    QCOMPARE(main->windowTitle(), QString("Korvel Activities For Windows"));
    QCOMPARE(main->statusBar1()->panelText(1), QString("Main Menu"));
    // The live state is back at 0, while the copy in seen still holds what the entry set during
    // its window.
    QCOMPARE(tc.state().ActivityMode, qint16(0));
}

void LauncherTest::discussionEntriesKeepScriptureSet()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    std::unique_ptr<QList<Seen>> seen(registerRecorders(tc, main.get()));
    menuItem(*main, "mSOT")->trigger();
    menuItem(*main, "mSDR")->trigger();
    // The second launch matches row 24 of the table above, which leaves ScriptureSet alone, so the
    // 2 is the one left by the mSOT launch before it.
    const ProgramState& s = seen->at(1).state;
    QCOMPARE(s.DiscussionMode, qint16(1));
    QCOMPARE(s.ReviewMode, qint16(2));
    QCOMPARE(s.ScriptureSet, qint16(2));
    QCOMPARE(tc.modal.shownTitles.at(1), QString("Discussion Scriptures Review"));
    menuItem(*main, "mSDC")->trigger();
    // The window title, with its two spaces, and the launch table's shorter pendingCaption are
    // both pinned, so a change to either is caught.
    QCOMPARE(tc.modal.shownTitles.at(2), QString("Doctrine and Covenants  Pearl of Great Price"));
    QCOMPARE(findLaunchEntry(22)->pendingCaption, QString("D. & C. Pearl of Great Price"));
}

void LauncherTest::utilityButtonDisabledWhileItsDialogIsOpen()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    std::unique_ptr<QList<Seen>> seen(registerRecorders(tc, main.get()));
    bool enabledWhileOpen = true;
    QString statusWhileOpen;
    // The step runs while the dialog is shown, so it sees the button and the status panel as they
    // are in the middle of the launch.
    tc.modal.script.enqueue([&](QWidget*) {
        enabledWhileOpen = main->toolbar1()->isButtonEnabled(28);
        statusWhileOpen = main->statusBar1()->panelText(1);
    });
    main->toolbar1()->clickButton(28);
    QVERIFY(!enabledWhileOpen);
    QCOMPARE(statusWhileOpen, QString("Loading"));
    // Once the dialog closes, button 28 is enabled again and the panel reads Main Menu.
    QVERIFY(main->toolbar1()->isButtonEnabled(28));
    QCOMPARE(main->statusBar1()->panelText(1), QString("Main Menu"));
}

void LauncherTest::webAndHelpButtonsKeepLoading()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    // Button 29 opens the configured web address and button 30 asks for help topic (11, 0);
    // neither shows a window, and the panel still reads Loading after each.
    main->toolbar1()->clickButton(29);
    QCOMPARE(tc.webPage.opened, QList<QUrl>{QUrl(tc.ctx().config.webAddress)});
    QCOMPARE(main->statusBar1()->panelText(1), QString("Loading"));
    main->toolbar1()->clickButton(30);
    QCOMPARE(tc.help.calls, QList<FakeHelp::Call>{(FakeHelp::Call{11, 0})});
    QCOMPARE(main->statusBar1()->panelText(1), QString("Loading"));
}

void LauncherTest::entryWithoutWindowReturnsToMainMenu()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    // No window is registered for entry 5 here, so nothing is shown and the launcher falls back to
    // the main menu.
    main->toolbar1()->clickButton(5);
    QVERIFY(tc.modal.shownNames.isEmpty());
    QCOMPARE(main->statusBar1()->panelText(1), QString("Main Menu"));
    tc.state().PendingActivity = 9; // a pending entry without a window
    // Activation with a pending entry that has no window also ends at the main menu, with the mA
    // menu visible.
    main->activate();
    QVERIFY(main->isMenuVisible("mA"));
    QCOMPARE(main->windowTitle(), QString("Korvel Activities For Windows"));
}

void LauncherTest::chainOfLaunchesRunsAsALoop()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    QStringList mainCaptions;
    QList<qint16> sets;
    // The factory records the main caption and the scripture set as each chained window is built.
    auto factory = [&](AppContext& ctx) -> std::unique_ptr<QWidget> {
        mainCaptions.append(main->windowTitle());
        sets.append(ctx.state.ScriptureSet);
        return std::make_unique<FramedTestWindow>(ctx);
    };
    tc.ctx().activities.registerEntry(5, factory);
    tc.ctx().activities.registerEntry(19, factory);
    tc.ctx().activities.registerEntry(20, factory);
    // In the first window the user clicks button 19; in the second 20; the third closes plainly.
    tc.modal.script.enqueue(
        [](QWidget* w) { static_cast<FramedTestWindow*>(w)->toolbar1()->clickButton(19); });
    tc.modal.script.enqueue([&](QWidget* w) {
        // While a launched window is open, the menu bar shows mO but not mA.
        QVERIFY(!main->isMenuVisible("mA"));
        QVERIFY(main->isMenuVisible("mO"));
        QCOMPARE(w->windowTitle(), QString("Book of Mormon"));
        static_cast<FramedTestWindow*>(w)->toolbar1()->clickButton(20);
    });
    tc.modal.script.enqueue(
        [](QWidget* w) { static_cast<FramedTestWindow*>(w)->Command1->click(); });

    main->toolbar1()->clickButton(5);
    // The first window is built under the main-menu caption; each later one under the caption its
    // launch set, 19 then 20.
    QCOMPARE(mainCaptions,
             (QStringList{"Korvel Activities For Windows", "Book of Mormon", "New Testament"}));
    // The first value is skipped: entry 5 leaves ScriptureSet as it was, while 19 sets 3 and 20
    // sets 1, as in the table above.
    QCOMPARE(sets.mid(1), (QList<qint16>{3, 1}));
    QCOMPARE(tc.modal.shownNames.size(), 3);
    // A depth of 1 means each chained window is shown only after the previous one has closed: the
    // launches run one after another, not nested.
    QCOMPARE(tc.modal.maxDepth, 1);
    QCOMPARE(main->windowTitle(), QString("Korvel Activities For Windows"));
    QCOMPARE(main->statusBar1()->panelText(1), QString("Main Menu"));
    QVERIFY(main->isMenuVisible("mA"));
    QCOMPARE(tc.state().PendingActivity, qint16(0));
}

void LauncherTest::loadErrorWindowReturnsToMainMenu()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    // This window reports a load error when built, which raises the Loading Error box answered Ok
    // below.
    tc.ctx().activities.registerEntry(19, [](AppContext& ctx) -> std::unique_ptr<QWidget> {
        return std::make_unique<FramedTestWindow>(ctx, SettingSlot{SettingsFile::GColor1, 68},
                                                  true);
    });
    tc.messageBox.answer(MessageAnswer::Ok);
    menuItem(*main, "mSBM")->trigger();
    QCOMPARE(tc.messageBox.titles(), QStringList{"Loading Error"});
    QCOMPARE(tc.state().ActivityMode, qint16(0));
    QCOMPARE(main->windowTitle(), QString("Korvel Activities For Windows"));
}

// Side buttons 5 to 8 are hidden while a launch from an activity window's toolbar runs, and shown
// and enabled again in the main menu; buttons 1 to 4 stay.
void LauncherTest::mainMenuSideButtonsHiddenWhileLaunching()
{
    TestContext tc;
    auto main = startMainWindow(tc);
    // Lists which of side buttons 1 to 8 are visible.
    auto shownSideButtons = [&] {
        QList<int> shown;
        for (int b = 1; b <= 8; ++b) {
            if (main->toolbar2()->action(b)->isVisible())
                shown.append(b);
        }
        return shown;
    };
    const auto factory = [](AppContext& ctx) -> std::unique_ptr<QWidget> {
        return std::make_unique<FramedTestWindow>(ctx);
    };
    tc.ctx().activities.registerEntry(5, factory);
    tc.ctx().activities.registerEntry(19, factory);
    QList<QList<int>> duringWindows;
    tc.modal.script.enqueue([&](QWidget* w) {
        duringWindows.append(shownSideButtons());
        static_cast<FramedTestWindow*>(w)->toolbar1()->clickButton(19);
    });
    tc.modal.script.enqueue([&](QWidget* w) {
        duringWindows.append(shownSideButtons());
        static_cast<FramedTestWindow*>(w)->Command1->click();
    });
    main->toolbar1()->clickButton(5);
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8};
    // The first window was launched from the main launcher, so all eight buttons still show; the
    // second came from the activity window's button 19, so 5 to 8 are hidden.
    QCOMPARE(duringWindows, (QList<QList<int>>{all, {1, 2, 3, 4}}));
    QCOMPARE(shownSideButtons(), all);
    for (int b : all)
        QVERIFY2(main->toolbar2()->isButtonEnabled(b), qPrintable(QString::number(b)));
}

KORVEL_TEST_CLASS(LauncherTest)
#include "LauncherTest.moc"
