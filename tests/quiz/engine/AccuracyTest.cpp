#include <QTest>

#include "activities/quiz/engine/Accuracy.h"
#include "support/engine/TestRegistry.h"

using korvel::quiz::accuracyPercent;

class AccuracyTest : public QObject {
    Q_OBJECT

private slots:
    void percentages_data();
    void percentages();
};

void AccuracyTest::percentages_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("percent");

    QTest::newRow("every move right") << 15 << 15 << 100;
    QTest::newRow("one extra move") << 15 << 16 << 94;
    QTest::newRow("two extra moves") << 15 << 17 << 88;
    QTest::newRow("three of fifteen") << 3 << 15 << 20;
    QTest::newRow("a half rounds up") << 23 << 40 << 58;
    QTest::newRow("just under a half rounds down") << 1 << 3 << 33;
    QTest::newRow("two thirds") << 2 << 3 << 67;
    QTest::newRow("nothing right") << 0 << 7 << 0;
    QTest::newRow("no attempts") << 0 << 0 << 100;
    QTest::newRow("large counts do not overflow") << 2000000000 << 2000000000 << 100;
}

void AccuracyTest::percentages()
{
    QFETCH(int, correct);
    QFETCH(int, attempts);
    QFETCH(int, percent);
    QCOMPARE(accuracyPercent(correct, attempts), percent);
}

KORVEL_TEST_CLASS(AccuracyTest)
#include "AccuracyTest.moc"
