/*
 * Tests PairquestGame, the pairs engine, apart from any window, with a scripted random source.
 * Script feeds queued values to the game and gives 0 once its queue is empty. placeInOrder queues
 * one value per tile, so that item p lands under tiles 2p and 2p + 1, which lets tests click known
 * pairs. The tests cover the shipped word lists, placement and icon draws, turns and tries for one
 * and several players, tile exchange, winner texts, accuracy percentages, the report table, and
 * the family names file read and written in the program folder.
 */
#include <QQueue>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include "activities/matching/FamilyNamesFile.h"
#include "activities/matching/PairquestGame.h"
#include "files/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel::matching;

namespace {
// The game's random source, with values the test sets; the returned lambda captures `this`, so the
// Script must outlive the game that uses it.
struct Script {
    QQueue<double> values;
    void set(std::initializer_list<double> v)
    {
        values.clear();
        for (double x : v)
            values.enqueue(x);
    }
    PairquestGame::Random random()
    {
        // Gives 0 once the queue is empty, so a short script still lets the game run.
        return [this] { return values.isEmpty() ? 0.0 : values.dequeue(); };
    }
};

QStringList numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QStringLiteral("W%1").arg(i);
    return items;
}

// The tiles that hold each word.
QMap<QString, QList<int>> tilesByWord(const PairquestGame& game)
{
    QMap<QString, QList<int>> map;
    for (int t = 0; t < game.tileCount(); ++t)
        map[game.tileWord(t)].append(t);
    return map;
}

// Places items so that item p lies under tiles 2p and 2p + 1.
void placeInOrder(PairquestGame& game, Script& script, const QStringList& items)
{
    // A draw of (t + 0.5) / n falls in the middle of tile t's share of [0, 1), so the draws hit
    // tiles 0, 1, 2 and on in order; with 20 tiles, t = 3 gives 0.175.
    const double n = game.tileCount();
    for (int t = 0; t < game.tileCount(); ++t)
        script.values.enqueue((t + 0.5) / n);
    game.placeItems(items);
}
} // namespace

class PairquestGameTest : public QObject {
    Q_OBJECT
private slots:
    // Each list is text between asterisks; asking for 99 items still returns 18, so each list
    // holds exactly 18 words.
    void wordListsHaveEighteenShortUpperCaseWords()
    {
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
        // Spot checks on lists 3, 6 and 1 by index.
        const QStringList three = sourceItems(pairquestWordLists()[2], 18);
        QCOMPARE(three[16], QStringLiteral("EDEN"));
        for (const QString& w : three)
            QVERIFY(w.size() <= 6);
        QCOMPARE(sourceItems(pairquestWordLists()[5], 18)[4].size(), 5);
        // Asking for 10 items returns the first 10 of the list.
        QCOMPARE(sourceItems(pairquestWordLists()[0], 10).last(), QStringLiteral("WEST"));
    }

