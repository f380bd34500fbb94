/*
 * Qt Test cases that play the scripture window and check scoring, turn order, answer colours,
 * sound and pause, self-graded reveals, keyboard play, used-up pools and load failures. Each test
 * builds a ScriptureFixture, writes small generated banks (or its own bank records) into the
 * program folder, and opens a launch entry from 18 to 24. A click on Command3 draws and shows a
 * question, and evaluateChoice(i) answers with panel i, where 0 is A. Values queued on the fake
 * random source before a click steer which book, level, entry and panel order the draw takes.
 * Message-box answers are queued before the action that raises the box, because the box is
 * answered as it is shown.
 */
#include <QFile>
#include <QKeyEvent>

#include "ScriptureFixture.h"
#include "platform/Colors.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using scripture::ScriptureScores;
using scripture::ScriptureWindow;

namespace {
// Eleven spaces that open the multi-player information line and also sit between the points text
// and "For Player n", as turns() builds it.
const QString kBlanks11(11, QLatin1Char(' '));

// Appends to the fake random queue, which the next draws consume in order. Two calls in a row
// therefore chain: the first call's values (book or level, then entry) are used before the
// panel-placement values of the second.
void script(TestContext& tc, const QList<double>& values)
{
    for (double v : values)
        tc.random.script.enqueue(v);
}

// Text of the j-th Label1. In one-player play, index 0 holds points earned and index 1 holds total
// points. With several players, index j holds the score of player j + 1.
QString label(ScriptureWindow& w, int j)
{
    return control<QLabel>(w, "Label1", j)->text();
}
} // namespace

class ScripturePlayTest : public QObject {
    Q_OBJECT

private slots:
    void percentageInIntegers_data();
    void percentageInIntegers();
    void onePlayerScores();
    void turns_data();
    void turns();
    void turnPassesShowTheNewPlayersScore();
    void informationLineForSeveralPlayers();
    void wrongAnswerColoursAndPause_data();
    void wrongAnswerColoursAndPause();
    void answersJudgedByEquality();
    void outOfTurnInputGetsDirections();
    void selfGradedPlay();
    void wholeGameByKeyboard_data();
    void wholeGameByKeyboard();
    void standardWorksNameTheBook();
    void computerGeneratedLevel();
    void noUsableQuestionRestoresTheReadyState();
    void emptyDrawKeepsWhatShows_data();
    void emptyDrawKeepsWhatShows();
    void failedReloadClosesTheWindow();
    void realContentPlaysInEveryMode_data();
    void realContentPlaysInEveryMode();
};

// Rows check that the percentage is cut down to a whole number, not rounded: 20 of 30 is 66.67 and
// must give 66. The last row needs 100 at totals of two billion, where earned times 100 would not
// fit in an int.
void ScripturePlayTest::percentageInIntegers_data()
{
    QTest::addColumn<int>("earned");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("10 of 30") << 10 << 30 << 33;
    QTest::newRow("20 of 30") << 20 << 30 << 66;
    QTest::newRow("290 of 500") << 290 << 500 << 58;
    QTest::newRow("all") << 70 << 70 << 100;
    QTest::newRow("none") << 0 << 40 << 0;
    QTest::newRow("large totals") << 2000000000 << 2000000000 << 100;
}

void ScripturePlayTest::percentageInIntegers()
{
    QFETCH(int, earned);
    QFETCH(int, total);
    QFETCH(int, percent);
    // percentOf returns a qint16, so the expected int is narrowed to qint16 before the comparison.
    QCOMPARE(ScriptureScores::percentOf(earned, total), qint16(percent));
}

