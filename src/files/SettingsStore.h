#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>
#include <utility>

#include "files/FileSave.h"
#include "files/TaggedValue.h"

namespace korvel {

class FileLayer;
class ProgramFolder;
struct RecordWrite;

// The five settings files: random-access files of fixed record length in the program folder.
enum class SettingsFile { GColor1, GColor2, GColor3, HINV3, Quillon2 };

QString settingsFileName(SettingsFile file);
int settingsRecordLength(SettingsFile file);

// One record of one settings file. Record r starts at byte (r - 1) x L.
struct SettingSlot {
    SettingsFile file;
    int record;
};

// The record forms. A record that lies beyond the end of its file or holds only zero bytes reads
// as the empty text, 0 or the empty tagged value.
namespace record {
// RecordString: 16-bit little-endian length n, then n single-byte characters; n <= L - 2.
std::optional<QByteArray> encodeString(const QString& text, int recordLength);
QString decodeString(const QByteArray& bytes);
// Integer record: 16-bit little-endian signed.
QByteArray encodeInteger(qint16 value);
qint16 decodeInteger(const QByteArray& bytes);
// Tagged value: 16-bit type code (0 empty, 3 int32, 8 text with a 16-bit length); n <= L - 4.
std::optional<QByteArray> encodeTagged(const TaggedValue& value, int recordLength);
TaggedValue decodeTagged(const QByteArray& bytes);
} // namespace record

// Reads and writes settings records. Each call opens the file, creating it when missing (a read
// creates it too), and closes it again before returning. A write that does not fit its record
// keeps the file's old bytes and returns false; a file that cannot be opened reads as empty
// values. A write replaces the whole file at once (every other byte kept, never truncated), so an
// interrupted save leaves the old settings or the new ones.
//
// A record that fits but cannot reach its file (a read-only file or folder, a full disk) returns
// false too, yet holds for the rest of the run: reads give it in place of the file's bytes, and the
// next save of the same file that goes through stores it as well.
//
// A settings file larger than any of its kind keeps a copy before it is saved over (see
// writeRecords). The store notes each such copy, and each it could not keep, for the window that
// changed the setting to tell of (takeCopies): settings are written from many places, and the
// places that already report a save take the notes along.
class SettingsStore {
public:
    explicit SettingsStore(const ProgramFolder& folder);

    QString readString(SettingSlot slot) const;
    QList<QString> readStrings(SettingsFile file, const QList<int>& records) const;
    bool writeString(SettingSlot slot, const QString& text) const;
    // Several records of one file in a single write. A text that does not fit leaves its record's
    // old bytes while the others are written; the result is then false.
    bool writeStrings(SettingsFile file, const QList<std::pair<int, QString>>& texts) const;

    qint16 readInteger(SettingSlot slot) const;
    bool writeInteger(SettingSlot slot, qint16 value) const;

    TaggedValue readTagged(SettingSlot slot) const;
    bool writeTagged(SettingSlot slot, const TaggedValue& value) const;

    // The raw bytes of a record (L bytes, zeros past the end of the file).
    QByteArray readRecord(SettingSlot slot) const;

    // The copies kept (or not kept) by the saves since the last call, in order; taking forgets
    // them.
    QList<KeptCopy> takeCopies() const;

    // Where writes go; the program folder's layer when null.
    void setFileLayer(const FileLayer* layer);

private:
    const FileLayer& files() const;
    bool writeRecord(SettingSlot slot, const std::optional<QByteArray>& bytes) const;
    bool store(SettingsFile file, const QList<RecordWrite>& writes) const;
    QByteArray readFile(SettingsFile file) const;

    const ProgramFolder& m_folder;
    const FileLayer* m_files = nullptr;
    // By file, the records whose save did not reach it, by record number.
    mutable QMap<SettingsFile, QMap<int, QByteArray>> m_unsaved;
    mutable QList<KeptCopy> m_copies;
};

} // namespace korvel
