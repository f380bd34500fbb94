/*
 * Drives ScriptureRound through whole games against a program folder of generated banks. Each test
 * builds a round, loads its banks, chooses a level or discussion and resets the scores. It then
 * draws each question with startNextQuestion and answers it with choose or giveVerdict. Every
 * command returns effects, which the tests print and compare as ordered lists, alongside the
 * round's scores, frame access and score board. The cases cover turn rules for several players,
 * input out of turn, a used-up level, an empty level, self-graded play, a failed bank load and
 * discussion review.
 */
#include <QTest>

#include "activities/scripture/engine/ScriptureRound.h"
#include "files/EffectText.h"
#include "scripture/engine/ScriptureBanks.h"
#include "support/engine/EngineContext.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::scripture;
using korvel::test::discussionFixture;
using korvel::test::generatedBank;

namespace {

// The effects of a command in their printable form, one a row, so that a table can name them in
// order.
QStringList kinds(const ScriptureEffects& fx)
{
    QStringList words;
    for (const auto& effect : fx)
        words << effects::describe(effect);
    return words;
}

// These are the exact notices a round gives when a level has no questions and when input comes
// while no question waits for an answer.
const QString NoQuestions =
    QStringLiteral("notice(i|Activity Information|No questions are available for this level.)");
const QString ClickNext =
    QStringLiteral("notice(!|Activity Directions|Please Click Next to Resume Activity)");

// A program folder with small banks (`perLevel` questions a level) and the discussions.
struct Folder {
    test::EngineContext tc;
    explicit Folder(int perLevel = 3)
    {
        // Each bank has four sections, so levels 1 to 4 each hold perLevel questions, while the
        // discussions keep the default sizes of discussionFixture.
        const QList<int> sizes{perLevel, perLevel, perLevel, perLevel};
        tc.writeFile("NTSCTXT.Fil", generatedBank("NT", sizes));
        tc.writeFile("OTTXT.Fil", generatedBank("OT", sizes));
        tc.writeFile("BMTXT.Fil", generatedBank("BM", sizes));
        tc.writeFile("DCTXT.Fil", generatedBank("DC", sizes));
        tc.writeFile("DiscTXT.Fil", discussionFixture());
    }
    const ProgramFolder& folder() { return tc.folder(); }
    RandomSource& random() { return tc.random; }
};

// A round as the window opens it: banks read, scores reset, the first level or discussion.
ScriptureRound opened(Folder& f, int set, bool discussions = false, qint16 review = Review::Off)
{
    ScriptureRound round(set, discussions, review);
    // Any effect returned by loadBanks here means the test banks failed to load, and the test
    // stops.
    if (!round.loadBanks(f.folder()).empty())
        qFatal("the banks of the test do not load");
    if (discussions)
        round.selectDiscussion(0);
    else
        round.chooseLevel(0);
    round.resetScores();
    return round;
}

int wrongPanel(const ScriptureRound& round)
{
    // Adding one modulo four always lands on another of the four panels: correct panel 3 gives 0,
    // and any other gives the next panel.
    return (round.quiz().current().CorrectPanel + 1) % 4;
}

} // namespace

class ScriptureRoundTest : public QObject {
    Q_OBJECT

private slots:
    void wholeGames_data();
    void wholeGames();
    void answersOutOfTurnAreRefused();
    void exhaustedLevelStartsAgain();
    void emptyLevelKeepsTheReadyState();
    void selfGradedVerdicts();
    void missingBankIsALoadError();
    void reviewReadsInOrder();
};

void ScriptureRoundTest::wholeGames_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("playerOption");
    QTest::addColumn<int>("level"); // option index 0..3
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QList<int>>("scores"); // players 1..4, or earned and total for one
    QTest::addColumn<int>("lastPlayer");    // on turn after the last answer
    QTest::addColumn<int>("percent");

    // A question is worth ten times the level index plus one. At level index 1 each question is
    // worth 20, so one wrong answer of four gives 60 earned of 80, which is 75 percent. The
    // percent column is compared only for one player.
    QTest::newRow("one player, all right")
        << 1 << 0 << 0 << QList<bool>{true, true, true} << QList<int>{30, 30} << 1 << 100;
    QTest::newRow("one player, one wrong of four")
        << 1 << 0 << 1 << QList<bool>{true, false, true, true} << QList<int>{60, 80} << 1 << 75;
    QTest::newRow("one player, all wrong")
        << 1 << 0 << 3 << QList<bool>{false, false} << QList<int>{0, 80} << 1 << 0;
    // Option 0 keeps the turn until a wrong answer. Player 1 scores 10 and 10, then misses; player
    // 2 scores 10 and misses; player 3 misses; player 4 scores 10 and still holds the turn.
    QTest::newRow("four players until wrong")
        << 4 << 0 << 0 << QList<bool>{true, true, false, true, false, false, true}
        << QList<int>{20, 10, 0, 10} << 4 << 0;
    // Option 1 passes the turn after every answer, at 20 points a question. Players 1 to 4 get 20,
    // 0, 20 and 20, player 1 then adds 20, player 2 misses, and player 3 is on turn.
    QTest::newRow("four players, next player every answer")
        << 4 << 1 << 1 << QList<bool>{true, false, true, true, true, false}
        << QList<int>{40, 0, 20, 20} << 3 << 0;
}

