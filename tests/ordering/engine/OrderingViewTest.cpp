#include <QTest>

#include "OrderingFixtures.h"
#include "activities/ordering/engine/OrderingRound.h"
#include "files/EffectText.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::ordering;
using namespace korvel::test;

namespace {
// The view's flags that are set, by name, in their order.
QString shown(const OrderingView& v)
{
    const std::pair<const char*, bool> flags[]{
        {"start", v.startOffered},
        {"check", v.checkOffered},
        {"sideCheck", v.sideCheckOffered},
        {"marks", v.marksShown},
        {"checkButton", v.checkButtonShown},
        {"report", v.reportOffered},
        {"timerFrame", v.timerFrameOffered},
        {"timerMenu", v.timerMenuOffered},
        {"clock", v.clockShown},
        {"panelColor", v.panelColorOffered},
        {"pictureChoice", v.pictureChoiceOffered},
        {"pictureCheck", v.pictureCheckOffered},
        {"viewMenu", v.viewPresidentsOffered},
        {"viewButton", v.viewPresidentsShown},
        {"results", v.resultsShown},
        {"sixteenth", v.sixteenthShown},
        {"exit", v.exitOffered},
        {"intro", v.introShown},
        {"pictureArea", v.pictureAreaShown},
        {"gallery", v.galleryShown},
    };
    QStringList on;
    for (const auto& [name, set] : flags)
        if (set)
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}

// What stays the same through the steps of a presidents round with pictures on.
const QString Around = QStringLiteral("panelColor pictureChoice pictureCheck");
} // namespace

class OrderingViewTest : public QObject {
    Q_OBJECT

private slots:
    // What the window shows and offers from the load through a round, its report and the
    // gallery: each step's commands, then what is on.
    void presidentsRound();
    void timeOutKeepsTheRoundUntilItsSoundsEnd();
    void listThatFailsToLoadOffersOnlyExit();
};

void OrderingViewTest::presidentsRound()
{
    SeededRandom random(5);
    OrderingRound round{OrderingList::Presidents};
    round.showIntro();
    round.setPictureOption(PictureOption::On);
    QCOMPARE(shown(round.view()), "start checkButton timerFrame timerMenu " + Around +
                                      " sixteenth exit intro pictureArea");
    round.hideIntro();

    // Start with the timer On: the prompt is open; refused, nothing starts and the timer is Off.
    round.setTimerOn(true);
    round.beginStart();
    QCOMPARE(shown(round.view()), "check sideCheck checkButton timerFrame timerMenu clock " +
                                      Around + " sixteenth exit pictureArea");
    round.cancelStart();
    QCOMPARE(shown(round.view()),
             "start checkButton timerFrame timerMenu " + Around + " sixteenth exit pictureArea");

    // Placing, then the marks of a check, then Continue.
    round.beginStart();
    round.deal(listOf(numberedNames(15), numberedNames(15, "Note")), random);
    const QString placing = "check sideCheck checkButton " + Around + " exit pictureArea";
    QCOMPARE(shown(round.view()), placing);
    const int wrong = (homeOfHeld(round) + 1) % 15 + 1;
    round.place(wrong - 1);
    round.checkClick();
    QCOMPARE(shown(round.view()),
             "check marks checkButton " + Around + " results exit pictureArea");
    QCOMPARE(round.buttonMark(wrong), std::optional<Mark>(Mark::Wrong));
    QCOMPARE(round.slotText(wrong), round.slotName(wrong));
    // Continue takes the buttons' marks away; the slot keeps its colour until a name goes there.
    round.checkClick();
    QCOMPARE(shown(round.view()), placing);
    QVERIFY(!round.buttonMark(wrong));
    QCOMPARE(round.slotMark(wrong), std::optional<Mark>(Mark::Wrong));
    round.place(wrong - 1);
    QVERIFY(!round.slotMark(wrong));

    // All correct: the ending's controls while its sound plays, then the report's button.
    playToTheEnd(round, 0);
    round.checkClick();
    const QString ended =
        "timerFrame timerMenu " + Around + " viewMenu viewButton exit pictureArea";
    QCOMPARE(shown(round.view()), "start checkButton " + ended);
    round.finishEnding();
    QCOMPARE(shown(round.view()), "start report " + ended);
    // The slots keep what the ending wrote there, the names with their notes.
    QVERIFY(round.slotName(1).isEmpty());
    QCOMPARE(round.slotText(1), QString("Name 1\rNote 1"));
    QCOMPARE(round.buttonMark(15), std::optional<Mark>(Mark::Correct));

    // The report takes the gallery's menu item away; closing it gives it back.
    round.openReport();
    QCOMPARE(round.view().report, ReportView::Report);
    QVERIFY(!round.view().viewPresidentsOffered);
    round.showReportView(ReportView::Hall);
    QCOMPARE(round.view().report, ReportView::Hall);
    round.closeReport(false);
    QCOMPARE(round.view().report, ReportView::Closed);
    QCOMPARE(shown(round.view()), "start report " + ended);

    // Pictures off hide View Presidents but leave its menu item; the gallery takes every other
    // command away and turns pictures on when it closes.
    round.setPictureOption(PictureOption::Off);
    QCOMPARE(shown(round.view()), "start report timerFrame timerMenu " + Around + " viewMenu exit");
    round.openGallery();
    QCOMPARE(shown(round.view()), "timerFrame viewMenu pictureArea gallery");
    round.closeGallery();
    QCOMPARE(round.pictureOption(), PictureOption::On);
    QCOMPARE(shown(round.view()),
             "start report timerFrame timerMenu " + Around + " viewMenu exit pictureArea");

    // The next Start takes the ending's controls away.
    round.beginStart();
    QVERIFY(round.slotText(1).isEmpty() && !round.slotMark(1) && !round.buttonMark(1));
    round.deal(listOf(numberedNames(16)), random);
    QCOMPARE(shown(round.view()),
             "check sideCheck checkButton " + Around + " sixteenth exit pictureArea");
}

void OrderingViewTest::timeOutKeepsTheRoundUntilItsSoundsEnd()
{
    SeededRandom random(8);
    OrderingRound round;
    round.setTimerOn(true);
    round.beginStart();
    round.startClock(QStringLiteral("10"));
    round.deal(listOf(numberedNames(15)), random);
    round.place((homeOfHeld(round) + 1) % 15);
    TickOutcome t;
    while (!t.tick.timedOut)
        t = round.tick();
    QCOMPARE(effects::describe(t.timeOut.effects).left(20), QString("incorrect incorrect "));
    QCOMPARE(shown(round.view()),
             "check sideCheck checkButton clock panelColor pictureCheck results exit");
    round.finishEnding();
    QCOMPARE(shown(round.view()),
             "start report timerFrame timerMenu clock panelColor pictureCheck results exit");
}

void OrderingViewTest::listThatFailsToLoadOffersOnlyExit()
{
    EngineContext tc;
    OrderingRound round{OrderingList::NewTestament};
    round.beginStart();
    QCOMPARE(effects::describe(round.dealFrom(tc.folder(), tc.random)),
             QString("loadError(NTrnd.Fil)"));
    QVERIFY(round.loadFailed());
    QCOMPARE(shown(round.view()),
             "checkButton timerFrame timerMenu panelColor pictureCheck sixteenth exit");
}

KORVEL_TEST_CLASS(OrderingViewTest)
#include "OrderingViewTest.moc"
