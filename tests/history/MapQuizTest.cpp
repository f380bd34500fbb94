/*
 * Tests the history map quiz engine: `readMapQuestions` turning question-file bytes into records,
 * `MapRound` ordering passes with a scripted `FakeRandom`, judging marker clicks, the fixed place
 * table, and the score percentages. The helpers `next` and `click` wrap the round's calls in the
 * order the round needs: `load`, then `next`, then `answer`. Each test builds its own round and
 * random source, so nothing is shared between tests. Data-driven tests pair a `_data` slot that
 * adds rows with a slot that fetches each row's columns.
 */
#include <QRandomGenerator>
#include <QTest>
#include <functional>

#include "HistoryFixtures.h"
#include "activities/history/engine/MapLocations.h"
#include "activities/history/engine/MapRound.h"
#include "support/DamagedFiles.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel::history;
using namespace korvel::test;
using korvel::hasEffect;

namespace {

// Start / Next: the record on show; `notice` runs when the all-displayed notice comes.
int next(MapRound& quiz, FakeRandom& random, const std::function<void()>& notice = {})
{
    // `quiz.next` reports its effects, and the notice callback runs only when the all-displayed
    // effect is among them and a callback was given.
    if (hasEffect<korvel::effects::AllDisplayed>(quiz.next(random)) && notice)
        notice();
    return quiz.currentRecord();
}

// A marker click and what it showed.
MapAnswer click(MapRound& quiz, int marker)
{
    (void)quiz.answer(marker);
    // The return value of `answer` is dropped; the full outcome is read back from `lastAnswer`.
    return quiz.lastAnswer();
}

// Texts are numbered from 1 in list order, so record N carries "Question N", "Answer N" and "Fact
// N", and a test can match a record number to its text.
QList<MapQuestion> questions(const QList<int>& locations)
{
    QList<MapQuestion> list;
    for (qsizetype i = 0; i < locations.size(); ++i)
        list.append({qint16(locations.at(i)), QStringLiteral("Question %1").arg(i + 1),
                     QStringLiteral("Answer %1").arg(i + 1), QStringLiteral("Fact %1").arg(i + 1)});
    return list;
}

// The same seed always gives the same doubles, so a test's pass order is repeatable; earlier
// script entries are cleared first.
void scriptRandom(FakeRandom& random, int count, quint32 seed)
{
    QRandomGenerator generator(seed);
    random.script.clear();
    for (int i = 0; i < count; ++i)
        random.script.enqueue(generator.generateDouble());
}

} // namespace

