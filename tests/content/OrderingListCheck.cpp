/*
 * Checks one ordering list file against the content rules. It first loads the bytes with that
 * list's reader and stops with a single problem if they do not load; otherwise it collects every
 * further problem. Book of Mormon and New Testament files must be an exact number of fixed-length
 * records, and the presidents file must hold exactly ListSizeWithoutSixteenth records with sound
 * quoting. Every name and every president's note must pass the line rules, and no name may repeat.
 */
#include "content/OrderingListCheck.h"

#include <QRegularExpression>

#include "content/BankCheck.h"
#include "files/TextFieldFile.h"

namespace korvel::test {

using namespace korvel::ordering;

namespace {
// A name or note holds its lines separated by carriage returns. Each line is checked alone, so
// each half of a two-line name must fit MaxOrderingLineLength, not their sum.
void checkLines(const QString& what, const QString& text, QStringList& problems)
{
    for (const QString& line : text.split(QChar(13))) {
        if (line.size() > MaxOrderingLineLength)
            problems << QStringLiteral("%1: line \"%2\" is longer than %3 characters")
                            .arg(what, line)
                            .arg(MaxOrderingLineLength);
        if (line.trimmed() != line || line.isEmpty())
            problems
                << QStringLiteral("%1: line \"%2\" is empty or has outer blanks").arg(what, line);
    }
}
} // namespace

QStringList CheckOrderingListFile(OrderingList list, const QByteArray& bytes)
{
    QStringList problems;
    OrderingListData data;
    switch (list) {
    case OrderingList::Presidents:
        data = readPresidentsBytes(bytes);
        break;
    case OrderingList::BookOfMormon:
        data = readBookOfMormonBytes(bytes);
        break;
    case OrderingList::NewTestament:
        data = readNewTestamentBytes(bytes);
        break;
    }
    // Without loaded data the later checks have nothing to walk, so a load failure is the only
    // problem returned.
    if (!data.ok())
        return {QStringLiteral("does not load: ") + data.error->describe()};

    if (list == OrderingList::BookOfMormon &&
        bytes.size() != ListSizeWithoutSixteenth * BookOfMormonRecordLength)
        problems << QStringLiteral("holds %1 bytes, not %2")
                        .arg(bytes.size())
                        .arg(ListSizeWithoutSixteenth * BookOfMormonRecordLength);
    if (list == OrderingList::NewTestament &&
        bytes.size() != NewTestamentListSize * NewTestamentRecordLength)
        problems << QStringLiteral("holds %1 bytes, not %2")
                        .arg(bytes.size())
                        .arg(NewTestamentListSize * NewTestamentRecordLength);
    if (list == OrderingList::Presidents) {
        TextFieldReader reader(bytes);
        // Reads ListSizeWithoutSixteenth two-field records and then requires the reader to be at
        // the end, so a sixteenth record is reported as one too many.
        for (int i = 0; i < ListSizeWithoutSixteenth; ++i)
            reader.readRecord(2);
        if (!reader.atEnd())
            problems
                << QStringLiteral("holds more than %1 presidents").arg(ListSizeWithoutSixteenth);
        problems << CheckQuoting(bytes);
    }

    // A note must be two four-digit years around " - ", as in "1995 - 2008"; "1995-2008" or
    // "recent" fails.
    const QRegularExpression years(QStringLiteral("^\\d{4} - \\d{4}$"));
    for (int i = 0; i < data.names.size(); ++i) {
        const QString& name = data.names.at(i);
        const QString what = QStringLiteral("name %1").arg(i + 1);
        checkLines(what, name, problems);
        if (name.contains(QLatin1Char('#')))
            problems << what + QStringLiteral(": a \"#\" would show as it is");
        if (list == OrderingList::Presidents) {
            const QString& note = data.notes.at(i);
            checkLines(QStringLiteral("note %1").arg(i + 1), note, problems);
            if (!years.match(note).hasMatch())
                problems << QStringLiteral("note %1: \"%2\" is not \"first year - last year\"")
                                .arg(i + 1)
                                .arg(note);
        }
        // Each name is compared with every earlier one, so a name given three times yields three
        // reports.
        for (int j = 0; j < i; ++j) {
            if (data.names.at(j) == name)
                problems << what + QStringLiteral(": the same as name %1").arg(j + 1);
        }
    }
    return problems;
}

} // namespace korvel::test
