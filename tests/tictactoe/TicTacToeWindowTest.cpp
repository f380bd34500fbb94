/*
 * Tests the two tic-tac-toe windows, scripture (TicTacFrm) and knowledge (Form9), through a shared
 * TicTacToeFixture that writes the question banks and opens a window. Modal windows and dialogs
 * are driven by scripts queued on the fixture before the action that shows them, and message boxes
 * take answers queued the same way. Each test then checks the effects in the status bar, the
 * launcher toolbar, the settings records and the controls found by object name and index. A window
 * must be opened after writeBanks, because loading the banks is part of opening it.
 */
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include "TicTacToeFixture.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using tictactoe::KnowledgeTicTacToeWindow;
using tictactoe::ScriptureTicTacToeWindow;
using tictactoe::TicTacToeWindow;

namespace {
// Picks the settings record for a window's panel colour: true selects the knowledge window's slot
// and false the scripture window's. The colour tests also write the other slot, to show that a
// window reads only its own.
SettingSlot colorSlotOf(bool form9)
{
    return form9 ? records::KnowledgeTicTacToeColorSlot : records::ScriptureTicTacToeColorSlot;
}

// Collects the disabled launcher buttons among 1 to 31 in ascending order, so one comparison
// checks the whole set. For example, the launch test expects {entry, 26, 27}, with entry 8 or 10.
QList<int> disabledLauncherButtons(const TicTacToeWindow& w)
{
    QList<int> disabled;
    for (int b = 1; b <= 31; ++b) {
        if (!w.toolbar1()->isButtonEnabled(b))
            disabled.append(b);
    }
    return disabled;
}
} // namespace

// QtTest runs the slots in declaration order, and each _data slot supplies the rows for the slot
// of the same name without the suffix.
class TicTacToeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void launchedFromMainWindow_data();
    void launchedFromMainWindow();
    void missingBankClosesWindow_data();
    void missingBankClosesWindow();
    void panelColourLoaded_data();
    void panelColourLoaded();
    void colourSavedAtClose_data();
    void colourSavedAtClose();
    void soundMenuKeepsActivityMode();
    void windowsDiffer();
    void layoutWithoutTopToolbar();
    void rightClickPopsUpOptions();
    void reopeningStartsFromTheDesign();
    void showingRestoresLauncherLayout();
    void sideButtonsAreMenuCommands();
};

// entry is the main window's launcher button, which is also the button disabled in the opened
// window. launchItem is the main menu item that opens the same window, name is the object name the
// modal runner records, and caption is the expected title.
void TicTacToeWindowTest::launchedFromMainWindow_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("launchItem");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("TicTacFrm") << 8 << "mAG"
                               << "TicTacFrm"
                               << "Zidize Rer-Ori-Ded";
    QTest::newRow("Form9") << 10 << "mAGTTT"
                           << "Form9"
                           << "Tic-Tac-Toe";
}

