/*
 * Checks the Pairquest window outside of play: how each level lays it out and what it starts with,
 * the family names entry that unlocks the Family Names source, the player count, reaching the
 * menus by F10, saving the panel colour on close, launching from the main window, and the sound
 * settings item. Dialogs run through the fixture's modal fake: a script queued before the action
 * receives the dialog widget when it is shown and drives it, and shownNames records which forms
 * appeared. Message box answers are queued before the action that asks.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include "PairquestFixture.h"
#include "activities/matching/FamilyNamesDialog.h"
#include "activities/matching/engine/FamilyNamesFile.h"
#include "platform/Colors.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/StatusBar3.h"

#include <QLineEdit>

using namespace korvel;
using namespace korvel::matching;
using korvel::test::control;
using korvel::test::controls;
using korvel::test::menuItem;
using korvel::test::PairquestFixture;

class PairquestWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Level 1 makes a 20-tile window titled Level 1, while level value 0 gives Level 2 with 36
    // tiles.
    void levelsShapeTheWindow_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("visibleTiles");
        QTest::newRow("level 1") << 1 << "Pairquest - Level 1" << 20;
        QTest::newRow("level 2") << 0 << "Pairquest - Level 2" << 36;
    }
    void levelsShapeTheWindow()
    {
        QFETCH(int, level);
        QFETCH(QString, caption);
        QFETCH(int, visibleTiles);
        PairquestFixture f;
        auto w = f.open(level);
        QCOMPARE(w->windowTitle(), caption);
        int shown = 0;
        // Counts the tile panels not hidden among all MaxTiles.
        for (Panel3D* tile : controls<Panel3D>(*w, "Panel3D6", MaxTiles))
            shown += tile->isHidden() ? 0 : 1;
        QCOMPARE(shown, visibleTiles);
        // The access-key buttons run from &A on button 0 to &0 on button 35.
        QCOMPARE(control<Command3D>(*w, "cmdCommand", 0)->text(), QStringLiteral("&A"));
        QCOMPARE(control<Command3D>(*w, "cmdCommand", 35)->text(), QStringLiteral("&0"));
        QVERIFY(!control<Command3D>(*w, "cmdCommand", 0)->isEnabled()); // until the first Start
        // Button 6 is enabled only away from level 1 and button 7 only at level 1; in
        // mainWindowOpensBothLevelsAndTheEntry, launchEntry with the same numbers opens level 1
        // and level 2.
        QCOMPARE(w->toolbar1()->isButtonEnabled(6), level != 1);
        QCOMPARE(w->toolbar1()->isButtonEnabled(7), level == 1);
        QVERIFY(w->toolbar1()->isButtonEnabled(26));
        QVERIFY(!w->toolbar1()->isButtonEnabled(27));
        QVERIFY(!control<Panel3D>(*w, "SSPanel1")->isHidden());
        QCOMPARE(w->statusBar1()->panelText(1),
                 QStringLiteral("Click Start to begin this activity"));
        // The opening defaults: one player, exchange None, Pictures (Icons).
        QCOMPARE(w->round().playerCount(), 1);
        QVERIFY(menuItem(*w, "mOP1")->isChecked());
        QVERIFY(menuItem(*w, "mOExNone")->isChecked());
        QVERIFY(menuItem(*w, "mONPic")->isChecked());
        QVERIFY(control<OptionButton>(*w, "Option3D3", 2)->isChecked());
        QCOMPARE(w->round().source(), WordSource::Pictures);
        QVERIFY(f.tc.state().ScratchText2.isEmpty());
        QCOMPARE(control<Panel3D>(*w, "Panel3D3", 0)->caption(), QStringLiteral("No. of Tries"));
        QVERIFY(control<Command3D>(*w, "Command4")->isEnabled());
        // No colour record yet: cyan.
        QCOMPARE(w->panelColor(), paletteColor(3));
        // Closing the window sets PairquestLevel in the state back to 0.
        w->close();
        QCOMPARE(f.tc.state().PairquestLevel, 0);
    }

    void familyNamesBecomeAvailableAfterTheEntrySaves()
    {
        PairquestFixture f;
        auto w = f.open(1);
        // Family Names starts unavailable even though opening has left FNames.Fil in the program
        // folder.
        QVERIFY(!control<OptionButton>(*w, "Option3D3", 0)->isEnabled());
        QVERIFY(!menuItem(*w, "mONFam")->isEnabled());
        QVERIFY(QFile::exists(f.tc.filePath("FNames.Fil")));
        // Runs when the entry appears: it must be a FamilyNamesDialog, gets all 18 Text1 fields
        // filled with Kin1 to Kin18, and saves with Command1.
        f.tc.modal.script.enqueue([](QWidget* dialog) {
            auto* entry = qobject_cast<FamilyNamesDialog*>(dialog);
            QVERIFY(entry);
            for (int i = 0; i < 18; ++i)
                control<QLineEdit>(*entry, "Text1", i)->setText(QStringLiteral("Kin%1").arg(i + 1));
            control<Command3D>(*entry, "Command1")->click();
        });
        // Emitting buttonClicked(26) opens the entry, shown as Form12; after the save Family Names
        // becomes available and the status panel returns to the window title.
        emit w->toolbar1()->buttonClicked(26);
        QCOMPARE(f.tc.modal.shownNames, QStringList{"Form12"});
        QVERIFY(control<OptionButton>(*w, "Option3D3", 0)->isEnabled());
        QVERIFY(menuItem(*w, "mONFam")->isEnabled());
        QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());

        // Choosing the menu item selects the option and the source; the game uses names 1..10.
        menuItem(*w, "mONFam")->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D3", 0)->isChecked());
        QVERIFY(menuItem(*w, "mONFam")->isChecked());
        QVERIFY(!menuItem(*w, "mONPic")->isChecked());
        // Level 1 uses ten pairs, so only names 1 to 10 reach the board: Kin1 under tile 0 and
        // Kin10 under tile 19.
        f.start(*w);
        QCOMPARE(w->round().tileWord(0), QStringLiteral("Kin1"));
        QCOMPARE(w->round().tileWord(19), QStringLiteral("Kin10"));
    }

    void playerCountFromTheMenu()
    {
        PairquestFixture f;
        auto w = f.open(0);
        // mOP3 checks Option3D1 index 2 and unchecks mOP1, giving three players: panels 0 to 2
        // show, panel 3 hides, and the report is off with several players.
        menuItem(*w, "mOP3")->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D1", 2)->isChecked());
        QVERIFY(menuItem(*w, "mOP3")->isChecked());
        QVERIFY(!menuItem(*w, "mOP1")->isChecked());
        QCOMPARE(w->round().playerCount(), 3);
        QVERIFY(!control<Panel3D>(*w, "Panel3D3", 2)->isHidden());
        QVERIFY(control<Panel3D>(*w, "Panel3D3", 3)->isHidden());
        QVERIFY(!control<Command3D>(*w, "Command4")->isEnabled());
        QVERIFY(!menuItem(*w, "mOPR")->isEnabled());
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("Player 1 Starts"));
        // Activating the window again must not turn the report back on; only returning to one
        // player does.
        w->activate();
        QVERIFY(!control<Command3D>(*w, "Command4")->isEnabled());
        menuItem(*w, "mOP1")->trigger();
        QVERIFY(control<Command3D>(*w, "Command4")->isEnabled());
        QVERIFY(menuItem(*w, "mOPR")->isEnabled());
    }

    // The menu titles mark no access key (every letter is a tile's): F10 opens the menu bar, and
    // its first menu; the menu's keys then choose in it, and Esc gives Start its focus back.
    void f10OpensTheMenus()
    {
        PairquestFixture f;
        auto w = f.open(0);
        // F10 goes to Start while the window is active; QTRY_COMPARE retries until the options
        // menu becomes the active popup.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget* start = control<Command3D>(*w, "Command2");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), w->optionsMenu());
        // Escape closes the menu with no popup left, and focus returns to Start.
        QTest::keyClick(w->optionsMenu(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), start);
    }

    void panelColourDefaultIsSavedOnClose()
    {
        PairquestFixture f;
        {
            // The inner block destroys the window before the settings are read, after the close
            // has asked and saved.
            auto w = f.open(1);
            f.tc.messageBox.answer(MessageAnswer::No); // the system default colour
            menuItem(*w, "mOC")->trigger();
            f.tc.messageBox.answer(MessageAnswer::Yes); // save
            w->close();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Panel Color?"));
        }
        // The saved value is the text Default under GColor1 with index 38.
        QCOMPARE(f.tc.ctx().settings.readString({SettingsFile::GColor1, 38}),
                 QStringLiteral("Default"));
    }

    void mainWindowOpensBothLevelsAndTheEntry()
    {
        // Builds a context and main window without a PairquestFixture, registers the activity
        // windows so the main window can launch them, and answers every message box with Ok.
        test::TestContext tc;
        registerActivityWindows(tc.ctx().activities);
        tc.messageBox.defaultAnswer = MessageAnswer::Ok;
        auto main = test::startMainWindow(tc);
        int level = -1;
        // Each script receives the window an entry opened and records its level(): entry 6 gives
        // 1, entry 7 gives 2, and entry 26 must be the family names dialog.
        tc.modal.script.enqueue([&level](QWidget* w) {
            auto* game = qobject_cast<PairquestWindow*>(w);
            QVERIFY(game);
            level = game->level();
        });
        main->launchEntry(6);
        QCOMPARE(level, 1);
        // Once the modal window has returned, PairquestLevel is back to 0.
        QCOMPARE(tc.state().PairquestLevel, 0);
        tc.modal.script.enqueue(
            [&level](QWidget* w) { level = qobject_cast<PairquestWindow*>(w)->level(); });
        main->launchEntry(7);
        QCOMPARE(level, 2);
        tc.modal.script.enqueue([](QWidget* w) { QVERIFY(qobject_cast<FamilyNamesDialog*>(w)); });
        main->launchEntry(26);
        QVERIFY(tc.modal.shownNames.contains(QStringLiteral("Form12")));
    }

    void soundItemShowsTheSoundSettings()
    {
        PairquestFixture f;
        auto w = f.open(1);
        // Checked while the sound dialog is up: the status panel reads Sound Information, and
        // returns to the title after Form2 closes.
        f.tc.modal.script.enqueue([w = w.get()](QWidget*) {
            QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Sound Information"));
        });
        menuItem(*w, "mOSO")->trigger();
        QCOMPARE(f.tc.modal.shownNames, QStringList{"Form2"});
        QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());
    }
};

KORVEL_TEST_CLASS(PairquestWindowTest)
#include "PairquestWindowTest.moc"
