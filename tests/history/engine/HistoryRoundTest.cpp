/*
 * Plays a history round through scripted steps: the player sets a year for the shown event and is
 * judged on how far that year is from the event's. After the steps it checks what the last step
 * asked of the window, the outcome counts, the score and its rating. A helper turns short step
 * strings into calls on the round and renders the returned effects as text through the shared
 * describer, so expected window requests are plain strings. Each test loads the same three-event
 * timeline with a fake random source that keeps the events in file order, then reads the round's
 * counters and open commands.
 */
#include <QTest>

#include "activities/history/engine/HistoryRound.h"
#include "files/EffectText.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;
using korvel::effects::describe;
using korvel::test::FakeRandom;
namespace effects = korvel::effects;

namespace {

// Three events in file order (a random source that draws nothing lays the pass out 1, 2, 3).
QList<HistoryEvent> timeline()
{
    return {{1830, QStringLiteral("First"), QStringLiteral("One")},
            {1847, QStringLiteral("Second"), QStringLiteral("Two")},
            {1896, QStringLiteral("Third"), QStringLiteral("Three")}};
}

// Runs one step: "next", "check", "y1847" (the scroll bar), "d4" (a digit on the check button),
// "n4" (a digit on Next), "+1" / "-1" / "+5" / "-5"; returns what it asked of the window.
QString step(HistoryRound& round, FakeRandom& random, const QString& s)
{
    // The position in this list is the argument passed to stepYear: −1 is 0, +1 is 1, −5 is 2 and
    // +5 is 3.
    static const QStringList steps = {"-1", "+1", "-5", "+5"};
    if (s == QLatin1String("next"))
        return describe(round.next(random));
    if (s == QLatin1String("check"))
        return describe(round.checkYear());
    // Scrolling and stepping return no effects, so these steps report an empty string.
    if (s.startsWith(QLatin1Char('y'))) {
        round.scrollYear(s.mid(1).toInt());
        return QString();
    }
    if (s.startsWith(QLatin1Char('d')))
        return describe(round.typeDigit(s.mid(1).toInt()));
    // The digit after n is not passed on; typeDigitOnNext takes no argument.
    if (s.startsWith(QLatin1Char('n')))
        return describe(round.typeDigitOnNext());
    if (steps.contains(s)) {
        round.stepYear(int(steps.indexOf(s)));
        return QString();
    }
    // An unrecognised step becomes an effects string that no expected value matches, so a mistyped
    // step in a row fails the comparison.
    return QStringLiteral("unknown step ") + s;
}

// The notice a round gives for further input after its judgement, until Next is pressed.
const QString AskForNext =
    QStringLiteral("notice(!|Activity Directions|Please click Next to continue activity!) "
                   "focusNext");

} // namespace

class HistoryRoundTest : public QObject {
    Q_OBJECT

private slots:
    // Whole rounds: the steps, what the last step asked of the window, and the report the round
    // ends with (correct, within 1, within 2, no, the score) and its rating.
    void rounds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lastEffects");
        QTest::addColumn<QList<int>>("report");
        QTest::addColumn<QString>("rating");

