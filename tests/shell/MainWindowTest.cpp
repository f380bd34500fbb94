#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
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
// A "next start": the program-wide state starts empty again; files and the layout store stay.
std::unique_ptr<MainWindow> restart(TestContext& tc)
{
    // With the state reset, the new window gets everything from the settings files, as a fresh
    // start would, while the old window object may still be used afterwards.
    tc.state() = ProgramState{};
    return startMainWindow(tc);
}

// Reads the central widget's window colour, where the background setting shows.
QColor background(const MainWindow& w)
{
    return w.centralWidget()->palette().color(QPalette::Window);
}

// Counts splash factory calls; registerSplash sets it back to 0 for each test.
int splashCounter = 0;
// The stand-in splash windows, deleted after each test as the real one deletes itself.
QList<QPointer<QWidget>> splashWindows;
// Replaces the splash entry with a factory that counts its calls and keeps a guarded pointer to
// each window for cleanup.
void registerSplash(TestContext& tc)
{
    splashCounter = 0;
    tc.ctx().activities.registerEntry(ActivityRegistry::SplashWindowEntry, [](AppContext&) {
        ++splashCounter;
        auto w = std::make_unique<QWidget>();
        w->setObjectName("Splash1");
        splashWindows.append(w.get());
        return w;
    });
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function. A QPointer turns null if its window was deleted elsewhere,
    // and deleting null does nothing, so no window is freed twice.
    void cleanup()
    {
        for (const QPointer<QWidget>& w : std::as_const(splashWindows))
            delete w.data();
        // Cleared so one test's windows are never deleted again in a later cleanup.
        splashWindows.clear();
    }
    void firstStartWithoutSettings();
    void smallerDisplayRefusedOnSmallScreen();
    void smallerDisplayOnExactlyLargeEnoughScreen();
    void displayModeComparesFirstThreeCharactersWithCase_data();
    void displayModeComparesFirstThreeCharactersWithCase();
    void welcomeSoundOnceAfterSoundDialogSwitchesItOn();
    void welcomeSoundAgainAfterDisplayChange();
    void exitAnswers_data();
    void exitAnswers();
    void topToolbarRemoveAndRestore();
    void sideToolbarsRemoveAndRestore();
    void customizeNeedsTopToolbar();
    void programResizeFirstClickAfterStart();
    void displayItemAlreadyCheckedDoesNothing();
    void backgroundDefault();
    void backgroundColourDialogCancelled();
    void backgroundColourChosen();
    void customizedLayoutSavedAndRestored();
    void pendingValuesThatReturnToMainMenu_data();
    void pendingValuesThatReturnToMainMenu();
    void menusInOrder();
    void sideButtonsFollowTheirMenuCommands();
    void sideToolbarsRedockedAtTheirSides_data();
    void sideToolbarsRedockedAtTheirSides();
    void webSiteWithoutBrowserIsTold_data();
    void webSiteWithoutBrowserIsTold();
};

void MainWindowTest::firstStartWithoutSettings()
{
    TestContext tc;
    registerSplash(tc);
    auto w = startMainWindow(tc);
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(tc.state().DisplayMode, qint16(0));
    // The stored integer keeps red in the low byte and blue in the high one, so 0xFF0000 stands
    // for QColor(0, 0, 255).
    QCOMPARE(background(*w), QColor(0, 0, 255));
    QCOMPARE(tc.state().BackgroundSetting, TaggedValue::fromInteger(0xFF0000));
    QVERIFY(!w->toolbar1()->isHidden());
    QVERIFY(!w->toolbar2()->isHidden());
    QVERIFY(!w->toolbar3()->isHidden());
    // Panels 2 and 3 appear only while the top or the side toolbars are removed, as the later
    // tests show.
    QVERIFY(!w->statusBar1()->isPanelVisible(2));
    QVERIFY(!w->statusBar1()->isPanelVisible(3));
    QVERIFY(tc.sound.events.isEmpty());
    QCOMPARE(splashCounter, 1);
    QCOMPARE(tc.state().SplashShown, qint16(99));
    QCOMPARE(tc.state().PictureSwitch, qint16(99));
    QCOMPARE(w->windowTitle(), QString("Korvel Activities For Windows"));
    QCOMPARE(w->statusBar1()->panelText(1), QString("Main Menu"));
    // Launcher button 1 is the Main Menu button, disabled while the main menu is already showing.
    QVERIFY(!w->toolbar1()->isButtonEnabled(1));
    // A first start creates all four settings files.
    for (const char* name : {"GColor1.Fil", "GColor3.Fil", "HINV3.Fil", "Quillon2.BMP"})
        QVERIFY2(QFile::exists(tc.filePath(name)), name);
    QVERIFY(tc.messageBox.shown.isEmpty());
}

