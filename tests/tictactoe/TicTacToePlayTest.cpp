/*
 * Exercises the scripture and knowledge tic-tac-toe windows through their controls rather than
 * through the game model alone. Each test builds a TicTacToeFixture, writes or copies question
 * banks, opens a window and presses Start. It then clicks squares, answer panels, menu items and
 * keys while the fixture's scripted random source decides deals, topics and levels. Results are
 * read back from captions, colours, bevels, visibility, the pointer history, the sound log and the
 * message boxes shown. Banks must exist before the window opens, Start must come before any square
 * is played, and each random script must be set just before the click or answer whose draw it
 * feeds.
 */
#include <QAction>
#include <QFile>
#include <QLabel>

#include "TicTacToeFixture.h"
#include "platform/Colors.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using tictactoe::KnowledgeTicTacToeWindow;
using tictactoe::ScriptureTicTacToeWindow;
using tictactoe::TicTacToeWindow;

namespace {
// Caption of the question panel when no question is pending: after a new game starts, after a
// level turns out empty, and after the difficulty changes between turns.
const QString kNoQuestion = QStringLiteral("Questions Will Be Displayed in This Panel");

// Caption of square i in the SSPanel1 array: placeholder words before the first game, the dealt
// topic caption while the square is free, then X or O once it is claimed.
QString square(const TicTacToeWindow& w, int i)
{
    return control<Panel3D>(w, "SSPanel1", i)->caption();
}

// Back colour of square i, which marks its state: palette 11 while its question is pending, 12 on
// a winning line, 13 on every square after a cat game, and the window default otherwise.
QColor squareBack(const TicTacToeWindow& w, int i)
{
    return control<Panel3D>(w, "SSPanel1", i)->backColor();
}

// The three score labels in the order X wins, O wins, cat games: an X win reads 1, 0, 0 and a cat
// game reads 0, 0, 1.
QStringList scores(const TicTacToeWindow& w)
{
    return {control<QLabel>(w, "Label1", 0)->text(), control<QLabel>(w, "Label1", 1)->text(),
            control<QLabel>(w, "Label1", 2)->text()};
}

} // namespace

// The data-driven slots run once per row of their _data table, so wholeGame, selfGraded and
// playsWithTheProgramBanks cover both window variants.
class TicTacToePlayTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGame_data();
    void wholeGame();
    void catGame();
    void refusedClicks();
    void computerChoosesTopicAndLevel();
    void betweenPlayersDealsAfterEveryAnswer();
    void selfGraded_data();
    void selfGraded();
    void answerKeys();
    void answerIsJudgedByEquality();
    void longQuestionsInTheLabel();
    void emptyLevelFreesTheSquare();
    void selfGradedLevelWithoutUsableQuestion();
    void exhaustedPoolShowsTheNotice();
    void failedReloadClosesTheWindow();
    void difficultyChangeBetweenTurns();
    void playsWithTheProgramBanks_data();
    void playsWithTheProgramBanks();
};

// The expected captions assume the opening deal gives topics 1, 1, 2, 2, 3, 3, 4, 4, 5 in square
// order, the fifth being the computer's choice; the Form9 captions carry CR line breaks.
void TicTacToePlayTest::wholeGame_data()
{
    QTest::addColumn<bool>("form9");
    QTest::addColumn<QStringList>("topics");
    QTest::newRow("TicTacFrm") << false << QStringList{"New Testament",   "New Testament",
                                                       "Old Testament",   "Old Testament",
                                                       "Book of Mormon",  "Book of Mormon",
                                                       "Church History",  "Church History",
                                                       "Computer Chooses"};
    QTest::newRow("Form9") << true
                           << QStringList{QString("Bible") + CR + "Questions",
                                          QString("Bible") + CR + "Questions",
                                          "TV-Show Biz Questions",
                                          "TV-Show Biz Questions",
                                          QString("History") + CR + "Questions",
                                          QString("History") + CR + "Questions",
                                          QString("Anything") + CR + "Goes",
                                          QString("Anything") + CR + "Goes",
                                          QString("Computer") + CR + "Chooses"};
}

