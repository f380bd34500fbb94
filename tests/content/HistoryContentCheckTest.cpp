/*
 * Holds the history activity's timeline file, map question file and their pictures in content/ to
 * the same checks the windows use, and also tests those checks on fixture files. The helpers find
 * a file through the content folder, turn a list of picture stems into problem lines and search
 * problem lines for a phrase. The four content slots skip while their file is absent from
 * content/. The remaining slots build sound fixtures that must pass, and data-driven broken
 * fixtures that each name a phrase which must appear in some problem line the checker returns.
 */
#include <QFile>
#include <QImage>
#include <QTest>
#include <optional>

#include "activities/history/engine/EventPictureTable.h"
#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/MapPictureTables.h"
#include "activities/history/engine/MapQuestions.h"
#include "files/ProgramFolder.h"
#include "history/HistoryFixtures.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::history;
using namespace korvel::test;

namespace {

// The smallest and largest long side of a picture, in pixels: enough for the enlarged view, small
// enough for the content budget.
constexpr int MinPictureSide = 300;
// Only the long side is held to these bounds: a 640 x 400 picture has long side 640 and is
// reported, while 300 x 480 passes.
constexpr int MaxPictureSide = 480;

ProgramFolder contentFolder()
{
    return ProgramFolder(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
}

// The bytes of a content file; none while the file has not arrived in content/.
std::optional<QByteArray> contentBytes(const QString& file)
{
    // An empty path means the file was not found, and that is the only case that yields none. A
    // file that is found but does not open yields empty bytes, so its slot runs instead of
    // skipping.
    const QString path = contentFolder().find(file);
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Puts the problems under the file name, one indented line each, for a failure message.
QString problemsText(const QString& file, const QStringList& problems)
{
    return file + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
}

// Every stem must have its picture in content/, loading and within the size limits.
QStringList pictureProblems(const QStringList& stems)
{
    QStringList problems;
    const ProgramFolder content = contentFolder();
    for (const QString& stem : stems) {
        // Each stem is looked for as a .bmp file. A missing or unloadable picture is reported and
        // its size test is skipped, so every stem gives at most one problem.
        const QString path = content.find(stem + QStringLiteral(".bmp"));
        if (path.isEmpty()) {
            problems.append(stem + QStringLiteral(".bmp is missing"));
            continue;
        }
        const QImage image(path);
        if (image.isNull()) {
            problems.append(stem + QStringLiteral(".bmp does not load"));
            continue;
        }
        const int longSide = qMax(image.width(), image.height());
        if (longSide < MinPictureSide || longSide > MaxPictureSide)
            problems.append(
                stem +
                QStringLiteral(".bmp is %1 x %2 pixels").arg(image.width()).arg(image.height()));
    }
    return problems;
}

// True when any problem line holds the phrase as a substring, so a broken fixture need not match a
// checker's whole message and may raise further problems besides.
bool contains(const QStringList& problems, const QString& part)
{
    for (const QString& p : problems) {
        if (p.contains(part))
            return true;
    }
    return false;
}

} // namespace

// The timeline and the map questions of content/ must pass the windows' checks, and every picture
// their tables name must be there. Until the history content has arrived, its checks skip.
class HistoryContentCheckTest : public QObject {
    Q_OBJECT

private slots:
    void timeline()
    {
        const std::optional<QByteArray> file = contentBytes(QStringLiteral("Tln10.Fil"));
        if (!file)
            QSKIP("Tln10.Fil is not in content/ yet");
        const QByteArray& bytes = *file;
        // The checker must find nothing, and the reader must then load exactly
        // PicturedHistoryEvents events.
        const QStringList problems = checkHistoryEvents(bytes);
        QVERIFY2(problems.isEmpty(), qPrintable(problemsText("Tln10.Fil", problems)));
        const HistoryEventsRead read = readHistoryEvents(bytes);
        QVERIFY(read.ok());
        QCOMPARE(read.events.size(), PicturedHistoryEvents);
    }

    void mapQuestions()
    {
        const std::optional<QByteArray> file = contentBytes(QStringLiteral("Map1.Fil"));
        if (!file)
            QSKIP("Map1.Fil is not in content/ yet");
        const QByteArray& bytes = *file;
        const QStringList problems = checkMapQuestions(bytes);
        QVERIFY2(problems.isEmpty(), qPrintable(problemsText("Map1.Fil", problems)));
        // More questions than PicturedMapQuestions are accepted here; only fewer fail.
        QVERIFY(readMapQuestions(bytes).questions.size() >= PicturedMapQuestions);
    }

    void eventPictures()
    {
        // The skip depends on the timeline file, not on the pictures: once Tln10.Fil is present,
        // every stem in the event picture table must be there too.
        if (contentFolder().find(QStringLiteral("Tln10.Fil")).isEmpty())
            QSKIP("Tln10.Fil is not in content/ yet, nor its pictures");
        QStringList stems;
        for (const EventPictureRow& row : eventPictureRows())
            stems.append(row.picture.stem);
        const QStringList problems = pictureProblems(stems);
        QVERIFY2(problems.isEmpty(), qPrintable(problemsText("event pictures", problems)));
    }

    void mapPictures()
    {
        if (contentFolder().find(QStringLiteral("Map1.Fil")).isEmpty())
            QSKIP("Map1.Fil is not in content/ yet, nor its pictures");
        QStringList stems;
        for (const MapQuestionPictureRow& row : mapQuestionPictureRows())
            stems.append(row.picture.stem);
        // Besides each question's picture, the location picture of every row from 0 to
        // MapLocationPictureRows - 1 is added; mapLocationPicture is dereferenced, so each of
        // these rows must have one.
        for (int row = 0; row < MapLocationPictureRows; ++row)
            stems.append(mapLocationPicture(row)->stem);
        const QStringList problems = pictureProblems(stems);
        QVERIFY2(problems.isEmpty(), qPrintable(problemsText("map pictures", problems)));
    }

    void soundFilesPass()
    {
        // The default timeline, the default map questions and a map file holding MaxMapQuestions
        // questions must each raise no problem.
        QStringList problems = checkHistoryEvents(timelineBytes(goodTimeline()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = checkMapQuestions(mapBytes(goodMapQuestions()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = checkMapQuestions(mapBytes(goodMapQuestions(MaxMapQuestions)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void brokenTimelinesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");

        // Takes the default good timeline and replaces one record, counted from 1, so with(1, ...)
        // replaces the first. A record gives a year, an Event and Info lines separated by "*".
        const auto with = [](int record, const TimelineRecord& r) {
            QList<TimelineRecord> records = goodTimeline();
            records[record - 1] = r;
            return timelineBytes(records);
        };
        const QString fine = QStringLiteral("Fine*Lines");
        // No bytes give 0 records, and 104 and 111 records are both refused, while the default
        // good timeline, which has a record 105, passes.
        QTest::newRow("empty") << QByteArray() << "0 records";
        QTest::newRow("104 records") << timelineBytes(goodTimeline(104)) << "104 records";
        QTest::newRow("111 records") << timelineBytes(goodTimeline(111)) << "111 records";
        QTest::newRow("year 1799") << with(1, {"1799", "E", fine}) << "record 1: year";
        QTest::newRow("year 1901") << with(105, {"1901", "E", fine}) << "record 105: year";
        QTest::newRow("year no number") << with(50, {"18x5", "E", fine}) << "record 50: year";
        QTest::newRow("years out of order") << with(50, {"1801", "E", fine}) << "comes after";
        QTest::newRow("year in the Event")
            << with(7, {"1830", "The Church was organised in 1830.", fine}) << "names the year";
        QTest::newRow("Event too long")
            << with(8, {"1806", QString(101, 'e'), fine}) << "Event longer than 100";
        QTest::newRow("empty Event") << with(9, {"1807", " ", fine}) << "empty Event";
        // Info is split on "*": "a*b*c*d" makes 4 lines, and "a**b" makes an empty middle line.
        QTest::newRow("four Info lines") << with(10, {"1808", "E", "a*b*c*d"}) << "4 lines";
        QTest::newRow("Info line too long")
            << with(11, {"1809", "E", "Short*" + QString(76, 'i')}) << "Info line longer than 75";
        QTest::newRow("empty Info line") << with(12, {"1810", "E", "a**b"}) << "empty Info line";
        // These rows append one raw line to a 104-record file, so the broken line becomes record
        // 105; they exercise the field reader's quoting rules, which a TimelineRecord cannot
        // express.
        QTest::newRow("quote inside quotes")
            << QByteArray(timelineBytes(goodTimeline(104)) + "1900,\"Say \"hi\" now\",\"I\"\r\n")
            << "text after a closing quote";
        QTest::newRow("quote in a bare field")
            << QByteArray(timelineBytes(goodTimeline(104)) + "1900,Say \"hi,\"I\"\r\n")
            << "double quote";
        QTest::newRow("open quote")
            << QByteArray(timelineBytes(goodTimeline(104)) + "1900,\"E,I\r\n") << "cannot be read";
        QTest::newRow("field over two lines")
            << QByteArray(timelineBytes(goodTimeline(104)) + "1900,\"E\r\nmore\",\"I\"\r\n")
            << "runs over lines";
        // Bytes that are no timeline at all must still draw a report about records.
        QTest::newRow("garbage") << QByteArray("\x01\x02,\xff\xfe\r\n") << "records";
    }
    void brokenTimelinesFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QStringList problems = checkHistoryEvents(bytes);
        QVERIFY2(contains(problems, problem), qPrintable(problems.join('\n')));
    }

    void brokenMapQuestionsFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");

        // As for the timeline, replaces one record, counted from 1, of the default good map
        // questions; a MapRecord gives a location number, a question and two answers.
        const auto with = [](int record, const MapRecord& r) {
            QList<MapRecord> records = goodMapQuestions();
            records[record - 1] = r;
            return mapBytes(records);
        };
        QTest::newRow("empty") << QByteArray() << "0 records";
        QTest::newRow("54 records") << mapBytes(goodMapQuestions(54)) << "54 records";
        QTest::newRow("76 records") << mapBytes(goodMapQuestions(76)) << "76 records";
        // Locations 0 and 12 are refused, as is a location that is no number.
        QTest::newRow("location 0") << with(1, {"0", "Q", "A", "B"}) << "record 1: location";
        QTest::newRow("location 12") << with(2, {"12", "Q", "A", "B"}) << "record 2: location";
        QTest::newRow("location no number")
            << with(3, {"x", "Q", "A", "B"}) << "record 3: location";
        QTest::newRow("a place with two questions")
            << with(5, {"1", "Q", "A", "B"}) << "place 5 answers 2 questions";
        // The place check ignores case: "nauvoo" and "SALT LAKE" are reported under their proper
        // spelling.
        QTest::newRow("question names its place")
            << with(4, {"4", "Which city did the Saints build at nauvoo?", "A", "B"})
            << "names its place: Nauvoo";
        QTest::newRow("question names a two-word place")
            << with(10, {"10", "Where is the SALT LAKE Temple?", "A", "B"}) << "Salt Lake";
        // Records 16 and 27 are tied to fixed places by their place pictures, so moving either to
        // another place fails.
        QTest::newRow("record 16 elsewhere")
            << with(16, {"3", "Q", "A", "B"}) << "record 16: its place picture needs place 2";
        QTest::newRow("record 27 elsewhere")
            << with(27, {"5", "Q", "A", "B"}) << "record 27: its place picture needs place 4";
        QTest::newRow("question too long")
            << with(6, {"6", QString(111, 'q'), "A", "B"}) << "question longer than 110";
        QTest::newRow("Answer1 too long")
            << with(7, {"7", "Q", QString(33, 'a'), "B"}) << "Answer1 longer than 32";
        QTest::newRow("empty Answer2") << with(8, {"8", "Q", "A", ""}) << "empty Answer2";
        QTest::newRow("quote inside quotes")
            << QByteArray(mapBytes(goodMapQuestions()) + "1,\"Q \"x\" y\",\"A\",\"B\"\r\n")
            << "text after a closing quote";
        QTest::newRow("open quote")
            << QByteArray(mapBytes(goodMapQuestions()) + "1,\"Q,A,B\r\n") << "cannot be read";
    }
    void brokenMapQuestionsFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const QStringList problems = checkMapQuestions(bytes);
        QVERIFY2(contains(problems, problem), qPrintable(problems.join('\n')));
    }
};

KORVEL_TEST_CLASS(HistoryContentCheckTest)
#include "HistoryContentCheckTest.moc"
