/*
 * Turns the compiled-in puzzle tables into the same two entry tables a puzzle file fills. The grid
 * rows become the pattern in Down element 0, each word's four texts fill the following elements,
 * and a terminator goes after each table; the counts are then read back from the terminators'
 * places. The exceptions give, for particular puzzles, the Down runs that the full check must
 * accept without an entry.
 */
#include "CrosswordBuiltIns.h"

namespace korvel::crossword {

namespace {
// Written into the numberText slot after each table's last entry; countBeforeTerminator finds it
// there to recover the count.
const QString BuiltInTerminator = QStringLiteral("End");

void writeEntry(CrosswordEntry& entry, const BuiltInCrosswordWord& word)
{
    entry.numberText = crosswordNumberText(word.number);
    entry.answer = QString::fromLatin1(word.answer);
    entry.clue = QString::fromLatin1(word.clue);
    entry.startCell = QString::number(word.startCell);
}

// The count is the last element before the terminator, as the draw walks the table.
template <std::size_t N> int countBeforeTerminator(const std::array<CrosswordEntry, N>& table)
{
    // With entries in elements 1 to n, the terminator sits at n + 1, so i - 1 is n. A table
    // without a terminator counts 0.
    for (std::size_t i = 1; i < N; ++i) {
        if (table[i].numberText == BuiltInTerminator)
            return int(i) - 1;
    }
    return 0;
}
} // namespace

QString BuiltInCrossword::pattern() const
{
    QString p;
    for (const char* row : rows)
        p += QString::fromLatin1(row);
    // A row ".1#" becomes " 1*"; "1" is already the numbered-cell mark and stays as it is.
    p.replace(QLatin1Char('.'), LetterCellMark);
    p.replace(QLatin1Char('#'), BlockedCellMark);
    return p;
}

const BuiltInCrossword* builtInCrossword(CrosswordLevel level, int number)
{
    if (number < 1 || number > PuzzlesPerLevel)
        return nullptr;
    const auto& table =
        level == CrosswordLevel::Level1 ? builtInCrosswordsLevel1() : builtInCrosswordsLevel2();
    return &table.at(std::size_t(number - 1));
}

void setBuiltInPuzzle(CrosswordPuzzle& puzzle, CrosswordLevel level, int number)
{
    const BuiltInCrossword* source = builtInCrossword(level, number);
    if (!source)
        return;
    puzzle.down[0].numberText = source->pattern();
    std::size_t d = 1;
    for (const BuiltInCrosswordWord& word : source->down)
        writeEntry(puzzle.down.at(d++), word);
    puzzle.down.at(d).numberText = BuiltInTerminator;
    std::size_t a = 1;
    for (const BuiltInCrosswordWord& word : source->across)
        writeEntry(puzzle.across.at(a++), word);
    puzzle.across.at(a).numberText = BuiltInTerminator;

    puzzle.downCount = countBeforeTerminator(puzzle.down);
    puzzle.acrossCount = countBeforeTerminator(puzzle.across);
}

CrosswordExceptions builtInCrosswordExceptions(CrosswordLevel level, int number)
{
    CrosswordExceptions exceptions;
    if (level == CrosswordLevel::Level1) {
        // With Level 1's 13 columns, cells 44, 57 and 70 are three consecutive cells of one
        // column, so they form a Down run.
        if (number == 14)
            exceptions.downRunsWithoutEntry = {{44, 57, 70}};
        if (number == 17)
            exceptions.downRunsWithoutEntry = {{40, 53, 66}, {83, 96}};
    } else {
        if (number == 18)
            exceptions.downRunsWithoutEntry = {{109, 127}};
        if (number == 19)
            exceptions.downRunsWithoutEntry = {{99, 117}};
    }
    return exceptions;
}

} // namespace korvel::crossword
