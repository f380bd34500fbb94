/*
 * Drives dealt rounds through drags, clicks, checks and mode switches, then checks move counts,
 * accuracy, colours, warnings and where each group ends up. Deals go through the fixture with
 * FakeRandom, so the boxes are known: startTwoPanels puts six distinct groups in the lower panel,
 * and startOnePanelPairs leaves boxes 0 and 1, and 2 and 3, holding each other's groups. A drag is
 * a press on a source box followed by a drop; a click first takes a group into the holder, then
 * puts it down. everyGroupInSight shows whether any group was lost or doubled.
 */
#include <QTest>

#include <random>

#include "ArticleFixture.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;

namespace {
// Upper boxes count by non-empty text, since Two Panels shows them empty; lower boxes count only
// when visible, since a lower box hidden by a drag keeps its text. Sorting lets callers compare
// against the sorted groups as a multiset.
QStringList everyGroupInSight(const ArticleRound& round)
{
    QStringList texts;
    for (int i = 0; i < round.groupCount(); ++i) {
        if (!round.upperBox(i).text.isEmpty())
            texts.append(round.upperBox(i).text);
        if (round.lowerBox(i).visible)
            texts.append(round.lowerBox(i).text);
    }
    if (!round.holderText().isEmpty())
        texts.append(round.holderText());
    texts.sort();
    return texts;
}
} // namespace

