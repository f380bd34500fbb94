/*
 * Checks CrosswordPuzzle and CrosswordRound without a window. The puzzle tests cover grid
 * numbering and blocked cells from the number pattern, the cells a word covers, list numbers read
 * from text, and entry lookup by clue number in built-in puzzles. The round test drives draws with
 * a FakeRandom script and a ProgramFolder on a path that does not exist, so no puzzle file is
 * found there. It then checks what reset and level changes leave behind. The control-state tests
 * read the table that crosswordControlStates gives for each window mode.
 */
#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordPuzzle.h"
#include "activities/crossword/engine/CrosswordRound.h"
#include "files/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel::crossword;
using korvel::crossword::test::builtIn;

class CrosswordPuzzleTest : public QObject {
    Q_OBJECT

private slots:
    void numbersAndBlockedCells()
    {
        CrosswordPuzzle p;
        p.down[0].numberText = QStringLiteral("1 1*x");
        // The pattern lives in down[0].numberText: a '1' numbers its cell with the next number
        // (cells 0 and 2 get 1 and 2), '*' blocks cell 3, and any other character or a cell past
        // the pattern's end is open and unnumbered; 6 is the last cell index, so seven marks come
        // back.
        const QList<GridCellMark> marks = p.numberGridCells(6);
        const QList<GridCellMark> expected{{1, false}, {0, false}, {2, false}, {0, true},
                                           {0, false}, {0, false}, {0, false}};
        QCOMPARE(marks, expected);
    }

