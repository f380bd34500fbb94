/*
 * Tests HistoryRound, the engine of a year-guessing activity. It checks loading records, showing
 * them in shuffled passes, entering a year by steps, digits and the scroll bar, judging an offered
 * year against the true one, and the percent, score, gauge and rating displays. The helpers at the
 * top turn the effects returned by checkYear, typeDigit and next into small result codes. They
 * also build records that share one year and script FakeRandom with seeded draws, so shuffles look
 * real but repeat. Every test calls load before next, and year entry only counts after the first
 * next.
 */
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <functional>

#include "activities/history/engine/HistoryRound.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;
using korvel::hasEffect;
using korvel::test::FakeRandom;
namespace effects = korvel::effects;

namespace {

// What the effects of a check or a typed digit say happened.
enum class CheckResult { Ignored, WarnClickNext, Judged };
enum class DigitResult { Ignored, WarnClickNext, YearChanged };

// A judgement outranks any Notice in the same effects. A Notice alone means the round asked for
// Next, and no effect at all means the check was ignored.
CheckResult check(HistoryRound& a)
{
    const HistoryEffects fx = a.checkYear();
    if (hasEffect<historyeffects::ShowJudgement>(fx))
        return CheckResult::Judged;
    return hasEffect<effects::Notice>(fx) ? CheckResult::WarnClickNext : CheckResult::Ignored;
}

// A Notice wins first. Otherwise the helper reports YearChanged whenever the round has started,
// without comparing the year before and after, and reports Ignored before the first Start.
DigitResult digit(HistoryRound& a, int d)
{
    const HistoryEffects fx = a.typeDigit(d);
    if (hasEffect<effects::Notice>(fx))
        return DigitResult::WarnClickNext;
    return a.started() ? DigitResult::YearChanged : DigitResult::Ignored;
}

// Start / Next: the record on show; `notice` runs with the position the pass had reached when
// the all-displayed notice comes.
int next(HistoryRound& a, FakeRandom& random, const std::function<void(int)>& notice = {})
{
    // The position is read before next, so the callback sees where the finished pass stood. After
    // all nine records of a nine-record pass it sees 9.
    const int before = a.position();
    const HistoryEffects fx = a.next(random);
    if (hasEffect<effects::AllDisplayed>(fx) && notice)
        notice(before);
    return a.currentRecord();
}

// Records are numbered from 1, so "Event %1" matches the number currentRecord returns. Every
// record gets the same year, 1845 by default, and the tests offer years as offsets from it. The
// info holds a carriage return, the line break the outcome rows expect.
QList<HistoryEvent> events(int n, qint16 year = 1845)
{
    QList<HistoryEvent> list;
    for (int i = 1; i <= n; ++i)
        list.append({year, QStringLiteral("Event %1").arg(i), QStringLiteral("Info\r%1").arg(i)});
    return list;
}

// A generator that draws like a real one, the same every run.
void scriptRandom(FakeRandom& random, int count, quint32 seed)
{
    // The same seed yields the same doubles every run; count is how many draws are queued for the
    // round to consume.
    QRandomGenerator generator(seed);
    random.script.clear();
    for (int i = 0; i < count; ++i)
        random.script.enqueue(generator.generateDouble());
}

// Plays the year entry: "+1" "-1" "+5" "-5" step, "d7" a digit, "s1850" the scroll bar, "next"
// Start/Next, "check" the check.
void play(HistoryRound& a, FakeRandom& random, const QStringList& steps)
{
    // The index passed to stepYear follows this order, so "-1" is 0, "+1" is 1, "-5" is 2 and "+5"
    // is 3.
    static const QStringList stepNames = {"-1", "+1", "-5", "+5"};
    for (const QString& s : steps) {
        // An unknown step name fails the test with the step text as its message.
        if (stepNames.contains(s))
            a.stepYear(int(stepNames.indexOf(s)));
        else if (s.startsWith('d'))
            digit(a, s.mid(1).toInt());
        else if (s.startsWith('s'))
            a.scrollYear(s.mid(1).toInt());
        else if (s == QLatin1String("next"))
            next(a, random);
        else if (s == QLatin1String("check"))
            check(a);
        else
            QFAIL(qPrintable(s));
    }
}

} // namespace

