#pragma once

#include <QByteArray>
#include <QString>

#include "activities/ordering/engine/OrderingLists.h"
#include "files/FileSave.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::ordering {

// The five boxes of the new president entry.
struct NewPresidentFields {
    QString name;
    QString month;
    QString day;
    QString year;
    QString age;
    friend bool operator==(const NewPresidentFields&, const NewPresidentFields&) = default;
};

constexpr int NewPresidentFieldLength = 21; // characters each box takes

// The record the boxes save: the name without leading blanks in upper case, and the details
// "MONTH. DAY YEAR   AGE - AGE" without leading blanks in upper case. Double quotes are dropped:
// they would break the record's line.
NewPresidentRecord newPresidentRecordFromFields(const NewPresidentFields& fields);
// The boxes a record fills: the name, and the date and age parsed from the details; when the
// details do not parse (a full stop before position 4, a year that is not a positive number)
// only the name.
NewPresidentFields newPresidentFieldsFromRecord(const NewPresidentRecord& record);

// The file's one line: two quoted texts, CRLF.
QByteArray newPresidentBytes(const NewPresidentRecord& record);
// Writes the record as "NameTxt.Fil" (the existing file under any case). An old file that is not
// one record as this dialog writes it keeps a copy first, which the result names. Not saved, with
// the old file left whole, when it cannot be read or written or no copy of it can be kept.
FileSave writeNewPresidentFile(const ProgramFolder& folder, const NewPresidentRecord& record);

} // namespace korvel::ordering