void MainWindowTest::smallerDisplayRefusedOnSmallScreen()
{
    TestContext tc;
    registerSplash(tc);
    tc.ctx().settings.writeString(records::DisplayModeSlot, "Yes");
    // This screen is too small for the smaller display, so the stored "Yes" brings an information
    // box, is rewritten as "No", and the window starts maximised.
    tc.screen.size = QSize(9600, 7200);
    tc.messageBox.answer(MessageAnswer::Ok);
    auto w = startMainWindow(tc);
    QCOMPARE(tc.messageBox.titles(), QStringList{"Program Display Option"});
    QCOMPARE(tc.messageBox.shown.at(0).text,
             QString("Due to current Monitor Resolution Settings and Program Size requirements, "
                     "the Full Screen Option is the only Program Display Option that is "
                     "available at this time."));
    QCOMPARE(tc.messageBox.shown.at(0).icon, MessageIcon::Information);
    QCOMPARE(tc.ctx().settings.readString(records::DisplayModeSlot), QString("No"));
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(tc.state().DisplayMode, qint16(0));
    QCOMPARE(splashCounter, 1);
}

void MainWindowTest::smallerDisplayOnExactlyLargeEnoughScreen()
{
    TestContext tc;
    tc.ctx().settings.writeString(records::DisplayModeSlot, "Yes");
    // The smallest screen size that still allows the smaller display, so no box is shown and the
    // mode is 9.
    tc.screen.size = QSize(9945, 7590);
    auto w = startMainWindow(tc);
    QVERIFY(tc.messageBox.shown.isEmpty());
    QCOMPARE(tc.state().DisplayMode, qint16(9));
    QVERIFY(!(w->windowState() & Qt::WindowMaximized));
    // 12000 x 9000 twips is the window's outer size, its frame included.
    QCOMPARE(w->frameGeometry().size(), QSize(800, 600));
    // MainWidth is kept in twips: with the 800 pixel frame width equal to 12000 twips, one pixel
    // is 15 twips.
    QCOMPARE(tc.state().MainWidth, float(w->widthTwips()));
    QCOMPARE(tc.state().MainWidth, 12000.0f);
    // A fixed border: the smaller window cannot be sized by dragging...
    const QSize client = w->size();
    QCOMPARE(w->minimumSize(), client);
    QCOMPARE(w->maximumSize(), client);
    // ...and the full-screen display takes the screen's size again.
    w->fullScreenDisplay();
    QCOMPARE(tc.state().DisplayMode, qint16(0));
    QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // In full screen the size lock is lifted: the maximum is unbounded and the minimum drops below
    // 800 x 600.
    QVERIFY(w->minimumSize().width() < 800 && w->minimumSize().height() < 600);
    w->smallerScreenDisplay();
    // Going back to the smaller display fixes the size again, at the same client size and 800 x
    // 600 frame.
    QCOMPARE(w->maximumSize(), client);
    QCOMPARE(w->frameGeometry().size(), QSize(800, 600));
}