class HistoryActivityTest : public QObject {
    Q_OBJECT

private slots:
    void eachPassIsAPermutationThenTheNotice()
    {
        HistoryRound a;
        FakeRandom random;
        // 4000 scripted draws are queued for load and the three passes of nine records to draw
        // from.
        scriptRandom(random, 4000, 7);
        a.load(events(9), random);
        QCOMPARE(a.position(), 0);
        // Loading reseeds once before anything is shown.
        QCOMPARE(random.reseeds, 1);
        int notices = 0;
        QList<QList<int>> passes;
        for (int pass = 0; pass < 3; ++pass) {
            QList<int> shown;
            for (int i = 0; i < 9; ++i) {
                const int before = notices;
                shown.append(next(a, random, [&](int position) {
                    ++notices;
                    // The notice comes before the next event goes on show.
                    QCOMPARE(position, 9);
                }));
                // Only the first Next of the second and third passes raises the notice; the first
                // pass starts without one.
                QCOMPARE(notices, before + (pass > 0 && i == 0 ? 1 : 0));
                QCOMPARE(a.currentEvent().event, QStringLiteral("Event %1").arg(shown.last()));
            }
            QList<int> sorted = shown;
            std::sort(sorted.begin(), sorted.end());
            // Sorting each pass must give 1 to 9 exactly once, so a pass is a permutation with no
            // repeat and no gap.
            QCOMPARE(sorted, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
            passes.append(shown);
        }
        QCOMPARE(notices, 2);
        // Three reseeds: one at load and one for each of the two passes that began after a notice.
        QCOMPARE(random.reseeds, 3);
        // The shuffles must not be identical across all three passes; at least one neighbouring
        // pair differs.
        QVERIFY(passes.at(0) != passes.at(1) || passes.at(1) != passes.at(2));
    }

    // With a single record, each pass is one record long. So the first Next shows record 1 quietly
    // and every later Next ends a pass, raising one notice each.
    void oneRecordEveryNextAfterTheFirstShowsTheNotice()
    {
        HistoryRound a;
        FakeRandom random;
        a.load(events(1), random);
        int notices = 0;
        QCOMPARE(next(a, random, [&](int) { ++notices; }), 1);
        QCOMPARE(notices, 0);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(next(a, random, [&](int) { ++notices; }), 1);
            QCOMPARE(notices, i);
        }
    }

    void yearEntry_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("typingState");

