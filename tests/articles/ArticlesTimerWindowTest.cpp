#include <QAction>
#include <QTest>

#include "ArticlesWindowFixture.h"
#include "activities/articles/engine/ArticleHallOfFame.h"
#include "support/MenuItems.h"
#include "support/ReportGrids.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;
using korvel::test::menuItem;
using korvel::test::triggerMenuItem;

namespace {
using F = ArticlesWindowFixture;

void ticks(ArticlesWindow& w, int count)
{
    for (int i = 0; i < count; ++i)
        w.tickArticleTimer();
}

void timerOn(ArticlesWindow& w)
{
    F::control<OptionButton>(w, QStringLiteral("Option3D1_1"))->click();
}

// Puts every group in its own box: Two Panels brings each up, One Panel swaps it into place.
void solve(ArticlesWindow& w)
{
    const QStringList groups = w.round().groups();
    for (int k = 0; k < groups.size(); ++k) {
        if (w.round().option() == GameOption::TwoPanels) {
            dragBox(F::lower(w, lowerHolding(w.round(), groups.at(k))), F::upper(w, k));
            continue;
        }
        for (int i = k + 1; i < groups.size(); ++i)
            if (w.round().upperBox(k).text != groups.at(k) &&
                w.round().upperBox(i).text == groups.at(k))
                dragBox(F::upper(w, i), F::upper(w, k));
    }
    F::button(w, QStringLiteral("Command3"))->click();
}

QString lastTime(const ArticlesWindow& w)
{
    return w.report().rows().last().value(4);
}
} // namespace

class ArticlesTimerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void answerIsAskedOnceAndReused()
    {
        F f;
        auto w = f.open();
        timerOn(*w);
        QVERIFY(menuItem(*w, QStringLiteral("mOT"))->isChecked());
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D5"))->isHidden());
        f.tc.inputBox.script.enqueue(QStringLiteral("45"));
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(f.tc.inputBox.asked.size(), 1);
        QCOMPARE(f.tc.inputBox.asked.first().title, QStringLiteral("Timer Options"));
        QVERIFY(w->timerRunning());
        QVERIFY(!menuItem(*w, QStringLiteral("mOT"))->isEnabled());
        ticks(*w, 1);
        QCOMPARE(F::control<QLabel>(*w, QStringLiteral("Label7"))->text(), QStringLiteral("0:45"));
        F::button(*w, QStringLiteral("Command1"))->click(); // End during the countdown
        QVERIFY(!w->timerRunning());
        QCOMPARE(lastTime(*w), QStringLiteral("Didn't Finish"));
        F::button(*w, QStringLiteral("Command1"))->click(); // Next: no prompt
        QCOMPARE(f.tc.inputBox.asked.size(), 1);
        ticks(*w, 1);
        QCOMPARE(F::control<QLabel>(*w, QStringLiteral("Label7"))->text(), QStringLiteral("0:45"));
        // Off and On again asks again, offering the last answer.
        F::button(*w, QStringLiteral("Command1"))->click();
        F::control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->click();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("30"));
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(f.tc.inputBox.asked.size(), 2);
        QCOMPARE(f.tc.inputBox.asked.last().defaultText, QStringLiteral("45"));
    }

    void countdownRunsOutAndEndsTheRound()
    {
        F f;
        auto w = f.open();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("10"));
        F::button(*w, QStringLiteral("Command1"))->click();
        ticks(*w, 11);
        QCOMPARE(F::control<QLabel>(*w, QStringLiteral("Label7"))->text(), QStringLiteral("0:00"));
        QVERIFY(!w->timerRunning());
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Next"));
        QCOMPARE(w->report().rows().last().value(3), QStringLiteral("   0%"));
        QCOMPARE(lastTime(*w), QStringLiteral("Timed Out"));
        QVERIFY(menuItem(*w, QStringLiteral("mOT"))->isEnabled());
        // Ticks after the end change nothing.
        ticks(*w, 3);
        QCOMPARE(w->report().rowCount(), 1);
    }

    void finishedCountdownShowsTheTimeRemaining()
    {
        F f;
        auto w = f.open();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("30"));
        f.deal(*w, 1);
        ticks(*w, 19);
        solve(*w);
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D10"))->caption(), QStringLiteral("Perfect!"));
        QVERIFY(!w->timerRunning());
        QCOMPARE(lastTime(*w), QStringLiteral("0:12 Remaining"));
        QCOMPARE(f.tc.inputBox.asked.size(), 1); // no hall-of-fame prompt
    }

    void cancelledPromptDealsNothing()
    {
        F f;
        auto w = f.open();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QString());
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Next"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Articles of Faith"));
        QVERIFY(!w->timerOn());
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->isChecked());
        QVERIFY(F::upper(*w, 0)->isHidden());
        QVERIFY(!F::button(*w, QStringLiteral("Command3"))->isEnabled());
        // Closing Display Option leaves Check off: there is nothing to judge.
        F::button(*w, QStringLiteral("Command5"))->click();
        F::button(*w, QStringLiteral("Command6"))->click();
        QVERIFY(!F::button(*w, QStringLiteral("Command3"))->isEnabled());
    }

    // The prompt shows over the emptied panels, already painted: not over the directions of a
    // fresh option, nor over the boxes of the round before.
    void promptAsksOverEmptiedPanels()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        timerOn(*w);
        int asked = 0;
        f.tc.inputBox.onAsk = [&](const InputBoxRequest&) {
            ++asked;
            QCOMPARE(F::panel(*w, QStringLiteral("Panel3D1"))->caption(), QString());
            QCOMPARE(F::panel(*w, QStringLiteral("Panel3D2"))->caption(), QString());
            for (int i = 0; i <= MaxBoxes; ++i) {
                QVERIFY(F::upper(*w, i)->isHidden());
                QVERIFY(F::lower(*w, i)->isHidden());
            }
            QVERIFY(korvel::test::takeScreenShot(QStringLiteral("prompt")).complete);
        };
        f.tc.inputBox.script.enqueue(QStringLiteral("45"));
        f.deal(*w, 1);
        QCOMPARE(asked, 1);
        QVERIFY(!F::lower(*w, 0)->isHidden());
        F::button(*w, QStringLiteral("Command1"))->click(); // End: the solution stays on show
        QVERIFY(!F::lower(*w, 0)->isHidden());
        F::control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->click();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("45"));
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(asked, 2);
        QVERIFY(!F::lower(*w, 0)->isHidden());
    }

    // The Timer frame is disabled while the round runs; the clock inside it must not be greyed.
    void runningClockIsDrawnInBlack()
    {
        F f;
        auto w = f.open();
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("45"));
        F::button(*w, QStringLiteral("Command1"))->click();
        ticks(*w, 30);
        auto* clock = F::control<QLabel>(*w, QStringLiteral("Label7"));
        QVERIFY(!F::control<QWidget>(*w, QStringLiteral("Frame3D1"))->isEnabled());
        QCOMPARE(clock->text(), QStringLiteral("0:16"));
        const QImage shown = clock->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkest = qMin(darkest, qGray(shown.pixel(x, y)));
        QVERIFY2(darkest < 48, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
    }

    void reportHeadersFollowTheOptionAndKeepTheFirstHundredRows()
    {
        F f;
        auto w = f.open();
        for (int round = 0; round < 101; ++round) {
            F::button(*w, QStringLiteral("Command1"))->click();
            F::button(*w, QStringLiteral("Command1"))->click();
        }
        QCOMPARE(w->report().rowCount(), 100);
        F::button(*w, QStringLiteral("Command3"))->click();
        auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid1"));
        QCOMPARE(grid->rowCount(), 101);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("No. of Moves"));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Errors"));
        QVERIFY(F::button(*w, QStringLiteral("Command9"))->isHidden());
        F::button(*w, QStringLiteral("Command3"))->click(); // a second press closes it
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D12"))->isHidden());
        triggerMenuItem(*w, QStringLiteral("mOOpt3_0"));
        QCOMPARE(w->report().rowCount(), 0);
        F::button(*w, QStringLiteral("Command1"))->click();
        F::button(*w, QStringLiteral("Command1"))->click();
        F::button(*w, QStringLiteral("Command3"))->click();
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("# Entry Boxes"));
        QCOMPARE(grid->rowCount(), 14);
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("1"));
    }

    void countUpRoundEntersTheHallOfFame()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        timerOn(*w);
        f.tc.inputBox.script.enqueue(QStringLiteral("5")); // below 10: counts up
        f.deal(*w, 1);
        ticks(*w, 67);
        QCOMPARE(F::control<QLabel>(*w, QStringLiteral("Label7"))->text(), QStringLiteral("1:07"));
        f.tc.inputBox.script.enqueue(QStringLiteral("  john"));
        solve(*w);
        QCOMPARE(lastTime(*w), QStringLiteral("1:07"));
        QCOMPARE(f.tc.inputBox.asked.size(), 2);
        QCOMPARE(f.tc.inputBox.asked.last().title, QStringLiteral("Hall of Fame Input Box"));
        const QByteArray bytes = f.tc.readFile(HallOfFameFile);
        QCOMPARE(bytes.mid(2 * HallRecordLength, 14), QByteArray("\x0c\x00JOHN#1001:07", 14));

        // The hall-of-fame view lists it; clearing empties file and view.
        F::button(*w, QStringLiteral("Command3"))->click();
        auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid1"));
        QVERIFY(korvel::test::columnsFillGrid(grid));
        Command3D* toggle = F::button(*w, QStringLiteral("Command9"));
        QVERIFY(!toggle->isHidden());
        toggle->click();
        QVERIFY(korvel::test::columnsFillGrid(grid));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D12"))->caption(),
                 QStringLiteral("Hall of Fame"));
        QCOMPARE(toggle->text(), QStringLiteral("&View Perf. Report"));
        const QStringList expected{QStringLiteral("1"), QStringLiteral(" 3"),
                                   QStringLiteral("JOHN"), QStringLiteral("100%"),
                                   QStringLiteral("1:07")};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(grid->item(1, c)->text(), expected.at(c));
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Name"));
        f.tc.messageBox.answer(MessageAnswer::Yes);
        F::button(*w, QStringLiteral("Command10"))->click();
        const QByteArray cleared = f.tc.readFile(HallOfFameFile);
        QCOMPARE(cleared.size(), 6720);
        QCOMPARE(cleared.mid(0, 11), QByteArray("\x09\x00 #       ", 11));
        QVERIFY(!grid->item(1, 2) || grid->item(1, 2)->text().isEmpty());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D12"))->caption(),
                 QStringLiteral("Hall of Fame"));
    }
};

KORVEL_TEST_CLASS(ArticlesTimerWindowTest)
#include "ArticlesTimerWindowTest.moc"
