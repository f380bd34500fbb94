#include <QQueue>
#include <QTest>

#include "activities/tictactoe/TicTacToeGame.h"
#include "support/TestMain.h"

using namespace korvel::tictactoe;

namespace {
// A scripted random source: the queued values, then 0.
struct Script {
    QQueue<double> values;
    TicTacToeGame::Random random()
    {
        return [this] { return values.isEmpty() ? 0.0 : values.dequeue(); };
    }
};

// Draws that deal topics 1, 1, 2, 2, 3, 3, 4, 4, 5 over nine free squares.
const QList<double> kPlainDeal{0.0, 0.0, 0.2, 0.2, 0.4, 0.4, 0.6, 0.6, 0.8};

// Plays the squares in order, each answered right (true) or wrong (false).
void play(TicTacToeGame& game, const QList<std::pair<int, bool>>& moves)
{
    for (const auto& [square, right] : moves) {
        QVERIFY2(game.chooseSquare(square), qPrintable(QString::number(square)));
        game.answer(right);
    }
}

QList<int> topicCounts(const TicTacToeGame& game)
{
    QList<int> counts(TopicCount + 1, 0);
    for (int i = 0; i < SquareCount; ++i)
        ++counts[game.topic(i)];
    return counts;
}
} // namespace

Q_DECLARE_METATYPE(Line)

class TicTacToeGameTest : public QObject {
    Q_OBJECT

private slots:
    void dealPutsNoTopicOnMoreThanTwoSquares();
    void dealAfterClaimsChangesOnlyFreeSquares();
    void repeatingRandomDoesNotHang();
    void whoStarts();
    void outcomes_data();
    void outcomes();
    void wrongAnswerOnLastSquareGoesOn();
    void refusals();
    void dealingBetweenPlayers();
    void abandonedQuestionKeepsTheTurn();
    void scoresCountAcrossGames();
    void questionTopic_data();
    void questionTopic();
};

void TicTacToeGameTest::dealPutsNoTopicOnMoreThanTwoSquares()
{
    Script s;
    // Topic 1 drawn five times in a row: the third to fifth draws are drawn again.
    s.values = QQueue<double>({0.0, 0.1, 0.05, 0.15, 0.19, 0.3, 0.5, 0.7, 0.9, 0.3, 0.5, 0.7, 0.9});
    TicTacToeGame game(s.random());
    game.startGame();
    QCOMPARE(topicCounts(game), (QList<int>{0, 2, 2, 2, 2, 1}));
    QCOMPARE(game.topic(0), 1);
    QCOMPARE(game.topic(1), 1);
    QCOMPARE(game.topic(2), 2);
}

void TicTacToeGameTest::dealAfterClaimsChangesOnlyFreeSquares()
{
    Script s;
    s.values = QQueue<double>(kPlainDeal);
    TicTacToeGame game(s.random());
    game.setDealing(TopicDealing::BetweenPlayers);
    game.startGame();
    // X claims square 4; the next deal redraws the eight free squares only.
    s.values = QQueue<double>({0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2});
    QVERIFY(game.chooseSquare(4));
    game.answer(true);
    QCOMPARE(game.mark(4), Mark::X);
    const QList<int> expected{5, 5, 4, 4, -1, 3, 3, 2, 2};
    for (int i = 0; i < SquareCount; ++i) {
        if (i != 4)
            QCOMPARE(game.topic(i), expected.at(i));
    }
    QVERIFY(s.values.isEmpty());
}

void TicTacToeGameTest::repeatingRandomDoesNotHang()
{
    Script s; // always 0: topic 1 every draw
    TicTacToeGame game(s.random());
    game.startGame();
    QCOMPARE(topicCounts(game), (QList<int>{0, 2, 2, 2, 2, 1}));
}

