/*
 * Drives the articles activity window through its fixture and checks widgets, menus, toolbars,
 * settings records and shared state after clicks, keys, drags and menu triggers. Each test builds
 * its own fixture F, opens the window with f.open(), and finds named controls through F's static
 * helpers. The fixture's test context tc queues scripted modal callbacks, message-box answers and
 * colour-dialog colours, and records sounds, help calls and shown windows. Drag and click tests
 * first pick an option, then deal an article with f.deal, because the groups, move count and drag
 * source they check come from w->round(). The helpers below turn a label's colours back into
 * palette indices, check that boxes fit their panels, and find where text begins in a grabbed
 * image.
 */
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTest>

#include "ArticlesWindowFixture.h"
#include "app/ActivityTable.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MainWindow.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Frame3D.h"
#include "widgets/StatusBar3.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::articles;
using namespace korvel::articles::test;
using korvel::test::menuItem;
using korvel::test::triggerMenuItem;

namespace {
using F = ArticlesWindowFixture;

// Finds which of the 16 palette entries equals the label's window background, so tests can compare
// against palette constants through int(). It returns -1 when no entry matches, and that fails any
// such comparison.
int backColor(const QLabel* box)
{
    // The first matching index wins, so if two entries held the same colour the lower index would
    // be reported.
    for (int p = 0; p < 16; ++p)
        if (box->palette().color(QPalette::Window) == paletteColor(p))
            return p;
    return -1;
}

// Same search as backColor, but on the text colour (WindowText), for checks such as the red or
// blue text of a box.
int foreColor(const QLabel* box)
{
    for (int p = 0; p < 16; ++p)
        if (box->palette().color(QPalette::WindowText) == paletteColor(p))
            return p;
    return -1;
}

// Every shown box of `panel` lies inside it, and its text fits its width.
void verifyBoxesFit(const ArticlesWindow& w, QWidget* panel, bool upper, int count)
{
    // Walks the first `count` upper or lower boxes, as chosen by `upper`, usually the round's
    // group count.
    for (int i = 0; i < count; ++i) {
        QLabel* box = upper ? F::upper(w, i) : F::lower(w, i);
        // Hidden boxes are skipped, since a deal does not show every box.
        if (box->isHidden())
            continue;
        // The box geometry is compared against the panel's own rect, so this check expects the
        // boxes to be placed in the panel's coordinates. A failed QVERIFY2 returns from this
        // helper only, so the calling test records the failure and goes on.
        QVERIFY2(panel->rect().contains(box->geometry()),
                 qPrintable(QStringLiteral("box %1 outside its panel").arg(i)));
        // Measures the whole text in the box's font. An advance of 61 pixels in a 60-pixel box
        // counts as clipped.
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= box->width(),
                 qPrintable(QStringLiteral("text of box %1 clipped: %2").arg(i).arg(box->text())));
    }
}
// The first row of `image`, within the columns [left, right) and above `bottom`, that holds a
// dark pixel: the top of the text drawn there.
int firstTextRow(const QImage& image, int left, int right, int bottom)
{
    // Scans rows from the top, each one left to right, and treats a pixel with gray level below 80
    // as text. The right column and the bottom row are excluded. If the first dark pixel sits at
    // row 7, the result is 7.
    for (int y = 0; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return y;
    // No dark pixel above `bottom` gives -1, which callers reject.
    return -1;
}
} // namespace

