#pragma once

#include <array>
#include <vector>

#include "CheckCrossword.h"
#include "CrosswordPuzzle.h"

namespace korvel::crossword {

// One word of a built-in puzzle.
struct BuiltInCrosswordWord {
    int number;
    const char* answer;
    int startCell;
    const char* clue;
};

// A built-in puzzle as its grid's eight rows ("1" a numbered letter cell, "." a letter cell, "#" a
// blocked cell) and its words in ascending order of number.
struct BuiltInCrossword {
    std::array<const char*, GridRows> rows;
    std::vector<BuiltInCrosswordWord> down;
    std::vector<BuiltInCrosswordWord> across;

    // The stored pattern: the rows joined, with "." as a blank and "#" as "*".
    QString pattern() const;
};

const std::array<BuiltInCrossword, PuzzlesPerLevel>& builtInCrosswordsLevel1();
const std::array<BuiltInCrossword, PuzzlesPerLevel>& builtInCrosswordsLevel2();
// Puzzle 1 to 20 of a level; nullptr for any other number.
const BuiltInCrossword* builtInCrossword(CrosswordLevel level, int number);

// Writes puzzle `number` of the level into emptied tables: the pattern in Down element 0, the
// entries, and "End" after the last entry of each table, then takes the counts from the places of
// the two terminators. A number outside 1 to 20 writes nothing.
void setBuiltInPuzzle(CrosswordPuzzle& puzzle, CrosswordLevel level, int number);

// The runs of letter cells that a built-in puzzle leaves without an entry on purpose.
CrosswordExceptions builtInCrosswordExceptions(CrosswordLevel level, int number);

} // namespace korvel::crossword
