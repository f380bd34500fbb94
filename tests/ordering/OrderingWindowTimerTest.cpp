/*
 * Tests the ordering window's timed rounds by driving it through a fixture that scripts input-box
 * answers, rotations, message-box answers and sounds. Each test opens a window and usually starts
 * a round with startTimed, then advances the clock by calling tickTimer directly rather than
 * waiting on a real timer. After the ticks it checks the clock label, the gauge fill, the report
 * rows, the sounds played and the hall-of-fame file. Controls are found by their form object
 * names, so the helpers and tests depend on those names.
 */
#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "OrderingWindowFixture.h"
#include "support/MenuItems.h"
#include "support/ReportGrids.h"
#include "support/TestMain.h"
#include "widgets/Frame3D.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::ordering;

namespace {

// Starts a timed Book of Mormon round with the prompt answered `answer`.
void startTimed(OrderingWindowFixture& f, OrderingWindow& w, const QString& answer)
{
    // Option3D1_1 selects the timed mode; the answer and rotation must be queued before the
    // Command2 click, because that click asks the "Timer Options" prompt and consumes the script.
    control<OptionButton>(w, QStringLiteral("Option3D1_1"))->click();
    f.tc.inputBox.script.enqueue(answer);
    f.scriptRotation(15);
    button(w, "Command2")->click();
}

// Clock label text as displayed, for example "1:15" for a 75-second countdown after its first
// tick.
QString clockText(const OrderingWindow& w)
{
    return control<QLabel>(w, QStringLiteral("Label8"))->text();
}

// Gauge fill in percent, read from the flood panel behind the clock.
int clockFill(const OrderingWindow& w)
{
    return panel(w, "Panel3D4")->floodPercent();
}

// The loop ends only when nothing is held, so each placeHeldHome call must move the round on to
// the next held name or it never returns.
void placeAllHome(OrderingWindow& w)
{
    while (!w.round().heldName().isEmpty())
        placeHeldHome(w);
}

} // namespace

class OrderingWindowTimerTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the prompt answer, the clock text after one tick, the fill then, and the
    // default offered by the next prompt; for example "9", "0", "abc" and "-5" all read 0:01 at
    // fill 10 and make the next default "0", "301" reads 5:00 at fill 0, and "1 0" runs as ten
    // seconds yet is offered again as typed.
    void promptAnswersSetTheClock_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("fill");
        QTest::addColumn<QString>("nextDefault");
        QTest::newRow("10") << "10"
                            << "0:10" << 100 << "10";
        QTest::newRow("75") << "75"
                            << "1:15" << 100 << "75";
        QTest::newRow("61") << "61"
                            << "1:01" << 10 << "61";
        QTest::newRow("9") << "9"
                           << "0:01" << 10 << "0";
        QTest::newRow("0") << "0"
                           << "0:01" << 10 << "0";
        QTest::newRow("abc") << "abc"
                             << "0:01" << 10 << "0";
        QTest::newRow("-5") << "-5"
                            << "0:01" << 10 << "0";
        QTest::newRow("301") << "301"
                             << "5:00" << 0 << "301";
        QTest::newRow("1 0") << "1 0"
                             << "0:10" << 100 << "1 0";
    }
    // Checks that exactly one prompt with default "0" is asked and that Frame1 and the mOT item
    // lock while the round runs, then finishes the round and starts again to see the new default.
    void promptAnswersSetTheClock()
    {
        QFETCH(QString, answer);
        QFETCH(QString, first);
        QFETCH(int, fill);
        QFETCH(QString, nextDefault);
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, answer);
        QCOMPARE(f.tc.inputBox.asked.size(), 1);
        QCOMPARE(f.tc.inputBox.asked.first().title, QStringLiteral("Timer Options"));
        QCOMPARE(f.tc.inputBox.asked.first().defaultText, QStringLiteral("0"));
        QVERIFY(!control<Frame3D>(*w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOT"))->isEnabled());
        // The clock is read only after a tick; the rows give the first shown value, not the value
        // at start.
        w->tickTimer();
        QCOMPARE(clockText(*w), first);
        QCOMPARE(clockFill(*w), fill);
        // The next prompt offers the answer, or "0" after a small one.
        placeAllHome(*w);
        // Command4 submits the finished placement, which ends the round so Command2 can start
        // another.
        button(*w, "Command4")->click();
        // An empty answer starts no round (see emptyAnswerTurnsTheTimerOff), but the prompt is
        // still recorded with its default.
        f.tc.inputBox.script.enqueue(QString());
        button(*w, "Command2")->click();
        QCOMPARE(f.tc.inputBox.asked.last().defaultText, nextDefault);
    }

    // The Timer frame is disabled while the round runs; the clock inside it must not be greyed.
    void runningClockIsDrawnInBlack()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QStringLiteral("75"));
        // With 75 seconds the first tick shows 1:15, so the tenth shows 1:06.
        for (int i = 0; i < 10; ++i)
            w->tickTimer();
        QVERIFY(!control<Frame3D>(*w, QStringLiteral("Frame1"))->isEnabled());
        QCOMPARE(clockText(*w), QStringLiteral("1:06"));
        const QImage shown = control<QLabel>(*w, QStringLiteral("Label8"))->grab().toImage();
        // Scans every pixel of the grabbed label for the darkest grey; below 48 means the text is
        // drawn dark rather than in a disabled grey.
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = qMin(darkest, qGray(shown.pixel(x, y)));
        QVERIFY2(darkest < 48, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
        // On the filled bar behind it too: the fill is far lighter than the text.
        QVERIFY(clockFill(*w) > 0);
        // The pixel 2 px inside the panel's inner rectangle lies in the filled part, since the
        // fill is above zero; the text must be more than 128 grey levels darker than it.
        const QImage gauge = panel(*w, "Panel3D4")->grab().toImage();
        const QPoint inside = panel(*w, "Panel3D4")->innerRect().topLeft() + QPoint(2, 2);
        const int bar = qGray(gauge.pixel(inside));
        QVERIFY2(
            bar - darkest > 128,
            qPrintable(QStringLiteral("text grey %1 on a bar of grey %2").arg(darkest).arg(bar)));
    }

    // An empty answer reverts to Option3D1_0, leaves the phase None and the attempt at 1, hides
    // the gauge, and keeps Command4 off, so clicking a name records no move.
    void emptyAnswerTurnsTheTimerOff()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QString());
        QCOMPARE(w->round().phase(), RoundPhase::None);
        QVERIFY(control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOT"))->isChecked());
        QVERIFY(panel(*w, "Panel3D4")->isHidden());
        QVERIFY(button(*w, "Command2")->isEnabled());
        QVERIFY(!button(*w, "Command4")->isEnabled());
        QCOMPARE(w->round().attemptNumber(), 1);
        ordinalButton(*w, 0)->click();
        QCOMPARE(w->round().moveCount(), 0);
    }

    // Each tick lowers the clock by one second; the fill stays 100 down to 1:10 and then drops by
    // 10 per tick, 90 at 1:09 and 80 at 1:08.
    void countdownCountsToTheTimeOut()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QStringLiteral("75"));
        const QList<QPair<QString, int>> expected{{"1:15", 100}, {"1:14", 100}, {"1:13", 100},
                                                  {"1:12", 100}, {"1:11", 100}, {"1:10", 100},
                                                  {"1:09", 90},  {"1:08", 80}};
        for (const auto& [text, fill] : expected) {
            w->tickTimer();
            QCOMPARE(clockText(*w), text);
            QCOMPARE(clockFill(*w), fill);
        }
    }

    // Rows give how the round stands at time-out, the sounds expected in order, and the last
    // report column.
    void timeOuts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<QString>("time");
        QTest::newRow("placing with a wrong name")
            << "wrong" << QStringList{"wrong.wav", "wrong.wav"} << "Timed Out";
        QTest::newRow("marks shown")
            << "marked" << QStringList{"wrong.wav", "wrong.wav"} << "Timed Out";
        QTest::newRow("all correct") << "correct" << QStringList{"right.wav"} << "0:00 Remaining";
    }
    // A 10-second round shows 0:10 on its first tick, so eleven ticks reach 0:00; rowsWhenSounding
    // shows whether the report row already existed when a sound played.
    void timeOuts()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, sounds);
        QFETCH(QString, time);
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QStringLiteral("10"));
        if (how == QLatin1String("correct")) {
            placeAllHome(*w);
        } else {
            ordinalButton(*w, 0)->click(); // Moroni into slot 1
            if (how == QLatin1String("marked"))
                button(*w, "Command4")->click(); // one wrong-answer sound here
        }
        int rowsWhenSounding = -1;
        // Set after the clicks, so only sounds during the ticks update the count, and the last
        // such sound's count is the one kept.
        f.tc.sound.onPlay = [&](const FakeSound::Event&) {
            rowsWhenSounding = w->report().rowCount();
        };
        for (int i = 0; i < 11; ++i)
            w->tickTimer();
        QCOMPARE(clockText(*w), QStringLiteral("0:00"));
        QCOMPARE(f.tc.sound.describe(), sounds);
        // When every name is home the row is added before the sound; in the other two cases the
        // sound plays before the row exists.
        QCOMPARE(rowsWhenSounding, how == QLatin1String("correct") ? 1 : 0);
        QCOMPARE(w->report().rowCount(), 1);
        QCOMPARE(w->report().rows().first().last(), time);
        QCOMPARE(w->round().accuracy(), how == QLatin1String("correct") ? 100 : 0);
        // After time-out Command4 is hidden, Command1 is shown, and Start and Frame1 are enabled
        // again.
        QVERIFY(button(*w, "Command4")->isHidden());
        QVERIFY(!button(*w, "Command1")->isHidden());
        QVERIFY(button(*w, "Command2")->isEnabled());
        QVERIFY(control<Frame3D>(*w, QStringLiteral("Frame1"))->isEnabled());
        // Further ticks change nothing.
        w->tickTimer();
        QCOMPARE(w->report().rowCount(), 1);
    }

    // Twenty seconds, nine ticks: 0:20 on the first tick, 0:12 on the ninth, so the submitted row
    // reports "0:12 Remaining".
    void finishedCountdownReportsTheTimeLeft()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QStringLiteral("20"));
        for (int i = 0; i < 9; ++i)
            w->tickTimer();
        placeAllHome(*w);
        button(*w, "Command4")->click();
        QCOMPARE(w->report().rows().first(),
                 (QStringList{"1", "15", "15", "100%", "0:12 Remaining"}));
        QVERIFY(f.tc.inputBox.asked.size() == 1); // a countdown enters no hall of fame
    }

    // With answer "0" the clock counts up: 0:01 after one tick, so three ticks store 0:03 as the
    // hall time.
    void hallOfFameThroughTheReportPanel()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        startTimed(f, *w, QStringLiteral("0"));
        for (int i = 0; i < 3; ++i)
            w->tickTimer();
        placeAllHome(*w);
        // Leading blanks are dropped and the name is kept to six capitals, so "  ABCDEFGHIJ" is
        // stored as "ABCDEF".
        f.tc.inputBox.script.enqueue(QStringLiteral("  ABCDEFGHIJ"));
        button(*w, "Command4")->click();
        QCOMPARE(f.tc.inputBox.asked.last().title, QStringLiteral("Hall of Fame Input Box"));
        QCOMPARE(w->hall().entries[0].name, QStringLiteral("ABCDEF"));
        QCOMPARE(w->hall().entries[0].time, QStringLiteral("0:03"));
        // Only the first 32 bytes are compared: the date, rank, name and percent fields of the
        // first entry.
        QCOMPARE(f.tc.readFile(QStringLiteral("BMhof.Fil")).left(32),
                 QByteArray("\"12-13-2026\",1,\"ABCDEF\",\"100%\",\""));

        // Command1 opens the report panel; Command8 switches it between the performance report and
        // the hall of fame, and its text names the other view.
        button(*w, "Command1")->click();
        auto* report = panel(*w, "Panel3D17");
        auto* grid = control<QTableWidget>(*w, QStringLiteral("Grid1"));
        QVERIFY(!report->isHidden());
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("0:03"));
        QVERIFY(columnsFillGrid(grid));
        QVERIFY(button(*w, "Command8")->isEnabled());
        button(*w, "Command8")->click();
        QCOMPARE(report->caption(), QStringLiteral("Hall of Fame (Top 10)"));
        QVERIFY(columnsFillGrid(grid));
        QCOMPARE(button(*w, "Command8")->text(), QStringLiteral("&View Perf Rept"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("ABCDEF"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("1"));

        // Clearing: No keeps the hall, Yes empties the file and disables the view.
        f.tc.messageBox.answer(MessageAnswer::No);
        button(*w, "Command9")->click();
        QCOMPARE(w->hall().entries[0].name, QStringLiteral("ABCDEF"));
        f.tc.messageBox.answer(MessageAnswer::Yes);
        button(*w, "Command9")->click();
        QVERIFY(w->hall().entries[0].name.isEmpty());
        QVERIFY(!button(*w, "Command8")->isEnabled());
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QVERIFY(!f.tc.readFile(QStringLiteral("BMhof.Fil")).contains("ABCDEF"));

        // Esc closes the report panel, not the window.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(report->isHidden());
        QVERIFY(!w->isHidden());
    }

    // However the report panel closes while it lists the hall of fame, it opens again on the
    // report, and its view button then shows the hall.
    void closingTheHallViewReturnsToTheReport_data()
    {
        // Each row names the way the panel is closed: a button or menu item by object name, or
        // "Esc" for the key.
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("Close button") << "Command5";
        QTest::newRow("report menu item") << "mORep";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Start") << "mOS";
    }
    // A New Testament round with answer "0" gives one hall entry, typed as "ann" and stored as
    // "ANN", and then the panel is closed while it shows the hall.
    void closingTheHallViewReturnsToTheReport()
    {
        QFETCH(QString, closeBy);
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::NewTestament);
        startTimed(f, *w, QStringLiteral("0"));
        w->tickTimer();
        placeAllHome(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("ann"));
        button(*w, "Command4")->click();
        QVERIFY(w->hall().canBeViewed());

        auto* report = panel(*w, "Panel3D17");
        auto* view = button(*w, "Command8");
        auto* clear = button(*w, "Command9");
        auto* grid = control<QTableWidget>(*w, QStringLiteral("Grid1"));
        button(*w, "Command1")->click();
        view->click();
        QCOMPARE(report->caption(), QStringLiteral("Hall of Fame (Top 10)"));
        QVERIFY(!clear->isHidden());

        if (closeBy == "Esc") {
            QTest::keyClick(w.get(), Qt::Key_Escape);
        } else if (closeBy == "mOS") {
            // Start asks the timer prompt again; the empty answer keeps a round from starting
            // while the panel is closed.
            f.tc.inputBox.script.enqueue(QString()); // the timer prompt: no round
            triggerMenuItem(*w, closeBy);
        } else if (closeBy == "mORep") {
            triggerMenuItem(*w, closeBy);
        } else {
            // The button lookup takes the name as a C string, so the QString is converted.
            button(*w, qPrintable(closeBy))->click();
        }
        QVERIFY(report->isHidden());
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QCOMPARE(view->text(), QStringLiteral("&View Hall of Fame"));
        QVERIFY(clear->isHidden());

        // Reopening shows the performance report first, with its "Attempt No." header, and
        // Command8 again switches to the hall and back.
        button(*w, "Command1")->click();
        QVERIFY(!report->isHidden());
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Attempt No."));
        view->click();
        QCOMPARE(report->caption(), QStringLiteral("Hall of Fame (Top 10)"));
        QCOMPARE(view->text(), QStringLiteral("&View Perf Rept"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("ANN"));
        view->click();
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QVERIFY(clear->isHidden());
    }

    // No timer option is chosen, so no prompt answer is queued; the rotation is scripted before
    // each start.
    void startClosesTheReport()
    {
        OrderingWindowFixture f;
        auto w = f.open(OrderingList::BookOfMormon);
        f.scriptRotation(15);
        button(*w, "Command2")->click();
        placeAllHome(*w);
        button(*w, "Command4")->click();
        triggerMenuItem(*w, QStringLiteral("mORep"));
        QVERIFY(!panel(*w, "Panel3D17")->isHidden());
        QVERIFY(!button(*w, "Command4")->isEnabled());
        f.scriptRotation(15);
        // Starting from the menu hides the open report, disables Start and enables Command4 for
        // the new round.
        triggerMenuItem(*w, QStringLiteral("mOS"));
        QVERIFY(panel(*w, "Panel3D17")->isHidden());
        QVERIFY(!button(*w, "Command2")->isEnabled());
        QVERIFY(button(*w, "Command4")->isEnabled());
    }
};

// Registers the class with the shared test main; the moc include is needed because Q_OBJECT is
// declared in this source file.
KORVEL_TEST_CLASS(OrderingWindowTimerTest)
#include "OrderingWindowTimerTest.moc"
