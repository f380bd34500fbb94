/*
 * Plays whole Pairquest games through a PairquestFixture window. Each test opens a level, picks
 * options by menu item or option button, starts with scripted random draws, then clicks tiles by
 * index and checks captions, colours, enabled and checked states, sounds, pointer shapes and
 * report cells. Every test builds its own fixture, so the fake sound, clock, pointer, random
 * source and state start fresh each time. The fake clock's onWait hook receives a screenshot
 * whenever the window waits, which lets a test see the screen in the middle of a click. The tests
 * rely on pair p lying under tiles 2p and 2p + 1 after a start, so those two tiles match and 2p
 * with 2p + 2 miss.
 */
#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "PairquestFixture.h"
#include "platform/Colors.h"
#include "platform/WavFile.h"
#include "support/Controls.h"
#include "support/MenuItems.h"
#include "support/TestMain.h"
#include "widgets/ButtonToolbar.h"

using namespace korvel;
using namespace korvel::matching;
using korvel::test::control;
using korvel::test::controls;
using korvel::test::menuItem;
using korvel::test::PairquestFixture;

namespace {
// Computer Selected words; the list draw 0 gives list 1 (HELLO, HAPPY, SMILE ...).
std::unique_ptr<PairquestWindow> wordGame(PairquestFixture& f, int level)
{
    auto w = f.open(level);
    // Index 1 of Option3D3 is the computer-selected source, as onePlayerGameFromStartToReport
    // confirms through round().source().
    control<OptionButton>(*w, "Option3D3", 1)->select();
    // At level 1 this start puts HELLO under tile 0 and WEST under tile 19, which later checks
    // name directly.
    f.start(*w, {0.0});
    return w;
}

// Clicks tiles 2p then 2p + 1 for every p from from to to inclusive; each such pair is a match, so
// matchPairs(w, 1, 9) at level 1 finds the nine pairs left after pair 0 and ends the game.
void matchPairs(PairquestWindow& w, int from, int to)
{
    for (int p = from; p <= to; ++p) {
        PairquestFixture::click(w, 2 * p);
        PairquestFixture::click(w, 2 * p + 1);
    }
}
} // namespace