void ScripturePlayTest::onePlayerScores()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    // Before any answer, the one-player score panels carry these three captions, and the total and
    // percentage labels stay hidden.
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), QString("Points Earned"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", 1)->caption(), QString("Total Points"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", 2)->caption(), QString("Percentage"));
    QVERIFY(control<QLabel>(*w, "Label1", 1)->isHidden() &&
            control<QLabel>(*w, "Label1", 2)->isHidden());

    // With no script every draw takes the first free entry and the choices in list order, so
    // the right answer is on A.
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("10 Point Question"));
    // Panel A holds the right answer here, so this answer scores the 10 points: earned 10 of 10,
    // and the flood shows 100.
    w->evaluateChoice(0);
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("That is Correct!"));
    QCOMPARE(label(*w, 0), QString("10"));
    QCOMPARE(label(*w, 1), QString("10"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D15")->floodPercent(), 100);
    QVERIFY(!control<QLabel>(*w, "Label1", 1)->isHidden());

    // Every message box from here on is answered Ok.
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    control<Command3D>(*w, "Command3")->click();
    // Panel B is a wrong choice, so only the total grows: 10 earned of 20 gives a 50 percent
    // flood.
    w->evaluateChoice(1);
    QCOMPARE(label(*w, 0), QString("10"));
    QCOMPARE(label(*w, 1), QString("20"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D15")->floodPercent(), 50);

    // Level option index 1 switches to 20-point questions. A right answer then makes 30 of 40,
    // which is 75 percent in both the flood and the scores object.
    control<OptionButton>(*w, "Option3D1", 1)->select();
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("20 Point Question"));
    w->evaluateChoice(0);
    QCOMPARE(label(*w, 0), QString("30"));
    QCOMPARE(label(*w, 1), QString("40"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D15")->floodPercent(), 75);
    QCOMPARE(w->round().scores().percentCorrect(), qint16(75));
}

// Player option 0 keeps the turn until a wrong answer, and option 1 passes it on after every
// question. The turns list has one more entry than the answers: the player due after the last
// answer. Trace of "two, until wrong" (RRWW): player 1 answers right, right and wrong, which
// passes to player 2. Player 2 answers wrong, which wraps back to player 1, giving {1,1,1,2,1}.
void ScripturePlayTest::turns_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("playerOption");
    QTest::addColumn<QString>("answers");  // R right, W wrong
    QTest::addColumn<QList<int>>("turns"); // the player of each question
    QTest::newRow("two, until wrong") << 2 << 0 << "RRWW" << QList<int>{1, 1, 1, 2, 1};
    QTest::newRow("three, next player") << 3 << 1 << "RWRWR" << QList<int>{1, 2, 3, 1, 2, 3};
    QTest::newRow("four, until wrong") << 4 << 0 << "WWWW" << QList<int>{1, 2, 3, 4, 1};
}

void ScripturePlayTest::turns()
{
    QFETCH(int, players);
    QFETCH(int, playerOption);
    QFETCH(QString, answers);
    QFETCH(QList<int>, turns);
    ScriptureFixture f;
    // Ten questions per level let all five or six draws come from the 10-point pool without
    // raising the used-up notice.
    f.writeBanks(10);
    auto w = f.open(20);
    // Option3D2 index players - 1 sets the number of players, and Option3D6 sets how the turn
    // moves.
    control<OptionButton>(*w, "Option3D2", players - 1)->select();
    control<OptionButton>(*w, "Option3D6", playerOption)->select();

    QList<int> seen;
    QList<int> expectedScores(players, 0);
    for (const QChar answer : answers) {
        control<Command3D>(*w, "Command3")->click();
        // The current player is recorded after the draw and before the answer, because
        // evaluateChoice may move the turn on.
        seen.append(w->round().scores().currentPlayer());
        QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
                 kBlanks11 + "10 Point Question" + "           For Player " +
                     QString::number(w->round().scores().currentPlayer()));
        // During a question, only the current player's score panel is enabled.
        for (int j = 0; j < 4; ++j)
            QCOMPARE(control<Panel3D>(*w, "Panel3D6", j)->isEnabled(),
                     j == w->round().scores().currentPlayer() - 1);
        // The expected score is credited before evaluateChoice, while currentPlayer still names
        // the player who answered.
        if (answer == QLatin1Char('R'))
            expectedScores[w->round().scores().currentPlayer() - 1] += 10;
        // With nothing queued on the random source the choices keep list order, so panel 0 is
        // right and panel 1 is wrong.
        w->evaluateChoice(answer == QLatin1Char('R') ? 0 : 1);
    }
    // Appends the player due after the last answer, which is the last entry of turns.
    seen.append(w->round().scores().currentPlayer());
    QCOMPARE(seen, turns);
    for (int j = 0; j < players; ++j)
        QCOMPARE(w->round().scores().playerScore(j + 1), expectedScores.at(j));
    // Between questions, the next player's panel is enabled again, and so is the player-option
    // frame.
    QCOMPARE(control<Panel3D>(*w, "Panel3D6", turns.last() - 1)->isEnabled(), true);
    QVERIFY(control<Frame3D>(*w, "Frame3D6")->isEnabled());
}

void ScripturePlayTest::turnPassesShowTheNewPlayersScore()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(21);
    // With two players, both score boxes start empty.
    menuItem(*w, "mOPl2")->trigger();
    QVERIFY(label(*w, 0).isEmpty() && label(*w, 1).isEmpty());
    control<Command3D>(*w, "Command3")->click();
    // A wrong answer by player 1 passes the turn under the default option. Player 2's box then
    // shows "0", while player 1's box stays empty.
    w->evaluateChoice(1);
    QCOMPARE(label(*w, 1), QString("0"));
    QVERIFY(label(*w, 0).isEmpty());
    control<Command3D>(*w, "Command3")->click();
    // Player 2 keeps the turn after that wrong answer and now answers right, so the second box
    // reads 10.
    w->evaluateChoice(0);
    QCOMPARE(label(*w, 1), QString("10"));
    QVERIFY(label(*w, 0).isEmpty());
}

void ScripturePlayTest::informationLineForSeveralPlayers()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    // Three players, the next-player option and the 30-point level, all chosen through the option
    // button and the menus.
    control<OptionButton>(*w, "Option3D2", 2)->select();
    menuItem(*w, "mOPlON")->trigger();
    menuItem(*w, "mOQ230")->trigger();
    for (int k = 0; k < 2; ++k) {
        control<Command3D>(*w, "Command3")->click();
        w->evaluateChoice(0);
    }
    // After two answered questions the third one belongs to player 3. The information line is 11
    // spaces, the points text, 11 spaces, then the player.
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("           30 Point Question           For Player 3"));
}

