#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "files/TextFieldFile.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::wordgames {

constexpr int ScrambleLevelCount = 6;
constexpr int ScrambleMaxWordLength = 30;
// Slots of a level; level 3 has two more.
constexpr int scrambleCapacity(int level)
{
    return level == 3 ? 42 : 40;
}

// The six levels of a word file as the window holds them.
struct ScrambleLevels {
    std::array<QStringList, ScrambleLevelCount> words;
    std::array<QStringList, ScrambleLevelCount> hints;
    // The first record that does not read; the levels are then empty.
    std::optional<RecordProblem> problem;
    int count(int level) const { return int(words.at(std::size_t(level - 1)).size()); }
    bool isEmpty() const
    {
        for (const QStringList& w : words) {
            if (!w.isEmpty())
                return false;
        }
        return true;
    }
};

// Reads a word file by the window's rules: sections 1..5 end with an "END" record (read into a
// slot, not counted), a section that overfills its level runs on into the next level, level 6
// takes up to 40 records with "END" as an ordinary word. Missing "END" records and overfull
// sections read without error. A record that does not read (cut short by an unclosed quote or the
// end of the data, holding control characters, or a word longer than the scramble handles) is
// the file's problem, and no level holds a word.
ScrambleLevels readScrambleWords(const QByteArray& bytes);
// The word file `name` of the program folder, read within its byte bound and then as
// readScrambleWords reads it. A file missing, too large or unreadable is a problem of the file as
// a whole.
ScrambleLevels readScrambleWordFile(const ProgramFolder& folder, const QString& name);

// The content rules of a word file: five "END" records, every section within its level's room,
// words of 1..30 characters with no lower-case letter, complete records. Empty when it is sound.
QStringList checkScrambleWordFile(const QByteArray& bytes);

// A random arrangement of all characters of the word that differs from it; a word no
// arrangement can change (one character, or all alike) comes back as it is.
QString scrambleWord(const QString& word, RandomSource& random);

// The words-used share: 0 for an empty level, else Int((drawn / size + 0.005) x 100).
int scrambleWordsUsedPercent(int drawn, int size);
// The share as the gauge label shows it, with "%".
QString wordsUsedPercentText(int drawn, int size);

} // namespace korvel::wordgames
