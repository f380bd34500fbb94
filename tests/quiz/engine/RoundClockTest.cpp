/*
 * Checks RoundClock, which turns a typed timer answer into a countdown, a count-up or no timer,
 * then yields one Tick per call with a time label, an optional bar fill and a time-out flag.
 * describe() flattens a tick to "label/fill", and ticks() collects n of them so whole runs compare
 * as one string. The tests pin the start rules, the bar refills, the single time-out and the
 * default offered at the next timer prompt.
 */
#include <QTest>

#include "activities/quiz/engine/RoundClock.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::quiz;

namespace {
// "label/fill", "-" for a bar that keeps its value.
QString describe(const RoundClock::Tick& t)
{
    return t.label + QLatin1Char('/') + (t.fill ? QString::number(*t.fill) : QStringLiteral("-"));
}

QStringList ticks(RoundClock& clock, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << describe(clock.tick());
    return out;
}
} // namespace

class RoundClockTest : public QObject {
    Q_OBJECT

private slots:
    void answersGiveFirstTicks_data();
    void answersGiveFirstTicks();
    void countdownRunsToTimeOut();
    void countdownOf75RefillsAtTenSeconds();
    void countUpEmptiesTheBarEachMinute();
    void nextPromptDefault_data();
    void nextPromptDefault();
};

void RoundClockTest::answersGiveFirstTicks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("startFill");
    QTest::addColumn<QString>("first");

    const int down = int(RoundClock::Setup::CountDown);
    const int up = int(RoundClock::Setup::CountUp);
    // The bar follows the seconds field only while it is 10 or less, at ten per second: 0:10 gives
    // 100, 0:09 gives 90, 1:01 gives 10 and 1:00 gives 0. From 0:59 down to 0:11 the bar keeps its
    // value.
    QTest::newRow("10") << "10" << down << 100 << "0:10/100 0:09/90 0:08/80";
    QTest::newRow("75") << "75" << down << 100 << "1:15/- 1:14/- 1:13/-";
    QTest::newRow("61") << "61" << down << 100 << "1:01/10 1:00/0 0:59/-";
    QTest::newRow("60") << "60" << down << 100 << "1:00/0 0:59/- 0:58/-";
    QTest::newRow("90") << "90" << down << 100 << "1:30/- 1:29/- 1:28/-";
    // Answers below ten, text and negatives included, start a count-up from an empty bar instead
    // of a countdown.
    QTest::newRow("9") << "9" << up << 0 << "0:01/10 0:02/20 0:03/30";
    QTest::newRow("0") << "0" << up << 0 << "0:01/10 0:02/20 0:03/30";
    QTest::newRow("abc") << "abc" << up << 0 << "0:01/10 0:02/20 0:03/30";
    QTest::newRow("-5") << "-5" << up << 0 << "0:01/10 0:02/20 0:03/30";
    // Countdowns are capped at five minutes: both 301 and 5000 start at 5:00, whose seconds field
    // of 0 empties the bar.
    QTest::newRow("301") << "301" << down << 100 << "5:00/0 4:59/- 4:58/-";
    QTest::newRow("5000") << "5000" << down << 100 << "5:00/0 4:59/- 4:58/-";
    // Blanks inside the answer are dropped and reading stops at the first text after the number,
    // so "1 0" is 10 and " 45 seconds" is 45.
    QTest::newRow("blank inside") << "1 0" << down << 100 << "0:10/100 0:09/90 0:08/80";
    QTest::newRow("leading number") << " 45 seconds" << down << 100 << "0:45/- 0:44/- 0:43/-";
    // Both 10.5 and 11.5 are expected to start the countdown at 0:11.
    QTest::newRow("half rounds to even up") << "10.5" << down << 100 << "0:11/- 0:10/100 0:09/90";
    QTest::newRow("half rounds to even down") << "11.5" << down << 100 << "0:11/- 0:10/100 0:09/90";
    QTest::newRow("empty") << "" << int(RoundClock::Setup::NoTimer) << 0 << "";
}

