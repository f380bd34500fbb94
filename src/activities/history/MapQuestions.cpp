#include "MapQuestions.h"

#include <QHash>
#include <utility>

#include "FieldQuoting.h"
#include "shell/KeptReadings.h"
#include "shell/TextFieldFile.h"

namespace korvel::history {

namespace {

constexpr int FieldsPerRecord = 4;

QString problemText(int record, const QString& what)
{
    return QStringLiteral("record %1: %2").arg(record).arg(what);
}

void checkText(QStringList& problems, int record, const QString& name, const QString& text,
               int maxLength)
{
    if (text.trimmed().isEmpty())
        problems.append(problemText(record, QStringLiteral("empty ") + name));
    if (text.size() > maxLength)
        problems.append(problemText(
            record,
            QStringLiteral("%1 longer than %2: %3").arg(name).arg(maxLength).arg(text.left(30))));
    if (text.contains(QLatin1Char('"')))
        problems.append(problemText(record, name + QStringLiteral(" holds a double quote")));
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        problems.append(problemText(record, name + QStringLiteral(" runs over lines")));
}

} // namespace

QList<MapQuestion> readMapQuestions(const QByteArray& bytes)
{
    QList<MapQuestion> questions;
    TextFieldReader reader(bytes);
    while (!reader.atEnd() && questions.size() < MaxMapQuestions) {
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields)
            break;
        bool ok = false;
        const qint16 location = fields->at(0).trimmed().toShort(&ok);
        questions.append({ok ? location : qint16(0), fields->at(1), fields->at(2), fields->at(3)});
    }
    return questions;
}

QStringList mapPlaceNames(int location)
{
    switch (location) {
    case 1:
        return {QStringLiteral("Sharon"), QStringLiteral("Windsor")};
    case 2:
        return {QStringLiteral("Palmyra")};
    case 3:
        return {QStringLiteral("Kirtland")};
    case 4:
        return {QStringLiteral("Nauvoo")};
    case 5:
        return {QStringLiteral("Carthage")};
    case 6:
        return {QStringLiteral("Independence")};
    case 7:
        return {QStringLiteral("Council Bluffs"), QStringLiteral("Winter Quarters")};
    case 8:
        return {QStringLiteral("Battalion")};
    case 9:
        return {QStringLiteral("Pioneer Trail"), QStringLiteral("Mormon Trail")};
    case 10:
        return {QStringLiteral("Salt Lake")};
    case 11:
        return {QStringLiteral("St. George"), QStringLiteral("Saint George")};
    }
    return {};
}

QStringList checkMapQuestions(const QByteArray& bytes)
{
    QStringList problems = checkFieldQuoting(bytes);
    TextFieldReader reader(bytes);
    QList<int> perPlace(MapLocationCount + 1, 0);
    QHash<int, int> placeOf; // record -> its location
    int records = 0;
    while (!reader.atEnd()) {
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields) {
            problems.append(problemText(records + 1, QStringLiteral("cannot be read (an unclosed "
                                                                    "quote or missing fields)")));
            break;
        }
        ++records;
        bool isNumber = false;
        const int location = fields->at(0).trimmed().toInt(&isNumber);
        if (!isNumber || location < 1 || location > MapLocationCount) {
            problems.append(problemText(
                records, QStringLiteral("location \"%1\" is not 1 to 11").arg(fields->at(0))));
        } else {
            ++perPlace[location];
            placeOf.insert(records, location);
            for (const QString& name : mapPlaceNames(location)) {
                if (fields->at(1).contains(name, Qt::CaseInsensitive))
                    problems.append(problemText(records, QStringLiteral("question names its "
                                                                        "place: ") +
                                                             name));
            }
        }
        checkText(problems, records, QStringLiteral("question"), fields->at(1),
                  MaxMapQuestionLength);
        checkText(problems, records, QStringLiteral("Answer1"), fields->at(2), MaxMapAnswerLength);
        checkText(problems, records, QStringLiteral("Answer2"), fields->at(3), MaxMapAnswerLength);
    }
    // Their place pictures are fixed: the Sacred Grove near Palmyra, and Nauvoo.
    for (const auto& [record, place] : {std::pair{16, 2}, std::pair{25, 4}, std::pair{27, 4}}) {
        if (record <= records && placeOf.value(record) != place)
            problems.append(
                problemText(record, QStringLiteral("its place picture needs place %1").arg(place)));
    }
    if (records < PicturedMapQuestions || records > MaxMapQuestions)
        problems.append(QStringLiteral("%1 records, not %2 to %3")
                            .arg(records)
                            .arg(PicturedMapQuestions)
                            .arg(MaxMapQuestions));
    for (int place = 1; place <= MapLocationCount; ++place) {
        if (perPlace.at(place) < MinQuestionsPerPlace)
            problems.append(QStringLiteral("place %1 answers %2 questions, fewer than %3")
                                .arg(place)
                                .arg(perPlace.at(place))
                                .arg(MinQuestionsPerPlace));
    }
    return problems;
}

QList<MapQuestion> readMapQuestionsKept(const QByteArray& bytes)
{
    static KeptReadings<QList<MapQuestion>> kept;
    return kept.read(bytes, readMapQuestions);
}

} // namespace korvel::history
