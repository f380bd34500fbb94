/*
 * Draws a puzzle number for a subject and level and loads that puzzle. Subjects other than
 * AnySubject read it from a puzzle file in the program folder; AnySubject sets a built-in puzzle.
 * PuzzlePools holds one draw pool per level for built-in puzzles and one per level for files, plus
 * two sets of flags per level: files that failed since the last load, and files already named to
 * the user. loadRandomPuzzle empties the result and reseeds the generator before each draw. For
 * files it hands over to loadGospelPuzzleFile, which keeps drawing until a file loads or every
 * file of the level has failed. drawFromPool starts a used-up pool over before it draws.
 */
#include "CrosswordPuzzleSources.h"

#include "CrosswordBuiltIns.h"
#include "CrosswordPuzzleFile.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::crossword {

// The reader's record bound must cover the pattern record, every Down entry, the END record and
// every Across entry. Otherwise a full puzzle would be cut off as Truncated.
static_assert(bounds::PuzzleRecords >= 1 + MaxDownEntries + 1 + MaxAcrossEntries,
              "a puzzle's byte bound holds every record the window reads");

namespace {
// Level2 maps to 1 and any other level to 0, the index into each two-element array of PuzzlePools.
std::size_t levelIndex(CrosswordLevel level)
{
    return level == CrosswordLevel::Level2 ? 1 : 0;
}
} // namespace

void PuzzlePools::clear()
{
    // Both sources at both levels are sized to one slot per puzzle number and cleared, so every
    // pool starts a fresh cycle.
    for (auto* pools : {&builtIn, &file}) {
        for (quiz::DrawWithoutRepeat& pool : *pools) {
            pool.resize(PuzzlesPerLevel);
            pool.clear();
        }
    }
    // Failures and names are forgotten as well, so after a clear a broken file is counted and
    // named again.
    for (auto& failed : failedFiles)
        failed.fill(false);
    for (auto& named : namedFiles)
        named.fill(false);
}

quiz::DrawWithoutRepeat& PuzzlePools::pool(CrosswordSubject subject, CrosswordLevel level)
{
    // AnySubject uses the built-in pool and every other subject uses the file pool.
    return subject == CrosswordSubject::AnySubject ? builtIn.at(levelIndex(level))
                                                   : file.at(levelIndex(level));
}

const quiz::DrawWithoutRepeat& PuzzlePools::pool(CrosswordSubject subject,
                                                 CrosswordLevel level) const
{
    return subject == CrosswordSubject::AnySubject ? builtIn.at(levelIndex(level))
                                                   : file.at(levelIndex(level));
}

// Gives the number of the level's files flagged as failed since the last successful load. The draw
// compares it with PuzzlesPerLevel to decide when to give up.
int PuzzlePools::failedCount(CrosswordLevel level) const
{
    int n = 0;
    for (bool failed : failedFiles.at(levelIndex(level)))
        n += failed ? 1 : 0;
    return n;
}

CrosswordPuzzleFileResult readPuzzleFile(const ProgramFolder& folder, const QString& name,
                                         CrosswordLevel level)
{
    // Missing stays a kind of its own because the draw passes missing files over without naming
    // them. Too large and other read failures both become Unreadable, each with its own text.
    const FileRead file = folder.read(name, FileKind::CrosswordPuzzle);
    if (file.status == FileRead::Status::Missing)
        return {CrosswordPuzzle(), CrosswordFileError{CrosswordFileError::Kind::Missing,
                                                      QStringLiteral("no such file"), 0}};
    if (!file.ok())
        return {CrosswordPuzzle(),
                CrosswordFileError{CrosswordFileError::Kind::Unreadable,
                                   file.status == FileRead::Status::TooLarge
                                       ? QStringLiteral("larger than a puzzle file can be")
                                       : QStringLiteral("cannot be read"),
                                   0}};
    // Only bytes that were read whole reach the parser, which may still refuse them.
    return readCrosswordPuzzleFile(file.bytes, level);
}