// Records and locations are counted from 1 and markers from 0; for example, location 4 is marker
// 3.
class MapQuizTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastLocation");
        // The problem's record number counts from 1, so the value 0 can stand for "no bad record".
        QTest::addColumn<int>("badRecord"); // the record that does not read; 0: none

        // An empty file reads no records, yet no record is blamed: `ok()` is false with
        // `badRecord` 0.
        QTest::newRow("empty: a problem of the file") << QByteArray() << 0 << 0 << 0;
        QTest::newRow("only line ends") << QByteArray("\r\n \r\n") << 0 << 0 << 0;
        QTest::newRow("one record")
            << QByteArray("4,\"Where?\",\"Here\",\"A fact\"\r\n") << 1 << 4 << 0;
        QTest::newRow("empty Answer2")
            << QByteArray("4,\"Where?\",\"Here\",\"\"\r\n") << 1 << 4 << 0;
        QTest::newRow("75 records") << mapBytes(goodMapQuestions(75)) << 75 << 9 << 0;
        // The 76th record's location is not a number, yet no problem is reported, so reading stops
        // after 75 records.
        QTest::newRow("76 records: the last is not read")
            << mapBytes(goodMapQuestions(75) + QList<MapRecord>{{"three", "Q", "A", "B"}}) << 75
            << 9 << 0;
        // One bad record drops every record: the count is 0 even though record 1 is good.
        QTest::newRow("location no number")
            << mapBytes({{"3", "Q", "A", "B"}, {"three", "Q", "A", "B"}}) << 0 << 0 << 2;
        QTest::newRow("location 0") << mapBytes({{"0", "Q", "A", "B"}}) << 0 << 0 << 1;
        QTest::newRow("location 12")
            << mapBytes({{"3", "Q", "A", "B"}, {"12", "Q", "A", "B"}}) << 0 << 0 << 2;
        // Location 99999 does not fit the 16-bit location field and is rejected, not wrapped.
        QTest::newRow("location past 16 bits")
            << mapBytes({{"3", "Q", "A", "B"}, {"99999", "Q", "A", "B"}}) << 0 << 0 << 2;
        QTest::newRow("empty question") << mapBytes({{"3", " ", "A", "B"}}) << 0 << 0 << 1;
        QTest::newRow("empty Answer1") << mapBytes({{"3", "Q", "", "B"}}) << 0 << 0 << 1;
        QTest::newRow("question too long")
            << mapBytes({{"3", QString(MaxMapQuestionLength + 1, QLatin1Char('q')), "A", "B"}}) << 0
            << 0 << 1;
        QTest::newRow("Answer2 too long")
            << mapBytes({{"3", "Q", "A", QString(MaxMapAnswerLength + 1, QLatin1Char('b'))}}) << 0
            << 0 << 1;
        QTest::newRow("control character")
            << mapBytes({{"3", "Q", "A", "B"}, {"4", "Q\x01", "A", "B"}}) << 0 << 0 << 2;
        QTest::newRow("cut inside the last record")
            << QByteArray(mapBytes({{"3", "Q", "A", "B"}}) + "4,\"Q\",\"A\"\r\n") << 0 << 0 << 2;
        QTest::newRow("open quote")
            << QByteArray(mapBytes({{"3", "Q", "A", "B"}}) + "4,\"Q,A,B\r\n5,Q,A,B\r\n") << 0 << 0
            << 2;
        static const char garbage[] = "\xff\x00\"\x01,\r\n\x80";
        // Subtracting one from `sizeof` drops only the terminator the literal adds, so embedded
        // bytes are kept.
        QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << 0 << 0 << 1;
        QTest::newRow("UTF-16") << asUtf16("3,\"Q\",\"A\",\"B\"\r\n") << 0 << 0 << 1;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(int, lastLocation);
        QFETCH(int, badRecord);
        const MapQuestionsRead read = readMapQuestions(bytes);
        // `ok()` must match "some records were read", and a missing problem compares as record 0.
        QCOMPARE(read.ok(), count > 0);
        QCOMPARE(read.problem ? read.problem->record : 0, badRecord);
        QCOMPARE(read.questions.size(), count);
        if (count > 0)
            QCOMPARE(int(read.questions.last().location), lastLocation);
    }

    // With 7 records, every run of 7 `next` calls must ask each record exactly once. The notice
    // arrives on the first `next` of passes 2 and 3, not after the last question of a pass. That
    // is why `notices` equals the pass index on every step. The test also expects 3 reseeds over
    // the 3 passes.
    void eachPassIsAPermutationThenTheNotice()
    {
        MapRound quiz;
        FakeRandom random;
        scriptRandom(random, 4000, 11);
        quiz.load(questions({1, 2, 3, 4, 5, 6, 7}), random);
        // After `load`, the round waits for Start and has no question open.
        QVERIFY(quiz.startPending());
        QVERIFY(!quiz.questionOpen());
        int notices = 0;
        for (int pass = 0; pass < 3; ++pass) {
            QList<int> asked;
            for (int i = 0; i < 7; ++i) {
                asked.append(next(quiz, random, [&] { ++notices; }));
                QCOMPARE(notices, pass);
                QVERIFY(!quiz.startPending());
                QVERIFY(quiz.questionOpen());
                QCOMPARE(quiz.currentQuestion().question,
                         QStringLiteral("Question %1").arg(asked.last()));
            }
            std::sort(asked.begin(), asked.end());
            QCOMPARE(asked, QList<int>({1, 2, 3, 4, 5, 6, 7}));
        }
        QCOMPARE(random.reseeds, 3);
    }

    // With a single record, every pass after the first begins with the notice, so calls 2 to 4
    // each add one notice.
    void oneRecordRepeatsAfterTheNotice()
    {
        MapRound quiz;
        FakeRandom random;
        quiz.load(questions({4}), random);
        int notices = 0;
        QCOMPARE(next(quiz, random, [&] { ++notices; }), 1);
        QCOMPARE(notices, 0);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(next(quiz, random, [&] { ++notices; }), 1);
            QCOMPARE(notices, i);
        }
    }

    // An empty list gives a blank record 1 at location 0, and the notice comes on every `next`,
    // even the first.
    void anEmptyFileAsksTheBlankQuestionAfterTheNoticeEveryTime()
    {
        MapRound quiz;
        FakeRandom random;
        quiz.load({}, random);
        int notices = 0;
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(next(quiz, random, [&] { ++notices; }), 1);
            QCOMPARE(notices, i);
            QCOMPARE(quiz.currentQuestion().location, qint16(0));
            QVERIFY(quiz.currentQuestion().question.isEmpty());
            // Every marker is wrong; none is marked as the right place.
            const MapAnswer a = click(quiz, 2);
            QCOMPARE(a.kind, MapAnswerKind::Wrong);
            QCOMPARE(a.rightMarker, -1);
            // Location 0 has no marker, so the right marker and the picture row are -1, while the
            // line still prints the number 0.
            QCOMPARE(a.answerLine1, QStringLiteral("Correct Answer is Number: 0"));
            QCOMPARE(a.pictureRow, -1);
        }
    }

    // A click before Start gives `StartFirst`, and a click after an answered question gives
    // `NextFirst`. Neither is counted: the 4 clicks make 1 attempt.
    void clicksThatAreNoAnswers()
    {
        MapRound quiz;
        FakeRandom random;
        quiz.load(questions({4, 4}), random);
        QCOMPARE(click(quiz, 3).kind, MapAnswerKind::StartFirst);
        QCOMPARE(quiz.attempts(), 0);
        next(quiz, random);
        QCOMPARE(click(quiz, 3).kind, MapAnswerKind::Right);
        QCOMPARE(click(quiz, 3).kind, MapAnswerKind::NextFirst);
        QCOMPARE(click(quiz, 0).kind, MapAnswerKind::NextFirst);
        QCOMPARE(quiz.attempts(), 1);
        QCOMPARE(quiz.correct(), 1);
        QCOMPARE(quiz.wrong(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("marker");
        QTest::addColumn<MapAnswerKind>("kind");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<int>("rightMarker");
        QTest::addColumn<int>("pictureRow");

        QTest::newRow("right") << 4 << 3 << MapAnswerKind::Right << "That  Is Correct" << 1
                               << "Answer 1"
                               << "Fact 1" << 3 << 3;
        QTest::newRow("right at B")
            << 11 << 10 << MapAnswerKind::Right << "That  Is Correct" << 1 << "Answer 1"
            << "Fact 1" << 10 << 10;
        QTest::newRow("wrong, a number") << 4 << 0 << MapAnswerKind::Wrong << "Sorry  Incorrect"
                                         << 4 << "Correct Answer is Number: 4"
                                         << "Answer 1" << 3 << 3;
        QTest::newRow("wrong, number 9") << 9 << 0 << MapAnswerKind::Wrong << "Sorry  Incorrect"
                                         << 4 << "Correct Answer is Number: 9"
                                         << "Answer 1" << 8 << 8;
        // Locations 10 and 11 are named by the letters A and B; 1 to 9 are named by their numbers.
        QTest::newRow("wrong, letter A") << 10 << 0 << MapAnswerKind::Wrong << "Sorry  Incorrect"
                                         << 4 << "Correct Answer is Letter: A"
                                         << "Answer 1" << 9 << 9;
        QTest::newRow("wrong, letter B") << 11 << 9 << MapAnswerKind::Wrong << "Sorry  Incorrect"
                                         << 4 << "Correct Answer is Letter: B"
                                         << "Answer 1" << 10 << 10;
        QTest::newRow("location 12: no place")
            << 12 << 10 << MapAnswerKind::Wrong << "Sorry  Incorrect" << 4 << ""
            << "Answer 1" << -1 << -1;
    }
    void answers()
    {
        QFETCH(int, location);
        QFETCH(int, marker);
        QFETCH(MapAnswerKind, kind);
        QFETCH(QString, result);
        QFETCH(int, palette);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QFETCH(int, rightMarker);
        QFETCH(int, pictureRow);
        MapRound quiz;
        FakeRandom random;
        // A single record makes every answer the first of its pass.
        quiz.load(questions({location}), random);
        next(quiz, random);
        const MapAnswer a = click(quiz, marker);
        QCOMPARE(a.kind, kind);
        QCOMPARE(a.clickedMarker, marker);
        QCOMPARE(a.resultText, result);
        QCOMPARE(int(a.resultColor), palette);
        // The result text and the first answer line always take the same colour.
        QCOMPARE(int(a.answerLine1Color), palette);
        QCOMPARE(a.answerLine1, line1);
        QCOMPARE(a.answerLine2, line2);
        QCOMPARE(a.rightMarker, rightMarker);
        QCOMPARE(a.pictureRow, pictureRow);
        QVERIFY(a.firstOfPass);
        QCOMPARE(quiz.lastAnswerRight(), kind == MapAnswerKind::Right);
        QVERIFY(!quiz.questionOpen());
    }

    // All 30 records use location 4, and clicks alternate between marker 0 (wrong) and marker 3
    // (right). Records 16, 25 and 27 still show picture rows 12, 11 and 11. Record 26, like
    // location 4 itself, shows row 3. So some record numbers carry their own picture row whatever
    // their location.
    void theFixedRecordsShowTheirOwnPlacePictures()
    {
        MapRound quiz;
        FakeRandom random;
        scriptRandom(random, 4000, 3);
        quiz.load(questions(QList<int>(30, 4)), random);
        QHash<int, int> rows;
        for (int i = 0; i < 30; ++i) {
            const int record = next(quiz, random);
            rows.insert(record, click(quiz, i % 2 ? 3 : 0).pictureRow);
        }
        QCOMPARE(rows.value(16), 12);
        QCOMPARE(rows.value(25), 11);
        QCOMPARE(rows.value(27), 11);
        QCOMPARE(rows.value(26), 3);
    }

    void placesAndTheirNames()
    {
        const QStringList captions = {"&1", "&2", "&3", "&4", "&5", "&6",
                                      "&7", "&8", "&9", "&A", "&B"};
        // `mapLocation` takes a 0-based index but `mapPlaceNames` takes the 1-based location,
        // hence `i + 1`.
        for (int i = 0; i < MapLocationCount; ++i) {
            const MapLocation place = mapLocation(i);
            QCOMPARE(place.markerCaption, captions.at(i));
            // The words a question must not use are the ones its place's label shows.
            bool named = false;
            // At least one of the place's names must appear in its label text; the label text is
            // printed if none does.
            for (const QString& name : mapPlaceNames(i + 1))
                named = named || place.labelText.contains(name);
            QVERIFY2(named, qPrintable(place.labelText));
        }
        QCOMPARE(mapLocation(9).labelText, QStringLiteral("Salt Lake City, UT"));
        QCOMPARE(mapLocation(2).labelRect, QRect(5545, 1755, 1200, 233));
        QCOMPARE(mapLocation(0).markerAt, QPoint(7815, 978));
        // Index 11 lies past the eleven markers and gives an empty caption; location 0 has no
        // names.
        QVERIFY(mapLocation(11).markerCaption.isEmpty());
        QVERIFY(mapPlaceNames(0).isEmpty());
    }

    void percentages_data()
    {
        QTest::addColumn<QList<bool>>("rights");
        QTest::addColumn<int>("percent");
        // Percentages are truncated, not rounded: 2 of 3 is 66, and its wrong share is 100 - 66 =
        // 34.
        QTest::newRow("2 of 3") << QList<bool>{true, true, false} << 66;
        QTest::newRow("1 of 3") << QList<bool>{true, false, false} << 33;
        QList<bool> many(100, false);
        for (int i = 0; i < 57; ++i)
            many[i] = true;
        QTest::newRow("57 of 100") << many << 57;
        QTest::newRow("none") << QList<bool>{false} << 0;
    }
    void percentages()
    {
        QFETCH(QList<bool>, rights);
        QFETCH(int, percent);
        MapRound quiz;
        FakeRandom random;
        // The two records at location 5 make marker 4 right and marker 0 wrong. Passes of two
        // questions make `position()` alternate 1, 2, 1, ..., and `firstOfPass` is true only at
        // position 1.
        quiz.load(questions({5, 5}), random);
        MapAnswer last;
        for (qsizetype i = 0; i < rights.size(); ++i) {
            next(quiz, random);
            last = click(quiz, rights.at(i) ? 4 : 0);
            QCOMPARE(last.firstOfPass, quiz.position() == 1);
        }
        QCOMPARE(quiz.percent(), percent);
        QCOMPARE(last.percent, percent);
        QCOMPARE(last.wrongPercent, 100 - percent);
        QCOMPARE(quiz.attempts(), int(rights.size()));
        QCOMPARE(quiz.correct() + quiz.wrong(), quiz.attempts());
        // `mapCountText` puts a single space before the number, for example 2 becomes " 2".
        QCOMPARE(mapCountText(quiz.correct()), QLatin1Char(' ') + QString::number(quiz.correct()));
    }
};

KORVEL_TEST_CLASS(MapQuizTest)
#include "MapQuizTest.moc"