void MainWindowTest::displayModeComparesFirstThreeCharactersWithCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mode");
    // Only the first three characters count, compared with case: "Yesterday" counts as Yes, "yes"
    // does not, and an empty record gives 0.
    QTest::newRow("Yes") << "Yes" << 9;
    QTest::newRow("Yes and more") << "Yesterday" << 9;
    QTest::newRow("small letters") << "yes" << 0;
    QTest::newRow("No") << "No" << 0;
    QTest::newRow("empty") << "" << 0;
}

void MainWindowTest::displayModeComparesFirstThreeCharactersWithCase()
{
    QFETCH(QString, stored);
    QFETCH(int, mode);
    TestContext tc;
    tc.ctx().settings.writeString(records::DisplayModeSlot, stored);
    auto w = startMainWindow(tc);
    QCOMPARE(int(tc.state().DisplayMode), mode);
}

void MainWindowTest::welcomeSoundOnceAfterSoundDialogSwitchesItOn()
{
    TestContext tc;
    tc.ctx().activities.registerEntry(28, [](AppContext& ctx) -> std::unique_ptr<QWidget> {
        auto d = std::make_unique<QDialog>();
        d->setObjectName("Form2");
        // Setting the state from inside the factory copies what the sound dialog would do while it
        // is open.
        ctx.state.WelcomeExitSounds = "Yes"; // the user switches the sounds on
        return d;
    });
    auto w = startMainWindow(tc);
    QVERIFY(tc.sound.events.isEmpty());
    menuItem(*w, "mUSd")->trigger();
    QCOMPARE(tc.modal.shownNames, QStringList{"Form2"});
    // The welcome sound plays once after the dialog closes; with no sound files present it is the
    // default sound.
    QCOMPARE(tc.sound.events.size(), 1);
    QVERIFY(tc.sound.events.at(0).kind == FakeSound::Event::Kind::Default); // no sound files here
    QCOMPARE(w->firstActivation(), qint16(0));
    // A second visit to the dialog and a later activation play nothing more: the welcome sound
    // comes only once.
    menuItem(*w, "mUSd")->trigger();
    w->activate();
    QCOMPARE(tc.sound.events.size(), 1);
}

void MainWindowTest::welcomeSoundAgainAfterDisplayChange()
{
    TestContext tc;
    tc.ctx().settings.writeString(records::WelcomeExitSoundsSlot, "Yes");
    tc.writeFile("Start1.wa1", "RIFF");
    tc.writeFile("Start8.wa1", "RIFF");
    // The random values are used in order; as checked below, 0.0 picks Start1.wa1 and 0.9999 picks
    // Start8.wa1.
    tc.random.setScript({0.0, 0.9999});
    auto w = startMainWindow(tc);
    QCOMPARE(tc.sound.describe(), QStringList{"Start1.wa1"});
    w->activate();
    QCOMPARE(tc.sound.events.size(), 1);
    w->smallerScreenDisplay(); // stores "Yes", loads again
    QCOMPARE(tc.state().DisplayMode, qint16(9));
    w->activate();
    // The display change loads the window again, so the next activation plays a welcome sound with
    // the next random value.
    QCOMPARE(tc.sound.describe(), (QStringList{"Start1.wa1", "Start8.wa1"}));
}

void MainWindowTest::exitAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes") << int(MessageAnswer::Yes) << true;
    QTest::newRow("No") << int(MessageAnswer::No) << false;
    QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << false;
}

