/*
 * Keeps the five level lists of the loaded word set and draws words from them without repeats.
 * Each level has a used mark per word slot and a draw count. pick resets a level's marks and
 * count, and runs the notice, once its cycle is spent. Loading the other set keeps the marks;
 * loading the gospel set clears them first.
 */
#include "HangmanWords.h"

#include <algorithm>

#include "FreeSlotDraw.h"

namespace korvel::wordgames {

int hangmanHandicap(int level)
{
    // Out-of-range levels are clamped first, so level 0 gives 6 and level 9 gives 0.
    static constexpr int handicaps[HangmanLevels] = {6, 6, 4, 2, 0};
    return handicaps[std::clamp(level, 1, HangmanLevels) - 1];
}

QString wordUsageText(const QString& levelName)
{
    // QChar(13) breaks the message into two lines.
    return QStringLiteral("All ") + levelName + QStringLiteral(" Words have been used!") +
           QChar(13) + QStringLiteral("The program will begin using ") + levelName +
           QStringLiteral(" Words again.");
}

void HangmanWordLists::clear()
{
    for (int i = 0; i < HangmanLevels; ++i) {
        m_words.at(std::size_t(i)).clear();
        m_used.at(std::size_t(i)).clear();
        m_drawCount.at(std::size_t(i)) = 0;
    }
}

void HangmanWordLists::loadTable(HangmanWordSet set)
{
    m_set = set;
    const auto& table = hangmanWordTable(set);
    for (std::size_t i = 0; i < std::size_t(HangmanLevels); ++i) {
        m_words.at(i) = table.at(i);
        // Marks of slots the new list still has are kept; new slots start unmarked.
        m_used.at(i).resize(table.at(i).size(), false);
        // A draw count larger than the new list's size is cut down to that size, so a spent cycle
        // still restarts.
        m_drawCount.at(i) = std::min(m_drawCount.at(i), int(table.at(i).size()));
    }
}

void HangmanWordLists::loadGospel()
{
    // Clearing before loading is what resets the gospel set's marks; loadTable alone would keep
    // them.
    clear();
    loadTable(HangmanWordSet::Gospel);
}

void HangmanWordLists::loadOther()
{
    loadTable(HangmanWordSet::Other);
}

bool HangmanWordLists::isUsed(int level, int slot) const
{
    if (level < 1 || level > HangmanLevels)
        return false;
    const auto& used = m_used.at(std::size_t(level - 1));
    // Slots are 1-based; slot 0 or a slot past the list reads as unused.
    return slot >= 1 && slot <= used.size() && used.at(slot - 1);
}

HangmanWordLists::Drawn HangmanWordLists::pick(int level, RandomSource& random,
                                               const std::function<void(const QString&)>& notice)
{
    level = std::clamp(level, 1, HangmanLevels);
    const std::size_t l = std::size_t(level - 1);
    auto& used = m_used.at(l);
    const int n = int(m_words.at(l).size());
    // An empty level yields an empty word with handicap 0.
    if (n == 0)
        return {};
    const bool allMarked = std::all_of(used.begin(), used.end(), [](bool u) { return u; });
    // Example: a level of 3 words with 3 already drawn starts over. The notice runs before the
    // marks are cleared, and the draw then picks from a fresh cycle.
    if (m_drawCount.at(l) >= n || allMarked) {
        if (notice)
            notice(QStringLiteral("Level ") + QString::number(level));
        std::fill(used.begin(), used.end(), false);
        m_drawCount.at(l) = 0;
    }
    const int s = drawFreeSlot(n, random, [&used](int k) { return used.at(k - 1); });
    // The predicate is given 1-based slots; a result of 0 means no slot was found and yields an
    // empty word.
    if (s == 0)
        return {};
    used[s - 1] = true;
    ++m_drawCount.at(l);
    return {m_words.at(l).at(s - 1), hangmanHandicap(level)};
}

} // namespace korvel::wordgames