class ArticleMovesTest : public QObject {
    Q_OBJECT
private slots:
    void twoPanelsAccuracyFollowsEveryMove()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        QCOMPARE(round.moveCount(), 0);
        QList<int> shown;
        for (int i = 0; i < 6; ++i) {
            const int from = lowerHolding(round, round.groups().at(i));
            const ArticleEffects moved = bringUp(round, i, round.groups().at(i));
            QCOMPARE(round.dragSource(), DragSource::None);
            QCOMPARE(round.upperBox(i).text, round.groups().at(i));
            QVERIFY(!round.lowerBox(from).visible); // hidden, keeping its text
            QCOMPARE(round.lowerBox(from).text, round.groups().at(i));
            // Each bring-up is right, so scoreFill is the share placed, i x 100 / 6 rounded: 1/6 =
            // 16.67 gives 17, 5/6 = 83.3 gives 83.
            shown.append(round.scoreFill());
        }
        QCOMPARE(shown, (QList<int>{17, 33, 50, 67, 83, 100}));
        QCOMPARE(round.movesText(), QStringLiteral("6"));
    }

    void twoPanelsAccuracyAfterEachExtraMove()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        for (int i = 0; i < 6; ++i)
            bringUp(round, i, round.groups().at(i));
        QList<int> shown;
        for (int m = 7; m <= 12; ++m) {
            // Each extra drag adds a move, and accuracy equals groups x 100 / moves rounded: 600 /
            // 7 = 85.7 gives 86, 600 / 11 = 54.5 gives 55.
            drag(round, 2, 3);
            shown.append(round.accuracy());
        }
        QCOMPARE(shown, (QList<int>{86, 75, 67, 60, 55, 50}));
    }

    void twoPanelsClickCountsEveryGroupTakenUp()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        round.setMoveMode(MoveMode::Click);
        const QString group = round.groups().at(0);
        const int from = lowerHolding(round, group);
        // In Two Panels taking a group up by click is a move, and unlike a drag it empties the
        // lower box's text as well as hiding it.
        round.clickLower(from);
        QCOMPARE(round.moveCount(), 1);
        QCOMPARE(round.holderText(), group);
        QVERIFY(!round.lowerBox(from).visible);
        QVERIFY(round.lowerBox(from).text.isEmpty());
        QVERIFY(!round.holderMessageShown());

        round.clickUpper(0); // put down: no move
        QCOMPARE(round.moveCount(), 1);
        QCOMPARE(round.upperBox(0).text, group);
        QCOMPARE(round.upperBox(0).backColor, palette::White);
        QVERIFY(round.holderText().isEmpty());

        round.clickUpper(0); // taken up again: a move
        QCOMPARE(round.moveCount(), 2);
        QCOMPARE(round.holderText(), group);
        QCOMPARE(round.upperBox(0).backColor, palette::LightCyan);
        // Groups over 15 characters use 14 point in the holder, others 18.
        QCOMPARE(round.holderFontSize(), group.size() > 15 ? 14 : 18);
    }

    void onePanelClickPutsCountAndWrongOnesTurnRed_data()
    {
        QTest::addColumn<bool>("errorsShown");
        QTest::newRow("Show Errors on") << true;
        QTest::newRow("Show Errors off") << false;
    }
    void onePanelClickPutsCountAndWrongOnesTurnRed()
    {
        QFETCH(bool, errorsShown);
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        // Both rows share expectations, since in Click mode a wrong put turns red and sounds
        // whether Show Errors is on or off.
        if (!errorsShown)
            round.toggleShowErrors();
        round.setMoveMode(MoveMode::Click);
        const QString g1 = round.groups().at(1);

        round.clickUpper(0); // taken out: no move, the box turns light cyan
        QCOMPARE(round.holderText(), g1);
        QCOMPARE(round.moveCount(), 0);
        QCOMPARE(round.upperBox(0).backColor, palette::LightCyan);

        const ArticleEffects wrong = round.clickUpper(2); // group 1 does not belong in box 2
        QCOMPARE(round.moveCount(), 1);
        QCOMPARE(round.upperBox(2).text, g1);
        QCOMPARE(round.upperBox(2).foreColor, palette::LightRed);
        QVERIFY(hasEffect<effects::IncorrectSound>(wrong)); // whatever Show Errors says
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
        // Putting a group down on an occupied box takes that box's group into the holder: box 2
        // held group 3, which now waits and goes home in box 3 next.
        QCOMPARE(round.holderText(), round.groups().at(3));

        const ArticleEffects right = round.clickUpper(3);
        QCOMPARE(round.moveCount(), 2);
        QVERIFY(!hasEffect<effects::IncorrectSound>(right));
        QCOMPARE(round.upperBox(3).foreColor, palette::Black);
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
    }

    // Unlike Click mode, a wrong drop's red colour and sound follow Show Errors; with it off the
    // text stays black.
    void onePanelWrongDropFollowsShowErrors_data()
    {
        QTest::addColumn<bool>("errorsShown");
        QTest::addColumn<int>("colour");
        QTest::newRow("Show Errors on") << true << palette::LightRed;
        QTest::newRow("Show Errors off") << false << palette::Black;
    }
    void onePanelWrongDropFollowsShowErrors()
    {
        QFETCH(bool, errorsShown);
        QFETCH(int, colour);
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        if (!errorsShown)
            round.toggleShowErrors();
        // The tooltip names what the toggle would switch to, so it reads OFF while errors are
        // shown.
        QCOMPARE(round.showErrorsTip(), errorsShown ? QStringLiteral("Show Errors - OFF")
                                                    : QStringLiteral("Show Errors - ON"));
        // A press gives no effects and only marks the source light green; the drop restores white.
        QVERIFY(round.pressUpper(0).empty());
        QCOMPARE(round.upperBox(0).backColor, palette::LightGreen);
        QCOMPARE(round.dragSource(), DragSource::Upper);
        const ArticleEffects dropped = round.dropOnUpper(2); // group 1 onto box 2: wrong
        QCOMPARE(hasEffect<effects::IncorrectSound>(dropped), errorsShown);
        QCOMPARE(round.upperBox(2).foreColor, colour);
        QCOMPARE(round.upperBox(0).backColor, palette::White);
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
        QCOMPARE(round.accuracy(), 1); // the wrong moves, while the article is played
        QCOMPARE(round.moveCount(), 1);
        QCOMPARE(round.dragSource(), DragSource::None);

        const ArticleEffects right = drag(round, 2, 1); // group 1 home: right
        QVERIFY(!hasEffect<effects::IncorrectSound>(right));
        QCOMPARE(round.moveCount(), 2);
        QCOMPARE(round.scoreText(), QStringLiteral("1"));
    }

    void dropOnTheSameTextMovesNothing()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        // Dropping a box on itself ends the drag with nothing moved and the box back to white.
        round.pressUpper(1);
        const ArticleEffects onItself = round.dropOnUpper(1);
        QVERIFY(onItself.empty());
        QCOMPARE(round.moveCount(), 0);
        QCOMPARE(round.upperBox(1).backColor, palette::White);
        QCOMPARE(round.dragSource(), DragSource::None);

        // Two Panels, one word per box: a second "in" brought onto the box that holds "in".
        ArticleRound two;
        two.chooseTwoPanels();
        two.setWordsPerBox(1);
        dealArticle(two, 1, random);
        // Article 1 in single words holds "in" twice, so a second copy stays in the lower panel
        // after the first is brought up.
        QCOMPARE(two.groups().at(2), QStringLiteral("in"));
        bringUp(two, 2, QStringLiteral("in"));
        QCOMPARE(two.moveCount(), 1);
        const int other = lowerHolding(two, QStringLiteral("in"));
        QVERIFY(other >= 0);
        two.pressLower(other);
        QCOMPARE(two.lowerBox(other).backColor, palette::LightGreen);
        // The target already shows the same text, so the drop moves nothing: the lower box stays
        // shown, back in white, and no move is counted.
        two.dropOnUpper(2);
        QCOMPARE(two.moveCount(), 1);
        QVERIFY(two.lowerBox(other).visible);
        QCOMPARE(two.lowerBox(other).backColor, palette::White);
        QCOMPARE(two.dragSource(), DragSource::None);
    }

    void emptyUpperBoxCannotBeDragged()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        // Two Panels upper boxes start empty on light cyan, so a press there starts no drag.
        const ArticleEffects pressed = round.pressUpper(0);
        QVERIFY(pressed.empty());
        QCOMPARE(round.dragSource(), DragSource::None);
        QCOMPARE(round.upperBox(0).backColor, palette::LightCyan);
    }

    void upperDragsNeverGoDownAndTheHolderEndsLowerDrags()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        bringUp(round, 0, round.groups().at(0));
        round.pressUpper(0);
        // Dragging an upper group over the lower panel cancels the drag: nothing goes down and the
        // source returns to white.
        QVERIFY(round.dragOverLowerPanel().empty());
        QCOMPARE(round.dragSource(), DragSource::None);
        QCOMPARE(round.upperBox(0).backColor, palette::White);

        const int j = lowerHolding(round, round.groups().at(1));
        round.pressLower(j);
        // Passing over the holder cancels a lower drag the same way, so the next drop finds no
        // source; the one move counted is the earlier bring-up.
        QVERIFY(round.dragOverHolder().empty());
        QCOMPARE(round.dragSource(), DragSource::None);
        QCOMPARE(round.lowerBox(j).backColor, palette::White);
        round.dropOnUpper(1); // the drag was cancelled: the drop moves nothing
        QCOMPARE(round.moveCount(), 1);
        QVERIFY(round.upperBox(1).text.isEmpty());
    }

    void choosingDragPutsAHeldGroupBack()
    {
        korvel::test::FakeRandom random;
        ArticleRound two;
        startTwoPanels(two, random);
        two.setMoveMode(MoveMode::Click);
        const QString g = two.groups().at(2);
        const int from = lowerHolding(two, g);
        two.clickLower(from);
        QCOMPARE(two.moveCount(), 1);
        // Switching to drag puts the held group back in the lower box it came from, text restored,
        // and takes back the move that taking it up counted, so moves and accuracy return to 0.
        two.setMoveMode(MoveMode::Drag);
        QVERIFY(two.holderText().isEmpty());
        QVERIFY(two.lowerBox(from).visible);
        QCOMPARE(two.lowerBox(from).text, g);
        QCOMPARE(two.moveCount(), 0); // taking it up is taken back
        QCOMPARE(two.accuracy(), 0);
        QCOMPARE(two.holderMessage(), QStringLiteral("Drag And Drop\rMode Is Activated"));

        ArticleRound one;
        startOnePanelPairs(one, random);
        one.setMoveMode(MoveMode::Click);
        QCOMPARE(one.holderMessage(), QStringLiteral("Selected Word(s) Displayed Here"));
        // Clicking box 2 takes up group 3 and empties box 2, which the switch to drag later
        // refills with the held group.
        one.clickUpper(2);
        one.clickUpper(3); // group 3 home, group 2 now held: one move
        QCOMPARE(one.moveCount(), 1);
        one.setMoveMode(MoveMode::Drag);
        QCOMPARE(one.upperBox(2).text, one.groups().at(2)); // the held group fills the empty box
        QCOMPARE(one.upperBox(2).backColor, palette::White);
        QCOMPARE(one.moveCount(), 1); // taking up was no move here
    }

    void aGroupPutBackByDragIsNotBroughtBackByTheCheck()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startTwoPanels(round, random);
        round.setMoveMode(MoveMode::Click);
        // The snapshot is taken before anything is held, so the final comparison fails if the
        // group put back by the mode switch shows up twice or not at all after the check and
        // Continue.
        const QStringList all = everyGroupInSight(round);
        round.clickLower(lowerHolding(round, round.groups().at(0))); // held
        round.checkOrContinue();           // unfinished: the holder's text is kept
        round.checkOrContinue();           // Continue
        round.setMoveMode(MoveMode::Drag); // the held group goes back down
        round.setMoveMode(MoveMode::Click);
        round.clickUpper(0);
        QCOMPARE(everyGroupInSight(round), all);
    }

    // Whatever the player does, no group is lost or doubled while a round runs, and every check
    // accounts for each box once.
    void groupsAreNeitherLostNorDoubled_data()
    {
        QTest::addColumn<bool>("twoPanels");
        QTest::addColumn<int>("wordsPerBox");
        QTest::newRow("One Panel, threes") << false << 3;
        QTest::newRow("One Panel, one word") << false << 1;
        QTest::newRow("Two Panels, pairs") << true << 2;
        QTest::newRow("Two Panels, one word") << true << 1;
    }
    void groupsAreNeitherLostNorDoubled()
    {
        QFETCH(bool, twoPanels);
        QFETCH(int, wordsPerBox);
        // A separate Mersenne Twister seeded with seed x 7919 picks the actions, so choices take
        // no draws from the deal source and each seed replays the same 1500 steps.
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SeededRandom random(seed);
            std::mt19937 player(seed * 7919u);
            ArticleRound round;
            if (twoPanels)
                round.chooseTwoPanels();
            round.setWordsPerBox(wordsPerBox);
            round.setArticleOrder(ArticleOrder::Random, random);
            round.pressStart();
            round.deal(random, testGeometry());
            for (int step = 0; step < 1500; ++step) {
                if (!round.roundRunning()) {
                    round.pressStart();
                    round.deal(random, testGeometry());
                }
                // The reference groups are read after any new deal, for this step's multiset
                // check.
                QStringList groups = round.groups();
                groups.sort();
                const int n = round.groupCount();
                // a runs from -1 to n - 1, so source indices also try a box outside the panel; b
                // stays inside.
                const int a = int(player() % unsigned(n + 1)) - 1; // -1 reaches outside
                const int b = int(player() % unsigned(n));
                // Drags from each panel are twice as likely as other actions; case 8 ends a lower
                // drag on the upper panel or on a lower box, and the default only presses Continue
                // when the check waits.
                switch (player() % 12) {
                case 0:
                    round.clickUpper(a);
                    break;
                case 1:
                    round.clickLower(a);
                    break;
                case 2:
                case 3:
                    round.pressUpper(a);
                    round.dropOnUpper(b);
                    break;
                case 4:
                case 5:
                    round.pressLower(a);
                    round.dropOnUpper(b);
                    break;
                case 6:
                    round.pressUpper(a);
                    round.dragOverLowerPanel();
                    round.dropOnUpper(b);
                    break;
                case 7:
                    round.pressLower(a);
                    round.dragOverHolder();
                    round.dropOnUpper(b);
                    break;
                case 8:
                    round.pressLower(a);
                    (player() % 2 ? round.dropOnUpperPanel() : round.dropOnLower(b));
                    break;
                case 9:
                    round.setMoveMode(player() % 2 ? MoveMode::Click : MoveMode::Drag);
                    break;
                case 10:
                    round.checkOrContinue();
                    if (round.checkCaption() == CheckCaption::Continue) {
                        QCOMPARE(round.correctCount() + round.wrongCount() + round.blankCount(), n);
                    }
                    break;
                default:
                    if (round.checkCaption() == CheckCaption::Continue)
                        round.checkOrContinue();
                    break;
                }
                // The invariants are checked only while a round runs, and accuracy is held to
                // 0..100 only in Two Panels.
                if (round.roundRunning()) {
                    QVERIFY2(everyGroupInSight(round) == groups,
                             qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(step)));
                    QVERIFY(round.moveCount() >= 0);
                    if (twoPanels)
                        QVERIFY(round.accuracy() >= 0 && round.accuracy() <= 100);
                }
            }
        }
    }

    void movesAreRefusedWhileTheCheckWaitsAndAfterTheRound()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        startOnePanelPairs(round, random);
        // Checking at once after the deal puts the caption on Continue; until it is pressed,
        // presses and clicks return the Continue warning and change nothing, so box 0 keeps group
        // 1.
        round.checkOrContinue();
        QCOMPARE(round.checkCaption(), CheckCaption::Continue);
        const ArticleEffects press = round.pressUpper(0);
        // warningIn reports only a notice titled Activity Directions whose text matches a warning
        // and that is flagged to warn and beep first.
        QCOMPARE(warningIn(press), Warning::Continue);
        QCOMPARE(round.dragSource(), DragSource::None);
        round.setMoveMode(MoveMode::Click);
        QCOMPARE(warningIn(round.clickUpper(0)), Warning::Continue);
        QCOMPARE(round.moveCount(), 0);
        QCOMPARE(round.upperBox(0).text, round.groups().at(1));
        QCOMPARE(warningText(Warning::Continue),
                 QStringLiteral("Please Click Continue to Resume Activity"));

        round.checkOrContinue(); // Continue
        round.pressStart();      // End
        // After Continue and End the round is over, and presses and clicks answer with the Next
        // warning instead.
        QCOMPARE(warningIn(round.clickUpper(0)), Warning::Next);
        round.setMoveMode(MoveMode::Drag);
        const ArticleEffects late = round.pressUpper(1);
        QCOMPARE(warningIn(late), Warning::Next); // no late drag after the round
        QCOMPARE(round.dragSource(), DragSource::None);
        QCOMPARE(warningText(Warning::Next),
                 QStringLiteral("Please Click Next to Resume Activity"));
    }
};

KORVEL_TEST_CLASS(ArticleMovesTest)
#include "ArticleMovesTest.moc"
