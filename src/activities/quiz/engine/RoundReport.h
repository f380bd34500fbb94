#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/FileSave.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::quiz {

// The performance report of one opening of a window: one row of texts per recorded round. Rows
// past the cap are not kept; the rows already listed stay as they are.
class RoundReport {
public:
    explicit RoundReport(int rowCap) : m_rowCap(rowCap) {}

    // False when the report is full and the row was not kept.
    bool add(const QStringList& row);
    void clear() { m_rows.clear(); }

    const QList<QStringList>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    int rowCap() const { return m_rowCap; }

private:
    int m_rowCap;
    QList<QStringList> m_rows;
};

// The report's accuracy column: "   5%" below 10, "  95%" for 10 to 99, "100%" from 100 on.
QString reportAccuracyText(int accuracy);

// How a round was timed and how it ended, for the report's time column.
struct RoundTiming {
    bool timerOn = false;
    bool countingDown = false;
    bool finished = false; // the round was completed (all correct, article finished)
    bool timedOut = false; // a countdown reached 0:00 first
    QString clockText;     // the clock as last built, possibly with a leading blank
};
// "Timer Not Used", the clock ("2:00"), the clock + " Remaining", "Timed Out" or "Didn't Finish".
QString reportTimeText(const RoundTiming& timing);

// The name a hall of fame keeps from the prompt's answer: double quotes dropped, the first
// 8 characters, leading blanks removed, upper case. nullopt when nothing but blanks is left: such
// an answer enters nothing.
std::optional<QString> hallOfFameName(const QString& answer);
constexpr int HallOfFameNameLength = 8;

// The prompt of the "Hall of Fame Input Box", with `sentence` as its middle line. The window asks
// with askHallOfFameName (activities/quiz/QuizPrompts.h).
QString hallOfFamePromptText(const QString& sentence);

// What a hall of fame could not write: a new entry (which the window then keeps and shows until
// it closes) or the emptying of Delete All (after which nothing was deleted).
enum class HallChange { NewEntry, DeleteAll };
// Why: the file could not be read (a save reads the file it replaces, and leaves one it cannot
// read as it is), it could not be read as a hall and no copy of it could be kept, or it could not
// be written.
enum class HallFault { NotRead, NoCopy, NotWritten };
// What a write of a hall did: why the file did not take the change, or the copy of the old file
// kept before it did.
struct HallWrite {
    std::optional<HallFault> fault;
    std::optional<KeptCopy> keptCopy;
};
// What the save of the hall file `fileName` did as a hall write. When it failed, why: a save
// leaves a file it cannot read as it is, and one it could not keep a copy of.
HallWrite hallWriteOf(const FileSave& save, const ProgramFolder& folder, const QString& fileName);
// What the box says when the change did not reach the file: what happened to the file, and what
// became of the change.
QString hallOfFameWriteErrorText(const QString& fileName, HallChange change, HallFault fault);
// The lines the hall-of-fame view shows under its entries when the file could not be read: its
// entries are missing from the view, the file is left as it is, and new entries last only while
// the activity is open.
QStringList hallOfFameNotReadLines(const QString& fileName);

} // namespace korvel::quiz