    void placementPutsEveryItemUnderTwoTiles_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << 1;
        // Setting 0 is the 18-pair board, which the row calls level 2.
        QTest::newRow("level 2") << 0;
    }
    void placementPutsEveryItemUnderTwoTiles()
    {
        QFETCH(int, level);
        PairquestGame game([] { return QRandomGenerator::global()->generateDouble(); });
        game.setLevel(level);
        const int pairs = level == 1 ? 10 : 18;
        QCOMPARE(game.pairCount(), pairs);
        game.placeItems(numbered(pairs));
        const auto map = tilesByWord(game);
        QCOMPARE(map.size(), pairs);
        for (const auto& tiles : map)
            QCOMPARE(tiles.size(), 2);
        // Tiles past the board's count, up to MaxTiles, stay empty.
        for (int t = game.tileCount(); t < MaxTiles; ++t)
            QVERIFY(game.tileWord(t).isEmpty());
    }

    void placementDrawReachesTileZeroAndLastTile()
    {
        // r just below 1 gives the last tile; r = 0 gives tile 0; a taken tile is drawn again.
        Script s;
        // Trace on 20 tiles: 0.0 puts W1 on tile 0; the second 0.0 hits the taken tile 0 and is
        // drawn again as 0.999, giving tile 19; then 0.5 puts W2 on tile 10.
        s.set({0.0, 0.0, 0.999, 0.5});
        PairquestGame game(s.random());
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
        // The first 0.0 gives icon 1, the next two 0.0 draws repeat it and are drawn again, and
        // 0.999 gives 50; the remaining icons must still come out distinct once the script gives
        // only 0.
        s.set({0.0, 0.0, 0.0, 0.999});
        PairquestGame game(s.random());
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
        // 0.0 picks the first of the nine lists, and 0.999 picks the ninth.
        s.set({0.0, 0.999});
        PairquestGame game(s.random());
        QCOMPARE(game.pickWordList(), pairquestWordLists()[0]);
        QCOMPARE(game.pickWordList(), pairquestWordLists()[8]);
    }

    void onePlayerCountsTriesAndEndsAfterAllPairs()
    {
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        game.resetBoard();
        // resetBoard comes before placement, and the clicks then use the known layout.
        placeInOrder(game, s, numbered(10));
        QCOMPARE(game.tileWord(0), game.tileWord(1));
        QCOMPARE(game.click(0), ClickOutcome::FirstTile);
        QCOMPARE(game.click(0), ClickOutcome::Refused); // the tile just uncovered
        QCOMPARE(game.click(2), ClickOutcome::Miss);
        // With one player, score(1) counts tries, a miss included, so one miss and ten matches
        // later it reads 11.
        QCOMPARE(game.score(1), 1);
        game.coverTurnTiles();
        // With one player, advanceTurn returns false even after a miss.
        QVERIFY(!game.advanceTurn());
        for (int p = 0; p < 9; ++p) {
            QCOMPARE(game.click(2 * p), ClickOutcome::FirstTile);
            QCOMPARE(game.click(2 * p + 1), ClickOutcome::Match);
        }
        QCOMPARE(game.click(0), ClickOutcome::Refused); // matched
        game.click(18);
        // The last pair gives GameEnd instead of Match.
        QCOMPARE(game.click(19), ClickOutcome::GameEnd);
        QCOMPARE(game.score(1), 11);
        QVERIFY(!game.inPlay());
        // After the game ends, any click is refused.
        QCOMPARE(game.click(5), ClickOutcome::Refused);
    }

    void aWordUnderFourTilesMatchesOnAnyTwo()
    {
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        game.resetBoard();
        QStringList items = numbered(10);
        // Items 0 and 1 are the same word, so tiles 0 to 3 all hold W1 and any two of them match.
        items[1] = items[0];
        placeInOrder(game, s, items);
        game.click(0);
        QCOMPARE(game.click(3), ClickOutcome::Match);
        game.click(1);
        QCOMPARE(game.click(2), ClickOutcome::Match);
        QCOMPARE(game.pairsFound(), 2);
    }

    void emptyItemsMatchEachOther()
    {
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        game.resetBoard();
        // One item on 20 tiles leaves tiles 2 onwards with empty items, and two empty tiles count
        // as a match.
        placeInOrder(game, s, QStringList{QStringLiteral("A")});
        game.click(2);
        QCOMPARE(game.click(3), ClickOutcome::Match);
    }

    void turnsPassOnMissAndStayOnMatch()
    {
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        // PlayerCount is set before resetBoard, which starts play with player 1.
        game.PlayerCount = 3;
        game.resetBoard();
        placeInOrder(game, s, numbered(10));
        game.click(0);
        QCOMPARE(game.click(1), ClickOutcome::Match);
        // A match keeps the turn: advanceTurn returns false, and player 1 plays on.
        QVERIFY(!game.advanceTurn());
        QCOMPARE(game.CurrentPlayer, 1);
        game.click(2);
        QCOMPARE(game.click(4), ClickOutcome::Miss);
        QCOMPARE(game.score(1), 1); // misses are not counted with several players
        game.coverTurnTiles();
        // After a miss and covering the tiles, the turn passes to player 2.
        QVERIFY(game.advanceTurn());
        QCOMPARE(game.CurrentPlayer, 2);
        game.click(2);
        game.click(4);
        game.advanceTurn();
        game.click(2);
        game.click(4);
        game.advanceTurn();
        QCOMPARE(game.CurrentPlayer, 1); // from the last back to player 1
    }

    void exchangeSwapsWordsAndIcons()
    {
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        game.resetBoard();
        // With icons active the items are numbers, and turnIcon gives those of the two tiles
        // opened this turn as ints.
        game.setIconsActive(true);
        placeInOrder(game, s, QStringList{QStringLiteral("7"), QStringLiteral("42")});
        game.click(0);
        game.click(2);
        QCOMPARE(game.turnIcon(0), 7);
        QCOMPARE(game.turnIcon(1), 42);
        // Swaps the two opened tiles' items: tile 0 now holds 42 and tile 2 holds 7, so tiles 0
        // and 3 both hold 42 and match.
        game.exchangeTurnTiles();
        QCOMPARE(game.tileWord(0), QStringLiteral("42"));
        QCOMPARE(game.tileWord(2), QStringLiteral("7"));
        game.coverTurnTiles();
        game.click(0);
        QCOMPARE(game.click(3), ClickOutcome::Match);
    }

    void exchangeDecision_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("r");
        QTest::addColumn<bool>("exchanges");
        // Mode 1 never exchanges and mode 3 always does; in mode 2 the draw decides, with 0.3
        // exchanging and 0.0 and 0.99 not.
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
        s.set({r});
        PairquestGame game(s.random());
        game.Exchange = ExchangeMode(mode);
        // decideExchange takes its one draw from the script.
        QCOMPARE(game.decideExchange(), exchanges);
    }

    void winnerTexts_data()
    {
        QTest::addColumn<QList<int>>("wins"); // pairs found by players 1..n in turn order
        QTest::addColumn<QString>("text");
        // Two players give "It's a Tie" or "Player n Wins"; three or more players sharing the top
        // score give "There's a Tie".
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
        PairquestGame game(s.random());
        game.setLevel(1);
        game.PlayerCount = qint16(wins.size());
        game.resetBoard();
        placeInOrder(game, s, numbered(10));
        int pair = 0;
        // Player p takes wins[p] pairs in layout order and then misses to pass the turn; the last
        // player's pairs bring the total to 10 and end the game without a miss.
        for (int p = 0; p < wins.size(); ++p) {
            QCOMPARE(game.CurrentPlayer, p + 1);
            for (int k = 0; k < wins[p]; ++k, ++pair) {
                game.click(2 * pair);
                game.click(2 * pair + 1);
            }
            if (pair < 10) {
                // A miss on two open tiles passes the turn.
                game.click(2 * pair);
                // Tiles 2 × pair and 2 × pair + 2 hold different items, so the two clicks are a
                // miss.
                QCOMPARE(game.click(2 * pair + 2), ClickOutcome::Miss);
                game.coverTurnTiles();
                game.advanceTurn();
            }
        }
        QCOMPARE(game.pairsFound(), 10);
        QCOMPARE(game.winnerText(), text);
    }

    void accuracy_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("percent");
        // The smaller of pairs and tries over the larger, as a rounded percent: 10 pairs in 11
        // tries gives 90.9, so 91; 17 tries for 18 pairs gives 94.4, so 94; no tries gives 0.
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
        // Two examples of the percent text's padding: 83 gets three leading spaces and 100 gets
        // one.
        QCOMPARE(accuracyText(83), QStringLiteral("   83%"));
        QCOMPARE(accuracyText(100), QStringLiteral(" 100%"));
        Script s;
        PairquestGame game(s.random());
        game.setLevel(1);
        // 52 games, each with one miss and ten matches, so every game takes 11 tries and scores 10
        // / 11, rounded to 91%.
        for (int n = 1; n <= 52; ++n) {
            game.resetBoard();
            placeInOrder(game, s, numbered(10));
            game.click(0);
            game.click(2); // one miss
            game.coverTurnTiles();
            for (int p = 0; p < 10; ++p) {
                game.click(2 * p);
                game.click(2 * p + 1);
            }
            // recordGame stores the tries text as given; every game passes " 11".
            game.recordGame(QStringLiteral(" 11"));
        }
        // AttemptNumber counts all 52 games, while the report keeps 49 rows.
        QCOMPARE(game.AttemptNumber, 52);
        QCOMPARE(game.AccuracyPercent, 91);
        QCOMPARE(game.reportRowCount(), 49);
        QCOMPARE(game.reportCell(1, 1), QStringLiteral("1"));
        QCOMPARE(game.reportCell(49, 2), QStringLiteral(" 11"));
        QCOMPARE(game.reportCell(49, 3), QStringLiteral("   91%"));
    }

    void familyNamesFileRoundTrip()
    {
        korvel::test::TestContext tc;
        QStringList names;
        // With no file, reading succeeds, gives 18 empty names and creates the file empty.
        QVERIFY(readFamilyNames(tc.ctx().folder, 18, names));
        QCOMPARE(names, QStringList(18, QString()));
        QVERIFY(QFile::exists(tc.folderPath() + "/FNames.Fil")); // created empty
        QStringList saved;
        for (int i = 1; i <= 18; ++i)
            saved << QStringLiteral("Nm %1").arg(i);
        saved[3] = QStringLiteral("   ");
        // é is stored as the single Latin-1 byte 0xE9, as the byte check below shows.
        saved[4] = QStringLiteral("\u00e9lise");
        QVERIFY(writeFamilyNames(tc.ctx().folder, saved));
        QFile f(tc.folderPath() + "/FNames.Fil");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.size(), 18 * 128);
        // Record 1 starts at offset 128 with the two length bytes 04 00, then "Nm 2".
        QCOMPARE(bytes.mid(128, 6), QByteArray("\x04\x00Nm 2", 6));
        QCOMPARE(bytes.mid(4 * 128, 7), QByteArray("\x05\x00\xe9lise", 7));
        // Asking for 10 names reads only the first 10 records.
        QVERIFY(readFamilyNames(tc.ctx().folder, 10, names));
        QCOMPARE(names, saved.mid(0, 10));
    }

    void familyNamesFileOddBytes()
    {
        korvel::test::TestContext tc;
        // A short file, a length past the record, garbage: read without a crash.
        tc.writeFile(QStringLiteral("fnames.fil"), QByteArray("\xff\xff"
                                                              "abc",
                                                              5));
        QStringList names;
        // Reading still succeeds and gives 18 names; the second record, past the end of the 5-byte
        // file, is empty.
        QVERIFY(readFamilyNames(tc.ctx().folder, 18, names));
        QCOMPARE(names.size(), 18);
        QVERIFY(names[1].isEmpty());
    }
};

KORVEL_TEST_CLASS(PairquestGameTest)
#include "PairquestGameTest.moc"
