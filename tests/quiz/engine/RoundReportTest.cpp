/*
 * Checks the helpers behind the end-of-round report. These are the padded accuracy text, the time
 * wording chosen from the timer's state, RoundReport's row cap, ClockTime parsing of m:ss text,
 * the leading-number reader and the hall-of-fame name cleaner. Each helper is driven by a data
 * table of inputs and expected outputs, except the row cap, which is exercised directly.
 */
#include <QTest>
#include <cmath>

#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundReport.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::quiz;

class RoundReportTest : public QObject {
    Q_OBJECT

private slots:
    void accuracyTexts_data();
    void accuracyTexts();
    void timeTexts_data();
    void timeTexts();
    void keepsItsFirstRowsUpToTheCap();
    void clockTimes_data();
    void clockTimes();
    void leadingValues_data();
    void leadingValues();
    void hallOfFameNames_data();
    void hallOfFameNames();
};

void RoundReportTest::accuracyTexts_data()
{
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<QString>("text");
    // Values under 100 are right-aligned in three columns before the percent sign, so 5 becomes
    // three blanks and "5%". 100 fills four characters with no padding.
    QTest::newRow("0") << 0 << "   0%";
    QTest::newRow("5") << 5 << "   5%";
    QTest::newRow("10") << 10 << "  10%";
    QTest::newRow("95") << 95 << "  95%";
    QTest::newRow("99 stays 99") << 99 << "  99%";
    QTest::newRow("100") << 100 << "100%";
}

void RoundReportTest::accuracyTexts()
{
    QFETCH(int, accuracy);
    QFETCH(QString, text);
    QCOMPARE(reportAccuracyText(accuracy), text);
}

void RoundReportTest::timeTexts_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("countingDown");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("text");

    // Timer off wins first. A finished round shows the clock without its leading blank, plus "
    // Remaining" when counting down, even if it also timed out. An unfinished countdown that timed
    // out shows "Timed Out", and any other unfinished round shows "Didn't Finish".
    QTest::newRow("timer off") << false << false << true << false << ""
                               << "Timer Not Used";
    QTest::newRow("count-up") << true << false << true << false << " 2:00"
                              << "2:00";
    QTest::newRow("count-up past ten minutes") << true << false << true << false << " 12:35"
                                               << "12:35";
    QTest::newRow("countdown finished") << true << true << true << false << " 0:12"
                                        << "0:12 Remaining";
    QTest::newRow("countdown finished at the time-out") << true << true << true << true << " 0:00"
                                                        << "0:00 Remaining";
    QTest::newRow("countdown ran out") << true << true << false << true << " 0:00"
                                       << "Timed Out";
    QTest::newRow("ended early in a countdown") << true << true << false << false << " 0:40"
                                                << "Didn't Finish";
    QTest::newRow("ended early counting up") << true << false << false << false << " 0:40"
                                             << "Didn't Finish";
}

void RoundReportTest::timeTexts()
{
    QFETCH(bool, timerOn);
    QFETCH(bool, countingDown);
    QFETCH(bool, finished);
    QFETCH(bool, timedOut);
    QFETCH(QString, clock);
    QFETCH(QString, text);
    // The braces fill the state in column order: timer on, counting down, finished, timed out,
    // clock text.
    QCOMPARE(reportTimeText({timerOn, countingDown, finished, timedOut, clock}), text);
}

void RoundReportTest::keepsItsFirstRowsUpToTheCap()
{
    RoundReport report(50);
    for (int i = 1; i <= 50; ++i)
        QVERIFY(report.add({QString::number(i)}));
    QVERIFY(!report.add({"51"}));
    QVERIFY(!report.add({"52"}));
    QCOMPARE(report.rowCount(), 50);
    QCOMPARE(report.rows().first(), QStringList{"1"});
    QCOMPARE(report.rows().last(), QStringList{"50"});

    RoundReport articles(100);
    for (int i = 1; i <= 101; ++i)
        articles.add({QString::number(i)});
    QCOMPARE(articles.rowCount(), 100);
    // Clearing empties the rows and lets adds succeed again.
    articles.clear();
    QCOMPARE(articles.rowCount(), 0);
    QVERIFY(articles.add({"1"}));
}

