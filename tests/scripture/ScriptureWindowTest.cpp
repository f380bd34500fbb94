/*
 * Qt Test cases for how the scripture window sets itself up for each launch entry, and how its
 * options, layout and closing behave. Each test writes the banks, opens an entry through
 * ScriptureFixture and reads controls, menu items, toolbars and the fake services. The per-mode
 * data ties each entry to its title, icon, disabled launcher buttons, colour record, help topic
 * and scripture-set value. Other tests check that menus and option buttons move their checks
 * together, that positions follow the content panel in twips, that closing saves the colour and
 * resets the launch variables, and that activation reapplies a saved toolbar layout.
 */
#include <QKeyEvent>
#include <QMenu>

#include "ScriptureFixture.h"
#include "app/ActivityTable.h"
#include "files/FileBounds.h"
#include "files/SettingsRecords.h"
#include "platform/Twips.h"
#include "shell/MainWindow.h"
#include "shell/SharedProcedures.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using scripture::ScriptureWindow;

namespace {
// Icon files copied in by modes() so that iconFileName can be compared. The D&C row expects no
// icon name.
const QStringList kIcons{"39.ico", "Book02.ico", "Book01b.ico", "44.ico", "45.ico", "43.ico"};

// Lists the disabled launcher buttons among numbers 1 to 31, in rising order.
QList<int> disabledLauncherButtons(const ScriptureWindow& w)
{
    QList<int> disabled;
    for (int b = 1; b <= 31; ++b) {
        if (!w.toolbar1()->isButtonEnabled(b))
            disabled.append(b);
    }
    return disabled;
}
} // namespace

class ScriptureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void launchedFromMainWindow();
    void missingBankClosesWindow();
    void bankOfCommasClosesWindow();
    void colourSavedAtClose_data();
    void colourSavedAtClose();
    void optionMenusMoveChecks();
    void twoPlayersStartWithEmptyBoxes();
    void reviewLayout();
    void discussionTitlePlace();
    void answerGridLayout();
    void closingResetsLaunchVariables();
    void rightClickPopsUpOptions();
    void activationRestoresLauncherLayout();
};

// record is the settings record whose colour the mode reads, help is the topic sent for F1, and
// set is the ScriptureSet value stored at launch. Every mode disables its own launcher button and
// buttons 26 and 27; the review also disables 28.
void ScriptureWindowTest::modes_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("set");

    QTest::newRow("Standard Works") << 18 << "Book Of Scripture"
                                    << "44.ico" << QList<int>{18, 26, 27} << 67 << 4030 << 5;
    QTest::newRow("Book of Mormon") << 19 << "Book of Mormon"
                                    << "Book01b.ico" << QList<int>{19, 26, 27} << 68 << 4030 << 3;
    QTest::newRow("New Testament") << 20 << "New Testament"
                                   << "39.ico" << QList<int>{20, 26, 27} << 69 << 4030 << 1;
    QTest::newRow("Old Testament") << 21 << "Old Testament"
                                   << "Book02.ico" << QList<int>{21, 26, 27} << 70 << 4030 << 2;
    QTest::newRow("D&C") << 22 << "Doc. and Cov.   Pearl of Great Price"
                         << "" << QList<int>{22, 26, 27} << 71 << 4030 << 4;
    QTest::newRow("discussion activity") << 23 << "Discussion Number and Principle"
                                         << "45.ico" << QList<int>{23, 26, 27} << 72 << 4035 << 6;
    QTest::newRow("discussion review") << 24 << "DISCUSSION NUMBER AND PRINCIPLE"
                                       << "43.ico" << QList<int>{24, 26, 27, 28} << 73 << 4025 << 6;
}

