/*
 * Holds one word-scrambler session: six level pools drawn without repetition, the word in play
 * with its scrambled form and typed attempt, and the players' scores. load sizes the used flags to
 * the word lists and must come first; setPlayers, setLevel and setPlayerOption adjust the session
 * between words. startWord draws through pick and scrambles the word, typeKey builds the attempt,
 * and check scores it, passing the turn through endWord. Each started word adds 5 to m_possible,
 * which accuracy divides into.
 */
#include "ScramblerGame.h"

#include <algorithm>
#include <cmath>

#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
constexpr int kMaxRedraws = 1000;
}

void ScramblerGame::load(const ScrambleLevels& levels)
{
    *this = ScramblerGame{};
    m_levels = levels;
    for (int l = 0; l < ScrambleLevelCount; ++l)
        m_used.at(std::size_t(l)) = QList<bool>(levels.words.at(std::size_t(l)).size(), false);
}

void ScramblerGame::setPlayers(int count)
{
    // Changing the count restarts the scoring: every player's total and the possible points are
    // cleared.
    m_playerCount = std::clamp(count, 1, 4);
    m_scores.fill(0);
    m_possible = 0;
    m_currentPlayer = 1;
}

void ScramblerGame::setLevel(int level)
{
    m_level = std::clamp(level, 1, ScrambleLevelCount);
}

bool ScramblerGame::isUsed(int level, int slot) const
{
    // Level and slot are 1-based; any index outside the pools reads as unused.
    if (level < 1 || level > ScrambleLevelCount)
        return false;
    const auto& used = m_used.at(std::size_t(level - 1));
    return slot >= 1 && slot <= used.size() && used.at(slot - 1);
}

bool ScramblerGame::startWord(RandomSource& random)
{
    if (m_wordInPlay)
        return false;
    m_levelAdvanced = false;
    bool any = false;
    for (const QStringList& w : m_levels.words)
        any = any || !w.isEmpty();
    if (!any)
        return false;
    // Five points are counted as possible before the draw, the most a first-attempt right answer
    // earns.
    m_possible += 5;
    // A used-up level (an empty one included) gives way to the next; the loop is bounded by the
    // six levels since at least one has words.
    for (int step = 0; step <= ScrambleLevelCount && levelDrawn() >= levelSize(); ++step) {
        const std::size_t l = std::size_t(m_level - 1);
        std::fill(m_used.at(l).begin(), m_used.at(l).end(), false);
        m_drawCount.at(l) = 0;
        // Levels cycle: 3 becomes 4, and 6 becomes 1.
        m_level = m_level % ScrambleLevelCount + 1;
        m_levelAdvanced = true;
        m_wordFinished = true; // the new level draws its own word
    }
    pick(random);
    m_scrambled = scrambleWord(m_word, random);
    m_typed.clear();
    m_attemptState = 1;
    m_wordInPlay = true;
    return true;
}

void ScramblerGame::pick(RandomSource& random)
{
    // A word left unfinished (the level changed by hand, say) is scrambled anew, not replaced.
    if (levelDrawn() != 0 && !m_wordFinished && !m_word.isEmpty())
        return;
    m_wordFinished = false;
    const std::size_t l = std::size_t(m_level - 1);
    auto& used = m_used.at(l);
    const int n = levelSize();
    if (m_drawCount.at(l) >= n) {
        std::fill(used.begin(), used.end(), false);
        m_drawCount.at(l) = 0;
    }
    int slot = 0;
    // Random draws come first: n = 10 and r = 0.37 give slot int(3.7) + 1 = 4, and the clamp keeps
    // r below 1 so k never exceeds n. Up to 1000 draws of used slots are retried before the scan
    // below takes the first unused one, so a slot is found whenever any is left.
    for (int tries = 0; tries < kMaxRedraws && slot == 0; ++tries) {
        const double r = std::clamp(random.next(), 0.0, 0.999999);
        const int k = std::min(int(r * n) + 1, n);
        if (!used.at(k - 1))
            slot = k;
    }
    for (int k = 1; slot == 0 && k <= n; ++k) {
        if (!used.at(k - 1))
            slot = k;
    }
    used[slot - 1] = true;
    ++m_drawCount.at(l);
    // Words and hints share slot order, so one slot picks both.
    m_word = m_levels.words.at(l).at(slot - 1);
    m_hint = m_levels.hints.at(l).at(slot - 1);
}

ScramblerGame::Key ScramblerGame::typeKey(char16_t key)
{
    if (!m_wordInPlay)
        return Key::Ignored;
    if (key == u'\b') {
        if (m_typed.isEmpty())
            return Key::Ignored;
        m_typed.chop(1);
        return Key::Removed;
    }
    // The attempt never grows longer than the word; further letters are refused.
    if (m_typed.size() >= m_word.size())
        return Key::Full;
    m_typed.append(QChar(key).toUpper());
    return Key::Added;
}

ScramblerGame::Check ScramblerGame::check()
{
    if (!m_wordInPlay)
        return Check::NotInPlay;
    const bool first = m_attemptState == 1;
    if (m_typed == m_word) {
        // A right answer earns 5 points on the first attempt and 3 on the second, for the player
        // whose turn it is; only under player option 1 does it also pass the turn.
        m_scores.at(std::size_t(m_currentPlayer - 1)) += first ? 5 : 3;
        m_wordFinished = true;
        m_wordInPlay = false;
        m_attemptState = 3;
        if (m_playerOption == 1)
            endWord(true);
        return first ? Check::RightFirst : Check::RightSecond;
    }
    if (first) {
        m_attemptState = 2;
        m_typed.clear();
        return Check::WrongFirst;
    }
    m_wordFinished = true;
    m_wordInPlay = false;
    m_attemptState = 3;
    // A second wrong attempt always ends the word and passes the turn.
    endWord(true);
    return Check::WrongSecond;
}

void ScramblerGame::endWord(bool passTurn)
{
    if (passTurn && m_playerCount > 1)
        m_currentPlayer = m_currentPlayer % m_playerCount + 1;
    ++m_attemptState;
    m_typed.clear();
}

int ScramblerGame::accuracy() const
{
    if (m_possible <= 0)
        return 0;
    // Only player 1's score counts: 8 of 15 possible gives floor((0.5333 + 0.005) x 100) = 53.
    return int(std::floor((double(m_scores.at(0)) / m_possible + 0.005) * 100));
}

} // namespace korvel::wordgames
