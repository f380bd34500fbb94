// Feeds arbitrary bytes to the crossword puzzle file reader at both levels: no byte sequence may
// crash it or make it loop, and every puzzle it accepts must be one the window can show safely:
// sound invariants, at least one word, every word's cells inside the grid, and counts within
// the tables.
#include <cstddef>
#include <cstdint>

#include "activities/crossword/engine/CheckCrossword.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::crossword;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
        const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(bytes, level);
        if (!read.ok()) {
            if (!(read.puzzle == CrosswordPuzzle()))
                __builtin_trap(); // a refused file leaves nothing behind
            continue;
        }
        const CrosswordPuzzle& p = read.puzzle;
        if (p.wordTotal() < 1 || p.downCount > MaxDownEntries || p.acrossCount > MaxAcrossEntries)
            __builtin_trap();
        if (p.pattern().size() != gridCellCount(level))
            __builtin_trap();
        if (!crosswordInvariantProblems(p, level).isEmpty())
            __builtin_trap();
        for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down}) {
            for (int i = 1; i <= p.count(d); ++i) {
                for (int cell : p.wordCells(d, i, gridColumns(level))) {
                    if (cell < 0 || cell > lastCellIndex(level))
                        __builtin_trap();
                }
            }
        }
        (void)p.numberGridCells(lastCellIndex(level));
        (void)p.acrossListItems();
        (void)p.downListItems();
    }
    return 0;
}
