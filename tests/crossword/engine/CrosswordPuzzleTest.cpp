/*
 * Qt tests for crossword puzzle geometry and for which controls a round enables in each window
 * state. The first slots check pure puzzle arithmetic: grid number marks, the cells a word covers,
 * number-text parsing and entry lookup. The later slots drive a CrosswordRound through its calls.
 * The helper roundIn steps a fresh round toward a named state and stops as soon as that state is
 * reached. FakeRandom is scripted before each drawPuzzle, which fixes the puzzle that gets drawn.
 */
#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordPuzzle.h"
#include "activities/crossword/engine/CrosswordRound.h"
#include "files/ProgramFolder.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::crossword;
using korvel::crossword::test::builtIn;

class CrosswordPuzzleTest : public QObject {
    Q_OBJECT

private slots:
    void numbersAndBlockedCells()
    {
        CrosswordPuzzle p;
        p.down[0].numberText = QStringLiteral("1 1*x");
        // The argument is the last cell index, so 6 gives seven marks for cells 0..6; numbered
        // cells count up in order (1, then 2) and blocked cells carry number 0.
        const QList<GridCellMark> marks = p.numberGridCells(6);
        const QList<GridCellMark> expected{{1, false}, {0, false}, {2, false}, {0, true},
                                           {0, false}, {0, false}, {0, false}};
        QCOMPARE(marks, expected);
    }

