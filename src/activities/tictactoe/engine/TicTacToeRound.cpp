/*
 * Implements the tic-tac-toe round without widgets. Each command checks the round's state, changes
 * the board and the quiz state, and returns an ordered list of effects for the window to carry
 * out. A game runs in this order: start deals topics, chooseSquare makes a square pending and
 * draws a question from its topic's bank, and then chooseAnswer, or revealAnswer followed by
 * giveVerdict, ends in judge. judge claims the square, passes the turn, looks for a finished game
 * and may deal topics again. m_questionPending and m_pendingSquare link chooseSquare to judge,
 * while m_quiz holds the state of the question itself.
 */
#include "TicTacToeRound.h"

#include "activities/quiz/engine/QuizTexts.h"
#include "files/RandomSource.h"

namespace korvel::tictactoe {

namespace {
const QString Directions = QStringLiteral("Activity Directions");
const QString Information = QStringLiteral("Activity Information");
} // namespace

QString show::describe(const GameStarted&)
{
    return QStringLiteral("gameStarted");
}
QString show::describe(const SquareChosen& e)
{
    return QStringLiteral("squareChosen(%1)").arg(e.square);
}
QString show::describe(const QuestionShown&)
{
    return QStringLiteral("questionShown");
}
QString show::describe(const QuestionWithdrawn&)
{
    return QStringLiteral("questionWithdrawn");
}
QString show::describe(const AnswerJudged& e)
{
    return QStringLiteral("judged(%1 %2)")
        .arg(e.panel)
        .arg(e.right ? QStringLiteral("right") : QStringLiteral("wrong"));
}
QString show::describe(const AnswerRevealed&)
{
    return QStringLiteral("answerRevealed");
}
QString show::describe(const VerdictTaken&)
{
    return QStringLiteral("verdictTaken");
}
QString show::describe(const BoardChanged&)
{
    return QStringLiteral("boardChanged");
}

TicTacToeRound::TicTacToeRound(quiz::BankWindow window, RandomSource& random,
                               const ProgramFolder& folder)
    : m_random(random), m_folder(folder)
{
    // The banks are indexed by topic minus one. Topics 1..4 each get the layout that the window
    // and the topic name.
    for (int topic = 1; topic <= BankTopicCount; ++topic)
        m_banks.at(std::size_t(topic - 1)) =
            quiz::QuestionBank(quiz::ticTacToeBankLayout(window, topic));
}

// --- Banks ---

TicTacToeEffects TicTacToeRound::load()
{
    TicTacToeEffects effects;
    // The load stops at the first bank that cannot be read, so the banks after it are not read and
    // only one LoadError is returned.
    for (quiz::QuestionBank& bank : m_banks) {
        if (const auto error = quiz::loadQuestionBank(m_folder, bank)) {
            effects.push_back(effects::LoadError{error->place(bank.layout().fileName)});
            break;
        }
    }
    // The marks are reset on every bank, even after a read error.
    for (quiz::QuestionBank& bank : m_banks)
        bank.resetMarks();
    return effects;
}

void TicTacToeRound::resetQuestions()
{
    m_quiz.reset();
    // Each bank is rebuilt from its own layout, which drops the loaded questions. The marks,
    // topics and win counts are not touched.
    for (quiz::QuestionBank& bank : m_banks)
        bank = quiz::QuestionBank(bank.layout());
}

// --- The board ---

bool TicTacToeRound::inProgress() const
{
    // Only the two to-move states count as a game. NotStarted and the three finished states refuse
    // squares and let Start run.
    return m_status == GameStatus::XToMove || m_status == GameStatus::OToMove;
}

Mark TicTacToeRound::turn() const
{
    switch (m_status) {
    case GameStatus::XToMove:
        return Mark::X;
    case GameStatus::OToMove:
        return Mark::O;
    default:
        return Mark::None;
    }
}

Refusal TicTacToeRound::refusal(int square) const
{
    if (!inProgress())
        return Refusal::NoGame;
    // The checks run in order, so a finished game reports NoGame before anything else. An index
    // outside 0..8 is reported as Claimed.
    if (square < 0 || square >= SquareCount || isClaimed(square))
        return Refusal::Claimed;
    if (m_questionPending)
        return Refusal::QuestionPending;
    return Refusal::None;
}

TicTacToeEffects TicTacToeRound::start()
{
    // Start does nothing during a game, so a game cannot be restarted halfway through.
    if (inProgress())
        return {};
    // m_asked is not cleared here, so a square's raised bevel lasts across games.
    m_quiz.withdraw();
    m_marks.fill(Mark::None);
    m_winningLine.reset();
    m_questionPending = false;
    m_computerTopic = 0;
    // The loser of the last game starts; X after a cat game and in the window's first game.
    m_status = m_status == GameStatus::XWon ? GameStatus::OToMove : GameStatus::XToMove;
    m_claimedCount = 0;
    // The topics are dealt after the marks are cleared, so all nine squares get a new topic.
    dealTopics();
    m_quiz.resetClicks();
    return {show::GameStarted{}, show::BoardChanged{}};
}

int TicTacToeRound::drawTopic(const std::array<int, TopicCount + 1>& useCount)
{
    // Topics are drawn again while the drawn one already lies on two squares. A random source
    // that keeps repeating one value must not hang the window: after many draws the next topic
    // with room is taken.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // For example, next() = 0.43 gives int(3.15) = 3. The range check on the next line drops
        // any value outside 1..5.
        const int t = int(m_random.next() * TopicCount + 1);
        if (t >= 1 && t <= TopicCount && useCount.at(std::size_t(t)) < 2)
            return t;
    }
    // After the random attempts fail, the lowest topic still used on fewer than two squares is
    // taken.
    for (int t = 1; t <= TopicCount; ++t) {
        if (useCount.at(std::size_t(t)) < 2)
            return t;
    }
    return 1;
}