void ScriptureRoundTest::wholeGames()
{
    QFETCH(int, players);
    QFETCH(int, playerOption);
    QFETCH(int, level);
    QFETCH(QList<bool>, answers);
    QFETCH(QList<int>, scores);
    QFETCH(int, lastPlayer);
    QFETCH(int, percent);

    // Ten questions a level is more than any row answers, so no case uses up its level.
    Folder f(10);
    ScriptureRound round = opened(f, 1);
    // Options are zero-based, so option players-1 gives that many players. The player-option frame
    // opens only for two or more players.
    round.choosePlayers(players - 1);
    round.choosePlayerOption(playerOption);
    round.chooseLevel(level);
    QCOMPARE(round.access().playerOptionFrame, players >= 2);

    for (bool right : answers) {
        // The player is read before the draw because the point line names the player on turn for
        // this question.
        const int player = round.scores().currentPlayer();
        QCOMPARE(kinds(round.startNextQuestion(f.random(), f.folder())),
                 (QStringList{"question(choices)"}));
        QVERIFY(round.quiz().shown());
        // While a question waits, Next and the players and level frames are disabled, and
        // answering enables them again.
        QVERIFY(!round.nextAllowed());
        QVERIFY(!round.access().playersFrame && !round.access().levelFrame);
        QCOMPARE(round.questionPoints(), qint16(10 * (level + 1)));
        QVERIFY(round.buttonSaysNext());
        if (players >= 2)
            QVERIFY(round.pointInfo().endsWith("For Player " + QString::number(player)));

        // A wrong answer adds a no-drop pointer before the panel is marked, and both kinds of
        // answer end with a pause.
        const int panel = right ? round.quiz().current().CorrectPanel : wrongPanel(round);
        const QStringList expected =
            right ? QStringList{"focusStart", QString("marked(%1 right)").arg(panel), "correct",
                                "pause"}
                  : QStringList{"focusStart", "pointer(nodrop)",
                                QString("marked(%1 wrong)").arg(panel), "incorrect", "pause"};
        QCOMPARE(kinds(round.choose(panel)), expected);
        QCOMPARE(round.answerWasRight(), right);
        QVERIFY(round.nextAllowed());
        QVERIFY(round.access().playersFrame && round.access().levelFrame);
        // The box of the player on turn is the one enabled.
        if (players >= 2) {
            for (int j = 0; j < 4; ++j)
                QCOMPARE(round.scoreBoard().boxes[std::size_t(j)].enabled,
                         j == round.scores().currentPlayer() - 1);
        }
    }

    QCOMPARE(round.scores().currentPlayer(), lastPlayer);
    if (players == 1) {
        QCOMPARE(round.scores().pointsEarned(), scores.at(0));
        QCOMPARE(round.scores().totalPoints(), scores.at(1));
        QCOMPARE(int(round.scores().percentCorrect()), percent);
        QCOMPARE(round.scoreBoard().gaugePercent, percent);
        QCOMPARE(round.scoreBoard().boxes[1].label, QString::number(scores.at(1)));
    } else {
        for (int j = 1; j <= 4; ++j) {
            QCOMPARE(round.scores().playerScore(j), scores.at(j - 1));
            // A box shows its player's score once the player has scored or come to the turn.
            const QString& label = round.scoreBoard().boxes[std::size_t(j - 1)].label;
            QVERIFY(label.isEmpty() || label == QString::number(scores.at(j - 1)));
        }
    }

    // A Players option starts everything again.
    round.choosePlayers(players - 1);
    QCOMPARE(round.scores().pointsEarned(), 0);
    QCOMPARE(round.scores().currentPlayer(), 1);
    QVERIFY(!round.buttonSaysNext());
    QVERIFY(round.nextItemShown());

    // Closing the window ends the game: no players, and every question may come again.
    QVERIFY(round.bank(1).pool(level + 1).marks.usedCount > 0);
    round.close();
    QCOMPARE(round.scores().playerCount(), 0);
    QCOMPARE(round.bank(1).pool(level + 1).marks.usedCount, qint16(0));
    QVERIFY(!round.quiz().shown());
}

