#include "HistoryEvents.h"

#include <QRegularExpression>

#include "FieldQuoting.h"
#include "files/FileBounds.h"
#include "files/KeptReadings.h"
#include "files/ProgramFolder.h"

namespace korvel::history {

static_assert(bounds::TimelineRecords >= MaxHistoryEvents &&
                  bounds::TimelineRecordChars >=
                      6 + MaxEventLength + MaxInfoLines * (MaxInfoLineLength + 1),
              "the timeline's byte bound holds every record the window reads");

namespace {

constexpr int FieldsPerRecord = 3;

QString problemText(int record, const QString& what)
{
    return QStringLiteral("record %1: %2").arg(record).arg(what);
}

const QString& unreadableRecord()
{
    static const QString text =
        QStringLiteral("cannot be read (an unclosed quote or missing fields)");
    return text;
}

// Why a record is no event the activity can play, or nothing.
std::optional<QString> whyNotPlayable(const QStringList& fields)
{
    for (const QString& field : fields) {
        if (!isPlainText(field))
            return QStringLiteral("a field holds control characters");
    }
    bool isNumber = false;
    const int year = fields.at(0).trimmed().toInt(&isNumber);
    if (!isNumber || year < FirstHistoryYear || year > LastHistoryYear)
        return QStringLiteral("year \"%1\" is not 1800 to 1900").arg(fields.at(0).left(30));
    const QString& event = fields.at(1);
    if (event.trimmed().isEmpty())
        return QStringLiteral("empty Event");
    if (event.size() > MaxEventLength)
        return QStringLiteral("Event longer than %1: %2").arg(MaxEventLength).arg(event.left(30));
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

void checkField(QStringList& problems, int record, const QString& name, const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        problems.append(problemText(record, name + QStringLiteral(" holds a double quote")));
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        problems.append(problemText(record, name + QStringLiteral(" runs over lines")));
}

// The rules of a timeline as written beyond what makes it playable.
void checkContent(QStringList& problems, int record, const QStringList& fields, int& lastYear)
{
    bool isNumber = false;
    const int year = fields.at(0).trimmed().toInt(&isNumber);
    if (isNumber && year < lastYear)
        problems.append(
            problemText(record, QStringLiteral("year %1 comes after %2").arg(year).arg(lastYear)));
    if (isNumber)
        lastYear = qMax(lastYear, year);

    const QString& event = fields.at(1);
    checkField(problems, record, QStringLiteral("Event"), event);
    if (event.contains(QLatin1Char('*')))
        problems.append(problemText(record, QStringLiteral("Event holds a line break")));
    // The year is what the user is asked for.
    static const QRegularExpression fourDigits(QStringLiteral("(?<!\\d)\\d{4}(?!\\d)"));
    const QRegularExpressionMatch year4 = fourDigits.match(event);
    if (year4.hasMatch())
        problems.append(
            problemText(record, QStringLiteral("Event names the year %1").arg(year4.captured())));

    const QString& info = fields.at(2);
    checkField(problems, record, QStringLiteral("Info"), info);
    for (const QString& line : info.split(QLatin1Char('*'))) {
        if (line.trimmed().isEmpty())
            problems.append(problemText(record, QStringLiteral("empty Info line")));
    }
}

HistoryEventsRead failed(int record, const QString& what)
{
    HistoryEventsRead result;
    result.problem = RecordProblem{record, what};
    return result;
}

} // namespace

HistoryEventsRead readHistoryEvents(const QByteArray& bytes)
{
    HistoryEventsRead result;
    TextFieldReader reader(bytes);
    while (!reader.atEnd() && result.events.size() < MaxHistoryEvents) {
        const int record = int(result.events.size()) + 1;
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields)
            return failed(record, unreadableRecord());
        if (const std::optional<QString> why = whyNotPlayable(*fields))
            return failed(record, *why);
        QString info = fields->at(2);
        info.replace(QLatin1Char('*'), QChar(13));
        result.events.append({qint16(fields->at(0).trimmed().toInt()), fields->at(1), info});
    }
    if (result.events.isEmpty())
        return failed(0, QStringLiteral("no events"));
    return result;
}

QStringList checkHistoryEvents(const QByteArray& bytes)
{
    QStringList problems = checkFieldQuoting(bytes);
    TextFieldReader reader(bytes);
    int records = 0;
    int lastYear = FirstHistoryYear;
    while (!reader.atEnd()) {
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields) {
            problems.append(problemText(records + 1, unreadableRecord()));
            break;
        }
        ++records;
        if (const std::optional<QString> why = whyNotPlayable(*fields))
            problems.append(problemText(records, *why));
        checkContent(problems, records, *fields, lastYear);
    }
    if (records != PicturedHistoryEvents)
        problems.append(QStringLiteral("%1 records, the event pictures cover %2")
                            .arg(records)
                            .arg(PicturedHistoryEvents));
    return problems;
}

HistoryEventsRead readHistoryEventsKept(const QByteArray& bytes)
{
    static KeptReadings<HistoryEventsRead> kept;
    return kept.read(bytes, readHistoryEvents);
}

HistoryEventsRead readTimelineFile(const ProgramFolder& folder)
{
    const FileRead file = folder.read(QLatin1String(TimelineFileName), FileKind::Timeline);
    if (!file.ok())
        return failed(0, QStringLiteral("missing or cannot be read"));
    return readHistoryEventsKept(file.bytes);
}

} // namespace korvel::history
