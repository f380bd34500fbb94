/*
 * Reads, checks and writes the ten-place hall of fame of each ordering list, and keeps the
 * window's copy of it in OrderingHall. File bytes are split into lines and each line is parsed
 * alone into a HallEntry. hallPosition and insertHallEntry place a new round, and hallOfFameBytes
 * writes all ten places back through replaceFile, where holdsHallOfFame decides whether the old
 * file keeps a copy. OrderingHall ties these together: reload reads only while no change is
 * unsaved, and enter and clear never write over a file whose last reading failed.
 */
#include "activities/ordering/engine/OrderingHallOfFame.h"

#include <QFile>

#include <algorithm>

#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "files/TextFieldFile.h"

namespace korvel::ordering {

static_assert(bounds::HallLines >= HallPlaces, "the halls' byte bound holds every place");

QString hallOfFameFileName(OrderingList list)
{
    switch (list) {
    case OrderingList::Presidents:
        return QStringLiteral("Preshof.Fil");
    case OrderingList::BookOfMormon:
        return QStringLiteral("BMhof.Fil");
    case OrderingList::NewTestament:
        return QStringLiteral("NThof.Fil");
    }
    return {};
}

QString hallAccuracyText(int accuracy)
{
    // The padding depends only on the length of the text: 100 gives "100%", 95 gives "95%" and
    // then "  95%", and 5 gives "5%" and then "    5%".
    const QString text = QString::number(accuracy) + QLatin1Char('%');
    if (text.size() == 3)
        return QStringLiteral("  ") + text;
    if (text.size() == 2)
        return QStringLiteral("    ") + text;
    return text;
}

QString hallDateText(const QDate& date)
{
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

namespace {
// CR, LF and CRLF each end one line. A break at the very end adds no empty line, but blank lines
// in the middle stay as empty entries, so "a\n\nb" gives "a", "" and "b", which keeps later lines
// at their place numbers.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            start = ++i;
            continue;
        }
        ++i;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

int accuracyValue(const QString& text)
{
    // Values outside ±1e9, and NaN (which fails both comparisons and becomes -1000000000), are
    // clamped so that the int conversion cannot overflow.
    const double v = quiz::leadingValue(text);
    if (!(v > -1e9 && v < 1e9))
        return v > 0 ? 1000000000 : -1000000000;
    return int(v);
}

// "100%", "  95%", "    5%": blanks, at most three digits, a percent sign; 0 to 100.
bool isAccuracyText(const QString& text)
{
    const QString t = text.trimmed();
    constexpr qsizetype MostDigits = 3;
    constexpr int MaxAccuracy = 100;
    // After trimming, the text must be 2 to 4 characters long and end in '%'. "%" alone and
    // "1000%" both fail here.
    if (!t.endsWith(QLatin1Char('%')) || t.size() < 2 || t.size() > MostDigits + 1)
        return false;
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    }
    // Every character before the '%' has already been checked to be a digit, so "101%" is the only
    // kind of text still to be turned away.
    return t.chopped(1).toInt() <= MaxAccuracy;
}

struct HallLine {
    HallEntry entry;
    bool valid = true; // an entry, or an empty place written as one
};

// nullopt for a line that does not hold the five fields.
std::optional<HallLine> parseLine(const QByteArray& line, TextEncoding encoding)
{
    TextFieldReader reader(line, encoding);
    const std::optional<QStringList> fields = reader.readRecord(5);
    if (!fields || !reader.atEnd())
        return std::nullopt;
    // Control characters (a file saved as UTF-16 reads with a NUL in every other place) are no
    // text the entry dialog could have written.
    for (const QString& field : *fields) {
        if (std::any_of(field.begin(), field.end(), [](QChar c) { return c.unicode() < 0x20; }))
            return std::nullopt;
    }
    // The field order is date, rank, name, accuracy, time. The rank (field 1) is skipped because
    // the writer numbers the places again from their position.
    HallLine read{{fields->at(0), fields->at(2), fields->at(3), fields->at(4)}};
    // An empty time marks an empty place, so it is accepted without checking the other fields.
    if (read.entry.isEmpty())
        return read;
    // A filled line with a bad time or accuracy reads as an empty place but is marked invalid.
    // Reading then empties the place, while holdsHallOfFame treats the file as not a hall.
    if (!quiz::ClockTime::parse(read.entry.time) || !isAccuracyText(read.entry.accuracy))
        return HallLine{HallEntry{}, false};
    return read;
}

struct HallLines {
    QList<QByteArray> lines;
    TextEncoding encoding;
};

HallLines hallLines(const QByteArray& bytes)
{
    QByteArray data = bytes;
    // The BOM is removed so that the first line parses. Encoding detection is still given the
    // original bytes, BOM included.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // The whole file has one encoding, even where a line alone would read otherwise.
    return {splitLines(data), detectTextEncoding(bytes)};
}
} // namespace

void readHallOfFameBytes(const QByteArray& bytes, HallEntries& entries)
{
    const HallLines read = hallLines(bytes);
    // A file starts out counting as read whole only when it has at least ten lines.
    bool whole = read.lines.size() >= HallPlaces;
    for (int i = 0; i < HallPlaces && i < read.lines.size(); ++i) {
        // A line that fails to parse leaves entries[i] as it was, and the file then no longer
        // counts as whole.
        if (const std::optional<HallLine> line = parseLine(read.lines.at(i), read.encoding))
            entries[std::size_t(i)] = line->entry;
        else
            whole = false;
    }
    // Entries after a place emptied by its values move up. Only a file read whole is closed up
    // so: an entry kept from the last reading must stay where it was, or reading again would
    // find it in another place.
    if (whole)
        std::stable_partition(entries.begin(), entries.end(),
                              [](const HallEntry& e) { return !e.isEmpty(); });
}

