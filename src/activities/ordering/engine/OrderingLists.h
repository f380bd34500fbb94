#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel {
class ProgramFolder;
}

namespace korvel::ordering {

// The three lists of the ordering window, by the ActivityMode that opens it.
enum class OrderingList { Presidents = 1, BookOfMormon = 2, NewTestament = 3 };

constexpr int ListSizeWithoutSixteenth = 15;
constexpr int NewTestamentListSize = 16;
constexpr int MaxListSize = 16;

// The list files: Prestxt.Fil holds 15 name-and-note records in the text-field syntax;
// BofMrnd.Fil 15 and NTrnd.Fil 16 RecordStrings in records of 20 and 40 bytes.
constexpr int BookOfMormonRecordLength = 20;
constexpr int NewTestamentRecordLength = 40;
QString listFileName(OrderingList list);

struct ListReadError {
    enum class Kind {
        MissingFile,
        Unreadable,   // the file exists but cannot be opened
        MissingEntry, // the file ends before entry `entry`
        BadRecord,    // entry `entry` is no RecordString of its record, or holds control codes
        EmptyName,    // entry `entry` holds no name
    };
    Kind kind = Kind::MissingFile;
    int entry = 0; // 1-based; 0 for the file as a whole
    QString describe() const;
};

// A list in its correct order: names[k - 1] belongs in slot k.
struct OrderingListData {
    QStringList names;
    QStringList notes; // the presidents' notes; empty in the books lists
    std::optional<ListReadError> error;
    bool ok() const { return !error.has_value(); }
};

// Readers of the list bytes. Every name must be there, not empty and plain text (no control
// characters); a NewTestament name has its first "#" turned into a carriage return.
OrderingListData readPresidentsBytes(const QByteArray& bytes);
OrderingListData readBookOfMormonBytes(const QByteArray& bytes);
OrderingListData readNewTestamentBytes(const QByteArray& bytes);

// Nametxt.Fil: one line of two quoted texts, the newly called president and his details.
struct NewPresidentRecord {
    QString name;
    QString details;
    friend bool operator==(const NewPresidentRecord&, const NewPresidentRecord&) = default;
};
QString newPresidentReadName();  // "Nametxt.Fil"
QString newPresidentWriteName(); // "NameTxt.Fil": the same file, names match in any case

// The longest texts the entry dialog saves: its name box's 21 characters, and the details its
// four other boxes of 21 build with their separators (". ", " " and "   AGE - ").
constexpr int NewPresidentNameLength = 21;
constexpr int NewPresidentDetailsLength = 4 * 21 + 12;

// nullopt when the bytes do not hold the record's two fields, or a field that the entry dialog
// could not have saved: longer than the dialog's limits, or holding control characters.
std::optional<NewPresidentRecord> readNewPresidentBytes(const QByteArray& bytes);
// A name of blanks only is no name: the list then has no sixteenth president.
bool isSixteenthName(const QString& newPresidentName);

struct NewPresidentRead {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    NewPresidentRecord record; // empty unless Ok
};
NewPresidentRead readNewPresidentFile(const ProgramFolder& folder);

// The list of a mode from the program folder. The presidents list takes the new president from
// Nametxt.Fil as its sixteenth name; when that file is missing or unreadable, `lastNewPresident`
// (the record as last read) stands in for it.
OrderingListData readOrderingList(const ProgramFolder& folder, OrderingList list,
                                  NewPresidentRecord* lastNewPresident = nullptr);

} // namespace korvel::ordering