    void wordCells()
    {
        CrosswordEntry e{QStringLiteral("  2"), QStringLiteral("ABCDE"), {}, QStringLiteral("2")};
        // Down steps by the column count from start cell 2: with 13 columns 2, 15, 28, 41, 54,
        // five cells for the five letters; Across steps by 1.
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Down, 13),
                 (QList<int>{2, 15, 28, 41, 54}));
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Down, 18),
                 (QList<int>{2, 20, 38, 56, 74}));
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Across, 18),
                 (QList<int>{2, 3, 4, 5, 6}));

        // ADDENDUM fills the last column of Level 2 puzzle 16; TOGA ends in it.
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level2, 16);
        // Down entry 10 starts at cell 17 and steps by 18, covering 17 to 143 (17 + 7*18) for its
        // eight letters; Across entry 7 ends on cell 17, the cell the two words share.
        QCOMPARE(
            p.wordCells(CrosswordDirection::Down, p.findEntry(CrosswordDirection::Down, 10), 18),
            (QList<int>{17, 35, 53, 71, 89, 107, 125, 143}));
        QCOMPARE(
            p.wordCells(CrosswordDirection::Across, p.findEntry(CrosswordDirection::Across, 7), 18),
            (QList<int>{14, 15, 16, 17}));
    }

    void numbersAsTheListsReadThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("one digit") << "  1" << 1;
        QTest::newRow("two digits") << "10" << 10;
        QTest::newRow("terminator") << "End" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digits then text") << " 7x" << 7;
    }
    void numbersAsTheListsReadThem()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        // Leading blanks are skipped and digits are read up to the first non-digit, so " 7x" gives
        // 7; text with no leading digit gives 0.
        QCOMPARE(leadingNumber(text), number);
    }

    void numberTextsAndListItems()
    {
        // A one-digit number is padded to three characters and a two-digit one is not, matching
        // the numberText of built-in entries.
        QCOMPARE(crosswordNumberText(9), QStringLiteral("  9"));
        QCOMPARE(crosswordNumberText(10), QStringLiteral("10"));
        const CrosswordEntry e{QStringLiteral("  1"), QStringLiteral("HABIT"),
                               QStringLiteral("A TENDENCY, A FIXATION"), QStringLiteral("0")};
        // The list line is the number text, " - ", then the clue; the answer and start cell play
        // no part.
        QCOMPARE(e.listItem(), QStringLiteral("  1 - A TENDENCY, A FIXATION"));
    }

    // Cell 0 of Level 1 puzzle 1 starts both words under the same number; Level 2 puzzle 16 has
    // 22 Down entries, found like any other.
    void entriesByNumber()
    {
        const CrosswordPuzzle one = builtIn(CrosswordLevel::Level1, 1);
        const CrosswordEntry& down = one.entry(CrosswordDirection::Down, 1);
        const CrosswordEntry& across = one.entry(CrosswordDirection::Across, 1);
        QCOMPARE(down.answer, QStringLiteral("HABIT"));
        QCOMPARE(across.answer, QStringLiteral("HAIL"));
        QCOMPARE(down.numberText, across.numberText);
        QCOMPARE(down.startCell, QStringLiteral("0"));
        QCOMPARE(across.startCell, QStringLiteral("0"));
        // Level 1 grids end at cell 103 (104 cells, 13 columns); Level 2 grids end at 143 (144
        // cells, 18 columns), as windowStateReset checks.
        QCOMPARE(one.numberGridCells(103).at(0).number, 1);

        const CrosswordPuzzle big = builtIn(CrosswordLevel::Level2, 16);
        QCOMPARE(big.downCount, 22);
        // findEntry returns a 1-based index into that direction's list, or 0 when no entry has the
        // number, as for Down 25.
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 26), 21);
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 27), 22);
        QCOMPARE(big.entry(CrosswordDirection::Down, 22).answer, QStringLiteral("IRE"));
        QCOMPARE(big.findEntry(CrosswordDirection::Across, 26), 11);
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 25), 0);
        // Cell 96 is row 5, column 6 of the 18-column grid, where number 26 starts both the Across
        // and the Down word.
        QCOMPARE(big.numberGridCells(143).at(96).number, 26);
        // Nothing past the counts is an entry.
        QVERIFY(big.entry(CrosswordDirection::Down, 23).isEmpty());
        QVERIFY(big.entry(CrosswordDirection::Across, 0).isEmpty());
    }

    void windowStateReset()
    {
        // Puzzle n of a pool is drawn by this random number.
        const auto drawOf = [](int n) { return (n - 1) / 20.0 + 0.01; };
        // No puzzle files can be read from this folder; with the default subject the draw still
        // yields a puzzle, as the word total of 23 shows.
        const korvel::ProgramFolder nowhere(QStringLiteral("/nonexistent"));
        korvel::test::FakeRandom random;
        CrosswordRound s;
        // A Level 2 puzzle is drawn first so the Level 2 pool has a used puzzle for reset to
        // clear.
        s.chooseLevel(CrosswordLevel::Level2);
        s.start();
        random.setScript({drawOf(4)});
        s.drawPuzzle(random, nowhere);
        s.chooseLevel(CrosswordLevel::Level1);
        s.start();
        random.setScript({drawOf(3)});
        s.drawPuzzle(random, nowhere);
        QCOMPARE(s.wordTotal(), qint16(23));
        s.usePuzzle();
        s.chooseClue(2, 0);
        s.leaveDownList();
        QCOMPARE(s.downListIndex(), NoDownListIndex);
        s.check();
        bool ask = false;
        s.offerReveal(ask);
        // Five +1 steps move the word help limit away from its starting value, so reset's return
        // to 0 can be seen.
        for (int k = 0; k < 5; ++k)
            s.changeWordHelpLimit(1);
        s.chooseSubject(CrosswordSubject::GospelRelated);
        // Reset returns subject, word help limit, down list index, puzzle, pool usage and failed
        // counts to their starting values, while the saved active list becomes 2.
        s.reset();
        QCOMPARE(s.puzzleSubject(), qint16(0));
        QCOMPARE(s.savedActiveList(), qint16(2));
        QCOMPARE(s.wordHelpLimit(), qint16(0));
        QCOMPARE(s.downListIndex(), qint16(0));
        QCOMPARE(s.puzzle(), CrosswordPuzzle());
        QCOMPARE(s.pools().pool(CrosswordSubject::AnySubject, CrosswordLevel::Level2).usedCount,
                 qint16(0));
        QCOMPARE(s.pools().pool(CrosswordSubject::GospelRelated, CrosswordLevel::Level1).size(),
                 PuzzlesPerLevel);
        QCOMPARE(s.pools().failedCount(CrosswordLevel::Level1), 0);

        s.chooseSubject(CrosswordSubject::AnySubject);
        s.chooseLevel(CrosswordLevel::Level1);
        s.start();
        random.setScript({drawOf(3)});
        s.drawPuzzle(random, nowhere);
        s.usePuzzle();
        s.chooseClue(1, 3);
        // chooseClue takes a 0-based index, so index 3 of the Across list selects entry 4.
        QCOMPARE(s.selectedEntry(), qint16(4));
        // Changing level switches the grid to that level's columns and last cell and clears the
        // selection; switching back restores 13 and 103.
        s.chooseLevel(CrosswordLevel::Level2);
        QCOMPARE(s.gridColumns(), qint16(18));
        QCOMPARE(s.lastCellIndex(), qint16(143));
        QCOMPARE(s.selectedEntry(), qint16(0));
        s.chooseLevel(CrosswordLevel::Level1);
        QCOMPARE(s.gridColumns(), qint16(13));
        QCOMPARE(s.lastCellIndex(), qint16(103));
    }

    // What the window enables and shows in each of its states, with the round driven there.
    void windowStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<bool>("viewWords");
        QTest::addColumn<bool>("inPlay"); // "&Word Help" and mOWH rather than the option
        QTest::addColumn<int>("guard");
        // Columns in order: started, startEnabled, check, chooser, frames, viewWords, inPlay,
        // guard.
        QTest::newRow("idle") << "idle" << false << true << false << false << true << false << false
                              << 1;
        QTest::newRow("chooser") << "chooser" << true << false << false << true << false << false
                                 << false << 1;
        QTest::newRow("in play") << "in play" << true << false << true << false << false << true
                                 << true << 0;
        QTest::newRow("checked") << "checked" << true << false << true << false << false << true
                                 << true << 0;
        QTest::newRow("revealed") << "revealed" << true << true << false << false << true << false
                                  << false << 2;
        QTest::newRow("idle again")
            << "idle again" << true << true << false << false << true << false << false << 1;
    }
    void windowStates()
    {
        QFETCH(QString, state);
        QFETCH(bool, started);
        QFETCH(bool, startEnabled);
        QFETCH(bool, check);
        QFETCH(bool, chooser);
        QFETCH(bool, frames);
        QFETCH(bool, viewWords);
        QFETCH(bool, inPlay);
        QFETCH(int, guard);
        const CrosswordRound r = roundIn(state);
        const CrosswordControls s = r.controls();
        QCOMPARE(r.started(), started);
        QCOMPARE(s.startEnabled, startEnabled);
        QCOMPARE(s.checkEnabled, check);
        QCOMPARE(s.chooserShown, chooser);
        QCOMPARE(s.framesEnabled, frames);
        QCOMPARE(s.viewWordsEnabled, viewWords);
        QCOMPARE(s.wordHelpInPlay, inPlay);
        // The guard values follow the constants used elsewhere: 0 PuzzleInUse while playing, 1
        // NoPuzzleInUse when idle, and 2 AllWordsRevealed after giving up.
        QCOMPARE(int(r.useButtonsGuard()), guard);
        // The menus follow the buttons.
        QCOMPARE(s.startMenuShown, !started);
        QCOMPARE(s.nextMenuEnabled, startEnabled);
        QCOMPARE(s.sideWordHelpEnabled, inPlay);
    }

    // The chooser's menu commands, word help and the Next menu item follow the window's state;
    // the open word help option panel holds every command but its own.
    void menusBetweenStates()
    {
        QVERIFY(roundIn(QStringLiteral("chooser")).controls().usePuzzleEnabled);
        QVERIFY(roundIn(QStringLiteral("chooser")).controls().nextPuzzleMenuEnabled);
        QVERIFY(!roundIn(QStringLiteral("chooser")).controls().wordHelpEnabled);
        QVERIFY(!roundIn(QStringLiteral("in play")).controls().usePuzzleEnabled);
        QVERIFY(!roundIn(QStringLiteral("in play")).controls().nextPuzzleMenuEnabled);
        QVERIFY(!roundIn(QStringLiteral("in play")).controls().nextMenuEnabled);
        QVERIFY(roundIn(QStringLiteral("idle again")).controls().nextMenuEnabled);
        QVERIFY(roundIn(QStringLiteral("idle again")).controls().wordHelpEnabled);

        CrosswordRound r = roundIn(QStringLiteral("chooser"));
        // While the word help panel is open, the chooser, exit, subject menu and answer box are
        // all held disabled.
        r.openWordHelpPanel();
        const CrosswordControls held = r.controls();
        QVERIFY(held.wordHelpPanelShown && held.wordHelpOptionChecked);
        QVERIFY(!held.usePuzzleEnabled && !held.nextPuzzleMenuEnabled && !held.chooserEnabled);
        QVERIFY(!held.exitEnabled && !held.subjectMenuEnabled && !held.answerBoxEnabled);
        // Closing the panel gives the chooser's commands back.
        r.closeWordHelpPanel();
        const CrosswordControls released = r.controls();
        QVERIFY(!released.wordHelpPanelShown && !released.wordHelpOptionChecked);
        QVERIFY(released.usePuzzleEnabled && released.chooserEnabled && released.exitEnabled);
    }