void MainWindowTest::exitAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, ends);
    TestContext tc;
    tc.ctx().settings.writeString(records::WelcomeExitSoundsSlot, "Yes");
    tc.writeFile("GEnd11.wa1", "x");
    tc.writeFile("Start1.wa1", "x");
    tc.writeFile("Start2.wa1", "x");
    // Used in order: 0.0 for the start sound, 0.9999 for the exit sound, and 0.15 for the start
    // sound played again when the user stays.
    tc.random.setScript({0.0, 0.9999, 0.15});
    auto w = startMainWindow(tc);
    bool ended = false;
    // The stub records the decision to end without quitting the test process.
    w->endProgram = [&ended] { ended = true; };
    tc.messageBox.answer(MessageAnswer(answer));
    menuItem(*w, "mOExit")->trigger();
    QCOMPARE(ended, ends);
    const MessageBoxRequest& box = tc.messageBox.shown.constLast();
    QCOMPARE(box.title, QString("Exit"));
    QCOMPARE(box.text, QString("Do you wish to Exit Korvel Activities?"));
    QCOMPARE(box.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(box.icon, MessageIcon::Question);
    QStringList expected{"Start1.wa1", "GEnd11.wa1"};
    if (!ends)
        expected.append("Start2.wa1");
    QCOMPARE(tc.sound.describe(), expected);

    // The close box (or Alt+F4) asks the same question.
    ended = false;
    // A fresh script, since the start sound has already taken its value: the exit sound first,
    // then the replayed start sound.
    tc.random.setScript({0.9999, 0.15});
    tc.messageBox.answer(MessageAnswer(answer));
    w->windowHandle()->close();
    QCOMPARE(ended, ends);
    QCOMPARE(tc.messageBox.shown.size(), 2);
    QCOMPARE(tc.messageBox.shown.constLast().text,
             QString("Do you wish to Exit Korvel Activities?"));
    // The window stays visible whatever the answer; ending is left to endProgram.
    QVERIFY(w->isVisible());
}

void MainWindowTest::topToolbarRemoveAndRestore()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    // Side button 4 removes the top toolbar, stores "OFF", shows status panel 2 and swaps which of
    // the mOR items are visible.
    w->toolbar2()->clickButton(4);
    QCOMPARE(tc.ctx().settings.readString(records::TopToolbarSlot), QString("OFF"));
    QVERIFY(w->toolbar1()->isHidden());
    QVERIFY(w->statusBar1()->isPanelVisible(2));
    QVERIFY(!menuItem(*w, "mORB")->isVisible());
    QVERIFY(!menuItem(*w, "mORC")->isVisible());
    QVERIFY(menuItem(*w, "mORD")->isVisible());
    QCOMPARE(w->statusBar1()->panelText(1), QString("Main Menu")); // the activation ran

    // the next start keeps it removed
    auto second = restart(tc);
    QVERIFY(second->toolbar1()->isHidden());
    // The next start reads "OFF" back, keeps the launcher hidden and sets TopToolbarState to 99.
    QCOMPARE(tc.state().TopToolbarState, qint16(99));
    second.reset();

    w->toolbar2()->clickButton(4);
    // A second click restores the toolbar and empties the record: its first two bytes are zero, so
    // the stored text is empty, not a blank.
    QCOMPARE(tc.ctx().settings.readString(records::TopToolbarSlot), QString());
    QCOMPARE(tc.ctx().settings.readRecord(records::TopToolbarSlot).left(2), QByteArray(2, '\0'));
    QVERIFY(!w->toolbar1()->isHidden());
    QVERIFY(!w->statusBar1()->isPanelVisible(2));
    QVERIFY(menuItem(*w, "mORC")->isVisible());
}

void MainWindowTest::sideToolbarsRemoveAndRestore()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    // Side button 5 removes both side toolbars at once and stores 88.
    w->toolbar2()->clickButton(5);
    QCOMPARE(tc.ctx().settings.readInteger(records::SideToolbarSlot), qint16(88));
    QVERIFY(w->toolbar2()->isHidden());
    QVERIFY(w->toolbar3()->isHidden());
    QVERIFY(w->statusBar1()->isPanelVisible(3));
    QVERIFY(menuItem(*w, "mORside")->isVisible());

    // Status panel 3 brings them back and stores 0.
    w->statusBar1()->clickPanel(3);
    QCOMPARE(tc.ctx().settings.readInteger(records::SideToolbarSlot), qint16(0));
    QVERIFY(!w->toolbar2()->isHidden());
    QVERIFY(!w->statusBar1()->isPanelVisible(3));
    QVERIFY(!menuItem(*w, "mORside")->isVisible());

    // a start shows the side toolbars whatever the record holds
    tc.ctx().settings.writeInteger(records::SideToolbarSlot, 88);
    auto second = restart(tc);
    QVERIFY(!second->toolbar2()->isHidden());
}