void TicTacToePlayTest::wholeGame()
{
    QFETCH(bool, form9);
    QFETCH(QStringList, topics);
    TicTacToeFixture f;
    f.writeBanks();
    // The row's flag picks the window, true for the knowledge variant and false for the scripture
    // one, matching the bank layouts chosen in playsWithTheProgramBanks.
    auto w = f.openWindow(form9);

    // The window opens before its first game.
    QCOMPARE(w->statusBar1()->panelText(1), QString("Click Start to begin this activity"));
    // Before the first game the squares show placeholder words with the centre one blank, and the
    // turn panel is empty.
    QCOMPARE(square(*w, 0), QString("QUESTION"));
    QCOMPARE(square(*w, 4), QString());
    QCOMPARE(square(*w, 8), QString("PANELS"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString());
    QCOMPARE(scores(*w), (QStringList{"0", "0", "0"}));

    f.start(*w);
    // Once started, the status bar's second panel shows the window title instead of the Start
    // prompt.
    QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());
    for (int i = 0; i < 9; ++i)
        QCOMPARE(square(*w, i), topics.at(i));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->foreColor(), paletteColor(1));
    // The Start button and the mOS menu item stay disabled while a game is in progress and are
    // enabled again once it is won.
    QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
    QVERIFY(!menuItem(*w, "mOS")->isEnabled());

    // X picks square 0: it turns light cyan and inset; its question comes from topic 1's bank.
    clickSquare(*w, 0);
    // Generated bank questions begin with T, the topic, a space and the level, so T1 1- marks a
    // level-1 question of topic 1; each answer panel caption starts with its letter.
    QCOMPARE(squareBack(*w, 0), paletteColor(11));
    QCOMPARE(control<Panel3D>(*w, "SSPanel1", 0)->bevelInner(), Bevel::Inset);
    QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().startsWith("T1 1-"));
    QVERIFY(control<Panel3D>(*w, "Panel3D4", 0)->caption().startsWith("A - "));
    QVERIFY(control<Panel3D>(*w, "Panel3D4", 3)->caption().startsWith("D - "));
    // While a question is pending the option frames and the mOQ1 and mOQ2 menus are disabled, so
    // the mode and level cannot change under an open question; they are enabled again after the
    // answer.
    QVERIFY(!control<Frame3D>(*w, "Frame3D1")->isEnabled());
    QVERIFY(!control<Frame3D>(*w, "Frame3D3")->isEnabled());
    QVERIFY(!menuItem(*w, "mOQ1")->isEnabled());
    QVERIFY(!menuItem(*w, "mOQ2")->isEnabled());

    // A right answer claims it.
    const int right = rightPanel(*w);
    clickAnswer(*w, right);
    QCOMPARE(square(*w, 0), QString("X"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel1", 0)->foreColor(), paletteColor(1));
    QCOMPARE(squareBack(*w, 0), w->defaultColor());
    QCOMPARE(control<Panel3D>(*w, "SSPanel1", 0)->bevelInner(), Bevel::Raised);
    // A right choice is painted palette 15 on palette 1, which is X's colour; the turn panel then
    // switches to O's colour, palette 0.
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", right)->backColor(), paletteColor(1));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", right)->foreColor(), paletteColor(15));
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(), QString("That is Correct!"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->foreColor(), paletteColor(1));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player O Select A Topic"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->foreColor(), paletteColor(0));
    QVERIFY(control<Frame3D>(*w, "Frame3D1")->isEnabled());
    QVERIFY(control<Frame3D>(*w, "Frame3D3")->isEnabled());
    QVERIFY(menuItem(*w, "mOQ1")->isEnabled());
    QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);

    // O answers square 3 wrongly: the square stays free with its topic and the turn passes.
    clickSquare(*w, 3);
    // The correct panel, a wrong panel and the answer text are read before answering, so the
    // highlighting and the Incorrect message that follow can be checked.
    const int correct = rightPanel(*w);
    const int chosen = wrongPanel(*w);
    const QString answer = w->round().question().current().correctAnswer;
    clickAnswer(*w, chosen);
    QCOMPARE(square(*w, 3), topics.at(3));
    QCOMPARE(squareBack(*w, 3), w->defaultColor());
    // A wrong choice turns palette 7 on 4, while the correct panel gets the colours a right answer
    // would, plus an underline.
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", chosen)->backColor(), paletteColor(4));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", chosen)->foreColor(), paletteColor(7));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", correct)->backColor(), paletteColor(1));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", correct)->foreColor(), paletteColor(15));
    QVERIFY(control<Panel3D>(*w, "Panel3D4", correct)->fontUnderline());
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("  Incorrect!  Correct Answer is: ") + CR + answer);
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->foreColor(), paletteColor(4));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
    // The beep of a wrong answer, then a second with the no-drop pointer.
    QVERIFY(f.tc.pointer.history.contains(PointerShape::NoDrop));
    // After the wrong-answer feedback the pointer is back to the arrow.
    QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);

    // X takes the top row, O answering wrongly in between.
    answerSquare(*w, 1, true);
    answerSquare(*w, 4, false);
    answerSquare(*w, 2, true);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Wins This Game!"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->foreColor(), paletteColor(1));
    // Only the three winning squares take palette 12; square 3, still free after O's miss, keeps
    // the default colour.
    for (int i : {0, 1, 2})
        QCOMPARE(squareBack(*w, i), paletteColor(12));
    QCOMPARE(squareBack(*w, 3), w->defaultColor());
    QCOMPARE(scores(*w), (QStringList{"1", "0", "0"}));
    QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
    QVERIFY(menuItem(*w, "mOS")->isEnabled());

    // The loser starts the next game, from the menu this time.
    f.tc.random.setScript({0.0, 0.0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8});
    menuItem(*w, "mOS")->trigger();
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player O Select A Topic"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->foreColor(), paletteColor(0));
    QCOMPARE(square(*w, 0), topics.at(0));
    QCOMPARE(squareBack(*w, 0), w->defaultColor());
    // A new game clears the question panel but keeps the scores.
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(), kNoQuestion);
    QCOMPARE(scores(*w), (QStringList{"1", "0", "0"}));
}