// Qt test object: each private slot is one test case, and a slot ending in _data supplies the rows
// for the slot of the same name without that suffix. Each case makes a new fixture, so no state
// carries over between cases.
class ArticlesWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The newly opened window shows its defaults: title, checked options, disabled controls,
    // initial focus and fallback colours. Closing it resets the shared ActivityMode.
    void opensInOnePanelWithItsDirections()
    {
        F f;
        auto w = f.open();
        QCOMPARE(w->objectName(), QStringLiteral("Form64"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Articles of Faith"));
        // ActivityMode lives in the context's shared state. It is 1 while this window is open and
        // 0 after closing, as checked at the end.
        QCOMPARE(f.tc.state().ActivityMode, qint16(1));
        QVERIFY(menuItem(*w, QStringLiteral("mOOpt1"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOOpt2"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOOpt3_0"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOMDrag"))->isChecked());
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D3_1"))->isChecked());
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D2_2"))->isChecked());
        QVERIFY(menuItem(*w, QStringLiteral("mOW3"))->isChecked());
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D4_0"))->isChecked());
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D1_0"))->isChecked());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D1"))->caption(),
                 QStringLiteral("In this Panel You Click or Drag") + CR +
                     QStringLiteral("the Word Box to") + CR +
                     QStringLiteral(" Where You Desire the Word(s) ") + CR +
                     QStringLiteral("to be Displayed."));
        QCOMPARE(w->statusBar1()->panelText(1),
                 QStringLiteral("Click Start to begin this activity"));
        // Toolbar buttons 2, 26, 27 and 28 stay off until an activity starts.
        for (int b : {2, 26, 27, 28})
            QVERIFY(!w->toolbar1()->isButtonEnabled(b));
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Start"));
        QVERIFY(!F::button(*w, QStringLiteral("Command3"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mORep"))->isEnabled());
        // The Show Errors item is both visible and checked in one-panel mode. The two-panel test
        // below shows it hidden.
        QVERIFY(menuItem(*w, QStringLiteral("mOEr"))->isVisible());
        QVERIFY(menuItem(*w, QStringLiteral("mOEr"))->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mOPLow"))->isEnabled());
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D20"))->isHidden());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D14"))->caption(), QStringLiteral("# Errors"));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D11"))->caption(), QStringLiteral("# Moves"));
        // Upper box 66 starts hidden.
        QVERIFY(F::upper(*w, 66)->isHidden());
        // The focus starts on Start (Command1).
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command1")));
        // First start: nothing stored, so the fallback colours.
        QCOMPARE(vbFromColor(F::panel(*w, QStringLiteral("Panel3D1"))->backColor()),
                 VbColor(0x8000));
        QCOMPARE(vbFromColor(F::panel(*w, QStringLiteral("Panel3D2"))->backColor()),
                 VbColor(0x808000));
        // Closing the window must set ActivityMode back to 0 for the rest of the program.
        w->close();
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    }

    // The main window's launcher toolbar button 2 opens this window modally. Command2, clicked
    // from inside the modal script, closes it again.
    void launcherButtonTwoOpensTheWindow()
    {
        F f;
        // Registering the activity windows lets the main window's launcher find and build this
        // one.
        registerActivityWindows(f.tc.ctx().activities);
        MainWindow main(f.tc.ctx());
        // endProgram is replaced by an empty function, so nothing it would do runs during the
        // test.
        main.endProgram = [] {};
        main.load();
        main.show();
        main.activate();
        // The queued callback runs when the modal window appears and receives it. While it shows,
        // ActivityMode must be 1.
        f.tc.modal.script.enqueue([&](QWidget* window) {
            QCOMPARE(window->windowTitle(), QStringLiteral("Articles of Faith"));
            auto* w = qobject_cast<ArticlesWindow*>(window);
            QVERIFY(w);
            QCOMPARE(f.tc.state().ActivityMode, qint16(1));
            F::button(*w, QStringLiteral("Command2"))->click();
        });
        // Returns only after the modal window has closed. The checks below therefore see the state
        // afterwards: one window named Form64 shown, ActivityMode 0, no message box.
        main.toolbar1()->clickButton(2);
        QCOMPARE(f.tc.modal.shownNames, QStringList{QStringLiteral("Form64")});
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }

    // Switching between the one-panel and two-panel options reshapes the window: the second panel,
    // the Show Errors controls, count titles, flood bar and upper container height. It also keeps
    // the Mode menu locked after the Display Option panel.
    void optionsChangeTheWindow()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        // Picking the two-panel option leaves ActivityMode at 0, even though the window is open.
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D20"))->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mOPLow"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOEr"))->isVisible());
        // Toolbar2 button 3 is the Show Errors toggle (see its tooltips below). It is off with two
        // panels, like the hidden mOEr item.
        QVERIFY(!w->toolbar2()->isButtonEnabled(3));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D14"))->caption(), QStringLiteral("Accuracy"));
        // In two-panel mode Panel3D15 floods left to right. Back in one-panel mode it has no
        // flood.
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15"))->floodType(),
                 Panel3D::Flood::LeftToRight);
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D2"))
                    ->caption()
                    .startsWith(QStringLiteral("In this Panel Word(s) of the Quote") + CR));
        // The upper container switches between its two heights.
        const int twoPanelHeight = F::panel(*w, QStringLiteral("Panel3D19"))->height();
        // Returning to one panel makes Panel3D19 taller than its two-panel height and hides
        // Panel3D20 again.
        triggerMenuItem(*w, QStringLiteral("mOOpt1"));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D19"))->height() > twoPanelHeight);
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D20"))->isHidden());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15"))->floodType(), Panel3D::Flood::None);

        // One Panel: the Mode menu stays locked after the Display Option panel, the buttons work.
        F::button(*w, QStringLiteral("Command5"))->click();
        // Command5 opens the Display Option panel Panel3D25 and disables itself while the panel is
        // open.
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D25"))->isHidden());
        QVERIFY(!F::button(*w, QStringLiteral("Command5"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mOT"))->isEnabled());
        QTest::keyClick(w.get(), Qt::Key_Escape); // Esc belongs to "O&K" while it is open
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D25"))->isHidden());
        QVERIFY(w->isVisible());
        // Even after the panel closes, the Mode menu stays disabled in one-panel mode, while
        // Frame3D3 is enabled.
        QVERIFY(!menuItem(*w, QStringLiteral("mOM"))->isEnabled());
        QVERIFY(F::control<Frame3D>(*w, QStringLiteral("Frame3D3"))->isEnabled());
    }

    // "# Moves" and the title beside it ("# Errors" or "Accuracy") stand on one line, at the
    // design size and scaled up for the full-screen display.
    void countTitlesStandOnOneLine_data()
    {
        // displayMode is passed to the fixture. 9 is paired with an 800-wide main window, 0 with a
        // 1280-wide one.
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("mainWidth");
        QTest::newRow("smaller screen") << 9 << 800;
        QTest::newRow("full screen") << 0 << 1280;
    }
    void countTitlesStandOnOneLine()
    {
        QFETCH(int, displayMode);
        QFETCH(int, mainWidth);
        F f(displayMode);
        // The height is three quarters of the width: 800 gives 600, 1280 gives 960.
        f.main.setGeometry(0, 0, mainWidth, mainWidth * 3 / 4);
        auto w = f.open();
        // Both options are checked in one window, because the title beside # Moves changes between
        // them.
        for (const QString& option : {QStringLiteral("mOOpt1"), QStringLiteral("mOOpt2")}) {
            triggerMenuItem(*w, option);
            Panel3D* counts = F::panel(*w, QStringLiteral("Panel3D11"));
            const Panel3D* title = F::panel(*w, QStringLiteral("Panel3D14"));
            const int valuesTop = F::panel(*w, QStringLiteral("Panel3D13"))->y();
            // The Panel3D11 grab is searched in its own pixels. Panel3D14's x and width are used
            // as columns in that image, and the top of Panel3D13, which holds the values, limits
            // the search to the titles' row.
            const QImage image = counts->grab().toImage();
            // # Moves is searched from column 2 up to the title's left edge. The title is searched
            // across its own width.
            const int countTop = firstTextRow(image, 2, title->x(), valuesTop);
            const int titleTop =
                firstTextRow(image, title->x(), title->x() + title->width(), valuesTop);
            // Both searches must find text below row 0. A -1 means nothing was drawn there.
            QVERIFY(countTop > 0 && titleTop > 0);
            // The two tops may differ by at most one pixel, for example rows 5 and 6.
            QVERIFY2(qAbs(countTop - titleTop) <= 1,
                     qPrintable(QStringLiteral("%1: # Moves at %2, %3 at %4")
                                    .arg(option)
                                    .arg(countTop)
                                    .arg(title->caption())
                                    .arg(titleTop)));
        }
    }

    // Increase, Decrease and the number panel are enabled only when Option3D4_2 is chosen in the
    // Display Option panel. A later option change resets the choice to Option3D4_0 and the number
    // to 1.
    void increaseAndDecreaseOnlyInTheSelectOrder()
    {
        F f;
        auto w = f.open();
        F::button(*w, QStringLiteral("Command5"))->click();
        Command3D* increase = F::button(*w, QStringLiteral("Command7"));
        Command3D* decrease = F::button(*w, QStringLiteral("Command8"));
        Panel3D* number = F::panel(*w, QStringLiteral("Panel3D26"));
        // All three controls must agree. One enabled while another is off fails the check.
        const auto selectable = [&](bool on) {
            return increase->isEnabled() == on && decrease->isEnabled() == on &&
                   number->isEnabled() == on;
        };
        QVERIFY(selectable(false));
        F::control<OptionButton>(*w, QStringLiteral("Option3D4_1"))->click();
        QVERIFY(selectable(false));
        F::control<OptionButton>(*w, QStringLiteral("Option3D4_2"))->click();
        QVERIFY(selectable(true));
        // The number wraps both ways: one decrease gives 13, then two increases give 1 and then 2.
        decrease->click();
        QCOMPARE(number->caption(), QStringLiteral("13"));
        increase->click();
        increase->click();
        QCOMPARE(number->caption(), QStringLiteral("2"));
        F::control<OptionButton>(*w, QStringLiteral("Option3D4_0"))->click();
        QVERIFY(selectable(false));
        // The next option change returns to In Order with the buttons off.
        F::control<OptionButton>(*w, QStringLiteral("Option3D4_2"))->click();
        // OK closes the panel. The option change then resets the order, so reopening the panel
        // shows the buttons off and the number back at 1.
        F::button(*w, QStringLiteral("Command6"))->click();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        F::button(*w, QStringLiteral("Command5"))->click();
        QVERIFY(selectable(false));
        QCOMPARE(number->caption(), QStringLiteral("1"));
    }

    // Choosing the one-panel option again restarts the activity: the report is emptied and the
    // timer stopped. Choosing the two-panel option again leaves the round and its report
    // untouched.
    void repeatedOptionChoices()
    {
        F f;
        auto w = f.open();
        // One Panel over One Panel starts afresh: report emptied, timer off.
        F::button(*w, QStringLiteral("Command1"))->click();
        F::button(*w, QStringLiteral("Command1"))->click();
        F::control<OptionButton>(*w, QStringLiteral("Option3D1_1"))->click();
        QCOMPARE(w->report().rowCount(), 1);
        triggerMenuItem(*w, QStringLiteral("mOOpt1"));
        // Re-choosing One Panel empties the report, stops the timer and puts Start back.
        QCOMPARE(w->report().rowCount(), 0);
        QVERIFY(!w->timerOn());
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Start"));
        // Two Panels over Two Panels changes nothing.
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        F::button(*w, QStringLiteral("Command1"))->click();
        F::button(*w, QStringLiteral("Command1"))->click();
        // The second two-panel choice keeps the recorded row, the Next caption and the check mark.
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        QCOMPARE(w->report().rowCount(), 1);
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Next"));
        QVERIFY(menuItem(*w, QStringLiteral("mOOpt2"))->isChecked());
    }

    // A first Start deals quote 1 as six groups, three per row. It switches Start to End, locks
    // the option menus and frame, moves focus to Command3 and shows the drag-mode notice.
    void firstStartDealsArticleOneInTwoRows()
    {
        F f;
        auto w = f.open();
        F::button(*w, QStringLiteral("Command1"))->click();
        QCOMPARE(w->windowTitle(), QStringLiteral("Famous Quotes - Quote 1"));
        QCOMPARE(w->round().groupCount(), 6);
        for (int i = 0; i < 6; ++i)
            QVERIFY(!F::upper(*w, i)->isHidden());
        QVERIFY(F::upper(*w, 6)->isHidden());
        // The first row's top is 2000 twips converted to pixels by twipsToPx.
        QCOMPARE(F::upper(*w, 0)->y(), twipsToPx(2000));
        // Boxes 0 and 2 share a row, and box 3 starts below it. This gives two rows of three for
        // six groups.
        QCOMPARE(F::upper(*w, 2)->y(), F::upper(*w, 0)->y());
        QVERIFY(F::upper(*w, 3)->y() > F::upper(*w, 0)->y());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D1"))->caption(), QString());
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&End"));
        QVERIFY(menuItem(*w, QStringLiteral("mOE"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOS"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOOpt"))->isEnabled());
        QVERIFY(!menuItem(*w, QStringLiteral("mODOpt"))->isEnabled());
        QVERIFY(!F::control<Frame3D>(*w, QStringLiteral("Frame3D2"))->isEnabled());
        // Focus moves to Command3, the Check button.
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command3")));
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D23"))->caption(),
                 QStringLiteral("Drag And Drop") + CR + QStringLiteral("Mode Is Activated"));
    }

    // Article 13 is dealt with one to four words per box, on the small display and on full screen.
    // All its boxes must stay inside their panels without clipped text.
    void articleThirteenFitsInTwoPanels_data()
    {
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("words");
        QTest::newRow("smaller display, one word") << 9 << 1;
        QTest::newRow("smaller display, two words") << 9 << 2;
        QTest::newRow("full screen, one word") << 0 << 1;
        QTest::newRow("full screen, four words") << 0 << 4;
    }
    void articleThirteenFitsInTwoPanels()
    {
        QFETCH(int, displayMode);
        QFETCH(int, words);
        F f(displayMode);
        // Full screen needs a 1280x1024 main window. The stored main size is given as 15 units per
        // pixel: 19200 by 15360.
        if (displayMode != 9) {
            f.main.setGeometry(0, 0, 1280, 1024);
            f.tc.state().MainWidth = 1280 * 15;
            f.tc.state().MainHeight = 1024 * 15;
        }
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        // The option index is the word count minus one: Option3D2_0 for one word, Option3D2_3 for
        // four.
        F::control<OptionButton>(*w, QStringLiteral("Option3D2_%1").arg(words - 1))->click();
        f.deal(*w, 13);
        const int n = w->round().groupCount();
        // Groups are the 66 words divided by words per box, rounded up: 66, 33, or (66 + 3) / 4 =
        // 17 for four.
        QCOMPARE(n, (66 + words - 1) / words);
        verifyBoxesFit(*w, F::panel(*w, QStringLiteral("Panel3D2")), false, n);
        verifyBoxesFit(*w, F::panel(*w, QStringLiteral("Panel3D1")), true, n);
        // verifyBoxesFit skips hidden boxes, so the last upper box is checked here whether shown
        // or not.
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D1"))
                    ->rect()
                    .contains(F::upper(*w, n - 1)->geometry()));
    }

    // Each of the six groups of article 1 is dragged from its lower box to the matching upper box,
    // and the flood bar fills step by step. Check then reports a perfect round with one beep and a
    // full report row.
    void dragsBringGroupsUpAndCount()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        f.deal(*w, 1);
        const QStringList groups = w->round().groups();
        QCOMPARE(groups.size(), 6);
        Panel3D* fill = F::panel(*w, QStringLiteral("Panel3D15"));
        // The flood percent is the filled share of six, rounded to the nearest: 1/6 gives 17, 4/6
        // gives 67, 5/6 gives 83.
        const int expected[] = {17, 33, 50, 67, 83, 100};
        for (int k = 0; k < 6; ++k) {
            // lowerHolding finds the lower box whose text is the group. A negative result means no
            // box holds it.
            const int from = lowerHolding(w->round(), groups.at(k));
            QVERIFY(from >= 0);
            dragBox(F::lower(*w, from), F::upper(*w, k));
            QCOMPARE(F::upper(*w, k)->text(), groups.at(k));
            QCOMPARE(fill->floodPercent(), expected[k]);
            // The floating DragLabel must be hidden again after each drop.
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("DragLabel"))->isHidden());
        }
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D13"))->caption(), QStringLiteral("6"));
        F::button(*w, QStringLiteral("Command3"))->click();
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D10"))->caption(), QStringLiteral("Perfect!"));
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Next"));
        QCOMPARE(F::button(*w, QStringLiteral("Command3"))->text(), QStringLiteral("Perf &Rep"));
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("beep")});
        QCOMPARE(w->report().rows(),
                 (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("6"),
                                      QStringLiteral("100%"), QStringLiteral("Timer Not Used")}}));
        // After the round a press starts no drag.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QTest::mousePress(F::upper(*w, 0), Qt::LeftButton);
        QTest::mouseRelease(F::upper(*w, 0), Qt::LeftButton);
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Please Click Next to Resume Activity"));
    }

    // Drops over holder Panel3D10 or bar Panel3D3 change nothing, and the source lower box turns
    // white again. An upper box dragged over the lower panel stays where it is. An empty upper box
    // cannot start a drag.
    void dragsEndOverTheHolderTheBarAndTheLowerPanel()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        f.deal(*w, 1);
        const QStringList groups = w->round().groups();
        const int from = lowerHolding(w->round(), groups.at(0));
        // Both targets run in turn from the same lower box, since neither drop moves anything.
        for (const char* over : {"Panel3D10", "Panel3D3"}) {
            dragBoxVia(F::lower(*w, from), F::panel(*w, QString::fromLatin1(over)),
                       F::upper(*w, 0));
            QCOMPARE(F::upper(*w, 0)->text(), QString());
            QCOMPARE(w->round().moveCount(), 0);
            QCOMPARE(backColor(F::lower(*w, from)), int(palette::White));
        }
        // An upper box never goes down: its drag ends over the lower panel.
        dragBox(F::lower(*w, from), F::upper(*w, 0));
        QCOMPARE(w->round().moveCount(), 1);
        dragBoxVia(F::upper(*w, 0), F::panel(*w, QStringLiteral("Panel3D2")), F::upper(*w, 1));
        QCOMPARE(F::upper(*w, 0)->text(), groups.at(0));
        QCOMPARE(F::upper(*w, 1)->text(), QString());
        // The dropped-back drag counts no move. The count stays at the one from the first real
        // drop.
        QCOMPARE(w->round().moveCount(), 1);
        // An empty upper box cannot be dragged.
        dragBox(F::upper(*w, 2), F::upper(*w, 0));
        QCOMPARE(w->round().moveCount(), 1);
        QCOMPARE(w->round().dragSource(), DragSource::None);
    }

    // A press on an empty upper box, held across the boxes and released on the panel between
    // them, starts no drag; it must not stop the next drag, which begins on a box. A gliding
    // pointer moves on its way, a warped one (a touch screen, a tablet) jumps from point to point.
    void aHeldPressOnAnEmptyBoxLeavesTheNextDragWorking_data()
    {
        QTest::addColumn<bool>("glide");
        QTest::newRow("gliding pointer") << true;
        QTest::newRow("warped pointer") << false;
    }

    // Runs the press-move-release steps through Pointer, which sends them relative to the window.
    // It runs two rounds, so a stale press cannot carry into the next deal.
    void aHeldPressOnAnEmptyBoxLeavesTheNextDragWorking()
    {
        QFETCH(bool, glide);
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        const Pointer pointer{w.get()};
        Panel3D* upperPanel = F::panel(*w, QStringLiteral("Panel3D1"));
        Panel3D* lowerPanel = F::panel(*w, QStringLiteral("Panel3D2"));
        // The gap points lie 20 pixels in from each panel's bottom-right corner. The checks after
        // each deal confirm that they hit the panel itself and not a box.
        const QPoint upperGap = upperPanel->rect().bottomRight() - QPoint(20, 20);
        const QPoint lowerGap = lowerPanel->rect().bottomRight() - QPoint(20, 20);
        for (int round = 0; round < 2; ++round) {
            f.deal(*w, 1);
            QCOMPARE(w->childAt(pointer.at(upperPanel, upperGap)), upperPanel);
            QCOMPARE(w->childAt(pointer.at(lowerPanel, lowerGap)), lowerPanel);

            pointer.press(F::upper(*w, 0));
            pointer.move(F::upper(*w, 1));
            pointer.move(upperPanel, upperGap);
            pointer.release(upperPanel, upperGap);
            QCOMPARE(w->round().dragSource(), DragSource::None);
            QCOMPARE(w->round().moveCount(), 0);

            const QString group = w->round().groups().at(0);
            QLabel* from = F::lower(*w, lowerHolding(w->round(), group));
            // The gliding case moves through the lower gap onto the box before pressing. The
            // warped case presses with no move between the last release and this press.
            if (glide) {
                pointer.move(lowerPanel, lowerGap);
                pointer.move(from);
            }
            pointer.press(from);
            // While gliding, the drag passes over the gap and box 1 before reaching box 0. The
            // warped case releases on box 0 straight away.
            if (glide) {
                pointer.move(lowerPanel, lowerGap);
                pointer.move(F::upper(*w, 1));
                pointer.move(F::upper(*w, 0));
            }
            pointer.release(F::upper(*w, 0));
            QCOMPARE(F::upper(*w, 0)->text(), group);
            QCOMPARE(w->round().moveCount(), 1);
            QCOMPARE(F::panel(*w, QStringLiteral("Panel3D13"))->caption(), QStringLiteral("1"));
            QCOMPARE(w->round().dragSource(), DragSource::None);
            // A lower box emptied by its drop is hidden.
            QVERIFY(from->isHidden());

            // An upper box dragged onto an empty one after the same stale press moves too.
            pointer.press(F::upper(*w, 2));
            pointer.move(upperPanel, upperGap);
            pointer.release(upperPanel, upperGap);
            pointer.press(F::upper(*w, 0));
            pointer.release(F::upper(*w, 1));
            QCOMPARE(F::upper(*w, 1)->text(), group);
            QCOMPARE(F::upper(*w, 0)->text(), QString());
            // The upper-to-upper move counts a second move.
            QCOMPARE(w->round().moveCount(), 2);

            F::button(*w, QStringLiteral("Command1"))->click(); // End; the next pass deals again
        }
    }

    // In click mode, clicking a lower box moves its group into holder Panel3D10 and counts the
    // move there. Clicking an upper box then places the held group without counting another.
    void clickModeMovesThroughTheHolder()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        // Choosing click mode from the menu also checks its option button Option3D3_0.
        triggerMenuItem(*w, QStringLiteral("mOMClick"));
        QVERIFY(F::control<OptionButton>(*w, QStringLiteral("Option3D3_0"))->isChecked());
        f.deal(*w, 1);
        const QString group = w->round().groups().at(0);
        const int from = lowerHolding(w->round(), group);
        clickBox(F::lower(*w, from));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D10"))->caption(), group);
        QVERIFY(F::lower(*w, from)->isHidden());
        // The drag-mode notice Panel3D23 is hidden in click mode.
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D23"))->isHidden());
        QCOMPARE(w->round().moveCount(), 1);
        clickBox(F::upper(*w, 0));
        QCOMPARE(F::upper(*w, 0)->text(), group);
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D10"))->caption(), QString());
        QCOMPARE(w->round().moveCount(), 1);
    }

    // In one-panel mode the words sit in upper boxes and are dragged between them. A wrong drop
    // counts an error, turns the text light red and plays a sound, but only while Show Errors is
    // on.
    void onePanelWrongDropsAndShowErrors()
    {
        F f;
        auto w = f.open();
        f.deal(*w, 1);
        const QStringList groups = w->round().groups();
        // Returns the first other upper box whose text is not the target's group, or -1 if every
        // other box holds it.
        auto wrongSourceFor = [&](int target) {
            for (int i = 0; i < 6; ++i)
                if (i != target && w->round().upperBox(i).text != groups.at(target))
                    return i;
            return -1;
        };
        dragBox(F::upper(*w, wrongSourceFor(0)), F::upper(*w, 0));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15"))->caption(), QStringLiteral("1"));
        QCOMPARE(foreColor(F::upper(*w, 0)), int(palette::LightRed));
        QCOMPARE(f.tc.sound.events.size(), 1);
        // The tooltip names the action a click would take. With errors shown it reads OFF, and
        // after the click it reads ON.
        QCOMPARE(w->toolbar2()->action(3)->toolTip(), QStringLiteral("Show Errors - OFF"));
        w->toolbar2()->clickButton(3);
        QVERIFY(!menuItem(*w, QStringLiteral("mOEr"))->isChecked());
        QCOMPARE(w->toolbar2()->action(3)->toolTip(), QStringLiteral("Show Errors - ON"));
        dragBox(F::upper(*w, wrongSourceFor(1)), F::upper(*w, 1));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D15"))->caption(), QStringLiteral("2"));
        // With Show Errors off, the second wrong drop still counts, but the text stays black and
        // no sound plays.
        QCOMPARE(foreColor(F::upper(*w, 1)), int(palette::Black));
        QCOMPARE(f.tc.sound.events.size(), 1);
    }

    // Check with nothing placed reports zero correct and six blank boxes, marks blanks light
    // magenta and plays no sound. Moves are refused until Continue, which restores the colours.
    void checkShowsTheCountsAndContinueResumes()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        f.deal(*w, 1);
        F::button(*w, QStringLiteral("Command3"))->click();
        QCOMPARE(F::button(*w, QStringLiteral("Command3"))->text(), QStringLiteral("&Cont."));
        QVERIFY(menuItem(*w, QStringLiteral("mOCon"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mOChk"))->isVisible());
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D16"))->caption(),
                 QStringLiteral("Correct = 0"));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D18"))->caption(), QStringLiteral("Blank = 6"));
        QVERIFY(!F::panel(*w, QStringLiteral("Panel3D18"))->isHidden());
        QCOMPARE(backColor(F::upper(*w, 0)), int(palette::LightMagenta));
        QVERIFY(f.tc.sound.events.isEmpty());
        // Moves wait for Continue.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        QTest::mousePress(F::lower(*w, 0), Qt::LeftButton);
        QTest::mouseRelease(F::lower(*w, 0), Qt::LeftButton);
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Please Click Continue to Resume Activity"));
        triggerMenuItem(*w, QStringLiteral("mOCon"));
        QCOMPARE(F::button(*w, QStringLiteral("Command3"))->text(), QStringLiteral("&Check"));
        QVERIFY(F::panel(*w, QStringLiteral("Panel3D18"))->isHidden());
        QCOMPARE(backColor(F::upper(*w, 0)), int(palette::LightCyan));
    }

    // End reveals the solution in blue in the lower boxes. It enables the report, which shows an
    // unfinished round at 0%. The report closes on Esc or when Start takes focus, and any option
    // change empties it.
    void endShowsTheSolutionAndTheReport()
    {
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        f.deal(*w, 1);
        F::button(*w, QStringLiteral("Command1"))->click();
        QVERIFY(f.tc.sound.events.isEmpty());
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&Next"));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(F::lower(*w, i)->text(), w->round().groups().at(i));
            QCOMPARE(foreColor(F::lower(*w, i)), int(palette::Blue));
        }
        QCOMPARE(F::button(*w, QStringLiteral("Command3"))->text(), QStringLiteral("Perf &Rep"));
        QVERIFY(menuItem(*w, QStringLiteral("mORep"))->isEnabled());
        QVERIFY(menuItem(*w, QStringLiteral("mOOpt"))->isEnabled());
        F::button(*w, QStringLiteral("Command3"))->click();
        Panel3D* report = F::panel(*w, QStringLiteral("Panel3D12"));
        QVERIFY(!report->isHidden());
        QVERIFY(menuItem(*w, QStringLiteral("mORep"))->isChecked());
        auto* grid = F::control<QTableWidget>(*w, QStringLiteral("Grid1"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Word Boxes"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("1"));
        // The percent text is padded to a fixed width, so 0 becomes three spaces then 0%.
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("   0%"));
        QCOMPARE(grid->item(1, 4)->text(), QStringLiteral("Didn't Finish"));
        QVERIFY(!F::button(*w, QStringLiteral("Command9"))->isHidden());
        QTest::keyClick(w.get(), Qt::Key_Escape); // the report's Close has the Esc role
        QVERIFY(report->isHidden());
        QVERIFY(w->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mORep"))->isChecked());
        // Start taking the focus closes the report the same way.
        triggerMenuItem(*w, QStringLiteral("mORep"));
        QVERIFY(!report->isHidden());
        // Focus moving to Command1 alone closes the report and clears its check mark.
        F::button(*w, QStringLiteral("Command1"))->setFocus();
        QVERIFY(report->isHidden());
        QVERIFY(!menuItem(*w, QStringLiteral("mORep"))->isChecked());
        // Any option change empties the report.
        triggerMenuItem(*w, QStringLiteral("mOOpt1"));
        QCOMPARE(w->report().rowCount(), 0);
    }

    void displayOptionTakesTheReportsPlace_data()
    {
        QTest::addColumn<QString>("way"); // "button", "side" or "menu"
        QTest::addColumn<bool>("hallView");
        QTest::newRow("D. Opt. over the report") << QStringLiteral("button") << false;
        QTest::newRow("side button over the hall of fame") << QStringLiteral("side") << true;
        QTest::newRow("menu over the report") << QStringLiteral("menu") << false;
    }
    // Each of the three ways to open the Display Option panel hides the open report, from its
    // plain or its Command9 view. It clears the report's check mark, disables Command3 and focuses
    // OK. OK leaves the report closed until Perf Rep opens it again.
    void displayOptionTakesTheReportsPlace()
    {
        QFETCH(QString, way);
        QFETCH(bool, hallView);
        F f;
        auto w = f.open();
        triggerMenuItem(*w, QStringLiteral("mOOpt2"));
        f.deal(*w, 1);
        F::button(*w, QStringLiteral("Command1"))->click(); // End: the round is recorded
        F::button(*w, QStringLiteral("Command3"))->click(); // Perf Rep opens the report
        Panel3D* report = F::panel(*w, QStringLiteral("Panel3D12"));
        Panel3D* options = F::panel(*w, QStringLiteral("Panel3D25"));
        QAction* displayItem = menuItem(*w, QStringLiteral("mODOpt"));
        QVERIFY(!report->isHidden());
        // Command9 switches the report to its other view before the panel is opened.
        if (hallView)
            F::button(*w, QStringLiteral("Command9"))->click();
        QVERIFY(!displayItem->isChecked());

        if (way == QLatin1String("button"))
            F::button(*w, QStringLiteral("Command5"))->click();
        else if (way == QLatin1String("side"))
            w->toolbar2()->clickButton(1);
        else
            triggerMenuItem(*w, QStringLiteral("mODOpt"));
        QVERIFY(!options->isHidden());
        QVERIFY(report->isHidden());
        // Command10 must not stay visible once the report gives way to the options panel.
        QVERIFY(!F::button(*w, QStringLiteral("Command10"))->isVisible());
        QVERIFY(!menuItem(*w, QStringLiteral("mORep"))->isChecked());
        QVERIFY(displayItem->isChecked());
        QVERIFY(!F::button(*w, QStringLiteral("Command3"))->isEnabled());
        QCOMPARE(QApplication::focusWidget(), F::button(*w, QStringLiteral("Command6")));

        // OK: the report stays closed, its check mark off; Perf Rep opens it again.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(options->isHidden());
        QVERIFY(report->isHidden());
        QVERIFY(!displayItem->isChecked());
        QVERIFY(!menuItem(*w, QStringLiteral("mORep"))->isChecked());
        QVERIFY(F::button(*w, QStringLiteral("Command3"))->isEnabled());
        F::button(*w, QStringLiteral("Command3"))->click();
        QVERIFY(!report->isHidden());
        QCOMPARE(report->caption(), QStringLiteral("Performance Report"));
        QVERIFY(menuItem(*w, QStringLiteral("mORep"))->isChecked());

        // Next while the panel is open hides it, and its check mark with it.
        F::button(*w, QStringLiteral("Command5"))->click();
        QVERIFY(displayItem->isChecked());
        F::button(*w, QStringLiteral("Command1"))->click();
        QVERIFY(options->isHidden());
        QVERIFY(!displayItem->isChecked());
    }

    // A menu closed without a choice gives the focus back where it was: Enter then presses the
    // panel's OK, which hides it, and deals no article.
    void aClosedMenuGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("openedByKey"); // Alt+O, else a click on the menu's title
        QTest::addColumn<bool>("closedByEsc"); // else a click beside the menu
        QTest::newRow("Alt+O, Esc") << true << true;
        QTest::newRow("click, Esc") << false << true;
        QTest::newRow("Alt+O, click beside") << true << false;
        QTest::newRow("click, click beside") << false << false;
    }
    void aClosedMenuGivesTheFocusBack()
    {
        QFETCH(bool, openedByKey);
        QFETCH(bool, closedByEsc);
        F f;
        auto w = f.open();
        // The window must be active, so that Alt+O reaches its menu bar and the popup opens over
        // it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Article 3 is dealt and ended, and its number and title are kept for comparison at the
        // end.
        f.deal(*w, 3);
        F::button(*w, QStringLiteral("Command1"))->click(); // End
        const QString caption = w->windowTitle();
        const int article = w->round().articleNumber();
        F::button(*w, QStringLiteral("Command5"))->click();
        Panel3D* options = F::panel(*w, QStringLiteral("Panel3D25"));
        Command3D* ok = F::button(*w, QStringLiteral("Command6"));
        QVERIFY(!options->isHidden());
        QCOMPARE(QApplication::focusWidget(), ok);

        QMenuBar* bar = w->menuBar();
        QAction* optionsTitle = menuItem(*w, QStringLiteral("mO"));
        if (openedByKey)
            QTest::keyClick(w.get(), Qt::Key_O, Qt::AltModifier);
        else
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(optionsTitle).center());
        // The popup opens asynchronously, so the test waits for it.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* menu = QApplication::activePopupWidget();
        if (closedByEsc)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->mapFromGlobal(options->mapToGlobal(QPoint(2, 2))));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), ok);

        // Return goes to the focused OK, which hides the panel. The article number and title must
        // not change.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(options->isHidden());
        QCOMPARE(w->round().articleNumber(), article);
        QCOMPARE(w->windowTitle(), caption);
    }

    // Toolbar2 button 4 opens the activity registered under 28 as a modal window. ActivityMode is
    // 0 while it shows and 1 again afterwards, and status panel 1 shows the window title.
    void soundSettingsKeepTheGameOption()
    {
        F f;
        // Registers a plain QWidget named Form2 as the window built for activity 28.
        f.tc.ctx().activities.registerEntry(28, [](AppContext&) -> std::unique_ptr<QWidget> {
            auto dialog = std::make_unique<QWidget>();
            dialog->setObjectName(QStringLiteral("Form2"));
            return dialog;
        });
        auto w = f.open();
        qint16 during = -1;
        // The callback records ActivityMode at the moment the modal window is shown.
        f.tc.modal.script.enqueue([&](QWidget*) { during = f.tc.state().ActivityMode; });
        w->toolbar2()->clickButton(4);
        QCOMPARE(during, qint16(0));
        QCOMPARE(f.tc.state().ActivityMode, qint16(1));
        QCOMPARE(w->statusBar1()->panelText(1), w->windowTitle());
    }

    // Both colour records load and save. Trailing spaces after Default still select the default
    // colour, and it is written back trimmed. A colour chosen for the upper panel is saved as the
    // string 255 after Yes to the save prompt on close.
    void panelColoursLoadAndSaveBothRecords()
    {
        F f;
        f.tc.ctx().settings.writeString(records::ArticlesLowerColorSlot,
                                        QStringLiteral("Default  "));
        auto w = f.open();
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D2"))->backColor(), w->defaultColor());
        // The first Yes answers the question asked before the colour dialog, which then returns
        // the queued red.
        f.tc.messageBox.answer(MessageAnswer::Yes);
        f.tc.colorDialog.colors.enqueue(QColor(Qt::red));
        triggerMenuItem(*w, QStringLiteral("mOPUp"));
        QCOMPARE(F::panel(*w, QStringLiteral("Panel3D1"))->backColor(), QColor(Qt::red));
        // The second Yes answers the save prompt shown when Command2 closes the window.
        f.tc.messageBox.answer(MessageAnswer::Yes);
        F::button(*w, QStringLiteral("Command2"))->click();
        QCOMPARE(f.tc.messageBox.shown.last().text,
                 QStringLiteral("Save changes made to Panel Colors?"));
        QCOMPARE(f.tc.ctx().settings.readString(records::ArticlesUpperColorSlot),
                 QStringLiteral("255"));
        QCOMPARE(f.tc.ctx().settings.readString(records::ArticlesLowerColorSlot),
                 QStringLiteral("Default"));
    }

    // Unreadable records, a word and a lone #, fall back to the same colours as a first start with
    // nothing stored.
    void garbageColourRecordsGiveTheFallbacks()
    {
        F f;
        f.tc.ctx().settings.writeString(records::ArticlesUpperColorSlot, QStringLiteral("blue"));
        f.tc.ctx().settings.writeString(records::ArticlesLowerColorSlot, QStringLiteral("#"));
        auto w = f.open();
        QCOMPARE(vbFromColor(F::panel(*w, QStringLiteral("Panel3D1"))->backColor()),
                 VbColor(0x8000));
        QCOMPARE(vbFromColor(F::panel(*w, QStringLiteral("Panel3D2"))->backColor()),
                 VbColor(0x808000));
    }

    // Enter starts the activity, so Command1 reads End. F1 asks help for context 2011. Esc closes
    // the window and resets ActivityMode to 0.
    void enterStartsAndEscExits()
    {
        F f;
        auto w = f.open();
        QTest::keyClick(w.get(), Qt::Key_Return);
        QCOMPARE(F::button(*w, QStringLiteral("Command1"))->text(), QStringLiteral("&End"));
        QTest::keyClick(w.get(), Qt::Key_F1);
        QCOMPARE(f.tc.help.calls.last().contextId, 2011);
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(f.tc.state().ActivityMode, qint16(0));
    }
};

KORVEL_TEST_CLASS(ArticlesWindowTest)
#include "ArticlesWindowTest.moc"