void TicTacToeRound::dealTopics()
{
    // Index 0 stays unused so that topics 1..5 index the array directly. Five topics at two
    // squares each give ten places for at most nine squares, so some topic always has room.
    // Claimed squares keep their old topic and are not counted.
    std::array<int, TopicCount + 1> useCount{};
    for (int i = 0; i < SquareCount; ++i) {
        if (isClaimed(i))
            continue;
        const int t = drawTopic(useCount);
        ++useCount[std::size_t(t)];
        m_topics[std::size_t(i)] = t;
    }
}

effects::Notice TicTacToeRound::clickToContinue() const
{
    const QString what = inProgress() ? QStringLiteral("Topic") : QStringLiteral("Start");
    return {Directions, QStringLiteral("Please Click ") + what + QStringLiteral(" to Continue"),
            true, true};
}

// --- Squares and questions ---

TicTacToeEffects TicTacToeRound::chooseSquare(int square)
{
    // A refused click changes no state and only shows the directions box.
    if (refusal(square) != Refusal::None)
        return {clickToContinue()};
    m_pendingSquare = square;
    m_questionPending = true;
    m_asked[std::size_t(square)] = true;
    // The click count restarts for each square, so the extra directions box in chooseAnswer counts
    // only clicks on this question.
    m_quiz.resetClicks();
    TicTacToeEffects effects{show::SquareChosen{square}};
    drawQuestion(effects);
    return effects;
}

int TicTacToeRound::drawQuestionTopic()
{
    const int squareTopic = topic(m_pendingSquare);
    m_computerTopic = 0;
    // Topic 5 makes the computer draw a bank topic. For example, next() = 0.6 gives int(3.4) = 3.
    // qBound keeps a draw of next() = 1.0 at 4 instead of 5.
    if (squareTopic == ComputerChoosesTopic)
        m_computerTopic = qBound(1, int(m_random.next() * BankTopicCount + 1), BankTopicCount);
    return m_computerTopic != 0 ? m_computerTopic : squareTopic;
}

void TicTacToeRound::drawQuestion(TicTacToeEffects& effects)
{
    m_questionTopic = drawQuestionTopic();
    // When the computer chooses the level, a level is drawn for every question. For example, 4 ×
    // 0.3 + 1 = 2.2 gives level 2.
    if (m_quiz.computerChoosesLevel())
        m_quiz.setLevel(qBound(1, int(LevelCount * m_random.next() + 1), LevelCount));

    // The default is EmptyPool, so a topic outside 1..4 ends as "no questions" without reaching
    // the picker.
    quiz::PickResult result = quiz::PickResult::EmptyPool;
    if (m_questionTopic >= 1 && m_questionTopic <= BankTopicCount) {
        // The picker may call this callback. Its notice goes into effects before the effects of
        // the outcome that follows.
        const auto notice = [&effects](int pool) {
            effects.push_back(effects::AllDisplayed{quiz::topicLevelPoolWords(10 * pool), false});
        };
        result = quiz::pickPreparedQuestion(
            m_random, m_folder, m_banks.at(std::size_t(m_questionTopic - 1)),
            qBound(1, m_quiz.level(), LevelCount), m_quiz.difficulty(), m_quiz.current(),
            m_quiz.drawnIndex(), notice);
    }
    switch (result) {
    case quiz::PickResult::Drawn:
        m_quiz.questionShown();
        effects.push_back(show::QuestionShown{});
        return;
    case quiz::PickResult::LoadFailed:
        // The bank could not be read again: the window closes as it would at its load.
        effects.push_back(effects::LoadError{});
        effects.push_back(effects::Close{});
        return;
    case quiz::PickResult::EmptyPool:
    case quiz::PickResult::NoUsableEntry:
        break;
    }
    // Nothing to ask on this topic and level: the square is free again and the same player
    // chooses once more.
    effects.push_back(effects::Pointer{effects::PointerShape::Normal});
    effects.push_back(effects::Notice{Information, quiz::noQuestionsText(), false, false});
    m_questionPending = false;
    m_quiz.withdraw();
    effects.push_back(show::QuestionWithdrawn{});
    effects.push_back(show::BoardChanged{});
}

// --- Answers ---