void TicTacToeWindowTest::launchedFromMainWindow()
{
    QFETCH(int, entry);
    QFETCH(QString, launchItem);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    TicTacToeFixture f;
    f.writeBanks();
    registerActivityWindows(f.tc.ctx().activities);
    f.tc.ctx().mainWindow = nullptr;
    MainWindow main(f.tc.ctx());
    // A no-op, so that any request to end the program during the test does nothing.
    main.endProgram = [] {};
    main.load();
    main.show();
    main.activate();

    // Runs while the window is shown. It checks the caption, the disabled buttons (its own entry
    // plus 26 and 27), the opening status text, the visible SSPanel5, and the three level-1
    // questions in bank 4.
    auto check = [entry, caption](QWidget* window) {
        auto* w = qobject_cast<TicTacToeWindow*>(window);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(disabledLauncherButtons(*w), (QList<int>{entry, 26, 27}));
        QCOMPARE(w->statusBar1()->panelText(1), QString("Click Start to begin this activity"));
        QVERIFY(!control<Panel3D>(*w, "SSPanel5")->isHidden());
        QCOMPARE(w->round().bank(4).pool(1).n(), 3);
    };
    // Queued before the click, because the window is shown modally: the script is what inspects it
    // and closes it before the click returns.
    f.tc.modal.script.enqueue([&](QWidget* window) {
        check(window);
        // Launcher button 1 goes back to the main menu.
        qobject_cast<TicTacToeWindow*>(window)->toolbar1()->clickButton(1);
    });
    main.toolbar1()->clickButton(entry);
    QCOMPARE(f.tc.modal.shownNames, QStringList{name});
    QCOMPARE(main.statusBar1()->panelText(1), QString("Main Menu"));

    // The second route in, through the menu item, closes with Command1 instead of launcher button
    // 1, so shownNames now holds the name twice.
    f.tc.modal.script.enqueue([&](QWidget* window) {
        check(window);
        control<Command3D>(*window, "Command1")->click();
    });
    menuItem(main, launchItem)->trigger();
    QCOMPARE(f.tc.modal.shownNames, (QStringList{name, name}));
    QCOMPARE(f.tc.modal.shownTitles.last(), caption);

    // Without its last bank the window reports it and closes at once, back at the main menu.
    QFile::remove(f.tc.filePath(entry == 8 ? "DCTXT2.Fil" : "DCTXT5.Fil"));
    // Fails the test if the window's script ever runs; it is cleared at the end so it stays
    // unused.
    f.tc.modal.script.enqueue([](QWidget*) { QFAIL("the window stayed open"); });
    f.expectBox();
    main.toolbar1()->clickButton(entry);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    QCOMPARE(f.tc.modal.shownNames.size(), 3);
    QCOMPARE(main.statusBar1()->panelText(1), QString("Main Menu"));
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    f.tc.modal.script.clear();
}

// missing is the first bank each window loads; the test also deletes a later bank to show that the
// load stops at the first failure.
void TicTacToeWindowTest::missingBankClosesWindow_data()
{
    QTest::addColumn<bool>("form9");
    QTest::addColumn<QString>("missing");
    QTest::newRow("TicTacFrm") << false << "OTTXT.Fil";
    QTest::newRow("Form9") << true << "OTTXT5.Fil";
}

void TicTacToeWindowTest::missingBankClosesWindow()
{
    QFETCH(bool, form9);
    QFETCH(QString, missing);
    TicTacToeFixture f;
    f.writeBanks();
    QFile::remove(f.tc.filePath(missing));
    // A later bank is missing too, but the load reads no further bank: one box only.
    QFile::remove(f.tc.filePath(form9 ? "DCTXT5.Fil" : "DCTXT2.Fil"));
    f.expectBox();
    auto w = f.openWindow(form9);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    QVERIFY(!w->isVisible());
    // For TicTacFrm the || !form9 makes this check pass regardless, so only Form9 must hide
    // SSPanel5.
    QVERIFY(control<Panel3D>(*w, "SSPanel5")->isHidden() || !form9);
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
}

// Each window gets five rows. A number with a leading space is read as that VB colour, and padded
// "Default" gives the window's defaultColor. Other text, an empty record and a missing record all
// give 0x808000.
void TicTacToeWindowTest::panelColourLoaded_data()
{
    QTest::addColumn<bool>("form9");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected"); // a VB colour; -1 for the default colour

    for (bool form9 : {false, true}) {
        const char* w = form9 ? "Form9" : "TicTacFrm";
        QTest::addRow("%s never written", w) << form9 << false << QString() << 0x808000;
        QTest::addRow("%s Default", w) << form9 << true << "Default   " << -1;
        QTest::addRow("%s number", w) << form9 << true << " 65280" << 65280;
        QTest::addRow("%s other text", w) << form9 << true << "Greenish" << 0x808000;
        QTest::addRow("%s empty", w) << form9 << true << "" << 0x808000;
    }
}

