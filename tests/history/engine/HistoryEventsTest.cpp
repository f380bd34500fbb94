/*
 * Tests the timeline reader, readHistoryEvents, which reads comma-separated records of year, event
 * and info, quoted or bare. A '*' in info becomes a carriage return line break. badFiles shows
 * that one unreadable record empties the whole read and names that record by its 1-based number,
 * and that reading stops after 110 records. The last test checks that the kept readers of
 * timelines and map questions match a fresh read across repeated, edited and broken inputs.
 * timelineBytes and goodTimeline build the input bytes.
 */
#include <QTest>

#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/MapQuestions.h"
#include "history/HistoryFixtures.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;
using namespace korvel::test;

class HistoryEventsTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecordsWithTheirLineBreaks()
    {
        // The first record quotes its event and info, and the second leaves the event bare. Each
        // '*' in info becomes '\r', so "**" yields two breaks.
        const QByteArray bytes = "1830,\"The Church is organised.\",\"April 6*Six members\"\r\n"
                                 "1844,Bare event,\"Two**stars\"\r\n";
        const QList<HistoryEvent> events = readHistoryEvents(bytes).events;
        QCOMPARE(events.size(), 2);
        QCOMPARE(events.at(0).year, qint16(1830));
        QCOMPARE(events.at(0).event, QStringLiteral("The Church is organised."));
        QCOMPARE(events.at(0).info, QStringLiteral("April 6\rSix members"));
        QCOMPARE(events.at(1).event, QStringLiteral("Bare event"));
        QCOMPARE(events.at(1).info, QStringLiteral("Two\r\rstars"));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lastYear");
        // A row expects 0 both when the read has no problem and when its problem names record 0.
        QTest::addColumn<int>("badRecord"); // the record that does not read; 0: none or the file

        const QString longLine(MaxInfoLineLength + 1, QLatin1Char('i'));
        // An empty file and a file of blank lines both read as no events and not ok, without
        // naming a bad record.
        QTest::newRow("empty") << QByteArray() << 0 << 0 << 0;
        QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n") << 0 << 0 << 0;
        QTest::newRow("one record") << timelineBytes({{"1830", "E", "I"}}) << 1 << 1830 << 0;
        QTest::newRow("110 records") << timelineBytes(goodTimeline(110)) << 110 << 1900 << 0;
        // A 111th record is never read, even one whose year "x" would fail, so 110 events come
        // back with no problem.
        QTest::newRow("111 records: the last is not read")
            << timelineBytes(goodTimeline(110) + QList<TimelineRecord>{{"x", "", "I"}}) << 110
            << 1900 << 0;
        QTest::newRow("one field short") << QByteArray("1830,\"Event\"\r\n") << 0 << 0 << 1;
        QTest::newRow("open quote in the first record")
            << QByteArray("1830,\"Event,Info\r\n1840,E,I\r\n") << 0 << 0 << 1;
        // Record 1 is good, but record 2 failing still leaves no events at all.
        QTest::newRow("year no number")
            << timelineBytes({{"1830", "E", "I"}, {"about 1840", "E", "I"}}) << 0 << 0 << 2;
        // Years must lie between 1800 and 1900.
        QTest::newRow("year 0") << timelineBytes({{"0", "E", "I"}}) << 0 << 0 << 1;
        QTest::newRow("year before 1800") << timelineBytes({{"1799", "E", "I"}}) << 0 << 0 << 1;
        QTest::newRow("year after 1900") << timelineBytes({{"1901", "E", "I"}}) << 0 << 0 << 1;
        // 70000 does not fit the qint16 year field.
        QTest::newRow("year past 16 bits")
            << timelineBytes({{"1830", "E", "I"}, {"70000", "E", "I"}}) << 0 << 0 << 2;
        // An event of a single space counts as empty.
        QTest::newRow("empty Event") << timelineBytes({{"1830", " ", "I"}}) << 0 << 0 << 1;
        QTest::newRow("Event too long")
            << timelineBytes({{"1830", QString(MaxEventLength + 1, QLatin1Char('e')), "I"}}) << 0
            << 0 << 1;
        // Three '*' make four info lines, one more than accepted.
        QTest::newRow("Info of four lines")
            << timelineBytes({{"1830", "E", "a*b*c*d"}}) << 0 << 0 << 1;
        QTest::newRow("Info line too long")
            << timelineBytes({{"1830", "E", "a*" + longLine}}) << 0 << 0 << 1;
        QTest::newRow("control character")
            << timelineBytes({{"1830", "E", "I"}, {"1831", "E\x7f", "I"}}) << 0 << 0 << 2;
        // A third record cut off after its event is reported as record 3.
        QTest::newRow("cut inside the last record")
            << QByteArray(timelineBytes({{"1830", "E", "I"}, {"1831", "E", "I"}}) +
                          "1832,\"E\"\r\n")
            << 0 << 0 << 3;
        QTest::newRow("open quote later")
            << QByteArray(timelineBytes({{"1830", "E", "I"}}) + "1831,\"E,I\r\n1832,E,I\r\n") << 0
            << 0 << 2;
        // The bytes hold embedded NULs, so the length comes from sizeof minus the terminator
        // rather than from the first NUL.
        static const char garbage[] = "\x01\xff\xfe,\x80\r\n\x00\x00,\n,,";
        QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << 0 << 0 << 1;
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(int, lastYear);
        QFETCH(int, badRecord);
        const HistoryEventsRead read = readHistoryEvents(bytes);
        // Across these rows a read is ok exactly when it returns events.
        QCOMPARE(read.ok(), count > 0);
        QCOMPARE(read.problem ? read.problem->record : 0, badRecord);
        QCOMPARE(read.events.size(), count);
        if (count > 0)
            QCOMPARE(int(read.events.last().year), lastYear);
    }

    void keptReadingsFollowEveryEdit()
    {
        // The windows' readers keep their last reading: each file in turn, edits of the same
        // size among them, must read as a fresh reading does.
        const QByteArray first = timelineBytes({{"1830", "Aaa", "I"}, {"1844", "E", "I"}});
        // The edit keeps the byte count, so a kept reading must notice changed content and not
        // just a changed size.
        QByteArray edited = first;
        edited.replace("Aaa", "Bbb");
        const QByteArray broken = "1830,\"Open\r\n";
        // The sequence repeats a file, edits it, breaks it and returns to it. Each kept reading
        // must equal a fresh one at every step.
        for (const QByteArray& bytes : {first, first, edited, broken, first, broken}) {
            const HistoryEventsRead kept = readHistoryEventsKept(bytes);
            const HistoryEventsRead fresh = readHistoryEvents(bytes);
            QCOMPARE(kept.ok(), fresh.ok());
            QCOMPARE(kept.events.size(), fresh.events.size());
            for (qsizetype i = 0; i < fresh.events.size(); ++i) {
                QCOMPARE(kept.events.at(i).year, fresh.events.at(i).year);
                QCOMPARE(kept.events.at(i).event, fresh.events.at(i).event);
                QCOMPARE(kept.events.at(i).info, fresh.events.at(i).info);
            }
        }
        // After the loop, reading the edited bytes again still gives the edited event, not a stale
        // kept one.
        QCOMPARE(readHistoryEventsKept(edited).events.first().event, QStringLiteral("Bbb"));

        const QByteArray map = "4,\"Where?\",\"Here\",\"A fact\"\r\n";
        QByteArray movedMap = map;
        // Changing only the first byte moves the question's location from 4 to 5 without changing
        // the size.
        movedMap[0] = '5';
        // An empty input between readings must also read as a fresh read does.
        for (const QByteArray& bytes : {map, map, movedMap, QByteArray(), map}) {
            const QList<MapQuestion> kept = readMapQuestionsKept(bytes).questions;
            const QList<MapQuestion> fresh = readMapQuestions(bytes).questions;
            QCOMPARE(kept.size(), fresh.size());
            if (!fresh.isEmpty())
                QCOMPARE(kept.first().location, fresh.first().location);
        }
        QCOMPARE(readMapQuestionsKept(movedMap).questions.first().location, qint16(5));
    }
};

KORVEL_TEST_CLASS(HistoryEventsTest)
#include "HistoryEventsTest.moc"