void ScriptureRoundTest::answersOutOfTurnAreRefused()
{
    Folder f;
    ScriptureRound round = opened(f, 2);
    // With no question drawn yet, a choice only brings the click-next notice.
    QCOMPARE(kinds(round.choose(0)), QStringList{ClickNext});
    round.startNextQuestion(f.random(), f.folder());
    // Panels run from 0 to 3, so panel 4 is ignored without any effect.
    QCOMPARE(kinds(round.choose(4)), QStringList{});
    round.choose(round.quiz().current().CorrectPanel);
    // Once answered, the question refuses a second choice, and the score stays at the 10 points of
    // one right answer at the first level.
    QCOMPARE(kinds(round.choose(0)), QStringList{ClickNext});
    QCOMPARE(round.scores().pointsEarned(), 10);
    // Revealing belongs to self-graded play with a question waiting.
    QCOMPARE(kinds(round.revealAnswer()), QStringList{ClickNext});
}

void ScriptureRoundTest::exhaustedLevelStartsAgain()
{
    // With two questions a level, set 3 draws from the BM bank, so both level-1 questions come
    // out, in either order, before the level is used up.
    Folder f(2);
    ScriptureRound round = opened(f, 3);
    QStringList drawn;
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(kinds(round.startNextQuestion(f.random(), f.folder())),
                 (QStringList{"question(choices)"}));
        drawn << round.quiz().current().questionText;
        round.choose(0);
    }
    drawn.sort();
    QCOMPARE(drawn, (QStringList{"BM 1-1", "BM 1-2"}));
    // The third draw finds every question used, so it announces the level's value and starts the
    // level over with a new question.
    QCOMPARE(kinds(round.startNextQuestion(f.random(), f.folder())),
             (QStringList{"all(Questions with a 10 point value)", "question(choices)"}));

    // The mixed set names the book it drew from.
    ScriptureRound mixed = opened(f, StandardWorksSet);
    f.tc.random.setScript({0.6}); // book 3
    for (int i = 0; i < 2; ++i) {
        mixed.startNextQuestion(f.random(), f.folder());
        mixed.choose(0);
        // The script is set again before each draw so that every draw picks the same book.
        f.tc.random.setScript({0.6});
    }
    QCOMPARE(mixed.standardWorksBook(), qint16(3));
    QCOMPARE(mixed.title(), QString("Book of Mormon"));
    QCOMPARE(kinds(mixed.startNextQuestion(f.random(), f.folder())).first(),
             QString("all(Questions from the Book of Mormon with a 10 point value)"));
}

void ScriptureRoundTest::emptyLevelKeepsTheReadyState()
{
    Folder f;
    // The OT bank, which set 2 draws from, gets an empty second level.
    f.tc.writeFile("OTTXT.Fil", generatedBank("OT", {2, 0, 2, 2}));
    ScriptureRound round = opened(f, 2);
    round.startNextQuestion(f.random(), f.folder());
    const QString shown = round.quiz().current().questionText;
    round.choose(round.quiz().current().CorrectPanel);

    round.chooseLevel(1);
    // Choosing the empty level is accepted. Only the draw finds no questions, and it answers with
    // the pointer, a beep, the notice and focus back on Start.
    QCOMPARE(kinds(round.startNextQuestion(f.random(), f.folder())),
             (QStringList{"pointer", "beep", NoQuestions, "focusStart"}));
    // The question, its value and the options stay as they were, and Next can be pressed.
    QCOMPARE(round.quiz().current().questionText, shown);
    // The value still shows the 10 points of the question already shown, not the 20 of the empty
    // level.
    QCOMPARE(round.questionPoints(), qint16(10));
    QVERIFY(round.nextAllowed() && round.nextItemEnabled());
    QVERIFY(round.access().levelFrame && round.access().levelItem);
    QCOMPARE(round.scores().pointsEarned(), 10);
}

