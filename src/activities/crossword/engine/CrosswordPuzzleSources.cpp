#include "CrosswordPuzzleSources.h"

#include "CrosswordBuiltIns.h"
#include "CrosswordPuzzleFile.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"

namespace korvel::crossword {

static_assert(bounds::PuzzleRecords >= 1 + MaxDownEntries + 1 + MaxAcrossEntries,
              "a puzzle's byte bound holds every record the window reads");

CrosswordPuzzleFileResult readPuzzleFile(const ProgramFolder& folder, const QString& name,
                                         CrosswordLevel level)
{
    const FileRead file = folder.read(name, FileKind::CrosswordPuzzle);
    if (!file.ok())
        return {CrosswordPuzzle(), CrosswordFileError{CrosswordFileError::Kind::Missing,
                                                      name + QStringLiteral(" cannot be opened")}};
    return readCrosswordPuzzleFile(file.bytes, level);
}

namespace {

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

PuzzleDrawResult loadGospelPuzzleFile(CrosswordWindowState& state, RandomSource& random,
                                      const ProgramFolder& folder,
                                      const std::function<void(const QString&)>& allDisplayed)
{
    const CrosswordLevel level = state.level();
    const std::size_t l = level == CrosswordLevel::Level2 ? 1 : 0;
    quiz::DrawWithoutRepeat& pool = state.Pools.pool(CrosswordSubject::GospelRelated, level);
    for (;;) {
        const int number = drawFromPool(pool, random, allDisplayed);
        state.PuzzleNumber = qint16(number);
        state.PuzzleFileName = puzzleFileName(level, number);
        CrosswordPuzzleFileResult read = readPuzzleFile(folder, state.PuzzleFileName, level);
        if (read.ok()) {
            state.Pools.failedFiles.at(l).fill(false);
            state.Puzzle = read.puzzle;
            state.takeCounts();
            return PuzzleDrawResult::Loaded;
        }
        if (number >= 1 && number <= PuzzlesPerLevel)
            state.Pools.failedFiles.at(l).at(std::size_t(number - 1)) = true;
        // Every file of the level failed: give up, and let the next try start a fresh cycle
        // rather than announce as shown puzzles that never were.
        if (number < 1 || state.Pools.failedCount(level) == PuzzlesPerLevel) {
            state.Pools.failedFiles.at(l).fill(false);
            pool.clear();
            state.Puzzle.clear();
            state.takeCounts();
            return PuzzleDrawResult::LoadError;
        }
    }
}

} // namespace

QString puzzleFileName(CrosswordLevel level, int number)
{
    const QString stem =
        level == CrosswordLevel::Level1 ? QStringLiteral("Cwpge") : QStringLiteral("Cwpgh");
    return stem + QString::number(number) + QStringLiteral(".Fil");
}

PuzzleDrawResult loadRandomPuzzle(CrosswordWindowState& state, RandomSource& random,
                                  const ProgramFolder& folder,
                                  const std::function<void(const QString&)>& allDisplayed)
{
    state.Puzzle.clear();
    state.takeCounts();
    random.reseed();
    if (state.subject() == CrosswordSubject::GospelRelated)
        return loadGospelPuzzleFile(state, random, folder, allDisplayed);

    const CrosswordLevel level = state.level();
    const int number =
        drawFromPool(state.Pools.pool(CrosswordSubject::AnySubject, level), random, allDisplayed);
    state.PuzzleNumber = qint16(number);
    setBuiltInPuzzle(state.Puzzle, level, number);
    state.takeCounts();
    return PuzzleDrawResult::Loaded;
}

} // namespace korvel::crossword
