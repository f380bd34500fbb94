/*
 * Writes the program's files through a FileLayer, whose standard form builds a whole new file and
 * commits it over the old one, and reads and writes files of fixed-length records. replaceFile and
 * writeRecords first read the old file, keep a copy of it when it is too large or refused by
 * `understood`, then send the new bytes through layer.replace and commit. If the write fails after
 * a copy was kept, finished removes that copy again. withRecords builds the new image in memory by
 * record number, and recordAt and recordsOf cut records back out. The recordfile functions resolve
 * plain names in a ProgramFolder and write through the folder's file layer.
 */
#include "RecordFile.h"

#include <QFile>

#include <QtEndian>

#include "files/Cp1252.h"
#include "files/FolderFiles.h"
#include "files/ProgramFolder.h"

namespace korvel {

namespace {
// Record files are a few kilobytes; anything near this is not one of ours.
constexpr qint64 kMaxRecordFileBytes = kMaxContentFileBytes;

// Adapts AtomicFileWrite to FileReplacement; open() must succeed before the object is handed out,
// and replace checks that.
class AtomicReplacement : public FileReplacement {
public:
    explicit AtomicReplacement(const QString& path) : m_file(path) {}
    bool open() { return m_file.open(); }
    bool write(const QByteArray& bytes) override { return m_file.write(bytes); }
    bool commit() override { return m_file.commit(); }

private:
    AtomicFileWrite m_file;
};
} // namespace

std::unique_ptr<FileReplacement> FileLayer::replace(const QString& path) const
{
    auto file = std::make_unique<AtomicReplacement>(path);
    // A null result tells every caller not to write; both save paths test it before any write.
    if (!file->open())
        return nullptr;
    return file;
}

std::optional<QString> FileLayer::keepCopy(const QString& path,
                                           const std::optional<QByteArray>& bytes) const
{
    return keepBackup(path, bytes);
}

const FileLayer& FileLayer::standard()
{
    // Built once, on the first call, and shared by every caller that takes the default layer.
    static const FileLayer layer;
    return layer;
}

namespace {
// Keeps a copy of the old file at `path` before a save over it, and notes it (or that none could
// be kept) in `save`; false when none could be kept.
bool keepCopyOf(const FileLayer& layer, const QString& path, const std::optional<QByteArray>& bytes,
                CopyReason reason, FileSave& save)
{
    const std::optional<QString> copy = layer.keepCopy(path, bytes);
    // The note is set even when no copy could be kept, with an empty copy path, so the result
    // still names the file and the reason it was left alone.
    save.copy = KeptCopy{path, copy.value_or(QString()), reason};
    return copy.has_value();
}

// A save that failed after keeping its copy takes the copy back: the file it copies is still there
// as it was, and failed saves must not fill the copies' names.
FileSave finished(FileSave save, bool written)
{
    save.saved = written;
    // Only a copy that was actually made (non-empty path) is removed; a note with an empty path
    // stays so the failure can still be reported.
    if (!written && save.copy && !save.copy->copy.isEmpty()) {
        QFile::remove(save.copy->copy);
        save.copy.reset();
    }
    return save;
}
} // namespace

FileSave replaceFile(const QString& path, const QByteArray& bytes, const ReplacedFile& kind,
                     const FileLayer& layer)
{
    FileSave save;
    if (path.isEmpty())
        return save;
    const FileRead old = readRegularFile(path, kind.maxBytes);
    switch (old.status) {
    case FileRead::Status::Missing:
        break;
    // A file that exists but cannot be read is never replaced; the result stays not saved.
    case FileRead::Status::Unreadable:
        return save;
    case FileRead::Status::TooLarge:
        // Never read, so never understood: kept whole under the copy's name.
        if (!keepCopyOf(layer, path, std::nullopt, CopyReason::TooLarge, save))
            return save;
        break;
    case FileRead::Status::Ok:
        // An empty old file, or a kind with no test, counts as understood; a refused file is
        // copied with the bytes already read, and a failed copy stops the save.
        if (!old.bytes.isEmpty() && kind.understood && !kind.understood(old.bytes) &&
            !keepCopyOf(layer, path, old.bytes, CopyReason::NotRecords, save))
            return save;
        break;
    }
    const std::unique_ptr<FileReplacement> out = layer.replace(path);
    // Short-circuits: nothing is written when replace fails, and commit runs only after every byte
    // was written.
    return finished(std::move(save), out && out->write(bytes) && out->commit());
}

std::optional<QByteArray> withRecords(QByteArray image, int recordLength,
                                      const QList<RecordWrite>& writes)
{
    for (const RecordWrite& w : writes) {
        // One bad write fails the whole batch, so no partial image is returned. Later writes to
        // the same record overwrite earlier ones.
        if (w.record < 1 || w.bytes.size() > recordLength)
            return std::nullopt;
        const qint64 offset = qint64(w.record - 1) * recordLength;
        const qint64 end = offset + w.bytes.size();
        // Checked before the image grows, so it never passes the record-file bound. Example:
        // record 3, length 20 gives offset 40; 20 bytes end at 60.
        if (end > kMaxRecordFileBytes)
            return std::nullopt;
        if (image.size() < end)
            image.append(QByteArray(qsizetype(end - image.size()), '\0'));
        // Only w.bytes.size() bytes are replaced: a 5-byte write into a 20-byte record keeps the
        // record's other 15 old bytes.
        image.replace(qsizetype(offset), w.bytes.size(), w.bytes);
    }
    return image;
}

FileSave writeRecords(const QString& path, int recordLength, const QList<RecordWrite>& writes,
                      const FileLayer& layer,
                      const std::function<bool(const QByteArray&)>& understood, qint64 usedBytes)
{
    FileSave save;
    if (path.isEmpty() || recordLength < 1)
        return save;
    FileRead old = readRegularFile(path, kMaxRecordFileBytes);
    // Larger than any file of records: kept whole as its copy, and the new file starts from the
    // records the program reads, so that such a file never stops every later save.
    const bool oversized = old.status == FileRead::Status::TooLarge;
    // The re-read takes only the first min(usedBytes, bound) bytes, so the oversized file's head
    // becomes the start of the new image.
    if (oversized)
        old = readRegularFile(
            path, ReadBound{qMin(usedBytes, kMaxRecordFileBytes), PastBound::FirstBytes});
    // Unreadable stops the save; Missing goes on with empty bytes and creates the file.
    if (!old.ok() && old.status != FileRead::Status::Missing)
        return save;
    // An unchanged file is left alone: settings are stored on every window opening, mostly as
    // they already are, and a replacement costs a sync and a rename.
    const bool existed = old.ok();
    const std::optional<QByteArray> written = withRecords(old.bytes, recordLength, writes);
    if (!written)
        return save;
    const QByteArray& image = *written;
    // Skipped for an oversized file: old.bytes is only its head, so an equal image still differs
    // from what is on disk.
    if (existed && !oversized && image == old.bytes) {
        save.saved = true;
        return save;
    }
    if (oversized && !keepCopyOf(layer, path, std::nullopt, CopyReason::TooLarge, save))
        return save;
    // The `understood` test is not run on an oversized head, which already has its copy.
    if (!oversized && existed && !old.bytes.isEmpty() && understood && !understood(old.bytes) &&
        !keepCopyOf(layer, path, old.bytes, CopyReason::NotRecords, save))
        return save;
    const std::unique_ptr<FileReplacement> out = layer.replace(path);
    bool whole = out != nullptr;
    // Written in record-sized chunks; an image whose length is not a multiple of the record length
    // ends with a shorter chunk (45 bytes at length 20 gives 20, 20, 5).
    for (qsizetype at = 0; whole && at < image.size(); at += recordLength)
        whole = out->write(image.mid(at, recordLength));
    // With a null `out`, `whole` is false from the start, so out->commit() is never reached.
    return finished(std::move(save), whole && out->commit());
}

std::optional<QByteArray> readRecordFile(const QString& path, FileKind kind)
{
    if (path.isEmpty())
        return std::nullopt;
    FileRead read = readRegularFile(path, readBound(kind));
    if (read.status == FileRead::Status::Missing) {
        // The first access creates the file.
        QFile file(path);
        // A missing file is opened read-write to create it empty; a folder that refuses the create
        // gives nothing.
        if (!file.open(QIODevice::ReadWrite))
            return std::nullopt;
        return QByteArray();
    }
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

QByteArray recordAt(const QByteArray& file, int record, int recordLength)
{
    QByteArray bytes(recordLength, '\0');
    const qint64 offset = qint64(record - 1) * recordLength;
    // Example: record 2, length 20, a 30-byte file: offset 20, so the 10 bytes found are followed
    // by 10 zeros.
    if (record < 1 || offset >= file.size())
        return bytes;
    const QByteArray part = file.mid(qsizetype(offset), recordLength);
    bytes.replace(0, part.size(), part);
    return bytes;
}

} // namespace korvel

namespace korvel::recordfile {

QList<QByteArray> recordsOf(const QByteArray& bytes, int length, int first, int count)
{
    QList<QByteArray> out;
    // Bad arguments give an empty list rather than a partial one.
    if (length <= 0 || first < 1 || count <= 0)
        return out;
    for (int i = 0; i < count; ++i) {
        // Example: first 2, length 10, count 3 on 35 bytes: records at 10 and 20 are taken; the
        // one at 30 would end at 40, past 35, so the loop stops.
        const qint64 at = (qint64(first) - 1 + i) * length;
        if (at + length > bytes.size())
            break;
        out.append(bytes.mid(qsizetype(at), length));
    }
    return out;
}

std::optional<QString> decodeString(const QByteArray& record)
{
    if (record.size() < 2)
        return std::nullopt;
    const quint16 n = qFromLittleEndian<quint16>(record.constData());
    // n counts the bytes after the 2-byte prefix, so a 20-byte record holds at most 18.
    if (n > record.size() - 2)
        return std::nullopt;
    return cp1252::decode(record.constData() + 2, n);
}

std::optional<QByteArray> encodeString(const QString& text, int length)
{
    // A record shorter than 2 bytes cannot hold the prefix, and the text must fit in the rest.
    if (length < 2 || text.size() > length - 2)
        return std::nullopt;
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(text.size()), bytes.data());
    bytes.append(cp1252::encode(text));
    bytes.append(QByteArray(length - bytes.size(), '\0'));
    return bytes;
}

ReadResult readRecords(const ProgramFolder& folder, const QString& name, int length, int first,
                       int count, WhenMissing whenMissing)
{
    ReadResult result;
    QString path = folder.find(name);
    if (path.isEmpty()) {
        // Report leaves the default status, Missing, with no records.
        if (whenMissing == WhenMissing::Report)
            return result;
        // pathForWrite gives the name as given in the folder, so the open below creates it; empty
        // when the name is not plain or is taken by an entry that is not served.
        path = folder.pathForWrite(name);
        if (path.isEmpty())
            return result;
    }
    QFile file(path);
    // Create tries read-write, which creates a missing file, then falls back to read-only for an
    // existing file this process may not write.
    const bool open = whenMissing == WhenMissing::Create
                          ? file.open(QIODevice::ReadWrite) || file.open(QIODevice::ReadOnly)
                          : file.open(QIODevice::ReadOnly);
    if (!open) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    // Checked after the open, so Create still makes the file even when no records are asked for.
    if (length <= 0 || first < 1 || count <= 0) {
        result.status = ReadStatus::Ok;
        return result;
    }
    const qint64 offset = (qint64(first) - 1) * length;
    QByteArray bytes;
    // An offset at or past the end reads as Ok with no records.
    if (offset < file.size()) {
        if (!file.seek(offset)) {
            result.status = ReadStatus::Unreadable;
            return result;
        }
        bytes = file.read(qint64(count) * length);
    }
    result.status = ReadStatus::Ok;
    // The bytes already start at record `first`, so they are split from record 1; a record cut
    // short at the end is dropped.
    result.records = recordsOf(bytes, length, 1, count);
    return result;
}

FileSave writeRecords(const ProgramFolder& folder, const QString& name, int length, int first,
                      const QList<QByteArray>& records,
                      const std::function<bool(const QByteArray&)>& understood)
{
    if (length <= 0 || first < 1)
        return {};
    QByteArray block;
    for (const QByteArray& r : records) {
        // Any record that is too long fails the whole call before the file is looked up.
        if (r.size() > length)
            return {};
        block.append(r);
        block.append(QByteArray(length - r.size(), '\0'));
    }
    const QString path = folder.pathForWrite(name);
    if (path.isEmpty())
        return {};
    QList<RecordWrite> writes;
    for (int i = 0; i < records.size(); ++i)
        writes.append({first + i, block.mid(qsizetype(i) * length, length)});
    // An empty list still writes record `first` with no bytes, which creates a missing file and
    // grows it with zeros to (first - 1) x length bytes (first 3, length 20: 40 bytes).
    if (writes.isEmpty())
        writes.append({first, QByteArray()});
    return korvel::writeRecords(path, length, writes, folder.files(), understood);
}

} // namespace korvel::recordfile