void ScriptureRoundTest::selfGradedVerdicts()
{
    Folder f;
    ScriptureRound round = opened(f, 4);
    // Difficulty option 1 makes play self-graded: the question shows with a reveal instead of
    // choices, and the player's Yes or No decides the score.
    round.chooseDifficulty(1);
    QVERIFY(round.selfGraded());
    const QStringList drawn = kinds(round.startNextQuestion(f.random(), f.folder()));
    QCOMPARE(drawn, (QStringList{"question(reveal)"}));

    // Any panel asks for a verdict, hides Start and shows the Yes and No items. While the verdict
    // is pending, revealing only repeats the request for Yes or No.
    QCOMPARE(kinds(round.choose(3)), QStringList{"verdictAsked"});
    QVERIFY(round.startHidden() && round.verdictItemsShown());
    QCOMPARE(kinds(round.revealAnswer()),
             QStringList{"notice(!|Activity Directions|Please select Yes or No to Continue)"});

    // Verdict 0 counts as right, giving 10 earned of 10.
    QCOMPARE(kinds(round.giveVerdict(0)), (QStringList{"verdictClosed", "correct", "focusStart"}));
    QVERIFY(!round.startHidden() && !round.verdictItemsShown());
    QCOMPARE(round.scores().pointsEarned(), 10);
    QCOMPARE(round.scores().totalPoints(), 10);
    // A second verdict for the same question counts for nothing.
    QCOMPARE(kinds(round.giveVerdict(1)), QStringList{});
    QCOMPARE(round.scores().totalPoints(), 10);

    round.startNextQuestion(f.random(), f.folder());
    round.choose(3);
    // Verdict 1 counts as wrong, which leaves 10 earned of 20, or 50 percent.
    QCOMPARE(kinds(round.giveVerdict(1)),
             (QStringList{"verdictClosed", "incorrect", "focusStart"}));
    QCOMPARE(round.scores().percentCorrect(), qint16(50));
}

void ScriptureRoundTest::missingBankIsALoadError()
{
    Folder f;
    QFile::remove(f.tc.filePath("OTTXT.Fil"));
    // The mixed set reads the banks in order and stops at the first failure. Bank 1 already holds
    // its three level-1 questions, the removed OT file gives the only error, and bank 3 stays
    // empty.
    ScriptureRound mixed(StandardWorksSet, false, Review::Off);
    QCOMPARE(kinds(mixed.loadBanks(f.folder())), QStringList{"loadError(OTTXT.Fil)"});
    QCOMPARE(mixed.bank(1).pool(1).n(), 3);
    QCOMPARE(mixed.bank(3).pool(1).n(), 0); // no bank after the failed one is read

    // A discussion round ignores the set number and takes DiscussionSet. It loads without error
    // even though the OT file is gone, and pool 6 is the sixth discussion with its 40 scriptures.
    ScriptureRound discussions(0, true, Review::Off);
    QCOMPARE(discussions.scriptureSet(), DiscussionSet);
    QVERIFY(discussions.loadBanks(f.folder()).empty());
    QCOMPARE(discussions.discussionBank().pool(6).n(), 40);
}

void ScriptureRoundTest::reviewReadsInOrder()
{
    Folder f;
    ScriptureRound round = opened(f, 0, true, Review::Moved);
    round.chooseDifficulty(1);
    // beginReview moves the round into Reading, where the principle list holds the titles of
    // discussion 1.
    round.beginReview();
    QCOMPARE(round.reviewState(), Review::Reading);
    QCOMPARE(round.principleList().titles.at(0), QString("THE PLAN OF OUR HEAVENLY FATHER"));

    for (int i = 1; i <= 3; ++i) {
        // Each draw shows the next scripture in file order with its reference first. Next stays
        // allowed because nothing is answered, and the title joins the discussion and its
        // principle with a carriage return.
        const QStringList fx = kinds(round.startNextQuestion(f.random(), f.folder()));
        QCOMPARE(fx, (QStringList{"reference(Ref 1-" + QString::number(i) + ")", "question",
                                  "focusStart"}));
        QCOMPARE(round.quiz().current().questionText, "Scripture 1-" + QString::number(i));
        QCOMPARE(round.title(), QString("DISCUSSION 1\rTHE PLAN OF OUR HEAVENLY FATHER"));
        QVERIFY(round.nextAllowed());
    }

    // A principle chosen: reading goes on from its first scripture, and the list marks it there.
    round.jumpToPrinciple(2);
    // Principle option 2 of discussion 1 starts at index 13 in the table, so the next draw reads
    // the fourteenth scripture, and both the list and the option show 2.
    QCOMPARE(round.quiz().drawnIndex(), qint16(13));
    round.startNextQuestion(f.random(), f.folder());
    QCOMPARE(round.quiz().current().questionText, QString("Scripture 1-14"));
    QCOMPARE(round.principleList().marked, 2);
    QCOMPARE(round.principleOption(), 2);

    // Another discussion starts at its beginning.
    round.selectDiscussion(3);
    round.startNextQuestion(f.random(), f.folder());
    // Discussion option 3 is discussion 4, read from its first scripture.
    QCOMPARE(round.quiz().current().questionText, QString("Scripture 4-1"));
    QCOMPARE(round.discussionOption(), 3);
}

KORVEL_TEST_CLASS(ScriptureRoundTest)
#include "ScriptureRoundTest.moc"