void TicTacToePlayTest::catGame()
{
    TicTacToeFixture f;
    // Nine questions per level, so that no pool runs out during the nine right answers this game
    // needs.
    f.writeBanks(9);
    auto w = f.open<KnowledgeTicTacToeWindow>();
    f.start(*w);
    // X takes 0, 2, 3, 5 and 7 while O takes 1, 4, 6 and 8: neither completes a line, so the ninth
    // claim ends in a cat game.
    for (int sq : {0, 1, 2, 4, 3, 6, 5, 8, 7})
        answerSquare(*w, sq, true);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(),
             QString("Sorry! The Cat Wins This Game!"));
    // The cat result is shown in palette 5 and paints all nine squares palette 13.
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->foreColor(), paletteColor(5));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(squareBack(*w, i), paletteColor(13));
    QCOMPARE(scores(*w), (QStringList{"0", "0", "1"}));
    // X starts after a cat game.
    f.start(*w);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
}

void TicTacToePlayTest::refusedClicks()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.open<ScriptureTicTacToeWindow>();
    // Text of the most recent message box, read after each refused action.
    auto lastText = [&f] { return f.tc.messageBox.shown.last().text; };

    // Between games a square asks for Start, and so does an answer panel.
    f.expectBox();
    clickSquare(*w, 0);
    // A refused click between games beeps and shows an exclamation box titled Activity Directions,
    // leaving the square untouched.
    QCOMPARE(lastText(), QString("Please Click Start to Continue"));
    QCOMPARE(f.tc.messageBox.shown.last().title, QString("Activity Directions"));
    QCOMPARE(f.tc.messageBox.shown.last().icon, MessageIcon::Exclamation);
    QCOMPARE(f.tc.sound.describe().last(), QString("beep"));
    QCOMPARE(square(*w, 0), QString("QUESTION"));

    f.start(*w);
    // No question yet in this game: the answer panels ask for a topic, counting no attempt.
    f.expectBox();
    clickAnswer(*w, 0);
    QCOMPARE(lastText(), QString("Please Click Topic to Continue"));
    // A refused answer click does not count as an attempt on the question.
    QCOMPARE(w->round().question().clicks(), 0);

    clickSquare(*w, 0);
    // Another square while the question is pending.
    f.expectBox();
    clickSquare(*w, 1);
    QCOMPARE(lastText(), QString("Please Click Topic to Continue"));
    // The refused square keeps its default colour, so it never became pending.
    QCOMPARE(squareBack(*w, 1), w->defaultColor());
    clickAnswer(*w, rightPanel(*w));
    // The claimed square.
    f.expectBox();
    clickSquare(*w, 0);
    QCOMPARE(lastText(), QString("Please Click Topic to Continue"));
    // A second answer on the judged question changes nothing.
    const QColor before = control<Panel3D>(*w, "Panel3D4", 0)->backColor();
    f.expectBox();
    clickAnswer(*w, 0);
    QCOMPARE(lastText(), QString("Please Click Topic to Continue"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 0)->backColor(), before);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player O Select A Topic"));

    // After the game has ended the second attempt asks for Start.
    answerSquare(*w, 3, true);
    answerSquare(*w, 1, true);
    answerSquare(*w, 4, true);
    answerSquare(*w, 2, true);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Wins This Game!"));
    f.expectBox();
    clickAnswer(*w, 0);
    QCOMPARE(lastText(), QString("Please Click Start to Continue"));
    // The box script must be empty here, once every box prepared by expectBox above has been met.
    QVERIFY(f.tc.messageBox.script.isEmpty());
}

