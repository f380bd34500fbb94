#include "activities/ordering/engine/NewPresidentEntry.h"

#include "activities/quiz/engine/ClockTime.h"
#include "files/ProgramFolder.h"
#include "files/RecordFile.h"
#include "files/TextFieldFile.h"

namespace korvel::ordering {

static_assert(NewPresidentFieldLength == NewPresidentNameLength,
              "the reader takes what the name box holds");

namespace {
QString withoutLeadingBlanks(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}
} // namespace

NewPresidentRecord newPresidentRecordFromFields(const NewPresidentFields& fields)
{
    NewPresidentRecord record;
    // Capitals can be longer than what was typed ("ß" is "SS"): the record keeps what its reader
    // takes, or the saved president would not be read back.
    record.name =
        withoutLeadingBlanks(fieldTextOf(fields.name)).toUpper().left(NewPresidentNameLength);
    const QString details = fieldTextOf(fields.month) + QStringLiteral(". ") +
                            withoutLeadingBlanks(fieldTextOf(fields.day)) + QLatin1Char(' ') +
                            withoutLeadingBlanks(fieldTextOf(fields.year)) +
                            QStringLiteral("   AGE - ") +
                            withoutLeadingBlanks(fieldTextOf(fields.age));
    record.details = withoutLeadingBlanks(details).toUpper().left(NewPresidentDetailsLength);
    return record;
}

NewPresidentFields newPresidentFieldsFromRecord(const NewPresidentRecord& record)
{
    NewPresidentFields fields;
    fields.name = record.name;
    const QString& d = record.details;
    const qsizetype stop = d.indexOf(QLatin1Char('.')); // 0-based: position p - 1
    constexpr qsizetype ShortestMonth = 3;
    if (stop < ShortestMonth)
        return fields;
    fields.month = d.left(stop);
    const qsizetype dayStart = stop + 2; // 0-based
    const qsizetype blank = d.indexOf(QLatin1Char(' '), dayStart);
    qsizetype yearStart = dayStart;
    if (blank >= 0) {
        fields.day = d.mid(dayStart, blank - dayStart);
        yearStart = blank + 1;
    }
    fields.year = d.mid(yearStart, 4);
    fields.age = d.right(2);
    if (!(quiz::leadingValue(fields.year) > 0)) {
        fields.month.clear();
        fields.day.clear();
        fields.year.clear();
        fields.age.clear();
    }
    return fields;
}

QByteArray newPresidentBytes(const NewPresidentRecord& record)
{
    TextFieldWriter writer;
    writer.text(fieldTextOf(record.name));
    writer.text(fieldTextOf(record.details));
    writer.endRecord();
    return writer.bytes();
}

FileSave writeNewPresidentFile(const ProgramFolder& folder, const NewPresidentRecord& record)
{
    ReplacedFile kind;
    // The file as this dialog writes it; anything else (another editor's file, or bytes that only
    // pass for a record) keeps a copy.
    kind.understood = [](const QByteArray& bytes) {
        const std::optional<NewPresidentRecord> old = readNewPresidentBytes(bytes);
        return old && newPresidentBytes(*old) == bytes;
    };
    return replaceFile(folder.pathForWrite(newPresidentWriteName()), newPresidentBytes(record),
                       kind, folder.files());
}

} // namespace korvel::ordering
