/*
 * Reads a content file's bytes as records of a fixed number of fields through TextFieldReader, and
 * numbers the records from 1. readPlayableRecords serves play: at the first record that cannot be
 * read or that whyNot refuses, it gives that one problem and no records. checkRecords serves
 * content checks: it carries on past refused records, collecting a problem text for each, and
 * stops only at a record that cannot be read at all.
 */
#include "ContentRecords.h"

namespace korvel::history {

namespace {

const QString& unreadableRecord()
{
    static const QString text =
        QStringLiteral("cannot be read (an unclosed quote or missing fields)");
    return text;
}

} // namespace

PlayableRecords readPlayableRecords(const QByteArray& bytes, int fieldsPerRecord, int maxRecords,
                                    WhyNotPlayable whyNot)
{
    PlayableRecords result;
    TextFieldReader reader(bytes);
    while (!reader.atEnd() && result.records.size() < maxRecords) {
        // The number is taken before the read, so a problem names the record it came from: the
        // third read is record 3.
        const int record = int(result.records.size()) + 1;
        std::optional<QStringList> fields = reader.readRecord(fieldsPerRecord);
        // A record the reader could not finish never reaches whyNot; it gets the fixed unreadable
        // text instead.
        std::optional<QString> why = fields ? whyNot(*fields) : unreadableRecord();
        if (why) {
            // The records read so far are dropped, so a caller is never given part of a file to
            // play.
            result.records.clear();
            result.problem = RecordProblem{record, *why};
            return result;
        }
        result.records.append(std::move(*fields));
    }
    return result;
}

int checkRecords(QStringList& problems, const QByteArray& bytes, int fieldsPerRecord,
                 WhyNotPlayable whyNot,
                 const std::function<void(int record, const QStringList& fields)>& check)
{
    TextFieldReader reader(bytes);
    int records = 0;
    while (!reader.atEnd()) {
        const std::optional<QStringList> fields = reader.readRecord(fieldsPerRecord);
        if (!fields) {
            // The failing record has not been counted yet, hence records + 1; the count returned
            // leaves it out.
            problems.append(recordProblemText(records + 1, unreadableRecord()));
            break;
        }
        ++records;
        // A refused record is still counted and still given to check, so its content problems are
        // reported beside the reason it cannot be played.
        if (const std::optional<QString> why = whyNot(*fields))
            problems.append(recordProblemText(records, *why));
        check(records, *fields);
    }
    return records;
}

QString recordProblemText(int record, const QString& what)
{
    return QStringLiteral("record %1: %2").arg(record).arg(what);
}

void checkFieldText(QStringList& problems, int record, const QString& name, const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        problems.append(recordProblemText(record, name + QStringLiteral(" holds a double quote")));
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        problems.append(recordProblemText(record, name + QStringLiteral(" runs over lines")));
}

} // namespace korvel::history