void MainWindowTest::customizeNeedsTopToolbar()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    w->removeTopToolbar();
    tc.messageBox.answer(MessageAnswer::Ok);
    // Side button 3 asks to customize; with the top toolbar removed, it shows a critical box and
    // opens no dialog.
    w->toolbar2()->clickButton(3);
    QCOMPARE(tc.messageBox.titles(), QStringList{"Customize Toolbar"});
    QCOMPARE(tc.messageBox.shown.at(0).text,
             QString("Please Restore Top Toolbar before Customizing!"));
    QCOMPARE(tc.messageBox.shown.at(0).icon, MessageIcon::Critical);
    QVERIFY(tc.modal.shownNames.isEmpty());
}

void MainWindowTest::programResizeFirstClickAfterStart()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    // No display item is checked right after start; checks are set only when the Options menu
    // opens.
    QVERIFY(!menuItem(*w, "mOPF")->isChecked());
    // The first click after a start only stores "No" and stays in full screen; the second stores
    // "Yes" and switches to the smaller display, mode 9.
    w->toolbar2()->clickButton(2);
    QCOMPARE(tc.ctx().settings.readString(records::DisplayModeSlot), QString("No"));
    QCOMPARE(tc.state().DisplayMode, qint16(0));
    w->toolbar2()->clickButton(2);
    QCOMPARE(tc.ctx().settings.readString(records::DisplayModeSlot), QString("Yes"));
    QCOMPARE(tc.state().DisplayMode, qint16(9));
}

void MainWindowTest::displayItemAlreadyCheckedDoesNothing()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    w->updateDisplayChecks(); // opening the Options menu
    QVERIFY(menuItem(*w, "mOPF")->isChecked());
    // Choosing the item that is already checked writes nothing: the record stays empty.
    menuItem(*w, "mOPF")->trigger();
    QCOMPARE(tc.ctx().settings.readString(records::DisplayModeSlot), QString());
    QVERIFY(menuItem(*w, "mOPF")->isChecked());
    menuItem(*w, "mOPS")->trigger();
    QCOMPARE(tc.ctx().settings.readString(records::DisplayModeSlot), QString("Yes"));
    QVERIFY(menuItem(*w, "mOPS")->isChecked());
    QVERIFY(!menuItem(*w, "mOPF")->isChecked());
}

void MainWindowTest::backgroundDefault()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    // Answering No selects the system default colour, stored as the tagged text "Def".
    tc.messageBox.answer(MessageAnswer::No);
    w->toolbar2()->clickButton(1);
    const MessageBoxRequest& box = tc.messageBox.shown.at(0);
    QCOMPARE(box.title, QString("Background Color"));
    QCOMPARE(box.text, QString("Select New Color or Use System Default Color?\r\rYes = Color "
                               "Selection Panel will appear.\rNo = Current System Default Color "
                               "will be selected."));
    QCOMPARE(tc.ctx().settings.readTagged(records::BackgroundSlot), TaggedValue::fromText("Def"));
    // The record sits at byte 20 of HINV3.Fil and is pinned byte for byte.
    QCOMPARE(tc.readFile("HINV3.Fil").mid(20, 7), QByteArray("\x08\x00\x03\x00"
                                                             "Def",
                                                             7));
    QCOMPARE(background(*w), w->defaultColor());
    // In the state the background is held as an integer even though the file holds text.
    QVERIFY(tc.state().BackgroundSetting.isInteger());

    auto second = restart(tc);
    QCOMPARE(background(*second), second->defaultColor());
    // On the next start "Def" becomes the integer of the current default colour.
    QCOMPARE(tc.state().BackgroundSetting,
             TaggedValue::fromInteger(qint32(vbFromColor(second->defaultColor()))));
}