void ScriptureWindowTest::modes()
{
    QFETCH(int, entry);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QList<int>, disabled);
    QFETCH(int, record);
    QFETCH(int, help);
    QFETCH(int, set);

    ScriptureFixture f;
    f.writeBanks();
    f.tc.copyContent(kIcons);
    // A colour of its own in every record: the window must read its mode's.
    for (int r = 67; r <= 73; ++r)
        f.tc.ctx().settings.writeString(records::scriptureColorSlot(r),
                                        QString::number(0x102030 + r));
    auto w = f.open(entry);

    QCOMPARE(w->windowTitle(), findLaunchEntry(entry)->caption);
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), title);
    QCOMPARE(w->iconFileName(), icon);
    QCOMPARE(disabledLauncherButtons(*w), disabled);
    QCOMPARE(f.tc.state().ScriptureSet, qint16(set));
    QCOMPARE(control<Panel3D>(*w, "Panel3D1")->palette().color(QPalette::Window),
             colorFromVb(VbColor(0x102030 + record)));
    QCOMPARE(w->statusBar1()->panelText(1), findLaunchEntry(entry)->caption);
    QVERIFY(!control<Panel3D>(*w, "Panel3D1")->isHidden());
    QVERIFY(menuItem(*w, "mOC")->isEnabled());
    QCOMPARE(control<Command3D>(*w, "Command3")->text(), QString("&Start"));
    // Focus on Start is required only when the window is the active one.
    QVERIFY(control<Command3D>(*w, "Command3")->hasFocus() || !w->isActiveWindow());

    // Entries 23 and 24 are the discussion modes: they swap the level menu and frame for the
    // discussion-number ones.
    const bool discussion = entry >= 23;
    QCOMPARE(menuItem(*w, "mOQ2")->isVisible(), !discussion);
    QCOMPARE(menuItem(*w, "mON")->isVisible(), discussion);
    QCOMPARE(control<Frame3D>(*w, "Frame3D1")->isHidden(), discussion);
    QCOMPARE(control<Frame3D>(*w, "Frame3D4")->isHidden(), !discussion);
    if (discussion) {
        QVERIFY(control<OptionButton>(*w, "Option3D4", 0)->isChecked());
        QVERIFY(menuItem(*w, "mON1")->isChecked());
    } else {
        QVERIFY(control<OptionButton>(*w, "Option3D1", 0)->isChecked());
        QVERIFY(menuItem(*w, "mOQ210")->isChecked());
        // Non-discussion modes start at level 1, with the 10-point option and its menu item
        // checked.
        QCOMPARE(w->round().quiz().level(), 1);
    }
    // Only entry 24, the review, shows Panel3D14 and drops the sound option from the menu and from
    // toolbar2.
    const bool review = entry == 24;
    QCOMPARE(menuItem(*w, "mOSO")->isVisible(), !review);
    QCOMPARE(w->toolbar2()->isButtonEnabled(2), !review);
    QCOMPARE(control<Panel3D>(*w, "Panel3D14")->isHidden(), !review);

    // F1, the mH menu item and toolbar2 button 3 each make a help call with the mode's topic.
    QTest::keyClick(w.get(), Qt::Key_F1);
    QCOMPARE(f.tc.help.calls.last(), (FakeHelp::Call{1, help}));
    menuItem(*w, "mH")->trigger();
    QCOMPARE(f.tc.help.calls.size(), 2);
    w->toolbar2()->clickButton(3);
    QCOMPARE(f.tc.help.calls.last(), (FakeHelp::Call{1, help}));
}

void ScriptureWindowTest::launchedFromMainWindow()
{
    ScriptureFixture f;
    f.writeBanks();
    // The activity windows are registered so that the main window can open them. endProgram is
    // replaced with a function that does nothing.
    registerActivityWindows(f.tc.ctx().activities);
    f.tc.ctx().mainWindow = nullptr;
    MainWindow main(f.tc.ctx());
    main.endProgram = [] {};
    main.load();
    main.show();
    main.activate();

    // The Book of Mormon from its toolbar button; inside it, the New Testament's button.
    f.tc.modal.script.enqueue([](QWidget* window) {
        auto* w = qobject_cast<ScriptureWindow*>(window);
        QVERIFY(w);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QString("Book of Mormon"));
        w->toolbar1()->clickButton(20);
    });
    f.tc.modal.script.enqueue([](QWidget* window) {
        auto* w = qobject_cast<ScriptureWindow*>(window);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("New Testament"));
        QVERIFY(!w->toolbar1()->isButtonEnabled(20));
        QVERIFY(w->toolbar1()->isButtonEnabled(19));
    });
    main.toolbar1()->clickButton(19);
    // Both windows were shown, and the main window's status bar returns to "Main Menu".
    QCOMPARE(f.tc.modal.shownTitles, (QStringList{"Book of Mormon", "New Testament"}));
    QCOMPARE(main.statusBar1()->panelText(1), QString("Main Menu"));

    // The review from the main window's menu.
    f.tc.modal.script.enqueue([](QWidget* window) {
        auto* w = qobject_cast<ScriptureWindow*>(window);
        QVERIFY(w);
        // No icon files were copied in this test, so the review has an empty icon name.
        QCOMPARE(w->iconFileName(), QString());
        QVERIFY(!w->toolbar1()->isButtonEnabled(24));
        QVERIFY(w->toolbar1()->isButtonEnabled(23));
    });
    menuItem(main, "mSDR")->trigger();
    QCOMPARE(f.tc.modal.shownTitles.last(), QString("Discussion Scriptures Review"));
    // After the review closes, its launch variables are back to 0.
    QCOMPARE(f.tc.state().ReviewMode, qint16(0));
    QCOMPARE(f.tc.state().DiscussionMode, qint16(0));
}