void TicTacToeGameTest::whoStarts()
{
    Script s;
    TicTacToeGame game(s.random());
    QCOMPARE(game.status(), GameStatus::NotStarted);
    game.startGame();
    QCOMPARE(game.status(), GameStatus::XToMove);

    // X wins the top row; O starts the next game.
    play(game, {{0, true}, {3, true}, {1, true}, {4, true}, {2, true}});
    QCOMPARE(game.status(), GameStatus::XWon);
    game.startGame();
    QCOMPARE(game.status(), GameStatus::OToMove);

    // O wins; X starts.
    play(game, {{0, true}, {3, true}, {1, true}, {4, true}, {2, true}});
    QCOMPARE(game.status(), GameStatus::OWon);
    game.startGame();
    QCOMPARE(game.status(), GameStatus::XToMove);

    // A cat game; X starts.
    play(game, {{0, true},
                {1, true},
                {2, true},
                {4, true},
                {3, true},
                {5, true},
                {7, true},
                {6, true},
                {8, true}});
    QCOMPARE(game.status(), GameStatus::CatWon);
    game.startGame();
    QCOMPARE(game.status(), GameStatus::XToMove);
}

void TicTacToeGameTest::outcomes_data()
{
    QTest::addColumn<QList<int>>("squares"); // claimed in turn, X first, all answered right
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("line");

    // The last claim completes the middle row and the middle column: the column wins.
    QTest::newRow("row and column: the column")
        << QList<int>{3, 0, 5, 2, 1, 6, 7, 8, 4} << int(GameStatus::XWon) << QList<int>{1, 4, 7};
    // Square 0 completes the top row and the diagonal 0-4-8: the row wins.
    QTest::newRow("row and diagonal: the row")
        << QList<int>{1, 3, 2, 5, 4, 6, 8, 7, 0} << int(GameStatus::XWon) << QList<int>{0, 1, 2};
    QTest::newRow("O on the anti-diagonal")
        << QList<int>{0, 2, 1, 4, 3, 6} << int(GameStatus::OWon) << QList<int>{2, 4, 6};
    // The ninth claim completes the right column and the bottom row.
    QTest::newRow("ninth claim wins")
        << QList<int>{2, 0, 5, 1, 6, 3, 7, 4, 8} << int(GameStatus::XWon) << QList<int>{2, 5, 8};
    QTest::newRow("cat game") << QList<int>{0, 1, 2, 4, 3, 6, 5, 8, 7} << int(GameStatus::CatWon)
                              << QList<int>{};
}

void TicTacToeGameTest::outcomes()
{
    QFETCH(QList<int>, squares);
    QFETCH(int, status);
    QFETCH(QList<int>, line);

    Script s;
    TicTacToeGame game(s.random());
    game.startGame();
    for (int i = 0; i < squares.size(); ++i) {
        QVERIFY(game.inProgress());
        QVERIFY(game.chooseSquare(squares.at(i)));
        game.answer(true);
    }
    QCOMPARE(int(game.status()), status);
    QVERIFY(!game.inProgress());
    if (line.isEmpty()) {
        QVERIFY(!game.winningLine());
        QCOMPARE(game.catGames(), 1);
        QCOMPARE(game.claimedCount(), 9);
    } else {
        QVERIFY(game.winningLine());
        const Line won = *game.winningLine();
        QCOMPARE((QList<int>{won[0], won[1], won[2]}), line);
        QCOMPARE(game.xWins() + game.oWins(), 1);
    }
}

void TicTacToeGameTest::wrongAnswerOnLastSquareGoesOn()
{
    Script s;
    TicTacToeGame game(s.random());
    game.startGame();
    play(game,
         {{0, true}, {1, true}, {2, true}, {4, true}, {3, true}, {6, true}, {5, true}, {8, true}});
    QCOMPARE(game.claimedCount(), 8);
    QCOMPARE(game.status(), GameStatus::XToMove);
    play(game, {{7, false}});
    QCOMPARE(game.status(), GameStatus::OToMove);
    QVERIFY(!game.isClaimed(7));
    QVERIFY(game.wasAsked(7));
    // O takes the last square and with it the middle column.
    play(game, {{7, true}});
    QCOMPARE(game.status(), GameStatus::OWon);
    QCOMPARE(game.claimedCount(), 9);
    QCOMPARE(game.catGames(), 0);
}

void TicTacToeGameTest::refusals()
{
    Script s;
    TicTacToeGame game(s.random());
    QCOMPARE(game.refusal(0), Refusal::NoGame);
    game.startGame();
    QCOMPARE(game.refusal(0), Refusal::None);
    play(game, {{0, true}});
    QCOMPARE(game.refusal(0), Refusal::Claimed);
    QVERIFY(game.chooseSquare(1));
    QCOMPARE(game.refusal(2), Refusal::QuestionPending);
    QVERIFY(!game.chooseSquare(2));
    QCOMPARE(game.pendingSquare(), 1);
}

