#pragma once

#include <QtGlobal>
#include <array>
#include <optional>

#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizRound.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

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
// Question levels 1..4 in every bank.
constexpr int LevelCount = 4;

using Line = std::array<int, 3>;

// What a command asks of the window's question area and board, in their place among the sounds
// and boxes.
namespace show {
// A new game: the question area is emptied (no question, blank answer panels and reveal panel).
struct GameStarted {};
// A question is being drawn for `square`: it shows as pending, the question options are locked
// and the answer panels are made ready, until the draw's outcome follows.
struct SquareChosen {
    int square = 0;
};
// The drawn question with its choices, or in self-graded play the invitation to reveal it.
struct QuestionShown {};
// No question could be asked: the question panel says so again.
struct QuestionWithdrawn {};
// The chosen answer panel judged: marked right, or wrong with the correct one shown.
struct AnswerJudged {
    int panel = 0;
    bool right = false;
};
// Self-graded play: the correct answer and the Yes/No question.
struct AnswerRevealed {};
// Self-graded play: the verdict is in; the Yes/No buttons go.
struct VerdictTaken {};
// The board, the status line, the scores and what is enabled, as the round now stands.
struct BoardChanged {};

QString describe(const GameStarted&);
QString describe(const SquareChosen& e);
QString describe(const QuestionShown&);
QString describe(const QuestionWithdrawn&);
QString describe(const AnswerJudged& e);
QString describe(const AnswerRevealed&);
QString describe(const VerdictTaken&);
QString describe(const BoardChanged&);
} // namespace show

using TicTacToeEffects =
    Effects<show::GameStarted, show::SquareChosen, show::QuestionShown, show::QuestionWithdrawn,
            show::AnswerJudged, show::AnswerRevealed, show::VerdictTaken, show::BoardChanged>;

// The tic-tac-toe quiz without widgets: nine squares with a topic or a mark, the turn, the
// question asked for the pending square (drawn from the topic's bank at the chosen level and
// difficulty), its answer or self-graded verdict, the outcome and the running scores. Commands
// return what the window must do, in order; the window draws from the const accessors.
class TicTacToeRound {
public:
    // `random` and `folder` outlive the round; `window` names the four banks.
    TicTacToeRound(quiz::BankWindow window, RandomSource& random, const ProgramFolder& folder);

    // --- Banks ---
    // Reads the four banks; the first that cannot be read ends the load with its LoadError.
    // Every pool starts with no question used.
    TicTacToeEffects load();
    // The question state and the banks as before the load; the board stays.
    void resetQuestions();
    const quiz::QuestionBank& bank(int topic) const { return m_banks.at(std::size_t(topic - 1)); }

    // --- Options ---
    // Level 1..4, or 5 for a level the computer draws at every question.
    void chooseLevel(int choice) { m_quiz.chooseLevel(choice); }
    // Multiple choice (0) or self-graded (1); a question on show is withdrawn.
    void chooseDifficulty(int difficulty) { m_quiz.setDifficulty(difficulty); }
    void chooseDealing(TopicDealing dealing) { m_dealing = dealing; }
    TopicDealing dealing() const { return m_dealing; }

    // --- Commands ---
    // Start: clears the marks, lets the loser of the last game start (X after a cat game and in
    // the first game) and deals topics on all nine squares. Nothing while a game is in progress.
    TicTacToeEffects start();
    // A square clicked: refused with the directions box, or made pending with a question drawn
    // for it. When none can be drawn the square is free again and the same player chooses again.
    TicTacToeEffects chooseSquare(int square);
    // Answer panel A..D (0..3) clicked. In self-graded play D reveals the correct answer.
    TicTacToeEffects chooseAnswer(int panel);
    // The answer keys A..D: in self-graded play only D counts.
    TicTacToeEffects pressAnswerKey(int panel);
    // The reveal panel clicked (self-graded play).
    TicTacToeEffects revealAnswer();
    // Yes (true) or No to "Was Your Answer Correct?": Yes claims the square.
    TicTacToeEffects giveVerdict(bool yes);

    // --- The board ---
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
    Refusal refusal(int square) const;

    // Games won by X, by O, and cat games, for as long as the window stays open.
    qint32 xWins() const { return m_xWins; }
    qint32 oWins() const { return m_oWins; }
    qint32 catGames() const { return m_catGames; }

    // --- The question ---
    const quiz::QuizRound& question() const { return m_quiz; }
    // The bank topic 1..4 of the last question drawn: the square's own, or the computer's.
    int questionTopic() const { return m_questionTopic; }
    // The topic the computer drew for the last question; 0 where the square named its own.
    int computerTopic() const { return m_computerTopic; }

    // --- What is enabled ---
    bool startEnabled() const { return !inProgress(); }
    // The level and difficulty options wait while a question is pending.
    bool questionOptionsEnabled() const { return !m_questionPending; }
    // The Yes/No items of self-graded play.
    bool verdictAwaited() const { return m_quiz.awaitingVerdict(); }

private:
    void dealTopics();
    int drawTopic(const std::array<int, TopicCount + 1>& useCount);
    int drawQuestionTopic();
    void drawQuestion(TicTacToeEffects& effects);
    void judge(bool right);
    void checkBoardOutcome();
    // The "Activity Directions" box: click a topic, or Start when no game is in progress.
    effects::Notice clickToContinue() const;
    // The line that a claim of square p completes, searched in the order column, row, diagonal
    // 0-4-8, diagonal 2-4-6.
    static std::optional<Line> completedLine(const std::array<Mark, SquareCount>& marks, int p);

    RandomSource& m_random;
    const ProgramFolder& m_folder;
    std::array<quiz::QuestionBank, BankTopicCount> m_banks;
    quiz::QuizRound m_quiz;

    std::array<Mark, SquareCount> m_marks{};
    std::array<int, SquareCount> m_topics{};
    std::array<bool, SquareCount> m_asked{};
    GameStatus m_status = GameStatus::NotStarted;
    TopicDealing m_dealing = TopicDealing::Once;
    std::optional<Line> m_winningLine;
    int m_pendingSquare = 0;
    bool m_questionPending = false;
    int m_questionTopic = 0;
    int m_computerTopic = 0;
    int m_claimedCount = 0;
    qint32 m_xWins = 0;
    qint32 m_oWins = 0;
    qint32 m_catGames = 0;
};

} // namespace korvel::tictactoe