void ScriptureWindowTest::missingBankClosesWindow()
{
    ScriptureFixture f;
    f.writeBanks();
    QFile::remove(f.tc.filePath("OTTXT.Fil"));
    // The Standard Works read all four banks: the second one is missing.
    f.tc.messageBox.answer(MessageAnswer::Ok);
    auto w = f.open(18);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    QCOMPARE(f.tc.messageBox.shown.first().text, shared::loadingErrorText("OTTXT.Fil"));
    QVERIFY(!w->isVisible());
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    // The first bank was read with its three level-1 questions.
    QCOMPARE(w->round().bank(1).pool(1).n(), 3);
    QCOMPARE(w->round().bank(3).pool(1).n(), 0); // no bank after the failed one is read
}

// A bank of commas within its byte bound: some 900,000 empty records, of which the reading holds
// no more than the first section's room before the load error names the section.
void ScriptureWindowTest::bankOfCommasClosesWindow()
{
    ScriptureFixture f;
    f.writeBanks();
    // The file is exactly the byte bound for question banks and holds nothing but commas.
    f.tc.writeFile("BMTXT.Fil",
                   QByteArray(qsizetype(readBound(FileKind::QuestionBank).bytes), ','));
    f.tc.messageBox.answer(MessageAnswer::Ok);
    auto w = f.open(19);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    // The error text names the file and the section that overflowed.
    QCOMPARE(f.tc.messageBox.shown.first().text, shared::loadingErrorText("BMTXT.Fil, section 1"));
    QVERIFY(!w->isVisible());
}

void ScriptureWindowTest::colourSavedAtClose_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("useDialog");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("stored");
    // The queued answer to the first box after toolbar2 button 1 decides whether the colour dialog
    // is used. No keeps the fallback colour, which is stored as "Default". Yes takes the dialog's
    // green, which is stored as 0x00FF00 in decimal.
    QTest::newRow("default colour, Book of Mormon") << 19 << false << 68 << "Default";
    QTest::newRow("dialog colour, review") << 24 << true << 73 << QString::number(0x00FF00);
}

void ScriptureWindowTest::colourSavedAtClose()
{
    QFETCH(int, entry);
    QFETCH(bool, useDialog);
    QFETCH(int, record);
    QFETCH(QString, stored);
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(entry);
    // No colour record yet: the fallback colour.
    QCOMPARE(control<Panel3D>(*w, "Panel3D1")->palette().color(QPalette::Window),
             colorFromVb(vb::LightCyan));
    f.tc.messageBox.answer(useDialog ? MessageAnswer::Yes : MessageAnswer::No);
    f.tc.colorDialog.colors.enqueue(QColor(0, 255, 0));
    w->toolbar2()->clickButton(1);
    // Yes answers "Save changes made to Panel Color?", which Command1 raises as it closes the
    // window.
    f.tc.messageBox.answer(MessageAnswer::Yes);
    control<Command3D>(*w, "Command1")->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Save changes made to Panel Color?"));
    // The stored value is trimmed before the comparison, so any padding in the record is ignored.
    QCOMPARE(f.tc.ctx().settings.readString(records::scriptureColorSlot(record)).trimmed(), stored);
}

