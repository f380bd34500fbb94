/*
 * Keeps the program's settings as fixed-length records in five files of the program folder and
 * reads and writes them one slot at a time. Each value is a length-prefixed text, a 16-bit integer
 * or a tagged value, all little-endian. Every write goes through store, which resends the writes
 * that earlier saves could not make together with the new ones in one writeRecords call. Writes
 * that fail stay pending, and readFile lays them over the file's bytes, so reads during the run
 * still see them. Copies of old files kept by saves are gathered until takeCopies hands them over.
 */
#include "SettingsStore.h"

#include <QtEndian>

#include "files/Cp1252.h"
#include "files/ProgramFolder.h"
#include "files/RecordFile.h"

namespace korvel {

QString settingsFileName(SettingsFile file)
{
    switch (file) {
    case SettingsFile::GColor1:
        return QStringLiteral("GColor1.Fil");
    case SettingsFile::GColor2:
        return QStringLiteral("GColor2.Fil");
    case SettingsFile::GColor3:
        return QStringLiteral("GColor3.Fil");
    case SettingsFile::HINV3:
        return QStringLiteral("HINV3.Fil");
    case SettingsFile::Quillon2:
        return QStringLiteral("Quillon2.BMP");
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

int settingsRecordLength(SettingsFile file)
{
    // HINV3 has 10-byte records; every other settings file has 20-byte records.
    return file == SettingsFile::HINV3 ? 10 : 20;
}

namespace record {

namespace {
quint16 u16At(const QByteArray& bytes, qsizetype offset)
{
    // A record too short for the value reads as 0.
    if (bytes.size() < offset + 2)
        return 0;
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

void appendU16(QByteArray& bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

// The characters of a length-prefixed text, never reading past the record.
QString textAt(const QByteArray& bytes, qsizetype lengthOffset)
{
    const qsizetype start = lengthOffset + 2;
    // The prefix is clipped to what follows it: a 20-byte record whose prefix claims 30 yields 18
    // characters.
    const qsizetype available = qMax<qsizetype>(0, bytes.size() - start);
    const qsizetype n = qMin<qsizetype>(u16At(bytes, lengthOffset), available);
    return cp1252::decode(bytes.constData() + start, n);
}
} // namespace

std::optional<QByteArray> encodeString(const QString& text, int recordLength)
{
    // Not padded: only the prefix and characters replace the record's first bytes, and old bytes
    // after them stay, unread because the prefix ends the text.
    if (text.size() > recordLength - 2)
        return std::nullopt;
    QByteArray bytes;
    appendU16(bytes, quint16(text.size()));
    bytes.append(cp1252::encode(text));
    return bytes;
}

QString decodeString(const QByteArray& bytes)
{
    return textAt(bytes, 0);
}

QByteArray encodeInteger(qint16 value)
{
    QByteArray bytes;
    // A negative value is stored in two's complement and decodeInteger casts it back: -1 becomes
    // 0xFFFF and reads as -1.
    appendU16(bytes, quint16(value));
    return bytes;
}

qint16 decodeInteger(const QByteArray& bytes)
{
    return qint16(u16At(bytes, 0));
}

std::optional<QByteArray> encodeTagged(const TaggedValue& value, int recordLength)
{
    QByteArray bytes;
    switch (value.kind) {
    case TaggedValue::Kind::Empty:
        appendU16(bytes, 0);
        break;
    case TaggedValue::Kind::Integer: {
        // Tag 3, then a 4-byte integer: 6 bytes in all.
        appendU16(bytes, 3);
        char buffer[4];
        qToLittleEndian(value.integer, buffer);
        bytes.append(buffer, 4);
        break;
    }
    case TaggedValue::Kind::Text:
        // The tag and the length take 4 bytes, so a 10-byte HINV3 record holds at most 6
        // characters.
        if (value.text.size() > recordLength - 4)
            return std::nullopt;
        appendU16(bytes, 8);
        appendU16(bytes, quint16(value.text.size()));
        bytes.append(cp1252::encode(value.text));
        break;
    }
    return bytes;
}

TaggedValue decodeTagged(const QByteArray& bytes)
{
    // Tag 0, any unknown tag, and an integer record shorter than 6 bytes all read as an empty
    // value.
    switch (u16At(bytes, 0)) {
    case 3:
        if (bytes.size() < 6)
            return {};
        return TaggedValue::fromInteger(qFromLittleEndian<qint32>(bytes.constData() + 2));
    case 8:
        return TaggedValue::fromText(textAt(bytes, 2));
    default:
        return {};
    }
}

} // namespace record

SettingsStore::SettingsStore(const ProgramFolder& folder) : m_folder(folder) {}

void SettingsStore::setFileLayer(const FileLayer* layer)
{
    m_files = layer;
}

const FileLayer& SettingsStore::files() const
{
    return m_files ? *m_files : m_folder.files();
}

QByteArray SettingsStore::readFile(SettingsFile which) const
{
    // pathForWrite lets readRecordFile create a missing file under the name as given; a file that
    // cannot be read counts as empty bytes.
    const QByteArray file =
        readRecordFile(m_folder.pathForWrite(settingsFileName(which)), FileKind::Settings)
            .value_or(QByteArray());
    const QMap<int, QByteArray> unsaved = m_unsaved.value(which);
    if (unsaved.isEmpty())
        return file;
    QList<RecordWrite> writes;
    for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it)
        writes.append({it.key(), it.value()});
    // Pending writes are laid over the disk bytes; if they cannot be applied, the file's own bytes
    // are returned.
    return withRecords(file, settingsRecordLength(which), writes).value_or(file);
}

QByteArray SettingsStore::readRecord(SettingSlot slot) const
{
    return recordAt(readFile(slot.file), slot.record, settingsRecordLength(slot.file));
}

QList<QString> SettingsStore::readStrings(SettingsFile which, const QList<int>& records) const
{
    const int length = settingsRecordLength(which);
    const QByteArray file = readFile(which);
    QList<QString> texts;
    for (int r : records)
        texts.append(record::decodeString(recordAt(file, r, length)));
    return texts;
}

QString SettingsStore::readString(SettingSlot slot) const
{
    return record::decodeString(readRecord(slot));
}

qint16 SettingsStore::readInteger(SettingSlot slot) const
{
    return record::decodeInteger(readRecord(slot));
}

TaggedValue SettingsStore::readTagged(SettingSlot slot) const
{
    return record::decodeTagged(readRecord(slot));
}

bool SettingsStore::writeString(SettingSlot slot, const QString& text) const
{
    return writeRecord(slot, record::encodeString(text, settingsRecordLength(slot.file)));
}

bool SettingsStore::writeStrings(SettingsFile which,
                                 const QList<std::pair<int, QString>>& texts) const
{
    const int length = settingsRecordLength(which);
    QList<RecordWrite> writes;
    bool allFit = true;
    for (const auto& [r, text] : texts) {
        // A text that does not fit, or a record below 1, is skipped while the others are still
        // written; the result is then false.
        if (const auto bytes = record::encodeString(text, length); bytes && r >= 1)
            writes.append({r, *bytes});
        else
            allFit = false;
    }
    // With nothing to write the file is not touched.
    if (writes.isEmpty())
        return false;
    const bool written = store(which, writes);
    return written && allFit;
}

bool SettingsStore::writeInteger(SettingSlot slot, qint16 value) const
{
    return writeRecord(slot, record::encodeInteger(value));
}

bool SettingsStore::writeTagged(SettingSlot slot, const TaggedValue& value) const
{
    return writeRecord(slot, record::encodeTagged(value, settingsRecordLength(slot.file)));
}

bool SettingsStore::writeRecord(SettingSlot slot, const std::optional<QByteArray>& bytes) const
{
    if (!bytes || slot.record < 1)
        return false;
    return store(slot.file, {{slot.record, *bytes}});
}

bool SettingsStore::store(SettingsFile which, const QList<RecordWrite>& writes) const
{
    QMap<int, QByteArray>& unsaved = m_unsaved[which];
    QList<RecordWrite> all;
    for (auto it = unsaved.cbegin(); it != unsaved.cend(); ++it)
        all.append({it.key(), it.value()});
    // Pending writes come first, so a new write to the same record overrides its pending value
    // once withRecords applies them in order.
    all += writes;
    const FileSave save =
        writeRecords(m_folder.pathForWrite(settingsFileName(which)), settingsRecordLength(which),
                     all, files(), {}, readBound(FileKind::Settings).bytes);
    // A kept copy is recorded even when the save fails, so it can still be reported.
    if (save.copy)
        m_copies.append(*save.copy);
    if (save) {
        // A save carries every pending write, so success clears them all.
        unsaved.clear();
        return true;
    }
    // Only the new writes are added; the older ones are still pending, and insert replaces a
    // pending value for the same record.
    for (const RecordWrite& w : writes)
        unsaved.insert(w.record, w.bytes);
    return false;
}

QList<KeptCopy> SettingsStore::takeCopies() const
{
    // Hands over the gathered copies and leaves the list empty, so each copy is reported once.
    return std::exchange(m_copies, {});
}

} // namespace korvel
