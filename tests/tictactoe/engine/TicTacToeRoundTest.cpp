#include <QFile>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <random>
#include <utility>

#include "activities/quiz/engine/QuizTexts.h"
#include "activities/tictactoe/engine/TicTacToeRound.h"
#include "files/EffectText.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"
#include "support/engine/TestRegistry.h"
#include "tictactoe/engine/TicTacToeBanks.h"

using namespace korvel;
using namespace korvel::tictactoe;
using korvel::test::kPlainDeal;

namespace {
// A scripted random source: the queued values, then 0, or with a seed the generator's values.
struct Script : RandomSource {
    QQueue<double> values;
    std::optional<std::mt19937> generator;
    double next() override
    {
        if (!values.isEmpty())
            return values.dequeue();
        if (generator)
            return std::uniform_real_distribution<double>(0.0, 1.0)(*generator);
        return 0.0;
    }
    void reseed() override {}
};

// Squares chosen in turn, each answered right (true) or wrong (false).
using Moves = QList<std::pair<int, bool>>;

// A round of the scripture window over banks of its four topics in a program folder of its own:
// topic k, level s holds `perLevel` questions "T<k> s-i" (see topicBank).
struct Game {
    explicit Game(int perLevel = 9, bool load = true)
    {
        for (const quiz::BankLayout& l :
             quiz::bankLayoutsOf(quiz::BankWindow::ScriptureTicTacToeWindow))
            write(l.fileName, test::topicBank(l.key, {perLevel, perLevel, perLevel, perLevel}));
        if (load)
            loadEffects = round.load();
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(dir.path() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    Script s;
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    TicTacToeRound round{quiz::BankWindow::ScriptureTicTacToeWindow, s, folder};
    TicTacToeEffects loadEffects;
};

int rightPanel(const TicTacToeRound& round)
{
    return round.question().current().CorrectPanel;
}

int wrongPanel(const TicTacToeRound& round)
{
    return (rightPanel(round) + 1) % 4;
}

// Chooses the square; its question is drawn with no scripted value, which stay for the deals.
TicTacToeEffects choose(Game& g, int square)
{
    const QQueue<double> deals = std::exchange(g.s.values, {});
    TicTacToeEffects effects = g.round.chooseSquare(square);
    g.s.values = deals;
    return effects;
}

// Plays the squares in order, each answered right (true) or wrong (false).
void play(Game& g, const Moves& moves)
{
    for (const auto& [square, right] : moves) {
        QVERIFY2(hasEffect<show::QuestionShown>(choose(g, square)),
                 qPrintable(QString::number(square)));
        g.round.chooseAnswer(right ? rightPanel(g.round) : wrongPanel(g.round));
    }
}

QList<int> topicCounts(const TicTacToeRound& round)
{
    QList<int> counts(TopicCount + 1, 0);
    for (int i = 0; i < SquareCount; ++i)
        ++counts[round.topic(i)];
    return counts;
}

// The board as text, row by row: X, O or '.'.
QString boardText(const TicTacToeRound& round)
{
    QString text;
    for (int i = 0; i < SquareCount; ++i) {
        const Mark m = round.mark(i);
        text += m == Mark::X   ? QLatin1Char('X')
                : m == Mark::O ? QLatin1Char('O')
                               : QLatin1Char('.');
    }
    return text;
}

// A command's effects in their printable form, one a row, for comparing their order.
QStringList kinds(const TicTacToeEffects& effects)
{
    QStringList names;
    for (const auto& effect : effects)
        names.append(effects::describe(effect));
    return names;
}

const QString TopicNotice =
    QStringLiteral("notice(beep !|Activity Directions|Please Click Topic to Continue)");
const QString NoQuestionsNotice =
    QStringLiteral("notice(i|Activity Information|No questions are available for this level.)");

// The text of the only box among `effects`.
QString noticeText(const TicTacToeEffects& effects)
{
    QStringList texts;
    for (const auto& effect : effects) {
        if (const auto* notice = std::get_if<effects::Notice>(&effect))
            texts.append(notice->text);
    }
    return texts.size() == 1 ? texts.first() : QStringLiteral("(%1 boxes)").arg(texts.size());
}
} // namespace

Q_DECLARE_METATYPE(Line)

class TicTacToeRoundTest : public QObject {
    Q_OBJECT

private slots:
    // The board's rules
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

