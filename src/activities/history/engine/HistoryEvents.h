#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/TextFieldFile.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::history {

// The timeline's room: records past it are not read.
inline constexpr int MaxHistoryEvents = 110;
// The records the event pictures cover; the timeline the program ships has exactly these.
inline constexpr int PicturedHistoryEvents = 105;
inline constexpr int FirstHistoryYear = 1800;
inline constexpr int LastHistoryYear = 1900;

// One record of Tln10.Fil; Info holds a carriage return wherever the file has "*".
struct HistoryEvent {
    qint16 year = 0;
    QString event;
    QString info;
};

inline constexpr int MaxEventLength = 100;
inline constexpr int MaxInfoLines = 3;
inline constexpr int MaxInfoLineLength = 75;

// The timeline as the windows take it: every event, or the first record that does not read.
struct HistoryEventsRead {
    QList<HistoryEvent> events; // empty when there is a problem
    std::optional<RecordProblem> problem;
    bool ok() const { return !problem.has_value(); }
};

// Reads the timeline whole: every record up to the 110th must be an event the activity can play
// (a Year of 1800 to 1900, an Event of 1 to 100 characters, an Info of at most three lines of 75,
// no control character, no record cut short by an unclosed quote or the end of the data);
// records past the 110th are not read. The first record that does not read is the problem, and
// nothing is given to play; a file without a record is a problem of the file as a whole.
HistoryEventsRead readHistoryEvents(const QByteArray& bytes);
// readHistoryEvents for the windows, which read the timeline at every opening: the last
// reading is kept with its bytes and given again for the very same bytes, so an edited file is
// always read afresh.
HistoryEventsRead readHistoryEventsKept(const QByteArray& bytes);

inline constexpr const char* TimelineFileName = "Tln10.Fil";
// The program folder's timeline, read within its byte bound and then as readHistoryEventsKept
// reads it. A file missing, too large or unreadable is a problem of the file as a whole.
HistoryEventsRead readTimelineFile(const ProgramFolder& folder);

// What keeps a timeline from playing as written: every record readHistoryEvents refuses, and
// further other than 105 records, a Year before the one above it, an Event that names a year or
// holds a line break, an empty Info line, a double quote or a line end inside a field. Empty when
// the file is sound.
QStringList checkHistoryEvents(const QByteArray& bytes);

} // namespace korvel::history
