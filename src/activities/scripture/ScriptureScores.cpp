#include "ScriptureScores.h"

namespace korvel::scripture {

void ScriptureScores::choosePlayers(int count)
{
    PlayerCount = qint16(qBound(1, count, 4));
    CurrentPlayer = 1;
    PointsEarned = 0;
    TotalPoints = 0;
    PlayerScores.fill(0);
}

void ScriptureScores::scoreRight(int points)
{
    PointsEarned += points;
    if (PlayerCount >= 2)
        PlayerScores[std::size_t(CurrentPlayer - 1)] += points;
}

void ScriptureScores::passTurn()
{
    if (PlayerCount <= 1)
        return;
    ++CurrentPlayer;
    if (CurrentPlayer > PlayerCount)
        CurrentPlayer = 1;
}

void ScriptureScores::addToTotal(int points)
{
    TotalPoints += points;
    if (TotalPoints > 0)
        PercentCorrect = percentOf(PointsEarned, TotalPoints);
}

qint16 ScriptureScores::percentOf(qint32 earned, qint32 total)
{
    if (total <= 0)
        return 0;
    return qint16(qint64(earned) * 100 / total);
}

} // namespace korvel::scripture
