#pragma once

#include <QString>
#include <functional>

#include "CrosswordPuzzleFile.h"
#include "CrosswordWindowState.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::crossword {

// The items text of the all-displayed notice of every puzzle pool.
inline const QString PuzzlePoolWords = QStringLiteral("Puzzles for this Subject and Level");

// "Cwpge" + n + ".Fil" at Level 1, "Cwpgh" + n + ".Fil" at Level 2.
QString puzzleFileName(CrosswordLevel level, int number);

// The puzzle file `name` of the program folder, read within its byte bound and checked; a file
// missing, too large or unreadable is refused as Missing.
CrosswordPuzzleFileResult readPuzzleFile(const ProgramFolder& folder, const QString& name,
                                         CrosswordLevel level);

enum class PuzzleDrawResult { Loaded, LoadError };

// showRandomPuzzle over the window's state: empties the puzzle, reseeds the generator, draws a
// number from the pool of the current subject and level (a full pool starts over after
// `allDisplayed` has run with PuzzlePoolWords) and loads that puzzle, built in or from its file in
// `folder`. A file that is missing or refused counts as drawn and another number is drawn; once
// every file of the level has failed since one last loaded, the draw gives up with LoadError,
// an empty puzzle and that level's file pool emptied, so that the next try starts afresh.
PuzzleDrawResult loadRandomPuzzle(CrosswordWindowState& state, RandomSource& random,
                                  const ProgramFolder& folder,
                                  const std::function<void(const QString&)>& allDisplayed);

} // namespace korvel::crossword
