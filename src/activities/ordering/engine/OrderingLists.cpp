/*
 * Names the ordering list files and reads each list from the program folder into names (plus notes
 * for presidents), stopping at the first problem with a ListReadError that says which entry
 * failed. The Book of Mormon and New Testament lists are fixed-length records decoded through
 * recordfile. The presidents list is quoted text fields, two per record, and a sixteenth president
 * is appended from the new president file when its name is not blank. readOrderingList is the
 * entry point; through lastNewPresident it carries the last record it used, so a new president
 * file that cannot be read falls back to that record.
 */
#include "activities/ordering/engine/OrderingLists.h"

#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "files/TextFieldFile.h"

namespace korvel::ordering {

static_assert(bounds::BookOfMormonListBytes >=
                      ListSizeWithoutSixteenth * BookOfMormonRecordLength &&
                  bounds::NewTestamentListBytes >= NewTestamentListSize * NewTestamentRecordLength,
              "the record lists' byte bounds hold every name");
static_assert(bounds::PresidentRecords >= ListSizeWithoutSixteenth &&
                  bounds::NewPresidentChars >= NewPresidentNameLength + NewPresidentDetailsLength,
              "the presidents' byte bounds hold every record the window reads");

QString listFileName(OrderingList list)
{
    switch (list) {
    case OrderingList::Presidents:
        return QStringLiteral("Prestxt.Fil");
    case OrderingList::BookOfMormon:
        return QStringLiteral("BofMrnd.Fil");
    case OrderingList::NewTestament:
        return QStringLiteral("NTrnd.Fil");
    }
    return {};
}

QString ListReadError::describe() const
{
    // Entry numbers in the messages count from 1. The file-level kinds carry entry 0 and do not
    // show it.
    switch (kind) {
    case Kind::MissingFile:
        return QStringLiteral("the file is missing");
    case Kind::Unreadable:
        return QStringLiteral("the file cannot be opened");
    case Kind::MissingEntry:
        return QStringLiteral("the file ends before name %1").arg(entry);
    case Kind::BadRecord:
        return QStringLiteral("record %1 is not a name record").arg(entry);
    case Kind::EmptyName:
        return QStringLiteral("name %1 is empty").arg(entry);
    }
    return {};
}

namespace {
OrderingListData failed(ListReadError::Kind kind, int entry)
{
    OrderingListData data;
    data.error = ListReadError{kind, entry};
    return data;
}

OrderingListData readRecordList(const QByteArray& bytes, int length, int count, bool lineBreaks)
{
    const QList<QByteArray> recs = recordfile::recordsOf(bytes, length, 1, count);
    OrderingListData data;
    for (int i = 0; i < count; ++i) {
        // When there are fewer records than the list needs, the error names the first absent
        // entry.
        if (i >= recs.size())
            return failed(ListReadError::Kind::MissingEntry, i + 1);
        std::optional<QString> name = recordfile::decodeString(recs.at(i));
        // Here a record that does not decode or is not plain text is reported before an empty name
        // is. The presidents reader checks the empty name first.
        if (!name || !isPlainText(*name))
            return failed(ListReadError::Kind::BadRecord, i + 1);
        if (name->isEmpty())
            return failed(ListReadError::Kind::EmptyName, i + 1);
        // Only for the New Testament, and only the first '#' becomes a carriage return: "A#B#C"
        // becomes "A\rB#C".
        if (lineBreaks) {
            const qsizetype hash = name->indexOf(QLatin1Char('#'));
            if (hash >= 0)
                (*name)[hash] = QChar(13);
        }
        data.names.append(*name);
    }
    return data;
}
} // namespace

OrderingListData readPresidentsBytes(const QByteArray& bytes)
{
    TextFieldReader reader(bytes);
    OrderingListData data;
    for (int i = 0; i < ListSizeWithoutSixteenth; ++i) {
        // Each president takes two fields, name then note. A record that cannot be read ends the
        // list with MissingEntry.
        const std::optional<QStringList> rec = reader.readRecord(2);
        if (!rec)
            return failed(ListReadError::Kind::MissingEntry, i + 1);
        if (rec->at(0).isEmpty())
            return failed(ListReadError::Kind::EmptyName, i + 1);
        if (!isPlainText(rec->at(0)) || !isPlainText(rec->at(1)))
            return failed(ListReadError::Kind::BadRecord, i + 1);
        data.names.append(rec->at(0));
        data.notes.append(rec->at(1));
    }
    return data;
}

OrderingListData readBookOfMormonBytes(const QByteArray& bytes)
{
    return readRecordList(bytes, BookOfMormonRecordLength, ListSizeWithoutSixteenth, false);
}

OrderingListData readNewTestamentBytes(const QByteArray& bytes)
{
    return readRecordList(bytes, NewTestamentRecordLength, NewTestamentListSize, true);
}

// The read name and the write name differ only in letter case.
QString newPresidentReadName()
{
    return QStringLiteral("Nametxt.Fil");
}

QString newPresidentWriteName()
{
    return QStringLiteral("NameTxt.Fil");
}

std::optional<NewPresidentRecord> readNewPresidentBytes(const QByteArray& bytes)
{
    TextFieldReader reader(bytes);
    const std::optional<QStringList> rec = reader.readRecord(2);
    // Names and details longer than the record lengths, or not plain text, reject the file. Bytes
    // after the first record are not checked.
    if (!rec || rec->at(0).size() > NewPresidentNameLength ||
        rec->at(1).size() > NewPresidentDetailsLength || !isPlainText(rec->at(0)) ||
        !isPlainText(rec->at(1)))
        return std::nullopt;
    return NewPresidentRecord{rec->at(0), rec->at(1)};
}

bool isSixteenthName(const QString& newPresidentName)
{
    // A name made only of blanks adds no sixteenth president.
    return !newPresidentName.trimmed().isEmpty();
}

NewPresidentRead readNewPresidentFile(const ProgramFolder& folder)
{
    NewPresidentRead result;
    // The one record is all that is read: a file grown past it is read no further.
    const FileRead file = folder.read(newPresidentReadName(), FileKind::NewPresident);
    // A missing file returns the result as constructed, not marked Unreadable, with an empty
    // record.
    if (file.status == FileRead::Status::Missing)
        return result;
    if (!file.ok()) {
        result.status = NewPresidentRead::Status::Unreadable;
        return result;
    }
    const std::optional<NewPresidentRecord> record = readNewPresidentBytes(file.bytes);
    // A file that opens but does not parse counts as Unreadable, the same as one that cannot be
    // opened.
    if (!record) {
        result.status = NewPresidentRead::Status::Unreadable;
        return result;
    }
    result.status = NewPresidentRead::Status::Ok;
    result.record = *record;
    return result;
}

namespace {
std::optional<QByteArray> readWholeFile(const ProgramFolder& folder, const QString& name,
                                        ListReadError::Kind& error)
{
    FileRead file = folder.read(name, FileKind::PresidentsList);
    if (file.status == FileRead::Status::Missing) {
        error = ListReadError::Kind::MissingFile;
        return std::nullopt;
    }
    if (!file.ok()) {
        error = ListReadError::Kind::Unreadable;
        return std::nullopt;
    }
    return std::move(file.bytes);
}

OrderingListData readRandomAccessList(const ProgramFolder& folder, OrderingList list)
{
    const bool nt = list == OrderingList::NewTestament;
    // The list's records are all that is read: a file grown past them is read no further.
    const FileRead file = folder.read(listFileName(list),
                                      nt ? FileKind::NewTestamentList : FileKind::BookOfMormonList);
    if (file.status == FileRead::Status::Missing)
        return failed(ListReadError::Kind::MissingFile, 0);
    if (!file.ok())
        return failed(ListReadError::Kind::Unreadable, 0);
    return nt ? readNewTestamentBytes(file.bytes) : readBookOfMormonBytes(file.bytes);
}
} // namespace

OrderingListData readOrderingList(const ProgramFolder& folder, OrderingList list,
                                  NewPresidentRecord* lastNewPresident)
{
    if (list != OrderingList::Presidents)
        return readRandomAccessList(folder, list);

    ListReadError::Kind error{};
    // error is set only when no bytes come back, so it is read only on that path.
    const std::optional<QByteArray> bytes = readWholeFile(folder, listFileName(list), error);
    if (!bytes)
        return failed(error, 0);
    OrderingListData data = readPresidentsBytes(*bytes);
    // A broken presidents list returns before the new president file is read, which leaves
    // lastNewPresident unchanged.
    if (!data.ok())
        return data;

    const NewPresidentRead read = readNewPresidentFile(folder);
    NewPresidentRecord record = read.record;
    // Any read that is not Ok, including a missing file, is replaced by the last record when one
    // is given.
    if (read.status != NewPresidentRead::Status::Ok && lastNewPresident)
        record = *lastNewPresident;
    // The record that was used is stored back, so a later reading of an unreadable file falls back
    // to the same president.
    if (lastNewPresident)
        *lastNewPresident = record;
    if (isSixteenthName(record.name)) {
        data.names.append(record.name);
        data.notes.append(record.details);
    }
    return data;
}

} // namespace korvel::ordering