bool holdsHallOfFame(const QByteArray& bytes)
{
    const HallLines read = hallLines(bytes);
    // Empty data has no lines, so it counts as a hall.
    if (read.lines.size() > HallPlaces)
        return false;
    return std::all_of(read.lines.begin(), read.lines.end(), [&read](const QByteArray& line) {
        const std::optional<HallLine> parsed = parseLine(line, read.encoding);
        // A filled line whose time or accuracy is bad makes the whole file fail this test.
        return parsed && parsed->valid;
    });
}

QByteArray hallOfFameBytes(const HallEntries& entries)
{
    TextFieldWriter writer;
    for (int i = 0; i < HallPlaces; ++i) {
        const HallEntry& e = entries[std::size_t(i)];
        writer.text(fieldTextOf(e.date));
        // The rank written is the place number, 1 to 10, not anything stored in the entry.
        writer.integer(i + 1);
        writer.text(fieldTextOf(e.name));
        writer.text(fieldTextOf(e.accuracy));
        writer.text(fieldTextOf(e.time));
        writer.endRecord();
    }
    return writer.bytes();
}

// Example: places hold 100% 1:20 and 95% 0:50, and the new round is 95% in 0:40. Place 1 is kept
// (100 > 95). At place 2 the accuracy ties and the new time is shorter, so the result is 2. An
// equal time, or a held time that does not parse, never gives up its place.
int hallPosition(const HallEntries& entries, int accuracy, const quiz::ClockTime& time)
{
    for (int i = 0; i < HallPlaces; ++i) {
        const HallEntry& e = entries[std::size_t(i)];
        if (e.isEmpty())
            return i + 1;
        const int held = accuracyValue(e.accuracy);
        if (held < accuracy)
            return i + 1;
        if (held == accuracy) {
            const std::optional<quiz::ClockTime> heldTime = quiz::ClockTime::parse(e.time);
            if (heldTime && time.totalSeconds() < heldTime->totalSeconds())
                return i + 1;
        }
    }
    // All ten places hold rounds that are better or equal.
    return 0;
}

void insertHallEntry(HallEntries& entries, int position, const HallEntry& entry)
{
    // A position outside 1..10 (including the 0 that hallPosition returns for none) changes
    // nothing.
    if (position < 1 || position > HallPlaces)
        return;
    const std::size_t at = std::size_t(position - 1);
    // Putting an entry into an empty place shifts nothing. Otherwise the loop copies from the
    // bottom up, so the entry in place 10 is lost.
    if (!entries[at].isEmpty()) {
        for (std::size_t i = HallPlaces - 1; i > at; --i)
            entries[i] = entries[i - 1];
    }
    entries[at] = entry;
}

HallFileStatus readHallOfFameFile(const ProgramFolder& folder, OrderingList list,
                                  HallEntries& entries)
{
    // Only the first lines are ever used: a file grown past them is read no further.
    const FileRead file = folder.read(hallOfFameFileName(list), FileKind::OrderingHallOfFame);
    // Missing is kept apart from Unreadable, so a missing file does not block writing. The entries
    // are left untouched in either case.
    if (file.status == FileRead::Status::Missing)
        return HallFileStatus::Missing;
    if (!file.ok())
        return HallFileStatus::Unreadable;
    readHallOfFameBytes(file.bytes, entries);
    return HallFileStatus::Ok;
}

FileSave writeHallOfFameFile(const ProgramFolder& folder, OrderingList list,
                             const HallEntries& entries)
{
    ReplacedFile kind;
    // Old bytes that fail holdsHallOfFame are not understood, so replaceFile keeps a copy of them
    // before writing.
    kind.understood = holdsHallOfFame;
    return replaceFile(folder.pathForWrite(hallOfFameFileName(list)), hallOfFameBytes(entries),
                       kind, folder.files());
}

void OrderingHall::reload(const ProgramFolder& folder)
{
    // While a change is unsaved, the held entries are newer than the file, so reading now would
    // drop them. fileUnread then also keeps its last value.
    if (!unsaved)
        fileUnread = readHallOfFameFile(folder, list, entries) == HallFileStatus::Unreadable;
}

quiz::HallWrite OrderingHall::enter(const ProgramFolder& folder, int position,
                                    const HallEntry& entry)
{
    // The entry is placed before the check, so it is shown even when it cannot be written.
    insertHallEntry(entries, position, entry);
    // Entries of this opening alone must never take the place of a file that was not read.
    if (fileUnread) {
        unsaved = true;
        return {quiz::HallFault::NotRead, std::nullopt};
    }
    const quiz::HallWrite written = quiz::hallWriteOf(writeHallOfFameFile(folder, list, entries),
                                                      folder, hallOfFameFileName(list));
    // A successful write clears unsaved, so the next reload takes the file again.
    unsaved = written.fault.has_value();
    return written;
}

quiz::HallWrite OrderingHall::clear(const ProgramFolder& folder)
{
    // When the file was not read, the held entries stay exactly as they were.
    if (fileUnread)
        return {quiz::HallFault::NotRead, std::nullopt};
    const quiz::HallWrite written = quiz::hallWriteOf(
        writeHallOfFameFile(folder, list, HallEntries{}), folder, hallOfFameFileName(list));
    // The entries are emptied only after the empty hall has been written.
    if (!written.fault) {
        entries = HallEntries{};
        unsaved = false;
    }
    return written;
}

QString hallOfFameSentence()
{
    return QStringLiteral(
        "You have established yourself as a Hall of Fame Inductee for this Activity!");
}

} // namespace korvel::ordering
