/*
 * Reads, writes and lists the article hall of fame, a file of fixed-length records each holding a
 * "name#accuracy time" text. parseHallRecord and hallRecordText convert between that text and a
 * HallHolder, and admitsRound compares a finished round with the current holder. Writes go through
 * writeHallRecords, which encodes every text before handing the records to writeRecords with
 * holdsHallRecords as the test of an existing file. ArticleHall keeps the entries a write failed
 * to store, lays them over what the file says, and sends them again with every later write.
 */
#include "ArticleHallOfFame.h"

#include "files/ProgramFolder.h"
#include "files/RecordFile.h"

namespace korvel::articles {

// Clearing writes records 1 to HallClearedRecords, so they must all fit inside the byte bound the
// file is read with.
static_assert(bounds::ArticlesHallBytes >= HallClearedRecords * HallRecordLength,
              "the hall's byte bound holds every record");

namespace {
constexpr int MaxAccuracy = 100;
constexpr int AccuracyWidth = 3;

// The three accuracy characters: blanks, then one to three digits.
std::optional<int> accuracyOf(const QString& field)
{
    const QString digits = field.trimmed();
    // The field must be exactly three characters and not all blank. An inner blank, as in "1 5",
    // survives the trim and then fails the digit test.
    if (field.size() != AccuracyWidth || digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const int value = digits.toInt();
    if (value > MaxAccuracy)
        return std::nullopt;
    return value;
}
} // namespace

std::optional<HallHolder> parseHallRecord(const QString& text)
{
    // The first '#' ends the name, so everything after it is read as the accuracy and the time.
    // The empty mark fails because its three accuracy characters are blank.
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return std::nullopt;
    const std::optional<int> accuracy = accuracyOf(text.mid(hash + 1, AccuracyWidth));
    const auto time = quiz::ClockTime::parse(text.mid(hash + 1 + AccuracyWidth));
    if (!accuracy || !time)
        return std::nullopt;
    HallHolder holder;
    holder.name = text.left(hash);
    holder.accuracy = *accuracy;
    holder.time = *time;
    return holder;
}

bool admitsRound(const std::optional<HallHolder>& holder, int accuracy, const quiz::ClockTime& time)
{
    if (!holder)
        return true;
    // Ties admit the round: the same accuracy with the same time replaces the holder.
    return holder->accuracy <= accuracy && holder->time.totalSeconds() >= time.totalSeconds();
}

QString hallRecordText(const QString& name, int accuracy, const QString& timeText)
{
    // The accuracy is right-aligned to three characters with blanks. For example, name "Ann", 95
    // and time " 1:23" give "Ann# 951:23".
    return name + QLatin1Char('#') + QStringLiteral("%1").arg(accuracy, AccuracyWidth) +
           timeText.trimmed();
}

bool holdsHallRecords(const QByteArray& bytes)
{
    for (int r = 0; r < HallClearedRecords; ++r) {
        const qsizetype at = qsizetype(r) * HallRecordLength;
        // Only the records the bytes reach are tested, so empty bytes count as a hall file; a
        // short last record is tested as the shorter slice.
        if (at >= bytes.size())
            break;
        if (!recordfile::decodeString(bytes.mid(at, HallRecordLength)))
            return false;
    }
    return true;
}

std::optional<QString> readHallRecord(const ProgramFolder& folder, int slot)
{
    const auto result = recordfile::readRecords(folder, HallOfFameFile, HallRecordLength, slot, 1,
                                                recordfile::WhenMissing::Create);
    if (!result.ok())
        return std::nullopt;
    // A slot past the end of the file reads as an empty text, and so does a record that does not
    // decode.
    if (result.records.isEmpty())
        return QString();
    return recordfile::decodeString(result.records.first()).value_or(QString());
}

namespace {
FileSave writeHallRecords(const ProgramFolder& folder, const QMap<int, QString>& texts)
{
    QList<RecordWrite> writes;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const auto bytes = recordfile::encodeString(it.value(), HallRecordLength);
        // One text too long for its record or one slot below 1 makes the whole batch return a
        // default FileSave, with nothing written.
        if (!bytes || it.key() < 1)
            return {};
        writes.append({it.key(), *bytes});
    }
    return writeRecords(folder.pathForWrite(HallOfFameFile), HallRecordLength, writes,
                        folder.files(), holdsHallRecords,
                        readBound(FileKind::ArticlesHallOfFame).bytes);
}
} // namespace

FileSave writeHallRecord(const ProgramFolder& folder, int slot, const QString& text)
{
    return writeHallRecords(folder, {{slot, text}});
}

FileSave clearHallOfFameFile(const ProgramFolder& folder)
{
    QMap<int, QString> marks;
    // All HallClearedRecords records get the mark, more than the HallUsedRecords the listing
    // reads.
    for (int r = 1; r <= HallClearedRecords; ++r)
        marks.insert(r, HallEmptyMark);
    return writeHallRecords(folder, marks);
}

namespace {
QList<QStringList> listingOf(const QList<QString>& texts)
{
    QList<QStringList> rows;
    for (int r = 0; r < texts.size(); ++r) {
        const auto holder = parseHallRecord(texts.at(r));
        if (!holder || holder->name.trimmed().isEmpty())
            continue;
        // Index r is slot r + 1, giving article r / 4 + 1 and r % 4 + 1 words per box. For
        // example, r = 5 lists article 2 with " 2".
        rows.append({QString::number(r / 4 + 1), QLatin1Char(' ') + QString::number(r % 4 + 1),
                     holder->name, QStringLiteral("%1%").arg(holder->accuracy, AccuracyWidth),
                     holder->time.text()});
    }
    return rows;
}

QList<QString> fileTexts(const ProgramFolder& folder)
{
    const auto result = recordfile::readRecords(folder, HallOfFameFile, HallRecordLength, 1,
                                                HallUsedRecords, recordfile::WhenMissing::Create);
    QList<QString> texts;
    for (const QByteArray& record : result.records)
        texts.append(recordfile::decodeString(record).value_or(QString()));
    // Padding to HallUsedRecords keeps index slot - 1 valid, so the kept entries can be laid over
    // by slot in listing.
    while (texts.size() < HallUsedRecords)
        texts.append(QString());
    return texts;
}
} // namespace

QList<QStringList> hallListing(const ProgramFolder& folder)
{
    return listingOf(fileTexts(folder));
}

std::optional<QString> ArticleHall::record(const ProgramFolder& folder, int slot) const
{
    if (m_kept.contains(slot))
        return m_kept.value(slot);
    return readHallRecord(folder, slot);
}

quiz::HallWrite ArticleHall::enter(const ProgramFolder& folder, int slot, const QString& text)
{
    // The new entry joins the kept ones, so one write carries every entry still waiting. On
    // failure all of them, this one too, stay kept.
    m_kept.insert(slot, text);
    const quiz::HallWrite written =
        quiz::hallWriteOf(writeHallRecords(folder, m_kept), folder, HallOfFameFile);
    if (!written.fault)
        m_kept.clear();
    return written;
}

quiz::HallWrite ArticleHall::clear(const ProgramFolder& folder)
{
    const quiz::HallWrite written =
        quiz::hallWriteOf(clearHallOfFameFile(folder), folder, HallOfFameFile);
    // A failed clear leaves the kept entries in place, so they still show over the unchanged file.
    if (!written.fault)
        m_kept.clear();
    return written;
}

QList<QStringList> ArticleHall::listing(const ProgramFolder& folder) const
{
    QList<QString> texts = fileTexts(folder);
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        // Kept slots outside 1 to HallUsedRecords have no row in the listing and are skipped.
        if (it.key() >= 1 && it.key() <= HallUsedRecords)
            texts[it.key() - 1] = it.value();
    }
    return listingOf(texts);
}

} // namespace korvel::articles
