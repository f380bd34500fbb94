#include "MapQuestions.h"

#include <QHash>
#include <utility>

#include "FieldQuoting.h"
#include "files/FileBounds.h"
#include "files/KeptReadings.h"
#include "files/ProgramFolder.h"

namespace korvel::history {

static_assert(bounds::MapRecords >= MaxMapQuestions &&
                  bounds::MapRecordChars >= 6 + MaxMapQuestionLength + 2 * MaxMapAnswerLength,
              "the map questions' byte bound holds every record the window reads");

namespace {

constexpr int FieldsPerRecord = 4;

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

std::optional<QString> whyNotText(const QString& name, const QString& text, int maxLength,
                                  bool mayBeEmpty)
{
    if (!mayBeEmpty && text.trimmed().isEmpty())
        return QStringLiteral("empty ") + name;
    if (text.size() > maxLength)
        return QStringLiteral("%1 longer than %2: %3").arg(name).arg(maxLength).arg(text.left(30));
    return std::nullopt;
}

// Why a record is no question the quiz can ask, or nothing.
std::optional<QString> whyNotPlayable(const QStringList& fields)
{
    for (const QString& field : fields) {
        if (!isPlainText(field))
            return QStringLiteral("a field holds control characters");
    }
    bool isNumber = false;
    const int location = fields.at(0).trimmed().toInt(&isNumber);
    if (!isNumber || location < 1 || location > MapLocationCount)
        return QStringLiteral("location \"%1\" is not 1 to 11").arg(fields.at(0).left(30));
    if (auto why =
            whyNotText(QStringLiteral("question"), fields.at(1), MaxMapQuestionLength, false))
        return why;
    if (auto why = whyNotText(QStringLiteral("Answer1"), fields.at(2), MaxMapAnswerLength, false))
        return why;
    return whyNotText(QStringLiteral("Answer2"), fields.at(3), MaxMapAnswerLength, true);
}

void checkText(QStringList& problems, int record, const QString& name, const QString& text)
{
    if (text.contains(QLatin1Char('"')))
        problems.append(problemText(record, name + QStringLiteral(" holds a double quote")));
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        problems.append(problemText(record, name + QStringLiteral(" runs over lines")));
}

MapQuestionsRead failed(int record, const QString& what)
{
    MapQuestionsRead result;
    result.problem = RecordProblem{record, what};
    return result;
}

} // namespace

MapQuestionsRead readMapQuestions(const QByteArray& bytes)
{
    MapQuestionsRead result;
    TextFieldReader reader(bytes);
    while (!reader.atEnd() && result.questions.size() < MaxMapQuestions) {
        const int record = int(result.questions.size()) + 1;
        const std::optional<QStringList> fields = reader.readRecord(FieldsPerRecord);
        if (!fields)
            return failed(record, unreadableRecord());
        if (const std::optional<QString> why = whyNotPlayable(*fields))
            return failed(record, *why);
        result.questions.append(
            {qint16(fields->at(0).trimmed().toInt()), fields->at(1), fields->at(2), fields->at(3)});
    }
    return result;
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
            problems.append(problemText(records + 1, unreadableRecord()));
            break;
        }
        ++records;
        if (const std::optional<QString> why = whyNotPlayable(*fields))
            problems.append(problemText(records, *why));
        bool isNumber = false;
        const int location = fields->at(0).trimmed().toInt(&isNumber);
        if (isNumber && location >= 1 && location <= MapLocationCount) {
            ++perPlace[location];
            placeOf.insert(records, location);
            for (const QString& name : mapPlaceNames(location)) {
                if (fields->at(1).contains(name, Qt::CaseInsensitive))
                    problems.append(problemText(records, QStringLiteral("question names its "
                                                                        "place: ") +
                                                             name));
            }
        }
        checkText(problems, records, QStringLiteral("question"), fields->at(1));
        checkText(problems, records, QStringLiteral("Answer1"), fields->at(2));
        checkText(problems, records, QStringLiteral("Answer2"), fields->at(3));
        if (fields->at(3).trimmed().isEmpty())
            problems.append(problemText(records, QStringLiteral("empty Answer2")));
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

MapQuestionsRead readMapQuestionsKept(const QByteArray& bytes)
{
    static KeptReadings<MapQuestionsRead> kept;
    return kept.read(bytes, readMapQuestions);
}

MapQuestionsRead readMapQuestionsFile(const ProgramFolder& folder)
{
    const FileRead file = folder.read(QLatin1String(MapQuestionsFileName), FileKind::MapQuestions);
    if (!file.ok())
        return failed(0, QStringLiteral("missing or cannot be read"));
    return readMapQuestionsKept(file.bytes);
}

} // namespace korvel::history