private:
    // A round with built-in puzzle 3 of Level 1 driven to one of the window's states.
    static CrosswordRound roundIn(const QString& state)
    {
        const korvel::ProgramFolder nowhere(QStringLiteral("/nonexistent"));
        korvel::test::FakeRandom random;
        CrosswordRound r;
        // Each state is reached along a single path and each early return stops at its state, so
        // later states pass through the earlier ones.
        r.open();
        r.chooseLevel(CrosswordLevel::Level1);
        if (state == QLatin1String("idle"))
            return r;
        r.start();
        // This value draws puzzle 3 from the fresh Level 1 pool, as drawOf in windowStateReset
        // computes.
        random.setScript({(3 - 1) / 20.0 + 0.01});
        r.drawPuzzle(random, nowhere);
        if (state == QLatin1String("chooser"))
            return r;
        r.usePuzzle();
        if (state == QLatin1String("in play"))
            return r;
        if (state == QLatin1String("revealed")) {
            // The revealed state checks a puzzle with no words typed, accepts the reveal offer and
            // writes every answer.
            r.check();
            bool ask = false;
            r.offerReveal(ask);
            r.revealAll();
            return r;
        }
        if (state == QLatin1String("checked")) {
            r.check();
            // settleCheckErrors ends the check's error display and leaves the results shown with
            // play still on.
            r.settleCheckErrors();
            return r;
        }
        // Idle again: the first puzzle is given up, startFocused drops the revealed guard, and a
        // second puzzle is drawn and solved.
        r.revealAll();
        r.startFocused();
        r.start();
        random.setScript({(3 - 1) / 20.0 + 0.01});
        r.drawPuzzle(random, nowhere);
        r.usePuzzle();
        // Every word typed: the check finds the puzzle solved.
        const CrosswordPuzzle& p = r.puzzle();
        // List 1 is Across and list 2 is Down; entries are 1-based, while chooseClue and
        // writeAnswer take the 0-based position.
        for (int list : {1, 2}) {
            const CrosswordDirection d =
                list == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
            for (int i = 1; i <= p.count(d); ++i) {
                r.chooseClue(list, i - 1);
                for (QChar c : p.entry(d, i).answer)
                    r.typeKey(c.unicode());
                r.writeAnswer(i - 1);
            }
        }
        r.check();
        // finishSolved ends the solved puzzle, leaving Start available and no puzzle in use.
        r.finishSolved();
        return r;
    }
};

KORVEL_TEST_CLASS(CrosswordPuzzleTest)
#include "CrosswordPuzzleTest.moc"
