#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "activities/ordering/engine/OrderingLists.h"
#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundReport.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::ordering {

// The ten best all-correct count-up rounds of one list, kept in Preshof.Fil, BMhof.Fil or
// NThof.Fil: ten CRLF lines "date",rank,"NAME","acc","time", best first.
constexpr int HallPlaces = 10;
QString hallOfFameFileName(OrderingList list);

struct HallEntry {
    QString date;     // mm-dd-yyyy; empty for an empty place
    QString name;     // up to 8 characters
    QString accuracy; // "100%", "  95%", "    5%"
    QString time;     // m:ss (or more minute digits); empty marks an empty place

    bool isEmpty() const { return time.isEmpty(); }
    friend bool operator==(const HallEntry&, const HallEntry&) = default;
};

using HallEntries = std::array<HallEntry, HallPlaces>;

// The hall's accuracy text: "100%", "  95%", "    5%".
QString hallAccuracyText(int accuracy);
// mm-dd-yyyy.
QString hallDateText(const QDate& date);

// Reads the lines over `entries`: line i fills entry i. Each line is read alone, so a line that
// does not hold the five fields keeps its entry and moves no other; lines the data does not hold
// keep theirs too. A line whose accuracy is not 0 to 100 percent or whose time is not a time is an
// empty place; in a file of ten lines that all read, the entries after it move up, so that filled
// entries stay together from entry 1.
void readHallOfFameBytes(const QByteArray& bytes, HallEntries& entries);
// Whether the bytes are a hall file: at most ten lines, each an entry or an empty place. A file
// that is not keeps a copy when it is saved over.
bool holdsHallOfFame(const QByteArray& bytes);
// The ten lines of the file, ranks 1 to 10.
QByteArray hallOfFameBytes(const HallEntries& entries);

// The place (1..10) a round of this accuracy and time takes: the first empty place, or the
// first entry with a lower accuracy, or with the same accuracy and a longer time; 0 for none.
int hallPosition(const HallEntries& entries, int accuracy, const quiz::ClockTime& time);
// Puts the entry at `position`, moving the entries from there down one place (the last leaves).
void insertHallEntry(HallEntries& entries, int position, const HallEntry& entry);

enum class HallFileStatus { Ok, Missing, Unreadable };
// Reads the list's hall from the program folder over `entries`.
HallFileStatus readHallOfFameFile(const ProgramFolder& folder, OrderingList list,
                                  HallEntries& entries);
// Writes all ten lines, keeping a copy of an old file that is not a hall first (the result names
// it). Not saved, with the old file left whole, when it cannot be read or written or no copy of it
// can be kept.
FileSave writeHallOfFameFile(const ProgramFolder& folder, OrderingList list,
                             const HallEntries& entries);

// The hall of fame of the window's list as the window holds it. A change the file could not take
// is kept for the rest of the opening: reading the file again then leaves the entries alone.
struct OrderingHall {
    OrderingList list = OrderingList::BookOfMormon;
    HallEntries entries;
    bool unsaved = false;
    // The file was there but could not be read at the last reading: the entries hold only what
    // this opening entered, and the file is never written over with them.
    bool fileUnread = false;

    // Reads the file over the entries (every activation of the window).
    void reload(const ProgramFolder& folder);
    // The report panel's view button is enabled while the first entry has a name.
    bool canBeViewed() const { return !entries[0].name.isEmpty(); }
    // Puts the entry at `position` (1..10) and writes the whole hall. When the file could not
    // take it, why; the entry then stays, shown, for this opening (later writes take it along).
    quiz::HallWrite enter(const ProgramFolder& folder, int position, const HallEntry& entry);
    // Writes the ten empty places, then empties the hall. When the file could not take them,
    // why; the hall then stays as it was.
    quiz::HallWrite clear(const ProgramFolder& folder);
};

// The hall-of-fame prompt's sentence.
QString hallOfFameSentence();

} // namespace korvel::ordering
