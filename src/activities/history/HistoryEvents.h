#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// Reads the timeline. A Year that is no 16-bit number reads 0, so the records after it keep their
// numbers (and pictures); reading stops at a record it cannot complete (an unclosed quote, the end
// of the data) and after the 110th. nullopt when not one record is complete: the window then takes
// its load-error path, as for a missing file.
std::optional<QList<HistoryEvent>> readHistoryEvents(const QByteArray& bytes);
// readHistoryEvents for the windows, which read the timeline at every opening: the last
// reading is kept with its bytes and given again for the very same bytes, so an edited file is
// always read afresh.
std::optional<QList<HistoryEvent>> readHistoryEventsKept(const QByteArray& bytes);

// What keeps a timeline from playing as written: a record that does not read, other than 105
// records, a Year that is no number in 1800..1900 or falls before the one above it, an Event that
// is empty, too long or names a year, an Info of other than one to three lines or with a line too
// long, a double quote or a line end inside a field. Empty when the file is sound.
QStringList checkHistoryEvents(const QByteArray& bytes);

inline constexpr int MaxEventLength = 100;
inline constexpr int MaxInfoLines = 3;
inline constexpr int MaxInfoLineLength = 75;

} // namespace korvel::history