void ScriptureWindowTest::optionMenusMoveChecks()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);

    // A level menu item checks the matching option button and moves the menu check from mOQ210 to
    // itself.
    menuItem(*w, "mOQ230")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D1", 2)->isChecked());
    QCOMPARE(w->round().quiz().level(), 3);
    QVERIFY(menuItem(*w, "mOQ230")->isChecked());
    QVERIFY(!menuItem(*w, "mOQ210")->isChecked());

    // Clicking the fifth level option turns on the computer choice, which the quiz reports as
    // level 5.
    QTest::mouseClick(control<OptionButton>(*w, "Option3D1", 4), Qt::LeftButton);
    QVERIFY(menuItem(*w, "mOQ2Com")->isChecked());
    QVERIFY(!menuItem(*w, "mOQ230")->isChecked());
    QCOMPARE(w->round().quiz().computerChoosesLevel(), true);
    QCOMPARE(w->round().quiz().level(), 5);

    // Self-graded play hides the answer panels and puts directions in Panel3D7. Multiple choice
    // brings the panels back with their placeholder captions.
    menuItem(*w, "mOQ1N")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D3", 1)->isChecked());
    QVERIFY(menuItem(*w, "mOQ1N")->isChecked() && !menuItem(*w, "mOQ1M")->isChecked());
    QVERIFY(control<Panel3D>(*w, "Panel3D4", 0)->isHidden());
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("After Question is Displayed in Panel Above\r(Click "
                     "Here or Press D to Display Correct Answer)"));
    menuItem(*w, "mOQ1M")->trigger();
    QVERIFY(!control<Panel3D>(*w, "Panel3D4", 0)->isHidden());
    QCOMPARE(answerCaption(*w, 1), QString("Answers Will"));

    // The player option needs two players or more.
    QVERIFY(!control<Frame3D>(*w, "Frame3D6")->isEnabled());
    QVERIFY(!menuItem(*w, "mOPlO")->isEnabled());
    menuItem(*w, "mOPl3")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D2", 2)->isChecked());
    QVERIFY(menuItem(*w, "mOPl3")->isChecked() && !menuItem(*w, "mOPl1")->isChecked());
    QVERIFY(control<Frame3D>(*w, "Frame3D6")->isEnabled());
    menuItem(*w, "mOPlON")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D6", 1)->isChecked());
    QCOMPARE(w->round().playerOption(), scripture::PlayerOption::NextPlayer);
    QVERIFY(menuItem(*w, "mOPlON")->isChecked() && !menuItem(*w, "mOPlOU")->isChecked());

    // Choosing the selected players option again runs it again: the game starts over.
    w->startNextQuestion();
    QCOMPARE(control<Command3D>(*w, "Command3")->text(), QString("&Next"));
    w->evaluateChoice(0);
    menuItem(*w, "mOPl3")->trigger();
    QCOMPARE(control<Command3D>(*w, "Command3")->text(), QString("&Start"));
    QCOMPARE(w->round().scores().pointsEarned(), 0);
    QVERIFY(menuItem(*w, "mONext")->isVisible()); // the menu keeps the item it showed
}

void ScriptureWindowTest::twoPlayersStartWithEmptyBoxes()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    // After a one-player answer the percentage flood is showing.
    w->startNextQuestion();
    w->evaluateChoice(0);
    QVERIFY(!control<Panel3D>(*w, "Panel3D15")->isHidden());
    // Switching to two players relabels the score panels, hides the other two, empties both boxes
    // and hides the flood. Only player 1's panel is enabled, and the button reads Start again.
    menuItem(*w, "mOPl2")->trigger();
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), QString("Player 1"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", 1)->caption(), QString("Player 2"));
    QVERIFY(control<Panel3D>(*w, "Panel3D6", 2)->isHidden() &&
            control<Panel3D>(*w, "Panel3D6", 3)->isHidden());
    QVERIFY(control<QLabel>(*w, "Label1", 0)->text().isEmpty() &&
            control<QLabel>(*w, "Label1", 1)->text().isEmpty());
    QVERIFY(!control<QLabel>(*w, "Label1", 0)->isHidden() &&
            !control<QLabel>(*w, "Label1", 1)->isHidden());
    QVERIFY(control<Panel3D>(*w, "Panel3D6", 0)->isEnabled());
    QVERIFY(!control<Panel3D>(*w, "Panel3D6", 1)->isEnabled());
    QVERIFY(control<Panel3D>(*w, "Panel3D15")->isHidden());
    QCOMPARE(control<Command3D>(*w, "Command3")->text(), QString("&Start"));
}

