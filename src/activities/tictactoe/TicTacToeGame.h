#pragma once

#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace korvel::tictactoe {

enum class Mark : qint8 { None, X, O };

// What the status line says: nothing before the first game, whose turn it is, or how the last
// game ended.
enum class GameStatus { NotStarted, XToMove, OToMove, XWon, OWon, CatWon };

// When topics are dealt: at the start of a game only, or also after every answer.
enum class TopicDealing { Once = 0, BetweenPlayers = 1 };

// Why a square click is refused.
enum class Refusal { None, NoGame, Claimed, QuestionPending };

constexpr int SquareCount = 9;
// Topics 1..4 have a question bank each; topic 5 lets the computer choose one of them.
constexpr int TopicCount = 5;
constexpr int ComputerChoosesTopic = 5;
constexpr int BankTopicCount = 4;

using Line = std::array<int, 3>;

// The board of the tic-tac-toe quiz: nine squares with a topic or a mark, the turn, the pending
// question's square, the outcome and the running scores. The window draws it; the question
// play tells it whether an answer was right.
class TicTacToeGame {
public:
    // A uniform number in [0, 1), the window's random generator.
    using Random = std::function<double()>;

    explicit TicTacToeGame(Random random);

    GameStatus status() const { return m_status; }
    bool inProgress() const;
    // X or O while a game is in progress, None otherwise.
    Mark turn() const;

    Mark mark(int square) const { return m_marks.at(std::size_t(square)); }
    bool isClaimed(int square) const { return mark(square) != Mark::None; }
    // The square's topic 1..5; 0 before the first deal.
    int topic(int square) const { return m_topics.at(std::size_t(square)); }
    // Whether a question was ever asked on the square (its bevel is raised from then on).
    bool wasAsked(int square) const { return m_asked.at(std::size_t(square)); }
    bool questionPending() const { return m_questionPending; }
    int pendingSquare() const { return m_pendingSquare; }
    int claimedCount() const { return m_claimedCount; }
    // The line that won the last game, while its colours show.
    std::optional<Line> winningLine() const { return m_winningLine; }
    bool catGame() const { return m_status == GameStatus::CatWon; }

    // Games won by X, by O, and cat games, for as long as the window stays open.
    qint32 xWins() const { return m_xWins; }
    qint32 oWins() const { return m_oWins; }
    qint32 catGames() const { return m_catGames; }

    TopicDealing dealing() const { return m_dealing; }
    void setDealing(TopicDealing dealing) { m_dealing = dealing; }

    // Clears the marks, lets the loser of the last game start (X after a cat game and in the
    // first game) and deals topics on all nine squares.
    void startGame();
    // Puts a topic on every free square, no topic on more than two squares of one deal.
    void dealTopics();

    Refusal refusal(int square) const;
    // Makes the square pending when the click is allowed.
    bool chooseSquare(int square);
    // The claim rules for the pending square: a right answer claims it for the player to move;
    // the turn passes either way; a claim may end the game; under BetweenPlayers the free
    // squares are dealt again.
    void answer(bool right);
    // No question could be asked for the pending square: it is free again and the same player
    // chooses again.
    void abandonQuestion();
    // The bank topic 1..4 of the pending square's question: the square's own, or on a square
    // that lets the computer choose, one drawn now.
    int drawQuestionTopic();
    // The topic the computer drew for the last question; 0 where the square named its own.
    int computerTopic() const { return m_computerTopic; }

    // The line that a claim of square p completes, searched in the order column, row, diagonal
    // 0-4-8, diagonal 2-4-6.
    static std::optional<Line> completedLine(const std::array<Mark, SquareCount>& marks, int p);

private:
    int drawTopic(const std::array<int, TopicCount + 1>& useCount);
    void checkBoardOutcome();

    Random m_random;
    std::array<Mark, SquareCount> m_marks{};
    std::array<int, SquareCount> m_topics{};
    std::array<bool, SquareCount> m_asked{};
    GameStatus m_status = GameStatus::NotStarted;
    TopicDealing m_dealing = TopicDealing::Once;
    std::optional<Line> m_winningLine;
    int m_pendingSquare = 0;
    bool m_questionPending = false;
    int m_computerTopic = 0;
    int m_claimedCount = 0;
    qint32 m_xWins = 0;
    qint32 m_oWins = 0;
    qint32 m_catGames = 0;
};

} // namespace korvel::tictactoe