// The rows run as named: "beep", no sound, and a sound file. Only the file row is expected not to
// pause the window after a wrong answer.
void ScripturePlayTest::wrongAnswerColoursAndPause_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<bool>("waits");
    QTest::newRow("beep") << "10" << QStringList{"beep"} << true;
    QTest::newRow("no sound") << "99" << QStringList{} << true;
    QTest::newRow("sound file") << "wrong.wav" << QStringList{"wrong.wav"} << false;
}

void ScripturePlayTest::wrongAnswerColoursAndPause()
{
    QFETCH(QString, sound);
    QFETCH(QStringList, played);
    QFETCH(bool, waits);
    ScriptureFixture f;
    f.writeBanks();
    f.tc.writeFile("wrong.wav", "RIFF");
    // The incorrect-answer sound is set in the shared state before the window is opened.
    f.tc.state().IncorrectSound = sound;
    auto w = f.open(19);
    // Entry 1; the right answer (choice 1) into C, the others into A, B and D.
    script(f.tc, {0.0, 0.5, 0.0, 0.25, 0.75});
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(answerCaption(*w, 2), QString("C - Right 1-1"));
    QCOMPARE(w->round().quiz().current().CorrectPanel, qint16(2));

    QList<PointerShape> duringSound;
    // Records the pointer shape at the moment each sound starts, so the test can check that the
    // pointer shows NoDrop while the sound plays.
    f.tc.sound.onPlay = [&](const FakeSound::Event&) { duringSound.append(f.tc.pointer.shape()); };
    // The fake clock counts sleeps. A higher count after the answer shows that the window paused.
    const int sleepsBefore = f.tc.clock.sleeps;
    // Panel B is a wrong choice.
    w->evaluateChoice(1);

    Panel3D* chosen = control<Panel3D>(*w, "Panel3D4", 1);
    Panel3D* correct = control<Panel3D>(*w, "Panel3D4", 2);
    // The wrong pick takes palette 4 on 7, and the right panel takes palette 1 on 15 and is
    // underlined. The caption text itself stays the same.
    QCOMPARE(chosen->backColor(), paletteColor(4));
    QCOMPARE(chosen->foreColor(), paletteColor(7));
    QCOMPARE(correct->backColor(), paletteColor(1));
    QCOMPARE(correct->foreColor(), paletteColor(15));
    QVERIFY(correct->fontUnderline());
    QVERIFY(!chosen->fontUnderline());
    QCOMPARE(answerCaption(*w, 1), QString("B - Wrong B"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->foreColor(), paletteColor(4));
    // The information line shows the wrong colour, and a carriage return separates the notice from
    // the correct answer's text.
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("  Incorrect!  Correct Answer is: \rRight 1-1"));

    QCOMPARE(f.tc.sound.describe(), played);
    if (!played.isEmpty())
        QCOMPARE(duringSound, QList<PointerShape>{PointerShape::NoDrop});
    QCOMPARE(f.tc.clock.sleeps > sleepsBefore, waits);
    // Whatever the row, the pointer is back to Arrow once the answer has been handled.
    QCOMPARE(f.tc.pointer.shape(), PointerShape::Arrow);

    // The next draw gives every panel its plain look again, and a right answer neither changes
    // the pointer nor waits.
    f.tc.pointer.history.clear();
    control<Command3D>(*w, "Command3")->click();
    // The plain look is the back colour of Frame1's window, palette 0 text and no underline.
    for (Panel3D* p : controls<Panel3D>(*w, "Panel3D4", 4)) {
        QCOMPARE(p->backColor(), control<QFrame>(*w, "Frame1")->palette().color(QPalette::Window));
        QCOMPARE(p->foreColor(), paletteColor(0));
        QVERIFY(!p->fontUnderline());
    }
    const int sleeps = f.tc.clock.sleeps;
    w->evaluateChoice(w->round().quiz().current().CorrectPanel);
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->foreColor(), paletteColor(1));
    QCOMPARE(
        control<Panel3D>(*w, "Panel3D4", w->round().quiz().current().CorrectPanel)->backColor(),
        paletteColor(1));
    QVERIFY(!f.tc.pointer.history.contains(PointerShape::NoDrop));
    QCOMPARE(f.tc.clock.sleeps, sleeps);
    // The fixture sets beeps for answers, so the right answer's sound is a beep.
    QCOMPARE(f.tc.sound.describe().last(), QString("beep"));
}

