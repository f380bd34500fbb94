/*
 * Checks QuizRound's answer rules through its public calls. These cover how a chosen panel is
 * graded at each difficulty, when a question stops taking answers, how a self-graded reveal waits
 * for one verdict, and how long the computer's level choice lasts. showing() fills the current
 * question and only then marks it shown, so each test that uses it starts from a question on show
 * whose right answer sits on panel index 2.
 */
#include <QTest>

#include "activities/quiz/engine/QuizRound.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::quiz;

// Registers AnswerOutcome with Qt's meta-type system so it can be a column in firstChoice_data and
// be fetched with QFETCH.
Q_DECLARE_METATYPE(korvel::quiz::AnswerOutcome)

namespace {
// A round showing a question whose correct choice sits on panel C.
QuizRound showing(int difficulty)
{
    QuizRound round;
    // The difficulty is set before questionShown() because setDifficulty withdraws whatever
    // question is on show, as answeredOrWithdrawnQuestionsTakeNoAnswer checks.
    round.setDifficulty(difficulty);
    round.current().correctAnswer = QStringLiteral("Nephi");
    round.current().panelTexts = {QStringLiteral("Alma"), QStringLiteral("Mosiah"),
                                  QStringLiteral("Nephi"), QStringLiteral("Ether")};
    round.current().CorrectPanel = 2;
    round.questionShown();
    return round;
}
} // namespace

class QuizRoundTest : public QObject {
    Q_OBJECT

private slots:
    void firstChoice_data();
    void firstChoice();
    void answeredOrWithdrawnQuestionsTakeNoAnswer();
    void selfGradedRevealWaitsForOneVerdict();
    void computerLevelLastsUntilAnotherChoice();
};

void QuizRoundTest::firstChoice_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("panel");
    QTest::addColumn<AnswerOutcome>("outcome");
    QTest::addColumn<bool>("answered");

    QTest::newRow("multiple choice, right") << 0 << 2 << AnswerOutcome::Right << true;
    QTest::newRow("multiple choice, wrong") << 0 << 0 << AnswerOutcome::Wrong << true;
    QTest::newRow("multiple choice, D is an answer") << 0 << 3 << AnswerOutcome::Wrong << true;
    // Indices outside 0..3 are ignored and leave the question unanswered. In multiple choice every
    // index inside the grid, D included, counts as an answer.
    QTest::newRow("before the grid") << 0 << -1 << AnswerOutcome::Ignored << false;
    QTest::newRow("past the grid") << 0 << 4 << AnswerOutcome::Ignored << false;
    // At difficulty 1, panel D asks for the reveal instead of being graded, yet the question still
    // counts as answered.
    QTest::newRow("self-graded, D reveals") << 1 << 3 << AnswerOutcome::RevealRequested << true;
}

void QuizRoundTest::firstChoice()
{
    QFETCH(int, difficulty);
    QFETCH(int, panel);
    QFETCH(AnswerOutcome, outcome);
    QFETCH(bool, answered);

    QuizRound round = showing(difficulty);
    QCOMPARE(round.choose(panel), outcome);
    QCOMPARE(round.answered(), answered);
}

void QuizRoundTest::answeredOrWithdrawnQuestionsTakeNoAnswer()
{
    QuizRound round = showing(0);
    QCOMPARE(round.choose(2), AnswerOutcome::Right);
    // A second choice on a question already answered is refused rather than graded again.
    QCOMPARE(round.choose(2), AnswerOutcome::NotAnswerable);

    // A new difficulty withdraws the question on show.
    QuizRound withdrawn = showing(0);
    withdrawn.setDifficulty(0);
    QVERIFY(!withdrawn.shown());
    QCOMPARE(withdrawn.choose(2), AnswerOutcome::NotAnswerable);

    // No correct answer: nothing is right.
    QuizRound empty = showing(0);
    // With the correct answer cleared, no panel text matches it, so even panel C grades Wrong.
    empty.current().correctAnswer.clear();
    QCOMPARE(empty.choose(2), AnswerOutcome::Wrong);
}

void QuizRoundTest::selfGradedRevealWaitsForOneVerdict()
{
    QuizRound round = showing(1);
    QCOMPARE(round.reveal(), RevealOutcome::Shown);
    QVERIFY(round.awaitingVerdict());
    QCOMPARE(round.reveal(), RevealOutcome::AwaitingVerdict);
    // While the verdict is awaited the answer panels do nothing.
    QCOMPARE(round.choose(0), AnswerOutcome::Ignored);

    QVERIFY(round.takeVerdict());
    QVERIFY(!round.awaitingVerdict());
    QCOMPARE(round.current().QuestionStatus, QuizRound::StatusVerdictTaken);
    // The verdict can be taken once; a second call returns false.
    QVERIFY(!round.takeVerdict());
}

void QuizRoundTest::computerLevelLastsUntilAnotherChoice()
{
    QuizRound round;
    round.chooseLevel(QuizRound::ComputerLevelChoice);
    QVERIFY(round.computerChoosesLevel());
    // A draw sets the level it drew; the computer goes on choosing.
    round.setLevel(3);
    QVERIFY(round.computerChoosesLevel());
    QCOMPARE(round.level(), 3);
    round.chooseLevel(2);
    QVERIFY(!round.computerChoosesLevel());
    QCOMPARE(round.level(), 2);

    // The assigned round holds a shown question, so reset must clear the shown flag, the computer
    // level mode, the level and the current answer together.
    round = showing(0);
    round.chooseLevel(QuizRound::ComputerLevelChoice);
    round.reset();
    QVERIFY(!round.computerChoosesLevel());
    QVERIFY(!round.shown());
    QCOMPARE(round.level(), 0);
    QCOMPARE(round.current().correctAnswer, QString());
}

KORVEL_TEST_CLASS(QuizRoundTest)
#include "QuizRoundTest.moc"