TicTacToeEffects TicTacToeRound::chooseAnswer(int panel)
{
    // Clicks before a question is shown only bring the directions box.
    if (!m_quiz.shown())
        return {clickToContinue()};
    // The click is counted before it is judged, so every click after the first on the same
    // question adds the directions box below.
    m_quiz.countClick();
    const quiz::AnswerOutcome outcome = m_quiz.choose(panel);
    if (outcome == quiz::AnswerOutcome::Ignored)
        return {};
    // In self-graded play panel D asks for the reveal, which goes through the reveal path and its
    // own checks.
    if (outcome == quiz::AnswerOutcome::RevealRequested)
        return revealAnswer();

    TicTacToeEffects effects;
    if (m_quiz.clicks() > 1)
        effects.push_back(clickToContinue());
    if (outcome == quiz::AnswerOutcome::NotAnswerable)
        return effects;

    const bool right = outcome == quiz::AnswerOutcome::Right;
    if (!right)
        effects.push_back(effects::Pointer{effects::PointerShape::NoDrop});
    effects.push_back(show::AnswerJudged{panel, right});
    judge(right);
    effects.push_back(show::BoardChanged{});
    if (right)
        effects.push_back(effects::CorrectSound{});
    else
        effects.push_back(effects::IncorrectSound{});
    effects.push_back(effects::PauseAfterWrongAnswer{});
    return effects;
}

TicTacToeEffects TicTacToeRound::pressAnswerKey(int panel)
{
    // In self-graded play only key D (panel 3) reaches chooseAnswer. In multiple-choice play every
    // key does.
    if (m_quiz.selfGraded() && panel != 3)
        return {};
    return chooseAnswer(panel);
}

TicTacToeEffects TicTacToeRound::revealAnswer()
{
    if (!m_quiz.shown() || !inProgress())
        return {clickToContinue()};
    // Once the answer is revealed, a further click asks for Yes or No instead of revealing again.
    if (m_quiz.awaitingVerdict())
        return {effects::Notice{Directions, quiz::selectYesNoText(), true, true}};
    if (m_quiz.current().QuestionStatus == quiz::QuizRound::StatusVerdictTaken)
        return {};
    m_quiz.reveal();
    return {show::AnswerRevealed{}};
}

TicTacToeEffects TicTacToeRound::giveVerdict(bool yes)
{
    // When the quiz round takes no verdict, nothing changes and no effects are returned.
    if (!m_quiz.takeVerdict())
        return {};
    TicTacToeEffects effects{show::VerdictTaken{}};
    // The verdict sounds before the board changes.
    if (yes)
        effects.push_back(effects::CorrectSound{});
    else
        effects.push_back(effects::IncorrectSound{});
    judge(yes);
    effects.push_back(show::BoardChanged{});
    return effects;
}

// The claim rules for the pending square: a right answer claims it for the player to move; the
// turn passes either way; a claim may end the game; under BetweenPlayers the free squares are
// dealt again.
void TicTacToeRound::judge(bool right)
{
    // The guard stops a late answer or verdict from claiming a square after the game has ended or
    // the question was withdrawn.
    if (!m_questionPending || !inProgress())
        return;
    m_questionPending = false;
    const Mark player = turn();
    if (right) {
        ++m_claimedCount;
        m_marks[std::size_t(m_pendingSquare)] = player;
    }
    // The turn passes before the outcome check, so a win or cat game found there replaces the
    // to-move state.
    m_status = player == Mark::X ? GameStatus::OToMove : GameStatus::XToMove;
    if (right)
        checkBoardOutcome();
    // Under BetweenPlayers only the unclaimed squares are dealt again, including a square that was
    // just answered wrongly.
    if (m_dealing == TopicDealing::BetweenPlayers)
        dealTopics();
}

std::optional<Line> TicTacToeRound::completedLine(const std::array<Mark, SquareCount>& marks, int p)
{
    auto complete = [&marks](const Line& line) {
        const Mark first = marks.at(std::size_t(line[0]));
        return first != Mark::None && marks.at(std::size_t(line[1])) == first &&
               marks.at(std::size_t(line[2])) == first;
    };
    // Only the column and row through p, plus both diagonals, are checked. For example, p = 5
    // gives c = 2 and r = 3, so the lines checked are the column 2-5-8, the row 3-4-5, then 0-4-8
    // and 2-4-6.
    const int c = p % 3;
    const int r = p - p % 3;
    for (const Line& line :
         {Line{c, c + 3, c + 6}, Line{r, r + 1, r + 2}, Line{0, 4, 8}, Line{2, 4, 6}}) {
        if (complete(line))
            return line;
    }
    return std::nullopt;
}

void TicTacToeRound::checkBoardOutcome()
{
    // A win is checked before a full board, so a ninth claim that completes a line counts for X or
    // O and not as a cat game.
    if (const auto line = completedLine(m_marks, m_pendingSquare)) {
        m_winningLine = line;
        if (mark(line->at(0)) == Mark::X) {
            m_status = GameStatus::XWon;
            ++m_xWins;
        } else {
            m_status = GameStatus::OWon;
            ++m_oWins;
        }
    } else if (m_claimedCount == SquareCount) {
        m_status = GameStatus::CatWon;
        ++m_catGames;
    }
}

} // namespace korvel::tictactoe