void ScripturePlayTest::answersJudgedByEquality()
{
    ScriptureFixture f;
    f.writeBanks();
    // Each bankRecord line is a question with its answers, separated and framed by '*'. The first
    // answer is the right one, and each "END" pair closes a level. Level 1 puts "Kings" beside "2
    // Kings", which contains it.
    f.tc.writeFile("OTTXT.Fil",
                   bankRecord("Which book follows First Kings?", "*Kings*2 Kings*Ruth*Job*") +
                       bankRecord("END", "END") + bankRecord("Q2", "*A*B*C*D*") +
                       bankRecord("END", "END") + bankRecord("Q3", "*A*B*C*D*") +
                       bankRecord("END", "END") + bankRecord("Q4", "*A*B*C*D*"));
    auto w = f.open(21);
    control<Command3D>(*w, "Command3")->click();
    // With nothing queued, the choices stay in list order, so "2 Kings" lands on B.
    QCOMPARE(answerCaption(*w, 1), QString("B - 2 Kings"));
    w->evaluateChoice(1);
    // "2 Kings" contains the right answer but is not equal to it, so it is judged wrong.
    QVERIFY(!w->round().answerWasRight());
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("  Incorrect!  Correct Answer is: \rKings"));
}

void ScripturePlayTest::outOfTurnInputGetsDirections()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(20);
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    // Clicking an answer panel before any question has been drawn shows the directions box, with
    // no sound.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D4", 0), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.size(), 1);
    const MessageBoxRequest& box = f.tc.messageBox.shown.last();
    QCOMPARE(box.title, QString("Activity Directions"));
    QCOMPARE(box.text, QString("Please Click Next to Resume Activity"));
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    QVERIFY(f.tc.sound.events.isEmpty());

    // While a question waits for its answer, Next, the option frames and the option menus are all
    // disabled. Next stays visible in the menu, in place of mOS.
    control<Command3D>(*w, "Command3")->click();
    QVERIFY(!control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(!control<Frame3D>(*w, "Frame3D1")->isEnabled() &&
            !control<Frame3D>(*w, "Frame3D2")->isEnabled() &&
            !control<Frame3D>(*w, "Frame3D3")->isEnabled());
    QVERIFY(!menuItem(*w, "mOPl")->isEnabled() && !menuItem(*w, "mOQ2")->isEnabled());
    QVERIFY(menuItem(*w, "mONext")->isVisible() && !menuItem(*w, "mOS")->isVisible());
    QVERIFY(!menuItem(*w, "mONext")->isEnabled());
    // Clicking A answers the question, so no box appears, and Next, its menu item and the frames
    // come back.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D4", 0), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.size(), 1);
    QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(menuItem(*w, "mONext")->isEnabled() && control<Frame3D>(*w, "Frame3D1")->isEnabled());
    // Clicking once more after the answer brings the directions again, which makes two boxes.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D4", 1), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.size(), 2);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please Click Next to Resume Activity"));

    // Choosing a difficulty puts the question away: answers wait for the next question.
    control<Command3D>(*w, "Command3")->click();
    // Selecting a difficulty option resets the question panel and hides the question label, so the
    // next evaluateChoice counts as out of turn and raises a third box.
    control<OptionButton>(*w, "Option3D3", 0)->select();
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(),
             QString("Questions Will Be Displayed in This Panel"));
    QVERIFY(control<QLabel>(*w, "Label2")->isHidden());
    w->evaluateChoice(0);
    QCOMPARE(f.tc.messageBox.shown.size(), 3);
}