void TicTacToePlayTest::computerChoosesTopicAndLevel()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    // Square 8 carries "Computer Chooses": the topic is drawn (0.5 -> 3) and the square keeps
    // its caption.
    f.tc.random.setScript({0.5});
    clickSquare(*w, 8);
    // The drawn topic is kept on the round as computerTopic, and the question comes from that
    // topic's bank.
    QCOMPARE(w->round().computerTopic(), 3);
    QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().startsWith("T3 1-"));
    QCOMPARE(square(*w, 8), QString("Computer Chooses"));
    clickAnswer(*w, wrongPanel(*w));
    QCOMPARE(square(*w, 8), QString("Computer Chooses"));

    // "Computer Selects": the level is drawn at every click (0.75 -> 4).
    menuItem(*w, "mOQ2Com")->trigger();
    // Computer Selects is the fifth level option, and until a click draws a real level the
    // question reports level 5.
    QVERIFY(control<OptionButton>(*w, "Option3D1", 4)->isChecked());
    QVERIFY(menuItem(*w, "mOQ2Com")->isChecked());
    QVERIFY(!menuItem(*w, "mOQ210")->isChecked());
    QCOMPARE(w->round().question().level(), 5);
    f.tc.random.setScript({0.75});
    clickSquare(*w, 0);
    // Square 0 has a fixed topic, so no topic is drawn and computerTopic reads 0; the one scripted
    // value goes to the level.
    QCOMPARE(w->round().computerTopic(), 0);
    QCOMPARE(w->round().question().level(), 4);
    QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().startsWith("T1 4-"));
    clickAnswer(*w, wrongPanel(*w));

    // Level "2" fixes the level again.
    menuItem(*w, "mOQ220")->trigger();
    // A fixed level ignores the scripted 0.75: square 2, topic 2 in the deal, asks a level-2
    // question.
    QVERIFY(control<OptionButton>(*w, "Option3D1", 1)->isChecked());
    QVERIFY(!w->round().question().computerChoosesLevel());
    f.tc.random.setScript({0.75});
    clickSquare(*w, 2);
    QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().startsWith("T2 2-"));
}

void TicTacToePlayTest::betweenPlayersDealsAfterEveryAnswer()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    menuItem(*w, "mOTB")->trigger();
    // The menu item and the second option group stay in step: choosing Between Players from the
    // menu checks its option button and unchecks mOTO.
    QVERIFY(control<OptionButton>(*w, "Option3D2", 1)->isChecked());
    QVERIFY(menuItem(*w, "mOTB")->isChecked());
    QVERIFY(!menuItem(*w, "mOTO")->isChecked());
    clickSquare(*w, 0);
    // The deal after the answer: every free square "Computer Chooses" first (0.8) ...
    f.tc.random.setScript({0.8, 0.8});
    clickAnswer(*w, wrongPanel(*w));
    // Square 0 was answered wrongly, so it is free and dealt again along with square 1; once the
    // two 0.8 draws are spent, square 2 receives the topic-1 caption.
    QCOMPARE(square(*w, 0), QString("Computer Chooses"));
    QCOMPARE(square(*w, 1), QString("Computer Chooses"));
    QCOMPARE(square(*w, 2), QString("New Testament"));

    // ... and after a right answer too, the claimed square keeping its mark.
    clickSquare(*w, 4);
    f.tc.random.setScript({0.6, 0.6});
    clickAnswer(*w, rightPanel(*w));
    // O's claim keeps its mark through the deal; only free squares take the two 0.6 draws, which
    // give topic 4.
    QCOMPARE(square(*w, 4), QString("O"));
    QCOMPARE(square(*w, 0), QString("Church History"));
    QCOMPARE(square(*w, 1), QString("Church History"));

    // "Once" again: a wrong answer leaves the topics.
    control<OptionButton>(*w, "Option3D2", 0)->select();
    QVERIFY(menuItem(*w, "mOTO")->isChecked());
    const QString before = square(*w, 2);
    answerSquare(*w, 2, false);
    QCOMPARE(square(*w, 2), before);
}

