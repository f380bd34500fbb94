#include "TicTacToeGame.h"

#include <utility>

namespace korvel::tictactoe {

TicTacToeGame::TicTacToeGame(Random random) : m_random(std::move(random)) {}

bool TicTacToeGame::inProgress() const
{
    return m_status == GameStatus::XToMove || m_status == GameStatus::OToMove;
}

Mark TicTacToeGame::turn() const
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

void TicTacToeGame::startGame()
{
    m_marks.fill(Mark::None);
    m_winningLine.reset();
    m_questionPending = false;
    m_computerTopic = 0;
    // The loser of the last game starts; X after a cat game and in the window's first game.
    m_status = m_status == GameStatus::XWon ? GameStatus::OToMove : GameStatus::XToMove;
    m_claimedCount = 0;
    dealTopics();
}

int TicTacToeGame::drawTopic(const std::array<int, TopicCount + 1>& useCount)
{
    // Topics are drawn again while the drawn one already lies on two squares. A random source
    // that keeps repeating one value must not hang the window: after many draws the next topic
    // with room is taken.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int t = int(m_random() * TopicCount + 1);
        if (t >= 1 && t <= TopicCount && useCount.at(std::size_t(t)) < 2)
            return t;
    }
    for (int t = 1; t <= TopicCount; ++t) {
        if (useCount.at(std::size_t(t)) < 2)
            return t;
    }
    return 1;
}

void TicTacToeGame::dealTopics()
{
    std::array<int, TopicCount + 1> useCount{};
    for (int i = 0; i < SquareCount; ++i) {
        if (isClaimed(i))
            continue;
        const int t = drawTopic(useCount);
        ++useCount[std::size_t(t)];
        m_topics[std::size_t(i)] = t;
    }
}

Refusal TicTacToeGame::refusal(int square) const
{
    if (!inProgress())
        return Refusal::NoGame;
    if (square < 0 || square >= SquareCount || isClaimed(square))
        return Refusal::Claimed;
    if (m_questionPending)
        return Refusal::QuestionPending;
    return Refusal::None;
}

bool TicTacToeGame::chooseSquare(int square)
{
    if (refusal(square) != Refusal::None)
        return false;
    m_pendingSquare = square;
    m_questionPending = true;
    m_asked[std::size_t(square)] = true;
    return true;
}

void TicTacToeGame::answer(bool right)
{
    if (!m_questionPending || !inProgress())
        return;
    m_questionPending = false;
    const Mark player = turn();
    if (right) {
        ++m_claimedCount;
        m_marks[std::size_t(m_pendingSquare)] = player;
    }
    m_status = player == Mark::X ? GameStatus::OToMove : GameStatus::XToMove;
    if (right)
        checkBoardOutcome();
    if (m_dealing == TopicDealing::BetweenPlayers)
        dealTopics();
}

void TicTacToeGame::abandonQuestion()
{
    m_questionPending = false;
}

int TicTacToeGame::drawQuestionTopic()
{
    const int squareTopic = topic(m_pendingSquare);
    m_computerTopic = 0;
    if (squareTopic == ComputerChoosesTopic)
        m_computerTopic = qBound(1, int(m_random() * BankTopicCount + 1), BankTopicCount);
    return m_computerTopic != 0 ? m_computerTopic : squareTopic;
}

std::optional<Line> TicTacToeGame::completedLine(const std::array<Mark, SquareCount>& marks, int p)
{
    auto complete = [&marks](const Line& line) {
        const Mark first = marks.at(std::size_t(line[0]));
        return first != Mark::None && marks.at(std::size_t(line[1])) == first &&
               marks.at(std::size_t(line[2])) == first;
    };
    const int c = p % 3;
    const int r = p - p % 3;
    for (const Line& line :
         {Line{c, c + 3, c + 6}, Line{r, r + 1, r + 2}, Line{0, 4, 8}, Line{2, 4, 6}}) {
        if (complete(line))
            return line;
    }
    return std::nullopt;
}

void TicTacToeGame::checkBoardOutcome()
{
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
