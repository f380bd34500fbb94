#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace korvel {
class RandomSource;
}

namespace korvel::wordgames {

constexpr int HangmanLevels = 5;

enum class HangmanWordSet { Gospel, Other };

// The built-in words of one set, level by level (index 0 is level 1).
const std::array<QStringList, HangmanLevels>& hangmanWordTable(HangmanWordSet set);
// The miss counter a word of the level starts from: 6, 6, 4, 2, 0.
int hangmanHandicap(int level);

// The five level lists of the loaded set with their draw-without-repeat marks. Loading the other
// set keeps the marks and counts; loading the gospel set clears them.
class HangmanWordLists {
public:
    void loadGospel();
    void loadOther();
    void clear();

    struct Drawn {
        QString word;
        int handicap = 0;
    };
    // Draws the next word of level 1..5. `notice` runs (with "Level n") before a level's
    // cycle starts over; the repeated draw is bounded and falls back to the next free slot.
    Drawn pick(int level, RandomSource& random, const std::function<void(const QString&)>& notice);

    int wordCount(int level) const { return int(m_words.at(std::size_t(level - 1)).size()); }
    int drawCount(int level) const { return m_drawCount.at(std::size_t(level - 1)); }
    bool isUsed(int level, int slot) const;
    const QStringList& words(int level) const { return m_words.at(std::size_t(level - 1)); }
    // The set loaded last.
    HangmanWordSet wordSet() const { return m_set; }

private:
    void loadTable(HangmanWordSet set);
    std::array<QStringList, HangmanLevels> m_words;
    std::array<QList<bool>, HangmanLevels> m_used;
    std::array<int, HangmanLevels> m_drawCount{};
    HangmanWordSet m_set = HangmanWordSet::Gospel;
};

QString wordUsageText(const QString& levelName);

} // namespace korvel::wordgames
