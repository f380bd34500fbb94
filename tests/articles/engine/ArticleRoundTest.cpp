#include <QTest>

#include "ArticleFixture.h"
#include "files/EffectText.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;

namespace {
enum class Game {
    TwoPanelsTimedUp,    // every group brought up, checked, the clock counting up
    TwoPanelsCountdown,  // the same with a countdown: no hall of fame
    OnePanelEndWrong,    // One Panel ended with one pair wrong
    TwoPanelsRunOut,     // a countdown ran out with nothing placed
    OnePanelWrongDrop,   // a wrong drop in the Drag mode
    PressWhileWaiting,   // a press while Continue is due
    ReportAfterTheRound, // the check button after the round
};

// Plays `game` to its last command and returns that command's effects.
ArticleEffects play(Game game)
{
    korvel::test::FakeRandom random;
    ArticleRound round;
    const bool twoPanels = game == Game::TwoPanelsTimedUp || game == Game::TwoPanelsCountdown ||
                           game == Game::TwoPanelsRunOut;
    if (twoPanels)
        round.chooseTwoPanels();
    round.setWordsPerBox(4);
    round.setArticleOrder(ArticleOrder::Select, random);
    round.increaseArticle(); // article 2
    const ArticleEffects pressed = round.pressStart();
    if (effects::describe(pressed) != QStringLiteral("deal"))
        return pressed;
    scriptShuffle(random, {1, 0, 3, 2});
    const bool timerOn = game != Game::OnePanelEndWrong && game != Game::OnePanelWrongDrop;
    const bool countingDown = game != Game::TwoPanelsTimedUp;
    round.deal(random, testGeometry(), timerOn, countingDown);
    const QStringList g = round.groups();
    switch (game) {
    case Game::TwoPanelsTimedUp:
    case Game::TwoPanelsCountdown:
        for (int i = 0; i < round.groupCount(); ++i)
            bringUp(round, i, g.at(i));
        return round.checkOrContinue();
    case Game::OnePanelEndWrong:
        drag(round, 0, 1);
        return round.pressStart();
    case Game::TwoPanelsRunOut:
        round.timeOut();
        return round.pressStart();
    case Game::OnePanelWrongDrop:
        round.pressUpper(0);
        return round.dropOnUpper(2);
    case Game::PressWhileWaiting:
        drag(round, 0, 1);
        round.checkOrContinue();
        return round.pressUpper(2);
    case Game::ReportAfterTheRound:
        drag(round, 0, 1);
        drag(round, 2, 3);
        round.checkOrContinue();
        return round.checkOrContinue();
    }
    return {};
}
} // namespace

Q_DECLARE_METATYPE(Game)

class ArticleRoundTest : public QObject {
    Q_OBJECT
private slots:
    void aWholeRoundAsksForItsEffectsInOrder_data()
    {
        QTest::addColumn<Game>("game");
        QTest::addColumn<QString>("expected");
        // Article 2 in fours has four groups: the hall of fame slot is (2 - 1) x 4 + 4.
        QTest::newRow("two panels, timed up")
            << Game::TwoPanelsTimedUp << QStringLiteral("correct recorded(2 100%) hall(8 100%)");
        QTest::newRow("two panels, countdown")
            << Game::TwoPanelsCountdown << QStringLiteral("correct recorded(2 100%)");
        QTest::newRow("one panel, ended wrong")
            << Game::OnePanelEndWrong << QStringLiteral("incorrect recorded(2 0%)");
        QTest::newRow("countdown ran out")
            << Game::TwoPanelsRunOut << QStringLiteral("beep recorded(2 0%)");
        // The drag is over before the sound: the round holds no drag any more.
        QTest::newRow("wrong drop") << Game::OnePanelWrongDrop << QStringLiteral("incorrect");
        QTest::newRow("press while waiting")
            << Game::PressWhileWaiting
            << QStringLiteral("notice(beep !|Activity Directions|Please Click Continue to Resume "
                              "Activity)");
        // The report opens as the round's state, with nothing to do in order.
        QTest::newRow("report") << Game::ReportAfterTheRound << QString();
    }

    void aWholeRoundAsksForItsEffectsInOrder()
    {
        QFETCH(Game, game);
        QFETCH(QString, expected);
        QCOMPARE(effects::describe(play(game)), expected);
    }