        // 1830 is the first event's year exactly: one exact outcome and a score of 100.
        QTest::newRow("right") << QStringList{"next", "y1830", "check"} << "judgement correct pause"
                               << QList<int>{1, 0, 0, 0, 100} << "Perfect!";
        // Typing 3 then 1 ends one year off 1830, which is judged correct and counted as within
        // one, still scoring 100.
        QTest::newRow("close by one, typed")
            << QStringList{"next", "d3", "d1", "check"} << "judgement correct pause"
            << QList<int>{0, 1, 0, 0, 100} << "Perfect!";
        // The year before the event's: 1829 for 1830, typed and stepped down.
        QTest::newRow("a year too early, typed")
            << QStringList{"next", "d2", "d9", "check"} << "judgement correct pause"
            << QList<int>{0, 1, 0, 0, 100} << "Perfect!";
        // Two −1 steps from 1831 reach 1829, so being one year late and one year early both count
        // as within one.
        QTest::newRow("a year too early, stepped")
            << QStringList{"next", "y1831", "-1", "-1", "check"} << "judgement correct pause"
            << QList<int>{0, 1, 0, 0, 100} << "Perfect!";
        // 1827 plus five single steps is 1832, two years off 1830; within two also counts as
        // correct.
        QTest::newRow("close by two, stepped")
            << QStringList{"next", "y1827", "+1", "+1", "+1", "+1", "+1", "check"}
            << "judgement correct pause" << QList<int>{0, 0, 1, 0, 100} << "Perfect!";
        // 1850 is twenty years off, so the judgement is incorrect with the no-drop pointer, and
        // the score and rating are 0 and empty.
        QTest::newRow("wrong") << QStringList{"next", "y1850", "check"}
                               << "pointer(nodrop) judgement incorrect pause"
                               << QList<int>{0, 0, 0, 1, 0} << "";
        QTest::newRow("a second check asks for Next")
            << QStringList{"next", "y1830", "check", "check"} << AskForNext
            << QList<int>{1, 0, 0, 0, 100} << "Perfect!";
        // Checking straight after Next judges the unmoved shown year, 1840 (see the commands
        // test), as wrong; the digit then only brings the notice.
        QTest::newRow("a digit after the judgement asks for Next")
            << QStringList{"next", "check", "d5"} << AskForNext << QList<int>{0, 0, 0, 1, 0} << "";
        QTest::newRow("a digit on Next after the judgement asks for Next")
            << QStringList{"next", "check", "n5"} << AskForNext << QList<int>{0, 0, 0, 1, 0} << "";
        // Before a judgement a digit on Next returns no effects and counts nothing.
        QTest::newRow("a digit on Next while waiting does nothing")
            << QStringList{"next", "n5"} << "" << QList<int>{0, 0, 0, 0, 0} << "";
        // Neither check nor a digit acts before the first Next has started the round.
        QTest::newRow("check before Start does nothing")
            << QStringList{"check", "d4"} << "" << QList<int>{0, 0, 0, 0, 0} << "";
        // 1848 is one off 1847 and 1890 is six off 1896, so two of three are correct; the expected
        // score 66 is two thirds of 100 with the fraction dropped, rated Good!, and the fourth
        // Next finds the pass used up.
        QTest::newRow("the pass ends: panels empty, then the notice")
            << QStringList{"next",  "y1830", "check", "next",  "y1848",
                           "check", "next",  "y1890", "check", "next"}
            << "empty all(Questions)" << QList<int>{1, 1, 0, 1, 66} << "Good!";
        // 1845 is two off 1847 and 1800 is far off 1896: one exact, one within two and one wrong,
        // again 66.
        QTest::newRow("whole pass, one of each")
            << QStringList{"next",  "y1830", "check", "next", "y1845",
                           "check", "next",  "y1800", "check"}
            << "pointer(nodrop) judgement incorrect pause" << QList<int>{1, 0, 1, 1, 66} << "Good!";
    }
    void rounds()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, lastEffects);
        QFETCH(QList<int>, report);
        QFETCH(QString, rating);
        HistoryRound round;
        FakeRandom random;
        round.load(timeline(), random);
        QString last;
        for (const QString& s : steps)
            last = step(round, random, s);
        QCOMPARE(last, lastEffects);
        // The four outcome counts and the score, in the order of the report column.
        const QList<int> ended{round.count(YearOutcome::Exact), round.count(YearOutcome::WithinOne),
                               round.count(YearOutcome::WithinTwo), round.count(YearOutcome::Wrong),
                               round.score()};
        QCOMPARE(ended, report);
        QCOMPARE(ratingMessage(round.score()), rating);
        // answered must equal the sum of the four counts, so every judged year falls into exactly
        // one outcome.
        QCOMPARE(round.answered(), report.at(0) + report.at(1) + report.at(2) + report.at(3));
    }

    // Which commands are open through a round: Next, the check command (and the steps), the
    // check button.
    void commandsOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("open");
        QTest::addColumn<int>("shownYear");

        // Modes go into the data as ints because the column is int, and are cast back in the test
        // body.
        const int activity = int(HistoryRound::Mode::Activity);
        const int review = int(HistoryRound::Mode::Review);
        // Before Start only Next is open, and the shown year starts at 1840.
        QTest::newRow("before Start")
            << activity << QStringList{} << QList<bool>{true, false, false} << 1840;
        QTest::newRow("waiting for the check")
            << activity << QStringList{"next", "y1850"} << QList<bool>{false, true, true} << 1850;
        // After the judgement Next reopens and the check button stays open to show the result,
        // while the check command and the steps close.
        QTest::newRow("judged: the check button shows the result")
            << activity << QStringList{"next", "y1850", "check"} << QList<bool>{true, false, true}
            << 1850;
        QTest::newRow("review before Start")
            << review << QStringList{} << QList<bool>{true, false, false} << 1840;
        // In review two Nexts show the second event at its own year, 1847, and the check commands
        // stay closed.
        QTest::newRow("review shows the event's year")
            << review << QStringList{"next", "next"} << QList<bool>{true, false, false} << 1847;
    }
    void commandsOpen()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, open);
        QFETCH(int, shownYear);
        HistoryRound round{HistoryRound::Mode(mode)};
        FakeRandom random;
        round.load(timeline(), random);
        // review() reports the mode given at construction.
        QCOMPARE(round.review(), mode == int(HistoryRound::Mode::Review));
        for (const QString& s : steps)
            step(round, random, s);
        const QList<bool> state{round.nextOpen(), round.checkOpen(), round.checkButtonOpen()};
        QCOMPARE(state, open);
        QCOMPARE(round.shownYear(), shownYear);
    }

    // The score shows while the displays are on, and never in the review.
    void scoreShownWithTheDisplays()
    {
        // Both modes start with the displays on, so the review's hidden score comes from the mode
        // and not from the displays.
        for (const auto mode : {HistoryRound::Mode::Activity, HistoryRound::Mode::Review}) {
            HistoryRound round{mode};
            QVERIFY(round.displaysOn());
            QCOMPARE(round.scoreShown(), mode == HistoryRound::Mode::Activity);
            round.setDisplays(false);
            QVERIFY(!round.displaysOn());
            QVERIFY(!round.scoreShown());
        }
    }
};

KORVEL_TEST_CLASS(HistoryRoundTest)
#include "HistoryRoundTest.moc"