void ScriptureWindowTest::reviewLayout()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    // Controls that the review must hide. Each failure names the control's object name.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             control<Panel3D>(*w, "Panel3D5"), control<Panel3D>(*w, "Panel3D10"),
             control<Panel3D>(*w, "Panel3D11"), control<Panel3D>(*w, "Panel3D12"),
             control<OptionButton>(*w, "Option3D4", 6), control<Frame3D>(*w, "Frame3D2"),
             control<Frame3D>(*w, "Frame3D3"), control<Panel3D>(*w, "Panel3D6", 0),
             control<Panel3D>(*w, "Panel3D6", 3)})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (const char* name : {"mOAll", "mOPl", "mOPlO", "mO2", "mOQ1", "mOSO", "mO5", "mOI"})
        QVERIFY2(!menuItem(*w, name)->isVisible(), name);
    // The review uses difficulty 1 (self-graded) and sets ReviewMode to 1.
    QVERIFY(control<OptionButton>(*w, "Option3D3", 1)->isChecked());
    QCOMPARE(w->round().quiz().difficulty(), 1);
    QCOMPARE(f.tc.state().ReviewMode, qint16(1));
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
             QString("Scripture Will Be Displayed In This Panel"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("Appropriate Scripture Reference Will Be Displayed Here"));
    // The review lists principles in Option3D5, with the first one checked and the seventh hidden.
    QCOMPARE(control<OptionButton>(*w, "Option3D5", 0)->text(),
             QString("THE PLAN OF OUR HEAVENLY FATHER"));
    QVERIFY(control<OptionButton>(*w, "Option3D5", 0)->isChecked());
    QVERIFY(control<OptionButton>(*w, "Option3D5", 6)->isHidden());
    // The sound dialog is not offered, by the toolbar either.
    w->toolbar1()->clickButton(28);
    w->toolbar2()->clickButton(2);
    QVERIFY(f.tc.modal.shownNames.isEmpty());

    // The activity keeps its "All" and hides the principle list.
    auto activity = f.open(23);
    QVERIFY(menuItem(*activity, "mOAll")->isVisible());
    QVERIFY(!control<OptionButton>(*activity, "Option3D4", 6)->isHidden());
    // mOAll checks the seventh discussion option and takes the check from mON1.
    menuItem(*activity, "mOAll")->trigger();
    QVERIFY(control<OptionButton>(*activity, "Option3D4", 6)->isChecked());
    QVERIFY(activity->round().allDiscussions());
    QVERIFY(menuItem(*activity, "mOAll")->isChecked());
    QVERIFY(!menuItem(*activity, "mON1")->isChecked());
}

void ScriptureWindowTest::discussionTitlePlace()
{
    {
        ScriptureFixture f;
        f.writeBanks();
        auto w = f.open(23);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->geometry(), twipsRect(2030, 100, 5435, 580));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->font().pointSizeF(), 8.0);
    }
    // The full-screen display stretches the content and gives the title its share of the panel.
    ScriptureFixture f;
    f.writeBanks();
    // Display mode 0 with a 1200 by 900 pixel main window, stated as 18000 by 13500 twips, is
    // expected to scale the content panel by 1.5.
    f.tc.state().DisplayMode = 0;
    f.main.setGeometry(0, 0, 1200, 900);
    f.tc.state().MainWidth = 18000;
    f.tc.state().MainHeight = 13500;
    auto w = f.open(24);
    const QSize panel = control<Panel3D>(*w, "Panel3D1")->size();
    QCOMPARE(panel, twipsSize(ScriptureWindow::DesignPanelWidth * 1.5,
                              ScriptureWindow::DesignPanelHeight * 1.5));
    // The sixth discussion option sits at its design offset of 270 + 5 × 245 twips, scaled by 1.5.
    QCOMPARE(control<OptionButton>(*w, "Option3D4", 5)->y(),
             qRound(twipsToPx(270 + 5 * 245) * 1.5));
    // Its place is the designed one, unscaled: the wider title is centred by it.
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->pos(), twipsRect(2030, 100, 0, 0).topLeft());
    // The title panel is 72 percent of the content panel's width and 9 percent of its height,
    // measured in twips. Activation keeps that width.
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->width(), twipsToPx(pxToTwips(panel.width()) * 0.72));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->height(),
             twipsToPx(pxToTwips(panel.height()) * 0.09));
    w->activate();
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->width(), twipsToPx(pxToTwips(panel.width()) * 0.72));
}