void TicTacToePlayTest::selfGraded_data()
{
    QTest::addColumn<bool>("form9");
    // The reveal panel's font size differs between the variants and must hold after both the
    // reveal and a No.
    QTest::addColumn<qreal>("revealPoints");
    QTest::newRow("TicTacFrm") << false << qreal(18);
    QTest::newRow("Form9") << true << qreal(12);
}

void TicTacToePlayTest::selfGraded()
{
    QFETCH(bool, form9);
    QFETCH(qreal, revealPoints);
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.openWindow(form9);

    // mOQ1N switches to self-graded play, the second option of Option3D3: the four answer panels
    // hide and the reveal panel Panel3D7 takes their place with its instructions.
    menuItem(*w, "mOQ1N")->trigger();
    QVERIFY(control<OptionButton>(*w, "Option3D3", 1)->isChecked());
    QVERIFY(menuItem(*w, "mOQ1N")->isChecked());
    QVERIFY(!menuItem(*w, "mOQ1M")->isChecked());
    for (Panel3D* p : controls<Panel3D>(*w, "Panel3D4", 4))
        QVERIFY(p->isHidden());
    QVERIFY(control<Panel3D>(*w, "Panel3D7")->isEnabled());
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("After Question is Displayed in Panel Above") + CR +
                 "(Click Here or Press D to Display Correct Answer)");

    // No game: the reveal panel asks for Start.
    f.expectBox();
    // Before Start, the reveal panel refuses a click in the same way the squares do.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please Click Start to Continue"));

    f.start(*w);
    clickSquare(*w, 0);
    // With a question pending the instruction shrinks to its second line, and the Yes and No
    // buttons stay hidden until the answer is revealed.
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("(Click Here or Press D to Display Correct Answer)"));
    QVERIFY(control<Command3D>(*w, "Command4", 0)->isHidden());
    // D on the Exit button reveals the answer.
    QTest::keyClick(control<Command3D>(*w, "Command1"), Qt::Key_D);
    const QString answer = w->round().question().current().correctAnswer;
    // Revealing replaces the caption with the answer and the Yes or No prompt, shows both Command4
    // buttons and makes the mOY and mONo menu items visible.
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("The Correct Answer Is:") + CR + answer + CR + "Was Your Answer Correct?");
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->font().pointSizeF(), revealPoints);
    QVERIFY(!control<Command3D>(*w, "Command4", 0)->isHidden());
    QVERIFY(!control<Command3D>(*w, "Command4", 1)->isHidden());
    QVERIFY(menuItem(*w, "mOY")->isVisible());
    QVERIFY(menuItem(*w, "mONo")->isVisible());
    // A click on the panel while Yes and No wait.
    f.expectBox();
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QCOMPARE(f.tc.messageBox.shown.last().text, QString("Please select Yes or No to Continue"));

    // Yes: X claims the square, with the correct-answer sound and no pointer change.
    f.tc.pointer.history.clear();
    control<Command3D>(*w, "Command4", 0)->click();
    QCOMPARE(square(*w, 0), QString("X"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player O Select A Topic"));
    QVERIFY(control<Command3D>(*w, "Command4", 0)->isHidden());
    QVERIFY(!menuItem(*w, "mOY")->isVisible());
    QVERIFY(!menuItem(*w, "mONo")->isVisible());
    // After Yes the prompt line is replaced by a single space while the answer stays on display.
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("The Correct Answer Is:") + CR + answer + CR + QString(" "));
    QVERIFY(!f.tc.pointer.history.contains(PointerShape::NoDrop));
    QVERIFY(control<Frame3D>(*w, "Frame3D3")->isEnabled());
    // A further click on the reveal panel changes nothing.
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->caption(),
             QString("The Correct Answer Is:") + CR + answer + CR + QString(" "));

    // O reveals with a click and answers No through the menu: the turn passes.
    clickSquare(*w, 1);
    QTest::mouseClick(control<Panel3D>(*w, "Panel3D7"), Qt::LeftButton);
    QVERIFY(!control<Command3D>(*w, "Command4", 1)->isHidden());
    menuItem(*w, "mONo")->trigger();
    // A No leaves square 1 free under its topic caption, which is the first topic in the deal.
    QCOMPARE(square(*w, 1), w->variant().topicCaptions[0]);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D7")->font().pointSizeF(), revealPoints);
    QVERIFY(f.tc.messageBox.script.isEmpty());
}

