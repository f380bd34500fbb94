#include <QRandomGenerator>
#include <QTest>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "shell/AppContext.h"
#include "support/FakeServices.h"
#include "support/FileFaults.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::articles;

class ArticleHallOfFameTest : public QObject {
    Q_OBJECT
private slots:
    void recordIsWrittenByteForByte()
    {
        test::TestContext tc;
        QVERIFY(
            writeHallRecord(tc.ctx().folder, 14,
                            hallRecordText(QStringLiteral("JOHN"), 75, QStringLiteral("1:07"))));
        const QByteArray bytes = tc.readFile(HallOfFameFile);
        QCOMPARE(bytes.size(), 14 * 40);
        QCOMPARE(bytes.mid(13 * 40), QByteArray("\x0c\x00JOHN# 751:07", 14) + QByteArray(26, 0));
        QCOMPARE(readHallRecord(tc.ctx().folder, 14), QStringLiteral("JOHN# 751:07"));
        QCOMPARE(hallRecordText(QStringLiteral("AL"), 5, QStringLiteral("12:35")),
                 QStringLiteral("AL#  512:35"));
    }

    void admission_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("enters");
        const QString holder = QStringLiteral("ANN# 901:30");
        QTest::newRow("longer") << holder << 95 << QStringLiteral("1:40") << false;
        QTest::newRow("lower") << holder << 85 << QStringLiteral("1:00") << false;
        QTest::newRow("tie") << holder << 90 << QStringLiteral("1:30") << true;
        QTest::newRow("never written") << QString() << 0 << QStringLiteral("5:00") << true;
        QTest::newRow("empty mark") << HallEmptyMark << 10 << QStringLiteral("9:59") << true;
        QTest::newRow("no hash") << QStringLiteral("garbage 1:00") << 0 << QStringLiteral("9:00")
                                 << true;
        QTest::newRow("long time kept whole")
            << QStringLiteral("BO#10012:35") << 100 << QStringLiteral("2:40") << true;
        QTest::newRow("long time not beaten")
            << QStringLiteral("BO#1002:35") << 100 << QStringLiteral("12:00") << false;
        // A record that cannot hold a round is an empty place: it keeps no round out.
        QTest::newRow("accuracy 999")
            << QStringLiteral("ZZ#9990:01") << 100 << QStringLiteral("5:00") << true;
        QTest::newRow("accuracy -99")
            << QStringLiteral("ZZ#-990:01") << 0 << QStringLiteral("5:00") << true;
        QTest::newRow("accuracy 9e9")
            << QStringLiteral("ZZ#9e90:01") << 0 << QStringLiteral("5:00") << true;
        QTest::newRow("seconds past 59")
            << QStringLiteral("ZZ#1000:75") << 100 << QStringLiteral("9:00") << true;
    }
    void admission()
    {
        QFETCH(QString, stored);
        QFETCH(int, accuracy);
        QFETCH(QString, time);
        QFETCH(bool, enters);
        QCOMPARE(admitsRound(parseHallRecord(stored), accuracy, *quiz::ClockTime::parse(time)),
                 enters);
    }

    void listingSkipsEmptyPlacesAndClearingMarksAll()
    {
        test::TestContext tc;
        QVERIFY(writeHallRecord(tc.ctx().folder, 14, QStringLiteral("JOHN# 751:07")));
        QVERIFY(writeHallRecord(tc.ctx().folder, 52, QStringLiteral("ZED#10012:35")));
        const QList<QStringList> rows = hallListing(tc.ctx().folder);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0),
                 (QStringList{QStringLiteral("4"), QStringLiteral(" 2"), QStringLiteral("JOHN"),
                              QStringLiteral(" 75%"), QStringLiteral("1:07")}));
        QCOMPARE(rows.at(1).value(4), QStringLiteral("12:35"));
        QVERIFY(clearHallOfFameFile(tc.ctx().folder));
        const QByteArray bytes = tc.readFile(HallOfFameFile);
        QCOMPARE(bytes.size(), 6720);
        for (int r = 0; r < HallClearedRecords; ++r)
            QCOMPARE(bytes.mid(r * 40, 11), QByteArray("\x09\x00 #       ", 11));
        QVERIFY(hallListing(tc.ctx().folder).isEmpty());
    }

    // An entry the file cannot take is kept, listed and tried again with the next entry; Delete
    // All that cannot be written changes nothing.
    void entriesTheFileCouldNotTake()
    {
        test::TestContext tc;
        const ProgramFolder& folder = tc.ctx().folder;
        QVERIFY(writeHallRecord(folder, 1, QStringLiteral("ANN#1001:00")));
        ArticleHall hall;
        const test::FullDiskLayer full;
        tc.ctx().folder.setFileLayer(&full);
        QVERIFY(hall.enter(folder, 6, QStringLiteral("BEN# 902:00")).fault ==
                quiz::HallFault::NotWritten);
        QVERIFY(hall.keepsEntries());
        QCOMPARE(hall.record(folder, 6), QStringLiteral("BEN# 902:00"));
        QCOMPARE(hall.listing(folder).size(), 2);
        QCOMPARE(hall.listing(folder).at(1).value(2), QStringLiteral("BEN"));
        QVERIFY(hall.clear(folder).fault == quiz::HallFault::NotWritten);
        QCOMPARE(hall.listing(folder).size(), 2);
        QCOMPARE(readHallRecord(folder, 1), QStringLiteral("ANN#1001:00"));
        QCOMPARE(readHallRecord(folder, 6), QString());

        tc.ctx().folder.setFileLayer(nullptr);
        QVERIFY(!hall.enter(folder, 9, QStringLiteral("CY# 803:00")).fault);
        QVERIFY(!hall.keepsEntries());
        QCOMPARE(readHallRecord(folder, 6), QStringLiteral("BEN# 902:00"));
        QCOMPARE(readHallRecord(folder, 9), QStringLiteral("CY# 803:00"));
        QVERIFY(!hall.clear(folder).fault);
        QVERIFY(hall.listing(folder).isEmpty());
    }

    void garbageRecordsNeverCrash()
    {
        test::TestContext tc;
        QRandomGenerator random(2024);
        for (int run = 0; run < 200; ++run) {
            QByteArray bytes(int(random.bounded(0, 2200)), 0);
            for (char& b : bytes)
                b = char(random.bounded(256));
            tc.writeFile(HallOfFameFile, bytes);
            const QList<QStringList> rows = hallListing(tc.ctx().folder);
            QVERIFY(rows.size() <= HallUsedRecords);
            for (int slot = 1; slot <= HallUsedRecords; slot += 17)
                (void)parseHallRecord(readHallRecord(tc.ctx().folder, slot).value_or(QString()));
        }
    }
};

KORVEL_TEST_CLASS(ArticleHallOfFameTest)
#include "ArticleHallOfFameTest.moc"
