/*
 * Drives HistoryWindow through HistoryWindowFixture and checks what it shows and what it asks of
 * the fake services. Each test writes Tln10.Fil and often a scripted draw order, then opens the
 * window. It clicks named controls, types keys or triggers menu items. It then reads captions,
 * colours and enabled states, along with the message boxes, help calls, sounds, sleeps, pointer
 * shapes, pop-ups and settings the TestContext recorded. Data-driven tests cover judging, scores,
 * year entry, bad timelines and picture sizes; the rest walk one scenario each, from opening
 * through review, pictures, colours and launching from the main window.
 */
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "HistoryWindowFixture.h"
#include "activities/history/engine/EventPictureTable.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/SharedProcedures.h"
#include "support/DamagedFiles.h"
#include "support/MainWindowFixture.h"
#include "support/MenuItems.h"
#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::history;

namespace {

// Three events a test can date: records 1..3 of the years 1845, 1830 and 1890.
QList<TimelineRecord> threeEvents()
{
    // The first info holds an asterisk, so it reads as two lines; the tests look for 1845 as the
    // year of record 1.
    return {
        {QStringLiteral("1845"), QStringLiteral("First event."), QStringLiteral("May 1845*A fact")},
        {QStringLiteral("1830"), QStringLiteral("Second event."), QStringLiteral("June")},
        {QStringLiteral("1890"), QStringLiteral("Third event."), QStringLiteral("Fall")}};
}

// Seventeen events: records 4 (its picture), 6 (a picture file the test may leave out) and 17 (no
// picture) among them.
QList<TimelineRecord> seventeenEvents()
{
    // With 17 records the years run from 1800 by steps of 100 / 16 = 6, truncated, ending at 1900.
    return goodTimeline(17);
}

Panel3D* panel(const QWidget& w, const QString& name)
{
    return control<Panel3D>(w, name);
}
Command3D* button(const QWidget& w, const QString& name)
{
    return control<Command3D>(w, name);
}

// Offers `year` to the event on show through the step buttons from the year in place.
void offer(HistoryWindow& w, int year)
{
    // Sets the year bar directly; the compare then shows whether the window took the value, which
    // it refuses before Start and after a check. A failed compare marks the test failed, though
    // only this helper returns.
    auto* yearBar = control<QScrollBar>(w, QStringLiteral("HScroll1"));
    yearBar->setValue(year);
    QCOMPARE(w.round().chosenYear(), year);
}

} // namespace

class HistoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The opening state before Start, what a check asked for too early does, and what Start opens.
    void activityOpensWaitingForStart()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        QCOMPARE(w->objectName(), QStringLiteral("Form8a"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Church History Activity"));
        for (int b : {13, 26, 27})
            QVERIFY(!w->toolbar1()->isButtonEnabled(b));
        QVERIFY(w->toolbar1()->isButtonEnabled(14));
        QVERIFY(w->toolbar1()->isButtonEnabled(28));
        QCOMPARE(button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Start"));
        QVERIFY(!button(*w, QStringLiteral("Command5"))->isEnabled());
        // Nothing to check before Start: the button, its menu item and side button 3.
        QVERIFY(!button(*w, QStringLiteral("Command3D6"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOP"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mON"))->isVisible());
        QVERIFY(!w->toolbar2()->isButtonEnabled(2));
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QCOMPARE(w->toolbar2()->buttons().size(), 6);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!button(*w, QStringLiteral("Command3_%1").arg(i))->isEnabled());
        QVERIFY(!control(*w, QStringLiteral("Line1_0"))->isHidden());
        // Before Start both the year panel and the bar stand at 1840.
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->caption(), QStringLiteral("1840"));
        QCOMPARE(control<QScrollBar>(*w, QStringLiteral("HScroll1"))->value(), 1840);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D21"))->caption(),
                 QStringLiteral("No Picture") + CR + QStringLiteral("Currently") + CR +
                     QStringLiteral("Available"));
        // PictureSwitch reads 0 while the window is open and 99 once it closes.
        QCOMPARE(f.tc.state().PictureSwitch, qint16(0));
        QCOMPARE(w->statusBar1()->panelText(1), QString());
        QVERIFY(menuItem(*w, QStringLiteral("mODOn"))->isChecked());
        // An empty colour record gives green.
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0x008000));
        QCOMPARE(w->round().eventCount(), 3);
        // The keys put the caption in the status bar; F1 opens the activity's topic.
        pressKey(*w, Qt::Key_F1);
        // The review test expects topic 4016 for the same key.
        QCOMPARE(f.tc.help.calls.last(), (FakeHelp::Call{1, 4015}));
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Church History Activity"));
        // The check cannot be asked for before Start, neither by its button nor by a digit.
        triggerMenuItemIfEnabled(*w, QStringLiteral("mOChk"));
        button(*w, QStringLiteral("Command3D6"))->click();
        // A check refused before Start shows no message and counts no answer.
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        QCOMPARE(w->round().answered(), 0);
        // Start opens all three.
        button(*w, QStringLiteral("Command1"))->click();
        QVERIFY(button(*w, QStringLiteral("Command3D6"))->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(w->toolbar2()->isButtonEnabled(3));
        w->close();
        QCOMPARE(f.tc.state().PictureSwitch, qint16(99));
    }

    void reviewShowsEveryEventWithItsYearWithoutEnd()
    {
        // Review mode 1; the draws are scripted so the three Next clicks show records 2, 1 and 3.
        HistoryWindowFixture f(1);
        f.writeTimeline(threeEvents());
        f.tc.copyContent({QStringLiteral("12.Ico")});
        f.scriptOrder(3, {2, 1, 3});
        auto w = f.open();
        QCOMPARE(w->iconFileName(), QStringLiteral("12.Ico"));
        for (int b : {14, 28, 26, 27})
            QVERIFY(!w->toolbar1()->isButtonEnabled(b));
        QVERIFY(w->toolbar1()->isButtonEnabled(13));
        // Review hides the year entry, the check, the step buttons and the tally panels.
        for (const char* name : {"HScroll1", "Panel3D5", "Panel3D4", "Command3D6", "Panel3D7",
                                 "Panel3D6", "Panel3D16", "Command3_0", "Command3_3"})
            QVERIFY2(control(*w, QString::fromLatin1(name))->isHidden(), name);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D3"))->caption(), QStringLiteral("Review"));
        QCOMPARE(control<Frame3D>(*w, QStringLiteral("Frame1"))->title(),
                 QStringLiteral("&Display"));
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mO1"))->isVisible());
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->y(), twipsToPx(253 + 550));
        QCOMPARE(panel(*w, QStringLiteral("Panel3D3"))->y(), twipsToPx(2015 + 520));

        auto* next = button(*w, QStringLiteral("Command1"));
        const QList<int> expected{2, 1, 3};
        // Each Next shows the event, its true year and its info with asterisks turned into CR, and
        // Next stays enabled with the same caption.
        for (int k = 0; k < 3; ++k) {
            next->click();
            const TimelineRecord r = threeEvents().at(expected.at(k) - 1);
            QCOMPARE(panel(*w, QStringLiteral("Panel3D2"))->caption(), r.event);
            QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->caption(), r.year);
            QCOMPARE(panel(*w, QStringLiteral("Panel3D1_1"))->caption(),
                     QString(r.info).replace(QLatin1Char('*'), CR));
            QVERIFY(next->isEnabled());
            QCOMPARE(next->text(), QStringLiteral("&Next"));
        }
        // A fourth Next, past the three records, shows one Activity Information box and leaves an
        // event on show.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        next->click();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Information")});
        QVERIFY(!panel(*w, QStringLiteral("Panel3D2"))->caption().isEmpty());
        pressKey(*w, Qt::Key_F1);
        QCOMPARE(f.tc.help.calls.last(), (FakeHelp::Call{1, 4016}));
        // The displays turn only the picture area off and on.
        control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->click();
        QVERIFY(control(*w, QStringLiteral("Panel3D20"))->isHidden());
        control<OptionButton>(*w, QStringLiteral("Option3D1_1"))->click();
        QVERIFY(!control(*w, QStringLiteral("Panel3D20"))->isHidden());
        QVERIFY(control(*w, QStringLiteral("Panel3D6"))->isHidden());
        w->close();
        // Closing puts ReviewMode back to 0, so the next launch starts as the activity.
        QCOMPARE(f.tc.state().ReviewMode, qint16(0));
    }

    // One row per distance from the true year 1845: 0 is correct, 1 either way is very close, 2
    // either way is close, and 3 is wrong. The palette index picks the outcome colour, and
    // countPanel names the tally panel whose text goes up.
    void judgementShowsOutcome_data()
    {
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("countPanel");
        QTest::addColumn<QString>("countText");
        // An exact answer shows the event's own info; the other outcomes put their verdict and the
        // correct year in the info panel instead.
        const QString exactInfo = QStringLiteral("May 1845") + CR + QStringLiteral("A fact");
        const QString one = QStringLiteral("Very Close!    You are Within 1 Year.") + CR +
                            QStringLiteral("The Correct Year was 1845");
        const QString two = QStringLiteral("You Are Close!   Within 2 Years.") + CR +
                            QStringLiteral("The Correct Year was 1845");
        const QString wrong = QStringLiteral("Sorry!   The Correct Year was 1845");
        QTest::newRow("exact") << 1845 << "Correct!" << 1 << exactInfo << "Panel3D10"
                               << " Correct:  1";
        QTest::newRow("one above") << 1846 << "Very Close!" << 14 << one << "Panel3D11"
                                   << " Within 1 Year:  1";
        QTest::newRow("one below") << 1844 << "Very Close!" << 14 << one << "Panel3D11"
                                   << " Within 1 Year:  1";
        QTest::newRow("two above") << 1847 << "Close!" << 5 << two << "Panel3D12"
                                   << " Within 2 Years:  1";
        QTest::newRow("two below") << 1843 << "Close!" << 5 << two << "Panel3D12"
                                   << " Within 2 Years:  1";
        QTest::newRow("three above") << 1848 << "Sorry Incorrect!" << 4 << wrong << "Panel3D13"
                                     << " No:  1";
    }

    void judgementShowsOutcome()
    {
        QFETCH(int, offered);
        QFETCH(QString, caption);
        QFETCH(int, palette);
        QFETCH(QString, info);
        QFETCH(QString, countPanel);
        QFETCH(QString, countText);
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        f.scriptOrder(3, {1, 2, 3});
        auto w = f.open();
        button(*w, QStringLiteral("Command1"))->click();
        // The scripted order puts record 1, of 1845, on show.
        offer(*w, offered);
        button(*w, QStringLiteral("Command3D6"))->click();
        const QColor color = paletteColor(palette);
        auto* check = button(*w, QStringLiteral("Command3D6"));
        QCOMPARE(check->text(), caption);
        // The outcome colour goes on the check caption, the back of Panel3D4, the year and info
        // panels and the matching tally panel.
        QCOMPARE(check->foreColor(), color);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D4"))->backColor(), color);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->foreColor(), color);
        // The year panel keeps the offered year, not the true one.
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->caption(), QString::number(offered));
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_1"))->foreColor(), color);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_1"))->caption(), info);
        QCOMPARE(panel(*w, countPanel)->caption(), countText);
        QCOMPARE(panel(*w, countPanel)->foreColor(), color);
        // Judged: Next is open, the check and the steps are closed, the focus is on Next.
        QVERIFY(button(*w, QStringLiteral("Command1"))->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mON"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QVERIFY(!button(*w, QStringLiteral("Command3_0"))->isEnabled());
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        // The sound by outcome (both are beeps here) and the second's pause only when wrong.
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("beep")});
        // A pause through the clock comes only with palette 4, the wrong row, when the sound
        // setting is not a file.
        QCOMPARE(f.tc.clock.sleeps > 0, palette == 4);
        QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);
        // Checking again warns.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        check->click();
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Please click Next to continue activity!"));
        QCOMPARE(f.tc.messageBox.shown.last().title, QStringLiteral("Activity Directions"));
        QCOMPARE(w->round().answered(), 1);

        // Next restores the waiting display.
        button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(check->text(), QStringLiteral("&Check"));
        QCOMPARE(check->foreColor(), paletteColor(0));
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->foreColor(), paletteColor(0));
        // Panel3D4 gets back the window colour of Frame1.
        QCOMPARE(panel(*w, QStringLiteral("Panel3D4"))->backColor(),
                 control<Frame3D>(*w, QStringLiteral("Frame1"))->palette().color(QPalette::Window));
        QCOMPARE(panel(*w, countPanel)->foreColor(), paletteColor(0));
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_1"))->caption(), QString());
        // Next moves on to record 2.
        QCOMPARE(panel(*w, QStringLiteral("Panel3D2"))->caption(), QStringLiteral("Second event."));
    }

    // With a sound file for wrong answers, the pointer shows NoDrop while it plays, no pause
    // follows and the pointer returns to Arrow.
    void wrongAnswerPausesOnlyWithoutASoundFile()
    {
        HistoryWindowFixture f;
        f.tc.state().IncorrectSound = QStringLiteral("wrong.wav");
        f.writeTimeline(threeEvents());
        f.scriptOrder(3, {1, 2, 3});
        auto w = f.open();
        button(*w, QStringLiteral("Command1"))->click();
        // 1800 is 45 years from the true 1845, so the answer is wrong.
        offer(*w, 1800);
        QList<PointerShape> during;
        f.tc.sound.onPlay = [&](const FakeSound::Event&) { during.append(f.tc.pointer.current); };
        button(*w, QStringLiteral("Command3D6"))->click();
        QCOMPARE(during, QList<PointerShape>{PointerShape::NoDrop});
        QCOMPARE(f.tc.clock.sleeps, 0);
        QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);
    }

    // Bars are percentages of answers that were correct, within 1, within 2 and wrong, rounded.
    // The score is the sum of the first three rounded bars, and the wrong bar is 100 less that
    // sum, not below 0. For example six answers of one exact, one within 1 and four within 2 give
    // 17, 17 and 67, a score of 101, a wrong bar of 0 and a needle held at 100. Three answers
    // spread one each give 33 three times, a score of 99 and a wrong bar of 1.
    void scoresBarsAndGauge_data()
    {
        QTest::addColumn<QList<int>>("offsets"); // offered minus true, per answer
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("rating");
        // In these rows bars at 67 or 100 show white text, and bars at 33 or below show black.
        QTest::addColumn<QList<bool>>("whiteText"); // bars 0, 2, 3
        QTest::addColumn<int>("needle");
        QTest::newRow("first exact") << QList<int>{0} << QList<int>{100, 0, 0, 0} << 100
                                     << "Perfect!" << QList<bool>{true, false, false} << 100;
        QTest::newRow("one of each") << QList<int>{0, 1, 2, 5} << QList<int>{25, 25, 25, 25} << 75
                                     << "Very Good!" << QList<bool>{false, false, false} << 75;
        QTest::newRow("first wrong") << QList<int>{9} << QList<int>{0, 0, 0, 100} << 0 << ""
                                     << QList<bool>{false, false, true} << 0;
        QTest::newRow("17+17+67") << QList<int>{0, 1, 2, -2, 2, -2} << QList<int>{17, 17, 67, 0}
                                  << 101 << "Exceptional!" << QList<bool>{false, true, false}
                                  << 100;
        QTest::newRow("33+33+33") << QList<int>{0, -1, 2} << QList<int>{33, 33, 33, 1} << 99
                                  << "Exceptional!" << QList<bool>{false, false, false} << 99;
    }

    void scoresBarsAndGauge()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, bars);
        QFETCH(int, score);
        QFETCH(QString, rating);
        QFETCH(QList<bool>, whiteText);
        QFETCH(int, needle);
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        f.tc.messageBox.defaultAnswer = MessageAnswer::Ok; // the all-displayed boxes
        for (int d : offsets) {
            button(*w, QStringLiteral("Command1"))->click();
            // The offset is taken from the year of whichever event is drawn, so no order is
            // scripted; qBound keeps the offer inside the 1800 to 1900 range of the year entry.
            offer(*w, qBound(1800, int(w->round().currentEvent().year) + d, 1900));
            button(*w, QStringLiteral("Command3D6"))->click();
        }
        for (int i = 0; i < 4; ++i)
            QCOMPARE(panel(*w, QStringLiteral("Panel3D17_%1").arg(i))->floodPercent(), bars.at(i));
        QCOMPARE(panel(*w, QStringLiteral("Panel3D8"))->caption(), QString::number(score) + "%");
        QCOMPARE(panel(*w, QStringLiteral("Panel3D19"))->caption(), rating);
        const int textBars[] = {0, 2, 3};
        for (int k = 0; k < 3; ++k)
            QCOMPARE(panel(*w, QStringLiteral("Panel3D17_%1").arg(textBars[k]))->foreColor(),
                     paletteColor(whiteText.at(k) ? 15 : 0));
        // Bar 1 keeps black text in every row.
        QCOMPARE(panel(*w, QStringLiteral("Panel3D17_1"))->foreColor(), paletteColor(0));
        auto* gauge = control<Gauge>(*w, QStringLiteral("Gauge1"));
        QCOMPARE(gauge->value(), score);
        QCOMPARE(gauge->needleValue(), needle);
    }

    // The gauge walks step by step to the new score: one exact answer paints 1 to 100 upward, and
    // a wrong second answer makes the score 50 and paints 99 down to 50.
    void gaugeSweepsEveryStepDownward()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        auto* gauge = control<Gauge>(*w, QStringLiteral("Gauge1"));
        QList<int> painted;
        // Records every value the gauge paints, in order.
        connect(gauge, &Gauge::painted, this, [&](int v) { painted.append(v); });
        auto answer = [&](int d) {
            button(*w, QStringLiteral("Command1"))->click();
            offer(*w, int(w->round().currentEvent().year) + d);
            // Cleared before the check, so only that check's paints stay.
            painted.clear();
            button(*w, QStringLiteral("Command3D6"))->click();
        };
        answer(0);
        // Each step once, upward; the window's pending paints, brought to the screen before the
        // next wait, may then draw it again as it stands.
        QList<int> up;
        for (int v = 1; v <= 100; ++v)
            up.append(v);
        QCOMPARE(painted.mid(0, 100), up);
        // Paints after the first 100 may only repeat 100, from repaints queued by the window.
        QVERIFY(std::all_of(painted.begin() + 100, painted.end(), [](int v) { return v == 100; }));
        answer(10);
        QList<int> down;
        for (int v = 99; v >= 50; --v)
            down.append(v);
        QCOMPARE(painted, down);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D19"))->caption(), QStringLiteral("Not Too Bad!"));
    }

    // s0 to s3 click Command3_0 to Command3_3, which step by -1, +1, -5 and +5 and wrap past one
    // end to the other, as 1800 - 1 gives 1900. Digits come in pairs: the first sets the tens and
    // the second the ones, so 1234 gives 1812 and then 1834. A step between them keeps the
    // pairing, so 5, +5, 7 from 1840 gives 1850, 1855 and 1857. At 1900 a ones digit leaves the
    // year as it is.
    void yearEntry_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("moves"); // digits, or s0..s3 for a step button
        QTest::addColumn<int>("year");
        QTest::newRow("1800 - 1") << 1800 << "s0" << 1900;
        QTest::newRow("1900 + 1") << 1900 << "s1" << 1800;
        QTest::newRow("1897 + 5") << 1897 << "s3" << 1800;
        QTest::newRow("1803 - 5") << 1803 << "s2" << 1900;
        QTest::newRow("1895 + 5") << 1895 << "s3" << 1900;
        QTest::newRow("0 0") << 1873 << "00" << 1800;
        QTest::newRow("9 9") << 1812 << "99" << 1899;
        QTest::newRow("one digit") << 1840 << "5" << 1850;
        QTest::newRow("digit, step, digit") << 1840 << "5 s3 7" << 1857;
        QTest::newRow("digit, to 1900, digit") << 1840 << "9 s3 s3 4" << 1900;
        QTest::newRow("four digits") << 1840 << "1234" << 1834;
    }

    void yearEntry()
    {
        QFETCH(int, start);
        QFETCH(QString, moves);
        QFETCH(int, year);
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        button(*w, QStringLiteral("Command1"))->click();
        offer(*w, start);
        // The check holds the focus, and each move must leave it there: clicking a step button
        // does not take it.
        button(*w, QStringLiteral("Command3D6"))->setFocus();
        for (const QString& move : moves.split(QLatin1Char(' '))) {
            if (move.startsWith(QLatin1Char('s')))
                button(*w, QStringLiteral("Command3_") + move.mid(1))->click();
            else
                typeDigits(*w, move);
            QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command3D6")));
        }
        QCOMPARE(w->round().chosenYear(), year);
        QCOMPARE(panel(*w, QStringLiteral("Panel3D1_0"))->caption(), QString::number(year));
        QCOMPARE(control<QScrollBar>(*w, QStringLiteral("HScroll1"))->value(), year);
    }

    // The year can be changed only while an event waits for its check, and the digit pairing
    // carries across events.
    void yearEntryRefusedOutsideTheWait()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        auto* bar = control<QScrollBar>(*w, QStringLiteral("HScroll1"));
        // Before Start the bar springs back to 1840.
        bar->setValue(1870);
        QCOMPARE(bar->value(), 1840);
        QCOMPARE(w->round().chosenYear(), 1840);
        button(*w, QStringLiteral("Command1"))->click();
        // Keypad digits and digits with Alt or Ctrl are no year digits.
        pressKey(*w, Qt::Key_5, Qt::KeypadModifier);
        pressKey(*w, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(w->round().chosenYear(), 1840);
        // A single digit carries over to the next event, whose next digit is a first digit.
        typeDigits(*w, QStringLiteral("6"));
        QCOMPARE(w->round().chosenYear(), 1860);
        // Checking 1860 judges it, after which the bar springs back to the offered year.
        button(*w, QStringLiteral("Command3D6"))->click();
        // Judged: the bar springs back to the offered year, digits warn on both buttons.
        bar->setValue(1811);
        QCOMPARE(bar->value(), 1860);
        f.tc.messageBox.answer(MessageAnswer::Ok);
        button(*w, QStringLiteral("Command3D6"))->setFocus();
        typeDigits(*w, QStringLiteral("3"));
        // A digit after judging warns and moves the focus to Command1; a second digit from there
        // warns again, so two boxes show and the year stays.
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        f.tc.messageBox.answer(MessageAnswer::Ok);
        typeDigits(*w, QStringLiteral("3"));
        QCOMPARE(f.tc.messageBox.shown.size(), 2);
        QCOMPARE(w->round().chosenYear(), 1860);
        button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(w->round().chosenYear(), 1860);
        typeDigits(*w, QStringLiteral("2"));
        // 2 is the tens digit on the next event: 1860 becomes 1820.
        QCOMPARE(w->round().chosenYear(), 1820);
    }

    // A whole round without the mouse: Return starts, the focus moves to the check, 45 makes 1845,
    // the year of record 1, keypad Enter checks it, Return moves to record 2 and Escape closes the
    // window.
    void playsByKeyboardAlone()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        f.scriptOrder(3, {1, 2, 3});
        auto w = f.open();
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command1")));
        pressKey(*w, Qt::Key_Return);
        QCOMPARE(w->round().currentRecord(), 1);
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command3D6")));
        typeDigits(*w, QStringLiteral("45"));
        QCOMPARE(w->round().chosenYear(), 1845);
        pressKey(*w, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(button(*w, QStringLiteral("Command3D6"))->text(), QStringLiteral("Correct!"));
        pressKey(*w, Qt::Key_Return);
        QCOMPARE(w->round().currentRecord(), 2);
        QCOMPARE(button(*w, QStringLiteral("Command3D6"))->text(), QStringLiteral("&Check"));
        pressKey(*w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // With a single record, each Next after its check shows the all-displayed box, with the event
    // and info panels empty behind it, and then the same event again.
    void oneRecordComesBackAfterTheAllDisplayedBox()
    {
        HistoryWindowFixture f;
        f.writeTimeline({threeEvents().first()});
        auto w = f.open();
        auto* next = button(*w, QStringLiteral("Command1"));
        next->click();
        QCOMPARE(panel(*w, QStringLiteral("Panel3D2"))->caption(), QStringLiteral("First event."));
        for (int round = 0; round < 2; ++round) {
            offer(*w, 1845);
            button(*w, QStringLiteral("Command3D6"))->click();
            QStringList behind;
            f.tc.messageBox.answer(MessageAnswer::Ok);
            // The hook reads the captions while the box is up.
            f.tc.messageBox.onShow = [&](const MessageBoxRequest&) {
                behind << panel(*w, QStringLiteral("Panel3D2"))->caption()
                       << panel(*w, QStringLiteral("Panel3D1_1"))->caption();
            };
            next->click();
            QCOMPARE(behind, (QStringList{QString(), QString()}));
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("All Questions have been displayed!") + CR +
                         QStringLiteral("Program will begin randomly selecting ") + CR +
                         QStringLiteral("from all Questions again."));
            QCOMPARE(panel(*w, QStringLiteral("Panel3D2"))->caption(),
                     QStringLiteral("First event."));
            f.tc.messageBox.onShow = {};
        }
        // Four beeps in all: one for each of the two answers and one for each of the two boxes.
        QCOMPARE(f.tc.sound.describe().count(QStringLiteral("beep")), 4); // two answers, two boxes
    }

    // place is the text the load error must name, the file alone or the file and a record number;
    // count and firstYear only count when the window plays.
    void badTimelines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("place"); // what the load error names; empty: the window plays
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstYear");
        const QByteArray shipped = shippedContent(QStringLiteral("Tln10.Fil"));
        // The shipped file must run past 7000 bytes with no newline at byte 6999, so cutting it at
        // 7000 ends inside a record.
        QVERIFY(shipped.size() > 7000 && shipped.at(6999) != '\n'); // the cut is inside a record
        // The first line keeps its newline, so garbage appended after it starts record 2.
        const QByteArray firstLine = shipped.left(shipped.indexOf('\n') + 1);
        const QString place = QStringLiteral("Tln10.Fil, record %1");

        // An empty file names only the file, not a record.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("Tln10.Fil") << 0 << 0;
        QTest::newRow("garbage") << garbageBytes(4000) << place.arg(1) << 0 << 0;
        // recordAt gives the number of the record the cut falls in.
        QTest::newRow("cut at 7000 bytes")
            << shipped.left(7000) << place.arg(recordAt(shipped, 7000)) << 0 << 0;
        QTest::newRow("one good record, then garbage")
            << firstLine + garbageBytes(4000) << place.arg(2) << 0 << 0;
        QTest::newRow("UTF-16") << asUtf16(shipped) << place.arg(1) << 0 << 0;
        // The window refuses a year that is not a number and names record 2, though the bare
        // reader reads such a year as 0.
        QTest::newRow("year no number")
            << timelineBytes({{"1830", "An event.", "Info"}, {"18x5", "Another.", "Info"}})
            << place.arg(2) << 0 << 0;
        QTest::newRow("one good record") << firstLine << QString() << 1 << 1800;
        // 111 good records play as 110, as the reader stops there.
        QTest::newRow("111 records: 110 played")
            << timelineBytes(goodTimeline(111)) << QString() << 110 << 1800;
    }

    // A timeline that does not read whole is never played in part: the load error names the
    // record, and the window closes.
    void badTimelines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, place);
        QFETCH(int, count);
        QFETCH(int, firstYear);
        HistoryWindowFixture f;
        f.tc.writeFile(QStringLiteral("Tln10.Fil"), bytes);
        if (!place.isEmpty())
            f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        if (!place.isEmpty()) {
            QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Loading Error")});
            QCOMPARE(f.tc.messageBox.shown.first().text, shared::loadingErrorText(place));
            QVERIFY(!w->isVisible());
            // After a failed load ActivityMode is 0 and no event is held.
            QCOMPARE(f.tc.state().ActivityMode, qint16(0));
            QCOMPARE(w->round().eventCount(), 0);
            return;
        }
        QVERIFY(w->isVisible());
        QCOMPARE(w->round().eventCount(), count);
        button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(int(w->round().currentEvent().year), firstYear);
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    // No timeline is written at all, and the error ends with two CRs and the file name.
    void missingTimelineClosesAtActivation()
    {
        HistoryWindowFixture f;
        f.tc.messageBox.answer(MessageAnswer::Ok);
        auto w = f.open();
        QCOMPARE(f.tc.messageBox.shown.first().text,
                 QStringLiteral("The files used by this activity cannot be loaded.  Either the "
                                "files are missing or corrupted.  Please re-install the program, "
                                "if error continues, you may have a bad install disk(s), please "
                                "write us and tell us what has occurred and we will send you a "
                                "new disk(s).\r\rTln10.Fil"));
        QVERIFY(!w->isVisible());
    }

    // Draws records 4, 6 and 17: a picture that loads, a picture whose file is absent, and an
    // event without one.
    void eventPictures()
    {
        HistoryWindowFixture f;
        f.writeTimeline(seventeenEvents());
        // fv1 under another case; HC1 (records 6 to 8) left out.
        f.tc.writeFile(QStringLiteral("FV1.BMP"), readContent(QStringLiteral("fv1.bmp")));
        f.scriptOrder(17, {4, 6, 17});
        auto w = f.open();
        auto* image = control<ImageBox>(*w, QStringLiteral("Image1"));
        auto* noPicture = panel(*w, QStringLiteral("Panel3D21"));
        auto* picture = button(*w, QStringLiteral("Command5"));
        auto* next = button(*w, QStringLiteral("Command1"));

        next->click(); // record 4: the picture loads, fitted and centred
        QCOMPARE(w->pictureStem(), QStringLiteral("fv1"));
        QCOMPARE(f.tc.state().PictureCaption, QStringLiteral("The First Vision"));
        QVERIFY(!image->isHidden());
        QVERIFY(noPicture->isHidden());
        QVERIFY(control(*w, QStringLiteral("Panel3D22"))->isHidden());
        QVERIFY(picture->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mOP"))->isEnabled());
        QVERIFY(w->toolbar2()->isButtonEnabled(2));
        // The expected size and place come from the same fit and place functions, applied to the
        // picture's own size in twips.
        const QSize fitted = fitEventPicture(image->ownSize() * kTwipsPerPixel);
        QCOMPARE(image->size(), twipsSize(fitted.width(), fitted.height()));
        const QPoint at = placeEventPicture(QSize(2520, 2558), fitted);
        QCOMPARE(image->pos(), twipsRect(at.x(), at.y(), 0, 0).topLeft());
        // F2 on a listed control asks for the pop-up; the window is activated again after it.
        pressKey(*w, Qt::Key_F2);
        // Each of F2, the picture button and a click on the image opens Form29 once, so three are
        // counted.
        QCOMPARE(f.tc.modal.shownNames, QStringList{QStringLiteral("Form29")});
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("fv1"));
        picture->click();
        QCOMPARE(f.tc.modal.shownNames.size(), 2);
        QTest::mouseClick(image, Qt::LeftButton);
        QCOMPARE(f.tc.modal.shownNames.size(), 3);
        QApplication::setActiveWindow(w.get()); // as the closing pop-up hands it back

        // Displays off: offer the year, check, Next loads no picture; on loads it.
        offer(*w, 1800);
        button(*w, QStringLiteral("Command3D6"))->click();
        control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->click();
        for (const char* name : {"Panel3D20", "Panel3D6", "Panel3D16", "Command5"})
            QVERIFY2(control(*w, QString::fromLatin1(name))->isHidden(), name);
        QVERIFY(!menuItem(*w, QStringLiteral("mOP"))->isEnabled());
        // While displays are off, Next does not load a picture, so the stem is still the previous
        // one.
        next->click(); // record 6, its file missing; nothing loads while off
        QCOMPARE(w->pictureStem(), QStringLiteral("fv1"));
        control<OptionButton>(*w, QStringLiteral("Option3D1_1"))->click();
        QCOMPARE(QApplication::focusWidget(), button(*w, QStringLiteral("Command3D6")));
        // Turning displays on loads the stem of record 6, HC1. Its file is absent, so the
        // no-picture panel shows and the picture commands stay disabled.
        QCOMPARE(w->pictureStem(), QStringLiteral("HC1"));
        QVERIFY(!noPicture->isHidden());
        QVERIFY(!image->isHidden()); // behind the panel: F2 still sends the stem
        QVERIFY(!picture->isEnabled());
        QVERIFY(!w->toolbar2()->isButtonEnabled(2));
        pressKey(*w, Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames.size(), 4);
        QCOMPARE(f.tc.state().PictureName, QStringLiteral("HC1"));
        QApplication::setActiveWindow(w.get());

        offer(*w, 1800);
        button(*w, QStringLiteral("Command3D6"))->click();
        // Record 17 has no picture: the stem is empty, the image is hidden and F2 opens nothing,
        // so the count stays at 4.
        next->click(); // record 17: no picture
        QCOMPARE(w->pictureStem(), QString());
        QVERIFY(image->isHidden());
        QVERIFY(!noPicture->isHidden());
        QVERIFY(!picture->isEnabled());
        pressKey(*w, Qt::Key_F2);
        QCOMPARE(f.tc.modal.shownNames.size(), 4);

        w->close();
        // Closing clears PictureName and leaves the image box without a picture.
        QCOMPARE(f.tc.state().PictureName, QString());
        QVERIFY(!image->hasPicture());
    }

    // Each row gives a picture's pixel size and the twip size the image box must take. The upright
    // and large rows keep the picture's shape, 1035 by 2070 for 1 by 2 and 2310 by 1732 for about
    // 4 by 3.
    void pictureFitsBothShapes_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("upright 1500 x 3000") << QSize(100, 200) << QSize(1035, 2070);
        QTest::newRow("wide 4500 x 3000") << QSize(300, 200) << QSize(2310, 1539);
        QTest::newRow("wide, height cut") << QSize(200, 190) << QSize(2186, 2070);
        QTest::newRow("large 2000 x 1500") << QSize(2000, 1500) << QSize(2310, 1732);
    }

    void pictureFitsBothShapes()
    {
        QFETCH(QSize, pixels);
        QFETCH(QSize, twips);
        HistoryWindowFixture f;
        f.writeTimeline(seventeenEvents());
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        picture.save(f.tc.filePath(QStringLiteral("fv1.bmp")), "BMP");
        f.scriptOrder(17, {4});
        auto w = f.open();
        button(*w, QStringLiteral("Command1"))->click();
        auto* image = control<ImageBox>(*w, QStringLiteral("Image1"));
        QCOMPARE(image->size(), twipsSize(twips.width(), twips.height()));
        // The image stretches to the fitted size yet reports its own pixel size, and the picture
        // it holds is scaled to the pixels it shows.
        QVERIFY(image->stretch());
        // Fitted by its own size, held at the size shown.
        QCOMPARE(image->ownSize(), pixels);
        QCOMPARE(image->picture().size(), image->shownPixels());
    }

    void pictureClaimingTooMuchShowsNoPicture_data() { addPictureBombRows(); }

    void pictureClaimingTooMuchShowsNoPicture()
    {
        QFETCH(QByteArray, bytes);
        HistoryWindowFixture f;
        f.writeTimeline(seventeenEvents());
        f.tc.writeFile(QStringLiteral("fv1.bmp"), bytes);
        f.scriptOrder(17, {4});
        auto w = f.open();
        // The watch starts just before Next, so only the load of the picture counts toward its
        // limit.
        const PeakWatch peak;
        button(*w, QStringLiteral("Command1"))->click();
        // The stem is still taken, but no picture is held and the no-picture panel shows, with no
        // message box.
        QCOMPARE(w->pictureStem(), QStringLiteral("fv1"));
        QVERIFY(!panel(*w, QStringLiteral("Panel3D21"))->isHidden());
        QVERIFY(!button(*w, QStringLiteral("Command5"))->isEnabled());
        QVERIFY(!control<ImageBox>(*w, QStringLiteral("Image1"))->hasPicture());
        QVERIFY(f.tc.messageBox.shown.isEmpty());
        QVERIFY(peak.grewLessThan());
    }

    // mODO turns displays off and mODOn on again; the menu check marks and the option buttons
    // follow the state.
    void displaysMenuGuard()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mODO"));
        QVERIFY(!w->displaysOn());
        QVERIFY(control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mODO"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mODOn"))->isChecked());
        // Turning displays off leaves ScratchText empty.
        QCOMPARE(f.tc.state().ScratchText, QString());
        // Off again: nothing happens and the check mark stays.
        triggerMenuItem(*w, QStringLiteral("mODO"));
        QVERIFY(menuItem(*w, QStringLiteral("mODO"))->isChecked());
        QVERIFY(!w->displaysOn());
        triggerMenuItem(*w, QStringLiteral("mODOn"));
        QVERIFY(w->displaysOn());
        QVERIFY(!control(*w, QStringLiteral("Panel3D6"))->isHidden());
        QVERIFY(!control(*w, QStringLiteral("Panel3D16"))->isHidden());
        QVERIFY(control<OptionButton>(*w, QStringLiteral("Option3D1_1"))->isChecked());
    }

    // Each mode keeps its own panel colour in its own settings slot, saved only when the close
    // asks and the answer is Yes.
    void panelColorPerMode()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        {
            auto w = f.open();
            f.tc.messageBox.answer(MessageAnswer::Yes); // Select New Color?
            f.tc.colorDialog.colors.enqueue(QColor(0x12, 0x34, 0x56));
            triggerMenuItem(*w, QStringLiteral("mOC"));
            // vbFromColor puts blue in the high byte: red 0x12, green 0x34 and blue 0x56 give
            // 0x563412.
            QCOMPARE(vbFromColor(w->panelColor()), VbColor(0x563412));
            f.tc.messageBox.answer(MessageAnswer::Yes); // Save changes?
            button(*w, QStringLiteral("Command2"))->click();
            QCOMPARE(f.tc.messageBox.shown.last().text,
                     QStringLiteral("Save changes made to Panel Colors?"));
        }
        // The slot holds the number as decimal text.
        QCOMPARE(f.tc.ctx().settings.readString(records::HistoryActivityColorSlot),
                 QString::number(0x563412));
        f.tc.state().ReviewMode = 1;
        {
            auto w = f.open();
            // Review mode reads its own slot and starts from the default 0x008000.
            QCOMPARE(vbFromColor(w->panelColor()), VbColor(0x008000));
            f.tc.messageBox.answer(MessageAnswer::No); // the default colour
            // Answering No to the colour question picks the default, which the review slot then
            // holds as Default; the activity slot keeps its colour.
            w->toolbar2()->clickButton(1);
            // Leaving by the close box asks as well.
            f.tc.messageBox.answer(MessageAnswer::Yes);
            w->close();
        }
        QCOMPARE(f.tc.ctx().settings.readString(records::HistoryReviewColorSlot),
                 QStringLiteral("Default"));
        QCOMPARE(f.tc.ctx().settings.readString(records::HistoryActivityColorSlot),
                 QString::number(0x563412));
        // Text that is not a number in the activity slot gives the default colour on the next
        // open.
        f.tc.ctx().settings.writeString(records::HistoryActivityColorSlot, QStringLiteral("blue"));
        f.tc.state().ReviewMode = 0;
        auto w = f.open();
        QCOMPARE(vbFromColor(w->panelColor()), VbColor(0x008000));
    }

    void infoTextSizeFollowsTheDisplay()
    {
        for (int mode : {0, 9}) {
            HistoryWindowFixture f;
            f.tc.state().DisplayMode = qint16(mode);
            f.writeTimeline(threeEvents());
            auto w = f.open();
            // Full screen, mode 0, uses 14 point info text; mode 9 uses 10.
            QCOMPARE(panel(*w, QStringLiteral("Panel3D1_1"))->font().pointSizeF(),
                     mode == 0 ? 14.0 : 10.0);
        }
    }

    // Main window entries 13 and 14 open the activity and the review; the scripted modal step
    // looks at each window while it is shown.
    void launchedFromTheMainWindow()
    {
        TestContext tc;
        tc.writeFile(QStringLiteral("Tln10.Fil"), timelineBytes(threeEvents()));
        registerActivityWindows(tc.ctx().activities);
        auto main = startMainWindow(tc);
        QStringList seen;
        for (int entry : {13, 14}) {
            tc.modal.script.enqueue([&seen, &tc](QWidget* w) {
                auto* history = qobject_cast<HistoryWindow*>(w);
                QVERIFY(history);
                seen << w->windowTitle() << QString::number(history->isReview())
                     << QString::number(tc.state().PictureSwitch);
            });
            main->launchEntry(entry);
        }
        QCOMPARE(seen, (QStringList{"Church History Activity", "0", "0", "Church History Review",
                                    "1", "0"}));
        // After both launches ReviewMode is 0 and PictureSwitch is 99, as the window's close
        // leaves them.
        QCOMPARE(tc.state().ReviewMode, qint16(0));
        QCOMPARE(tc.state().PictureSwitch, qint16(99));
    }

    void soundCommands()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        registerActivityWindows(f.tc.ctx().activities);
        auto w = f.open();
        f.tc.state().ActivityMode = 7;
        QList<qint16> modes;
        QStringList status;
        auto look = [&](QWidget*) {
            modes << f.tc.state().ActivityMode;
            status << w->statusBar1()->panelText(1);
        };
        w->statusBar1()->setPanelText(1, QStringLiteral("before"));
        f.tc.modal.script.enqueue(look);
        // The menu item opens Form2 with ActivityMode at 0, then puts back the 7 it had and leaves
        // the status text as it was.
        triggerMenuItem(*w, QStringLiteral("mOSO"));
        // The menu item keeps ActivityMode around the dialog (which sets 0) and leaves the
        // status bar alone.
        QCOMPARE(f.tc.state().ActivityMode, qint16(7));
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("before"));
        f.tc.modal.script.enqueue(look);
        // The toolbar button also opens Form2 with ActivityMode at 0, shows Sound Information in
        // the status bar while it is open, and afterwards leaves the window title there and
        // ActivityMode at 0.
        w->toolbar2()->clickButton(4);
        QCOMPARE(f.tc.modal.shownNames, (QStringList{"Form2", "Form2"}));
        QCOMPARE(modes, (QList<qint16>{0, 0}));
        QCOMPARE(status, (QStringList{"before", "Sound Information"}));
        // The side button shows its text while the dialog is open and does not keep ActivityMode.
        QCOMPARE(w->statusBar1()->panelText(1), QStringLiteral("Church History Activity"));
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    }

    // The wallpaper named by BackgroundSetting is read from WPtest.jpg and shown at its own 40 by
    // 30 pixels at the top left.
    void wallpaperKeepsItsOwnSize()
    {
        HistoryWindowFixture f;
        f.writeTimeline(threeEvents());
        QImage paper(40, 30, QImage::Format_RGB32);
        paper.fill(Qt::darkCyan);
        QVERIFY(paper.save(f.tc.filePath(QStringLiteral("WPtest.jpg")), "JPG"));
        f.tc.state().BackgroundSetting = TaggedValue::fromText(QStringLiteral("WPtest"));
        auto w = f.open();
        auto* image = control<QLabel>(*w, QStringLiteral("Image2"));
        QVERIFY(!image->isHidden());
        QCOMPARE(image->geometry(), QRect(0, 0, 40, 30));
    }

    // Review over the shipped timeline and pictures: one pass of Next clicks must show each
    // record's picture, or the no-picture panel when the record has none. The stems seen together
    // must cover every row of the picture table.
    void everyPictureOfTheTimelineShowsInAPass()
    {
        HistoryWindowFixture f(1);
        QStringList names = QDir(QStringLiteral(KORVEL_SOURCE_DIR "/content"))
                                .entryList({QStringLiteral("*.bmp")}, QDir::Files);
        names << QStringLiteral("Tln10.Fil");
        f.tc.copyContent(names);
        auto w = f.open();
        QCOMPARE(w->round().eventCount(), PicturedHistoryEvents);
        auto* noPicture = panel(*w, QStringLiteral("Panel3D21"));
        QSet<QString> stems;
        for (int k = 0; k < PicturedHistoryEvents; ++k) {
            button(*w, QStringLiteral("Command1"))->click();
            const int record = w->round().currentRecord();
            const auto picture = eventPicture(record);
            QCOMPARE(w->pictureStem(), picture ? picture->stem : QString());
            QVERIFY2(noPicture->isHidden() == bool(picture), qPrintable(QString::number(record)));
            if (picture)
                stems.insert(picture->stem);
        }
        QCOMPARE(int(stems.size()), int(eventPictureRows().size()));
    }

private:
    // An empty array when the file cannot be opened.
    static QByteArray readContent(const QString& name)
    {
        QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/content/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void triggerMenuItemIfEnabled(const QWidget& w, const QString& name)
    {
        // menuItem must find the item, since its result is used without a check; a disabled item
        // is left alone.
        if (QAction* a = menuItem(w, name); a->isEnabled())
            a->trigger();
    }
};

KORVEL_TEST_CLASS(HistoryWindowTest)
#include "HistoryWindowTest.moc"