void ScripturePlayTest::selfGradedPlay()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(19);
    f.tc.messageBox.defaultAnswer = MessageAnswer::Ok;
    // mOQ1N switches to self-graded play, and Return then starts the first question.
    menuItem(*w, "mOQ1N")->trigger();
    QTest::keyClick(w.get(), Qt::Key_Return);
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("BM 1-1"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("(Click Here or Press D to Display Correct Answer)"));

    // In self-graded play the letter keys A to C neither answer nor raise a box, and the Yes
    // button stays hidden.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
        QTest::keyClick(w.get(), key);
    QVERIFY(f.tc.messageBox.shown.isEmpty());
    QVERIFY(control<Command3D>(*w, "Command4", 0)->isHidden());

    // D reveals the answer and asks for a grade. Yes and No (the two Command4 buttons and the mOY
    // and mONo menu items) appear, and Next is hidden until one of them is chosen.
    QTest::keyClick(w.get(), Qt::Key_D);
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("The Correct Answer Is:\rRight 1-1\rWas Your Answer Correct?"));
    QVERIFY(!control<Command3D>(*w, "Command4", 0)->isHidden() &&
            !control<Command3D>(*w, "Command4", 1)->isHidden());
    QVERIFY(control<Command3D>(*w, "Command3")->isHidden());
    QVERIFY(menuItem(*w, "mOY")->isVisible() && menuItem(*w, "mONo")->isVisible());
    // After a reveal by D, a second D does nothing, but a click on the answer panel asks for Yes
    // or No.
    QTest::keyClick(w.get(), Qt::Key_D); // revealed by D: D again is ignored
    QVERIFY(f.tc.messageBox.shown.isEmpty());
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please select Yes or No to Continue"));

    // Yes scores the question: 10 of 10, the question is dropped from the caption, Next returns
    // and one beep plays.
    control<Command3D>(*w, "Command4", 0)->click();
    QCOMPARE(label(*w, 0), QString("10"));
    QCOMPARE(label(*w, 1), QString("10"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("The Correct Answer Is:\rRight 1-1"));
    QVERIFY(!control<Command3D>(*w, "Command3")->isHidden() &&
            control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(control<Command3D>(*w, "Command4", 0)->isHidden());
    QVERIFY(!menuItem(*w, "mOY")->isVisible());
    QCOMPARE(f.tc.sound.describe(), QStringList{"beep"});
    // A second Yes for the same question counts nothing.
    w->selfScoreAnswer(0);
    QCOMPARE(label(*w, 0), QString("10"));
    const int boxes = int(f.tc.messageBox.shown.size());
    // Once the question is graded, both D and a panel click give the resume directions, which adds
    // two boxes.
    QTest::keyClick(w.get(), Qt::Key_D);
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.size(), boxes + 2);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please Click Next to Resume Activity"));

    // Revealed by a click: D then asks for Yes or No; No scores nothing.
    control<Command3D>(*w, "Command3")->click();
    // This reveal is made by a click, so D afterwards asks for Yes or No. No then adds to the
    // total only: 10 of 20, which is 50 percent, and a second beep plays.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_D);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please select Yes or No to Continue"));
    menuItem(*w, "mONo")->trigger();
    QCOMPARE(label(*w, 0), QString("10"));
    QCOMPARE(label(*w, 1), QString("20"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D15")->floodPercent(), 50);
    QCOMPARE(f.tc.sound.describe(), (QStringList{"beep", "beep"}));
}

// Level option 4 lets the computer pick the level. With nothing queued the value 0 is drawn, and
// that picks level 1, worth 10 points.
void ScripturePlayTest::wholeGameByKeyboard_data()
{
    QTest::addColumn<int>("levelOption");
    QTest::addColumn<int>("points");
    QTest::newRow("10 points") << 0 << 10;
    QTest::newRow("20 points") << 1 << 20;
    QTest::newRow("30 points") << 2 << 30;
    QTest::newRow("40 points") << 3 << 40;
    QTest::newRow("computer generated") << 4 << 10; // r = 0 draws level 1
}

void ScripturePlayTest::wholeGameByKeyboard()
{
    QFETCH(int, levelOption);
    QFETCH(int, points);
    ScriptureFixture f;
    f.writeBanks(3);
    auto w = f.open(19);
    control<OptionButton>(*w, "Option3D1", levelOption)->select();
    QStringList asked;
    for (int q = 0; q < 3; ++q) {
        // Return starts or moves to the next question. Alt+A must go to the menus without
        // answering, and Shift+A answers with panel A, which is right because the choices keep
        // list order.
        QTest::keyClick(w.get(), Qt::Key_Return);
        asked.append(control<QLabel>(*w, "Label2")->text());
        QTest::keyClick(w.get(), Qt::Key_A, Qt::AltModifier); // the menus' key, not an answer
        QVERIFY(!w->round().quiz().answered());
        QTest::keyClick(w.get(), Qt::Key_A, Qt::ShiftModifier);
        QVERIFY(w->round().quiz().answered());
    }
    // Sorting makes the check independent of the order in which the three entries were drawn.
    asked.sort();
    const int level = points / 10;
    QCOMPARE(asked, (QStringList{QString("BM %1-1").arg(level), QString("BM %1-2").arg(level),
                                 QString("BM %1-3").arg(level)}));
    // Three right answers give three times the level's points, and a flood of 100.
    QCOMPARE(label(*w, 0), QString::number(3 * points));
    QCOMPARE(control<Panel3D>(*w, "Panel3D15")->floodPercent(), 100);
    QVERIFY(f.tc.messageBox.shown.isEmpty());

    // The pool is used up: the notice, then the questions come round again.
    f.tc.messageBox.answer(MessageAnswer::Ok);
    QTest::keyClick(w.get(), Qt::Key_Enter);
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
    QVERIFY(f.tc.messageBox.shown.last().text.contains(
        QString("All Questions with a %1 point value have been displayed!").arg(points)));
    // After the notice the pool starts over at its first entry, and the chosen level option stays
    // checked.
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("BM %1-1").arg(level));
    QCOMPARE(control<OptionButton>(*w, "Option3D1", levelOption)->isChecked(), true);
}

void ScripturePlayTest::standardWorksNameTheBook()
{
    ScriptureFixture f;
    // One question per level, so the second draw from the same book and level uses up that pool.
    f.writeBanks(1);
    auto w = f.open(18);
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QString("Book Of Scripture"));
    // In the Standard Works the first value picks the book: 0.5 picks the Book of Mormon, which is
    // book 3 here. 0.0 picks the entry, and kInOrder keeps the right answer on A.
    script(f.tc, {0.5, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(w->round().standardWorksBook(), qint16(3));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QString("Book of Mormon"));
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("BM 1-1"));
    w->evaluateChoice(0);

    // 0.75 picks the Doctrine and Covenants set, and its title shows both works.
    script(f.tc, {0.75, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(),
             QString("Doc. and Cov.   Pearl of Great Price"));
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("DC 1-1"));
    w->evaluateChoice(0);

    // The Book of Mormon's one question again: its own pool is used up, the others are not.
    f.tc.messageBox.answer(MessageAnswer::Ok);
    script(f.tc, {0.5, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QVERIFY(f.tc.messageBox.shown.last().text.startsWith(
        "All Questions from the Book of Mormon with a 10 point value have been displayed!"));
    // A used count of 1 after the notice shows that this pool started over with only the repeated
    // draw marked.
    QCOMPARE(w->round().bank(4).pool(1).marks.usedCount, qint16(1));
}

void ScripturePlayTest::computerGeneratedLevel()
{
    ScriptureFixture f;
    f.writeBanks();
    auto w = f.open(20);
    // mOQ2Com lets the computer choose the level. The expected captions show 0.75 drawing the
    // 40-point level and 0.3 the 20-point level, each time followed by an entry and kInOrder.
    menuItem(*w, "mOQ2Com")->trigger();
    script(f.tc, {0.75, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("40 Point Question"));
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("NT 4-1"));
    w->evaluateChoice(0);
    QCOMPARE(label(*w, 0), QString("40"));
    // After the draw, the computer option stays checked, not the level it drew.
    QVERIFY(control<OptionButton>(*w, "Option3D1", 4)->isChecked());
    QCOMPARE(w->round().quiz().computerChoosesLevel(), true);

    script(f.tc, {0.3, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("20 Point Question"));
}

void ScripturePlayTest::noUsableQuestionRestoresTheReadyState()
{
    ScriptureFixture f;
    f.writeBanks();
    // Level 1 holds only questions that self-graded play refuses; level 2 is empty.
    f.tc.writeFile("NTSCTXT.Fil", bankRecord("1 Which epistle?", "*A*B*C*D*") +
                                      bankRecord("1 Which letter?", "*A*B*C*D*") +
                                      bankRecord("END", "END") + bankRecord("END", "END") +
                                      bankRecord("Q3", "*A*B*C*D*") + bankRecord("END", "END") +
                                      bankRecord("Q4", "*A*B*C*D*"));
    auto w = f.open(20);
    // Option3D3 index 1 is self-graded play, which refuses both level-1 questions. The click ends
    // in the information notice, with no question shown.
    control<OptionButton>(*w, "Option3D3", 1)->select();
    f.tc.messageBox.answer(MessageAnswer::Ok);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
    QVERIFY(!w->round().quiz().shown());
    // After the refused draw, the window is back to its ready state: Next, the frames and the
    // menus are enabled, and the information line shows its idle text.
    QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
    QVERIFY(menuItem(*w, "mONext")->isEnabled());
    QVERIFY(control<Frame3D>(*w, "Frame3D1")->isEnabled() &&
            control<Frame3D>(*w, "Frame3D3")->isEnabled());
    QVERIFY(menuItem(*w, "mOQ2")->isEnabled() && menuItem(*w, "mOPl")->isEnabled());
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("Additional Information Displayed Here"));

    // Multiple choice takes those questions (the digit is cut off); the refused draws used up
    // the level, so its notice comes first. The empty level has no question at all.
    control<OptionButton>(*w, "Option3D3", 0)->select();
    f.tc.messageBox.answer(MessageAnswer::Ok);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(f.tc.messageBox.shown.size(), 2);
    // In multiple-choice play the same question is accepted with its leading digit removed, so the
    // text starts with the space that followed the digit.
    QVERIFY(control<QLabel>(*w, "Label2")->text().startsWith(" Which"));
    w->evaluateChoice(0);
    // Level 2 holds no records at all, so the draw ends in the no-questions text. The last
    // question stays answered, with its "That is Correct!" line.
    control<OptionButton>(*w, "Option3D1", 1)->select();
    f.tc.messageBox.answer(MessageAnswer::Ok);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(f.tc.messageBox.shown.size(), 3);
    QCOMPARE(f.tc.messageBox.shown.last().text, quiz::noQuestionsText());
    QVERIFY(w->round().quiz().answered());
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("That is Correct!"));
}

void ScripturePlayTest::emptyDrawKeepsWhatShows_data()
{
    // Each row gives the panel chosen and the look expected afterwards. After a wrong pick of C, C
    // shows palette 4 and the right panel A shows palette 1 and is underlined.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QList<int>>("backs"); // palette indexes of panels A..D; -1 plain
    QTest::addColumn<int>("underlined");   // the panel underlined, or -1
    QTest::newRow("after a right answer")
        << 0 << QString("That is Correct!") << QList<int>{1, -1, -1, -1} << -1;
    QTest::newRow("after a wrong answer")
        << 2 << QString("  Incorrect!  Correct Answer is: \rRight 1-1") << QList<int>{1, -1, 4, -1}
        << 0;
}

// In the mixed set a draw from a book with nothing at the level leaves the last question, its
// book and value, its marks and the title as they were.
void ScripturePlayTest::emptyDrawKeepsWhatShows()
{
    QFETCH(int, chosen);
    QFETCH(QString, info);
    QFETCH(QList<int>, backs);
    QFETCH(int, underlined);
    ScriptureFixture f;
    f.writeBanks(1);
    // The Doctrine and Covenants bank holds no question at level 1 and one question at each other
    // level.
    f.tc.writeFile("DCTXT.Fil", generatedBank("DC", {0, 1, 1, 1}));
    auto w = f.open(18);
    script(f.tc, {0.5, 0.0});
    script(f.tc, kInOrder);
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), QString("BM 1-1"));
    w->evaluateChoice(chosen);
    // Neither row marks panel B, so its back colour serves as the plain colour, which must differ
    // from both mark colours.
    const QColor plain = control<Panel3D>(*w, "Panel3D4", 1)->backColor();
    QVERIFY(plain != paletteColor(1) && plain != paletteColor(4));

    f.tc.messageBox.answer(MessageAnswer::Ok);
    // Only the book value is queued: the empty level ends the draw before any entry or panel value
    // is read.
    script(f.tc, {0.75}); // Doctrine and Covenants, whose first level is empty
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(f.tc.messageBox.shown.last().text, quiz::noQuestionsText());
    QCOMPARE(w->round().standardWorksBook(), qint16(3));
    QCOMPARE(w->round().questionPoints(), qint16(10));
    QCOMPARE(w->round().quiz().current().questionText, QString("BM 1-1"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QString("Book of Mormon"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), info);
    for (int i = 0; i < 4; ++i) {
        const Panel3D* p = control<Panel3D>(*w, "Panel3D4", i);
        const int back = backs.at(i);
        QCOMPARE(p->backColor(), back < 0 ? plain : paletteColor(back));
        QCOMPARE(p->fontUnderline(), i == underlined);
        QVERIFY(!p->isHidden());
    }
    QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
}

