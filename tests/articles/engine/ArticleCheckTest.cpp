/*
 * Engine tests of ArticleRound with no widgets: check and continue, ending a round, accuracy and
 * its word, the hall-of-fame offer, the display-options panel, article selection and option
 * resets. A FakeRandom and fixture helpers (startTwoPanels, startOnePanelPairs, dealArticle,
 * scriptShuffle, drag, bringUp) set up a fixed deal. Each test then calls round methods and
 * inspects the effect list they return, along with captions, box colours and texts, and
 * lastRecord. A deal follows a pressStart, and the returned effects tell a deal-ready press apart
 * from an end.
 */
#include <QTest>

#include "ArticleFixture.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;

namespace {
// A wrong drop and its repair: two moves, one of them wrong.
void wrongAndBack(ArticleRound& round)
{
    // It is called after both pairs are already right, so this first drag breaks a right pair and
    // counts as the wrong move.
    drag(round, 0, 1);
    drag(round, 0, 1);
}

// Taking a group out and putting it back in the Click mode: one right move.
void outAndBack(ArticleRound& round)
{
    // clickUpper does nothing in the Drag mode, as the finish test shows, so the mode is switched
    // first.
    round.setMoveMode(MoveMode::Click);
    // The first click lifts group 0 out and the second puts it back into the same box, which
    // counts as one move.
    round.clickUpper(0);
    round.clickUpper(0);
    // Drag is restored so that later drag calls run in the mode the round started with.
    round.setMoveMode(MoveMode::Drag);
}
} // namespace

class ArticleCheckTest : public QObject {
    Q_OBJECT
private slots:
    void checkCountsRightWrongAndBlank()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        const QStringList g = round.groups();
        // Boxes 0–2 get their own groups and boxes 3 and 4 get each other's groups, so box 5 is
        // the only blank.
        for (int i = 0; i < 3; ++i)
            bringUp(round, i, g.at(i));
        bringUp(round, 3, g.at(4));
        bringUp(round, 4, g.at(3));
        // Checking an unfinished article with wrong boxes plays only the wrong sound and turns
        // Start into End.
        const ArticleEffects checked = round.checkOrContinue();
        QVERIFY(hasEffect<effects::IncorrectSound>(checked));
        QVERIFY(!hasEffect<effects::CorrectSound>(checked));
        QCOMPARE(round.checkCaption(), CheckCaption::Continue);
        QVERIFY(round.resultLinesShown());
        QCOMPARE(round.correctLine(), QStringLiteral("Correct = 3"));
        QCOMPARE(round.wrongLine(), QStringLiteral("Wrong = 2"));
        QCOMPARE(round.blankLine(), QStringLiteral("Blank = 1"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(round.upperBox(i).foreColor, palette::Blue);
        QCOMPARE(round.upperBox(3).foreColor, palette::LightRed);
        QCOMPARE(round.upperBox(4).foreColor, palette::LightRed);
        // The blank box is marked by its background rather than its text colour.
        QCOMPARE(round.upperBox(5).backColor, palette::LightMagenta);
        QCOMPARE(round.startCaption(), StartCaption::End);

        // Continue clears the right marks and the results lines, but a wrong box keeps its red
        // text.
        round.checkOrContinue(); // Continue
        QCOMPARE(round.checkCaption(), CheckCaption::Check);
        QVERIFY(!round.resultLinesShown());
        QCOMPARE(round.upperBox(0).foreColor, palette::Black);
        QCOMPARE(round.upperBox(3).foreColor, palette::LightRed); // a wrong group stays marked
        QCOMPARE(round.upperBox(5).backColor, palette::LightCyan);
        QVERIFY(round.holderMessageShown()); // the holder is empty
    }

    void checkWithNothingPlacedIsSilent()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        // With nothing placed there is nothing wrong or right, so no sound of any kind plays.
        const ArticleEffects checked = round.checkOrContinue();
        QVERIFY(!hasEffect<effects::IncorrectSound>(checked) &&
                !hasEffect<effects::CorrectSound>(checked) && !hasEffect<effects::Beep>(checked));
        QCOMPARE(round.correctLine(), QStringLiteral("Correct = 0"));
        QCOMPARE(round.wrongLine(), QStringLiteral("Wrong = 0"));
        QCOMPARE(round.blankLine(), QStringLiteral("Blank = 6"));
        // Continue returns all six blank boxes to the normal LightCyan background.
        round.checkOrContinue();
        for (int i = 0; i < 6; ++i)
            QCOMPARE(round.upperBox(i).backColor, palette::LightCyan);
    }