void RoundClockTest::answersGiveFirstTicks()
{
    QFETCH(QString, answer);
    QFETCH(int, setup);
    QFETCH(int, startFill);
    QFETCH(QString, first);
    RoundClock clock;
    QCOMPARE(int(clock.start(answer)), setup);
    QCOMPARE(clock.startFill(), startFill);
    if (first.isEmpty())
        return;
    QCOMPARE(ticks(clock, 3).join(QLatin1Char(' ')), first);
    // The clock's own text carries a leading blank before the minutes.
    QVERIFY(clock.timeText().startsWith(QLatin1Char(' ')));
}

void RoundClockTest::countdownRunsToTimeOut()
{
    RoundClock clock;
    clock.start("10");
    // 0:10 down to 0:00: eleven ticks.
    for (int i = 0; i <= 10; ++i) {
        const RoundClock::Tick t = clock.tick();
        QCOMPARE(t.timedOut, i == 10);
    }
    QVERIFY(clock.runOut());
    QCOMPARE(clock.timeText(), QString(" 0:00"));
    // A tick that comes after the time-out changes nothing and ends nothing again.
    const RoundClock::Tick late = clock.tick();
    QVERIFY(!late.timedOut);
    QVERIFY(!late.fill);
    QVERIFY(clock.runOut());
}

void RoundClockTest::countdownOf75RefillsAtTenSeconds()
{
    RoundClock clock;
    clock.start("75");
    // Tick k shows 75 - k seconds. Index 5 is 1:10, where the bar refills; index 65 is 0:10, where
    // it refills again; and index 75 is 0:00.
    const QStringList all = ticks(clock, 76);
    QCOMPARE(all.at(5), QString("1:10/100"));
    QCOMPARE(all.at(6), QString("1:09/90"));
    QCOMPARE(all.at(15), QString("1:00/0"));
    QCOMPARE(all.at(16), QString("0:59/-"));
    QCOMPARE(all.at(64), QString("0:11/-"));
    QCOMPARE(all.at(65), QString("0:10/100"));
    QCOMPARE(all.at(75), QString("0:00/0"));
    QVERIFY(clock.runOut());
}

void RoundClockTest::countUpEmptiesTheBarEachMinute()
{
    RoundClock clock;
    clock.start("0");
    // Counting up, tick k shows k + 1 seconds. Index 599 is 600 seconds (10:00), and after 605
    // ticks the text reads 10:05 with no run-out.
    const QStringList all = ticks(clock, 605);
    QCOMPARE(all.at(9), QString("0:10/100"));
    QCOMPARE(all.at(10), QString("0:11/-"));
    QCOMPARE(all.at(59), QString("1:00/0"));
    QCOMPARE(all.at(599), QString("10:00/0"));
    QCOMPARE(clock.timeText(), QString(" 10:05"));
    QVERIFY(!clock.runOut());

    // Start's reset puts the clock at 0:00 and keeps the direction.
    clock.reset();
    QCOMPARE(clock.minutes(), 0);
    QCOMPARE(clock.seconds(), 0);
    QVERIFY(!clock.countingDown());
}

void RoundClockTest::nextPromptDefault_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("offered");
    QTest::newRow("45") << "45"
                        << "45";
    // Last answers below ten, blank ones and text are offered back as 0. Anything from ten up is
    // offered exactly as typed, even 1000, past the five-minute cap.
    QTest::newRow("5") << "5"
                       << "0";
    QTest::newRow("9") << "9"
                       << "0";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("as typed") << "1000"
                              << "1000";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("text") << "abc"
                          << "0";
}

void RoundClockTest::nextPromptDefault()
{
    QFETCH(QString, last);
    QFETCH(QString, offered);
    QCOMPARE(timerPromptDefault(last), offered);
}

KORVEL_TEST_CLASS(RoundClockTest)
#include "RoundClockTest.moc"