void ScripturePlayTest::failedReloadClosesTheWindow()
{
    ScriptureFixture f;
    f.writeBanks();
    // Entry 2 of level 1 has no answer list at all.
    f.tc.writeFile("BMTXT.Fil", bankRecord("Q1", "*A*B*C*D*") + bankRecord("Q2", "") +
                                    bankRecord("Q3", "*A*B*C*D*") + bankRecord("END", "END") +
                                    bankRecord("L2", "*A*B*C*D*") + bankRecord("END", "END") +
                                    bankRecord("L3", "*A*B*C*D*") + bankRecord("END", "END") +
                                    bankRecord("L4", "*A*B*C*D*"));
    auto w = f.open(19);
    // The bank is removed after the window has loaded. Drawing entry 2 then leads the window to
    // read the file again, and that read fails with a loading error that closes the window and
    // clears ActivityMode.
    QVERIFY(QFile::remove(f.tc.filePath("BMTXT.Fil")));
    f.tc.messageBox.answer(MessageAnswer::Ok);
    script(f.tc, {0.4}); // entry 2, the empty one
    control<Command3D>(*w, "Command3")->click();
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    QVERIFY(!w->isVisible());
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
}

void ScripturePlayTest::realContentPlaysInEveryMode_data()
{
    QTest::addColumn<int>("entry");
    // One row for each launch entry from 18 to 24, named by its number.
    for (int entry = 18; entry <= 24; ++entry)
        QTest::newRow(qPrintable(QString::number(entry))) << entry;
}

