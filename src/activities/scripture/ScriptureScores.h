#pragma once

#include <QtGlobal>
#include <array>

namespace korvel::scripture {

// The players, their turn and their scores in the scripture window. Scores are 32-bit: a long
// evening of play must not wrap a player's total.
struct ScriptureScores {
    qint16 PlayerCount = 1;
    qint16 CurrentPlayer = 1;
    std::array<qint32, 4> PlayerScores{};
    qint32 PointsEarned = 0;
    qint32 TotalPoints = 0;
    qint16 PercentCorrect = 0;

    // A Players option was chosen: everything starts again for `count` players.
    void choosePlayers(int count);
    // A right answer worth `points`: the points earned and, with two or more players, the
    // current player's score grow.
    void scoreRight(int points);
    // The next player's turn (1 follows the last); nothing changes with one player.
    void passTurn();
    // One-player play: the question's value joins the total and the percentage follows.
    void addToTotal(int points);
    qint32 currentScore() const { return PlayerScores[std::size_t(CurrentPlayer - 1)]; }

    // earned x 100 / total, rounded down, in integers (no floating-point rounding surprises);
    // 0 for a total of 0.
    static qint16 percentOf(qint32 earned, qint32 total);
};

} // namespace korvel::scripture
