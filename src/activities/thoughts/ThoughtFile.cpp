#include "ThoughtFile.h"

#include "shell/TextFieldFile.h"

namespace korvel::thoughts {

namespace {

QString withLineBreaks(QString text)
{
    return text.replace(QLatin1Char('*'), QChar(13));
}

} // namespace

ThoughtFile readThoughtFile(const QByteArray& bytes, bool humorous)
{
    ThoughtFile file;
    TextFieldReader reader(bytes);
    const int capacity = humorous ? MaxHumorousStories : MaxGeneralThoughts;
    while (!reader.atEnd() && file.texts.size() < capacity) {
        const auto text = reader.readText();
        if (!text)
            break;
        if (!humorous) {
            file.texts.append(withLineBreaks(*text));
            continue;
        }
        const auto rest = reader.readText();
        if (!rest)
            break;
        file.texts.append(withLineBreaks(*text));
        file.rests.append(withLineBreaks(*rest));
    }
    return file;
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
            break;
        }
        fields.append(*field);
    }
    const int perRecord = humorous ? 2 : 1;
    const int capacity = humorous ? MaxHumorousStories : MaxGeneralThoughts;
    if (fields.size() % perRecord != 0)
        problems.append(QStringLiteral("the last story has no rest"));
    const qsizetype records = fields.size() / perRecord;
    if (records == 0)
        problems.append(QStringLiteral("no thoughts"));
    if (records > capacity)
        problems.append(
            QStringLiteral("%1 records, the window reads %2").arg(records).arg(capacity));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString where = QStringLiteral("record %1: ").arg(i / perRecord + 1);
        const QString& text = fields.at(i);
        if (text.trimmed().isEmpty())
            problems.append(where + QStringLiteral("empty text"));
        if (text.contains(QLatin1Char('"')))
            problems.append(where + QStringLiteral("holds a double quote"));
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