void TicTacToePlayTest::answerKeys()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    clickSquare(*w, 0);
    // Choosing a square moves focus to Command1, so the answer keys below are sent there.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(control<Command3D>(*w, "Command1")));
    // Other keys do nothing.
    QTest::keyClick(control<Command3D>(*w, "Command1"), Qt::Key_E);
    QVERIFY(!w->round().question().answered());
    // Shift+letter of the right panel answers as its click.
    const int right = rightPanel(*w);
    // Key_A plus the panel index gives the panel's letter; Shift is optional, since the wrong
    // answer below is typed without it.
    QTest::keyClick(control<Command3D>(*w, "Command1"), Qt::Key(Qt::Key_A + right),
                    Qt::ShiftModifier);
    QCOMPARE(square(*w, 0), QString("X"));

    clickSquare(*w, 1);
    const int wrong = wrongPanel(*w);
    QTest::keyClick(control<Command3D>(*w, "Command1"), Qt::Key(Qt::Key_A + wrong));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", wrong)->backColor(), paletteColor(4));
    QCOMPARE(square(*w, 1), QString("New Testament"));
}

void TicTacToePlayTest::answerIsJudgedByEquality()
{
    TicTacToeFixture f;
    f.writeBanks();
    // Topic 1, level 1 holds one question whose wrong choice ends with the right answer.
    f.tc.writeFile("NTSCTXT.Fil",
                   bankBytes({{{"Which book follows Samuel?", "*Kings*2 Kings*Judges*Ruth*"}},
                              generatedSection(2, 1),
                              generatedSection(3, 1),
                              generatedSection(4, 1)}));
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    clickSquare(*w, 0);
    // Answer panel captions start with a letter prefix, so the 2 Kings panel is found by the end
    // of its caption.
    int twoKings = -1;
    for (int i = 0; i < 4; ++i) {
        if (control<Panel3D>(*w, "Panel3D4", i)->caption().endsWith("2 Kings"))
            twoKings = i;
    }
    QVERIFY(twoKings >= 0);
    clickAnswer(*w, twoKings);
    // 2 Kings ends with the right answer Kings but is judged wrong, because only an exact match
    // counts.
    QCOMPARE(control<Panel3D>(*w, "Panel3D5")->caption(),
             QString("  Incorrect!  Correct Answer is: ") + CR + "Kings");
    QCOMPARE(square(*w, 0), QString("New Testament"));
}

void TicTacToePlayTest::longQuestionsInTheLabel()
{
    TicTacToeFixture f;
    f.writeBanks();
    // A 254-character question is shown in the panel caption itself, while a 255-character one
    // goes to Label2 and the caption is cleared.
    const QString text254 = QString("Q") + QString(253, QLatin1Char('a'));
    const QString text255 = QString("Q") + QString(254, QLatin1Char('b'));
    f.tc.writeFile("NTSCTXT.Fil", bankBytes({{{text254, "*R*W1*W2*W3*"}},
                                             {{text255, "*R*W1*W2*W3*"}},
                                             generatedSection(3, 1),
                                             generatedSection(4, 1)}));
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    clickSquare(*w, 0);
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(), text254);
    QVERIFY(control<QLabel>(*w, "Label2")->isHidden());
    clickAnswer(*w, wrongPanel(*w));

    // Level 2 is chosen so that O's question comes from the second section, the one holding the
    // longer text.
    control<OptionButton>(*w, "Option3D1", 1)->select();
    clickSquare(*w, 1); // O, level 2
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(), QString());
    QVERIFY(!control<QLabel>(*w, "Label2")->isHidden());
    QCOMPARE(control<QLabel>(*w, "Label2")->text(), text255);
    // Centred vertically in the question panel (or from its top when taller).
    const int expectedTop = qMax(0, control<Panel3D>(*w, "Panel3D3")->height() / 2 -
                                        control<QLabel>(*w, "Label2")->height() / 2);
    QCOMPARE(control<QLabel>(*w, "Label2")->y(), expectedTop);
    clickAnswer(*w, rightPanel(*w));
    QCOMPARE(square(*w, 1), QString("O"));
}

