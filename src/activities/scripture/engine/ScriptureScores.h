#pragma once

#include <QtGlobal>
#include <array>

namespace korvel::scripture {

// The players, their turn and their scores in the scripture window. Scores are 32-bit: a long
// evening of play must not wrap a player's total.
class ScriptureScores {
public:
    int playerCount() const { return m_playerCount; }
    // 1-based; 0 once the window has closed.
    int currentPlayer() const { return m_currentPlayer; }
    // The score of player 1..4.
    qint32 playerScore(int player) const { return m_playerScores.at(std::size_t(player - 1)); }
    qint32 currentScore() const { return playerScore(m_currentPlayer); }
    qint32 pointsEarned() const { return m_pointsEarned; }
    qint32 totalPoints() const { return m_totalPoints; }
    qint16 percentCorrect() const { return m_percentCorrect; }

    // A Players option was chosen: everything starts again for `count` players.
    void choosePlayers(int count);
    // A right answer worth `points`: the points earned and, with two or more players, the
    // current player's score grow.
    void scoreRight(int points);
    // The next player's turn (1 follows the last); nothing changes with one player.
    void passTurn();
    // One-player play: the question's value joins the total and the percentage follows.
    void addToTotal(int points);
    // The window closed: no players until the next load.
    void clear() { *this = ScriptureScores{0}; }

    // earned x 100 / total, rounded down, in integers (no floating-point rounding surprises);
    // 0 for a total of 0.
    static qint16 percentOf(qint32 earned, qint32 total);

    ScriptureScores() = default;

private:
    explicit ScriptureScores(int players) : m_playerCount(qint16(players)), m_currentPlayer(0) {}

    qint16 m_playerCount = 1;
    qint16 m_currentPlayer = 1;
    std::array<qint32, 4> m_playerScores{};
    qint32 m_pointsEarned = 0;
    qint32 m_totalPoints = 0;
    qint16 m_percentCorrect = 0;
};

} // namespace korvel::scripture