void RoundReportTest::clockTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("totalSeconds");
    QTest::addColumn<QString>("written");

    // Valid text needs minutes, a colon and exactly two second digits no higher than 59;
    // surrounding blanks are trimmed. For example, 12:35 is 12 × 60 + 35 = 755 seconds. Anything
    // else, a sign included, gives no value.
    QTest::newRow("m:ss") << "2:00" << true << 120 << "2:00";
    QTest::newRow("seconds only") << "0:09" << true << 9 << "0:09";
    QTest::newRow("ten minutes on") << "12:35" << true << 755 << "12:35";
    QTest::newRow("blanks around") << " 1:05 " << true << 65 << "1:05";
    QTest::newRow("one second digit") << "1:5" << false << 0 << "";
    QTest::newRow("seconds past 59") << "1:60" << false << 0 << "";
    QTest::newRow("no minutes") << ":05" << false << 0 << "";
    QTest::newRow("letters") << "a:bc" << false << 0 << "";
    QTest::newRow("empty") << "" << false << 0 << "";
    QTest::newRow("sign") << "-1:05" << false << 0 << "";
}

void RoundReportTest::clockTimes()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, totalSeconds);
    QFETCH(QString, written);
    const std::optional<ClockTime> t = ClockTime::parse(text);
    QCOMPARE(t.has_value(), valid);
    if (valid) {
        QCOMPARE(t->totalSeconds(), totalSeconds);
        QCOMPARE(t->text(), written);
    }
}

void RoundReportTest::leadingValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "45" << 45.0;
    // Blanks anywhere are skipped, reading stops at the first character that cannot continue the
    // number, and text with no number reads as 0.
    QTest::newRow("blanks anywhere") << " 1 0 " << 10.0;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("text") << "abc" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("fraction") << "10.5" << 10.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    // An exponent marker with no digits after it is ignored, so 7e reads as 7.
    QTest::newRow("dangling exponent") << "7e" << 7.0;
    QTest::newRow("percent") << "  95%" << 95.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void RoundReportTest::leadingValues()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(leadingValue(text), value);
    // This runs in every row: an exponent too large for a double reads as infinity instead of
    // failing.
    QVERIFY(std::isinf(leadingValue("1e999")));
}

void RoundReportTest::hallOfFameNames_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name"); // "-" for no name
    QTest::newRow("upper case") << "ann"
                                << "ANN";
    // Eight characters are taken before the leading blanks go, so two blanks plus ABCDEFGHIJ leave
    // six letters. Trailing blanks within the eight are kept.
    QTest::newRow("eight before the blanks go") << "  ABCDEFGHIJ"
                                                << "ABCDEF";
    QTest::newRow("first eight") << "Elizabeth"
                                 << "ELIZABET";
    QTest::newRow("trailing blanks stay") << "Al  "
                                          << "AL  ";
    // Quote marks are removed and the rest is upper-cased. When only blanks or quotes remain,
    // there is no name.
    QTest::newRow("quotes dropped") << "Jo\"e\""
                                    << "JOE";
    QTest::newRow("blanks only") << "     "
                                 << "-";
    QTest::newRow("quotes only") << "\"\""
                                 << "-";
    QTest::newRow("empty") << ""
                           << "-";
}

void RoundReportTest::hallOfFameNames()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    const std::optional<QString> got = hallOfFameName(answer);
    if (name == "-")
        QVERIFY(!got);
    else
        QCOMPARE(got.value_or("-"), name);
}

KORVEL_TEST_CLASS(RoundReportTest)
#include "RoundReportTest.moc"