void MainWindowTest::backgroundColourDialogCancelled()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    tc.messageBox.answer(MessageAnswer::Yes);
    // A null result is the colour dialog being cancelled; the dialog starts from the current blue
    // and nothing is stored.
    tc.colorDialog.colors.enqueue(std::nullopt);
    menuItem(*w, "mOC")->trigger();
    QCOMPARE(tc.colorDialog.colorStarts, QList<QColor>{QColor(0, 0, 255)});
    QCOMPARE(background(*w), QColor(0, 0, 255));
    QVERIFY(tc.ctx().settings.readTagged(records::BackgroundSlot).isEmpty());

    // Cancel in the question box ends the command before the colour dialog, so no new start colour
    // is recorded.
    tc.messageBox.answer(MessageAnswer::Cancel);
    menuItem(*w, "mOC")->trigger();
    QCOMPARE(tc.colorDialog.colorStarts.size(), 1);
}

void MainWindowTest::backgroundColourChosen()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    tc.messageBox.answer(MessageAnswer::Yes);
    tc.colorDialog.colors.enqueue(QColor(0, 255, 0));
    menuItem(*w, "mOC")->trigger();
    // Pure green is 0x00FF00 with either byte order, and a next start shows it.
    QCOMPARE(tc.ctx().settings.readTagged(records::BackgroundSlot),
             TaggedValue::fromInteger(0x00FF00));
    auto second = restart(tc);
    QCOMPARE(background(*second), QColor(0, 255, 0));
}

void MainWindowTest::customizedLayoutSavedAndRestored()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    // Removes the first row, "Main Menu", then moves the last row, "Exit", up one place.
    tc.modal.script.enqueue([](QWidget* dialog) {
        auto* current = dialog->findChild<QListWidget*>("CurrentButtons");
        QVERIFY(current);
        current->setCurrentRow(0); // "Main Menu"
        QTest::mouseClick(dialog->findChild<QPushButton*>("RemoveButton"), Qt::LeftButton);
        current->setCurrentRow(current->count() - 1); // "Exit"
        QTest::mouseClick(dialog->findChild<QPushButton*>("MoveUpButton"), Qt::LeftButton);
    });
    menuItem(*w, "mORC")->trigger();
    QCOMPARE(tc.modal.shownNames, QStringList{"CustomizeToolbar"});
    QCOMPARE(w->statusBar1()->panelText(1), QString("Main Menu"));
    // Two saves to the layout store, matching the two edits made in the dialog.
    QCOMPARE(tc.toolbarLayout.saves, 2);
    // Button 1 is gone and the last two swap places, so the layout runs 2 to 29, then 31 before
    // 30.
    const QList<int> expected = [] {
        QList<int> l;
        for (int i = 2; i <= 29; ++i)
            l.append(i);
        l << 31 << 30;
        return l;
    }();
    QCOMPARE(w->toolbar1()->layoutIndexes(), expected);

    auto second = restart(tc);
    QCOMPARE(second->toolbar1()->layoutIndexes(), expected);
    // every button still launches its own entry
    second->toolbar1()->clickButton(30);
    // Button 30, though moved, still asks for help topic (11, 0), as it does in the design layout.
    QCOMPARE(tc.help.calls.constLast(), (FakeHelp::Call{11, 0}));
}

void MainWindowTest::pendingValuesThatReturnToMainMenu_data()
{
    QTest::addColumn<int>("pending");
    for (int v : {0, 1, 26, 27, 28, 29, 30, 31})
        QTest::newRow(qPrintable(QString::number(v))) << v;
}

