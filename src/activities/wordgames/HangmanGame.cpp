/*
 * Holds one hangman word's play: its capital letters, the letters guessed, the slots found, the
 * miss count and the gallows stages drawn. The solved and lost tallies carry over from word to
 * word. startWord must come before guess. guess either fills slots or calls drawStage for one or
 * more stages, in fixed or random order, and marks the word solved or lost.
 */
#include "HangmanGame.h"

#include <algorithm>

#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
// A scripted or faulty generator must not hold the game in a redraw loop.
constexpr int kMaxRedraws = 1000;

// Maps A..Z to 0..25. Any other character, including lowercase, gives -1 and is rejected by every
// caller.
int letterIndex(QChar letter)
{
    const char16_t c = letter.unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') : -1;
}
} // namespace

void HangmanGame::clear()
{
    *this = HangmanGame{};
}

void HangmanGame::startWord(const QString& word, int handicap)
{
    // The word starts from a fresh game, keeping only the two tallies.
    HangmanGame next;
    next.m_wordsSolved = m_wordsSolved;
    next.m_wordsLost = m_wordsLost;
    *this = next;
    // Only capitals A..Z fit the slots and the letter buttons; a longer word is cut to the slots.
    for (QChar c : word) {
        if (letterIndex(c) >= 0 && m_word.size() < HangmanSlots)
            m_word.append(c);
    }
    m_handicap = handicap;
}

bool HangmanGame::guessed(QChar letter) const
{
    const int i = letterIndex(letter);
    return i >= 0 && m_guessed.at(std::size_t(i));
}

bool HangmanGame::stageShown(int stage) const
{
    return stage >= 1 && stage <= HangmanStages && m_stageMarks.at(std::size_t(stage));
}

HangmanGuess HangmanGame::guess(QChar letter, bool randomOrder, RandomSource& random)
{
    HangmanGuess result;
    const int index = letterIndex(letter);
    // A non-letter, a guess after the word is over, or a repeated letter returns the default
    // result and changes nothing.
    if (index < 0 || !inPlay() || m_guessed.at(std::size_t(index)))
        return result;
    m_guessed.at(std::size_t(index)) = true;

    for (int p = 0; p < m_word.size(); ++p) {
        if (m_word.at(p) == letter) {
            m_slotFound.at(std::size_t(p)) = true;
            result.filledSlots.append(p);
            ++m_found;
        }
    }
    if (!result.filledSlots.isEmpty()) {
        result.outcome = HangmanGuess::Outcome::Found;
        // m_found counts slots, not letters, so a letter found twice fills two slots at once.
        if (m_found == m_word.size()) {
            result.solved = true;
            m_over = true;
            ++m_wordsSolved;
        }
        return result;
    }

    result.outcome = HangmanGuess::Outcome::Missed;
    do {
        const HangmanMissStep step = drawStage(randomOrder, random);
        result.steps.append(step);
        ++m_handicap;
        if (step.lost) {
            m_over = true;
            ++m_wordsLost;
            break;
        }
    } while (m_handicap == 1 || m_handicap == 3 || m_handicap == 5);
    return result;
}

HangmanMissStep HangmanGame::drawStage(bool randomOrder, RandomSource& random)
{
    HangmanMissStep step;
    step.missCount = ++m_missCount;
    // The word is lost once the miss count reaches HangmanLossStage, in either order.
    step.lost = m_missCount >= HangmanLossStage;
    if (!randomOrder) {
        step.stage = m_missCount;
        if (m_missCount <= HangmanStages)
            m_stageMarks.at(std::size_t(m_missCount)) = true;
        return step;
    }
    // In random order a stage not yet shown is drawn. After all stages are shown, each further
    // miss repeats the last stage drawn.
    if (m_missCount <= HangmanStages) {
        int s = 0;
        for (int tries = 0; tries < kMaxRedraws; ++tries) {
            // Clamping keeps s within 1..HangmanStages even when next() returns 1 or more.
            const double r = std::clamp(random.next(), 0.0, 0.999999);
            s = int(r * HangmanStages) + 1;
            if (!m_stageMarks.at(std::size_t(s)))
                break;
            s = 0;
        }
        // When the redraws keep hitting stages already shown, the lowest stage not yet shown is
        // taken.
        for (int k = 1; s == 0 && k <= HangmanStages; ++k) {
            if (!m_stageMarks.at(std::size_t(k)))
                s = k;
        }
        m_stageMarks.at(std::size_t(s)) = true;
        m_randomStage = s;
    }
    step.stage = m_randomStage;
    return step;
}

} // namespace korvel::wordgames