    void twoPanelsFinishKeepsTheLiveAccuracy()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        const QStringList g = round.groups();
        for (int i = 0; i < 6; ++i)
            bringUp(round, i, g.at(i));
        drag(round, 0, 1);
        // The six bring-ups and this swap with its undo make eight moves, and 75 is six of those
        // eight.
        drag(round, 0, 1); // 8 moves: 75
        const ArticleEffects finished = round.checkOrContinue();
        QVERIFY(hasEffect<effects::CorrectSound>(finished));
        QVERIFY(!hasEffect<effects::IncorrectSound>(finished));
        QVERIFY(hasEffect<RoundRecorded>(finished));
        // Without a timer, finishing never offers the hall of fame.
        QVERIFY(!hasEffect<HallOfFameCandidate>(finished)); // no timer
        QCOMPARE(round.accuracy(), 75);
        QCOMPARE(round.resultText(), QStringLiteral("Well Done!"));
        QCOMPARE(round.holderText(), QStringLiteral("Well Done!"));
        QCOMPARE(round.holderColor(), palette::Blue);
        QCOMPARE(round.holderFontSize(), 24);
        QCOMPARE(round.startCaption(), StartCaption::Next);
        QCOMPARE(round.checkCaption(), CheckCaption::Report);
        QCOMPARE(round.roundState(), RoundState::Recorded);
        const RoundRecord& record = round.lastRecord();
        QCOMPARE(record.articleNumber, 1);
        // In a two-panel round, column 2 holds the 6 groups and column 3 the 8 moves.
        QCOMPARE(record.column2, QStringLiteral("6"));
        QCOMPARE(record.column3, QStringLiteral("8"));
        QCOMPARE(record.accuracy, 75);
        QCOMPARE(record.end, RoundEnd::Finished);
        QCOMPARE(record.hallOfFameSlot, 3);