void MainWindowTest::pendingValuesThatReturnToMainMenu()
{
    QFETCH(int, pending);
    TestContext tc;
    auto w = startMainWindow(tc);
    tc.state().PendingActivity = qint16(pending);
    tc.state().ActivityMode = ProgramState::LoadError;
    w->setWindowTitle("Loading");
    // With any of these pending values, activation launches nothing, clears both values and
    // returns the caption and menus to the main menu.
    w->activate();
    QCOMPARE(tc.state().PendingActivity, qint16(0));
    QCOMPARE(tc.state().ActivityMode, qint16(0));
    QCOMPARE(w->windowTitle(), QString("Korvel Activities For Windows"));
    QVERIFY(w->isMenuVisible("mS"));
    QVERIFY(tc.modal.shownNames.isEmpty());
}

void MainWindowTest::menusInOrder()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    QStringList bar;
    for (QAction* a : w->menuBar()->actions())
        bar.append(a->objectName());
    QCOMPARE(bar, (QStringList{"mO", "mA", "mCH", "mT", "mS", "mU", "mH"}));
    auto names = [&](const char* menu) {
        QStringList out;
        for (QAction* a : w->menu(menu)->actions())
            out.append(a->isSeparator() ? "|" : a->objectName() + "=" + a->text());
        return out;
    };
    QCOMPARE(names("mS"),
             (QStringList{"mSS=&Standard Works", "|", "mSBM=&Book of Mormon", "mSNT=&New Testament",
                          "mSOT=&Old Testament", "mSDC=&D. && C. Pearl of Great Price", "|",
                          "mSDA=Discussion Scriptures &Activity",
                          "mSDR=Discussion Scriptures &Review"}));
    QCOMPARE(names("mU"),
             (QStringList{"mTDate=Date F&unction", "|", "mUF=&Family Names Entry Screen",
                          "mUP=&New President Entry Screen", "|", "mUSd=&Sound Information"}));
    QCOMPARE(names("mH").last(), QString("mHWeb=&Visit Brannock Software"));
    // In menu text "&&" stands for one ampersand, while a tooltip shows "&" as it is.
    QCOMPARE(w->toolbar1()->action(22)->toolTip(), QString("D. & C./Pearl Of Great Price"));
    QCOMPARE(w->toolbar2()->action(8)->toolTip(), QString("Exit"));
}

void MainWindowTest::sideToolbarsRedockedAtTheirSides_data()
{
    QTest::addColumn<bool>("movedToTop");
    QTest::addColumn<bool>("sidesRemoved");
    QTest::newRow("already at their sides") << false << false;
    QTest::newRow("moved to the top") << true << false;
    QTest::newRow("removed, at their sides") << false << true;
    QTest::newRow("removed, moved to the top") << true << true;
}

void MainWindowTest::sideToolbarsRedockedAtTheirSides()
{
    QFETCH(bool, movedToTop);
    QFETCH(bool, sidesRemoved);
    TestContext tc;
    auto w = startMainWindow(tc);
    w->show();
    // Shown and exposed, so that the toolbar geometry checked below comes from a real layout.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (sidesRemoved)
        w->removeSideToolbars();
    if (movedToTop) {
        // Docks both side toolbars at the top and lays toolbar2 flat, the state redocking must
        // undo.
        w->addToolBar(Qt::TopToolBarArea, w->toolbar2());
        w->addToolBar(Qt::TopToolBarArea, w->toolbar3());
        w->toolbar2()->setOrientation(Qt::Horizontal);
    }
    // Redocking puts toolbar2 on the left and toolbar3 on the right, both vertical, and keeps them
    // hidden if they were removed.
    w->redockSideToolbars();
    QCOMPARE(w->toolBarArea(w->toolbar2()), Qt::LeftToolBarArea);
    QCOMPARE(w->toolBarArea(w->toolbar3()), Qt::RightToolBarArea);
    QCOMPARE(w->toolbar2()->orientation(), Qt::Vertical);
    QCOMPARE(w->toolbar3()->orientation(), Qt::Vertical);
    QCOMPARE(w->toolbar2()->isHidden(), sidesRemoved);
    QCOMPARE(w->toolbar3()->isHidden(), sidesRemoved);
    if (!sidesRemoved) {
        // Below the launcher, whatever the way there.
        QVERIFY(w->toolbar2()->geometry().top() >= w->toolbar1()->geometry().bottom());
        QVERIFY(w->toolbar3()->geometry().top() >= w->toolbar1()->geometry().bottom());
    }
}

