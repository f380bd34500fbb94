#include "CrosswordPuzzleFile.h"

#include "CheckCrossword.h"
#include "files/TextFieldFile.h"

namespace korvel::crossword {

namespace {
constexpr int FieldsPerRecord = 4;
const QString FileTerminator = QStringLiteral("END");

CrosswordPuzzleFileResult refuse(CrosswordFileError::Kind kind, const QString& text)
{
    return {CrosswordPuzzle(), CrosswordFileError{kind, text}};
}

CrosswordEntry toEntry(const QStringList& fields)
{
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3)};
}
} // namespace

CrosswordPuzzleFileResult readCrosswordPuzzleFile(const QByteArray& bytes, CrosswordLevel level)
{
    CrosswordPuzzle puzzle;
    TextFieldReader reader(bytes);

    // Down: element 0 holds the pattern; "END" must come by element 30, so D is at most 29.
    int endElement = -1;
    for (int element = 0; element < DownTableSize; ++element) {
        const std::optional<QStringList> record = reader.readRecord(FieldsPerRecord);
        if (!record)
            return refuse(CrosswordFileError::Kind::Truncated,
                          QStringLiteral("the data ends inside Down record %1").arg(element));
        puzzle.down.at(std::size_t(element)) = toEntry(*record);
        if (record->constFirst() == FileTerminator) {
            endElement = element;
            break;
        }
        if (element == 0) {
            // Only the pattern counts in the first record.
            puzzle.down[0] = CrosswordEntry{record->constFirst(), {}, {}, {}};
        }
    }
    if (endElement < 0)
        return refuse(
            CrosswordFileError::Kind::NoEnd,
            QStringLiteral("no \"END\" record within %1 Down records").arg(DownTableSize - 1));
    // The terminator keeps only its first field.
    puzzle.down.at(std::size_t(endElement)) = CrosswordEntry{FileTerminator, {}, {}, {}};
    const int cells = gridCellCount(level);
    if (endElement == 0 || puzzle.pattern().size() != cells)
        return refuse(CrosswordFileError::Kind::PatternLength,
                      QStringLiteral("the pattern has %1 characters, not %2")
                          .arg(endElement == 0 ? 0 : puzzle.pattern().size())
                          .arg(cells));
    puzzle.downCount = endElement - 1;

    // Across: to the end of the data.
    while (!reader.atEnd()) {
        if (puzzle.acrossCount == MaxAcrossEntries)
            return refuse(CrosswordFileError::Kind::TooManyAcross,
                          QStringLiteral("more than %1 Across records").arg(MaxAcrossEntries));
        const std::optional<QStringList> record = reader.readRecord(FieldsPerRecord);
        if (!record)
            return refuse(CrosswordFileError::Kind::Truncated,
                          QStringLiteral("the data ends inside Across record %1")
                              .arg(puzzle.acrossCount + 1));
        ++puzzle.acrossCount;
        puzzle.across.at(std::size_t(puzzle.acrossCount)) = toEntry(*record);
    }

    if (puzzle.wordTotal() == 0)
        return refuse(CrosswordFileError::Kind::NoWords, QStringLiteral("the puzzle has no words"));
    const QStringList problems = crosswordInvariantProblems(puzzle, level);
    if (!problems.isEmpty())
        return refuse(CrosswordFileError::Kind::BadEntry, problems.constFirst());
    for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across}) {
        for (int i = 1; i <= puzzle.count(d); ++i) {
            const CrosswordEntry& e = puzzle.entry(d, i);
            if (e.clue.size() > MaxClueLength)
                return refuse(CrosswordFileError::Kind::LongClue,
                              QStringLiteral("%1 %2 has a clue of %3 characters (at most %4)")
                                  .arg(directionName(d))
                                  .arg(e.number())
                                  .arg(e.clue.size())
                                  .arg(MaxClueLength));
        }
    }
    return {puzzle, std::nullopt};
}

} // namespace korvel::crossword