void TicTacToeWindowTest::panelColourLoaded()
{
    QFETCH(bool, form9);
    QFETCH(bool, write);
    QFETCH(QString, stored);
    QFETCH(int, expected);
    TicTacToeFixture f;
    f.writeBanks();
    if (write)
        f.tc.ctx().settings.writeString(colorSlotOf(form9), stored);
    // The other window's record plays no part.
    f.tc.ctx().settings.writeString(colorSlotOf(!form9), "255");
    auto w = f.openWindow(form9);
    // -1 in the data stands for the window's defaultColor; any other value goes through
    // colorFromVb.
    const QColor want = expected < 0 ? w->defaultColor() : colorFromVb(VbColor(expected));
    // Only the board panel Panel3D1 and SSPanel5 take the stored colour.
    QCOMPARE(control<Panel3D>(*w, "Panel3D1")->palette().color(QPalette::Window), want);
    QCOMPARE(control<Panel3D>(*w, "SSPanel5")->palette().color(QPalette::Window), want);
    // Everything else opens in the default colour.
    for (Panel3D* p : {control<Panel3D>(*w, "SSPanel2"), control<Panel3D>(*w, "SSPanel3"),
                       control<Panel3D>(*w, "SSPanel4"), control<Panel3D>(*w, "Panel3D3"),
                       control<Panel3D>(*w, "Panel3D5"), control<Panel3D>(*w, "Panel3D7"),
                       control<Panel3D>(*w, "Panel3D12"), control<Panel3D>(*w, "Panel3D13"),
                       control<Panel3D>(*w, "Panel3D4", 0), control<Panel3D>(*w, "SSPanel1", 4)})
        QCOMPARE(p->backColor(), w->defaultColor());
}

// stored is the trimmed record expected after close. The dialog's pure green is stored as 65280,
// and No stores "Default". After Cancel the record stays empty, as it was never written.
void TicTacToeWindowTest::colourSavedAtClose_data()
{
    QTest::addColumn<bool>("form9");
    QTest::addColumn<int>("choice"); // 0 dialog colour, 1 default, 2 cancel in the box
    QTest::addColumn<QString>("stored");
    QTest::newRow("TicTacFrm dialog") << false << 0 << "65280";
    QTest::newRow("TicTacFrm default") << false << 1 << "Default";
    QTest::newRow("Form9 dialog") << true << 0 << "65280";
    QTest::newRow("Form9 default") << true << 1 << "Default";
    QTest::newRow("Form9 cancel") << true << 2 << "";
}

void TicTacToeWindowTest::colourSavedAtClose()
{
    QFETCH(bool, form9);
    QFETCH(int, choice);
    QFETCH(QString, stored);
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.openWindow(form9);
    // choice indexes this array, so 0, 1 and 2 answer the Panel Color box with Yes, No and Cancel;
    // the colour dialog then supplies green.
    const MessageAnswer answers[] = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    f.tc.messageBox.answer(answers[choice]);
    f.tc.colorDialog.colors.enqueue(QColor(0, 255, 0));
    menuItem(*w, "mOC")->trigger();
    QCOMPARE(f.tc.messageBox.shown.last().title, QString("Panel Color"));
    QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());
    // A game in progress and the load's own reset do not forget the colour change.
    f.start(*w);
    // Only after a colour change does closing ask Color Changes, and Yes saves it. After Cancel
    // nothing is pending, so the single box stays the only one shown.
    if (choice != 2)
        f.tc.messageBox.answer(MessageAnswer::Yes);
    control<Command3D>(*w, "Command1")->click();
    QVERIFY(!w->isVisible());
    if (choice == 2) {
        QCOMPARE(f.tc.messageBox.shown.size(), 1);
    } else {
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QString("Save changes made to Panel and or Text Color?"));
        QCOMPARE(f.tc.messageBox.shown.last().title, QString("Color Changes"));
    }
    QCOMPARE(f.tc.ctx().settings.readString(colorSlotOf(form9)).trimmed(), stored);
    // In every row the pending flag is cleared by the close, whether or not anything was written.
    QVERIFY(!w->panelColorUnsaved());
}

