/*
 * Reads the timeline's three-field records (year, event, info) into events to play, and checks a
 * timeline file against stricter rules. whyNotPlayable is the gate both paths share:
 * readHistoryEvents refuses the whole file at the first record it rejects. checkHistoryEvents
 * reports every rejected record, together with the rules of checkContent and the quoting faults
 * found by checkFieldQuoting. In the file, Info lines are parted by '*', and they become carriage
 * returns when read.
 */
#include "HistoryEvents.h"

#include <QRegularExpression>

#include "ContentRecords.h"
#include "FieldQuoting.h"
#include "files/FileBounds.h"
#include "files/KeptReadings.h"

namespace korvel::history {

// The byte bound must hold the largest record whyNotPlayable accepts: an Event of MaxEventLength,
// MaxInfoLines lines of MaxInfoLineLength with one character after each, and 6 more.
static_assert(bounds::TimelineRecords >= MaxHistoryEvents &&
                  bounds::TimelineRecordChars >=
                      6 + MaxEventLength + MaxInfoLines * (MaxInfoLineLength + 1),
              "the timeline's byte bound holds every record the window reads");

namespace {

constexpr int FieldsPerRecord = 3;

// Why a record is no event the activity can play, or nothing.
std::optional<QString> whyNotPlayable(const QStringList& fields)
{
    for (const QString& field : fields) {
        if (!isPlainText(field))
            return QStringLiteral("a field holds control characters");
    }
    bool isNumber = false;
    // The year is trimmed before toInt, so " 1847 " reads, while "1847a" gives no number and is
    // refused.
    const int year = fields.at(0).trimmed().toInt(&isNumber);
    if (!isNumber || year < FirstHistoryYear || year > LastHistoryYear)
        return QStringLiteral("year \"%1\" is not 1800 to 1900").arg(fields.at(0).left(30));
    const QString& event = fields.at(1);
    if (event.trimmed().isEmpty())
        return QStringLiteral("empty Event");
    if (event.size() > MaxEventLength)
        return QStringLiteral("Event longer than %1: %2").arg(MaxEventLength).arg(event.left(30));
    // A field without '*' is one line: "a*b*c" is three lines, while "a*b*c*d" is four and is
    // refused. An empty Info is one empty line, which passes here but is reported by checkContent.
    const QStringList lines = fields.at(2).split(QLatin1Char('*'));
    if (lines.size() > MaxInfoLines)
        return QStringLiteral("Info has %1 lines, at most %2").arg(lines.size()).arg(MaxInfoLines);
    for (const QString& line : lines) {
        if (line.size() > MaxInfoLineLength)
            return QStringLiteral("Info line longer than %1: %2")
                .arg(MaxInfoLineLength)
                .arg(line.left(30));
    }
    return std::nullopt;
}

// The rules of a timeline as written beyond what makes it playable.
void checkContent(QStringList& problems, int record, const QStringList& fields, int& lastYear)
{
    bool isNumber = false;
    const int year = fields.at(0).trimmed().toInt(&isNumber);
    // lastYear only rises, so after 1830 both 1820 and 1825 are reported as coming after 1830.
    if (isNumber && year < lastYear)
        problems.append(recordProblemText(
            record, QStringLiteral("year %1 comes after %2").arg(year).arg(lastYear)));
    if (isNumber)
        lastYear = qMax(lastYear, year);

    const QString& event = fields.at(1);
    checkFieldText(problems, record, QStringLiteral("Event"), event);
    if (event.contains(QLatin1Char('*')))
        problems.append(recordProblemText(record, QStringLiteral("Event holds a line break")));
    // The year is what the user is asked for.
    static const QRegularExpression fourDigits(QStringLiteral("(?<!\\d)\\d{4}(?!\\d)"));
    const QRegularExpressionMatch year4 = fourDigits.match(event);
    if (year4.hasMatch())
        problems.append(recordProblemText(
            record, QStringLiteral("Event names the year %1").arg(year4.captured())));

    const QString& info = fields.at(2);
    checkFieldText(problems, record, QStringLiteral("Info"), info);
    // Stars side by side, as in "a**b", give an empty middle line, and so does a star at either
    // end.
    for (const QString& line : info.split(QLatin1Char('*'))) {
        if (line.trimmed().isEmpty())
            problems.append(recordProblemText(record, QStringLiteral("empty Info line")));
    }
}

} // namespace

HistoryEventsRead readHistoryEvents(const QByteArray& bytes)
{
    const PlayableRecords read =
        readPlayableRecords(bytes, FieldsPerRecord, MaxHistoryEvents, whyNotPlayable);
    if (read.problem)
        return failedReading<HistoryEventsRead>(read);
    if (read.records.isEmpty())
        return failedReading<HistoryEventsRead>(0, QStringLiteral("no events"));
    HistoryEventsRead result;
    for (const QStringList& fields : read.records) {
        QString info = fields.at(2);
        // Each '*' becomes a carriage return (13), which parts the Info lines when they are shown.
        info.replace(QLatin1Char('*'), QChar(13));
        // whyNotPlayable has already held the year to 1800..1900, so it fits qint16.
        result.events.append({qint16(fields.at(0).trimmed().toInt()), fields.at(1), info});
    }
    return result;
}

QStringList checkHistoryEvents(const QByteArray& bytes)
{
    QStringList problems = checkFieldQuoting(bytes);
    // Years below FirstHistoryYear are already refused by whyNotPlayable, and a record whose year
    // is no number leaves lastYear as it is.
    int lastYear = FirstHistoryYear;
    const int records = checkRecords(problems, bytes, FieldsPerRecord, whyNotPlayable,
                                     [&](int record, const QStringList& fields) {
                                         checkContent(problems, record, fields, lastYear);
                                     });
    // Refused records are counted as well, so the count is every record that could be read.
    if (records != PicturedHistoryEvents)
        problems.append(QStringLiteral("%1 records, the event pictures cover %2")
                            .arg(records)
                            .arg(PicturedHistoryEvents));
    return problems;
}

HistoryEventsRead readHistoryEventsKept(const QByteArray& bytes)
{
    // One kept reading for the whole program, shared by every call.
    static KeptReadings<HistoryEventsRead> kept;
    return kept.read(bytes, readHistoryEvents);
}

HistoryEventsRead readTimelineFile(const ProgramFolder& folder)
{
    return readContentFile(folder, TimelineFileName, FileKind::Timeline, readHistoryEventsKept);
}

} // namespace korvel::history
