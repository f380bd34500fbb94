#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "CrosswordPuzzle.h"

namespace korvel::crossword {

// Runs of two or more letter cells that may stand without an entry of their own, because their
// letters all belong to words of the other direction. Each run is given by all of its cells.
struct CrosswordExceptions {
    QList<QList<int>> downRunsWithoutEntry;
    QList<QList<int>> acrossRunsWithoutEntry;
};

// What the crossword window relies on when it shows, selects, writes and checks words: numbers
// match the pattern's numbered cells, every letter of a word lies on a letter cell of the grid
// (an Across word within its row), crossing words agree, and a cell that starts an Across and a
// Down word gives both the same number text. Also refuses entries without a capital-letter answer
// and tables longer than the model holds. One problem per line; empty when the puzzle is sound.
// `firstEntry`, when given, receives the entry the first problem belongs to, or nothing when
// that problem is not one entry's.
struct CrosswordEntryRef {
    CrosswordDirection direction;
    int index; // 1-based in its table
};
QStringList crosswordInvariantProblems(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                                       std::optional<CrosswordEntryRef>* firstEntry = nullptr);

// The full rules of a finished puzzle, on top of the invariants: a pattern of exactly the grid's
// size in "1", blank and "*"; every numbered cell starts a word; the cells before and after each
// word blocked or outside the grid; every letter cell in a word; every run of two or more letter
// cells a word, except the runs `exceptions` lists; the number texts, answers (2 to 10 capitals)
// and start-cell texts in their written form; each table in ascending order of number.
QStringList checkCrossword(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                           const CrosswordExceptions& exceptions = {});

} // namespace korvel::crossword
