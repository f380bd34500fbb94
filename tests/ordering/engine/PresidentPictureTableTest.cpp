/*
 * Checks the presidents' picture table and the free functions built on it, each slot calling them
 * directly with fixed inputs. The data-driven slots get their rows from the matching _data slot
 * through QTest columns. The facts checks show how a new president's record decides whether a
 * sixteenth entry joins the fifteen. The intro check feeds scripted random draws to show which
 * lists use a draw.
 */
#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/PresidentPictureTable.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

class PresidentPictureTableTest : public QObject {
    Q_OBJECT

private slots:
    void tableContent();
    void sixteenthEntryByKeySurname_data();
    void sixteenthEntryByKeySurname();
    void factsWithAndWithoutTheSixteenth();
    void fitting_data();
    void fitting();
    void galleryPages_data();
    void galleryPages();
    void introPictures();
};

void PresidentPictureTableTest::tableContent()
{
    const auto& table = presidentPictureTable();
    // Birth years in table order; the stems beside them are zero-padded to two digits, so entry 0
    // is P01 and entry 15 is P16.
    const QStringList born = {"1805", "1801", "1808", "1807", "1814", "1838", "1856", "1870",
                              "1873", "1876", "1899", "1895", "1899", "1907", "1910", "1927"};
    for (int i = 0; i < PresidentPictureCount; ++i) {
        QCOMPARE(table[std::size_t(i)].stem, QString("P%1").arg(i + 1, 2, 10, QChar('0')));
        QCOMPARE(table[std::size_t(i)].birthYear, born.at(i));
        QVERIFY(!table[std::size_t(i)].fullName.isEmpty());
    }
    QCOMPARE(table[1].yearsOfOffice, QString("1847 - 1877"));
    // Entry 14 has no closing year here; the facts test shows it gets one only when the sixteenth
    // entry is in use.
    QCOMPARE(table[14].yearsOfOffice, QString("1995 -"));
}

void PresidentPictureTableTest::sixteenthEntryByKeySurname_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("uses");
    QTest::newRow("full name") << "THOMAS S. MONSON" << true;
    QTest::newRow("lower case") << "Thomas S. Monson" << true;
    QTest::newRow("surname alone") << "MONSON" << true;
    QTest::newRow("another name") << "JOHN DOE" << false;
    // The rows show a match that ignores case and is anchored at the end of the name: a trailing
    // blank fails, and so does the surname's five-letter tail.
    QTest::newRow("fewer than six") << "ONSON" << false;
    QTest::newRow("blank after the surname") << "THOMAS S. MONSON " << false;
    QTest::newRow("empty") << "" << false;
}

void PresidentPictureTableTest::sixteenthEntryByKeySurname()
{
    QFETCH(QString, name);
    QFETCH(bool, uses);
    QCOMPARE(usesSixteenthEntry(name), uses);
}

void PresidentPictureTableTest::factsWithAndWithoutTheSixteenth()
{
    const PresidentFacts with =
        PresidentFacts::fromNewPresident({"THOMAS S. MONSON", "FEB. 3 2008   AGE - 80"});
    QVERIFY(with.sixteenthInUse);
    QCOMPARE(with.newPresidentYear, QString("2008"));
    QCOMPARE(with.pictureCount(), 16);
    // With the sixteenth in use, the new president's year closes entry 14's open term and opens
    // entry 15's.
    QCOMPARE(with.subtitle(14), QString("1995 - 2008   Born:  1910"));
    QCOMPARE(with.subtitle(15), QString("2008 -   Born:  1927"));
    QCOMPARE(with.subtitle(0), QString("1832 - 1844   Born:  1805"));
    QVERIFY(with.hasFacts(15));

    const PresidentFacts without =
        PresidentFacts::fromNewPresident({"JOHN DOE", "FEB. 3 2008   AGE - 80"});
    QVERIFY(!without.sixteenthInUse);
    QCOMPARE(without.pictureCount(), 15);
    QCOMPARE(without.subtitle(14), QString("1995 -   Born:  1910"));
    QVERIFY(!without.hasFacts(15));

    // The year is the four characters starting seven before AGE: in "1234567AGE" AGE is at index
    // 7, so the year starts at 0 and is "1234"; in "123456AGE" the start would be -1, so the
    // result is empty.
    QCOMPARE(newPresidentYear("MAR. 12 2031   AGE - 71"), QString("2031"));
    QCOMPARE(newPresidentYear("no age here"), QString());
    QCOMPARE(newPresidentYear("1234567AGE"), QString("1234"));
    QCOMPARE(newPresidentYear("123456AGE"), QString());
}

