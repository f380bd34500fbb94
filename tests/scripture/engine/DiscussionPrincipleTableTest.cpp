/*
 * Checks the fixed table of principles for the six discussions: how many principles each has,
 * their titles, the scripture index where each principle option starts, and which principle holds
 * a given scripture entry. The starts and the entry lookup use the same boundaries. For example,
 * principle 2 of discussion 2 begins at start index 5, which is entry 6.
 */
#include <QTest>

#include "activities/scripture/engine/DiscussionPrincipleTable.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::scripture;

class DiscussionPrincipleTableTest : public QObject {
    Q_OBJECT

private slots:
    void titlesAsShown();
    void jumpStarts_data();
    void jumpStarts();
    void principleOfEntry_data();
    void principleOfEntry();
};

void DiscussionPrincipleTableTest::titlesAsShown()
{
    QList<int> counts;
    for (int d = 1; d <= DiscussionCount; ++d)
        counts.append(int(discussionPrincipleTable(d).size()));
    // Discussions 1 to DiscussionCount have these principle counts. Discussions 0 and 7 lie
    // outside that range and give an empty table.
    QCOMPARE(counts, (QList<int>{6, 7, 6, 7, 4, 6}));
    QVERIFY(discussionPrincipleTable(0).isEmpty());
    QVERIFY(discussionPrincipleTable(7).isEmpty());

    QCOMPARE(principleTitles(1).at(0), QStringLiteral("THE PLAN OF OUR HEAVENLY FATHER"));
    QCOMPARE(principleTitles(1).at(3),
             QStringLiteral("JOSEPH SMITH: A MODERN WITNESS OF JESUS CHRIST"));
    QCOMPARE(principleTitles(3).at(0), QStringLiteral("TRUTH VERSUS ERROR"));
    QCOMPARE(principleTitles(4).at(5), QStringLiteral("CHASTITY"));
    QCOMPARE(principleTitles(2).at(2), QStringLiteral("FAITH IN CHRIST"));
    QCOMPARE(principleTitles(6).at(5), QStringLiteral("THE STRAIT AND NARROW PATH"));

    // principleTitles pads its list to MaxPrinciples with empty strings. Discussion 5 has four
    // titles, so its list of seven ends in three empty ones.
    const QStringList five = principleTitles(5);
    QCOMPARE(five.size(), MaxPrinciples);
    QCOMPARE(five.mid(4), (QStringList{"", "", ""}));
    QCOMPARE(five.at(3), QStringLiteral("TITHING"));
    for (int d = 1; d <= DiscussionCount; ++d) {
        for (const QString& title : principleTitles(d))
            QCOMPARE(title, title.toUpper());
    }
}

void DiscussionPrincipleTableTest::jumpStarts_data()
{
    QTest::addColumn<int>("discussion");
    QTest::addColumn<QList<int>>("starts"); // for options 0..6

    // Option j gives the zero-based index of the first scripture of principle j+1. An option past
    // the last principle repeats the last start: option 6 of discussion 1, which has six
    // principles, gives 34 again, and discussion 5, which has four principles, repeats 27.
    QTest::newRow("1") << 1 << QList<int>{0, 5, 13, 19, 26, 34, 34};
    QTest::newRow("2") << 2 << QList<int>{0, 5, 17, 25, 36, 46, 57};
    QTest::newRow("3") << 3 << QList<int>{0, 5, 16, 23, 32, 37, 37};
    QTest::newRow("4") << 4 << QList<int>{0, 5, 11, 22, 30, 34, 42};
    QTest::newRow("5") << 5 << QList<int>{0, 13, 19, 27, 27, 27, 27};
    QTest::newRow("6") << 6 << QList<int>{0, 8, 13, 23, 31, 39, 39};
}

void DiscussionPrincipleTableTest::jumpStarts()
{
    QFETCH(int, discussion);
    QFETCH(QList<int>, starts);
    QList<int> actual;
    for (int j = 0; j < MaxPrinciples; ++j)
        actual.append(jumpToPrincipleStart(discussion, j));
    QCOMPARE(actual, starts);
}

void DiscussionPrincipleTableTest::principleOfEntry_data()
{
    QTest::addColumn<int>("discussion");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("principle");

    // Entries are one-based while starts are zero-based, so entry 6 of discussion 2 falls at start
    // index 5, the first scripture of principle 2. Entries past the last start stay in the last
    // principle, and an unknown discussion gives 0.
    QTest::newRow("first entry") << 1 << 1 << 1;
    QTest::newRow("last of principle 1") << 2 << 5 << 1;
    QTest::newRow("first of principle 2") << 2 << 6 << 2;
    QTest::newRow("faith in Christ") << 2 << 18 << 3;
    QTest::newRow("last principle runs on") << 2 << 65 << 7;
    QTest::newRow("discussion 5 tithing") << 5 << 28 << 4;
    QTest::newRow("unknown discussion") << 9 << 3 << 0;
}

void DiscussionPrincipleTableTest::principleOfEntry()
{
    QFETCH(int, discussion);
    QFETCH(int, entry);
    QFETCH(int, principle);
    QCOMPARE(principleHoldingEntry(discussion, entry), principle);
}

KORVEL_TEST_CLASS(DiscussionPrincipleTableTest)
#include "DiscussionPrincipleTableTest.moc"