void TicTacToePlayTest::emptyLevelFreesTheSquare()
{
    TicTacToeFixture f;
    f.writeBanks();
    // Topic 1's bank is rewritten so that its level-1 pool, the one square 0 asks from at the
    // default level, is empty.
    f.tc.writeFile("NTSCTXT.Fil", topicBank(1, {0, 2, 2, 2}));
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    f.expectBox();
    clickSquare(*w, 0);
    QCOMPARE(f.tc.messageBox.titles().last(), QString("Activity Information"));
    QCOMPARE(f.tc.messageBox.shown.last().text, quiz::noQuestionsText());
    // The no-questions notice is informational, titled Activity Information, and plays no beep.
    QVERIFY(!f.tc.sound.describe().contains("beep"));
    // The square is free again, the same player chooses, and the options are back.
    QCOMPARE(square(*w, 0), QString("New Testament"));
    QCOMPARE(squareBack(*w, 0), w->defaultColor());
    QCOMPARE(control<Panel3D>(*w, "SSPanel1", 0)->bevelInner(), Bevel::Raised);
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
    QVERIFY(control<Frame3D>(*w, "Frame3D1")->isEnabled());
    QVERIFY(menuItem(*w, "mOQ2")->isEnabled());
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(), kNoQuestion);
    // Another topic plays on.
    answerSquare(*w, 2, true);
    QCOMPARE(square(*w, 2), QString("X"));
}

void TicTacToePlayTest::selfGradedLevelWithoutUsableQuestion()
{
    TicTacToeFixture f;
    f.writeBanks();
    // Level 1 of topic 1 holds only questions that self-graded play cannot ask.
    f.tc.writeFile("NTSCTXT.Fil",
                   bankBytes({{{"1Pick one", "*A*B*C*D*"}, {"1Pick another", "*E*F*G*H*"}},
                              generatedSection(2, 1),
                              generatedSection(3, 1),
                              generatedSection(4, 1)}));
    auto w = f.open<ScriptureTicTacToeWindow>();
    // Self-graded play is selected before the game starts; the failed draw then leaves no question
    // pending and the turn with X.
    control<OptionButton>(*w, "Option3D3", 1)->select();
    f.start(*w);
    f.expectBox();
    clickSquare(*w, 0);
    QCOMPARE(f.tc.messageBox.shown.last().text, quiz::noQuestionsText());
    QVERIFY(!w->round().questionPending());
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player X Select A Topic"));
}

void TicTacToePlayTest::exhaustedPoolShowsTheNotice()
{
    TicTacToeFixture f;
    f.writeBanks(1);
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    answerSquare(*w, 0, false); // the only level-1 question of topic 1
    const qsizetype sounds = f.tc.sound.describe().size();
    f.expectBox();
    clickSquare(*w, 1); // topic 1 again
    // Topic 1's only level-1 question is already used, so an information box naming the level
    // appears, and that same question is then asked again.
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Activity Information"});
    QVERIFY(f.tc.messageBox.shown.last().text.contains("Level 1 questions for this Topic"));
    QCOMPARE(f.tc.sound.describe().size(), sounds); // no beep
    QVERIFY(control<Panel3D>(*w, "Panel3D3")->caption().startsWith("T1 1-1"));
    clickAnswer(*w, rightPanel(*w));

    // A new game does not refill the pools' marks: topic 2 has its question unused still.
    answerSquare(*w, 2, true);
    QCOMPARE(f.tc.messageBox.titles().size(), 1);
}

