#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "files/FileBounds.h"
#include "files/ProgramFolder.h"
#include "files/TextFieldFile.h"

namespace korvel::history {

// How the activity's content files (the timeline, the map questions) are read and checked: one
// record a line of a fixed number of fields, each record an item the activity plays.

// Why a record is no item the activity can play, or nothing.
using WhyNotPlayable = std::optional<QString> (*)(const QStringList& fields);

// The fields of every record the activity plays, or the first record that does not read.
struct PlayableRecords {
    QList<QStringList> records; // empty when there is a problem
    std::optional<RecordProblem> problem;
};

// Reads records of `fieldsPerRecord` fields up to the `maxRecords`th (records past it are not
// read). The first record cut short by an unclosed quote or the end of the data, or refused by
// `whyNot`, is the problem.
PlayableRecords readPlayableRecords(const QByteArray& bytes, int fieldsPerRecord, int maxRecords,
                                    WhyNotPlayable whyNot);

// Goes through every record for a content check, however many there are: `problems` gets each
// record `whyNot` refuses and the first one cut short, where the reading stops; `check` sees every
// record that reads with its number (from 1), after `whyNot`. Gives the number of records read.
int checkRecords(QStringList& problems, const QByteArray& bytes, int fieldsPerRecord,
                 WhyNotPlayable whyNot,
                 const std::function<void(int record, const QStringList& fields)>& check);

// A content check's problem with one record: "record 12: what".
QString recordProblemText(int record, const QString& what);

// The problems of a field, `name` in the text, that holds a double quote or runs over lines.
void checkFieldText(QStringList& problems, int record, const QString& name, const QString& text);

// A reading (HistoryEventsRead, MapQuestionsRead) that gives nothing to play, for this problem.
template <typename Read> Read failedReading(int record, const QString& what)
{
    Read result;
    result.problem = RecordProblem{record, what};
    return result;
}

// A reading that failed where the records of `read` did not read.
template <typename Read> Read failedReading(const PlayableRecords& read)
{
    return failedReading<Read>(read.problem->record, read.problem->what);
}

// The program folder's file `name`, read within its byte bound and then by `readBytes`. A file
// missing, too large or unreadable is a problem of the file as a whole.
template <typename Read>
Read readContentFile(const ProgramFolder& folder, const char* name, FileKind kind,
                     Read (*readBytes)(const QByteArray&))
{
    const FileRead file = folder.read(QLatin1String(name), kind);
    if (!file.ok())
        return failedReading<Read>(0, QStringLiteral("missing or cannot be read"));
    return readBytes(file.bytes);
}

} // namespace korvel::history
