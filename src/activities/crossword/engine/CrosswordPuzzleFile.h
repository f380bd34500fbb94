#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "CrosswordPuzzle.h"

namespace korvel::crossword {

// Why a puzzle file is refused. Every refusal is handled like a file that cannot be opened: a
// puzzle that breaks these would show words in cells that do not exist, or grade empty records
// as correct words.
struct CrosswordFileError {
    enum class Kind {
        Missing,       // no such file in the program folder (or only something else by its name)
        Unreadable,    // the file is there but cannot be read, or is larger than a puzzle can be
        Truncated,     // the data ends inside a record
        PatternLength, // the pattern is not exactly the grid's size
        NoEnd,         // no "END" record within the 30 Down records
        TooManyAcross, // more than 20 Across records
        LongClue,      // a clue longer than the window can show (MaxClueLength)
        NoWords,       // neither a Down nor an Across entry
        BadEntry,      // an answer that is empty or not capitals, a word outside the grid or its
                       // row, numbers or crossings that disagree
    };
    Kind kind;
    QString text;
    // The record (from 1, in file order) that is to blame; 0 for the file as a whole.
    int record = 0;
    // Where the puzzle failed, as the "Loading Error" box names it: "Cwpge3.Fil, record 12".
    QString place(const QString& fileName) const;
};

struct CrosswordPuzzleFileResult {
    CrosswordPuzzle puzzle; // empty when refused
    std::optional<CrosswordFileError> error;
    bool ok() const { return !error.has_value(); }
};

// Reads a puzzle file's bytes: records of four text fields; the pattern record, the Down entries
// up to the "END" record, then the Across entries to the end of the data. The Down table keeps
// the "END" record after its last entry, as the window's tables hold it.
CrosswordPuzzleFileResult readCrosswordPuzzleFile(const QByteArray& bytes, CrosswordLevel level);

} // namespace korvel::crossword
