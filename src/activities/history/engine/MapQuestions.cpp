/*
 * Reads and checks the map quiz's question file. readMapQuestions hands the bytes to
 * readPlayableRecords, with four fields per record and whyNotPlayable as the per-record test, then
 * turns each accepted record into a MapQuestion. checkMapQuestions runs the same per-record test
 * through checkRecords, adds stricter per-record checks and whole-file rules, and collects every
 * problem rather than stopping at the first. readMapQuestionsKept keeps the last reading against
 * its bytes, and readMapQuestionsFile reads the program folder's file through it.
 */
#include "MapQuestions.h"

#include <QHash>
#include <utility>

#include "ContentRecords.h"
#include "FieldQuoting.h"
#include "files/FileBounds.h"
#include "files/KeptReadings.h"

namespace korvel::history {

// A compile-time guard that the file bounds admit the largest table: 75 records, each holding 6
// characters more than a 110-character question plus two 32-character answers, 180 in all.
static_assert(bounds::MapRecords >= MaxMapQuestions &&
                  bounds::MapRecordChars >= 6 + MaxMapQuestionLength + 2 * MaxMapAnswerLength,
              "the map questions' byte bound holds every record the window reads");

namespace {

constexpr int FieldsPerRecord = 4;

// Gives the reason a field fails, or nothing: blank or whitespace-only text fails only when
// mayBeEmpty is false, and text over maxLength fails with its first 30 characters quoted.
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
    // Control characters are tested in every field before any field is parsed.
    for (const QString& field : fields) {
        if (!isPlainText(field))
            return QStringLiteral("a field holds control characters");
    }
    bool isNumber = false;
    // The location must parse as a whole integer after trimming: "3" passes, while "3a" or "12"
    // fails, and the message quotes at most 30 characters of the raw field.
    const int location = fields.at(0).trimmed().toInt(&isNumber);
    if (!isNumber || location < 1 || location > MapLocationCount)
        return QStringLiteral("location \"%1\" is not 1 to 11").arg(fields.at(0).left(30));
    if (auto why =
            whyNotText(QStringLiteral("question"), fields.at(1), MaxMapQuestionLength, false))
        return why;
    if (auto why = whyNotText(QStringLiteral("Answer1"), fields.at(2), MaxMapAnswerLength, false))
        return why;
    // Only Answer2 may be blank here; checkMapQuestions reports a blank Answer2 on its own.
    return whyNotText(QStringLiteral("Answer2"), fields.at(3), MaxMapAnswerLength, true);
}

} // namespace

MapQuestionsRead readMapQuestions(const QByteArray& bytes)
{
    const PlayableRecords read =
        readPlayableRecords(bytes, FieldsPerRecord, MaxMapQuestions, whyNotPlayable);
    if (read.problem)
        return failedReading<MapQuestionsRead>(read);
    // A quiz without a question would mark every answer wrong.
    if (read.records.isEmpty())
        return failedReading<MapQuestionsRead>(0, QStringLiteral("no questions"));
    MapQuestionsRead result;
    // The location is parsed again here; whyNotPlayable has already accepted it as 1..11, so it
    // fits qint16.
    for (const QStringList& fields : read.records)
        result.questions.append(
            {qint16(fields.at(0).trimmed().toInt()), fields.at(1), fields.at(2), fields.at(3)});
    return result;
}

// Unknown location numbers give an empty list, so no name test runs for them.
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
    // Indexed by location 1..11; slot 0 stays unused so that the place number is the index.
    QList<int> perPlace(MapLocationCount + 1, 0);
    QHash<int, int> placeOf; // record -> its location
    // checkRecords adds its own per-record problems to the same list; its result is taken as the
    // record count for the pictured-record and count checks below.
    const int records = checkRecords(
        problems, bytes, FieldsPerRecord, whyNotPlayable,
        [&](int record, const QStringList& fields) {
            bool isNumber = false;
            const int location = fields.at(0).trimmed().toInt(&isNumber);
            // Only a valid location is counted and has its names searched; an invalid one adds
            // nothing here.
            if (isNumber && location >= 1 && location <= MapLocationCount) {
                ++perPlace[location];
                placeOf.insert(record, location);
                for (const QString& name : mapPlaceNames(location)) {
                    // A case-insensitive substring test: a question containing "nauvoo's" at
                    // location 4 is flagged, once for each matching name.
                    if (fields.at(1).contains(name, Qt::CaseInsensitive))
                        problems.append(recordProblemText(
                            record, QStringLiteral("question names its place: ") + name));
                }
            }
            checkFieldText(problems, record, QStringLiteral("question"), fields.at(1));
            checkFieldText(problems, record, QStringLiteral("Answer1"), fields.at(2));
            checkFieldText(problems, record, QStringLiteral("Answer2"), fields.at(3));
            if (fields.at(3).trimmed().isEmpty())
                problems.append(recordProblemText(record, QStringLiteral("empty Answer2")));
        });
    // Their place pictures are fixed: the Sacred Grove near Palmyra, and Nauvoo.
    for (const auto& [record, place] : {std::pair{16, 2}, std::pair{25, 4}, std::pair{27, 4}}) {
        // Records beyond the file's count are skipped; a record with no stored location reads 0
        // from placeOf and is reported.
        if (record <= records && placeOf.value(record) != place)
            problems.append(recordProblemText(
                record, QStringLiteral("its place picture needs place %1").arg(place)));
    }
    // With 55 pictured records required, a file of 54 records is reported even if each of them
    // reads.
    if (records < PicturedMapQuestions || records > MaxMapQuestions)
        problems.append(QStringLiteral("%1 records, not %2 to %3")
                            .arg(records)
                            .arg(PicturedMapQuestions)
                            .arg(MaxMapQuestions));
    // Each place needs at least three questions; a place with none reports 0.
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
    // One function-local cache that lives across calls, shared by every caller of this reader.
    static KeptReadings<MapQuestionsRead> kept;
    return kept.read(bytes, readMapQuestions);
}

MapQuestionsRead readMapQuestionsFile(const ProgramFolder& folder)
{
    return readContentFile(folder, MapQuestionsFileName, FileKind::MapQuestions,
                           readMapQuestionsKept);
}

} // namespace korvel::history