// Side buttons 1, 6 and 7 stand for Background Color, Visit and Program Contents: enabled exactly
// while the menu item is, even when the main-menu state enables its buttons, and a click runs it.
void MainWindowTest::sideButtonsFollowTheirMenuCommands()
{
    TestContext tc;
    auto w = startMainWindow(tc);
    const std::pair<int, QString> commands[] = {{1, "mOC"}, {6, "mHWeb"}, {7, "mHCont"}};
    for (const auto& [button, item] : commands) {
        QVERIFY(w->toolbar2()->isButtonEnabled(button));
        // Disabling the menu item disables its button at once.
        menuItem(*w, item)->setEnabled(false);
        QVERIFY(!w->toolbar2()->isButtonEnabled(button));
        // Activation enables the main menu's buttons, yet must not enable one whose menu item is
        // disabled.
        w->activate();
        QVERIFY(!w->toolbar2()->isButtonEnabled(button));
        menuItem(*w, item)->setEnabled(true);
        QVERIFY(w->toolbar2()->isButtonEnabled(button));
    }
    w->toolbar2()->clickButton(6);
    QCOMPARE(tc.webPage.opened.size(), 1);
    w->toolbar2()->clickButton(7);
    QCOMPARE(tc.help.calls, (QList<FakeHelp::Call>{{11, 0}}));
    // Cancel ends the background command after its question box, with no colour dialog opened.
    tc.messageBox.answer(MessageAnswer::Cancel);
    w->toolbar2()->clickButton(1);
    QCOMPARE(tc.messageBox.titles(), QStringList{"Background Color"});
}

void MainWindowTest::webSiteWithoutBrowserIsTold_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Help > Visit") << "menu";
    QTest::newRow("side button 6") << "side";
    QTest::newRow("launcher button 29") << "launcher";
    QTest::newRow("an activity's launcher button 29") << "activity";
}

// With no web browser on the machine the web site command says so, as the print commands say
// that no printer is there; with a browser it asks nothing.
void MainWindowTest::webSiteWithoutBrowserIsTold()
{
    QFETCH(QString, way);
    TestContext tc;
    auto w = startMainWindow(tc);
    // An activity window on the same context, used for the fourth way of visiting.
    FramedTestWindow activity(tc.ctx());
    activity.setWindowTitle("Test Window");
    auto visit = [&] {
        if (way == "menu")
            menuItem(*w, "mHWeb")->trigger();
        else if (way == "side")
            w->toolbar2()->clickButton(6);
        else if (way == "launcher")
            w->toolbar1()->clickButton(29);
        else
            activity.toolbar1()->clickButton(29);
    };
    visit();
    QCOMPARE(tc.webPage.opened.size(), 1);
    QVERIFY(tc.messageBox.shown.isEmpty());

    // With the fake browser failing, the visit is still attempted, and an information box with an
    // Ok button follows.
    tc.webPage.browserStarts = false;
    tc.messageBox.answer(MessageAnswer::Ok);
    visit();
    QCOMPARE(tc.webPage.opened.size(), 2);
    QCOMPARE(tc.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = tc.messageBox.shown.constFirst();
    QCOMPARE(box.title, QString("Web Site"));
    QCOMPARE(box.text, QString("No web browser could be started, so the web site was not opened."));
    QCOMPARE(box.icon, MessageIcon::Information);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // The box does not change the activity's status panel: it still shows the window's own title.
    if (way == "activity")
        QCOMPARE(activity.statusBar1()->panelText(1), QString("Test Window"));
}

KORVEL_TEST_CLASS(MainWindowTest)
#include "MainWindowTest.moc"
