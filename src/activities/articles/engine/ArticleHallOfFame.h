#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundReport.h"

namespace korvel {
class ProgramFolder;
}

namespace korvel::articles {

// QuotHof.Fil: one holder per article and words per box, record (a - 1) x 4 + w of 40 bytes,
// each a text "NAME#ACCm:ss" (ACC right-aligned in three characters).
inline const QString HallOfFameFile = QStringLiteral("QuotHof.Fil");
constexpr int HallRecordLength = 40;
constexpr int HallUsedRecords = 52;
constexpr int HallClearedRecords = 168;
inline const QString HallEmptyMark = QStringLiteral(" #       ");

struct HallHolder {
    QString name;
    int accuracy = 0; // 0..100
    quiz::ClockTime time;
};

// The holder a record text names; nullopt for an empty place: the empty mark, a never-written
// record, or a text without "#", an accuracy of 0 to 100 and a readable time after it.
std::optional<HallHolder> parseHallRecord(const QString& text);
// A round enters when the place is empty or its accuracy is not lower and its time not longer.
bool admitsRound(const std::optional<HallHolder>& holder, int accuracy,
                 const quiz::ClockTime& time);
QString hallRecordText(const QString& name, int accuracy, const QString& timeText);

// Whether the bytes are a hall file: every record 1..168 they hold is a text that fits its record
// (zeros count as a record never written). A file that is not keeps a copy when it is saved over.
bool holdsHallRecords(const QByteArray& bytes);

// Reads record `slot`; nullopt when the file cannot be read (a missing file is created).
std::optional<QString> readHallRecord(const ProgramFolder& folder, int slot);
// Writes the record, keeping a copy of an old file that is not a hall first (the result names it).
FileSave writeHallRecord(const ProgramFolder& folder, int slot, const QString& text);
// The empty mark into records 1 to 168.
FileSave clearHallOfFameFile(const ProgramFolder& folder);

// The hall-of-fame view: one row (article, " w", name, "acc%", time) per named record 1..52.
QList<QStringList> hallListing(const ProgramFolder& folder);

// The hall of fame as one opening of the window holds it: the file, and over it the entries the
// file could not take, kept until the window closes. Every later write tries them again.
class ArticleHall {
public:
    // The record of `slot`, a kept entry first; nullopt when neither file nor memory has it.
    std::optional<QString> record(const ProgramFolder& folder, int slot) const;
    // Writes the entry (with every kept one). When the file could not take it, why; it is then
    // kept for this opening.
    quiz::HallWrite enter(const ProgramFolder& folder, int slot, const QString& text);
    // Empties the file and forgets the kept entries. When the file could not take it, why;
    // everything then stays as it was.
    quiz::HallWrite clear(const ProgramFolder& folder);
    QList<QStringList> listing(const ProgramFolder& folder) const;

    bool keepsEntries() const { return !m_kept.isEmpty(); }
    void forget() { m_kept.clear(); }

private:
    QMap<int, QString> m_kept; // slot -> record text
};

} // namespace korvel::articles
