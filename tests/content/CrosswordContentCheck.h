#pragma once

// The content rules for crossword clues and "Gospel Related" puzzle files, beyond what the window
// needs to load them: clue forms per level, exact file format, word counts per level, and how
// often an answer may come back across a level's files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "activities/crossword/engine/CrosswordPuzzle.h"

namespace korvel::test {

// Problems of one clue of `puzzle`: its characters and length for the level, underscore runs of
// the answer's length, the answer not standing in it, and "SAME AS n DOWN" / "SEE n DOWN FOR
// WORD" pointing at an entry of the same puzzle with the same answer.
QStringList checkCrosswordClue(crossword::CrosswordLevel level,
                               const crossword::CrosswordPuzzle& puzzle,
                               crossword::CrosswordDirection direction, int index);

// Problems of one puzzle file: read by the window's reader, written back byte for byte (so a
// stray record, line end or field is caught), every rule of a finished puzzle with no exception,
// the level's Down and Across counts, no answer twice and every clue in form.
QStringList checkCrosswordFile(const QString& name, const QByteArray& bytes,
                               crossword::CrosswordLevel level);

// Problems of a level's twenty files in `folder`: each present and sound, and no answer in more
// than three of them. `totals` gets one line per file with its Down, Across and word counts.
QStringList checkCrosswordFiles(const QString& folder, crossword::CrosswordLevel level,
                                QStringList* totals = nullptr);

struct NamedPuzzle {
    QString name;
    crossword::CrosswordPuzzle puzzle;
};

// The puzzle files of both levels in `folder` that the window's reader takes.
QList<NamedPuzzle> readCrosswordFolder(const QString& folder);

// An answer may come back in other files, but with the same clue in at most two of them, so that
// a player who does many puzzles keeps meeting new clues. `pairs` and `entries` get the count of
// distinct answer-and-clue pairs and of entries.
constexpr int MaxFilesPerPair = 2;
QStringList checkRepeatedPairs(const QList<NamedPuzzle>& puzzles, int* pairs = nullptr,
                               int* entries = nullptr);

} // namespace korvel::test
