/*
 * Opens HangmanWindow through HangmanFixture, which starts the animations with no pauses and uses
 * fake services. Each test queues what those services will return: message-box answers,
 * colour-dialog picks, random draws and stored settings. Input reaches the window as key clicks,
 * option selects, menu triggers and direct calls. The tests then check what the window shows:
 * panel captions, visibility and colours, menu ticks, figure coordinates, and the dialogs, sounds
 * and waits recorded by the fakes. HangmanWindow::round() exposes the game state, so screen checks
 * can be matched against it.
 */
#include <QAction>
#include <QLabel>
#include <QTest>

#include "HangmanFixture.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Frame3D.h"
#include "widgets/ShapeWidget.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::wordgames;

namespace {
}

class HangmanWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The opening state: Gospel set at level 1, slots hidden, tallies at zero, the grey panel
    // colour 0xC0C0C0, and the default menu ticks. Toolbar button 9 starts disabled.
    void opensWithGospelSetLevelOneAndGreyPanel()
    {
        HangmanFixture f;
        auto w = f.open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Hangman"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel17")->caption(),
                 QStringLiteral("Gospel Related Words"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel15")->caption(),
                 QStringLiteral("Level 1 Word Level = 4 Letter Words"));
        QVERIFY(!control<Panel3D>(*w, "SSPanel15")->isHidden());
        QVERIFY(control<Panel3D>(*w, "SSPanel3", 0)->isHidden());
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Start"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("0"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel14")->caption(), QStringLiteral("0"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->caption(),
                 QStringLiteral("Welcome to Hangman Click Start to Begin"));
        QCOMPARE(w->statusBar1()->panelText(1),
                 QStringLiteral("Click Start to begin this activity"));
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0xC0C0C0));
        QVERIFY(menuItem(*w, QStringLiteral("mOW1_0"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOHO"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOFG"))->isChecked());
        QVERIFY(!w->toolbar1()->isButtonEnabled(9));
    }

    // A letter before Start shows the Activity Start box, and the Ok answer must be queued before
    // the key. No sound is made.
    void lettersBeforeStartAskForStart()
    {
        HangmanFixture f;
        auto w = f.open();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        type(*w, QStringLiteral("a"));
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Start")});
        QCOMPARE(f.tc.messageBox.shown.first().text,
                 QStringLiteral("Please click Start to begin activity."));
        QVERIFY(f.tc.sound.events.isEmpty());

        // Typed where a family types, on the control with the focus: the key, which no control
        // takes, passes up to the window, and still asks once.
        QWidget* start = control<Command3D>(*w, "Command2");
        // With focus on the Start button the key still reaches the window's handler, so a second
        // Activity Start box appears; a single press asks only once.
        start->setFocus();
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QTest::keyClick(start, Qt::Key_B);
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Activity Start"), QStringLiteral("Activity Start")}));
    }

    // Starting at level 1 draws the first Gospel word (handicap 6). It reveals only as many slots
    // as the word has letters and locks the level frame and menu until the word ends.
    void solvedWordWalksOffAndCounts()
    {
        HangmanFixture f;
        auto w = f.open();
        f.start(*w);
        const QString word = hangmanWordTable(HangmanWordSet::Gospel).at(0).first();
        QCOMPARE(w->round().word(), word);
        QCOMPARE(w->round().handicapCounter(), 6);
        QVERIFY(control<Panel3D>(*w, "SSPanel15")->isHidden());
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Next"));
        QVERIFY(!control<Frame3D>(*w, "Frame3D1")->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOF"))->isEnabled());
        QVERIFY(!control<Panel3D>(*w, "SSPanel3", 3)->isHidden());
        QVERIFY(control<Panel3D>(*w, "SSPanel3", 4)->isHidden());

        // A capital letter does nothing; a lower-case one guesses.
        QTest::keyClick(w.get(), 'A');
        QCOMPARE(w->round().foundCount(), 0);
        f.tc.random.script.enqueue(0.0); // the thank-you draw: "You Saved"
        type(*w, word.toLower());
        // Typing each letter of the word in lower case fills every slot, so slotText shows no
        // underscores.
        QCOMPARE(slotText(*w), word);
        QVERIFY(w->round().solved());
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("1"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->caption(),
                 QStringLiteral("Click Next To Continue"));
        // A beep for every found letter but the last, then the correct-answer sound (a beep).
        QCOMPARE(f.tc.sound.events.size(), word.size());
        for (ShapeWidget* s : figureShapes(*w))
            QVERIFY(!s->isHidden());
        for (ShapeWidget* s : gallowsShapes(*w))
            QVERIFY(s->isHidden());
        // A solved word ends with all figure shapes shown, the gallows hidden, and the figure
        // moved 3800 units right of its start at 1507.5.
        QCOMPARE(w->figureLeft(), 1507.5 + 3800);
        QVERIFY(!control<Panel3D>(*w, "SSPanel10")->isHidden());
        QCOMPARE(control<Panel3D>(*w, "SSPanel10")->caption(), QStringLiteral("Thank You!") + CR +
                                                                   QStringLiteral("You Saved") +
                                                                   CR + QStringLiteral("My Life!"));
        QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(control<Frame3D>(*w, "Frame3D1")->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mON"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOS"))->isVisible());
        // Letters after the word are ignored without a box.
        type(*w, QStringLiteral("z"));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    void lostWordDropsTheFigureAndShowsTheRest()
    {
        HangmanFixture f;
        auto w = f.open();
        // Level 5 has handicap 0, so the first three misses draw two stages each.
        control<OptionButton>(*w, "Option3D1", 4)->select(); // level 5: the seventh miss loses
        f.start(*w);
        const QString word = w->round().word();
        QCOMPARE(word, hangmanWordTable(HangmanWordSet::Gospel).at(4).first());
        QString misses;
        // Collects the first seven letters from A upward that are not in the word, in lower case,
        // as typing requires.
        for (QChar c = QLatin1Char('A'); misses.size() < 7; c = QChar(c.unicode() + 1))
            if (!word.contains(c))
                misses += c.toLower();
        const QChar hit = word.at(0);
        type(*w, QString(hit.toLower()));
        // One hit, then six misses: 2+2+2+1+1+1 gives missCount 9, so the round is still in play
        // and the seventh miss reaches the tenth stage.
        type(*w, misses.left(6));
        QVERIFY(w->round().inPlay());
        QCOMPARE(w->round().missCount(), 9);
        type(*w, misses.mid(6));
        QVERIFY(w->round().over() && !w->round().solved());
        QCOMPARE(control<Panel3D>(*w, "SSPanel14")->caption(), QStringLiteral("1"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("0"));
        QCOMPARE(slotText(*w), word);
        for (int p = 0; p < word.size(); ++p) {
            // After a loss the revealed letters are shown in palette colour 4; the letter that was
            // found keeps colour 1.
            const QColor expected = paletteColor(word.at(p) == hit ? 1 : 4);
            QCOMPARE(control<Panel3D>(*w, "SSPanel3", p)->foreColor(), expected);
        }
        // On a loss the key for the word's second letter, never pressed here, is coloured palette
        // 4. Next sets it back to 0.
        QCOMPARE(control<Command3D>(*w, "SSCommand1", word.at(1).unicode() - 'A')->foreColor(),
                 paletteColor(4));
        // The drop leaves the figure top and the rope end both at 9499; Next returns the figure to
        // 465, 1507.5.
        QCOMPARE(w->figureTop(), 9499.0);
        QCOMPARE(w->ropeEnd(), 9499.0);
        QVERIFY(!control<Panel3D>(*w, "SSPanel4")->isHidden());
        QVERIFY(control<Panel3D>(*w, "SSPanel2_1")->isHidden());
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->caption(),
                 QStringLiteral("Click Next To Continue"));

        // Next puts everything back.
        f.start(*w, {0.5});
        QCOMPARE(w->figureTop(), 465.0);
        QCOMPARE(w->figureLeft(), 1507.5);
        QVERIFY(control<Panel3D>(*w, "SSPanel4")->isHidden());
        QVERIFY(!control<Panel3D>(*w, "SSPanel2_1")->isHidden());
        for (ShapeWidget* s : gallowsShapes(*w))
            QVERIFY(!s->isHidden());
        for (ShapeWidget* s : figureShapes(*w))
            QVERIFY(s->isHidden());
        QCOMPARE(control<Command3D>(*w, "SSCommand1", word.at(1).unicode() - 'A')->foreColor(),
                 paletteColor(0));
    }

    void missMessagesAndStagesAtLevelThree()
    {
        HangmanFixture f;
        auto w = f.open();
        // Option 2 is level 3, handicap 4, so only the first miss draws two stages.
        control<OptionButton>(*w, "Option3D1", 2)->select();
        f.start(*w);
        const QString word = w->round().word();
        QChar miss = QLatin1Char('Z');
        while (word.contains(miss))
            miss = QChar(miss.unicode() - 1);
        // This stored value is the state in which, as the later check shows, a found letter makes
        // no sound.
        f.tc.state().CorrectSound = QStringLiteral("99");
        type(*w, QString(miss.toLower()));
        // The first miss at level 3 draws two stages: head, then eyes.
        QCOMPARE(w->round().missCount(), 2);
        QVERIFY(!figureShapes(*w)[0]->isHidden());
        QVERIFY(!figureShapes(*w)[1]->isHidden() && !figureShapes(*w)[2]->isHidden());
        QVERIFY(figureShapes(*w)[3]->isHidden());
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->caption(),
                 QStringLiteral("SORRY!!!") + CR + QStringLiteral("No Matching Letters") + CR +
                     QStringLiteral("Were Found!"));
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->foreColor(), paletteColor(4));
        // The missed key is disabled. Its disabled text colour is checked not to be palette colour
        // 4.
        QVERIFY(!control<Command3D>(*w, "SSCommand1", miss.unicode() - 'A')->isEnabled());
        QVERIFY(control<Command3D>(*w, "SSCommand1", miss.unicode() - 'A')
                    ->palette()
                    .color(QPalette::Disabled, QPalette::ButtonText) != paletteColor(4));
        // The same letter again is ignored.
        type(*w, QString(miss.toLower()));
        QCOMPARE(w->round().missCount(), 2);
        // With no correct-answer sound a found letter neither beeps nor pauses.
        type(*w, QString(word.at(0).toLower()));
        QVERIFY(f.tc.sound.events.isEmpty());
        QCOMPARE(control<Panel3D>(*w, "SSPanel8")->caption(),
                 QStringLiteral("Very Good!!!") + CR + QStringLiteral("At Least One Letter") + CR +
                     QStringLiteral("Was Found!"));
    }

    // Each message is on the screen while the window waits after it.
    void guessMessagesAreOnScreenDuringTheirWaits()
    {
        HangmanFixture f;
        auto w = f.open();
        f.start(*w);
        const QString word = w->round().word();
        QChar miss = QLatin1Char('Z');
        while (word.contains(miss))
            miss = QChar(miss.unicode() - 1);
        QStringList seen;
        // The fake clock calls this at every wait. It checks that the screenshot is complete and
        // records the first line of SSPanel8 shown at that moment.
        f.tc.clock.onWait = [&](const ScreenShot& shot) {
            QVERIFY(shot.complete);
            seen.append(control<Panel3D>(*w, "SSPanel8")->caption().section(CR, 0, 0));
        };
        type(*w, QString(miss.toLower()));
        QCOMPARE(seen, (QStringList{"CHECKING", "SORRY!!!"}));
    }

    void levelMenuAndLevelCaption()
    {
        HangmanFixture f;
        auto w = f.open();
        // Triggering mOW1_2 selects option 2 and ticks only that item among the six level items.
        menuItem(*w, QStringLiteral("mOW1_2"))->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D1", 2)->isChecked());
        QCOMPARE(w->round().wordLevelOption(), 2);
        int ticked = 0;
        for (int i = 0; i < 6; ++i)
            ticked += menuItem(*w, QStringLiteral("mOW1_%1").arg(i))->isChecked() ? 1 : 0;
        QCOMPARE(ticked, 1);
        QCOMPARE(control<Panel3D>(*w, "SSPanel15")->caption(),
                 QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
        control<OptionButton>(*w, "Option3D1", 5)->select();
        QCOMPARE(control<Panel3D>(*w, "SSPanel15")->caption(),
                 QStringLiteral("Computer Randomly Selects from All Words"));
        // A click on the level caption panel hides it.
        QTest::mouseClick(control<Panel3D>(*w, "SSPanel15"), Qt::LeftButton);
        QVERIFY(control<Panel3D>(*w, "SSPanel15")->isHidden());
        // Computer selects: r = 0.9 gives level 5.
        f.start(*w, {0.9, 0.0});
        // With the computer choosing, the scripted 0.9 picks level 5, whose handicap is 0; the
        // following 0.0 then picks that level's first word.
        QCOMPARE(w->round().word(), hangmanWordTable(HangmanWordSet::Gospel).at(4).first());
        QCOMPARE(w->round().handicapCounter(), 0);
    }

    void wordSetsSwitchBetweenWords()
    {
        HangmanFixture f;
        auto w = f.open();
        f.start(*w);
        const QString word = w->round().word();
        // The queued 0.5 is used by the draw made when the word is solved.
        f.tc.random.script.enqueue(0.5);
        type(*w, word.toLower());
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("1"));

        // Moving to the Other set after picking level option 3 sets the level option back to 0.
        // The solved tally, the Next caption and the level-1 draw count all survive.
        menuItem(*w, QStringLiteral("mOW1_3"))->trigger();
        menuItem(*w, QStringLiteral("mOFO"))->trigger();
        QVERIFY(menuItem(*w, QStringLiteral("mOFO"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOFG"))->isChecked());
        QCOMPARE(control<Panel3D>(*w, "SSPanel17")->caption(), QStringLiteral("Other Words"));
        QCOMPARE(w->round().wordLevelOption(), 0);
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("1"));
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Next"));
        QCOMPARE(w->round().wordLists().drawCount(1), 1);
        // The word is over: letters are ignored silently until Next.
        type(*w, QStringLiteral("q"));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        // The ticked set again changes nothing.
        menuItem(*w, QStringLiteral("mOFO"))->trigger();
        QVERIFY(menuItem(*w, QStringLiteral("mOFO"))->isChecked());
        QCOMPARE(w->round().wordLists().drawCount(1), 1);

        // Returning to Gospel clears the tallies and draw counts and restores Start. A letter then
        // brings back the Activity Start box.
        menuItem(*w, QStringLiteral("mOFG"))->trigger();
        QCOMPARE(control<Panel3D>(*w, "SSPanel12")->caption(), QStringLiteral("0"));
        QCOMPARE(control<Command3D>(*w, "Command2")->text(), QStringLiteral("&Start"));
        QCOMPARE(w->round().wordLists().drawCount(1), 0);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        type(*w, QStringLiteral("q"));
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Start")});
    }

    void blackPanelColourIsRefused()
    {
        HangmanFixture f;
        auto w = f.open();
        // Answers are used in order: Yes to the Panel Color box opens the colour dialog, which
        // returns black, and Ok closes the Color Conflict box. The panel colour stays grey and
        // nothing is marked unsaved.
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.colorDialog.colors.enqueue(QColor(Qt::black));
        f.tc.messageBox.answer(MessageAnswer::Ok);
        menuItem(*w, QStringLiteral("mOC"))->trigger();
        QCOMPARE(f.tc.messageBox.titles(),
                 (QStringList{QStringLiteral("Panel Color"), QStringLiteral("Color Conflict")}));
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0xC0C0C0));
        QVERIFY(!w->panelColorUnsaved());
        // The "Default" answer is refused as well when the default colour is black.
        QPalette black = w->colorHolder()->palette();
        // The holder's palette is copied so the default colour can be made black for this check
        // and restored afterwards. Side button 1, answered No, takes the default path and is
        // refused the same way.
        const QPalette kept = black;
        black.setColor(QPalette::Button, Qt::black);
        w->colorHolder()->setPalette(black);
        f.tc.messageBox.answer(MessageAnswer::No);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        w->handleSideButton(1);
        QCOMPARE(f.tc.messageBox.titles().mid(2),
                 (QStringList{QStringLiteral("Panel Color"), QStringLiteral("Color Conflict")}));
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0xC0C0C0));
        QVERIFY(!w->panelColorUnsaved());
        w->colorHolder()->setPalette(kept);

        f.tc.messageBox.answer(MessageAnswer::Yes);
        // A green pick is applied to SSPanel7. On close, answering Yes to the save prompt writes
        // it as the decimal string of 0x00FF00, which is 65280.
        f.tc.colorDialog.colors.enqueue(colorFromVb(0x00FF00));
        menuItem(*w, QStringLiteral("mOC"))->trigger();
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "SSPanel7")->backColor()), VbColor(0x00FF00));
        f.tc.messageBox.answer(MessageAnswer::Yes);
        w->close();
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Save changes made to Panel Color?"));
        QCOMPARE(f.tc.ctx().settings.readString(records::HangmanColorSlot).trimmed(),
                 QStringLiteral("65280"));
    }

    // A stored colour of 255 (0x0000FF) is applied to Panel3D1 and SSPanel1 at load, while
    // SSPanel7 and SSPanel18 keep the window's default colour.
    void storedColourSkipsGallowsAndRopeAtLoad()
    {
        HangmanFixture f;
        f.tc.ctx().settings.writeString(records::HangmanColorSlot, QStringLiteral("255"));
        auto w = f.open();
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "Panel3D1")->backColor()), VbColor(0x0000FF));
        QCOMPARE(vbFromColor(control<Panel3D>(*w, "SSPanel1")->backColor()), VbColor(0x0000FF));
        QCOMPARE(control<Panel3D>(*w, "SSPanel7")->backColor(), w->defaultColor());
        QCOMPARE(control<Panel3D>(*w, "SSPanel18")->backColor(), w->defaultColor());
    }
};

KORVEL_TEST_CLASS(HangmanWindowTest)
#include "HangmanWindowTest.moc"
