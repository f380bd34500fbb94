/*
 * Checks the timeline reader on a sound file and on files that fail or read only in part. It also
 * checks that the kept readers of timelines and map questions give what a fresh reading gives.
 * readHistoryEvents returns an optional list, and an absent list is a load error. badFiles marks
 * that case with a count of -1. Other rows check how many records stay and the year of the last
 * one, which shows where reading stopped or which value a bad year took.
 */
#include <QTest>

#include "HistoryFixtures.h"
#include "activities/history/HistoryEvents.h"
#include "activities/history/MapQuestions.h"
#include "support/TestMain.h"

using namespace korvel::history;
using namespace korvel::test;

class HistoryEventsTest : public QObject {
    Q_OBJECT

private slots:
    void readsRecordsWithTheirLineBreaks()
    {
        // The first field is a bare year and the other two are quoted, though the second record's
        // event is unquoted and still reads. An asterisk in the info turns into a carriage return,
        // so a doubled one gives two in a row.
        const QByteArray bytes = "1830,\"The Church is organised.\",\"April 6*Six members\"\r\n"
                                 "1844,Bare event,\"Two**stars\"\r\n";
        const auto events = readHistoryEvents(bytes);
        QVERIFY(events);
        QCOMPARE(events->size(), 2);
        QCOMPARE(events->at(0).year, qint16(1830));
        QCOMPARE(events->at(0).event, QStringLiteral("The Church is organised."));
        QCOMPARE(events->at(0).info, QStringLiteral("April 6\rSix members"));
        QCOMPARE(events->at(1).event, QStringLiteral("Bare event"));
        QCOMPARE(events->at(1).info, QStringLiteral("Two\r\rstars"));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count"); // -1: a load error
        QTest::addColumn<int>("lastYear");

        QTest::newRow("empty") << QByteArray() << -1 << 0;
        QTest::newRow("blank lines only") << QByteArray("\r\n  \r\n") << -1 << 0;
        // A short or unclosed first record fails the whole file; the same faults after good
        // records only cut the reading short, as the later rows show.
        QTest::newRow("one field short") << QByteArray("1830,\"Event\"\r\n") << -1 << 0;
        QTest::newRow("open quote in the first record")
            << QByteArray("1830,\"Event,Info\r\n1840,E,I\r\n") << -1 << 0;
        // goodTimeline(110) ends at 1900, so a last year of 1900 with the extra 1899 record shows
        // that the 111th record is not read.
        QTest::newRow("110 records") << timelineBytes(goodTimeline(110)) << 110 << 1900;
        QTest::newRow("111 records: the last is ignored")
            << timelineBytes(goodTimeline(110) + QList<TimelineRecord>{{"1899", "E", "I"}}) << 110
            << 1900;
        // A year that is not a number, or one past the 32767 a qint16 holds, does not fail the
        // file: the record stays with year 0.
        QTest::newRow("bad year reads 0")
            << timelineBytes({{"1830", "E", "I"}, {"about 1840", "E", "I"}}) << 2 << 0;
        QTest::newRow("year past 16 bits reads 0")
            << timelineBytes({{"1830", "E", "I"}, {"70000", "E", "I"}}) << 2 << 0;
        QTest::newRow("incomplete last record dropped")
            << QByteArray(timelineBytes({{"1830", "E", "I"}, {"1831", "E", "I"}}) +
                          "1832,\"E\"\r\n")
            << 2 << 1831;
        QTest::newRow("open quote later: what came before")
            << QByteArray(timelineBytes({{"1830", "E", "I"}}) + "1831,\"E,I\r\n1832,E,I\r\n") << 1
            << 1830;
        // sizeof counts the zero the literal adds at its end, so one is taken off while the zeros
        // inside the bytes stay; this input reads as two records, the last of year 0.
        static const char garbage[] = "\x01\xff\xfe,\x80\r\n\x00\x00,\n,,";
        QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << 2 << 0;
    }
    void badFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(int, lastYear);
        const auto events = readHistoryEvents(bytes);
        // A load error must give no value at all, and the test returns before size() and last(),
        // which need a list.
        if (count < 0) {
            QVERIFY(!events);
            return;
        }
        QVERIFY(events);
        QCOMPARE(events->size(), count);
        QCOMPARE(int(events->last().year), lastYear);
    }

    void keptReadingsFollowEveryEdit()
    {
        // The windows' readers keep their last reading: each file in turn, edits of the same
        // size among them, must read as a fresh reading does.
        const QByteArray first = timelineBytes({{"1830", "Aaa", "I"}, {"1844", "E", "I"}});
        QByteArray edited = first;
        edited.replace("Aaa", "Bbb");
        const QByteArray broken = "1830,\"Open\r\n";
        // Repeats, a same-size edit and broken files in turn: a kept reading must not answer for
        // the next bytes, and a failed read must fail again rather than hand back the last good
        // list.
        for (const QByteArray& bytes : {first, first, edited, broken, first, broken}) {
            const auto kept = readHistoryEventsKept(bytes);
            const auto fresh = readHistoryEvents(bytes);
            QCOMPARE(bool(kept), bool(fresh));
            if (!fresh)
                continue;
            QCOMPARE(kept->size(), fresh->size());
            for (qsizetype i = 0; i < fresh->size(); ++i) {
                QCOMPARE(kept->at(i).year, fresh->at(i).year);
                QCOMPARE(kept->at(i).event, fresh->at(i).event);
                QCOMPARE(kept->at(i).info, fresh->at(i).info);
            }
        }
        QCOMPARE(readHistoryEventsKept(edited)->first().event, QStringLiteral("Bbb"));

        const QByteArray map = "4,\"Where?\",\"Here\",\"A fact\"\r\n";
        QByteArray movedMap = map;
        movedMap[0] = '5';
        // The map reader returns a plain list, so empty bytes give an empty list and only sizes
        // and the first location are compared.
        for (const QByteArray& bytes : {map, map, movedMap, QByteArray(), map}) {
            const QList<MapQuestion> kept = readMapQuestionsKept(bytes);
            const QList<MapQuestion> fresh = readMapQuestions(bytes);
            QCOMPARE(kept.size(), fresh.size());
            if (!fresh.isEmpty())
                QCOMPARE(kept.first().location, fresh.first().location);
        }
        QCOMPARE(readMapQuestionsKept(movedMap).first().location, qint16(5));
    }
};

KORVEL_TEST_CLASS(HistoryEventsTest)
#include "HistoryEventsTest.moc"