    // The round's clock gives the report row its time and the hall of fame the time to compare;
    // the time is the round's own, so the next round starts without it.
    void theClockTimesTheRecordAndTheHallOfFame()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.chooseTwoPanels();
        round.chooseTimer(true);
        round.setWordsPerBox(4);
        round.setArticleOrder(ArticleOrder::Select, random);
        round.increaseArticle();
        round.pressStart();
        round.resetClock();
        QCOMPARE(round.startClock(QStringLiteral("0")), quiz::RoundClock::Setup::CountUp);
        scriptShuffle(random, {1, 0, 3, 2});
        round.deal(random, testGeometry(), true, false);
        for (int second = 0; second < 65; ++second)
            round.tickClock();
        for (int i = 0; i < round.groupCount(); ++i)
            bringUp(round, i, round.groups().at(i));
        const ArticleEffects finished = round.checkOrContinue();
        const auto* recorded = std::get_if<RoundRecorded>(&finished.at(1));
        const auto* candidate = std::get_if<HallOfFameCandidate>(&finished.at(2));
        QVERIFY(recorded && candidate);
        QCOMPARE(recorded->record.clockText.trimmed(), QStringLiteral("1:05"));
        QCOMPARE(candidate->clockText, QStringLiteral("1:05"));
        QCOMPARE(candidate->time, std::optional<quiz::ClockTime>(quiz::ClockTime{1, 5}));
        QVERIFY(round.clock().timeText().isEmpty());