void TicTacToePlayTest::failedReloadClosesTheWindow()
{
    TicTacToeFixture f;
    f.writeBanks();
    // Level 1 of topic 1: the second question has no choices, so drawing it reads the bank again.
    f.tc.writeFile("NTSCTXT.Fil", bankBytes({{{"T1 1-1", "*R*W1*W2*W3*"}, {"T1 1-2", ""}},
                                             generatedSection(2, 1),
                                             generatedSection(3, 1),
                                             generatedSection(4, 1)}));
    auto w = f.open<ScriptureTicTacToeWindow>();
    f.start(*w);
    // The bank file is removed after the window has loaded it, so the reload that the choiceless
    // question needs cannot read it.
    QVERIFY(QFile::remove(f.tc.filePath("NTSCTXT.Fil")));
    f.tc.random.setScript({0.9});
    f.expectBox();
    clickSquare(*w, 0);
    // The failed reload shows a Loading Error box, hides the window and sets ActivityMode back to
    // 0.
    QCOMPARE(f.tc.messageBox.titles(), QStringList{"Loading Error"});
    QVERIFY(!w->isVisible());
    QCOMPARE(f.tc.state().ActivityMode, qint16(0));
}

void TicTacToePlayTest::difficultyChangeBetweenTurns()
{
    TicTacToeFixture f;
    f.writeBanks();
    auto w = f.open<KnowledgeTicTacToeWindow>();
    f.start(*w);
    answerSquare(*w, 0, true);
    // Switching to self-graded between turns clears the question panel but keeps the claim and O's
    // turn.
    control<OptionButton>(*w, "Option3D3", 1)->select();
    QCOMPARE(control<Panel3D>(*w, "Panel3D3")->caption(), kNoQuestion);
    QCOMPARE(square(*w, 0), QString("X"));
    QCOMPARE(control<Panel3D>(*w, "SSPanel2")->caption(), QString("Player O Select A Topic"));
    QVERIFY(!w->round().question().shown());
    // Switching back restores the four answer panels with their idle captions and disables the
    // reveal panel.
    control<OptionButton>(*w, "Option3D3", 0)->select();
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 0)->caption(), QString("Possible"));
    QCOMPARE(control<Panel3D>(*w, "Panel3D4", 3)->caption(), QString("Here"));
    QVERIFY(!control<Panel3D>(*w, "Panel3D7")->isEnabled());
    QVERIFY(!control<Panel3D>(*w, "Panel3D4", 0)->isHidden());
}

void TicTacToePlayTest::playsWithTheProgramBanks_data()
{
    QTest::addColumn<bool>("form9");
    QTest::newRow("TicTacFrm") << false;
    QTest::newRow("Form9") << true;
}

void TicTacToePlayTest::playsWithTheProgramBanks()
{
    QFETCH(bool, form9);
    TicTacToeFixture f;
    // Collects the file names of the bank layouts for the chosen variant, so that the program's
    // own bank files are copied instead of generated ones.
    QStringList files;
    for (const quiz::BankLayout& l :
         TicTacToeFixture::layouts(form9 ? quiz::BankWindow::KnowledgeTicTacToeWindow
                                         : quiz::BankWindow::ScriptureTicTacToeWindow))
        files.append(l.fileName);
    f.tc.copyContent(files);
    auto w = f.openWindow(form9);
    // Opening reads every bank with no message box, and each pool of topics 1 to 4 at levels 1 to
    // 4 holds at least one question.
    QVERIFY(f.tc.messageBox.shown.isEmpty());
    for (int topic = 1; topic <= 4; ++topic) {
        for (int level = 1; level <= 4; ++level)
            QVERIFY(w->round().bank(topic).pool(level).n() > 0);
    }
    // Every topic square and every level asks a question with four choices, one of them right.
    control<OptionButton>(*w, "Option3D2", 1)->select();
    f.start(*w);
    // Each level option is tried in turn, sweeping the free squares: odd squares are answered
    // right and even ones wrong, and both loops stop as soon as the game ends.
    for (int level = 0; level < 4 && w->round().inProgress(); ++level) {
        control<OptionButton>(*w, "Option3D1", level)->select();
        for (int i = 0; i < 9 && w->round().inProgress(); ++i) {
            if (w->round().isClaimed(i))
                continue;
            clickSquare(*w, i);
            QVERIFY(!w->round().question().current().questionText.isEmpty());
            QVERIFY(!w->round().question().current().correctAnswer.isEmpty());
            clickAnswer(*w, i % 2 ? rightPanel(*w) : wrongPanel(*w));
        }
    }
    // No notice, error or refusal box may appear anywhere in the sweep.
    QVERIFY(f.tc.messageBox.shown.isEmpty());
}

KORVEL_TEST_CLASS(TicTacToePlayTest)
#include "TicTacToePlayTest.moc"
