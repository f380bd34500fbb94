/*
 * Checks the history activity's picture lookups against fixed expectations. Event records map to
 * picture stems and captions, and the map's questions and locations map to tables of their own.
 * Two fit functions scale a picture's natural size into a fixed box, and two place functions give
 * the offset at which the fitted picture is drawn. The single-record lookups are cross-checked
 * against the grouped row tables, so the records in each row resolve to that row's picture. The
 * fit and placement cases are data rows whose expected sizes and points follow from scale factors
 * cut to three decimal places.
 */
#include <QSet>
#include <QTest>

#include "activities/history/engine/EventPictureTable.h"
#include "activities/history/engine/MapPictureTables.h"
#include "activities/history/engine/PictureFit.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;

class HistoryPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void eventPictureTableCoversItsRecords()
    {
        // The sixteen records between 1 and 105 that have no picture; 105 − 16 = 89, the count
        // checked after the loop.
        const QList<int> without = {17, 18, 27, 29, 37, 41, 44, 45,
                                    71, 75, 81, 84, 87, 92, 95, 102};
        int withPicture = 0;
        for (int record = 1; record <= 105; ++record) {
            const auto picture = eventPicture(record);
            QCOMPARE(picture.has_value(), !without.contains(record));
            withPicture += picture ? 1 : 0;
        }
        QCOMPARE(withPicture, 89);
        // Records outside 1..105 (zero, negative and past the end) must give no picture, not a
        // wrapped or clamped one.
        for (int record : {0, -1, 106, 110, 111})
            QVERIFY(!eventPicture(record));

        const QList<EventPictureRow> rows = eventPictureRows();
        // The records with pictures are grouped into 47 rows, each holding one picture and the
        // records that share it.
        QCOMPARE(rows.size(), 47);
        QSet<int> covered;
        int listed = 0;
        for (const EventPictureRow& row : rows) {
            listed += int(row.records.size());
            for (int r : row.records) {
                covered.insert(r);
                // Each grouped record must resolve through the single-record lookup to its row's
                // stem, which ties the two tables together.
                QCOMPARE(eventPicture(r)->stem, row.picture.stem);
            }
        }
        QCOMPARE(listed, 89); // no record in two rows
        // 89 distinct records against 89 listed means no duplicates, and matching the 89 found
        // above means no record with a picture is left out of the rows.
        QCOMPARE(covered.size(), 89);
        // The portraits follow the named pictures, in table order.
        QCOMPARE(rows.at(33 + 2).records.size(), 13);
        QCOMPARE(rows.at(33 + 2).records.first(), 3);
        // The table ends with a row for record 104 alone.
        QCOMPARE(rows.last().records, QList<int>{104});
    }

    void eventPicturesVerbatim_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("caption");
        QTest::newRow("4") << 4 << "fv1"
                           << "The First Vision";
        // Records 6 and 8 expect the same stem and caption, one picture serving two records.
        QTest::newRow("6") << 6 << "HC1"
                           << "The Hill Cumorah near Palmyra, New York";
        QTest::newRow("8") << 8 << "HC1"
                           << "The Hill Cumorah near Palmyra, New York";
        QTest::newRow("35") << 35 << "hmm"
                            << "Haun's Mill, Missouri";
        QTest::newRow("58") << 58 << "cj1"
                            << "Carthage Jail, Illinois";
        QTest::newRow("101") << 101 << "tbn1"
                             << "The Salt Lake Tabernacle";
        // Captions are compared exactly, so the trailing blank of record 103 must be kept when the
        // caption is read.
        QTest::newRow("103 ends with a blank")
            << 103 << "Slc2"
            << "Part of celebration: United States Flag hung on side of the Salt Lake Temple ";
    }
    void eventPicturesVerbatim()
    {
        QFETCH(int, record);
        QFETCH(QString, stem);
        QFETCH(QString, caption);
        const auto picture = eventPicture(record);
        QVERIFY(picture);
        QCOMPARE(picture->stem, stem);
        QCOMPARE(picture->caption, caption);
    }

    void eventFit_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("fitted");
        // Both sides scale by one factor here: 2310 / 3000 = 1540 / 2000 = 0.77.
        QTest::newRow("wide") << QSize(3000, 2000) << QSize(2310, 1540);
        QTest::newRow("upright") << QSize(1500, 3000) << QSize(1035, 2070);
        // 2070 / 4000 = 0.5175 is cut to 0.517, so the width is 2900 × 0.517 = 1499.3, kept as
        // 1499, while the height is set to 2070.
        QTest::newRow("factor cut to 0.517") << QSize(2900, 4000) << QSize(1499, 2070);
        QTest::newRow("wide but too high") << QSize(2000, 1900) << QSize(2186, 2070);
        // A picture smaller than the box is enlarged as well as shrunk: 1000 grows to 2070 on both
        // sides.
        QTest::newRow("square grows") << QSize(1000, 1000) << QSize(2070, 2070);
        // A zero size must still give a result: the width stays 0 and the height is set to 2070.
        QTest::newRow("empty picture") << QSize(0, 0) << QSize(0, 2070);
    }
    void eventFit()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, fitted);
        QCOMPARE(fitEventPicture(natural), fitted);
    }

    void placing()
    {
        // The picture area is 2520 x 2558.
        QCOMPARE(placeEventPicture(QSize(2520, 2558), QSize(2310, 1540)), QPoint(105, 524));
        // The x value centres the fitted width, (2520 − 1499) / 2 = 510.5, which is truncated to
        // 510; the y value is 259, 15 below the centred (2558 − 2070) / 2 = 244, the same 15 as
        // 524 against 509 in the check above.
        QCOMPARE(placeEventPicture(QSize(2520, 2558), QSize(1499, 2070)), QPoint(510, 259));
        // The map's picture frame is 1995 x 2143.
        QCOMPARE(placeMapPicture(QSize(1995, 2143), QSize(1328, 1860)), QPoint(333, 141));
        // Map placement centres with truncation, (1995 − 1328) / 2 = 333.5 → 333, and a frame
        // smaller than the picture gives negative offsets, (100 − 1860) / 2 = −880, with no
        // clamping to zero.
        QCOMPARE(placeMapPicture(QSize(100, 100), QSize(1860, 1860)), QPoint(-880, -880));
    }

    void mapFit_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("fitted");
        // 1995 × 0.666 = 1328.7, kept as 1328, for the width; the height is set to 1860.
        QTest::newRow("upright, 0.6666667 used as 0.666") << QSize(1995, 2790) << QSize(1328, 1860);
        // Equal sides take the height branch, so the width, 2790 × 0.666 = 1858, ends two short of
        // the 1860 height.
        QTest::newRow("square takes the height branch") << QSize(2790, 2790) << QSize(1858, 1860);
        QTest::newRow("wide") << QSize(2790, 1995) << QSize(1860, 1328);
        // 1000 × 1.507 = 1507 for the height, with the width set to 1860.
        QTest::newRow("small grows, 1.507293 used as 1.507")
            << QSize(1234, 1000) << QSize(1860, 1507);
        QTest::newRow("exact factor 0.744") << QSize(1000, 2500) << QSize(744, 1860);
        // With no natural size the width stays 0 and the height is still 1860, as in the event
        // fit.
        QTest::newRow("empty picture") << QSize(0, 0) << QSize(0, 1860);
    }
    void mapFit()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, fitted);
        QCOMPARE(fitMapPicture(natural), fitted);
    }

    void mapQuestionPictures()
    {
        int withPicture = 0;
        for (int record = 1; record <= 75; ++record)
            withPicture += mapQuestionPicture(record) ? 1 : 0;
        // 38 of records 1..75 have a map picture; the list below names some of those without, plus
        // 0, which lies outside the range.
        QCOMPARE(withPicture, 38);
        for (int record : {7, 8, 17, 32, 54, 56, 75, 0})
            QVERIFY(!mapQuestionPicture(record));
        // The 38 records are grouped into 17 rows.
        QCOMPARE(mapQuestionPictureRows().size(), 17);
        QCOMPARE(mapQuestionPicture(16)->stem, QStringLiteral("fv1"));
        QCOMPARE(mapQuestionPicture(26)->caption, QStringLiteral("Work Began 1840"));
        QCOMPARE(mapQuestionPicture(44)->stem, QStringLiteral("mt2"));
        // Portraits: the records of one share its picture.
        QCOMPARE(mapQuestionPicture(12)->stem, mapQuestionPicture(5)->stem);
        QCOMPARE(mapQuestionPicture(51)->stem, mapQuestionPicture(4)->stem);
        // Guards the two checks above against a table where every record shares one stem.
        QVERIFY(mapQuestionPicture(1)->stem != mapQuestionPicture(4)->stem);
    }

    void mapLocationPictures_data()
    {
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("marker");
        QTest::addColumn<QString>("stem"); // empty: the no-picture panel
        // For record 7 the marker picks the location: marker n gives location n + 1, so marker 0
        // is location 1.
        QTest::newRow("location 1") << 7 << 0 << "Vm1";
        QTest::newRow("location 5") << 7 << 4 << "CJ1";
        QTest::newRow("location 11") << 7 << 10 << "sg1";
        // Record 16 ignores the marker, even −1, and always gives stem sgr1.
        QTest::newRow("record 16 at any place") << 16 << 6 << "sgr1";
        QTest::newRow("record 16 without a place") << 16 << -1 << "sgr1";
        // Records 25 and 27 both take stem nv2 whatever the marker, while record 26 between them
        // follows the marker like record 7.
        QTest::newRow("record 25") << 25 << 3 << "nv2";
        QTest::newRow("record 27") << 27 << 0 << "nv2";
        QTest::newRow("record 26 is an ordinary one") << 26 << 3 << "nav1";
        // Marker −1 gives location 0, for which the lookup returns nothing.
        QTest::newRow("location 0") << 7 << -1 << "";
        // Markers 11 and 12 give locations 12 and 13, which have no row of their own and must not
        // borrow another row's picture.
        QTest::newRow("location 12 borrows no row") << 7 << 11 << "";
        QTest::newRow("location 13 borrows no row") << 7 << 12 << "";
    }
    void mapLocationPictures()
    {
        QFETCH(int, record);
        QFETCH(int, marker);
        QFETCH(QString, stem);
        // The row chosen from the record and the marker is then looked up as a location; when
        // there is no picture, the comparison uses an empty stem.
        const auto picture = mapLocationPicture(mapLocationPictureRow(record, marker));
        QCOMPARE(picture ? picture->stem : QString(), stem);
    }

    void mapLocationCaptionsVerbatim()
    {
        QCOMPARE(mapLocationPicture(1)->caption,
                 QStringLiteral("Hill Cumorah near Palmyra, New York"));
        QCOMPARE(mapLocationPicture(5)->caption, QStringLiteral("Temple Site, Independence, MO."));
        QCOMPARE(mapLocationPicture(6)->caption, QStringLiteral("Winter Quarters Cemetery"));
        QCOMPARE(mapLocationPicture(7)->caption,
                 QStringLiteral("Route of the Mormon Battalion (1846 - 1847)"));
        // Location 13 and −1 lie outside the table and return nothing.
        QVERIFY(!mapLocationPicture(13));
        QVERIFY(!mapLocationPicture(-1));
    }
};

KORVEL_TEST_CLASS(HistoryPicturesTest)
#include "HistoryPicturesTest.moc"