        // A round that never ticked offers no time to compare.
        round.pressStart();
        round.resetClock();
        round.startClock(QStringLiteral("0"));
        scriptShuffle(random, {1, 0, 3, 2});
        round.deal(random, testGeometry(), true, false);
        for (int i = 0; i < round.groupCount(); ++i)
            bringUp(round, i, round.groups().at(i));
        const ArticleEffects untimed = round.checkOrContinue();
        const auto* none = std::get_if<HallOfFameCandidate>(&untimed.back());
        QVERIFY(none && !none->time);
    }

    void theDealsAndTheDragsSayWhatTheWindowDoes()
    {
        SeededRandom random(3);
        ArticleRound round;
        QCOMPARE(effects::describe(round.pressUpper(0)), QString());
        round.setArticleOrder(ArticleOrder::Random, random);
        for (int i = 1; i <= 14; ++i) {
            QCOMPARE(effects::describe(round.pressStart()), QStringLiteral("deal"));
            const ArticleEffects dealt = round.deal(random, testGeometry());
            QCOMPARE(effects::describe(dealt), i == 14 ? QStringLiteral("all(Quotes)") : QString());
            if (i == 14)
                QVERIFY(!std::get<effects::AllDisplayed>(dealt.front()).beepFirst);
            round.pressStart(); // End
        }
        // A drag names its box; the warning box beeps first and warns.
        round.pressStart();
        round.deal(random, testGeometry());
        QCOMPARE(effects::describe(round.pressUpper(1)), QString());
        QCOMPARE(round.dragSource(), DragSource::Upper);
        QCOMPARE(round.dragIndex(), 1);
        round.dropOnUpper(1);
        round.pressStart();
        const ArticleEffects late = round.pressUpper(1);
        QCOMPARE(late.size(), std::size_t(1));
        const auto* notice = std::get_if<effects::Notice>(&late.front());
        QVERIFY(notice && notice->warning && notice->beepFirst);
        QCOMPARE(notice->title, QStringLiteral("Activity Directions"));
    }

    void theModeMenuLocksWithTheDisplayOptionsUntilTwoPanelsCloseThem()
    {
        for (const bool twoPanels : {false, true}) {
            ArticleRound round;
            if (twoPanels)
                round.chooseTwoPanels();
            QVERIFY(round.modeMenuEnabled());
            round.showDisplayOptions();
            QVERIFY(!round.modeMenuEnabled());
            round.showDisplayOptions(); // a second show closes the panel
            QCOMPARE(round.modeMenuEnabled(), twoPanels);
            round.chooseOnePanel(); // a new option frees it
            QVERIFY(round.modeMenuEnabled());
        }
        ArticleRound round;
        round.chooseEntryFilter(EntryFilter::ThreeOrLess);
        QVERIFY(!round.modeMenuEnabled());
    }

    void theShowErrorsButtonWaitsForStartAfterAnotherOption()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QVERIFY(round.showErrorsButtonEnabled());
        round.chooseTwoPanels();
        QVERIFY(!round.showErrorsButtonEnabled());
        round.chooseOnePanel(); // still off: only Start turns it on again
        QVERIFY(!round.showErrorsButtonEnabled());
        round.pressStart();
        QVERIFY(round.showErrorsButtonEnabled());
        round.deal(random, testGeometry());
        round.pressStart(); // End
        round.chooseEntryFilter(EntryFilter::ThreeOrLess);
        QVERIFY(!round.showErrorsButtonEnabled());
    }

    void theDirectionsShowFromAnOptionToTheFirstDeal()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QVERIFY(round.directionsShown());
        round.pressStart();
        QVERIFY(!round.directionsShown()); // already under the timer prompt
        round.refuseDeal();
        QVERIFY(!round.directionsShown());
        round.chooseTwoPanels();
        QVERIFY(round.directionsShown());
        QVERIFY(!round.chooseTwoPanels()); // the same option again changes nothing
        round.pressStart();
        round.deal(random, testGeometry());
        QVERIFY(!round.chooseTwoPanels());
        QVERIFY(!round.directionsShown());
    }

    void theTimerChoiceAsksOnceAndOutlivesAnOptionChange()
    {
        ArticleRound round;
        QVERIFY(!round.timerChosen() && !round.timerPromptDue());
        round.chooseTimer(true);
        QVERIFY(round.timerChosen() && round.timerPromptDue());
        round.timerPromptAnswered(); // later deals take the same time
        QVERIFY(round.timerChosen() && !round.timerPromptDue());
        round.chooseTimer(true); // choosing On again asks again
        QVERIFY(round.timerPromptDue());
        round.chooseTwoPanels();
        QVERIFY(round.timerChosen());
        QVERIFY(!round.timerPromptDue());
        round.chooseTimer(false);
        QVERIFY(!round.timerChosen() && !round.timerPromptDue());
    }

    // Options change only between rounds with the Display Option panel closed; the check, the
    // report and the menu items follow the round.
    void theControlsFollowTheRound()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        ArticleControls c = round.controls();
        QVERIFY(c.timerFrame && c.wordsFrame && c.displayOptionsButton && c.gameOptionsMenu);
        QVERIFY(c.modeMenu && c.modeOptions && c.showErrorsItemShown && c.startItemShown);
        QVERIFY(!c.checkButton && !c.checkItem && !c.lowerPanel && !c.reportPanel);

        dealArticle(round, 2, random);
        c = round.controls();
        QVERIFY(!c.timerFrame && !c.wordsFrame && !c.displayOptionsButton && !c.gameOptionsMenu);
        QVERIFY(!c.displayOptionItem && !c.reportItem);
        QVERIFY(c.checkButton && c.checkItem && c.checkCommand && c.endItemShown);
        QVERIFY(!c.startItemShown && !c.nextItemShown);

        round.pressStart(); // End
        round.showDisplayOptions();
        c = round.controls();
        QVERIFY(c.displayOptionsPanel && !c.displayOptionsButton);
        QVERIFY(!c.timerFrame && !c.wordsFrame && !c.modeMenu && !c.checkButton && !c.reportItem);
        QVERIFY(c.gameOptionsMenu && c.nextItemShown);
        round.closeDisplayOptions();
        c = round.controls();
        QVERIFY(!c.displayOptionsPanel && c.timerFrame && c.wordsFrame && c.reportItem);

        // Two Panels: the report of the round offers the hall of fame; the hall shows its button
        // to delete the entries.
        round.chooseTwoPanels();
        dealArticle(round, 1, random);
        QVERIFY(round.controls().lowerPanel && !round.controls().showErrorsItemShown);
        round.pressStart(); // End
        round.checkOrContinue();
        c = round.controls();
        QVERIFY(c.reportPanel && c.hallOfFameButton && !c.clearHallButton);
        round.toggleHallOfFame();
        QVERIFY(round.controls().clearHallButton);
        round.closeReport();
        c = round.controls();
        QVERIFY(!c.reportPanel && !c.clearHallButton);

        // Word Entry: typed, not moved.
        round.chooseEntryFilter(EntryFilter::AllWords);
        dealArticle(round, 1, random);
        c = round.controls();
        QVERIFY(c.keyboard && !c.modeOptions && !c.modeFrame && !c.wordsFrame);
        QVERIFY(!c.showErrorsItemShown && !c.lowerPanel);
        // A wrong entry, then End: the keyboard stays for View Errors. The report covers it, and
        // only the Start button's focus brings it back, not the report's closing.
        round.pressEntryKey(Qt::Key_X, Qt::NoModifier);
        round.checkOrContinue();
        round.checkOrContinue(); // Continue
        round.pressStart();      // End
        QVERIFY(round.controls().keyboard && round.controls().viewErrorsButton);
        round.checkOrContinue();
        QVERIFY(round.controls().reportPanel && !round.controls().keyboard);
        round.closeReport();
        QVERIFY(!round.controls().keyboard);
        round.startFocused();
        QVERIFY(round.controls().keyboard);
    }
};

KORVEL_TEST_CLASS(ArticleRoundTest)
#include "ArticleRoundTest.moc"