void ScripturePlayTest::realContentPlaysInEveryMode()
{
    QFETCH(int, entry);
    ScriptureFixture f;
    // The real bank files are copied in. Opening the window must raise no box.
    f.tc.copyContent({"BMTXT.Fil", "NTSCTXT.Fil", "OTTXT.Fil", "DCTXT.Fil", "DiscTXT.Fil"});
    auto w = f.open(entry);
    QVERIFY(f.tc.messageBox.shown.isEmpty());
    control<Command3D>(*w, "Command3")->click();
    QVERIFY(!control<QLabel>(*w, "Label2")->text().isEmpty());
    QVERIFY(!w->round().quiz().current().correctAnswer.isEmpty());
    // The review (entry 24) shows the answer at once in Panel3D7, so there is nothing to choose
    // and Next stays enabled.
    if (entry == 24) {
        QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
                 w->round().quiz().current().correctAnswer);
        QVERIFY(control<Command3D>(*w, "Command3")->isEnabled());
        return;
    }
    // Each caption is a panel letter, a space, a hyphen and a space (4 characters), followed by at
    // least one character of answer.
    for (int i = 0; i < 4; ++i)
        QVERIFY(answerCaption(*w, i).size() > 4);
    w->evaluateChoice(w->round().quiz().current().CorrectPanel);
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("That is Correct!"));
    // A right answer puts exactly the question's points into the points-earned label.
    QCOMPARE(label(*w, 0), QString::number(w->round().questionPoints()));
}

KORVEL_TEST_CLASS(ScripturePlayTest)
#include "ScripturePlayTest.moc"