void TicTacToeWindowTest::soundMenuKeepsActivityMode()
{
    TicTacToeFixture f;
    f.writeBanks();
    registerActivityWindows(f.tc.ctx().activities);
    // A mode left over from the previous activity is cleared by the load.
    f.tc.state().ActivityMode = 88;
    auto w = f.open<KnowledgeTicTacToeWindow>();
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));

    // Set to 7 before the sound dialog. Inside the dialog the mode reads 0, and after it closes
    // the mode is 7 again and the caption is back in the status bar.
    f.tc.state().ActivityMode = 7;
    f.tc.modal.script.enqueue([&](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QString("Form2"));
        QCOMPARE(w->statusBar1()->panelText(1), QString("Sound Information"));
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
        dialog->close();
    });
    menuItem(*w, "mOSO")->trigger();
    QCOMPARE(f.tc.state().ActivityMode, qint16(7));
    QCOMPARE(w->statusBar1()->panelText(1), QString("Tic-Tac-Toe"));
    QCOMPARE(f.tc.modal.shownNames, QStringList{"Form2"});
    // Cleared so the launcher buttons below start from mode 0.
    f.tc.state().ActivityMode = 0;

    // Launcher button 28 ends with the caption too, and the help goes to context 2008.
    f.tc.modal.script.enqueue([](QWidget* dialog) { dialog->close(); });
    w->toolbar1()->clickButton(28);
    QCOMPARE(w->statusBar1()->panelText(1), QString("Tic-Tac-Toe"));
    w->toolbar1()->clickButton(30);
    QCOMPARE(f.tc.help.calls.last().contextId, 2008);
}

void TicTacToeWindowTest::windowsDiffer()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto a = f.open<ScriptureTicTacToeWindow>();
    QCOMPARE(menuItem(*a, "mOQ2Com")->text(), QString("&Computer Selected"));
    QCOMPARE(a->objectName(), QString("TicTacFrm"));
    QCOMPARE(a->round().bank(3).layout().fileName, QString("BMTXT.Fil"));
    QCOMPARE(a->round().bank(1).layout().capacities, (QList<int>{137, 145, 137, 138}));
    a->close();
    auto b = f.open<KnowledgeTicTacToeWindow>();
    QCOMPARE(menuItem(*b, "mOQ2Com")->text(), QString("&Computer Selects"));
    QCOMPARE(b->round().bank(3).layout().fileName, QString("HISTXT5.FIL"));
    QCOMPARE(b->round().bank(1).layout().capacities, (QList<int>{64, 59, 59, 60}));

    // The menus as designed, and the options they mirror.
    QVERIFY(menuItem(*b, "mOQ1M")->isChecked());
    QVERIFY(menuItem(*b, "mOQ210")->isChecked());
    QVERIFY(menuItem(*b, "mOTO")->isChecked());
    QVERIFY(menuItem(*b, "mOC")->isEnabled());
    QVERIFY(!menuItem(*b, "mOY")->isVisible());
    // The menu and the option buttons mirror each other: mOQ230 checks the third Option3D1 (index
    // 2), sets question level 3 and moves the menu check off mOQ210.
    menuItem(*b, "mOQ230")->trigger();
    QVERIFY(control<OptionButton>(*b, "Option3D1", 2)->isChecked());
    QCOMPARE(b->round().question().level(), 3);
    QVERIFY(!menuItem(*b, "mOQ210")->isChecked());
    QVERIFY(menuItem(*b, "mOQ230")->isChecked());
}