void ScriptureWindowTest::answerGridLayout()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(20);
    const double ph = pxToTwips(control<Panel3D>(*w, "Panel3D1")->height());
    const double pw = pxToTwips(control<Panel3D>(*w, "Panel3D1")->width());
    const QRect a = control<Panel3D>(*w, "Panel3D4", 0)->geometry();
    // Panel A's top is 35.1 percent of the content panel's height, and its left is 4.5 percent of
    // the width.
    QCOMPARE(a.top(), twipsToPx(ph * 0.351));
    QCOMPARE(a.left(), twipsToPx(pw * 0.045));
    // B beside A, C below A, D below B; neighbours overlap by one pixel (15 twips).
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 1)->geometry().topLeft(), QPoint(a.right(), a.top()));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 2)->geometry().topLeft(),
             QPoint(a.left(), a.bottom()));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 3)->geometry().topLeft(),
             QPoint(a.right(), a.bottom()));
    // The Yes and No buttons sit at 60 percent of the content panel's height.
    QCOMPARE(control<Command3D>(*w, "Command4", 0)->y(), twipsToPx(ph * 0.6));
    // Everything lies inside the content panel.
    for (QWidget* child :
         control<Panel3D>(*w, "Panel3D1")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Command2 is excluded from the check that every other direct child lies inside the
        // content panel.
        if (child == control<Command3D>(*w, "Command2"))
            continue;
        QVERIFY2(control<Panel3D>(*w, "Panel3D1")->rect().contains(child->geometry()),
                 qPrintable(child->objectName()));
    }
}

void ScriptureWindowTest::closingResetsLaunchVariables()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(24);
    // A nonzero value is set so that the reset on close can be seen.
    f.tc.state().CorrectSoundForce = 88;
    // Escape closes the window. The discussion, review and sound-force variables return to 0,
    // while ScriptureSet keeps the review's value of 6.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(f.tc.state().DiscussionMode, qint16(0));
    QCOMPARE(f.tc.state().ReviewMode, qint16(0));
    QCOMPARE(f.tc.state().CorrectSoundForce, qint16(0));
    QCOMPARE(f.tc.state().ScriptureSet, qint16(6));
}

void ScriptureWindowTest::rightClickPopsUpOptions()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    for (QWidget* control : std::initializer_list<QWidget*>{
             control<Panel3D>(*w, "Panel3D4", 2), control<QLabel>(*w, "Image1"),
             control<QLabel>(*w, "Label1", 0), control<OptionButton>(*w, "Option3D1", 3),
             control<Panel3D>(*w, "Panel3D15")}) {
        // For each control, a left-button release must not show the options menu, and a
        // right-button release must show it. The menu is hidden again before the next control.
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!w->optionsMenu()->isVisible());
        QTest::mouseRelease(control, Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY2(w->optionsMenu()->isVisible(), qPrintable(control->objectName()));
        w->optionsMenu()->hide();
    }
}

void ScriptureWindowTest::activationRestoresLauncherLayout()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    // At open, the launcher toolbar has its design layout.
    QCOMPARE(w->toolbar1()->layoutIndexes(), w->toolbar1()->designLayout());
    // A layout saved under the window's key only after open. The key includes 68, the Book of
    // Mormon's record number.
    f.tc.toolbarLayout.values.insert("KorvelAct68/User1/Toolbar1", "1,19,31");
    // A window over it closes (the sound dialog): the activation restores the saved layout.
    w->toolbar2()->clickButton(2);
    QCOMPARE(w->toolbar1()->layoutIndexes(), (QList<int>{1, 19, 31}));
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
}

KORVEL_TEST_CLASS(ScriptureWindowTest)
#include "ScriptureWindowTest.moc"
