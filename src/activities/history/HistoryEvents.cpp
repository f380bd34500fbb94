#include "HistoryEvents.h"

#include <QRegularExpression>

#include "FieldQuoting.h"
#include "shell/KeptReadings.h"
#include "shell/TextFieldFile.h"

namespace korvel::history {

namespace {

constexpr int FieldsPerRecord = 3;

qint16 yearOf(const QString& field)
{
    bool ok = false;
    const qint16 year = field.trimmed().toShort(&ok);
    return ok ? year : 0;
}

QString problemText(int record, const QString& what)
{
    return QStringLiteral("record %1: %2").arg(record).arg(what);
}

void checkField(QStringList& problems, int record, const QString& name, const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        problems.append(problemText(record, name + QStringLiteral(" holds a double quote")));
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        problems.append(problemText(record, name + QStringLiteral(" runs over lines")));
}

void checkRecord(QStringList& problems, int record, const QStringList& fields, int& lastYear)
{
    bool isNumber = false;
    const int year = fields.at(0).trimmed().toInt(&isNumber);
    if (!isNumber || year < FirstHistoryYear || year > LastHistoryYear)
        problems.append(problemText(
            record, QStringLiteral("year \"%1\" is not 1800 to 1900").arg(fields.at(0))));
    else if (year < lastYear)
        problems.append(
            problemText(record, QStringLiteral("year %1 comes after %2").arg(year).arg(lastYear)));
    if (isNumber)
        lastYear = qMax(lastYear, year);

    const QString& event = fields.at(1);
    checkField(problems, record, QStringLiteral("Event"), event);
    if (event.trimmed().isEmpty())
        problems.append(problemText(record, QStringLiteral("empty Event")));
    if (event.size() > MaxEventLength)
        problems.append(problemText(
            record,
            QStringLiteral("Event longer than %1: %2").arg(MaxEventLength).arg(event.left(30))));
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
    const QStringList lines = info.split(QLatin1Char('*'));
    if (lines.size() > MaxInfoLines)
        problems.append(problemText(
            record,
            QStringLiteral("Info has %1 lines, at most %2").arg(lines.size()).arg(MaxInfoLines)));
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            problems.append(problemText(record, QStringLiteral("empty Info line")));
        if (line.size() > MaxInfoLineLength)
            problems.append(problemText(record, QStringLiteral("Info line longer than %1: %2")
                                                    .arg(MaxInfoLineLength)
                                                    .arg(line.left(30))));
    }
}

} // namespace

std::optional<QList<HistoryEvent>> readHistoryEvents(const QByteArray& bytes)
{
    QList<HistoryEvent> events;
    TextFieldReader reader(bytes);
    while (!reader.atEnd() && events.size() < MaxHistoryEvents) {
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields)
            break;
        QString info = fields->at(2);
        info.replace(QLatin1Char('*'), QChar(13));
        events.append({yearOf(fields->at(0)), fields->at(1), info});
    }
    if (events.isEmpty())
        return std::nullopt;
    return events;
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
            problems.append(problemText(records + 1, QStringLiteral("cannot be read (an unclosed "
                                                                    "quote or missing fields)")));
            break;
        }
        ++records;
        checkRecord(problems, records, *fields, lastYear);
    }
    if (records != PicturedHistoryEvents)
        problems.append(QStringLiteral("%1 records, the event pictures cover %2")
                            .arg(records)
                            .arg(PicturedHistoryEvents));
    return problems;
}

std::optional<QList<HistoryEvent>> readHistoryEventsKept(const QByteArray& bytes)
{
    static KeptReadings<std::optional<QList<HistoryEvent>>> kept;
    return kept.read(bytes, readHistoryEvents);
}

} // namespace korvel::history