        // Years run from 1800 to 1900, and single steps wrap around the ends.
        QTest::newRow("1800 - 1 wraps to 1900") << QStringList{"next", "s1800", "-1"} << 1900 << 0;
        QTest::newRow("1900 + 1 wraps to 1800") << QStringList{"next", "s1900", "+1"} << 1800 << 0;
        // A five step that would pass an end lands on the far end itself and drops the remainder.
        // 1897 + 5 gives 1800, and 1803 - 5 gives 1900.
        QTest::newRow("1897 + 5 gives 1800") << QStringList{"next", "s1897", "+5"} << 1800 << 0;
        QTest::newRow("1803 - 5 gives 1900") << QStringList{"next", "s1803", "-5"} << 1900 << 0;
        QTest::newRow("1802 - 5 drops the rest") << QStringList{"next", "s1802", "-5"} << 1900 << 0;
        QTest::newRow("1895 + 5 gives 1900") << QStringList{"next", "s1895", "+5"} << 1900 << 0;
        // From StartYear, +1 +5 -1 ends at 1845, so StartYear is 1840; the scroll-before-Start row
        // springs back to the same 1840.
        QTest::newRow("steps") << QStringList{"next", "+1", "+5", "-1"} << 1845 << 0;
        // The first digit becomes the tens digit and keeps the unit, so 1843 becomes 1853.
        // typingState 1 means a unit digit is awaited.
        QTest::newRow("first digit keeps the unit")
            << QStringList{"next", "s1843", "d5"} << 1853 << 1;
        // From 1840, d5 gives 1850 and then d3 sets the unit to give 1853, which ends the typing
        // at state 0.
        QTest::newRow("two digits") << QStringList{"next", "d5", "d3"} << 1853 << 0;
        QTest::newRow("0 and 0") << QStringList{"next", "s1877", "d0", "d0"} << 1800 << 0;
        // From 1900, d9 keeps the unit 0 and gives 1890, then the second d9 gives 1899.
        QTest::newRow("9 and 9") << QStringList{"next", "s1900", "d9", "d9"} << 1899 << 0;
        // A step between digits does not reset typing: 1850 becomes 1855 after +5, and d7 then
        // sets the unit to give 1857.
        QTest::newRow("digit, step, digit") << QStringList{"next", "d5", "+5", "d7"} << 1857 << 0;
        // d9 gives 1890, and two +5 steps reach 1900. The pending unit digit 3 then leaves 1900 as
        // it is and still ends the typing.
        QTest::newRow("second digit after a move to 1900 keeps it")
            << QStringList{"next", "d9", "+5", "+5", "d3"} << 1900 << 0;
        QTest::newRow("second digit after a scroll to 1900 keeps it")
            << QStringList{"next", "d4", "s1900", "d7"} << 1900 << 0;
        // Next clears the pending unit. So d2 after Next is a first digit again and turns the kept
        // 1850 into 1820.
        QTest::newRow("a digit, then Next: the next digit is a first one")
            << QStringList{"next", "d5", "next", "d2"} << 1820 << 1;
        QTest::newRow("scroll before the first Start springs back")
            << QStringList{"s1870", "+5", "d3"} << 1840 << 0;
        // After a check, scrolling, stepping and typing all leave the judged year 1861 untouched.
        QTest::newRow("after the judgement nothing moves the year")
            << QStringList{"next", "s1861", "check", "s1870", "+5", "d3"} << 1861 << 0;
        QTest::newRow("Next keeps the year offered last")
            << QStringList{"next", "s1861", "check", "next"} << 1861 << 0;
    }
    void yearEntry()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, year);
        QFETCH(int, typingState);
        HistoryRound a;
        FakeRandom random;
        a.load(events(3), random);
        // Every round starts at StartYear before any step is played.
        QCOMPARE(a.chosenYear(), HistoryRound::StartYear);
        play(a, random, steps);
        QCOMPARE(a.chosenYear(), year);
        QCOMPARE(a.typingState(), typingState);
    }

    void scrollBarSpringsBack()
    {
        HistoryRound a;
        FakeRandom random;
        a.load(events(2), random);
        // Before the first Start the scroll bar is refused and reports StartYear back, so the view
        // can snap the bar to it.
        ScrollResult r = a.scrollYear(1870);
        QCOMPARE(r.value, 1840);
        QVERIFY(!r.taken);
        QCOMPARE(digit(a, 3), DigitResult::Ignored);
        QCOMPARE(check(a), CheckResult::Ignored);
        next(a, random);
        r = a.scrollYear(1870);
        QCOMPARE(r.value, 1870);
        QVERIFY(r.taken);
        // Once a year is judged, the scroll is refused and springs back to the judged 1870. Digits
        // and a check ask for Next, and +1 reports no move. Only the one answer is counted.
        QCOMPARE(check(a), CheckResult::Judged);
        r = a.scrollYear(1880);
        QCOMPARE(r.value, 1870);
        QVERIFY(!r.taken);
        QCOMPARE(digit(a, 3), DigitResult::WarnClickNext);
        QVERIFY(!a.stepYear(1));
        QCOMPARE(check(a), CheckResult::WarnClickNext);
        QCOMPARE(a.answered(), 1);
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("offered");
        QTest::addColumn<YearOutcome>("outcome");
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("info");

        // Carriage return is the line break inside info texts.
        const QString cr(QChar(13));
        // An exact answer shows the record's own info; the other outcomes show a message with the
        // correct year instead.
        QTest::newRow("exact") << 1845 << YearOutcome::Exact << 1 << "Correct!"
                               << QString("Info" + cr + "1");
        QTest::newRow("one later")
            << 1846 << YearOutcome::WithinOne << 14 << "Very Close!"
            << QString("Very Close!    You are Within 1 Year." + cr + "The Correct Year was 1845");
        QTest::newRow("one earlier")
            << 1844 << YearOutcome::WithinOne << 14 << "Very Close!"
            << QString("Very Close!    You are Within 1 Year." + cr + "The Correct Year was 1845");
        QTest::newRow("two later")
            << 1847 << YearOutcome::WithinTwo << 5 << "Close!"
            << QString("You Are Close!   Within 2 Years." + cr + "The Correct Year was 1845");
        QTest::newRow("two earlier")
            << 1843 << YearOutcome::WithinTwo << 5 << "Close!"
            << QString("You Are Close!   Within 2 Years." + cr + "The Correct Year was 1845");
        // Three years away is already Wrong, in either direction.
        QTest::newRow("three later") << 1848 << YearOutcome::Wrong << 4 << "Sorry Incorrect!"
                                     << "Sorry!   The Correct Year was 1845";
        QTest::newRow("far earlier") << 1800 << YearOutcome::Wrong << 4 << "Sorry Incorrect!"
                                     << "Sorry!   The Correct Year was 1845";
    }
    void outcomes()
    {
        QFETCH(int, offered);
        QFETCH(YearOutcome, outcome);
        QFETCH(int, palette);
        QFETCH(QString, caption);
        QFETCH(QString, info);
        HistoryRound a;
        FakeRandom random;
        // One record dated 1845, so the offered year's distance from 1845 decides the outcome.
        a.load(events(1), random);
        next(a, random);
        a.scrollYear(offered);
        QCOMPARE(check(a), CheckResult::Judged);
        const YearJudgement& j = a.lastJudgement();
        QCOMPARE(j.outcome, outcome);
        QCOMPARE(int(j.color), palette);
        QCOMPARE(j.caption, caption);
        QCOMPARE(j.infoText, info);
        QCOMPARE(a.count(outcome), 1);
        QCOMPARE(a.answered(), 1);
        QVERIFY(a.judged());
        // With one record, this Next brings the same record back, now unjudged and waiting for a
        // check again.
        next(a, random);
        QVERIFY(a.waitingForCheck());
    }

    // Offsets from the true year, one per answer, and what the displays end with.
    void scores_data()
    {
        // Each offset is added to 1845, the year every record shares.
        QTest::addColumn<QList<int>>("offsets");
        // The no percent is not rounded on its own: it takes what the three rounded percents leave
        // of 100, and is 0 in the row where they pass 100.
        QTest::addColumn<QList<int>>("percents"); // correct, 1 year, 2 years, no
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("rating");
        // sweepFrom is the score after the previous answer, or 0 before the first one.
        QTest::addColumn<int>("sweepFrom");

        QTest::newRow("first exact")
            << QList<int>{0} << QList<int>{100, 0, 0, 0} << 100 << "Perfect!" << 0;
        QTest::newRow("first wrong") << QList<int>{5} << QList<int>{0, 0, 0, 100} << 0 << "" << 0;
        // After 0, 1 and -2 the three percents are 33 each, so the score is 99. The wrong fourth
        // answer brings it to 25+25+25 = 75, and the gauge sweeps from 99 down to 75.
        QTest::newRow("one of each")
            << QList<int>{0, 1, -2, 3} << QList<int>{25, 25, 25, 25} << 75 << "Very Good!" << 99;
        // Out of six answers, one exact gives 17, one within one gives 17 and four within two give
        // 67. Rounding makes the score 101. After five answers the score was 20+20+60 = 100, hence
        // the sweep from 100.
        QTest::newRow("17 + 17 + 67 makes 101")
            << QList<int>{0, -1, 2, 2, -2, 2} << QList<int>{17, 17, 67, 0} << 101 << "Exceptional!"
            << 100;
        QTest::newRow("33 + 33 + 33 leaves 1")
            << QList<int>{0, 1, 2} << QList<int>{33, 33, 33, 1} << 99 << "Exceptional!" << 100;
        QTest::newRow("falling to 50")
            << QList<int>{0, 4} << QList<int>{50, 0, 0, 50} << 50 << "Not Too Bad!" << 100;
        // Two of three exact is 66.67, which rounds up to 67.
        QTest::newRow("halves up: 2 of 3")
            << QList<int>{0, 0, 7} << QList<int>{67, 0, 0, 33} << 67 << "Good!" << 100;
    }
    void scores()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, percents);
        QFETCH(int, score);
        QFETCH(QString, rating);
        QFETCH(int, sweepFrom);
        HistoryRound a;
        FakeRandom random;
        a.load(events(offsets.size()), random);
        for (int d : offsets) {
            next(a, random);
            a.scrollYear(1845 + d);
            QCOMPARE(check(a), CheckResult::Judged);
        }
        // In these rows the score equals the sum of the correct, within-one and within-two
        // percents.
        QCOMPARE((QList<int>{a.correctPercent(), a.withinOnePercent(), a.withinTwoPercent(),
                             a.noPercent()}),
                 percents);
        QCOMPARE(a.score(), score);
        QCOMPARE(a.gaugeScore(), score);
        QCOMPARE(ratingMessage(a.score()), rating);
        // The gauge passes every whole number from where it stood, downward too.
        const QList<int>& steps = a.lastJudgement().gaugeSteps;
        // gaugeSteps runs from sweepFrom to the new score one whole number at a time. 99 down to
        // 75 is 25 steps.
        QCOMPARE(steps.first(), sweepFrom);
        QCOMPARE(steps.last(), score);
        QCOMPARE(steps.size(), qAbs(score - sweepFrom) + 1);
        for (qsizetype i = 1; i < steps.size(); ++i)
            QCOMPARE(qAbs(steps.at(i) - steps.at(i - 1)), 1);
    }

    void displayTexts()
    {
        // The padding after the colon depends on label and count. The Within labels lose it at
        // 100, while the No label keeps two spaces at 100.
        QCOMPARE(countPanelText(YearOutcome::Exact, 3), QStringLiteral(" Correct:  3"));
        QCOMPARE(countPanelText(YearOutcome::WithinOne, 99), QStringLiteral(" Within 1 Year:  99"));
        QCOMPARE(countPanelText(YearOutcome::WithinOne, 100), QStringLiteral(" Within 1 Year:100"));
        QCOMPARE(countPanelText(YearOutcome::WithinTwo, 100),
                 QStringLiteral(" Within 2 Years:100"));
        QCOMPARE(countPanelText(YearOutcome::Wrong, 100), QStringLiteral(" No:  100"));

        // The rows probe the edges of the rating bands. Exactly 100 is Perfect, while 90 to 99 and
        // anything above 100 are Exceptional. A score of 0 has no message.
        const QList<std::pair<int, const char*>> ratings = {{101, "Exceptional!"},
                                                            {100, "Perfect!"},
                                                            {90, "Exceptional!"},
                                                            {89, "Outstanding!"},
                                                            {80, "Outstanding!"},
                                                            {79, "Very Good!"},
                                                            {69, "Good!"},
                                                            {59, "Not Too Bad!"},
                                                            {40, "You Can Do Better!"},
                                                            {39, "Don't Give Up!"},
                                                            {20, "Hang In There!"},
                                                            {19, "Keep Trying!"},
                                                            {10, "Keep Trying!"},
                                                            {9, "Just Do It!"},
                                                            {1, "Just Do It!"},
                                                            {0, ""}};
        for (const auto& [score, message] : ratings)
            QCOMPARE(ratingMessage(score), QString::fromLatin1(message));

        // The percent bar text turns white above 45 and black at 45 or below.
        QCOMPARE(percentBarTextColor(46), korvel::Palette::White);
        QCOMPARE(percentBarTextColor(45), korvel::Palette::Black);
        // The two digit-only strings pause after a wrong answer; the other string does not.
        QVERIFY(pausesAfterWrongAnswer("10"));
        QVERIFY(pausesAfterWrongAnswer("99"));
        QVERIFY(!pausesAfterWrongAnswer("Oops.waw"));
    }
};

KORVEL_TEST_CLASS(HistoryActivityTest)
#include "HistoryActivityTest.moc"