void TicTacToeWindowTest::layoutWithoutTopToolbar()
{
    TicTacToeFixture f;
    f.writeBanks();
    // With this TopToolbarState the window opens with its launcher toolbar hidden, as the next
    // check shows.
    f.tc.state().TopToolbarState = 99;
    // A main window taller than 600 pixels: at 9000 twips the panel's Top with and without the top
    // toolbar lies within a pixel, and the restore below would not show.
    const double H = 10500;
    f.main.setGeometry(0, 0, 800, twipsToPx(H));
    f.tc.state().MainHeight = H;
    auto w = f.open<ScriptureTicTacToeWindow>();
    QVERIFY(w->toolbar1()->isHidden());
    const double ph = pxToTwips(control<Panel3D>(*w, "SSPanel5")->height());
    // Expected top is half the main height, less half the panel height, less 400 twips, taken to
    // whole pixels and back at 15 twips a pixel. With a 3000-twip panel that is 5250 − 1500 − 400
    // = 3350 twips before rounding.
    QCOMPARE(w->childTopTwips(control<Panel3D>(*w, "SSPanel5")),
             double(twipsToPx(H / 2 - ph / 2 - 400)) * 15);

    // The answer grid: A at 0.685 / 0.07 of the board panel, neighbours overlapping by 15.
    const double bh = pxToTwips(control<Panel3D>(*w, "Panel3D1")->height());
    const double bw = pxToTwips(control<Panel3D>(*w, "Panel3D1")->width());
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 0)->y(), twipsToPx(0.685 * bh));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 0)->x(), twipsToPx(0.07 * bw));
    // Panel3D4[1] starts one pixel inside the right edge of Panel3D4[0], with a pixel of rounding
    // allowed. Indexes 2 and 3 form the second row of the same 2×2 grid.
    QVERIFY(qAbs(control<Panel3D>(*w, "Panel3D4", 1)->x() -
                 (control<Panel3D>(*w, "Panel3D4", 0)->x() +
                  control<Panel3D>(*w, "Panel3D4", 0)->width() - 1)) <= 1);
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 2)->x(), control<Panel3D>(*w, "Panel3D4", 0)->x());
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 3)->y(), control<Panel3D>(*w, "Panel3D4", 2)->y());
    QCOMPARE(control<Command3D>(*w, "Command4", 0)->y(), twipsToPx(0.735 * bh));

    // Restoring the top toolbar from the status bar moves the panel to the toolbar's formula, not
    // sideways.
    const int left = control<Panel3D>(*w, "SSPanel5")->x();
    const int top = control<Panel3D>(*w, "SSPanel5")->y();
    // Clicking status panel 2 with this text shows the toolbar again and re-places SSPanel5
    // vertically only.
    w->handleStatusPanelClick(2, "Click to Restore Top Toolbar");
    QVERIFY(!w->toolbar1()->isHidden());
    QCOMPARE(control<Panel3D>(*w, "SSPanel5")->x(), left);
    QVERIFY(control<Panel3D>(*w, "SSPanel5")->y() != top);
    const double bar = pxToTwips(w->toolbar1()->sizeHint().height());
    // t is half of what remains after the panel and half the status bar. The panel's top is then
    // halfway between the toolbar and t. For example, H 10500, panel 3000, status bar 300 and
    // toolbar 450 give t = 3675 and a top of 2062.5 twips before rounding.
    const double t = ((H - ph) - pxToTwips(w->statusBar1()->sizeHint().height()) / 2) / 2;
    QCOMPARE(w->childTopTwips(control<Panel3D>(*w, "SSPanel5")),
             double(twipsToPx((t - bar) / 2 + bar)) * 15);
}

// A left release on any of these controls leaves the options menu closed, while a right release
// opens it. It is hidden again before the next control is tried.
void TicTacToeWindowTest::rightClickPopsUpOptions()
{
    TicTacToeFixture f;
    f.writeBanks();
    for (bool form9 : {false, true}) {
        auto w = f.openWindow(form9);
        for (QWidget* control : std::initializer_list<QWidget*>{
                 control<Panel3D>(*w, "SSPanel1", 4), control<QLabel>(*w, "Label1", 2),
                 control<OptionButton>(*w, "Option3D2", 1), control<Panel3D>(*w, "Panel3D4", 3),
                 control<Panel3D>(*w, "SSPanel5"), control<QLabel>(*w, "Image2")}) {
            QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(!w->optionsMenu()->isVisible());
            QTest::mouseRelease(control, Qt::RightButton, {}, QPoint(3, 3));
            QVERIFY2(w->optionsMenu()->isVisible(), qPrintable(control->objectName()));
            w->optionsMenu()->hide();
        }
        w->close();
    }
}