namespace {

// When every number of the pool has been used, the pool is cleared and the notice runs before the
// draw, so a draw never comes from a used-up pool. An empty callback is skipped.
int drawFromPool(quiz::DrawWithoutRepeat& pool, RandomSource& random,
                 const std::function<void(const QString&)>& allDisplayed)
{
    if (pool.usedCount >= PuzzlesPerLevel) {
        pool.clear();
        if (allDisplayed)
            allDisplayed(PuzzlePoolWords);
    }
    return pool.draw(random);
}

PuzzleDrawResult loadGospelPuzzleFile(PuzzlePools& pools, CrosswordLevel level, DrawnPuzzle& drawn,
                                      RandomSource& random, const ProgramFolder& folder,
                                      const std::function<void(const QString&)>& allDisplayed)
{
    const std::size_t l = level == CrosswordLevel::Level2 ? 1 : 0;
    quiz::DrawWithoutRepeat& pool = pools.pool(CrosswordSubject::GospelRelated, level);
    QStringList refused;  // the files there that did not load in this draw
    QStringList notNamed; // those of them the user has not been told of yet
    for (;;) {
        const int number = drawFromPool(pool, random, allDisplayed);
        // A number outside 1..PuzzlesPerLevel cannot index the flag arrays. It sets no flag and
        // ends the draw at once with LoadError, through the test further down.
        const bool numbered = number >= 1 && number <= PuzzlesPerLevel;
        drawn.number = qint16(number);
        drawn.fileName = puzzleFileName(level, number);
        CrosswordPuzzleFileResult read = readPuzzleFile(folder, drawn.fileName, level);
        if (read.ok()) {
            // A load clears only the failed flags, so the give-up count covers failures since the
            // last load. The named flags stay until PuzzlePools::clear.
            pools.failedFiles.at(l).fill(false);
            drawn.puzzle = read.puzzle;
            // Only the files not named before go to the user. For example, if file 3 is refused in
            // two draws of one opening, it is named after the first and passed over in silence
            // after the second.
            drawn.problemPlaces = notNamed;
            return PuzzleDrawResult::Loaded;
        }
        if (numbered)
            pools.failedFiles.at(l).at(std::size_t(number - 1)) = true;
        // A missing file is passed over without a word; one that is there and does not load is
        // the user's to mend, so it is named, once.
        if (read.error->kind != CrosswordFileError::Kind::Missing) {
            const QString place = read.error->place(drawn.fileName);
            refused.append(place);
            if (numbered && !pools.namedFiles.at(l).at(std::size_t(number - 1))) {
                pools.namedFiles.at(l).at(std::size_t(number - 1)) = true;
                notNamed.append(place);
            }
        }
        // Every file of the level failed: give up, and let the next try start a fresh cycle
        // rather than announce as shown puzzles that never were.
        if (!numbered || pools.failedCount(level) == PuzzlesPerLevel) {
            // Giving up empties the failed flags and the level's file pool, so the next try draws
            // from every file again.
            pools.failedFiles.at(l).fill(false);
            pool.clear();
            drawn.puzzle.clear();
            // When nothing was refused, every file was missing, and the whole range is named
            // instead: "Cwpge1.Fil to Cwpge" followed by PuzzlesPerLevel and ".Fil" at Level 1.
            drawn.problemPlaces =
                refused.isEmpty() ? QStringList{puzzleFileName(level, 1) + QStringLiteral(" to ") +
                                                puzzleFileName(level, PuzzlesPerLevel)}
                                  : refused;
            return PuzzleDrawResult::LoadError;
        }
    }
}

} // namespace

QString puzzleFileName(CrosswordLevel level, int number)
{
    // Every level other than Level1 uses "Cwpgh". For example, Level 2 with number 7 gives
    // "Cwpgh7.Fil".
    const QString stem =
        level == CrosswordLevel::Level1 ? QStringLiteral("Cwpge") : QStringLiteral("Cwpgh");
    return stem + QString::number(number) + QStringLiteral(".Fil");
}

PuzzleDrawResult loadRandomPuzzle(PuzzlePools& pools, CrosswordSubject subject,
                                  CrosswordLevel level, DrawnPuzzle& drawn, RandomSource& random,
                                  const ProgramFolder& folder,
                                  const std::function<void(const QString&)>& allDisplayed)
{
    // The result is emptied first, so that a refused draw leaves no puzzle or places from an
    // earlier draw.
    drawn.puzzle.clear();
    drawn.problemPlaces.clear();
    random.reseed();
    if (subject == CrosswordSubject::GospelRelated)
        return loadGospelPuzzleFile(pools, level, drawn, random, folder, allDisplayed);

    const int number =
        drawFromPool(pools.pool(CrosswordSubject::AnySubject, level), random, allDisplayed);
    drawn.number = qint16(number);
    // A built-in puzzle is set without any check here, so this path always reports Loaded.
    setBuiltInPuzzle(drawn.puzzle, level, number);
    return PuzzleDrawResult::Loaded;
}

} // namespace korvel::crossword
