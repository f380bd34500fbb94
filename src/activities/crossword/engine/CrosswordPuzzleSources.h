#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "CrosswordPuzzleFile.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::crossword {

enum class CrosswordSubject { GospelRelated = 0, AnySubject = 1 };

// The per-level draw pools and the puzzle files of a level that failed since one last opened.
struct PuzzlePools {
    std::array<quiz::DrawWithoutRepeat, 2> builtIn;
    std::array<quiz::DrawWithoutRepeat, 2> file;
    std::array<std::array<bool, PuzzlesPerLevel>, 2> failedFiles{};
    // The files there that did not load and were named to the user in this opening.
    std::array<std::array<bool, PuzzlesPerLevel>, 2> namedFiles{};

    PuzzlePools() { clear(); }
    void clear();
    quiz::DrawWithoutRepeat& pool(CrosswordSubject subject, CrosswordLevel level);
    const quiz::DrawWithoutRepeat& pool(CrosswordSubject subject, CrosswordLevel level) const;
    int failedCount(CrosswordLevel level) const;
};

// The puzzle a draw leaves in use: its number, its file (the last one tried) and its tables.
struct DrawnPuzzle {
    qint16 number = 0;
    QString fileName;
    CrosswordPuzzle puzzle;
    // What the user is to be told, one place a line ("Cwpge3.Fil, record 12"): after a draw that
    // loaded, the files there that did not load and were not named before in this opening; after
    // one that gave up, why nothing loads (the files there that did not load, or else the names of
    // every file of the level).
    QStringList problemPlaces;
};

// The items text of the all-displayed notice of every puzzle pool.
inline const QString PuzzlePoolWords = QStringLiteral("Puzzles for this Subject and Level");

// "Cwpge" + n + ".Fil" at Level 1, "Cwpgh" + n + ".Fil" at Level 2.
QString puzzleFileName(CrosswordLevel level, int number);

// The puzzle file `name` of the program folder, read within its byte bound and checked; a file
// missing is refused as Missing, one too large or unreadable as Unreadable.
CrosswordPuzzleFileResult readPuzzleFile(const ProgramFolder& folder, const QString& name,
                                         CrosswordLevel level);

enum class PuzzleDrawResult { Loaded, LoadError };

// showRandomPuzzle: empties the drawn puzzle, reseeds the generator, draws a
// number from the pool of the current subject and level (a full pool starts over after
// `allDisplayed` has run with PuzzlePoolWords) and loads that puzzle, built in or from its file in
// `folder`. A file that is missing or refused counts as drawn and another number is drawn; a
// refused file is named in `drawn.problemPlaces` once per opening. Once every file of the level
// has failed since one last loaded, the draw gives up with LoadError, an empty puzzle and that
// level's file pool emptied, so that the next try starts afresh.
PuzzleDrawResult loadRandomPuzzle(PuzzlePools& pools, CrosswordSubject subject,
                                  CrosswordLevel level, DrawnPuzzle& drawn, RandomSource& random,
                                  const ProgramFolder& folder,
                                  const std::function<void(const QString&)>& allDisplayed);

} // namespace korvel::crossword