    // Whole games through the commands
    void wholeGames_data();
    void wholeGames();
    void commandEffects_data();
    void commandEffects();
    void selfGradedGame();
    void answerKeys();
    void computerChoosesTheLevel();
    void exhaustedPoolNoticeComesBeforeTheQuestion();
    void loadStopsAtTheFirstBadBank();
    void failedReloadClosesTheWindow();
    void whatIsEnabled();
    void noQuestionToAsk_data();
    void noQuestionToAsk();
    void randomGamesKeepTheRules();
};

void TicTacToeRoundTest::dealPutsNoTopicOnMoreThanTwoSquares()
{
    Game g;
    // Topic 1 drawn five times in a row: the third to fifth draws are drawn again.
    g.s.values =
        QQueue<double>({0.0, 0.1, 0.05, 0.15, 0.19, 0.3, 0.5, 0.7, 0.9, 0.3, 0.5, 0.7, 0.9});
    g.round.start();
    QCOMPARE(topicCounts(g.round), (QList<int>{0, 2, 2, 2, 2, 1}));
    QCOMPARE(g.round.topic(0), 1);
    QCOMPARE(g.round.topic(1), 1);
    QCOMPARE(g.round.topic(2), 2);
}

void TicTacToeRoundTest::dealAfterClaimsChangesOnlyFreeSquares()
{
    Game g;
    g.s.values = QQueue<double>(kPlainDeal);
    g.round.chooseDealing(TopicDealing::BetweenPlayers);
    g.round.start();
    // X claims square 4; the next deal redraws the eight free squares only.
    g.s.values = QQueue<double>({0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2});
    play(g, {{4, true}});
    QCOMPARE(g.round.mark(4), Mark::X);
    const QList<int> expected{5, 5, 4, 4, -1, 3, 3, 2, 2};
    for (int i = 0; i < SquareCount; ++i) {
        if (i != 4)
            QCOMPARE(g.round.topic(i), expected.at(i));
    }
    QVERIFY(g.s.values.isEmpty());
}

void TicTacToeRoundTest::repeatingRandomDoesNotHang()
{
    Game g; // always 0: topic 1 every draw
    g.round.start();
    QCOMPARE(topicCounts(g.round), (QList<int>{0, 2, 2, 2, 2, 1}));
}

void TicTacToeRoundTest::whoStarts()
{
    Game g;
    TicTacToeRound& game = g.round;
    QCOMPARE(game.status(), GameStatus::NotStarted);
    game.start();
    QCOMPARE(game.status(), GameStatus::XToMove);

    // X wins the top row; O starts the next game.
    play(g, {{0, true}, {3, true}, {1, true}, {4, true}, {2, true}});
    QCOMPARE(game.status(), GameStatus::XWon);
    game.start();
    QCOMPARE(game.status(), GameStatus::OToMove);

    // O wins; X starts.
    play(g, {{0, true}, {3, true}, {1, true}, {4, true}, {2, true}});
    QCOMPARE(game.status(), GameStatus::OWon);
    game.start();
    QCOMPARE(game.status(), GameStatus::XToMove);

    // A cat game; X starts.
    play(g, {{0, true},
             {1, true},
             {2, true},
             {4, true},
             {3, true},
             {5, true},
             {7, true},
             {6, true},
             {8, true}});
    QCOMPARE(game.status(), GameStatus::CatWon);
    game.start();
    QCOMPARE(game.status(), GameStatus::XToMove);
}

void TicTacToeRoundTest::outcomes_data()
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

void TicTacToeRoundTest::outcomes()
{
    QFETCH(QList<int>, squares);
    QFETCH(int, status);
    QFETCH(QList<int>, line);

    Game g;
    TicTacToeRound& game = g.round;
    game.start();
    for (int i = 0; i < squares.size(); ++i) {
        QVERIFY(game.inProgress());
        play(g, {{squares.at(i), true}});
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

void TicTacToeRoundTest::wrongAnswerOnLastSquareGoesOn()
{
    Game g;
    TicTacToeRound& game = g.round;
    game.start();
    play(g,
         {{0, true}, {1, true}, {2, true}, {4, true}, {3, true}, {6, true}, {5, true}, {8, true}});
    QCOMPARE(game.claimedCount(), 8);
    QCOMPARE(game.status(), GameStatus::XToMove);
    play(g, {{7, false}});
    QCOMPARE(game.status(), GameStatus::OToMove);
    QVERIFY(!game.isClaimed(7));
    QVERIFY(game.wasAsked(7));
    // O takes the last square and with it the middle column.
    play(g, {{7, true}});
    QCOMPARE(game.status(), GameStatus::OWon);
    QCOMPARE(game.claimedCount(), 9);
    QCOMPARE(game.catGames(), 0);
}

void TicTacToeRoundTest::refusals()
{
    Game g;
    TicTacToeRound& game = g.round;
    QCOMPARE(game.refusal(0), Refusal::NoGame);
    game.start();
    QCOMPARE(game.refusal(0), Refusal::None);
    play(g, {{0, true}});
    QCOMPARE(game.refusal(0), Refusal::Claimed);
    QVERIFY(hasEffect<show::QuestionShown>(choose(g, 1)));
    QCOMPARE(game.refusal(2), Refusal::QuestionPending);
    QVERIFY(!hasEffect<show::SquareChosen>(choose(g, 2)));
    QCOMPARE(game.pendingSquare(), 1);
}

void TicTacToeRoundTest::dealingBetweenPlayers()
{
    Game g;
    TicTacToeRound& game = g.round;
    g.s.values = QQueue<double>(kPlainDeal);
    game.start();
    const int before = game.topic(0);
    // Under "Once" a wrong answer leaves the topics as dealt.
    play(g, {{0, false}});
    QCOMPARE(game.topic(0), before);
    QVERIFY(g.s.values.isEmpty());

    // Under "Between Players" every answer, right or wrong, deals the free squares again.
    game.chooseDealing(TopicDealing::BetweenPlayers);
    g.s.values = QQueue<double>({0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8});
    play(g, {{0, false}});
    // Topic 5 is full after two squares: the redraws use up the script and go on with topic 1.
    QCOMPARE(game.topic(0), 5);
    QCOMPARE(game.topic(1), 5);
    QCOMPARE(game.topic(2), 1);
    QVERIFY(g.s.values.isEmpty());
    g.s.values = QQueue<double>({0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6, 0.6});
    play(g, {{0, true}});
    QCOMPARE(game.mark(0), Mark::X); // X and O each answered wrong: X again
    QCOMPARE(game.topic(1), 4);

    // The answer that ends the game deals the free squares too.
    play(g, {{3, true}, {1, true}, {4, true}});
    g.s.values = QQueue<double>({0.0, 0.2, 0.4, 0.6});
    play(g, {{2, true}});
    QCOMPARE(game.status(), GameStatus::XWon); // X: 0, 1, 2
    QVERIFY(g.s.values.isEmpty());
    QCOMPARE(game.topic(5), 1);
    QCOMPARE(game.topic(8), 4);
}

void TicTacToeRoundTest::abandonedQuestionKeepsTheTurn()
{
    // Without banks no question can be asked: the square is given up again.
    Game g(9, false);
    TicTacToeRound& game = g.round;
    game.start();
    QVERIFY(hasEffect<show::QuestionWithdrawn>(game.chooseSquare(4)));
    QCOMPARE(game.status(), GameStatus::XToMove);
    QVERIFY(!game.questionPending());
    QVERIFY(!game.isClaimed(4));
    QCOMPARE(game.refusal(4), Refusal::None);
}

void TicTacToeRoundTest::scoresCountAcrossGames()
{
    Game g;
    TicTacToeRound& game = g.round;
    for (int n = 0; n < 3; ++n) {
        game.start();
        // Whoever starts wins the left column.
        play(g, {{0, true}, {1, true}, {3, true}, {2, true}, {6, true}});
    }
    // X, then O (the loser), then X again.
    QCOMPARE(game.xWins(), 2);
    QCOMPARE(game.oWins(), 1);
    QCOMPARE(game.catGames(), 0);
}

void TicTacToeRoundTest::questionTopic_data()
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

void TicTacToeRoundTest::questionTopic()
{
    QFETCH(int, square);
    QFETCH(double, r);
    QFETCH(int, topic);
    QFETCH(int, computerTopic);
    QFETCH(bool, drawn);
    // Level 1 is empty in every bank, so that the draw of the topic is the only draw.
    Game g(0, false);
    for (const quiz::BankLayout& l :
         quiz::bankLayoutsOf(quiz::BankWindow::ScriptureTicTacToeWindow))
        g.write(l.fileName, test::topicBank(l.key, {0, 9, 9, 9}));
    QVERIFY(g.round.load().empty());
    TicTacToeRound& game = g.round;
    g.s.values = QQueue<double>(kPlainDeal);
    game.start();
    g.s.values = QQueue<double>({r});
    QVERIFY(hasEffect<show::SquareChosen>(game.chooseSquare(square)));
    QCOMPARE(game.questionTopic(), topic);
    QCOMPARE(game.computerTopic(), computerTopic);
    QCOMPARE(g.s.values.isEmpty(), drawn);
    // A new game forgets the computer's choice. X ends this one on the right column, the last
    // question asked on square 8, which lets the computer choose.
    QVERIFY(!game.questionPending());
    game.chooseLevel(2);
    play(g, {{2, true}, {0, true}, {5, true}, {1, true}, {8, true}});
    QCOMPARE(game.status(), GameStatus::XWon);
    QVERIFY(game.computerTopic() != 0);
    g.s.values = QQueue<double>(kPlainDeal);
    game.start();
    QCOMPARE(game.computerTopic(), 0);
}

// ---- Whole games through the commands ------------------------------------------------------

void TicTacToeRoundTest::wholeGames_data()
{
    // The moves in turn, X first: a square and whether its question is answered right.
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("status");
    QTest::addColumn<QList<int>>("line");
    QTest::addColumn<QList<int>>("scores"); // X wins, O wins, cat games

    QTest::newRow("X on the top row")
        << Moves{{0, true}, {3, true}, {1, true}, {4, true}, {2, true}} << "XXXOO...."
        << int(GameStatus::XWon) << QList<int>{0, 1, 2} << QList<int>{1, 0, 0};
    QTest::newRow("O on the bottom row")
        << Moves{{0, true}, {6, true}, {1, false}, {7, true}, {4, true}, {8, true}} << "X...X.OOO"
        << int(GameStatus::OWon) << QList<int>{6, 7, 8} << QList<int>{0, 1, 0};
    QTest::newRow("X on the left column")
        << Moves{{0, true}, {1, true}, {3, true}, {2, true}, {6, true}} << "XOOX..X.."
        << int(GameStatus::XWon) << QList<int>{0, 3, 6} << QList<int>{1, 0, 0};
    QTest::newRow("O on the middle column after misses")
        << Moves{{0, true}, {1, true}, {3, false}, {4, true}, {2, false}, {7, true}} << "XO..O..O."
        << int(GameStatus::OWon) << QList<int>{1, 4, 7} << QList<int>{0, 1, 0};
    QTest::newRow("X on the diagonal")
        << Moves{{0, true}, {1, true}, {4, true}, {2, true}, {8, true}} << "XOO.X...X"
        << int(GameStatus::XWon) << QList<int>{0, 4, 8} << QList<int>{1, 0, 0};
    QTest::newRow("X on the anti-diagonal")
        << Moves{{2, true}, {0, true}, {4, true}, {1, true}, {6, true}} << "OOX.X.X.."
        << int(GameStatus::XWon) << QList<int>{2, 4, 6} << QList<int>{1, 0, 0};
    // A wrong answer passes the turn: X misses twice, O completes the right column.
    QTest::newRow("wrong answers pass the turn")
        << Moves{{0, false}, {2, true}, {0, false}, {5, true}, {4, true}, {8, true}} << "..O.XO..O"
        << int(GameStatus::OWon) << QList<int>{2, 5, 8} << QList<int>{0, 1, 0};
    QTest::newRow("every answer wrong: nobody moves on")
        << Moves{{0, false}, {1, false}, {2, false}, {3, false}} << "........."
        << int(GameStatus::XToMove) << QList<int>{} << QList<int>{0, 0, 0};
    // Both miss the last free square but one before X takes it.
    QTest::newRow("a draw") << Moves{{0, true},  {1, true},  {2, true}, {4, true},
                                     {7, true},  {6, true},  {3, true}, {5, true},
                                     {8, false}, {8, false}, {8, true}}
                            << "XOXXOOOXX" << int(GameStatus::CatWon) << QList<int>{}
                            << QList<int>{0, 0, 1};
    QTest::newRow("a draw with the last square missed first")
        << Moves{{0, true}, {1, true}, {2, true},  {4, true},  {3, true}, {6, true},
                 {5, true}, {8, true}, {7, false}, {7, false}, {7, true}}
        << "XOXXOXOXO" << int(GameStatus::CatWon) << QList<int>{} << QList<int>{0, 0, 1};
}

void TicTacToeRoundTest::wholeGames()
{
    QFETCH(Moves, moves);
    QFETCH(QString, board);
    QFETCH(int, status);
    QFETCH(QList<int>, line);
    QFETCH(QList<int>, scores);

    Game g;
    QVERIFY(g.loadEffects.empty());
    TicTacToeRound& round = g.round;
    g.s.values = QQueue<double>(kPlainDeal);
    QCOMPARE(kinds(round.start()), (QStringList{"gameStarted", "boardChanged"}));
    for (const auto& [square, right] : moves) {
        QVERIFY(round.inProgress());
        const Mark player = round.turn();
        const TicTacToeEffects chosen = round.chooseSquare(square);
        QCOMPARE(kinds(chosen),
                 (QStringList{QString("squareChosen(%1)").arg(square), "questionShown"}));
        QVERIFY(round.questionPending());
        QVERIFY(!round.questionOptionsEnabled());
        // The question comes from the square's topic, or the computer's for topic 5.
        if (round.topic(square) != ComputerChoosesTopic)
            QCOMPARE(round.questionTopic(), round.topic(square));
        QVERIFY(round.question().current().questionText.startsWith(
            QStringLiteral("T%1 1-").arg(round.questionTopic())));
        round.chooseAnswer(right ? rightPanel(round) : wrongPanel(round));
        QVERIFY(!round.questionPending());
        QVERIFY(round.questionOptionsEnabled());
        QCOMPARE(round.mark(square), right ? player : Mark::None);
    }
    QCOMPARE(boardText(round), board);
    QCOMPARE(int(round.status()), status);
    QCOMPARE(round.startEnabled(), !round.inProgress());
    if (line.isEmpty()) {
        QVERIFY(!round.winningLine());
    } else {
        QVERIFY(round.winningLine());
        QCOMPARE((QList<int>{round.winningLine()->at(0), round.winningLine()->at(1),
                             round.winningLine()->at(2)}),
                 line);
    }
    QCOMPARE((QList<int>{round.xWins(), round.oWins(), round.catGames()}), scores);
    // Nothing more is taken once the game is over, and Start begins the next one.
    if (!round.inProgress()) {
        QCOMPARE(noticeText(round.chooseSquare(board.indexOf('.') < 0 ? 0 : board.indexOf('.'))),
                 QString("Please Click Start to Continue"));
        QCOMPARE(kinds(round.start()), (QStringList{"gameStarted", "boardChanged"}));
        QCOMPARE(boardText(round), QString("........."));
        QVERIFY(!round.winningLine());
    } else {
        QVERIFY(round.start().empty());
    }
}

void TicTacToeRoundTest::commandEffects_data()
{
    // What a command returns in a game where X has chosen square 0 and its question shows.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QString>("notice");

    QTest::newRow("right answer") << "right"
                                  << QStringList{"judged(%1 right)", "boardChanged", "correct",
                                                 "pause"}
                                  << "(0 boxes)";
    QTest::newRow("wrong answer") << "wrong"
                                  << QStringList{"pointer(nodrop)", "judged(%1 wrong)",
                                                 "boardChanged", "incorrect", "pause"}
                                  << "(0 boxes)";
    QTest::newRow("second answer")
        << "twice" << QStringList{TopicNotice} << "Please Click Topic to Continue";
    QTest::newRow("another square while one is pending")
        << "square" << QStringList{TopicNotice} << "Please Click Topic to Continue";
    QTest::newRow("panel out of range") << "panel 4" << QStringList{} << "(0 boxes)";
}

void TicTacToeRoundTest::commandEffects()
{
    QFETCH(QString, command);
    QFETCH(QStringList, effects);
    QFETCH(QString, notice);

    Game g;
    TicTacToeRound& round = g.round;
    // Before any game the squares and the answer panels ask for Start.
    QCOMPARE(noticeText(round.chooseSquare(0)), QString("Please Click Start to Continue"));
    QCOMPARE(noticeText(round.chooseAnswer(0)), QString("Please Click Start to Continue"));
    QCOMPARE(noticeText(round.revealAnswer()), QString("Please Click Start to Continue"));
    round.start();
    // No question yet in this game: the answer panels ask for a topic, counting no attempt.
    QCOMPARE(noticeText(round.chooseAnswer(0)), QString("Please Click Topic to Continue"));
    QCOMPARE(round.question().clicks(), 0);
    QCOMPARE(kinds(round.chooseSquare(0)), (QStringList{"squareChosen(0)", "questionShown"}));

    TicTacToeEffects result;
    if (command == "right") {
        result = round.chooseAnswer(rightPanel(round));
    } else if (command == "wrong") {
        result = round.chooseAnswer(wrongPanel(round));
    } else if (command == "twice") {
        round.chooseAnswer(wrongPanel(round));
        result = round.chooseAnswer(rightPanel(round));
        QCOMPARE(round.mark(0), Mark::None);
    } else if (command == "square") {
        result = round.chooseSquare(1);
        QCOMPARE(round.pendingSquare(), 0);
    } else if (command == "panel 4") {
        result = round.chooseAnswer(4);
        QVERIFY(round.questionPending());
    }
    // The judged panel is the one the command answered.
    const int judged = command == "right" ? rightPanel(round) : wrongPanel(round);
    for (QString& effect : effects) {
        if (effect.contains("%1"))
            effect = effect.arg(judged);
    }
    QCOMPARE(kinds(result), effects);
    QCOMPARE(noticeText(result), notice);
    for (const auto& effect : result) {
        if (const auto* box = std::get_if<effects::Notice>(&effect)) {
            QCOMPARE(box->title, QString("Activity Directions"));
            QVERIFY(box->warning);
            QVERIFY(box->beepFirst);
        }
        if (const auto* judged = std::get_if<show::AnswerJudged>(&effect))
            QCOMPARE(judged->panel, command == "right" ? rightPanel(round) : wrongPanel(round));
    }
}

void TicTacToeRoundTest::selfGradedGame()
{
    Game g;
    TicTacToeRound& round = g.round;
    round.chooseLevel(1);
    round.chooseDifficulty(1);
    QVERIFY(round.question().selfGraded());
    round.start();
    QCOMPARE(kinds(round.chooseSquare(0)), (QStringList{"squareChosen(0)", "questionShown"}));
    QVERIFY(!round.verdictAwaited());
    // D reveals the correct answer.
    QCOMPARE(kinds(round.chooseAnswer(3)), QStringList{"answerRevealed"});
    QVERIFY(round.verdictAwaited());
    // Asked again while Yes and No wait.
    const TicTacToeEffects again = round.revealAnswer();
    QCOMPARE(noticeText(again), quiz::selectYesNoText());
    QVERIFY(round.verdictAwaited());
    // Yes: the verdict sounds before the board changes; X claims the square.
    QCOMPARE(kinds(round.giveVerdict(true)),
             (QStringList{"verdictTaken", "correct", "boardChanged"}));
    QCOMPARE(round.mark(0), Mark::X);
    QVERIFY(!round.verdictAwaited());
    // A second verdict and a further reveal change nothing.
    QVERIFY(round.giveVerdict(true).empty());
    QVERIFY(round.revealAnswer().empty());
    QCOMPARE(round.turn(), Mark::O);

    // O reveals with the panel and says No: the square stays free and the turn passes.
    round.chooseSquare(1);
    QCOMPARE(kinds(round.revealAnswer()), QStringList{"answerRevealed"});
    QCOMPARE(kinds(round.giveVerdict(false)),
             (QStringList{"verdictTaken", "incorrect", "boardChanged"}));
    QCOMPARE(round.mark(1), Mark::None);
    QCOMPARE(round.turn(), Mark::X);
    // A Yes without a question asked claims nothing.
    QVERIFY(round.giveVerdict(true).empty());
    QCOMPARE(boardText(round), QString("X........"));
}

void TicTacToeRoundTest::answerKeys()
{
    Game g;
    TicTacToeRound& round = g.round;
    round.start();
    round.chooseSquare(0);
    // In multiple-choice play every key answers as its panel.
    const int wrong = wrongPanel(round);
    QCOMPARE(kinds(round.pressAnswerKey(wrong)).mid(0, 2),
             (QStringList{"pointer(nodrop)", QString("judged(%1 wrong)").arg(wrong)}));
    QCOMPARE(round.turn(), Mark::O);

    // In self-graded play only D counts, and it reveals.
    round.chooseDifficulty(1);
    round.chooseSquare(1);
    for (int panel : {0, 1, 2})
        QVERIFY(round.pressAnswerKey(panel).empty());
    QCOMPARE(round.question().clicks(), 0);
    QCOMPARE(kinds(round.pressAnswerKey(3)), QStringList{"answerRevealed"});
}

void TicTacToeRoundTest::computerChoosesTheLevel()
{
    Game g;
    TicTacToeRound& round = g.round;
    round.start();
    round.chooseLevel(5);
    QVERIFY(round.question().computerChoosesLevel());
    // The level is drawn at every question, before the question itself.
    for (const auto& [r, level] : {std::pair{0.0, 1}, std::pair{0.3, 2}, std::pair{0.75, 4}}) {
        g.s.values = QQueue<double>({r});
        const int square = round.turn() == Mark::X ? 0 : 1;
        round.chooseSquare(square);
        QCOMPARE(round.question().level(), level);
        QVERIFY(round.question().current().questionText.startsWith(
            QStringLiteral("T1 %1-").arg(level)));
        round.chooseAnswer(wrongPanel(round));
    }
    // A fixed level again.
    round.chooseLevel(3);
    QVERIFY(!round.question().computerChoosesLevel());
    g.s.values = QQueue<double>({0.0});
    round.chooseSquare(2);
    QVERIFY(round.question().current().questionText.startsWith("T2 3-"));
}

void TicTacToeRoundTest::exhaustedPoolNoticeComesBeforeTheQuestion()
{
    Game g(1);
    TicTacToeRound& round = g.round;
    g.s.values = QQueue<double>(kPlainDeal);
    round.start();
    QCOMPARE(kinds(round.chooseSquare(0)), (QStringList{"squareChosen(0)", "questionShown"}));
    round.chooseAnswer(wrongPanel(round));
    // Topic 1's only level-1 question was asked: the pool starts again, without a beep.
    const TicTacToeEffects effects = round.chooseSquare(1);
    QCOMPARE(
        kinds(effects),
        (QStringList{"squareChosen(1)", "all(Level 1 questions for this Topic)", "questionShown"}));
    const auto& all = std::get<effects::AllDisplayed>(effects.at(1));
    QCOMPARE(all.items, QString("Level 1 questions for this Topic"));
    QVERIFY(!all.beepFirst);
}

void TicTacToeRoundTest::loadStopsAtTheFirstBadBank()
{
    Game g(3, false);
    QFile::remove(g.dir.path() + "/OTTXT.Fil");
    QFile::remove(g.dir.path() + "/DCTXT2.Fil");
    const TicTacToeEffects effects = g.round.load();
    QCOMPARE(kinds(effects), QStringList{"loadError(OTTXT.Fil)"});
    QVERIFY(std::get<effects::LoadError>(effects.front()).place.contains("OTTXT.Fil"));
    // The bank read before the failure keeps its questions; the ones after it are not read.
    QCOMPARE(g.round.bank(1).pool(1).n(), 3);
    QCOMPARE(g.round.bank(3).pool(1).n(), 0);

    // A level with nothing to ask frees the square: the box without a beep, then the board.
    g.round.start();
    const TicTacToeEffects nothing = g.round.chooseSquare(4);
    QCOMPARE(kinds(nothing), (QStringList{"squareChosen(4)", "pointer", NoQuestionsNotice,
                                          "questionWithdrawn", "boardChanged"}));
    const auto& box = std::get<effects::Notice>(nothing.at(2));
    QCOMPARE(box.title, QString("Activity Information"));
    QCOMPARE(box.text, quiz::noQuestionsText());
    QVERIFY(!box.warning);
    QVERIFY(!box.beepFirst);
    QCOMPARE(std::get<show::SquareChosen>(nothing.front()).square, 4);
    QVERIFY(g.round.wasAsked(4));
    QCOMPARE(g.round.turn(), Mark::X);
    QVERIFY(!g.round.question().shown());

    // The reset forgets the banks' questions.
    g.round.resetQuestions();
    QCOMPARE(g.round.bank(1).pool(1).n(), 0);
    QCOMPARE(g.round.bank(1).layout().fileName, QString("NTSCTXT.Fil"));
}

void TicTacToeRoundTest::failedReloadClosesTheWindow()
{
    Game g(3, false);
    // Topic 1, level 1: a question whose choice list is empty makes the draw read the bank again.
    g.write("NTSCTXT.Fil", test::bankBytes({{{"T1 1-1", "*R*W*W*W*"}, {"T1 1-2", ""}},
                                            test::generatedSection(2, 1),
                                            test::generatedSection(3, 1),
                                            test::generatedSection(4, 1)}));
    QVERIFY(g.round.load().empty());
    g.s.values = QQueue<double>(kPlainDeal);
    g.round.start();
    QFile::remove(g.dir.path() + "/NTSCTXT.Fil");
    g.s.values = QQueue<double>({0.9});
    const TicTacToeEffects effects = g.round.chooseSquare(0);
    QCOMPARE(kinds(effects), (QStringList{"squareChosen(0)", "loadError()", "close"}));
    QVERIFY(std::get<effects::LoadError>(effects.at(1)).place.isEmpty());
}

void TicTacToeRoundTest::whatIsEnabled()
{
    Game g;
    TicTacToeRound& round = g.round;
    QVERIFY(round.startEnabled());
    QVERIFY(round.questionOptionsEnabled());
    round.start();
    QVERIFY(!round.startEnabled());
    QVERIFY(round.questionOptionsEnabled());
    round.chooseSquare(0);
    QVERIFY(!round.questionOptionsEnabled());
    round.chooseAnswer(rightPanel(round));
    QVERIFY(round.questionOptionsEnabled());
    // A new difficulty withdraws the question on show: the answer panels ask for a topic again.
    round.chooseSquare(3);
    round.chooseAnswer(wrongPanel(round));
    round.chooseDifficulty(0);
    QVERIFY(!round.question().shown());
    QCOMPARE(noticeText(round.chooseAnswer(0)), QString("Please Click Topic to Continue"));
}

void TicTacToeRoundTest::noQuestionToAsk_data()
{
    QTest::addColumn<QByteArray>("bank"); // topic 1's bank; empty for none at all
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<bool>("refusedAgain");
    QTest::newRow("no bank read") << QByteArray() << 0 << false;
    QTest::newRow("empty level") << test::topicBank(1, {0, 2, 2, 2}) << 0 << false;
    QTest::newRow("empty level, self-graded") << test::topicBank(1, {0, 2, 2, 2}) << 1 << false;
    // Type 1 questions cannot be asked in self-graded play.
    QTest::newRow("only type 1, self-graded")
        << test::bankBytes({{{"1Pick one", "*A*B*C*D*"}, {"1Pick another", "*E*F*G*H*"}},
                            test::generatedSection(2, 1),
                            test::generatedSection(3, 1),
                            test::generatedSection(4, 1)})
        << 1 << true;
}

void TicTacToeRoundTest::noQuestionToAsk()
{
    QFETCH(QByteArray, bank);
    QFETCH(int, difficulty);
    QFETCH(bool, refusedAgain);
    Game g(3, false);
    if (!bank.isEmpty()) {
        g.write("NTSCTXT.Fil", bank);
        QVERIFY(g.round.load().empty());
    }
    TicTacToeRound& round = g.round;
    round.chooseDifficulty(difficulty);
    g.s.values = QQueue<double>(kPlainDeal);
    round.start();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const TicTacToeEffects effects = round.chooseSquare(0);
        QStringList expected{"squareChosen(0)", "pointer", NoQuestionsNotice, "questionWithdrawn",
                             "boardChanged"};
        // The refused questions were marked as shown: the second draw starts the pool again.
        if (refusedAgain && attempt == 2)
            expected.insert(1, "all(Level 1 questions for this Topic)");
        QCOMPARE(kinds(effects), expected);
        QCOMPARE(noticeText(effects), quiz::noQuestionsText());
        // The square is free again and the same player chooses once more.
        QCOMPARE(round.turn(), Mark::X);
        QVERIFY(!round.questionPending());
        QVERIFY(round.questionOptionsEnabled());
        QVERIFY(!round.question().shown());
        QCOMPARE(noticeText(round.chooseAnswer(0)), QString("Please Click Topic to Continue"));
    }
    QCOMPARE(boardText(round), QString("........."));
}

// Many games with random squares, answers and options: after every command the round's facts
// agree with each other.
void TicTacToeRoundTest::randomGamesKeepTheRules()
{
    Game g(2);
    g.s.generator.emplace(20261215u);
    std::mt19937 player(7u);
    const auto chance = [&player](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(player) < percent;
    };
    TicTacToeRound& round = g.round;
    int finished = 0;
    int commands = 0;

    const auto checkFacts = [&](const TicTacToeEffects& effects) {
        ++commands;
        QCOMPARE(round.startEnabled(), !round.inProgress());
        QCOMPARE(round.questionOptionsEnabled(), !round.questionPending());
        int claimed = 0;
        std::array<int, TopicCount + 1> topics{};
        for (int i = 0; i < SquareCount; ++i) {
            if (round.isClaimed(i))
                ++claimed;
            else
                ++topics.at(std::size_t(round.topic(i)));
        }
        QCOMPARE(round.claimedCount(), claimed);
        for (int t = 1; t <= TopicCount; ++t)
            QVERIFY(topics.at(std::size_t(t)) <= 2);
        QVERIFY(!(round.questionPending() && round.isClaimed(round.pendingSquare())));
        if (const auto line = round.winningLine()) {
            const Mark winner = round.status() == GameStatus::XWon ? Mark::X : Mark::O;
            QVERIFY(round.status() == GameStatus::XWon || round.status() == GameStatus::OWon);
            for (int i : *line)
                QCOMPARE(round.mark(i), winner);
        } else {
            QVERIFY(round.status() != GameStatus::XWon && round.status() != GameStatus::OWon);
        }
        if (round.catGame())
            QCOMPARE(claimed, SquareCount);
        QCOMPARE(round.xWins() + round.oWins() + round.catGames(), finished);
        // A box comes only as the directions, the no-questions box or the Yes/No reminder.
        for (const auto& effect : effects) {
            if (const auto* box = std::get_if<effects::Notice>(&effect))
                QVERIFY(box->text.startsWith("Please") || box->text == quiz::noQuestionsText());
            QVERIFY(!std::holds_alternative<effects::LoadError>(effect));
        }
    };

    for (int game = 0; game < 60; ++game) {
        round.chooseDealing(chance(50) ? TopicDealing::BetweenPlayers : TopicDealing::Once);
        round.chooseDifficulty(chance(30) ? 1 : 0);
        round.chooseLevel(std::uniform_int_distribution<int>(1, 5)(player));
        checkFacts(round.start());
        QVERIFY(round.inProgress());
        for (int move = 0; move < 60 && round.inProgress(); ++move) {
            const int square = std::uniform_int_distribution<int>(0, SquareCount - 1)(player);
            const bool free = !round.isClaimed(square);
            const Mark mover = round.turn();
            const TicTacToeEffects chosen = round.chooseSquare(square);
            checkFacts(chosen);
            QCOMPARE(hasEffect<show::SquareChosen>(chosen), free);
            if (!hasEffect<show::QuestionShown>(chosen))
                continue;
            const bool right = chance(60);
            TicTacToeEffects answered;
            if (round.question().selfGraded()) {
                checkFacts(round.revealAnswer());
                answered = round.giveVerdict(right);
            } else {
                answered = round.chooseAnswer(right ? rightPanel(round) : wrongPanel(round));
            }
            if (!round.inProgress())
                ++finished;
            checkFacts(answered);
            QVERIFY(hasEffect<show::BoardChanged>(answered));
            QCOMPARE(round.mark(square), right ? mover : Mark::None);
        }
        QVERIFY(!round.inProgress());
    }
    QCOMPARE(round.xWins() + round.oWins() + round.catGames(), 60);
    QVERIFY(round.xWins() > 0 && round.oWins() > 0);
    QVERIFY(commands > 600);
}

KORVEL_TEST_CLASS(TicTacToeRoundTest)
#include "TicTacToeRoundTest.moc"
