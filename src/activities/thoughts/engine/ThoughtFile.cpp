/*
 * Reads the thought files into texts, plus the rests of humorous stories, and separately lists
 * what in a file would keep it from showing as written. Both walk the bytes with TextFieldReader:
 * one text field per general thought, two per humorous story. The reader stops at the window's
 * capacity and drops the whole file at the first record that fails. The checker reads every field
 * and collects every problem it finds.
 */
#include "ThoughtFile.h"

#include "files/FileBounds.h"
#include "files/ProgramFolder.h"

namespace korvel::thoughts {

// Compilation stops unless bounds::ThoughtRecords covers the general capacity and twice the story
// capacity, since a story takes two fields.
static_assert(bounds::ThoughtRecords >= MaxGeneralThoughts &&
                  bounds::ThoughtRecords >= 2 * MaxHumorousStories,
              "the thoughts' byte bound holds every record the window reads");

namespace {

QString withLineBreaks(QString text)
{
    // Each "*" line mark of the file becomes a carriage return, the line break the display shows.
    return text.replace(QLatin1Char('*'), QChar(13));
}

} // namespace

ThoughtFile readThoughtFile(const QByteArray& bytes, bool humorous)
{
    ThoughtFile file;
    TextFieldReader reader(bytes);
    const int capacity = humorous ? MaxHumorousStories : MaxGeneralThoughts;
    // The failing record is numbered from the texts already taken: a failure while reading the
    // third story gives record 3. The partial file is then dropped, so no thought of a damaged
    // file is given.
    const auto failed = [&file](const QString& what) {
        const int record = int(file.texts.size()) + 1;
        file = ThoughtFile();
        file.problem = RecordProblem{record, what};
        return file;
    };
    // Fields past the capacity are never read, so a longer file still loads its first 215 thoughts
    // or 100 stories with no problem.
    while (!reader.atEnd() && file.texts.size() < capacity) {
        const auto text = reader.readText();
        if (!text)
            return failed(QStringLiteral("cannot be read (an unclosed quote)"));
        std::optional<QString> rest;
        if (humorous) {
            rest = reader.readText();
            if (!rest)
                return failed(QStringLiteral("a story without its rest"));
        }
        if (!isPlainText(*text) || (rest && !isPlainText(*rest)))
            return failed(QStringLiteral("a text holds control characters"));
        file.texts.append(withLineBreaks(*text));
        if (rest)
            file.rests.append(withLineBreaks(*rest));
    }
    return file;
}

ThoughtFile readThoughtFile(const ProgramFolder& folder, const QString& name, bool humorous)
{
    const FileRead file = folder.read(name, FileKind::Thoughts);
    if (file.ok())
        return readThoughtFile(file.bytes, humorous);
    ThoughtFile thoughts;
    // Record 0 marks a problem of the file as a whole rather than of one record.
    thoughts.problem = RecordProblem{0, QStringLiteral("missing or cannot be read")};
    return thoughts;
}

QStringList checkThoughtFile(const QByteArray& bytes, bool humorous)
{
    QStringList problems;
    QList<QString> fields;
    TextFieldReader reader(bytes);
    while (!reader.atEnd()) {
        const auto field = reader.readText();
        if (!field) {
            problems.append(QStringLiteral("field %1: cannot be read (unclosed quote?)")
                                .arg(fields.size() + 1));
            // After an unclosed quote the rest of the bytes cannot be split into fields, so
            // reading stops; the counts below use only the fields read so far.
            break;
        }
        fields.append(*field);
    }
    const int perRecord = humorous ? 2 : 1;
    const int capacity = humorous ? MaxHumorousStories : MaxGeneralThoughts;
    // An odd field count in humorous mode means the last story lost its rest; for example, 5
    // fields give 2 whole records plus this problem.
    if (fields.size() % perRecord != 0)
        problems.append(QStringLiteral("the last story has no rest"));
    const qsizetype records = fields.size() / perRecord;
    if (records == 0)
        problems.append(QStringLiteral("no thoughts"));
    if (records > capacity)
        problems.append(
            QStringLiteral("%1 records, the window reads %2").arg(records).arg(capacity));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Field i belongs to record i / perRecord + 1: in humorous mode fields 0 and 1 are record
        // 1 and field 2 is record 2.
        const QString where = QStringLiteral("record %1: ").arg(i / perRecord + 1);
        const QString& text = fields.at(i);
        if (text.trimmed().isEmpty())
            problems.append(where + QStringLiteral("empty text"));
        if (!isPlainText(text))
            problems.append(where + QStringLiteral("holds control characters"));
        if (text.contains(QLatin1Char('"')))
            problems.append(where + QStringLiteral("holds a double quote"));
        // Each "*"-separated line is checked for its length and for blanks at its ends; only the
        // first 30 characters of an offending line are quoted.
        for (const QString& line : text.split(QLatin1Char('*'))) {
            if (line.size() > MaxThoughtLineLength)
                problems.append(where + QStringLiteral("line longer than %1: %2")
                                            .arg(MaxThoughtLineLength)
                                            .arg(line.left(30)));
            if (line != line.trimmed())
                problems.append(where + QStringLiteral("blanks around a line: ") + line.left(30));
        }
    }
    return problems;
}

} // namespace korvel::thoughts