        QCOMPARE(warningIn(round.clickUpper(0)), Warning::None); // the Drag mode makes no click
        round.setMoveMode(MoveMode::Click);
        QCOMPARE(warningIn(round.clickUpper(0)), Warning::Next);
        // The check button now opens and closes the report.
        QVERIFY(round.checkOrContinue().empty());
        QVERIFY(round.reportOpen());
        QVERIFY(round.checkOrContinue().empty());
        QVERIFY(!round.reportOpen());
    }

    void onePanelFinishScoresMovesAgainstWrongMoves_data()
    {
        QTest::addColumn<int>("wrongTrips");
        QTest::addColumn<int>("extraMoves");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<QString>("word");
        // Two right drops put the pairs right; each wrong trip adds two moves, one wrong.
        QTest::newRow("7 moves, 2 wrong") << 2 << 1 << 7 << 71 << "Well Done!";
        QTest::newRow("10 moves, 3 wrong") << 3 << 2 << 10 << 70 << "Correct!";
        QTest::newRow("10 moves, none wrong") << 0 << 8 << 10 << 100 << "Perfect!";
    }
    void onePanelFinishScoresMovesAgainstWrongMoves()
    {
        QFETCH(int, wrongTrips);
        QFETCH(int, extraMoves);
        QFETCH(int, moves);
        QFETCH(int, accuracy);
        QFETCH(QString, word);
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        drag(round, 0, 1);
        drag(round, 2, 3);
        for (int i = 0; i < wrongTrips; ++i)
            wrongAndBack(round);
        for (int i = 0; i < extraMoves; ++i)
            outAndBack(round);
        QCOMPARE(round.moveCount(), moves);
        // During a one-panel round, the score shows the number of wrong moves.
        QCOMPARE(round.scoreText(), QString::number(wrongTrips));
        const ArticleEffects finished = round.checkOrContinue();
        QVERIFY(hasEffect<effects::CorrectSound>(finished));
        QCOMPARE(round.accuracy(), accuracy);
        QCOMPARE(round.resultText(), word);
        // A finished one-panel record holds the move count in column 2 and the wrong moves in
        // column 3.
        QCOMPARE(round.lastRecord().column2, QString::number(moves));
        QCOMPARE(round.lastRecord().column3, QString::number(wrongTrips));
        QCOMPARE(round.lastRecord().accuracy, accuracy);
    }

    void onePanelThreeMovesOneWrong()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.setWordsPerBox(4);
        dealArticle(round, 2, random, {3, 0, 1, 2}); // a four-cycle: box i holds group i + 1
        drag(round, 1, 0); // group 2 onto box 0: wrong, but group 1 lands home
        drag(round, 3, 0); // group 0 home
        drag(round, 2, 3); // the last pair
        // Three moves with one wrong gives 2 of 3, 66.7, which rounds to 67 and earns Correct!.
        QCOMPARE(round.moveCount(), 3);
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
        round.checkOrContinue();
        QCOMPARE(round.accuracy(), 67);
        QCOMPARE(round.resultText(), QStringLiteral("Correct!"));
    }

    void endWithNothingPlacedShowsTheSolutionBelow()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        const ArticleEffects ended = round.pressStart();
        // Ending a round deals nothing; the press after this one does.
        QVERIFY(!hasEffect<DealReady>(ended));
        QVERIFY(!hasEffect<effects::IncorrectSound>(ended) &&
                !hasEffect<effects::CorrectSound>(ended) && !hasEffect<effects::Beep>(ended));
        QVERIFY(hasEffect<RoundRecorded>(ended));
        QCOMPARE(round.startCaption(), StartCaption::Next);
        QCOMPARE(round.checkCaption(), CheckCaption::Report);
        // The solution is shown in the lower boxes, each in blue with its own group.
        QVERIFY(round.solutionShown());
        QCOMPARE(round.blankLine(), QStringLiteral("Blank = 6"));
        QCOMPARE(round.holderColor(), palette::Blue);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(round.lowerBox(i).visible);
            QCOMPARE(round.lowerBox(i).text, round.groups().at(i));
            QCOMPARE(round.lowerBox(i).foreColor, palette::Blue);
            QVERIFY(round.upperBox(i).text.isEmpty()); // the attempt stays above
        }
        QCOMPARE(round.lastRecord().end, RoundEnd::DidntFinish);
        // A round that did not finish records zero accuracy and zero in column 3.
        QCOMPARE(round.lastRecord().accuracy, 0);
        QCOMPARE(round.lastRecord().column3, QStringLiteral("0"));
        QCOMPARE(round.accuracy(), 0);
        QVERIFY(round.resultText().isEmpty());
        // The next press deals again.
        QVERIFY(hasEffect<DealReady>(round.pressStart()));
        QVERIFY(!round.solutionShown());
    }

    void endWithWrongGroupsPlaysTheWrongSound()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        drag(round, 0, 1); // one pair right, the other pair wrong
        const ArticleEffects ended = round.pressStart();
        QVERIFY(hasEffect<effects::IncorrectSound>(ended));
        // Both boxes of the unsolved pair count as wrong.
        QCOMPARE(round.wrongCount(), 2);
        // The solution replaces the attempt; the unfinished round reports the wrong boxes.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(round.upperBox(i).text, round.groups().at(i));
        // After End, column 3 and the score hold the two wrong boxes, even though no wrong move
        // was made. Column 2 holds the single move.
        QCOMPARE(round.lastRecord().column2, QStringLiteral("1"));
        QCOMPARE(round.lastRecord().column3, QStringLiteral("2"));
        QCOMPARE(round.scoreText(), QStringLiteral("2"));
    }

    void endOnAFinishedArticleClosesItAsFinished()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        drag(round, 0, 1);
        drag(round, 2, 3);
        const ArticleEffects ended = round.pressStart();
        QVERIFY(hasEffect<effects::CorrectSound>(ended));
        QVERIFY(!hasEffect<effects::IncorrectSound>(ended));
        // Ending an article that is already solved shows no solution and records it as Finished.
        QVERIFY(!round.solutionShown());
        QCOMPARE(round.startCaption(), StartCaption::Next);
        QCOMPARE(round.holderText(), QStringLiteral("Perfect!"));
        // The holder shows Perfect!, while resultText stays empty, unlike a finish reached by
        // check.
        QVERIFY(round.resultText().isEmpty());
        QCOMPARE(round.lastRecord().end, RoundEnd::Finished);
        QCOMPARE(round.roundState(), RoundState::Recorded);
    }

    void aCountdownRunningOutEndsTheRound()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.chooseTwoPanels();
        round.setArticleOrder(ArticleOrder::Select, random);
        round.pressStart();
        // The two trues turn on the timer and make it count down, the same order in which the
        // hall-of-fame test passes timerOn and countingDown.
        round.deal(random, testGeometry(), true, true);
        // timeOut already reports expiry right after this deal, so the next Start press ends the
        // round as timed out.
        QVERIFY(round.timeOut());
        QVERIFY(round.timedOut());
        const ArticleEffects ended = round.pressStart();
        QVERIFY(hasEffect<effects::Beep>(ended)); // nothing wrong: only a beep
        QCOMPARE(round.lastRecord().end, RoundEnd::TimedOut);
        QCOMPARE(round.lastRecord().accuracy, 0);
        QVERIFY(!round.timeOut()); // the round is over
    }

    void aCountdownAfterTheFinishChangesNothing()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        drag(round, 0, 1);
        drag(round, 2, 3);
        round.checkOrContinue();
        // A solved round reports no time-out even though it was dealt with the one-panel helper.
        QVERIFY(!round.timeOut());
        QVERIFY(!round.timedOut());
    }

    void endDuringACountdownDidNotFinish()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        // No panel or order is chosen here, and the round is dealt with a countdown straight away.
        round.pressStart();
        round.deal(random, testGeometry(), true, true);
        round.pressStart();
        QCOMPARE(round.lastRecord().end, RoundEnd::DidntFinish);
        // The record keeps the countdown flag even though the round ended by End.
        QVERIFY(round.lastRecord().countingDown);
    }

    void hallOfFameIsOfferedOnlyForTwoPanelsCountingUp_data()
    {
        QTest::addColumn<bool>("twoPanels");
        QTest::addColumn<bool>("timerOn");
        QTest::addColumn<bool>("countingDown");
        QTest::addColumn<bool>("offered");
        // Only the first row offers the hall of fame: a timer, counting up, with two panels.
        QTest::newRow("Two Panels, counting up") << true << true << false << true;
        QTest::newRow("Two Panels, counting down") << true << true << true << false;
        QTest::newRow("Two Panels, no timer") << true << false << false << false;
        QTest::newRow("One Panel, counting up") << false << true << false << false;
    }
    void hallOfFameIsOfferedOnlyForTwoPanelsCountingUp()
    {
        QFETCH(bool, twoPanels);
        QFETCH(bool, timerOn);
        QFETCH(bool, countingDown);
        QFETCH(bool, offered);
        korvel::test::FakeRandom random;
        ArticleRound round;
        if (twoPanels)
            round.chooseTwoPanels();
        round.setWordsPerBox(4);
        round.setArticleOrder(ArticleOrder::Select, random);
        // In the Select order, one increase moves the article from 1 to 2.
        round.increaseArticle();
        round.pressStart();
        // The scripted shuffle swaps each pair, so the two drags solve a one-panel deal and four
        // bring-ups solve a two-panel one.
        scriptShuffle(random, {1, 0, 3, 2});
        round.deal(random, testGeometry(), timerOn, countingDown);
        if (twoPanels) {
            for (int i = 0; i < 4; ++i)
                bringUp(round, i, round.groups().at(i));
        } else {
            drag(round, 0, 1);
            drag(round, 2, 3);
        }
        const ArticleEffects finished = round.checkOrContinue();
        QVERIFY(hasEffect<RoundRecorded>(finished));
        QCOMPARE(hasEffect<HallOfFameCandidate>(finished), offered);
    }

    void displayOptionsLeaveCheckWithNothingToJudge()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.showDisplayOptions();
        QVERIFY(round.displayOptionsOpen());
        round.closeDisplayOptions();
        // Before any deal, the check button stays disabled after the panel closes.
        QVERIFY(!round.checkEnabled()); // before the first deal

        round.pressStart();
        round.refuseDeal();
        round.showDisplayOptions();
        round.showDisplayOptions(); // a second press closes it, as OK does
        QVERIFY(!round.displayOptionsOpen());
        QVERIFY(!round.checkEnabled()); // the refused deal left no article to check
        QVERIFY(!hasEffect<RoundRecorded>(round.checkOrContinue()));

        round.pressStart();
        round.deal(random, testGeometry());
        round.showDisplayOptions(); // not during a round
        QVERIFY(!round.displayOptionsOpen());
        round.pressStart(); // End
        round.showDisplayOptions();
        // While the panel is open after an End, the check button is disabled, and closing the
        // panel enables it again.
        QVERIFY(!round.checkEnabled());
        round.closeDisplayOptions();
        QVERIFY(round.checkEnabled()); // "Perf &Rep" opens the report again
        round.checkOrContinue();
        QVERIFY(round.reportOpen());

        // The panel takes the report's place; a press of Start while it is open hides it and
        // deals.
        round.showDisplayOptions();
        // Opening the panel closes the open report.
        QVERIFY(!round.reportOpen());
        QVERIFY(hasEffect<DealReady>(round.pressStart()));
        QVERIFY(!round.displayOptionsOpen());
    }

    void theNumberPanelFollowsSelectAndDeals()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QCOMPARE(round.articleNumberText(), QStringLiteral("1"));
        // Outside the Select order, increase leaves the number unchanged.
        round.increaseArticle(); // only in the Select order
        QCOMPARE(round.articleNumberText(), QStringLiteral("1"));
        round.setArticleOrder(ArticleOrder::Select, random);
        round.decreaseArticle();
        // Decreasing from article 1 wraps round to the last one, 13, and increasing from 13 wraps
        // back to 1.
        QCOMPARE(round.articleNumberText(), QStringLiteral("13"));
        round.increaseArticle();
        QCOMPARE(round.articleNumberText(), QStringLiteral("1"));
        round.increaseArticle();
        round.pressStart();
        round.deal(random, testGeometry());
        QCOMPARE(round.articleNumber(), 2);
        // The first press ends the round and the second is Next, which deals article 2 again.
        round.pressStart();
        round.pressStart();
        round.deal(random, testGeometry());
        QCOMPARE(round.articleNumber(), 2); // every Next deals the selected article
        round.chooseOnePanel();
        // Choosing a panel layout resets the shown number to 1.
        QCOMPARE(round.articleNumberText(), QStringLiteral("1"));
    }

    void optionChangesStartAfresh()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        round.setWordsPerBox(2);
        round.toggleShowErrors();
        dealArticle(round, 5, random);
        round.pressStart();
        // The first press starts the round but no deal follows, and the panel choice then resets
        // the round.
        round.chooseOnePanel(); // One Panel over One Panel starts over too
        QCOMPARE(round.startCaption(), StartCaption::Start);
        // The words per box set to 2 above is back to 3 after the reset.
        QCOMPARE(round.wordsPerBox(), 3);
        QCOMPARE(round.picker().order(), ArticleOrder::InOrder);
        QCOMPARE(round.picker().number(), 0);
        QVERIFY(round.errorsShown());
        QCOMPARE(round.movesText(), QStringLiteral("0"));
        QCOMPARE(round.scoreText(), QStringLiteral("0"));
        QVERIFY(!round.checkEnabled());
        QVERIFY(!round.upperBox(0).visible);
        QCOMPARE(round.moveMode(), MoveMode::Drag);
    }
};

KORVEL_TEST_CLASS(ArticleCheckTest)
#include "ArticleCheckTest.moc"