void PresidentPictureTableTest::fitting_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("fitted");
    // Limits are the area + 60 in each side.
    QTest::newRow("grows until the height reaches")
        << QSize(2025, 2250) << QSize(2940, 2640) << QSize(2475, 2700);
    // Every row follows one rule: both sides change by the same amount, the smaller of the two
    // slacks to the limits. Here the limits are 1500 x 2060 and the slacks 500 and 1160, so 500 is
    // added to each side, giving 1500 x 1400.
    QTest::newRow("grows until the width reaches")
        << QSize(1000, 900) << QSize(1440, 2000) << QSize(1500, 1400);
    QTest::newRow("height at its limit stays")
        << QSize(1000, 2700) << QSize(2940, 2640) << QSize(1000, 2700);
    // Against 3000 x 2700 the slacks are -1000 and -300; the smaller, -1000, comes off both sides.
    QTest::newRow("shrinks by the larger excess")
        << QSize(4000, 3000) << QSize(2940, 2640) << QSize(3000, 2000);
    // Limits of 1060 x 1060 give slacks of 1050 and -3940; the width would reach -3930 and stops
    // at 0.
    QTest::newRow("never below nothing") << QSize(10, 5000) << QSize(1000, 1000) << QSize(0, 1060);
    // The slacks are 2999 and 2698; adding 2698 to both sides gives 2699 x 2700.
    QTest::newRow("empty box grows too") << QSize(1, 2) << QSize(2940, 2640) << QSize(2699, 2700);
}

void PresidentPictureTableTest::fitting()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, area);
    QFETCH(QSize, fitted);
    QCOMPARE(fitPictureToArea(picture, area), fitted);
}

void PresidentPictureTableTest::galleryPages_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("indexes");
    // Each page holds six indexes from its start; the last page runs from 12 to the end of the
    // list, so its length follows the size.
    QTest::newRow("first") << 15 << int(GalleryPage::First) << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("second") << 15 << int(GalleryPage::Second) << QList<int>{6, 7, 8, 9, 10, 11};
    QTest::newRow("last of 15") << 15 << int(GalleryPage::Last) << QList<int>{12, 13, 14};
    QTest::newRow("last of 16") << 16 << int(GalleryPage::Last) << QList<int>{12, 13, 14, 15};
}

void PresidentPictureTableTest::galleryPages()
{
    QFETCH(int, size);
    QFETCH(int, page);
    QFETCH(QList<int>, indexes);
    QCOMPARE(galleryPageIndexes(GalleryPage(page), size), indexes);
    // The page button cycles, its caption naming the page it shows next.
    QCOMPARE(galleryPageCaption(nextGalleryPage(GalleryPage::First)), QString("&Second"));
    QCOMPARE(galleryPageCaption(nextGalleryPage(GalleryPage::Second)), QString("&Last"));
    QCOMPARE(galleryPageCaption(nextGalleryPage(GalleryPage::Last)), QString("&First"));
    // These checks do not use the row's columns, so they run again for every row.
    QCOMPARE(galleryLeftShare(15), 0.4);
    QCOMPARE(galleryLeftShare(13), 0.45);
    QCOMPARE(galleryDesignTop(15), 3334);
    QCOMPARE(galleryDesignTop(12), 166);
    QCOMPARE(galleryDesignTop(10), 3334);
}

void PresidentPictureTableTest::introPictures()
{
    EngineContext tc;
    // For the presidents list, the picture depends only on whether the sixteenth is in use, and no
    // draw is taken, as the zero draw count confirms.
    IntroPicture p = chooseIntroPicture(OrderingList::Presidents, false, tc.random);
    QCOMPARE(p.stem, QString("P15"));
    QCOMPARE(p.caption, QString("Gordon B. Hinckley, 15th President of the Church"));
    QCOMPARE(p.shrinkTwips, 0);
    QCOMPARE(chooseIntroPicture(OrderingList::Presidents, true, tc.random).stem, QString("P16"));
    QCOMPARE(tc.random.draws, 0);

    // Each later call takes the next scripted draw: 0.49 and 0.5 pick different Book of Mormon
    // pictures, and 0.2 and 0.99 different New Testament ones.
    tc.random.setScript({0.49, 0.5, 0.2, 0.99});
    QCOMPARE(chooseIntroPicture(OrderingList::BookOfMormon, false, tc.random).stem,
             QString("sia1"));
    p = chooseIntroPicture(OrderingList::BookOfMormon, false, tc.random);
    QCOMPARE(p.stem, QString("Lai"));
    QCOMPARE(p.shrinkTwips, 1500);
    QCOMPARE(chooseIntroPicture(OrderingList::NewTestament, false, tc.random).shrinkTwips, 2500);
    p = chooseIntroPicture(OrderingList::NewTestament, false, tc.random);
    QCOMPARE(p.caption, QString("The Resurrected Savior"));
    QCOMPARE(p.shrinkTwips, 700);
}

KORVEL_TEST_CLASS(PresidentPictureTableTest)
#include "PresidentPictureTableTest.moc"
