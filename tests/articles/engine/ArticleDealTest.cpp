/*
 * Checks how an article is cut into word groups, how their boxes are laid out in twips, how the
 * shuffle and the separation pass place groups, and what a deal leaves in each box. Deals with
 * known results use FakeRandom scripted through the fixture, while the property tests loop over
 * SeededRandom seeds. Rounds are driven in the order the engine needs: choose panels and words per
 * box, select the article, pressStart, then deal with the 7000 by 8000 test geometry.
 */
#include <QTest>

#include "ArticleFixture.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::articles;
using namespace korvel::articles::test;

namespace {
// Keeps each top that differs from the one before, giving one top per row. This relies on the
// layout listing boxes row by row, since a top that came back later would count as a new row.
QList<int> rowTops(const BoxLayout& layout)
{
    QList<int> tops;
    for (const QRect& r : layout.boxes)
        if (tops.isEmpty() || tops.last() != r.top())
            tops.append(r.top());
    return tops;
}
} // namespace

class ArticleDealTest : public QObject {
    Q_OBJECT
private slots:
    // Where the word count is not a multiple of k, the last group is joined as if padded with
    // empty words, so it ends in one space per missing word: "forth." plus three spaces in fours,
    // plus one in pairs. Article 2 has exactly 16 words, so fours give four groups, and article
    // 13's 66 words divide evenly into ones and pairs.
    void groupsEndInBlanksWhenShort_data()
    {
        QTest::addColumn<int>("article");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("groupCount");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("article 7 in pairs") << 7 << 2 << 9 << "We believe"
                                            << "forth. ";
        QTest::newRow("article 6 in fours") << 6 << 4 << 6 << "We believe in the"
                                            << "forth.   ";
        QTest::newRow("article 2 in fours: no empty fifth") << 2 << 4 << 4 << "We believe that men"
                                                            << "not for Adam's transgression.";
        QTest::newRow("article 1 in threes") << 1 << 3 << 6 << "We believe in"
                                             << "the Holy Ghost.";
        QTest::newRow("article 13 one word") << 13 << 1 << 66 << "We"
                                             << "things.";
        QTest::newRow("article 13 in pairs") << 13 << 2 << 33 << "We believe"
                                             << "these things.";
    }
    void groupsEndInBlanksWhenShort()
    {
        QFETCH(int, article);
        QFETCH(int, k);
        QFETCH(int, groupCount);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList groups = groupWords(articleWords(article), k);
        QCOMPARE(int(groups.size()), groupCount);
        QCOMPARE(groups.first(), first);
        QCOMPARE(groups.last(), last);
    }

