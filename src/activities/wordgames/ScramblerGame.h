#pragma once

#include <QList>
#include <QString>
#include <array>

#include "ScrambleWords.h"

namespace korvel {
class RandomSource;
}

namespace korvel::wordgames {

// The counts of the timed-word option; the window's timer ticks them down once a second.
struct ScramblerCountdown {
    static constexpr qint16 Untimed = 1;
    static constexpr qint16 Timed = 2;
    qint16 option = Untimed;
    qint16 state = 0;     // 0 off; from 1 on, counts the checks since the seconds were asked
    qint16 seconds = 0;   // the seconds asked for
    qint16 barSpan = 0;   // the seconds the bar spans, at most 10
    qint16 remaining = 0; // seconds left on the attempt
};

// The word scrambler's rules without widgets: the level pools drawn without repetition, the level
// advance when a level is used up, the typed attempt, the check with its points, the turns of up
// to four players and the one-player accuracy.
class ScramblerGame {
public:
    enum class Check { RightFirst, RightSecond, WrongFirst, WrongSecond, NotInPlay };
    enum class Key { Added, Removed, Ignored, Full };

    void load(const ScrambleLevels& levels);
    // One player... four players: scores and possible points cleared, player 1 to start.
    void setPlayers(int count);
    void setPlayerOption(int option) { m_playerOption = option == 1 ? 1 : 0; }
    void setLevel(int level);

    // Start/Next: moves on to the next level when the current one is used up (after 6 comes 1),
    // draws a word when the previous one is over, and scrambles it. False when no level has words.
    bool startWord(RandomSource& random);
    Key typeKey(char16_t key);
    Check check();

    int level() const { return m_level; }
    int levelSize() const { return m_levels.count(m_level); }
    int levelDrawn() const { return m_drawCount.at(std::size_t(m_level - 1)); }
    bool levelAdvanced() const { return m_levelAdvanced; }
    QString wordsUsedText() const { return wordsUsedPercentText(levelDrawn(), levelSize()); }
    const QString& word() const { return m_word; }
    const QString& hint() const { return m_hint; }
    const QString& scrambled() const { return m_scrambled; }
    const QString& typed() const { return m_typed; }
    int attemptState() const { return m_attemptState; }
    bool wordInPlay() const { return m_wordInPlay; }
    int playerCount() const { return m_playerCount; }
    int currentPlayer() const { return m_currentPlayer; }
    int playerOption() const { return m_playerOption; }
    qint32 score(int player) const { return m_scores.at(std::size_t(player - 1)); }
    qint32 possiblePoints() const { return m_possible; }
    // Int((score / possible + 0.005) x 100) for one player; 0 while nothing was possible.
    int accuracy() const;
    bool isUsed(int level, int slot) const;

private:
    void pick(RandomSource& random);
    void endWord(bool passTurn);

    ScrambleLevels m_levels;
    std::array<QList<bool>, ScrambleLevelCount> m_used;
    std::array<int, ScrambleLevelCount> m_drawCount{};
    int m_level = 1;
    bool m_levelAdvanced = false;
    bool m_wordFinished = false;
    bool m_wordInPlay = false;
    int m_attemptState = 0;
    QString m_word, m_hint, m_scrambled, m_typed;
    int m_playerCount = 1;
    int m_currentPlayer = 1;
    int m_playerOption = 0;
    // Wider than 16 bits: long sessions must not wrap.
    std::array<qint32, 4> m_scores{};
    qint32 m_possible = 0;
};

} // namespace korvel::wordgames