void TicTacToeWindowTest::reopeningStartsFromTheDesign()
{
    TicTacToeFixture f;
    f.writeBanks(9);
    {
        auto w = f.open<KnowledgeTicTacToeWindow>();
        control<OptionButton>(*w, "Option3D1", 3)->select();
        control<OptionButton>(*w, "Option3D2", 1)->select();
        f.start(*w);
        // X takes the top row, all answered right, so score label 0 reads 1 before the window
        // closes with changed options.
        for (int sq : {0, 3, 1, 4, 2})
            answerSquare(*w, sq, true);
        QCOMPARE(control<QLabel>(*w, "Label1", 0)->text(), QString("1"));
        control<OptionButton>(*w, "Option3D3", 1)->select();
        w->close();
    }
    // A fresh window of the same kind shows none of that: score 0, the first option in each group,
    // level 1, an empty SSPanel2 and Command2 enabled.
    auto w = f.open<KnowledgeTicTacToeWindow>();
    QCOMPARE(control<QLabel>(*w, "Label1", 0)->text(), QString("0"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel1", 0)->caption(), QString("QUESTION"));
    QVERIFY(control<OptionButton>(*w, "Option3D1", 0)->isChecked());
    QVERIFY(control<OptionButton>(*w, "Option3D2", 0)->isChecked());
    QVERIFY(control<OptionButton>(*w, "Option3D3", 0)->isChecked());
    QCOMPARE(w->round().question().level(), 1);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString());
    QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
}

void TicTacToeWindowTest::showingRestoresLauncherLayout()
{
    TicTacToeFixture f;
    f.writeBanks();
    // The saved launcher layout for this window is restored in its stored order. Button 8, the
    // scripture window's own entry, stays disabled even so.
    f.tc.toolbarLayout.values.insert("KorvelAct68/User1/Toolbar1", "1,8,10,31");
    auto w = f.open<ScriptureTicTacToeWindow>();
    QCOMPARE(w->toolbar1()->layoutIndexes(), (QList<int>{1, 8, 10, 31}));
    QVERIFY(!w->toolbar1()->isButtonEnabled(8));
    QVERIFY(w->toolbar1()->isButtonEnabled(10));
}

void TicTacToeWindowTest::sideButtonsAreMenuCommands()
{
    TicTacToeFixture f;
    f.writeBanks();
    registerActivityWindows(f.tc.ctx().activities);
    auto w = f.open<KnowledgeTicTacToeWindow>();
    // The four side buttons, all enabled, do what the mOC, sound, help and exit menu items do.
    for (int b = 1; b <= 4; ++b)
        QVERIFY(w->toolbar2()->isButtonEnabled(b));
    // Panel Color, Sound, Help and Exit, as their menu items.
    f.tc.colorDialog.colors.enqueue(QColor(0, 255, 0));
    // No answers the Panel Color box after the dialog picks green.
    f.tc.messageBox.answer(MessageAnswer::No);
    w->toolbar2()->clickButton(1);
    QCOMPARE(f.tc.messageBox.shown.last().title, QString("Panel Color"));
    f.tc.modal.script.enqueue([](QWidget* dialog) { dialog->close(); });
    w->toolbar2()->clickButton(2);
    QCOMPARE(f.tc.modal.shownNames, QStringList{"Form2"});
    w->toolbar2()->clickButton(3);
    QCOMPARE(f.tc.help.calls.last().contextId, 2008);
    // No answers the box that the Exit button raises before the window closes.
    f.tc.messageBox.answer(MessageAnswer::No);
    w->toolbar2()->clickButton(4);
    QVERIFY(!w->isVisible());
}

KORVEL_TEST_CLASS(TicTacToeWindowTest)
#include "TicTacToeWindowTest.moc"