    void wordCells()
    {
        CrosswordEntry e{QStringLiteral("  2"), QStringLiteral("ABCDE"), {}, QStringLiteral("2")};
        // The start cell comes from the entry's fourth field: Down steps by the column count, so
        // from cell 2 in 13 columns the five letters sit at 2, 15, 28, 41, 54, while Across steps
        // by one.
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Down, 13),
                 (QList<int>{2, 15, 28, 41, 54}));
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Down, 18),
                 (QList<int>{2, 20, 38, 56, 74}));
        QCOMPARE(CrosswordPuzzle::wordCells(e, CrosswordDirection::Across, 18),
                 (QList<int>{2, 3, 4, 5, 6}));

        // ADDENDUM fills the last column of Level 2 puzzle 16; TOGA ends in it.
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level2, 16);
        // Down 10 starts at cell 17, the last column of the 18-column grid, and each letter is 18
        // cells below the one before.
        QCOMPARE(
            p.wordCells(CrosswordDirection::Down, p.findEntry(CrosswordDirection::Down, 10), 18),
            (QList<int>{17, 35, 53, 71, 89, 107, 125, 143}));
        // Across 7's four cells end at 17, the last column of row 0, so the word must not run into
        // the next row.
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
        // Leading spaces are skipped and digits read until the first other character; text with no
        // leading digits, such as the End terminator or an empty string, gives 0.
        QCOMPARE(leadingNumber(text), number);
    }

    void numberTextsAndListItems()
    {
        // Numbers below 10 are padded to three characters with two spaces; 10 comes back as its
        // two digits alone.
        QCOMPARE(crosswordNumberText(9), QStringLiteral("  9"));
        QCOMPARE(crosswordNumberText(10), QStringLiteral("10"));
        const CrosswordEntry e{QStringLiteral("  1"), QStringLiteral("HABIT"),
                               QStringLiteral("A TENDENCY, A FIXATION"), QStringLiteral("0")};
        // The list item is the number text, " - " and the clue; the answer and start cell take no
        // part.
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
        // 103 is Level 1's last cell index, so the marks cover all 104 cells and cell 0 carries
        // number 1.
        QCOMPARE(one.numberGridCells(103).at(0).number, 1);

        const CrosswordPuzzle big = builtIn(CrosswordLevel::Level2, 16);
        QCOMPARE(big.downCount, 22);
        // findEntry turns a clue number into the 1-based entry index of that direction: Down 26
        // and 27 are entries 21 and 22, and Down has no clue 25, which gives 0.
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 26), 21);
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 27), 22);
        QCOMPARE(big.entry(CrosswordDirection::Down, 22).answer, QStringLiteral("IRE"));
        // Clue 26 is Across entry 11 as well, and the same number labels cell 96 of the grid.
        QCOMPARE(big.findEntry(CrosswordDirection::Across, 26), 11);
        QCOMPARE(big.findEntry(CrosswordDirection::Down, 25), 0);
        QCOMPARE(big.numberGridCells(143).at(96).number, 26);
        // Nothing past the counts is an entry.
        QVERIFY(big.entry(CrosswordDirection::Down, 23).isEmpty());
        QVERIFY(big.entry(CrosswordDirection::Across, 0).isEmpty());
    }

    void windowStateReset()
    {
        // Puzzle n of a pool is drawn by this random number.
        const auto drawOf = [](int n) { return (n - 1) / 20.0 + 0.01; };
        const korvel::ProgramFolder nowhere(QStringLiteral("/nonexistent"));
        korvel::test::FakeRandom random;
        CrosswordEffects out;
        CrosswordRound s;
        // Level 2 puzzle 4 is drawn first, so that pool has a used count for reset to clear.
        s.chooseLevel(CrosswordLevel::Level2);
        s.start();
        random.setScript({drawOf(4)});
        s.drawPuzzle(random, nowhere);
        s.chooseLevel(CrosswordLevel::Level1);
        s.start();
        random.setScript({drawOf(3)});
        // Level 1 puzzle 3 is then drawn; its 23 words come from the built-in set, since no file
        // is found at the nonexistent folder.
        s.drawPuzzle(random, nowhere);
        QCOMPARE(s.wordTotal(), qint16(23));
        s.usePuzzle();
        // Selects Down row 0; leaveDownList then drops that selection and marks the Down index as
        // none.
        s.chooseClue(2, 0, out);
        s.leaveDownList();
        QCOMPARE(s.downListIndex(), NoDownListIndex);
        // The check, the reveal offer, five limit changes and a subject change leave state of
        // every kind for reset to undo.
        s.check();
        bool ask = false;
        s.offerReveal(ask);
        for (int k = 0; k < 5; ++k)
            s.changeWordHelpLimit(1);
        s.chooseSubject(CrosswordSubject::GospelRelated);
        s.reset();
        // Reset sets fixed values whatever came before: subject 0, saved list 2, word-help limit
        // 0, Down index 0 and an empty puzzle, with the built-in pool's used count cleared and the
        // Gospel pool back at full size with no failed files.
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
        // chooseClue takes a 0-based row, so Across row 3 is entry 4.
        s.chooseClue(1, 3, out);
        QCOMPARE(s.selectedEntry(), qint16(4));
        s.chooseLevel(CrosswordLevel::Level2);
        // Changing level resizes the grid (Level 2 is 18 columns ending at cell 143, Level 1 is 13
        // ending at 103) and clears the selected entry.
        QCOMPARE(s.gridColumns(), qint16(18));
        QCOMPARE(s.lastCellIndex(), qint16(143));
        QCOMPARE(s.selectedEntry(), qint16(0));
        s.chooseLevel(CrosswordLevel::Level1);
        QCOMPARE(s.gridColumns(), qint16(13));
        QCOMPARE(s.lastCellIndex(), qint16(103));
    }

    void windowStates_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("check");
        QTest::addColumn<bool>("chooser");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<bool>("viewWords");
        QTest::addColumn<QString>("wordHelp");
        QTest::addColumn<int>("guard");
        using M = CrosswordWindowMode;
        QTest::newRow("idle") << int(M::Idle) << "&Start" << true << false << false << true << false
                              << "&Word Help Op" << 1;
        QTest::newRow("chooser") << int(M::ChooserShown) << "&Next" << false << false << true
                                 << false << false << "&Word Help Op" << 1;
        QTest::newRow("in play") << int(M::InPlay) << "&Next" << false << true << false << false
                                 << true << "&Word Help" << 0;
        QTest::newRow("checked") << int(M::Checked) << "&Next" << false << true << false << false
                                 << true << "&Word Help" << 0;
        QTest::newRow("revealed") << int(M::Revealed) << "&Next" << false << true << false << false
                                  << true << "&Word Help" << 2;
        QTest::newRow("idle again") << int(M::IdleAgain) << "&Next" << true << false << false
                                    << true << false << "&Word Help Op" << 1;
    }
    void windowStates()
    {
        QFETCH(int, mode);
        QFETCH(QString, start);
        QFETCH(bool, startEnabled);
        QFETCH(bool, check);
        QFETCH(bool, chooser);
        QFETCH(bool, frames);
        QFETCH(bool, viewWords);
        QFETCH(QString, wordHelp);
        QFETCH(int, guard);
        // The table is a pure function of the mode, so each row's captions, flags and guard value
        // can be checked without a window.
        const CrosswordControlStates s = crosswordControlStates(CrosswordWindowMode(mode));
        QCOMPARE(s.startCaption, start);
        QCOMPARE(s.startEnabled, startEnabled);
        QCOMPARE(s.checkEnabled, check);
        QCOMPARE(s.chooserShown, chooser);
        QCOMPARE(s.framesEnabled, frames);
        QCOMPARE(s.viewWordsEnabled, viewWords);
        QCOMPARE(s.wordHelpCaption, wordHelp);
        QCOMPARE(int(s.useButtonsGuard), guard);
        // The menus follow the buttons.
        QCOMPARE(s.startMenuShown, start == QLatin1String("&Start"));
        QCOMPARE(s.wordHelpOptionMenu, wordHelp == QLatin1String("&Word Help Op"));
    }

    // The drawn puzzle's "S" mark lives from the draw until the puzzle is solved or revealed; the
    // chooser's menu commands and the Next menu item follow the window's state.
    void marksAndMenusBetweenStates()
    {
        using M = CrosswordWindowMode;
        // The scratch mark is off before any draw and again once the puzzle is solved or revealed;
        // the chooser and the checked state keep it.
        QVERIFY(!crosswordControlStates(M::Idle).scratchMarked);
        QVERIFY(crosswordControlStates(M::ChooserShown).scratchMarked);
        QVERIFY(crosswordControlStates(M::Checked).scratchMarked);
        QVERIFY(!crosswordControlStates(M::Solved).scratchMarked);
        QVERIFY(!crosswordControlStates(M::Revealed).scratchMarked);
        QVERIFY(crosswordControlStates(M::ChooserShown).useAndNextPuzzleMenus);
        QVERIFY(!crosswordControlStates(M::InPlay).useAndNextPuzzleMenus);
        QVERIFY(!crosswordControlStates(M::ChooserShown).wordHelpEnabled);
        QVERIFY(!crosswordControlStates(M::Idle).nextMenuEnabled);
        QVERIFY(crosswordControlStates(M::IdleAgain).nextMenuEnabled);
    }
};

KORVEL_TEST_CLASS(CrosswordPuzzleTest)
#include "CrosswordPuzzleTest.moc"
