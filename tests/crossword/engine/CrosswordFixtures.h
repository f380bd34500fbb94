#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

#include "activities/crossword/engine/CrosswordBuiltIns.h"
#include "files/TextFieldFile.h"

namespace korvel::crossword::test {

// A puzzle file as the format has it: four quoted fields a record, CRLF, the pattern record, the
// Down entries, "END", the Across entries and nothing after them.
inline QByteArray puzzleFileBytes(const CrosswordPuzzle& puzzle)
{
    TextFieldWriter writer;
    writer.record({puzzle.pattern(), QString(), QString(), QString()});
    const auto write = [&](const CrosswordEntry& e) {
        writer.record({e.numberText, e.answer, e.clue, e.startCell});
    };
    for (int i = 1; i <= puzzle.downCount; ++i)
        write(puzzle.down.at(std::size_t(i)));
    writer.record({QStringLiteral("END"), QString(), QString(), QString()});
    for (int i = 1; i <= puzzle.acrossCount; ++i)
        write(puzzle.across.at(std::size_t(i)));
    return writer.bytes();
}

inline CrosswordPuzzle builtIn(CrosswordLevel level, int number)
{
    CrosswordPuzzle puzzle;
    setBuiltInPuzzle(puzzle, level, number);
    return puzzle;
}

// A built-in puzzle as a file's bytes, for fixtures.
inline QByteArray builtInFileBytes(CrosswordLevel level, int number)
{
    return puzzleFileBytes(builtIn(level, number));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace korvel::crossword::test