// Qt Test runs these slots in declaration order, but each builds its own fixture, so no game state
// passes from one test to the next.
class PairquestPlayTest : public QObject {
    Q_OBJECT
private slots:
    // The I-beam pointer while the correct sound of a match plays, the arrow after it; none for
    // a beep or silence.
    void matchPointerDuringTheCorrectSound_data()
    {
        // The file row points CorrectSound at a file the test writes; the other two rows use the
        // setting values the row names call beep and none.
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("ibeam");
        QTest::newRow("file") << "Right.wav" << true;
        QTest::newRow("beep") << "10" << false;
        QTest::newRow("none") << "99" << false;
    }
    void matchPointerDuringTheCorrectSound()
    {
        QFETCH(QString, sound);
        QFETCH(bool, ibeam);
        PairquestFixture f;
        auto w = wordGame(f, 1);
        // Only the file row needs this file to exist; its four bytes are not a whole wave file,
        // and only the pointer is checked, not the audio.
        f.tc.writeFile(QStringLiteral("Right.wav"), "RIFF");
        f.tc.state().CorrectSound = sound;
        // Clearing the history leaves only the shapes set by the match itself for the contains
        // check below.
        f.tc.pointer.history.clear();
        QList<PointerShape> during;
        // Records the pointer at the moment each sound plays; in the file row the list must hold
        // exactly one I-beam, so the sound played once and under that pointer.
        f.tc.sound.onPlay = [&](const korvel::test::FakeSound::Event&) {
            during << f.tc.pointer.current;
        };
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("A Match"));
        // The history holds an I-beam only in the file row; the beep and none rows never switch to
        // it.
        QCOMPARE(f.tc.pointer.history.contains(PointerShape::IBeam), ibeam);
        if (ibeam)
            QCOMPARE(during, QList<PointerShape>{PointerShape::IBeam});
        // In every row the match ends on the arrow, so the I-beam never outlasts the sound.
        QCOMPARE(f.tc.pointer.current, PointerShape::Arrow);
    }

    void onePlayerGameFromStartToReport()
    {
        PairquestFixture f;
        auto w = wordGame(f, 1);
        // Before the first tile: list 1 under the tiles, Start (Command2), mOC, mOEx and toolbar
        // buttons 26 and 28 disabled, Exit without its access key, and the first access-key button
        // enabled.
        QCOMPARE(w->round().source(), WordSource::ComputerSelected);
        QCOMPARE(w->round().tileWord(0), QStringLiteral("HELLO"));
        QCOMPARE(w->round().tileWord(19), QStringLiteral("WEST"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Start"));
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(!menuItem(*w, "mOC")->isEnabled());
        QVERIFY(!menuItem(*w, "mOEx")->isEnabled());
        QVERIFY(!w->toolbar1()->isButtonEnabled(26));
        QVERIFY(!w->toolbar1()->isButtonEnabled(28));
        QCOMPARE(control<Command3D>(*w, "Command1")->text(), QStringLiteral("Exit"));
        QVERIFY(control<Command3D>(*w, "cmdCommand", 0)->isEnabled());

        // The first tile opens HELLO, asks for Again in palette colour 5, and hides cmdCommand 0
        // while a tile is open.
        PairquestFixture::click(*w, 0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Again"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->foreColor(), paletteColor(5));
        QVERIFY(control<Command3D>(*w, "cmdCommand", 0)->isHidden());
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), QStringLiteral("HELLO"));

        // Clearing the sound log lets describe() return only the miss's sounds.
        f.tc.sound.events.clear();
        // Tile 2 holds HAPPY, so this is a miss: one beep, back to Select, one try shown, and the
        // key buttons back with their access letters.
        PairquestFixture::click(*w, 2);
        QCOMPARE(f.tc.sound.describe(), QStringList{"beep"});
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Select"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D9", 0)->caption(), QStringLiteral("1"));
        QVERIFY(!control<Command3D>(*w, "cmdCommand", 0)->isHidden());
        QCOMPARE(control<Command3D>(*w, "cmdCommand", 0)->text(), QStringLiteral("&A"));
        QCOMPARE(control<Command3D>(*w, "cmdCommand", 2)->text(), QStringLiteral("&C"));
        // One try against ten pairs fills 10 percent, the same value accuracyFor(10, 1) gives in
        // the round test; the fake clock also records a sleep for the miss pause.
        QCOMPARE(control<Panel3D>(*w, "Panel3D11")->floodPercent(), 10);
        QVERIFY(f.tc.clock.sleeps > 0);

        // Tiles 0 and 1 both hold HELLO. The try count now reads " 2" with a leading space where
        // the miss showed "1"; the found word goes to Label2, tile 1 turns palette colour 9,
        // Panel3D19 appears and the players line stays empty for one player.
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("A Match"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D9", 0)->caption(), QStringLiteral(" 2"));
        QCOMPARE(control<QLabel>(*w, "Label2", 0)->text(), QStringLiteral("HELLO"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 1)->foreColor(), paletteColor(9));
        QVERIFY(!control<Panel3D>(*w, "Panel3D19")->isHidden());
        QVERIFY(control<Panel3D>(*w, "Panel3D4")->caption().isEmpty());

        // A matched tile is refused.
        f.tc.sound.events.clear();
        // Like any click after a match, this refusal also takes down Panel3D19.
        PairquestFixture::click(*w, 0);
        QCOMPARE(f.tc.sound.describe(), QStringList{"beep"});
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Select"));
        QVERIFY(control<Panel3D>(*w, "Panel3D19")->isHidden());

        // Pairs 1 to 9 finish the game after 11 tries for 10 pairs: 10 × 100 / 11 is 90.9, shown
        // as 91 in both the flood bar and the round; Start, mOC, button 26 and the report button
        // return, and Exit regains its access key.
        matchPairs(*w, 1, 9);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("GAME"));
        QVERIFY(control<Panel3D>(*w, "Panel3D2")->fontUnderline());
        QCOMPARE(control<Command3D>(*w, "Command1")->text(), QStringLiteral("E&xit"));
        QVERIFY(control<Command3D>(*w, "Command2")->isEnabled());
        QVERIFY(menuItem(*w, "mOC")->isEnabled());
        QVERIFY(w->toolbar1()->isButtonEnabled(26));
        QCOMPARE(control<Panel3D>(*w, "Panel3D11")->floodPercent(), 91);
        QCOMPARE(w->round().accuracyPercent(), 91);
        QVERIFY(control<Command3D>(*w, "Command4")->isEnabled());

        // The report panel opens with mOPR checked; Grid1 has a header row and eight more, and row
        // 1 holds attempt 1, " 11" tries and "   91%".
        QTest::mouseClick(control<Command3D>(*w, "Command4"), Qt::LeftButton);
        QVERIFY(!control<Panel3D>(*w, "Panel3D18")->isHidden());
        QVERIFY(menuItem(*w, "mOPR")->isChecked());
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->rowCount(), 9);
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->item(0, 0)->text(),
                 QStringLiteral("Attempt No."));
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->item(1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->item(1, 1)->text(), QStringLiteral(" 11"));
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->item(1, 2)->text(), QStringLiteral("   91%"));
        // Triggering the checked item again closes the report and unchecks it.
        menuItem(*w, "mOPR")->trigger();
        QVERIFY(control<Panel3D>(*w, "Panel3D18")->isHidden());
        QVERIFY(!menuItem(*w, "mOPR")->isChecked());

        // The next Start numbers the next attempt; a perfect game records 100 percent.
        f.start(*w, {0.0});
        // The second Start clears the GAME underline. reportCell counts rows and columns from 1,
        // so after a perfect game (2, 2) is the second attempt's tries and (2, 3) its accuracy.
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->fontUnderline(), false);
        matchPairs(*w, 0, 9);
        QCOMPARE(w->round().reportCell(2, 2), QStringLiteral(" 10"));
        QCOMPARE(w->round().reportCell(2, 3), QStringLiteral(" 100%"));
    }

    void twoPlayersTakeTurns()
    {
        PairquestFixture f;
        auto w = f.open(1);
        // Option3D1 index i means i + 1 players, as the window test's three-player case at index 2
        // also shows.
        control<OptionButton>(*w, "Option3D1", 1)->select();
        control<OptionButton>(*w, "Option3D3", 1)->select();
        f.start(*w, {0.0});
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("Player 1 Starts"));
        // Matching pair 0 keeps the turn for player 1 and scores " 1".
        matchPairs(*w, 0, 0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(),
                 QStringLiteral("Player 1 Select Again"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D9", 0)->caption(), QStringLiteral(" 1"));
        // Tiles 2 and 4 hold different words, so this miss passes the turn: player 2's panel is
        // enabled and player 1's disabled.
        PairquestFixture::click(*w, 2);
        PairquestFixture::click(*w, 4);
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("Player 2 Select"));
        QVERIFY(control<Panel3D>(*w, "Panel3D3", 1)->isEnabled());
        QVERIFY(!control<Panel3D>(*w, "Panel3D3", 0)->isEnabled());
        QVERIFY(control<Panel3D>(*w, "Panel3D9", 0)->caption() ==
                QStringLiteral(" 1")); // misses are not counted
        // Player 2 finds pairs 1 to 4, then misses on tiles 10 and 12, handing the turn back.
        matchPairs(*w, 1, 4);
        PairquestFixture::click(*w, 10);
        PairquestFixture::click(*w, 12);
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("Player 1 Select"));
        // Player 1 takes the last five pairs for six against four; with two players the report
        // stays off, so Command4 and mOPR are disabled while mOP returns.
        matchPairs(*w, 5, 9);
        QCOMPARE(control<Panel3D>(*w, "Panel3D4")->caption(), QStringLiteral("Player 1 Wins"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("GAME"));
        QVERIFY(!control<Command3D>(*w, "Command4")->isEnabled());
        QVERIFY(!menuItem(*w, "mOPR")->isEnabled());
        QVERIFY(menuItem(*w, "mOP")->isEnabled());
        QCOMPARE(w->round().attemptNumber(), 0); // several players make no attempt
    }

    void exchanges_data()
    {
        QTest::addColumn<int>("mode");    // menu index
        QTest::addColumn<double>("draw"); // the SomeTimes draw after the miss
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QStringList>("sounds");
        // Mode is one less than the ExchangeMode value the round test uses (none 1, sometimes 2,
        // always 3). Under sometimes, 0.3 exchanges and 0.6 does not, and an exchange there brings
        // a second beep; always exchanges after a single beep.
        QTest::newRow("none") << 0 << 0.3 << false << QStringList{"beep"};
        QTest::newRow("sometimes, draw 2") << 1 << 0.3 << true << QStringList{"beep", "beep"};
        QTest::newRow("sometimes, draw 3") << 1 << 0.6 << false << QStringList{"beep"};
        QTest::newRow("all the time") << 2 << 0.6 << true << QStringList{"beep"};
    }
    void exchanges()
    {
        QFETCH(int, mode);
        QFETCH(double, draw);
        QFETCH(bool, swapped);
        QFETCH(QStringList, sounds);
        PairquestFixture f;
        auto w = f.open(1);
        // The index picks the menu item; Option3D2 at the same index must follow it, and the item
        // itself must be checked.
        const char* items[] = {"mOExNone", "mOExSome", "mOExAll"};
        menuItem(*w, items[mode])->trigger();
        QVERIFY(control<OptionButton>(*w, "Option3D2", mode)->isChecked());
        QVERIFY(menuItem(*w, items[mode])->isChecked());
        control<OptionButton>(*w, "Option3D3", 1)->select();
        f.start(*w, {0.0});
        // Queued after the start, so the draw is still waiting when the miss decides whether to
        // exchange.
        f.tc.random.script.enqueue(draw);
        f.tc.sound.events.clear();
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 2);
        QCOMPARE(f.tc.sound.describe(), sounds);
        // An exchange swaps the words of the two open tiles, so tile 0 now holds HAPPY from tile
        // 2.
        QCOMPARE(w->round().tileWord(0),
                 swapped ? QStringLiteral("HAPPY") : QStringLiteral("HELLO"));
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("Select"));
        // Tile 0's partner is tile 3 after a swap (both HAPPY) and tile 1 without one (both
        // HELLO); either way the second click is a match.
        PairquestFixture::click(*w, 0);
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), w->round().tileWord(0));
        PairquestFixture::click(*w, swapped ? 3 : 1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("A Match"));
    }

    // The user sees each step before the program blocks: both open tiles with "No Match", then
    // "Exchanging".
    void aMissIsOnScreenWhileTheWindowWaits()
    {
        PairquestFixture f;
        auto w = f.open(1);
        // Always exchanging guarantees a second wait, the Exchanging pause, after the No Match
        // one.
        menuItem(*w, "mOExAll")->trigger();
        control<OptionButton>(*w, "Option3D3", 1)->select();
        f.start(*w, {0.0});
        QStringList seen;
        // Called on each wait: the screenshot must be complete and include this window, and the
        // message of that moment is recorded; only the first wait also checks that the key buttons
        // are hidden and both words are up.
        f.tc.clock.onWait = [&](const test::ScreenShot& shot) {
            QVERIFY(shot.complete);
            QVERIFY(shot.windows.contains(w->objectName()));
            seen.append(control<Panel3D>(*w, "Panel3D2")->caption());
            if (seen.size() == 1) {
                QVERIFY(control<Command3D>(*w, "cmdCommand", 0)->isHidden() &&
                        control<Command3D>(*w, "cmdCommand", 2)->isHidden());
                QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), QStringLiteral("HELLO"));
                QCOMPARE(control<Panel3D>(*w, "Panel3D6", 2)->caption(), QStringLiteral("HAPPY"));
            }
        };
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 2);
        // Exactly two waits, in this order.
        QCOMPARE(seen, (QStringList{"No Match", "Exchanging"}));
    }

    // A miss is counted before the pause: the tries are on the screen while both words are.
    void theTriesAreOnScreenDuringTheMissPause()
    {
        PairquestFixture f;
        auto w = wordGame(f, 1);
        Panel3D* tries = control<Panel3D>(*w, "Panel3D9", 0);
        int openWaits = 0;
        // Waits while cmdCommand 0 shows come when no pair is open and are skipped; the rest are
        // counted.
        f.tc.clock.onWait = [&](const test::ScreenShot& shot) {
            if (!control<Command3D>(*w, "cmdCommand", 0)->isHidden())
                return;
            ++openWaits;
            QVERIFY(!tries->isHidden());
            // The caption already reads 1 during the pause, so the miss was counted before the
            // wait.
            QCOMPARE(tries->caption(), QStringLiteral("1"));
            // The tries panel's rectangle in window coordinates; the screenshot cut there must
            // equal the panel's own rendering, so the painted screen shows the count and not only
            // the widget state.
            const QRect place(tries->mapTo(w.get(), QPoint(0, 0)), tries->size());
            QCOMPARE(shot.windows.value(w->objectName()).copy(place), tries->grab().toImage());
        };
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 2);
        // At least one wait happened while the pair was open.
        QVERIFY(openWaits > 0);
    }

    // The two words of a miss stay open while the wrong-answer sound plays, then a whole second
    // (two after a beep or no sound); where the sound cannot be played they stay as long as it
    // would have played, so a family without sound still has the time to read them. The pause
    // begins late in the clock's second, where waiting for the second to advance took 10 ms.
    void aMissStaysOpenAsLongAsItsSound_data()
    {
        // soundMs is 0 wherever the sound plays, since the fake sound moves no clock time and only
        // the pause holds the pair; the 1500 of the not-heard row matches the 1.5-second tone
        // written below.
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("soundPlays");
        QTest::addColumn<int>("soundMs");
        QTest::addColumn<int>("pauseMs");
        QTest::newRow("heard") << "Miss.wav" << true << 0 << 1000;
        QTest::newRow("not heard") << "Miss.wav" << false << 1500 << 1000;
        QTest::newRow("missing file, not heard") << "Gone.wav" << false << 300 << 1000;
        QTest::newRow("beep") << "10" << true << 0 << 2000;
        QTest::newRow("no sound") << "99" << true << 0 << 2000;
    }
    void aMissStaysOpenAsLongAsItsSound()
    {
        QFETCH(QString, sound);
        QFETCH(bool, soundPlays);
        QFETCH(int, soundMs);
        QFETCH(int, pauseMs);
        PairquestFixture f;
        // A 1.5-second tone wrapped in a wave file and written as Miss.wav.
        const std::vector<std::uint8_t> tone = makeTone(22050, 440, 1.5);
        const std::vector<std::uint8_t> wav = makeWavFile(22050, 1, 16, tone);
        f.tc.writeFile(
            QStringLiteral("Miss.wav"),
            QByteArray(reinterpret_cast<const char*>(wav.data()), qsizetype(wav.size())));
        f.tc.state().IncorrectSound = sound;
        // With failPlays the fake sound refuses to play, the case where the pause has to cover the
        // sound's length.
        f.tc.sound.failPlays = !soundPlays;
        auto w = wordGame(f, 1);
        QList<qint64> openWaits;
        // Notes the clock time of each wait during which both key buttons are hidden, that is
        // while the pair is open.
        f.tc.clock.onWait = [&](const test::ScreenShot&) {
            if (control<Command3D>(*w, "cmdCommand", 0)->isHidden() &&
                control<Command3D>(*w, "cmdCommand", 2)->isHidden())
                openWaits << f.tc.clock.ms;
        };
        PairquestFixture::click(*w, 0);
        // Sets the clock so the pause starts 990 ms into a second once the sound's time is spent:
        // soundMs 0 gives 5990; soundMs 1500 gives 5490, and 5490 + 1500 = 6990; soundMs 300 gives
        // 5690, and 5690 + 300 = 5990.
        f.tc.clock.ms = 5000 + (1990 - soundMs % 1000) % 1000;
        const qint64 missed = f.tc.clock.ms;
        PairquestFixture::click(*w, 2);
        QVERIFY(!openWaits.isEmpty());
        QVERIFY(!control<Command3D>(*w, "cmdCommand", 0)->isHidden());
        const qint64 open = f.tc.clock.ms - missed;
        // The pair must stay open for the sound's time plus the pause, with up to 20 ms over for
        // the wait for the second to turn; a beep row must land between 2000 and 2020 ms.
        QVERIFY2(open >= soundMs + pauseMs && open <= soundMs + pauseMs + 20,
                 qPrintable(QString::number(open)));
    }

    void iconGameShowsDistinctPictures()
    {
        PairquestFixture f;
        auto w = f.open(0);
        QList<double> icons;
        // Eighteen evenly spaced draws for the icon picks at level value 0, whose 36 tiles hold 18
        // pairs.
        for (int i = 0; i < 18; ++i)
            icons << i / 18.0;
        f.start(*w, icons);
        QVERIFY(w->round().iconsActive());
        QSet<QString> seen;
        // Every tile shows a picture, and the tile words, here icon numbers, come to 18 distinct
        // values.
        for (int t = 0; t < 36; ++t) {
            seen.insert(w->round().tileWord(t));
            QVERIFY(!control<QLabel>(*w, "Image2", t)->isHidden());
            QVERIFY(!control<QLabel>(*w, "Image2", t)->pixmap().isNull());
        }
        QCOMPARE(seen.size(), 18);
        PairquestFixture::click(*w, 0);
        // An open picture tile's caption is a single space, and a picture match leaves Label2
        // empty, unlike a word match.
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 0)->caption(), QStringLiteral(" "));
        PairquestFixture::click(*w, 1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("A Match"));
        QVERIFY(control<QLabel>(*w, "Label2", 0)->text().isEmpty());
        // The other 17 pairs without a miss make 18 tries for 18 pairs, 100 percent.
        matchPairs(*w, 1, 17);
        QCOMPARE(control<Panel3D>(*w, "Panel3D2")->caption(), QStringLiteral("GAME"));
        QCOMPARE(w->round().accuracyPercent(), 100);
    }

    // The game, not the Start control, decides whether Start may run: a control left enabled
    // by mistake in mid-game must not wipe the board.
    void startIsRefusedWhileAGameIsInPlay_data()
    {
        QTest::addColumn<bool>("viaMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu item") << true;
    }
    void startIsRefusedWhileAGameIsInPlay()
    {
        QFETCH(bool, viaMenu);
        PairquestFixture f;
        auto w = wordGame(f, 1);
        // A match, then tile 2 opened alone: mid-turn, with one pair found and one tile up.
        PairquestFixture::click(*w, 0);
        PairquestFixture::click(*w, 1);
        PairquestFixture::click(*w, 2);
        const qint16 attempts = w->round().attemptNumber();
        if (viaMenu) {
            // The control is forced on and fired; the round must still refuse, so the attempt
            // count, found pairs, open tile and HAPPY on tile 2 all remain.
            menuItem(*w, "mOS")->setEnabled(true);
            menuItem(*w, "mOS")->trigger();
        } else {
            control<Command3D>(*w, "Command2")->setEnabled(true);
            control<Command3D>(*w, "Command2")->click();
        }
        QVERIFY(w->round().inPlay());
        QCOMPARE(w->round().attemptNumber(), attempts);
        QCOMPARE(w->round().pairsFound(), 1);
        QCOMPARE(w->round().turnStep(), 1);
        QCOMPARE(control<Panel3D>(*w, "Panel3D6", 2)->caption(), QStringLiteral("HAPPY"));
    }

    void enterStartsAGame()
    {
        PairquestFixture f;
        auto w = f.open(1);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // With focus on a player option, Return alone must start the game and then disable Start.
        control<OptionButton>(*w, "Option3D1", 0)->setFocus();
        QTest::keyClick(control<OptionButton>(*w, "Option3D1", 0), Qt::Key_Return);
        QVERIFY(w->round().inPlay());
        QVERIFY(!control<Command3D>(*w, "Command2")->isEnabled());
    }

    // The report shows its header and eight rows whole, in both displays.
    void reportShowsAllItsRows_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("smaller screen") << false;
        QTest::newRow("full screen") << true;
    }
    void reportShowsAllItsRows()
    {
        QFETCH(bool, fullScreen);
        PairquestFixture f;
        if (fullScreen) {
            // The full-screen row sets the main window's geometry and the stored main size and
            // display mode before the window opens, so the report is laid out under them.
            f.main.setGeometry(0, 0, 1280, 960);
            f.tc.state().MainWidth = 19200;
            f.tc.state().MainHeight = 14400;
            f.tc.state().DisplayMode = 0;
        }
        auto w = f.open(1);
        control<Command3D>(*w, "Command4")->click();
        auto* grid = control<QTableWidget>(*w, "Grid1");
        QCOMPARE(grid->rowCount(), 9);
        // Each row's column 2 cell must lie wholly inside the viewport and be at least one font
        // line tall.
        const QRect shown = grid->viewport()->rect();
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QRect row = grid->visualRect(grid->model()->index(r, 2));
            QVERIFY2(shown.contains(row), qPrintable(QStringLiteral("row %1 is cut").arg(r)));
            QVERIFY(row.height() >= QFontMetrics(grid->font()).height());
        }
        // The three columns fit across.
        QVERIFY(grid->columnWidth(0) + grid->columnWidth(1) + grid->columnWidth(2) <=
                grid->viewport()->width());
    }

    void escClosesTheReportThenTheWindow()
    {
        PairquestFixture f;
        auto w = f.open(1);
        control<Command3D>(*w, "Command4")->click();
        QVERIFY(!control<Panel3D>(*w, "Panel3D18")->isHidden());
        QCOMPARE(control<QTableWidget>(*w, "Grid1")->rowCount(), 9);
        // The first Escape closes only the report; the second, with no report open, closes the
        // window.
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(control<Panel3D>(*w, "Panel3D18")->isHidden());
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }
};

KORVEL_TEST_CLASS(PairquestPlayTest)
#include "PairquestPlayTest.moc"
