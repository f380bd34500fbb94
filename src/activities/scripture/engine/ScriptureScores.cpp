/*
 * Keeps the players' turn and scores: choosePlayers starts everything over, scoreRight and
 * addToTotal grow the points earned and the total that the percentage is taken from, and passTurn
 * moves the turn.
 */
#include "ScriptureScores.h"

namespace korvel::scripture {

void ScriptureScores::choosePlayers(int count)
{
    // A count outside 1..4 is clamped, so 0 gives one player and 7 gives four.
    m_playerCount = qint16(qBound(1, count, 4));
    m_currentPlayer = 1;
    m_pointsEarned = 0;
    m_totalPoints = 0;
    m_playerScores.fill(0);
}

void ScriptureScores::scoreRight(int points)
{
    m_pointsEarned += points;
    if (m_playerCount >= 2)
        m_playerScores[std::size_t(m_currentPlayer - 1)] += points;
}

void ScriptureScores::passTurn()
{
    if (m_playerCount <= 1)
        return;
    ++m_currentPlayer;
    if (m_currentPlayer > m_playerCount)
        m_currentPlayer = 1;
}

void ScriptureScores::addToTotal(int points)
{
    m_totalPoints += points;
    if (m_totalPoints > 0)
        m_percentCorrect = percentOf(m_pointsEarned, m_totalPoints);
}

qint16 ScriptureScores::percentOf(qint32 earned, qint32 total)
{
    if (total <= 0)
        return 0;
    // Widened to 64 bits so earned x 100 cannot overflow; 7 of 9 points gives 700 / 9 = 77.
    return qint16(qint64(earned) * 100 / total);
}

} // namespace korvel::scripture
