/*
 * Reads, ranks, updates and writes the ordering lists' halls of fame, each a fixed number of
 * places kept as one text record per line in a file named for its list. Reading strips a UTF-8
 * byte order mark, detects one encoding for the whole file, splits lines on CR, LF or CRLF, and
 * fills only the places whose line parses as five fields with a readable or empty time. Every
 * other place keeps what the caller passed in. hallPosition finds where a new result would rank
 * and insertHallEntry makes room there. Writing serializes every place, ranked from 1, through a
 * save file that is committed only when the whole write succeeds.
 */
#include "activities/ordering/OrderingHallOfFame.h"

#include <QSaveFile>

#include "shell/ProgramFolder.h"
#include "shell/TextFieldFile.h"

namespace korvel::ordering {

// The build fails if the halls' line bound is smaller than the number of places.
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

// Pads by text length: 75 gives "75%" and then "  75%", 5 gives "5%" and then "    5%", and 100
// gives "100%" unchanged.
QString hallAccuracyText(int accuracy)
{
    const QString text = QString::number(accuracy) + QLatin1Char('%');
    if (text.size() == 3)
        return QStringLiteral("  ") + text;
    if (text.size() == 2)
        return QStringLiteral("    ") + text;
    return text;
}

QString hallDateText(const QDate& date)
{
    // Two-digit month and day and a four-digit year, joined by hyphens.
    return date.toString(QStringLiteral("MM-dd-yyyy"));
}

namespace {
// CRLF counts as one break and a lone CR or LF each end a line. A break at the very end adds no
// empty last line, but back-to-back breaks do: "a\r\nb\n\nc" gives "a", "b", "" and "c".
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
    // Values outside ±1e9 are clamped so the int conversion cannot overflow. NaN fails both
    // comparisons and is not above 0, so it becomes the negative end.
    const double v = quiz::leadingValue(text);
    if (!(v > -1e9 && v < 1e9))
        return v > 0 ? 1000000000 : -1000000000;
    return int(v);
}

std::optional<HallEntry> parseLine(const QByteArray& line, TextEncoding encoding)
{
    TextFieldReader reader(line, encoding);
    // A line must hold exactly five fields with nothing after them. Field 1, the stored ranking,
    // is never read: a place comes from the line's position.
    const std::optional<QStringList> fields = reader.readRecord(5);
    if (!fields || !reader.atEnd())
        return std::nullopt;
    HallEntry entry{fields->at(0), fields->at(2), fields->at(3), fields->at(4)};
    // An empty time is accepted, but a time that is present must parse, or the whole line is
    // dropped.
    if (!entry.time.isEmpty() && !quiz::ClockTime::parse(entry.time))
        return std::nullopt;
    return entry;
}
} // namespace

void readHallOfFameBytes(const QByteArray& bytes, HallEntries& entries)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // The whole file has one encoding, even where a line alone would read otherwise.
    const TextEncoding encoding = detectTextEncoding(bytes);
    const QList<QByteArray> lines = splitLines(data);
    // Lines past the last place are ignored, and a short file leaves the later places untouched.
    for (int i = 0; i < HallPlaces && i < lines.size(); ++i) {
        if (const std::optional<HallEntry> entry = parseLine(lines.at(i), encoding))
            entries[std::size_t(i)] = *entry;
    }
}

namespace {
// A quote or a line end inside a field would break its line.
QString fieldText(QString text)
{
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}
} // namespace

QByteArray hallOfFameBytes(const HallEntries& entries)
{
    TextFieldWriter writer;
    // Every place is written, empty ones included, and the second column holds the place number i
    // + 1.
    for (int i = 0; i < HallPlaces; ++i) {
        const HallEntry& e = entries[std::size_t(i)];
        writer.text(fieldText(e.date));
        writer.integer(i + 1);
        writer.text(fieldText(e.name));
        writer.text(fieldText(e.accuracy));
        writer.text(fieldText(e.time));
        writer.endRecord();
    }
    return writer.bytes();
}

// Returns the first place that is empty, holds a lower accuracy, or holds the same accuracy with a
// strictly longer time. A full tie keeps the held entry ahead, and an unparsable held time at
// equal accuracy is never beaten. With 90% then 80% at one minute, 80% at fifty seconds gives 2.
// Returns 0 when the result ranks nowhere.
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
    return 0;
}

void insertHallEntry(HallEntries& entries, int position, const HallEntry& entry)
{
    // Positions are 1-based. A position out of range changes nothing.
    if (position < 1 || position > HallPlaces)
        return;
    const std::size_t at = std::size_t(position - 1);
    // An occupied place pushes it and every place below it down one. The last place's entry falls
    // off.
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
    // A missing file is told apart from an unreadable one. In both cases the entries are left as
    // passed.
    if (file.status == FileRead::Status::Missing)
        return HallFileStatus::Missing;
    if (!file.ok())
        return HallFileStatus::Unreadable;
    readHallOfFameBytes(file.bytes, entries);
    return HallFileStatus::Ok;
}

bool writeHallOfFameFile(const ProgramFolder& folder, OrderingList list, const HallEntries& entries)
{
    const QString path = folder.pathForWrite(hallOfFameFileName(list));
    // An empty path means there is nowhere to write.
    if (path.isEmpty())
        return false;
    // Written aside and then put in place, so a failed write leaves the old hall whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = hallOfFameBytes(entries);
    // A short write discards the pending file, so the old one stays. Otherwise the answer is
    // whether commit put the new file in place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace korvel::ordering
