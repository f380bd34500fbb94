/*
 * Tests PairquestRound without any window: word lists and icon draws, placing items under tile
 * pairs, uncovering tiles, turns, exchanges, winner texts, accuracy and the report, the ordered
 * effects a click returns and the PairquestView it leaves, and the family names file. Every random
 * number comes from a FakeRandom script consumed in order and giving 0 once empty, so each test
 * queues exactly the draws the round will take, placement draws first. Queuing (t + 0.5) / n for
 * tile t puts item p under tiles 2p and 2p + 1, the tiles most tests click. Click effects are
 * compared as text through describe(), one token per effect.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "activities/matching/engine/FamilyNamesFile.h"
#include "activities/matching/engine/PairquestRound.h"
#include "files/EffectText.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::matching;
using korvel::effects::describe;
using Script = korvel::test::FakeRandom;

namespace {
// Draws from the system's generator.
struct AnyRandom : korvel::RandomSource {
    // Unscripted draws, for checks that must hold for any placement; reseed has nothing to do.
    double next() override { return QRandomGenerator::global()->generateDouble(); }
    void reseed() override {}
};

// W1 to Wcount in order; a count of 0 gives an empty list.
QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QStringLiteral("W%1").arg(i);
    return items;
}

// The tiles that hold each word.
QMap<QString, QList<int>> tilesByWord(const PairquestRound& game)
{
    // Only tiles below tileCount are looked at, and empty tiles gather under the empty word.
    QMap<QString, QList<int>> map;
    for (int t = 0; t < game.tileCount(); ++t)
        map[game.tileWord(t)].append(t);
    return map;
}

// Places items so that item p lies under tiles 2p and 2p + 1.
void placeInOrder(PairquestRound& game, Script& script, const QStringList& items)
{
    // One draw per tile whatever the number of items; at level 1, n is 20 and tile 3 gets 3.5 / 20
    // = 0.175.
    const double n = game.tileCount();
    for (int t = 0; t < game.tileCount(); ++t)
        script.script.enqueue((t + 0.5) / n);
    game.placeItems(items);
}

// The views a click drew before its sounds and waits, in order.
QList<PairquestView> drawnViews(const ClickEffects& effects)
{
    // Keeps the view of each Draw effect in order and skips sounds, waits, pointer and focus
    // effects.
    QList<PairquestView> views;
    for (const auto& effect : effects)
        if (const auto* draw = std::get_if<pairquest::Draw>(&effect))
            views << draw->view;
    return views;
}

// A round started on the family's names, item p under tiles 2p and 2p + 1.
struct Game {
    // Sets level, players, exchange and the family-names source before start, so start takes the W
    // names it is given and the queued draws go to the placement.
    Game(int players, ExchangeMode exchange, int level = 1) : round(script)
    {
        round.setLevel(level);
        round.choosePlayers(players);
        round.chooseExchange(exchange);
        round.chooseSource(WordSource::FamilyNames);
        const double n = round.tileCount();
        for (int t = 0; t < round.tileCount(); ++t)
            script.script.enqueue((t + 0.5) / n);
        round.start(numbered(round.pairCount()));
    }
    // Clicks each tile in turn and returns only the last click's effects.
    ClickEffects play(const QList<int>& tiles)
    {
        ClickEffects last;
        for (int t : tiles)
            last = round.click(t);
        return last;
    }
    // Declared before round, so the script is constructed when round's constructor receives it.
    Script script;
    PairquestRound round;
};
} // namespace

class PairquestRoundTest : public QObject {
    Q_OBJECT
private slots:
    void wordListsHaveEighteenShortUpperCaseWords()
    {
        // Each list is text between asterisks; asking sourceItems for 99 returns just its 18
        // words, each of one to eight upper-case letters.
        for (const QString& list : pairquestWordLists()) {
            QVERIFY(list.startsWith('*') && list.endsWith('*'));
            const QStringList words = sourceItems(list, 99);
            QCOMPARE(words.size(), 18);
            for (const QString& w : words) {
                QVERIFY2(!w.isEmpty() && w.size() <= 8, qPrintable(w));
                QCOMPARE(w, w.toUpper());
            }
        }
        // A word twice in a list would make two pairs look alike at level 2.
        for (const QString& list : pairquestWordLists()) {
            const QStringList words = sourceItems(list, 18);
            QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), words.size());
        }
        // Single entries pinned down: list 3 keeps every word to six letters with EDEN 17th, list
        // 6's fifth word has five letters, and list 1's tenth word, the last a level-1 board uses,
        // is WEST.
        const QStringList three = sourceItems(pairquestWordLists()[2], 18);
        QCOMPARE(three[16], QStringLiteral("EDEN"));
        for (const QString& w : three)
            QVERIFY(w.size() <= 6);
        QCOMPARE(sourceItems(pairquestWordLists()[5], 18)[4].size(), 5);
        QCOMPARE(sourceItems(pairquestWordLists()[0], 10).last(), QStringLiteral("WEST"));
    }

    void placementPutsEveryItemUnderTwoTiles_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 2") << 0;
    }
    void placementPutsEveryItemUnderTwoTiles()
    {
        QFETCH(int, level);
        AnyRandom random;
        PairquestRound game(random);
        game.setLevel(level);
        // Level 1 has 10 pairs on 20 tiles, level value 0 has 18 pairs on 36.
        const int pairs = level == 1 ? 10 : 18;
        QCOMPARE(game.pairCount(), pairs);
        game.placeItems(numbered(pairs));
        const auto map = tilesByWord(game);
        QCOMPARE(map.size(), pairs);
        for (const auto& tiles : map)
            QCOMPARE(tiles.size(), 2);
        // Tiles past the level's count hold no word.
        for (int t = game.tileCount(); t < MaxTiles; ++t)
            QVERIFY(game.tileWord(t).isEmpty());
    }

    void placementDrawReachesTileZeroAndLastTile()
    {
        // r just below 1 gives the last tile; r = 0 gives tile 0; a taken tile is drawn again.
        Script s;
        // 0 puts W1 on tile 0; the second 0 lands on that taken tile and is drawn again; 0.999
        // gives tile 19; 0.5 puts W2 on tile 10.
        s.setScript({0.0, 0.0, 0.999, 0.5});
        PairquestRound game(s);
        game.setLevel(1);
        game.placeItems(numbered(10));
        QCOMPARE(game.tileWord(0), QStringLiteral("W1"));
        QCOMPARE(game.tileWord(19), QStringLiteral("W1"));
        QCOMPARE(game.tileWord(10), QStringLiteral("W2"));
        // The script runs dry (0 forever): the bounded re-draw still fills every tile.
        QCOMPARE(tilesByWord(game).size(), 10);
    }

    void iconDrawGivesDistinctNumbers()
    {
        Script s;
        // 0 gives icon 1; two more 0s repeat it and are drawn again; 0.999 gives 50. The other
        // sixteen come from the empty script and still end up distinct and within 1 to 50.
        s.setScript({0.0, 0.0, 0.0, 0.999});
        PairquestRound game(s);
        game.setLevel(0);
        const QString list = game.drawIcons();
        const QStringList icons = sourceItems(list, 99);
        QCOMPARE(icons.size(), 18);
        QCOMPARE(icons[0], QStringLiteral("1"));
        QCOMPARE(icons[1], QStringLiteral("50"));
        QCOMPARE(QSet<QString>(icons.begin(), icons.end()).size(), 18);
        for (const QString& n : icons)
            QVERIFY(n.toInt() >= 1 && n.toInt() <= 50);
    }

    void pickWordListCoversAllNine()
    {
        Script s;
        // 0 picks the first of the nine lists and 0.999 the last.
        s.setScript({0.0, 0.999});
        PairquestRound game(s);
        QCOMPARE(game.pickWordList(), pairquestWordLists()[0]);
        QCOMPARE(game.pickWordList(), pairquestWordLists()[8]);
    }

    void onePlayerCountsTriesAndEndsAfterAllPairs()
    {
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        // Without start, the steps run as resetBoard, then placement, then uncover.
        game.resetBoard();
        placeInOrder(game, s, numbered(10));
        QCOMPARE(game.tileWord(0), game.tileWord(1));
        // Uncovering the open tile again is refused; a wrong second tile is a Miss and counts one
        // try.
        QCOMPARE(game.uncover(0), ClickOutcome::FirstTile);
        QCOMPARE(game.uncover(0), ClickOutcome::Refused); // the tile just uncovered
        QCOMPARE(game.uncover(2), ClickOutcome::Miss);
        QCOMPARE(game.score(1), 1);
        game.coverTurnTiles();
        // With one player advanceTurn returns false: the turn never passes.
        QVERIFY(!game.advanceTurn());
        for (int p = 0; p < 9; ++p) {
            QCOMPARE(game.uncover(2 * p), ClickOutcome::FirstTile);
            QCOMPARE(game.uncover(2 * p + 1), ClickOutcome::Match);
        }
        QCOMPARE(game.uncover(0), ClickOutcome::Refused); // matched
        // After pairs 0 to 8 the last pair ends the game; 1 miss plus 10 pairs makes 11 tries, and
        // every uncover afterwards is refused.
        game.uncover(18);
        QCOMPARE(game.uncover(19), ClickOutcome::GameEnd);
        QCOMPARE(game.score(1), 11);
        QVERIFY(!game.inPlay());
        QCOMPARE(game.uncover(5), ClickOutcome::Refused);
    }

    void aWordUnderFourTilesMatchesOnAnyTwo()
    {
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        game.resetBoard();
        QStringList items = numbered(10);
        // W1 twice lies under tiles 0 to 3, so tile 0 matches tile 3 and tile 1 matches tile 2:
        // two pairs from one word.
        items[1] = items[0];
        placeInOrder(game, s, items);
        game.uncover(0);
        QCOMPARE(game.uncover(3), ClickOutcome::Match);
        game.uncover(1);
        QCOMPARE(game.uncover(2), ClickOutcome::Match);
        QCOMPARE(game.pairsFound(), 2);
    }

    void emptyItemsMatchEachOther()
    {
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        game.resetBoard();
        // A single item fills tiles 0 and 1; tiles 2 and 3 hold no word, and two empty words still
        // count as a match.
        placeInOrder(game, s, QStringList{QStringLiteral("A")});
        game.uncover(2);
        QCOMPARE(game.uncover(3), ClickOutcome::Match);
    }

    void turnsPassOnMissAndStayOnMatch()
    {
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        game.choosePlayers(3);
        game.resetBoard();
        placeInOrder(game, s, numbered(10));
        // With three players a match keeps player 1 on (advanceTurn false) and a miss passes the
        // turn (true).
        game.uncover(0);
        QCOMPARE(game.uncover(1), ClickOutcome::Match);
        QVERIFY(!game.advanceTurn());
        QCOMPARE(game.currentPlayer(), 1);
        game.uncover(2);
        QCOMPARE(game.uncover(4), ClickOutcome::Miss);
        QCOMPARE(game.score(1), 1); // misses are not counted with several players
        game.coverTurnTiles();
        QVERIFY(game.advanceTurn());
        QCOMPARE(game.currentPlayer(), 2);
        game.uncover(2);
        game.uncover(4);
        // Players 2 and 3 miss in turn; after player 3 the turn wraps to player 1.
        game.advanceTurn();
        game.uncover(2);
        game.uncover(4);
        game.advanceTurn();
        QCOMPARE(game.currentPlayer(), 1); // from the last back to player 1
    }

    void exchangeSwapsWordsAndIcons()
    {
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        game.resetBoard();
        game.drawIcons(); // pictures from now on
        // After drawIcons the items are icon numbers; turnIcon reads them back as integers for the
        // first and second open tile.
        placeInOrder(game, s, QStringList{QStringLiteral("7"), QStringLiteral("42")});
        game.uncover(0);
        game.uncover(2);
        QCOMPARE(game.turnIcon(0), 7);
        QCOMPARE(game.turnIcon(1), 42);
        // The exchange swaps the words of the two open tiles; once covered, tile 0, now 42,
        // matches tile 3.
        game.exchangeTurnTiles();
        QCOMPARE(game.tileWord(0), QStringLiteral("42"));
        QCOMPARE(game.tileWord(2), QStringLiteral("7"));
        game.coverTurnTiles();
        game.uncover(0);
        QCOMPARE(game.uncover(3), ClickOutcome::Match);
    }

    void exchangeDecision_data()
    {
        // Mode is the ExchangeMode value: 1 none, 2 sometimes, 3 always. None ignores 0.3 and
        // always exchanges on 0.0; under sometimes only 0.3 of the three draws exchanges.
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("exchanges");
        QTest::newRow("none") << 1 << 0.3 << false;
        QTest::newRow("always") << 3 << 0.0 << true;
        QTest::newRow("sometimes draw 1") << 2 << 0.0 << false;
        QTest::newRow("sometimes draw 2") << 2 << 0.3 << true;
        QTest::newRow("sometimes draw 4") << 2 << 0.99 << false;
    }
    void exchangeDecision()
    {
        QFETCH(int, mode);
        QFETCH(double, r);
        QFETCH(bool, exchanges);
        Script s;
        s.setScript({r});
        PairquestRound game(s);
        game.chooseExchange(ExchangeMode(mode));
        QCOMPARE(game.decideExchange(), exchanges);
    }

    void winnerTexts_data()
    {
        QTest::addColumn<QList<int>>("wins"); // pairs found by players 1..n in turn order
        QTest::addColumn<QString>("text");
        // Two players tied read It's a Tie, more than two tied at the top There's a Tie; a tie
        // below the top, as in 2 2 2 4, still names the winner.
        QTest::newRow("two tie") << QList<int>{5, 5} << "It's a Tie";
        QTest::newRow("two, second") << QList<int>{4, 6} << "Player 2 Wins";
        QTest::newRow("three 4 4 2") << QList<int>{4, 4, 2} << "There's a Tie";
        QTest::newRow("three 5 3 2") << QList<int>{5, 3, 2} << "Player 1 Wins";
        QTest::newRow("four, last") << QList<int>{2, 2, 2, 4} << "Player 4 Wins";
        QTest::newRow("four tie at top") << QList<int>{3, 3, 2, 2} << "There's a Tie";
    }
    void winnerTexts()
    {
        QFETCH(QList<int>, wins);
        QFETCH(QString, text);
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        game.choosePlayers(int(wins.size()));
        game.resetBoard();
        placeInOrder(game, s, numbered(10));
        int pair = 0;
        // Player p finds wins[p] pairs in tile order, then, unless all ten are found, opens tiles
        // 2·pair and 2·pair + 2 for a miss that passes the turn. Every row's wins add up to 10.
        for (int p = 0; p < wins.size(); ++p) {
            QCOMPARE(game.currentPlayer(), p + 1);
            for (int k = 0; k < wins[p]; ++k, ++pair) {
                game.uncover(2 * pair);
                game.uncover(2 * pair + 1);
            }
            if (pair < 10) {
                // A miss on two open tiles passes the turn.
                game.uncover(2 * pair);
                QCOMPARE(game.uncover(2 * pair + 2), ClickOutcome::Miss);
                game.coverTurnTiles();
                game.advanceTurn();
            }
        }
        QCOMPARE(game.pairsFound(), 10);
        QCOMPARE(game.winnerText(), text);
    }

    void accuracy_data()
    {
        // Up to the pair count the percent is tries × 100 / pairs, beyond it pairs × 100 / tries,
        // to the nearest whole: 10 pairs in 11 tries is 90.9, shown 91; 18 in 17 is 94.4, shown
        // 94; 10 in 12 is 83.3, shown 83. No tries gives 0.
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("percent");
        QTest::newRow("L1 1") << 10 << 1 << 10;
        QTest::newRow("L1 3") << 10 << 3 << 30;
        QTest::newRow("L1 9") << 10 << 9 << 90;
        QTest::newRow("L1 10") << 10 << 10 << 100;
        QTest::newRow("L1 11") << 10 << 11 << 91;
        QTest::newRow("L1 12") << 10 << 12 << 83;
        QTest::newRow("L2 9") << 18 << 9 << 50;
        QTest::newRow("L2 17") << 18 << 17 << 94;
        QTest::newRow("L2 18") << 18 << 18 << 100;
        QTest::newRow("L2 24") << 18 << 24 << 75;
        QTest::newRow("no tries") << 18 << 0 << 0;
    }
    void accuracy()
    {
        QFETCH(int, pairs);
        QFETCH(int, tries);
        QFETCH(int, percent);
        QCOMPARE(accuracyFor(pairs, tries), percent);
    }

    void reportRowsAndLimit()
    {
        QCOMPARE(accuracyText(83), QStringLiteral("   83%"));
        QCOMPARE(accuracyText(100), QStringLiteral(" 100%"));
        Script s;
        PairquestRound game(s);
        game.setLevel(1);
        // 52 identical games of one miss and ten pairs, each recorded with the tries text " 11".
        for (int n = 1; n <= 52; ++n) {
            // Each game needs resetBoard and a fresh placement, and each placement uses its own
            // queued draws.
            game.resetBoard();
            placeInOrder(game, s, numbered(10));
            game.uncover(0);
            game.uncover(2); // one miss
            game.coverTurnTiles();
            for (int p = 0; p < 10; ++p) {
                game.uncover(2 * p);
                game.uncover(2 * p + 1);
            }
            game.recordGame(QStringLiteral(" 11"));
        }
        QCOMPARE(game.attemptNumber(), 52);
        QCOMPARE(game.accuracyPercent(), 91);
        QCOMPARE(game.reportRowCount(), 49);
        QCOMPARE(game.reportCell(1, 1), QStringLiteral("1"));
        QCOMPARE(game.reportCell(49, 2), QStringLiteral(" 11"));
        QCOMPARE(game.reportCell(49, 3), QStringLiteral("   91%"));
    }

    // What one click asks of the window, in order, and what it shows after.
    void clickEffects_data()
    {
        // Draws are read at the click; exchange is the ExchangeMode value and color the message's
        // palette number.
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("exchange");
        QTest::addColumn<QList<double>>("draws"); // after the placement
        QTest::addColumn<QList<int>>("tiles");
        QTest::addColumn<QString>("expected"); // of the last click
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("score"); // the first score box
        QTest::addColumn<QString>("playersLine");
        QTest::newRow("first tile") << 1 << 1 << QList<double>{} << QList<int>{0} << "pointer"
                                    << "Again" << 5 << ""
                                    << "";
        // The same tile twice redraws Again, then beeps, and leaves Select in colour 1.
        QTest::newRow("the same tile again")
            << 1 << 1 << QList<double>{} << QList<int>{0, 0} << "draw(Again) beep pointer"
            << "Select" << 1 << ""
            << "";
        QTest::newRow("a match") << 1 << 1 << QList<double>{} << QList<int>{0, 1}
                                 << "focus(exit) matchPointer paint(A Match) draw(A Match) "
                                    "correct pointer"
                                 << "A Match" << 1 << " 1"
                                 << "";
        // A miss for one player shows the try as "1", while a match writes its score as " 1".
        QTest::newRow("a miss, one player")
            << 1 << 1 << QList<double>{} << QList<int>{0, 2}
            << "focus(exit) pointer(nodrop) draw(No Match) incorrect(timed) missPause pointer "
               "pointer"
            << "Select" << 1 << "1"
            << "";
        // With two players the miss leaves the first score box empty and moves the players line to
        // Player 2.
        QTest::newRow("a miss exchanged always, two players")
            << 2 << 3 << QList<double>{} << QList<int>{0, 2}
            << "focus(exit) pointer(nodrop) draw(No Match) incorrect(timed) missPause pointer "
               "pointer(busy) draw(Exchanging) wait(1) pointer pointer"
            << "Select" << 1 << ""
            << "Player 2 Select";
        // Draw 0.3 under sometimes exchanges; that path redraws No Match and beeps before
        // exchanging, which the always row does not.
        QTest::newRow("a miss, sometimes exchanged: the beep first")
            << 1 << 2 << QList<double>{0.3} << QList<int>{0, 2}
            << "focus(exit) pointer(nodrop) draw(No Match) incorrect(timed) missPause pointer "
               "draw(No Match) beep pointer(busy) draw(Exchanging) wait(1) pointer pointer"
            << "Select" << 1 << "1"
            << "";
        QTest::newRow("a match keeps the turn")
            << 3 << 1 << QList<double>{} << QList<int>{0, 1}
            << "focus(exit) matchPointer paint(A Match) draw(A Match) correct pointer"
            << "A Match" << 1 << " 1"
            << "Player 1 Select Again";
    }
    void clickEffects()
    {
        QFETCH(int, players);
        QFETCH(int, exchange);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, tiles);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        QFETCH(int, color);
        QFETCH(QString, score);
        QFETCH(QString, playersLine);
        // The draws go in after Game has placed the items, so they reach the click's own
        // decisions.
        Game game(players, ExchangeMode(exchange));
        for (double r : draws)
            game.script.script.enqueue(r);
        QCOMPARE(describe(game.play(tiles)), expected);
        const PairquestView view = game.round.view();
        QCOMPARE(view.message, message);
        QCOMPARE(view.messageColor, color);
        QCOMPARE(view.scores[0], score);
        QCOMPARE(view.playersLine, playersLine);
        // One try of ten pairs, where one player uncovered a second tile.
        const bool tried = players == 1 && tiles.size() == 2 && tiles[0] != tiles[1];
        // The repeated tile 0 makes no try, and several players keep no accuracy, so both show 0.
        QCOMPARE(view.accuracyPercent, tried ? 10 : 0);
    }

    // Each sound and wait shows the click as far as it has come: the open pair with "No Match"
    // while the wrong sound plays, the covered pair with "Exchanging" during the pause.
    void drawsShowTheClickSoFar()
    {
        // The miss returns two Draw effects: the open pair with No Match in light red and the try
        // counted, then both tiles covered with captions cleared and Exchanging in black.
        Game miss(1, ExchangeMode::AllTheTime);
        miss.round.click(0);
        const QList<PairquestView> missed = drawnViews(miss.round.click(2));
        QCOMPARE(missed.size(), 2);
        QVERIFY(!missed[0].tiles[0].covered && !missed[0].tiles[2].covered);
        QCOMPARE(missed[0].tiles[2].caption, QStringLiteral("W2"));
        QCOMPARE(missed[0].message, QStringLiteral("No Match"));
        QCOMPARE(missed[0].messageColor, int(palette::LightRed));
        QCOMPARE(missed[0].scores[0], QStringLiteral("1"));
        QVERIFY(missed[1].tiles[0].covered && missed[1].tiles[2].covered);
        QVERIFY(missed[1].tiles[2].caption.isEmpty());
        QCOMPARE(missed[1].message, QStringLiteral("Exchanging"));
        QCOMPARE(missed[1].messageColor, int(palette::Black));
        QCOMPARE(miss.round.tileWord(0), QStringLiteral("W2")); // the words changed places

        // A match paints the open pair first, then shows the picture, the found words and the
        // score before the sound.
        Game match(1, ExchangeMode::None);
        match.round.click(0);
        const ClickEffects effects = match.round.click(1);
        const QList<PairquestView> matched = drawnViews(effects);
        QCOMPARE(matched.size(), 2);
        // effects[2] is the paint in "focus(exit) matchPointer paint(A Match)", the Draw flagged
        // to paint at once.
        QVERIFY(std::get<pairquest::Draw>(effects[2]).paintNow);
        QVERIFY(!matched[0].matchPictureShown && !matched[0].tiles[1].foundWord);
        QVERIFY(matched[0].scores[0].isEmpty());
        QCOMPARE(matched[0].tiles[1].caption, QStringLiteral("W1"));
        QVERIFY(matched[1].matchPictureShown && matched[1].tiles[0].foundWord &&
                matched[1].tiles[1].foundWord);
        // The second draw carries the score " 1" and marks its box shown.
        QCOMPARE(matched[1].scores[0], QStringLiteral(" 1"));
        QVERIFY(matched[1].scoreShown[0]);
        // The next click takes the picture away.
        match.round.click(4);
        QVERIFY(!match.round.view().matchPictureShown);
    }

    // What is enabled, shown and checked follows the options and the game.
    void viewFollowsTheOptionsAndTheGame()
    {
        // Before any start, three players show three panels with only player 1's enabled.
        Script s;
        PairquestRound round(s);
        round.setLevel(1);
        round.choosePlayers(3);
        PairquestView v = round.view();
        QCOMPARE(v.playerShown, (std::array<bool, 4>{true, true, true, false}));
        QCOMPARE(v.playerEnabled, (std::array<bool, 4>{true, false, false, false}));
        QCOMPARE(v.playersLine, QStringLiteral("Player 1 Starts"));
        QCOMPARE(v.firstPlayerCaption, QStringLiteral("Player 1"));
        QVERIFY(!v.reportEnabled && !v.accuracyShown && !v.tilesEnabled);
        QVERIFY(v.startEnabled && v.optionsEnabled && v.settingsEnabled);
        QCOMPARE(v.exitCaption, QStringLiteral("E&xit"));
        QCOMPARE(v.players, 3);

        // Back to one player with a computer-selected source, family names offered and the report
        // open: the players line clears and the first panel becomes the tries counter.
        round.choosePlayers(1);
        round.chooseSource(WordSource::ComputerSelected);
        round.offerFamilyNames();
        round.openReport();
        v = round.view();
        QVERIFY(v.reportEnabled && v.reportOpen && v.accuracyShown && v.familyNamesOffered);
        QVERIFY(v.playersLine.isEmpty());
        QCOMPARE(v.firstPlayerCaption, QStringLiteral("No. of Tries"));
        QCOMPARE(v.source, WordSource::ComputerSelected);

        // Start closes the report; the game holds the options, the settings and the report.
        QVERIFY(round.start({}));
        v = round.view();
        QVERIFY(!v.reportOpen && !v.reportEnabled);
        QVERIFY(!v.startEnabled && !v.optionsEnabled && !v.settingsEnabled);
        QVERIFY(v.tilesEnabled && !v.picturesShown && v.familyNamesOffered);
        // During play Exit loses its access key, the message reads Start in blue, and every tile
        // begins covered.
        QCOMPARE(v.exitCaption, QStringLiteral("Exit"));
        QCOMPARE(v.message, QStringLiteral("Start"));
        QCOMPARE(v.messageColor, int(palette::Blue));
        for (int t = 0; t < round.tileCount(); ++t)
            QVERIFY(v.tiles.at(std::size_t(t)).covered);
    }

    // Whole games without a window: turns, scores, the end and the report.
    void wholeGame_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("tiles");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<QStringList>("report"); // row 1: attempt, tries, accuracy
        // Clicking tiles 0 to 19 in order matches pairs 0 to 9 in turn.
        QList<int> inOrder;
        for (int t = 0; t < 20; ++t)
            inOrder << t;
        QTest::newRow("one player, no miss")
            << 1 << inOrder << QList<int>{10} << QString() << QStringList{"1", " 10", " 100%"};
        // Two leading misses, 0 with 2 and 4 with 6, make 12 tries for 10 pairs: 83 percent.
        QTest::newRow("one player, two misses")
            << 1 << (QList<int>{0, 2, 4, 6} + inOrder) << QList<int>{12} << QString()
            << QStringList{"1", " 12", "   83%"};
        // Player 1 finds four pairs and misses; player 2 finds the other six.
        QTest::newRow("two players")
            << 2 << (inOrder.mid(0, 8) + QList<int>{8, 10} + inOrder.mid(8)) << QList<int>{4, 6}
            << QString("Player 2 Wins") << QStringList{};
        // Player 1 takes pairs 0 to 3 and misses on 8 and 10; player 2 takes pairs 4 to 7 and
        // misses on 16 and 18; player 3 takes pairs 8 and 9. 4, 4, 2 is a tie at the top.
        QTest::newRow("three players, a tie at the top")
            << 3
            << (inOrder.mid(0, 8) + QList<int>{8, 10} + inOrder.mid(8, 8) + QList<int>{16, 18} +
                QList<int>{16, 17, 18, 19})
            << QList<int>{4, 4, 2} << QString("There's a Tie") << QStringList{};
    }
    void wholeGame()
    {
        QFETCH(int, players);
        QFETCH(QList<int>, tiles);
        QFETCH(QList<int>, scores);
        QFETCH(QString, winner);
        QFETCH(QStringList, report);
        Game game(players, ExchangeMode::None);
        const ClickEffects last = game.play(tiles);
        // The last click ends the game, and its effects close with the correct sound, the GAME
        // draw and focus on Start.
        QCOMPARE(game.round.lastOutcome(), ClickOutcome::GameEnd);
        QVERIFY(!game.round.inPlay());
        QVERIFY(describe(last).endsWith(QStringLiteral("correct pointer draw(GAME) focus(start)")));
        const PairquestView over = game.round.view();
        QCOMPARE(over.message, QStringLiteral("GAME"));
        QCOMPARE(over.messageColor, int(palette::LightBlue));
        QVERIFY(over.messageEmphasis && !over.matchPictureShown);
        QCOMPARE(over.playersLine, winner);
        QCOMPARE(over.playersLineColor, int(palette::LightBlue));
        QCOMPARE(over.playerEnabled, (std::array<bool, 4>{true, true, true, true}));
        QVERIFY(over.startEnabled && over.optionsEnabled && over.settingsEnabled);
        // Only one player gets a report row and an attempt number; with several players both stay
        // 0.
        QCOMPARE(over.reportEnabled, players == 1);
        QCOMPARE(over.exitCaption, QStringLiteral("E&xit"));
        for (int p = 1; p <= scores.size(); ++p)
            QCOMPARE(game.round.score(p), scores[p - 1]);
        QCOMPARE(game.round.winnerText(), winner);
        QCOMPARE(game.round.attemptNumber(), players == 1 ? 1 : 0);
        QCOMPARE(game.round.reportRowCount(), report.isEmpty() ? 0 : 1);
        for (int c = 0; c < report.size(); ++c)
            QCOMPARE(game.round.reportCell(1, c + 1), report[c]);
        // Over: a click is refused, and Start begins the next attempt.
        QVERIFY(describe(game.round.click(0)).startsWith(QStringLiteral("draw(GAME) beep")));
        // After the end a click draws GAME again and beeps. A fresh placement is queued so the
        // next start succeeds; a second start while in play returns false.
        for (int t = 0; t < game.round.tileCount(); ++t)
            game.script.script.enqueue((t + 0.5) / game.round.tileCount());
        QVERIFY(game.round.start(numbered(10)));
        QVERIFY(!game.round.start(numbered(10))); // never restarted in play
        // The one-player attempt count goes to 2 and scores reset.
        QCOMPARE(game.round.attemptNumber(), players == 1 ? 2 : 0);
        QCOMPARE(game.round.score(1), 0);
    }

    // The exchanged pictures of a miss show at their new tiles.
    void exchangedPicturesChangePlaces()
    {
        Script s;
        PairquestRound round(s);
        round.setLevel(1);
        round.chooseExchange(ExchangeMode::AllTheTime);
        // Icons 1..10 in turn, then the placement.
        for (int k = 0; k < 10; ++k)
            s.script.enqueue((k + 0.5) / IconCount);
        for (int t = 0; t < 20; ++t)
            s.script.enqueue((t + 0.5) / 20);
        // With no source chosen, start({}) takes the ten icon draws, then the twenty placement
        // draws, and turns icons on.
        QVERIFY(round.start({}));
        QVERIFY(round.iconsActive());
        // The icon numbers under tiles 0 and 2 before the miss.
        const int iconA = round.tileWord(0).toInt();
        const int iconB = round.tileWord(2).toInt();
        round.click(0);
        const QList<PairquestView> drawn = drawnViews(round.click(2));
        // The first drawn view still has the old pictures and a single-space caption; the view
        // after the click has them exchanged, as are the tile words.
        QVERIFY(drawn[0].picturesShown);
        QCOMPARE(drawn[0].tiles[2].caption, QStringLiteral(" "));
        QCOMPARE(drawn[0].tiles[0].picture, iconA);
        QCOMPARE(round.view().tiles[0].picture, iconB);
        QCOMPARE(round.view().tiles[2].picture, iconA);
        QCOMPARE(round.tileWord(0).toInt(), iconB);
    }

    void familyNamesFileRoundTrip()
    {
        // A fresh temporary folder has no names file: reading succeeds with 18 empty names and
        // creates the file.
        QTemporaryDir dir;
        const korvel::ProgramFolder folder(dir.path());
        QStringList names;
        QVERIFY(readFamilyNames(folder, 18, names));
        QCOMPARE(names, QStringList(18, QString()));
        QVERIFY(QFile::exists(dir.path() + "/FNames.Fil")); // created empty
        QStringList saved;
        for (int i = 1; i <= 18; ++i)
            saved << QStringLiteral("Nm %1").arg(i);
        // A name of spaces only and one with é check that both survive the round trip.
        saved[3] = QStringLiteral("   ");
        saved[4] = QStringLiteral("\u00e9lise");
        QVERIFY(writeFamilyNames(folder, saved));
        QFile f(dir.path() + "/FNames.Fil");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Every name takes a 128-byte record, 18 in all; a record begins with the name's length in
        // two bytes, 4 for Nm 2 and 5 for élise, whose é is stored as a single byte.
        QCOMPARE(bytes.size(), 18 * 128);
        QCOMPARE(bytes.mid(128, 6), QByteArray("\x04\x00Nm 2", 6));
        QCOMPARE(bytes.mid(4 * 128, 7), QByteArray("\x05\x00\xe9lise", 7));
        // Reading 10 returns the first ten names exactly, the all-space name included.
        QVERIFY(readFamilyNames(folder, 10, names));
        QCOMPARE(names, saved.mid(0, 10));
    }

    void familyNamesFileOddBytes()
    {
        QTemporaryDir dir;
        const korvel::ProgramFolder folder(dir.path());
        // A short file, a length past the record, garbage: read without a crash.
        QFile file(dir.path() + "/fnames.fil");
        // Five bytes in all, shorter than one 128-byte record.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xff\xff"
                              "abc",
                              5));
        file.close();
        QStringList names;
        // The read still succeeds and fills out 18 names, the second one empty.
        QVERIFY(readFamilyNames(folder, 18, names));
        QCOMPARE(names.size(), 18);
        QVERIFY(names[1].isEmpty());
    }
};

KORVEL_TEST_CLASS(PairquestRoundTest)
#include "PairquestRoundTest.moc"
