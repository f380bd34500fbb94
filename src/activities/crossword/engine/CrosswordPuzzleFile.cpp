/*
 * Reads a puzzle file of four-field records into a puzzle, refusing it at the first problem with
 * an error kind, a text and the 1-based record concerned (0 when there is none). Down records come
 * first: the pattern in record 1, then the entries, then an "END" record after the last Down
 * entry. Every record after END is an Across entry, up to the end of the data. Once both tables
 * are filled, the shared invariants and then the clue-length limit are checked. Any refusal
 * returns an empty puzzle.
 */
#include "CrosswordPuzzleFile.h"

#include "CheckCrossword.h"
#include "files/TextFieldFile.h"

namespace korvel::crossword {

namespace {
constexpr int FieldsPerRecord = 4;
const QString FileTerminator = QStringLiteral("END");

CrosswordPuzzleFileResult refuse(CrosswordFileError::Kind kind, const QString& text, int record)
{
    return {CrosswordPuzzle(), CrosswordFileError{kind, text, record}};
}

// Record 1 holds the pattern, Down entry i is record i + 1, the END record follows the last Down
// entry, and Across entry a comes a records after it.
int recordOf(const CrosswordPuzzle& puzzle, CrosswordDirection direction, int index)
{
    // For example, with 5 Down entries: record 1 is the pattern, records 2 to 6 are Down, record 7
    // is END, and Across 1 is 5 + 2 + 1 = 8.
    return direction == CrosswordDirection::Down ? index + 1 : puzzle.downCount + 2 + index;
}

CrosswordEntry toEntry(const QStringList& fields)
{
    return {fields.at(0), fields.at(1), fields.at(2), fields.at(3)};
}
} // namespace

QString CrosswordFileError::place(const QString& fileName) const
{
    return RecordProblem{record, text}.place(fileName);
}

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
                          QStringLiteral("the data ends inside Down record %1").arg(element),
                          element + 1);
        puzzle.down.at(std::size_t(element)) = toEntry(*record);
        // The test comes before the pattern is reduced, so "END" as record 1 ends the table at
        // element 0. That case is refused below as a pattern of 0 characters.
        if (record->constFirst() == FileTerminator) {
            endElement = element;
            break;
        }
        if (element == 0) {
            // Only the pattern counts in the first record.
            puzzle.down[0] = CrosswordEntry{record->constFirst(), {}, {}, {}};
        }
    }
    // All 31 Down records were read without finding "END", so the error names record 31.
    if (endElement < 0)
        return refuse(
            CrosswordFileError::Kind::NoEnd,
            QStringLiteral("no \"END\" record within %1 Down records").arg(DownTableSize - 1),
            DownTableSize);
    // The terminator keeps only its first field.
    puzzle.down.at(std::size_t(endElement)) = CrosswordEntry{FileTerminator, {}, {}, {}};
    const int cells = gridCellCount(level);
    // The pattern must have exactly one character per cell: 104 for Level 1 and 144 for Level 2.
    if (endElement == 0 || puzzle.pattern().size() != cells)
        return refuse(CrosswordFileError::Kind::PatternLength,
                      QStringLiteral("the pattern has %1 characters, not %2")
                          .arg(endElement == 0 ? 0 : puzzle.pattern().size())
                          .arg(cells),
                      1);
    // Entries sit in elements 1 to endElement - 1, so END at element 6 means 5 Down entries.
    puzzle.downCount = endElement - 1;

    // Across: to the end of the data.
    while (!reader.atEnd()) {
        // Checked before reading, so a 21st record is refused even when it is the last one in the
        // data.
        if (puzzle.acrossCount == MaxAcrossEntries)
            return refuse(CrosswordFileError::Kind::TooManyAcross,
                          QStringLiteral("more than %1 Across records").arg(MaxAcrossEntries),
                          recordOf(puzzle, CrosswordDirection::Across, MaxAcrossEntries + 1));
        const std::optional<QStringList> record = reader.readRecord(FieldsPerRecord);
        if (!record)
            return refuse(
                CrosswordFileError::Kind::Truncated,
                QStringLiteral("the data ends inside Across record %1").arg(puzzle.acrossCount + 1),
                recordOf(puzzle, CrosswordDirection::Across, puzzle.acrossCount + 1));
        // Incremented first, so Across entries fill elements 1 upward and element 0 stays empty.
        ++puzzle.acrossCount;
        puzzle.across.at(std::size_t(puzzle.acrossCount)) = toEntry(*record);
    }

    if (puzzle.wordTotal() == 0)
        return refuse(CrosswordFileError::Kind::NoWords, QStringLiteral("the puzzle has no words"),
                      0);
    // Only the first problem is reported. Its record comes from the entry that problem is blamed
    // on, or is 0.
    std::optional<CrosswordEntryRef> blamed;
    const QStringList problems = crosswordInvariantProblems(puzzle, level, &blamed);
    if (!problems.isEmpty())
        return refuse(CrosswordFileError::Kind::BadEntry, problems.constFirst(),
                      blamed ? recordOf(puzzle, blamed->direction, blamed->index) : 0);
    // Runs only after the invariants pass, Down before Across, and stops at the first clue over 40
    // characters.
    for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across}) {
        for (int i = 1; i <= puzzle.count(d); ++i) {
            const CrosswordEntry& e = puzzle.entry(d, i);
            if (e.clue.size() > MaxClueLength)
                return refuse(CrosswordFileError::Kind::LongClue,
                              QStringLiteral("%1 %2 has a clue of %3 characters (at most %4)")
                                  .arg(directionName(d))
                                  .arg(e.number())
                                  .arg(e.clue.size())
                                  .arg(MaxClueLength),
                              recordOf(puzzle, d, i));
        }
    }
    return {puzzle, std::nullopt};
}

} // namespace korvel::crossword
