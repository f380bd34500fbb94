#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "files/FileBounds.h"
#include "files/FileSave.h"
#include "files/FolderFiles.h"

namespace korvel {

// A new version of a file on its way to the disk: nothing of it shows until commit() puts it in
// the old file's place at once. A write that does not get all its bytes to the disk fails, and so
// does every later step: commit() then leaves the old file as it was.
class FileReplacement {
public:
    virtual ~FileReplacement() = default;
    virtual bool write(const QByteArray& bytes) = 0;
    virtual bool commit() = 0;
};

// How the program's files are written: a whole new file beside the old one, renamed over it, so
// that a save cut short by a crash, a kill or a full disk leaves the old file or the new one, never
// a mix. Tests put a layer in its place that fails part way through.
class FileLayer {
public:
    virtual ~FileLayer() = default;
    // Nothing when the new file cannot be started (a read-only file or folder).
    virtual std::unique_ptr<FileReplacement> replace(const QString& path) const;
    // Keeps a copy of the file at `path` under a free name beside it (see keepBackup) and returns
    // the copy's path; nothing when no copy was made.
    virtual std::optional<QString> keepCopy(const QString& path,
                                            const std::optional<QByteArray>& bytes) const;

    static const FileLayer& standard();
};

// What a save must know of the file it replaces. A file that holds what the program could not
// read as its records is never lost to a save: a copy of it is kept under a free name beside it
// ("<name>.bak", "<name>.bak2", ...) first. A file that cannot be read at all (no read permission,
// not a regular file) is not replaced.
struct ReplacedFile {
    qint64 maxBytes = kMaxContentFileBytes; // an old file larger than this is not read
    // Whether the old bytes are records of this kind; a file without a test is always understood.
    std::function<bool(const QByteArray&)> understood;
};

// Writes `bytes` as the whole new file at `path` in one replacement, a copy of an old file that is
// not understood kept first (the result names it). Not saved, with the old file and everything
// beside it as they were, when the old file cannot be read, no copy of it can be kept or the new
// file does not reach the disk whole.
FileSave replaceFile(const QString& path, const QByteArray& bytes, const ReplacedFile& kind,
                     const FileLayer& layer = FileLayer::standard());

struct RecordWrite {
    int record; // 1-based
    QByteArray bytes;
};

// The bytes of a record file once `writes` are made in `image`: record r at byte (r - 1) x L, zero
// bytes in a gap before a record written past the end, every other byte kept. Nothing when a
// write does not fit its record or the file would pass its largest size.
std::optional<QByteArray> withRecords(QByteArray image, int recordLength,
                                      const QList<RecordWrite>& writes);

// Writes records of `recordLength` bytes into the file at `path` in one replacement: record r at
// byte (r - 1) x L, zero bytes in a gap before a record written past the end, every other byte of
// the old file kept (a file never gets shorter). A file that already holds those bytes is left
// untouched (no replacement); a missing file is created. Not saved, with the old file left as it
// was, when the file cannot be read or written. An old file that `understood` refuses keeps a copy
// (as replaceFile keeps one) before it is changed. An old file larger than any file of records
// keeps one too (a second name, nothing copied), and the new one holds only its first `usedBytes`
// (the records its readers use) with the writes.
FileSave writeRecords(const QString& path, int recordLength, const QList<RecordWrite>& writes,
                      const FileLayer& layer = FileLayer::standard(),
                      const std::function<bool(const QByteArray&)>& understood = {},
                      qint64 usedBytes = kMaxContentFileBytes);

// The bytes of a record file within the bound of its kind (the records a reader uses, see
// readBound), creating it empty when missing. Nothing when it cannot be read.
std::optional<QByteArray> readRecordFile(const QString& path, FileKind kind);

// Record r of the file's bytes, `recordLength` long, zeros past the end.
QByteArray recordAt(const QByteArray& file, int record, int recordLength);

class ProgramFolder;

// Files of fixed-length records in the program folder, read and written by record number:
// record r (from 1) starts at byte (r - 1) x L. Lists, family names and settings share this form.
namespace recordfile {

// The whole records first..first + count - 1 that `bytes` holds, in order; a record cut short by
// the end of the data and everything after it are left out.
QList<QByteArray> recordsOf(const QByteArray& bytes, int length, int first, int count);

// A RecordString: a 16-bit little-endian length n, then n single-byte characters. nullopt when
// the record is shorter than 2 bytes or n runs past the record.
std::optional<QString> decodeString(const QByteArray& record);
// The record bytes of `text`, padded with zeros to `length`; nullopt when it does not fit.
std::optional<QByteArray> encodeString(const QString& text, int length);

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QList<QByteArray> records; // the whole records found, as recordsOf gives them
    bool ok() const { return status == ReadStatus::Ok; }
};

enum class WhenMissing { Report, Create };

// Reads records first..first + count - 1 of the named file. A missing file reads as Missing, or is
// created empty first when asked (a random-access open creates its file).
ReadResult readRecords(const ProgramFolder& folder, const QString& name, int length, int first,
                       int count, WhenMissing whenMissing = WhenMissing::Report);

// Writes the records from `first` on in place, each padded with zeros to `length`; the rest of the
// file stays and a gap before `first` fills with zeros. False, with nothing written, when a record
// is longer than `length` or the file cannot be opened; false also when the write fails midway.
// Written through the folder's file layer; an old file that `understood` refuses keeps a copy.
FileSave writeRecords(const ProgramFolder& folder, const QString& name, int length, int first,
                      const QList<QByteArray>& records,
                      const std::function<bool(const QByteArray&)>& understood = {});

} // namespace recordfile

} // namespace korvel