void TicTacToeGameTest::dealingBetweenPlayers()
{
    Script s;
    s.values = QQueue<double>(kPlainDeal);
    TicTacToeGame game(s.random());
    game.startGame();
    const int before = game.topic(0);
    // Under "Once" a wrong answer leaves the topics as dealt.
    play(game, {{0, false}});
    QCOMPARE(game.topic(0), before);
    QVERIFY(s.values.isEmpty());

    // Under "Between Players" every answer, right or wrong, deals the free squares again.
    game.setDealing(TopicDealing::BetweenPlayers);
    s.values = QQueue<double>({0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8});
    play(game, {{0, false}});
    // Topic 5 is full after two squares: the redraws use up the script and go on with topic 1.
    QCOMPARE(game.topic(0), 5);
    QCOMPARE(game.topic(1), 5);
    QCOMPARE(game.topic(2), 1);
    QVERIFY(s.values.isEmpty());
    s.values = QQueue<double>({0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6});
    play(game, {{0, true}});
    QCOMPARE(game.mark(0), Mark::X); // X and O each answered wrong: X again
    QCOMPARE(game.topic(1), 4);

    // The answer that ends the game deals the free squares too.
    play(game, {{3, true}, {1, true}, {4, true}});
    s.values = QQueue<double>({0.0, 0.2, 0.4, 0.6});
    play(game, {{2, true}});
    QCOMPARE(game.status(), GameStatus::XWon); // X: 0, 1, 2
    QVERIFY(s.values.isEmpty());
    QCOMPARE(game.topic(5), 1);
    QCOMPARE(game.topic(8), 4);
}

void TicTacToeGameTest::abandonedQuestionKeepsTheTurn()
{
    Script s;
    TicTacToeGame game(s.random());
    game.startGame();
    QVERIFY(game.chooseSquare(4));
    game.abandonQuestion();
    QCOMPARE(game.status(), GameStatus::XToMove);
    QVERIFY(!game.questionPending());
    QVERIFY(!game.isClaimed(4));
    QCOMPARE(game.refusal(4), Refusal::None);
}

void TicTacToeGameTest::scoresCountAcrossGames()
{
    Script s;
    TicTacToeGame game(s.random());
    for (int g = 0; g < 3; ++g) {
        game.startGame();
        // Whoever starts wins the left column.
        play(game, {{0, true}, {1, true}, {3, true}, {2, true}, {6, true}});
    }
    // X, then O (the loser), then X again.
    QCOMPARE(game.xWins(), 2);
    QCOMPARE(game.oWins(), 1);
    QCOMPARE(game.catGames(), 0);
}

void TicTacToeGameTest::questionTopic_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("computerTopic");
    QTest::addColumn<bool>("drawn");
    // The plain deal puts topic 5 on square 8 and topic 2 on square 2.
    QTest::newRow("computer, lowest draw") << 8 << 0.0 << 1 << 1 << true;
    QTest::newRow("computer, middle draw") << 8 << 0.5 << 3 << 3 << true;
    QTest::newRow("computer, highest draw") << 8 << 0.999 << 4 << 4 << true;
    QTest::newRow("own topic draws nothing") << 2 << 0.5 << 2 << 0 << false;
}

void TicTacToeGameTest::questionTopic()
{
    QFETCH(int, square);
    QFETCH(double, r);
    QFETCH(int, topic);
    QFETCH(int, computerTopic);
    QFETCH(bool, drawn);
    Script s;
    s.values = QQueue<double>(kPlainDeal);
    TicTacToeGame game(s.random());
    game.startGame();
    QVERIFY(game.chooseSquare(square));
    s.values = QQueue<double>({r});
    QCOMPARE(game.drawQuestionTopic(), topic);
    QCOMPARE(game.computerTopic(), computerTopic);
    QCOMPARE(s.values.isEmpty(), drawn);
    // A new game forgets the computer's choice.
    game.abandonQuestion();
    s.values = QQueue<double>(kPlainDeal);
    game.startGame();
    QCOMPARE(game.computerTopic(), 0);
}

KORVEL_TEST_CLASS(TicTacToeGameTest)
#include "TicTacToeGameTest.moc"