    void layoutsFollowOptionAndArticle_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("article");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("tops");
        // Every width below equals 7000 / perRow - 100 rounded to whole twips: 7000 / 7 - 100 =
        // 900 for single words, and 7000 / 3 - 100 = 2233.33, kept as 2233, for threes. One Panel
        // rows begin at 2000; in Two Panels the first top changes with the case, -30 for ten rows
        // and 130 for nine, half a row pitch apart.
        const auto two = int(GameOption::TwoPanels);
        const auto one = int(GameOption::OnePanel);
        // Play area 8000 high: boxes 280 high, rows 320 apart.
        QTest::newRow("article 1, One Panel, threes")
            << one << 3 << 1 << 6 << 3 << 2233 << QList<int>{2000, 2320};
        QTest::newRow("article 13, Two Panels, one word")
            << two << 1 << 13 << 66 << 7 << 900
            << QList<int>{-30, 290, 610, 930, 1250, 1570, 1890, 2210, 2530, 2850};
        QTest::newRow("article 13, Two Panels, pairs")
            << two << 2 << 13 << 33 << 4 << 1650
            << QList<int>{130, 450, 770, 1090, 1410, 1730, 2050, 2370, 2690};
        QTest::newRow("article 13, One Panel, one word")
            << one << 1 << 13 << 66 << 7 << 900
            << QList<int>{2000, 2320, 2640, 2960, 3280, 3600, 3920, 4240, 4560, 4880};
        QTest::newRow("article 12, Two Panels, fours")
            << two << 4 << 12 << 5 << 2 << 3400 << QList<int>{800, 1120, 1440};
    }
    void layoutsFollowOptionAndArticle()
    {
        QFETCH(int, option);
        QFETCH(int, k);
        QFETCH(int, article);
        QFETCH(int, boxes);
        QFETCH(int, perRow);
        QFETCH(int, width);
        QFETCH(QList<int>, tops);
        const BoxLayout layout = layoutBoxes(GameOption(option), k, article, boxes, 7000, 8000);
        QCOMPARE(int(layout.boxes.size()), boxes);
        QCOMPARE(layout.boxesPerRow, perRow);
        QCOMPARE(layout.boxWidth, width);
        QCOMPARE(layout.boxHeight, 280);
        QCOMPARE(rowTops(layout), tops);
        // Boxes start 100 twips from the left and sit 50 apart, so box 1 begins at 1050 for single
        // words. Box perRow opens the second row, which every table row has because boxes exceeds
        // perRow.
        QCOMPARE(layout.boxes.first().left(), 100);
        QCOMPARE(layout.boxes.at(1).left(), 100 + width + 50);
        QCOMPARE(layout.boxes.at(perRow).left(), 100); // each row starts again at the left
        // The last row holds what is left over.
        const int lastRow = boxes % perRow == 0 ? perRow : boxes % perRow;
        // 66 single-word boxes at 7 per row leave 66 % 7 = 3 on the last row, at top 2850 in Two
        // Panels; six threes divide evenly, so their last row is full with 3.
        int inLast = 0;
        for (const QRect& r : layout.boxes)
            inLast += r.top() == tops.last() ? 1 : 0;
        QCOMPARE(inLast, lastRow);
    }

    // Word entry has its own grid: five boxes of 1300 per row from a left margin of 175, gaps of
    // 15, rows from 100 and 320 apart, so 66 boxes take 14 rows and the last holds one.
    void wordEntryLayout()
    {
        const BoxLayout layout = layoutBoxes(GameOption::WordEntry, 1, 13, 66, 7000, 8000);
        QCOMPARE(layout.boxesPerRow, 5);
        QCOMPARE(layout.boxWidth, 1300);
        QCOMPARE(layout.boxes.at(0), QRect(175, 100, 1300, 280));
        QCOMPARE(layout.boxes.at(1).left(), 175 + 1300 + 15);
        QCOMPARE(layout.boxes.at(5).topLeft(), QPoint(175, 420));
        QCOMPARE(rowTops(layout).size(), 14);
    }

    // Halves go to the even neighbour below zero too, -30.5 giving -30, while other fractions go
    // to the nearest whole.
    void twipsRoundHalvesToEven()
    {
        QCOMPARE(roundTwips(2.5), 2);
        QCOMPARE(roundTwips(3.5), 4);
        QCOMPARE(roundTwips(-30.5), -30);
        QCOMPARE(roundTwips(2233.4), 2233);
        // 6402 / 4 - 100 = 1500.5 and 6406 / 4 - 100 = 1501.5: both go to the even neighbour.
        QCOMPARE(layoutBoxes(GameOption::OnePanel, 2, 1, 1, 6402, 8000).boxWidth, 1500);
        QCOMPARE(layoutBoxes(GameOption::OnePanel, 2, 1, 1, 6406, 8000).boxWidth, 1502);
    }

    void shuffleTakesBoxZeroForN()
    {
        korvel::test::FakeRandom random;
        // n = 3: r = 0.9 gives s = 3, box 0; 0.0 gives box 1; box 1 again is drawn over.
        random.setScript({0.9, 0.0, 0.0, 0.5});
        // One draw is taken per placement, plus a redraw when the box is taken, so three groups
        // use four draws; after the refused second 0.0, c lands in box 2 by Int(3 x 0.5 + 1) = 2.
        const QStringList boxes = shuffleGroups({"a", "b", "c"}, random);
        QCOMPARE(boxes, (QStringList{"a", "b", "c"}));
        QCOMPARE(random.draws, 4);
        QCOMPARE(random.reseeds, 1);
    }

    // The expected lists fit a pass from the last box down in which a box holding its own group
    // trades with the box after it, and the last trades with box 0: a, b, c becomes c, b, a, then
    // c, a, b.
    void separationMovesGroupsOffTheirBoxes()
    {
        QStringList boxes{"a", "c", "b", "d"};
        separateBoxes(boxes, {"a", "b", "c", "d"});
        // The last box holds its own group: it trades with box 0; the rest are off already.
        QCOMPARE(boxes, (QStringList{"d", "c", "b", "a"}));
        QStringList sorted{"a", "b", "c"};
        separateBoxes(sorted, {"a", "b", "c"});
        QCOMPARE(sorted, (QStringList{"c", "a", "b"}));
    }

    // Every row is a case whose groups all differ in text, so a box equal to its own group can
    // only come from the deal.
    void noBoxHoldsItsOwnGroupWhenGroupsDiffer_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("article");
        QTest::addColumn<int>("k");
        QTest::newRow("One Panel, article 1, pairs") << int(GameOption::OnePanel) << 1 << 2;
        QTest::newRow("One Panel, article 1, threes") << int(GameOption::OnePanel) << 1 << 3;
        QTest::newRow("Two Panels, article 1, fours") << int(GameOption::TwoPanels) << 1 << 4;
        QTest::newRow("Two Panels, article 2, fours") << int(GameOption::TwoPanels) << 2 << 4;
        QTest::newRow("One Panel, article 13, threes") << int(GameOption::OnePanel) << 13 << 3;
    }
    void noBoxHoldsItsOwnGroupWhenGroupsDiffer()
    {
        QFETCH(int, option);
        QFETCH(int, article);
        QFETCH(int, k);
        const bool twoPanels = GameOption(option) == GameOption::TwoPanels;
        // Fixed seeds make each shuffle repeatable, and the failure message names the seed and box
        // to replay.
        for (unsigned seed = 1; seed <= 300; ++seed) {
            SeededRandom random(seed);
            ArticleRound round;
            if (twoPanels)
                round.chooseTwoPanels();
            round.setWordsPerBox(k);
            round.setArticleOrder(ArticleOrder::Select, random);
            while (round.picker().number() != article)
                round.increaseArticle();
            round.pressStart();
            round.deal(random, testGeometry());
            QStringList dealt;
            for (int i = 0; i < round.groupCount(); ++i) {
                // Two Panels deals into the lower panel and One Panel into the upper.
                const WordBox& box = twoPanels ? round.lowerBox(i) : round.upperBox(i);
                QVERIFY(box.visible);
                QVERIFY2(box.text != round.groups().at(i),
                         qPrintable(QStringLiteral("seed %1 box %2").arg(seed).arg(i)));
                dealt.append(box.text);
            }
            // Every group dealt exactly once.
            QStringList sortedDealt = dealt, sortedGroups = round.groups();
            // Sorting both lists compares them as multisets, so a repeated text must appear as
            // often in the boxes as in the groups.
            sortedDealt.sort();
            sortedGroups.sort();
            QCOMPARE(sortedDealt, sortedGroups);
        }
    }

    void repeatedWordsMayStayOnTheirBox()
    {
        // "the" repeats: separation compares texts, so a box may hold a word equal to its own.
        QStringList boxes{"in", "the", "the"};
        separateBoxes(boxes, {"in", "the", "the"});
        QCOMPARE(boxes, (QStringList{"the", "in", "the"}));
        QCOMPARE(boxes.at(2), QStringLiteral("the"));
    }

    void firstDealOfTheWindow()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QCOMPARE(round.option(), GameOption::OnePanel);
        QCOMPARE(round.wordsPerBox(), 3);
        QCOMPARE(round.picker().order(), ArticleOrder::InOrder);
        QCOMPARE(round.moveMode(), MoveMode::Drag);
        QCOMPARE(round.startCaption(), StartCaption::Start);
        QVERIFY(!round.checkEnabled());

        // pressStart only announces DealReady and turns the caption to End; the boxes are filled
        // by deal, which reads the scripted draws.
        ArticleEffects press = round.pressStart();
        QVERIFY(hasEffect<DealReady>(press));
        QCOMPARE(round.startCaption(), StartCaption::End);
        scriptShuffle(random, {1, 2, 0, 4, 5, 3});
        round.deal(random, testGeometry());
        QCOMPARE(round.articleNumber(), 1);
        QCOMPARE(quoteCaption(round.articleNumber()), QStringLiteral("Famous Quotes - Quote 1"));
        QCOMPARE(round.groupCount(), 6);
        QCOMPARE(round.hallOfFameSlot(), 3);
        QCOMPARE(rowTops(round.layout()), (QList<int>{2000, 2320}));
        QVERIFY(round.checkEnabled());
        QCOMPARE(round.movesText(), QString());
        // Groups 0..5 went to boxes 1, 2, 0, 4, 5, 3: no box holds its own, nothing separated.
        const QStringList g = round.groups();
        const QStringList expected{g[2], g[0], g[1], g[5], g[3], g[4]};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(round.upperBox(i).text, expected.at(i));
            QCOMPARE(round.upperBox(i).backColor, palette::White);
            QVERIFY(round.upperBox(i).visible);
            QVERIFY(!round.lowerBox(i).visible);
        }
        // Boxes past the group count stay hidden.
        QVERIFY(!round.upperBox(6).visible);
    }

    void twoPanelsDealsBelowAndLeavesTheUpperBoxesEmpty()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QVERIFY(round.chooseTwoPanels());
        QVERIFY(!round.chooseTwoPanels()); // already in force: nothing happens
        round.setWordsPerBox(1);
        dealArticle(round, 13, random);
        QCOMPARE(round.groupCount(), 66);
        // The first top, -30, matches the Two Panels single-word row of the layout table; upper
        // boxes show empty on light cyan while the lower boxes carry the words.
        QCOMPARE(round.layout().boxes.first().top(), -30);
        QCOMPARE(round.hallOfFameSlot(), 49);
        for (int i = 0; i < 66; ++i) {
            QVERIFY(round.upperBox(i).visible);
            QVERIFY(round.upperBox(i).text.isEmpty());
            QCOMPARE(round.upperBox(i).backColor, palette::LightCyan);
            QVERIFY(round.lowerBox(i).visible);
            QVERIFY(!round.lowerBox(i).text.isEmpty());
        }
    }

    void wordEntryDealsInReadingOrder()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        // Choosing the all-words filter also sets one word per box, and word entry deals in
        // reading order without drawing.
        round.chooseEntryFilter(EntryFilter::AllWords);
        QCOMPARE(round.wordsPerBox(), 1);
        dealArticle(round, 3, random);
        QCOMPARE(random.draws, 0); // no shuffle
        QCOMPARE(round.groupCount(), 23);
        QCOMPARE(round.layout().boxes.first(), QRect(175, 100, 1300, 280));
        QCOMPARE(round.upperBox(0).text, QStringLiteral("§§"));
        QCOMPARE(round.hallOfFameSlot(), 9);
    }

    void refusedTimerPromptDealsNothing()
    {
        korvel::test::FakeRandom random;
        ArticleRound round;
        QVERIFY(hasEffect<DealReady>(round.pressStart()));
        // Refusing leaves the round undealt with a Next caption, so the next press deals article
        // 1.
        round.refuseDeal();
        QCOMPARE(round.startCaption(), StartCaption::Next);
        QVERIFY(!round.checkEnabled());
        QCOMPARE(round.articleNumber(), 0); // the caption keeps "Articles of Faith"
        QVERIFY(!round.upperBox(0).visible);
        // The next press deals article 1.
        QVERIFY(hasEffect<DealReady>(round.pressStart()));
        round.deal(random, testGeometry());
        QCOMPARE(round.articleNumber(), 1);
    }

    void randomOrderShowsTheNoticeAtTheFourteenthDeal()
    {
        SeededRandom random(3);
        ArticleRound round;
        round.setArticleOrder(ArticleOrder::Random, random);
        // Each pass presses Start to deal and again to end, and only the fourteenth deal carries
        // AllDisplayed.
        for (int i = 1; i <= 14; ++i) {
            round.pressStart(); // deal
            const ArticleEffects dealt = round.deal(random, testGeometry());
            QCOMPARE(hasEffect<effects::AllDisplayed>(dealt), i == 14);
            round.pressStart(); // end
        }
    }
};

KORVEL_TEST_CLASS(ArticleDealTest)
#include "ArticleDealTest.moc"
