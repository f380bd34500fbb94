/*
 * Checks every built-in crossword of both levels in several ways: it runs checkCrossword over
 * each, compares entry counts with fixed tables, checks the "End" rows and the empty slots around
 * each table, and compares two puzzles against fully written-out copies. Data-driven slots confirm
 * single clue texts character for character, and confirm that the listed exception runs are what
 * let four puzzles pass. A last test damages one sound puzzle in many separate ways and requires
 * the checker to name each fault. All tests get their puzzles through builtIn(level, n), and each
 * works on its own copy.
 */
#include <QTest>
#include <functional>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CheckCrossword.h"
#include "activities/crossword/engine/CrosswordBuiltIns.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::crossword;
using korvel::crossword::test::builtIn;

namespace {

// Every loop walks these two levels. The data rows build levels from 0 and 1, and
// countsAsTheTables indexes its totals with int(level), so the tests rely on Level1 and Level2
// converting to 0 and 1.
constexpr CrosswordLevel Levels[] = {CrosswordLevel::Level1, CrosswordLevel::Level2};

// One puzzle spelled out in full. pattern is compared with pattern(), the item lists with
// downListItems() and acrossListItems(), and the word lists with the output of words(). For
// example, "AUTUMN 0" is a Down answer that starts at cell 0.
struct WorkedExample {
    CrosswordLevel level;
    int number;
    const char* pattern;
    QStringList downItems;
    QStringList acrossItems;
    QStringList downWords; // answer and start cell
    QStringList acrossWords;
};

// clang-format off
const QList<WorkedExample> WorkedExamples{
    // Level 1, puzzle 2
    {CrosswordLevel::Level1, 2,
     "1 1 1*****1*1 * *1  111   1    **1   *  * ***1   ** 1  1*** **1   *1  1   * * *** * ***1   *** *1   * **",
     {
         "  1 - ONE OF THE FOUR SEASONS",
         "  2 - COLOR BETWEEN RED AND BLUE",
         "  3 - TO FINISH OR REACH TERMINATION",
         "  4 - REFERRED TO AS THE PEAK OR SUMMIT",
         "  5 - TO SURMISE OR ASSUME AS POSSIBLE",
         "  7 - A FOOTPATH IS ONE",
         "  8 - PRONOUN, OBJECTIVE CASE OF SHE",
         "  9 - A KETTLE OR A POT MAY BE ONE",
         "14 - BIRDS PRODUCE THESE",
         "15 - AN ACHE OR SORENESS",
         "17 - TO BOLT, DART OR DASH",
     },
     {
         "  1 - RED DELICIOUS, ROME ARE TWO TYPES",
         "  6 - NORTHERNMOST POINT OF THE EARTH",
         "10 - BUSHED, EXHAUSTED",
         "11 - TO GATHER OR HARVEST",
         "12 - TO CAUTION OR ADVISE",
         "13 - HYBRID BETWEEN HORSE AND DONKEY",
         "15 - A DELICIOUS PASTRY TYPE DESSERT",
         "16 - EGG-DOUGH SHELL FILLED W/VEGGIES",
         "18 - CONTRIBUTE OR DONATE TO A CAUSE",
         "19 - WORD THAT IS NAME OF SOMETHING",
     },
     {"AUTUMN 0", "PURPLE 2", "END 4", "TOP 10", "BELIEVE 12", "TRAIL 20", "HER 21", "PAN 22", "EGGS 55", "PAIN 62", "RUN 70"},
     {"APPLE 0", "NORTHPOLE 17", "TIRED 26", "REAP 33", "WARN 45", "MULE 52", "PIE 62", "EGGROLL 67", "GIVE 87", "NOUN 96"},
    },
    // Level 2, puzzle 16
    {CrosswordLevel::Level2, 16,
     "1 1 1 ***111 *1111 * * *111   *1    1  1**1   * * * *  *1 11* *11 1 1   1     * ** * * **  * * *1 1 *1      ****1    *** * ** 1    * * *1     * ",
     {
         "  1 - BANNER, STANDARD, OR EMBLEM",
         "  2 - ATTEMPT, ENDEAVOR, UNDERTAKE",
         "  3 - ABBREVIATION FOR RHODE ISLAND",
         "  4 - ARTIFICIAL WATERCOURSE, DITCH",
         "  5 - EITHER, WHETHER",
         "  6 - DARN, PATCH, REPAIR",
         "  7 - ABBREV. FOR TELEGRAPH OFFICE",
         "  8 - BREAK, PIERCE OR RUPTURE",
         "  9 - GENERAL ELECTRIC TRADEMARK",
         "10 - ADDITION OR APPENDIX",
         "11 - WORD TO INDICATE PRESENCE",
         "12 - TO DUPLICATE SOMETHING",
         "13 - ABBREVIATION FOR MISSOURI",
         "14 - PRONOUN, OBJECT CASE OF SHE",
         "16 - A CHILD, JUVENILE OR YOUTH",
         "19 - NOT EVER, AT NO TIME",
         "20 - ABBREVIATION FOR DOWN",
         "22 - WORD USED TO EXPRESS THE NEGATIVE",
         "23 - UP TO THE TIME THAT",
         "24 - NICKNAME, PEN NAME OR PSEUDONYM",
         "26 - INFLAMED SWELLING OF THE EYELID",
         "27 - FURY, OUTRAGE OR WRATH",
     },
     {
         "  1 - COMPLETE OR THE WHOLE",
         "  4 - SOME CAPITOL BUILDINGS HAVE THIS",
         "  7 - LOOSE OUTER GARMENT-ANCIENT ROME",
         "11 - HOLD ONE IN HIGH ESTEEM OR HONOR",
         "14 - LONGED FOR-EXPECTATION OF OBTAINING",
         "15 - A BAG OR POUCH",
         "17 - PAST TENSE OF TAKE",
         "18 - BENIGN, CONSIDERATE OR THOUGHTFUL",
         "21 - FORTITUDE, STAMINA, STRENGTH",
         "25 - HAVING THE COLOR OF GOLD",
         "26 - TO BE LEAN, SLENDER OR THIN",
         "28 - SOMETHING THAT HAS STRIPES",
         "29 - COME IN, OR TO INFILTRATE",
         "30 - SOMETIMES HAVE MANY TRIBUTARIES",
         "31 - EXCEPT ON THE CONDITION THAT",
     },
     {"ENSIGN 0", "TACKLE 2", "RI 4", "DIKE 9", "OR 10", "MEND 11", "TO 14", "OPEN 15", "GE 16", "ADDENDUM 17", "AT 24", "DOUBLE 25", "MO 26", "HER 31", "KID 39", "NEVER 58", "DN 59", "NO 64", "UNTIL 66", "ALIAS 68", "STY 96", "IRE 98"},
     {"ENTIRE 0", "DOME 9", "TOGA 14", "ADMIRE 24", "HOPED 31", "SACK 36", "TOOK 42", "KIND 56", "ENDURANCE 63", "GOLDEN 72", "SLIM 96", "STRIPED 101", "ENTER 112", "RIVER 126", "UNLESS 136"},
    },
};
// clang-format on

QStringList words(const CrosswordPuzzle& puzzle, CrosswordDirection d)
{
    // Builds one "ANSWER START" string per entry of direction d, using slots 1 to count(d). Entry
    // 1 of Down in Level 1 puzzle 2 gives "AUTUMN 0".
    QStringList list;
    for (int i = 1; i <= puzzle.count(d); ++i)
        list << puzzle.entry(d, i).answer + QLatin1Char(' ') + puzzle.entry(d, i).startCell;
    return list;
}

// Puts each problem on its own line. The result is used both in failure messages and for substring
// searches. An empty list gives an empty string.
QString joined(const QStringList& problems)
{
    return problems.join(QLatin1Char('\n'));
}

} // namespace

// A QTest class. Each private slot is a test, and a slot ending in _data supplies rows for the
// slot of the same name.
class CrosswordBuiltInsTest : public QObject {
    Q_OBJECT

private slots:
    // Each puzzle is checked with its own exceptions from builtInCrosswordExceptions. The failure
    // message names the level, the puzzle number and every problem found.
    void everyBuiltInPassesTheCheck()
    {
        for (CrosswordLevel level : Levels) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const QStringList problems =
                    checkCrossword(builtIn(level, n), level, builtInCrosswordExceptions(level, n));
                QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 puzzle %2:\n%3")
                                                            .arg(levelName(level))
                                                            .arg(n)
                                                            .arg(joined(problems))));
            }
        }
    }

    // The listed runs are the only ones without an entry: without them the check objects.
    void theListedRunsAreNeeded_data()
    {
        // Levels are stored as plain ints (0 or 1) so they can go in a column, and are turned back
        // into CrosswordLevel in the test.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("runs");
        QTest::newRow("Level 1 puzzle 14") << 0 << 14 << 1;
        // Level 1 puzzle 17 is the one case that needs two listed runs.
        QTest::newRow("Level 1 puzzle 17") << 0 << 17 << 2;
        QTest::newRow("Level 2 puzzle 18") << 1 << 18 << 1;
        QTest::newRow("Level 2 puzzle 19") << 1 << 19 << 1;
    }
    void theListedRunsAreNeeded()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(int, runs);
        const auto l = CrosswordLevel(level);
        // The exceptions argument is left out here. So exactly runs problems must appear, and each
        // must be about a Down run; any other problem makes the size comparison fail.
        const QStringList problems = checkCrossword(builtIn(l, number), l);
        QCOMPARE(problems.size(), runs);
        for (const QString& p : problems)
            QVERIFY2(p.contains(QStringLiteral("Down run")), qPrintable(p));
    }

    void countsAsTheTables()
    {
        // The i-th value belongs to puzzle i+1. Level 1 puzzle 2 has 11 Down and 10 Across words,
        // which matches the worked example.
        const QList<int> down1{9,  11, 10, 10, 7, 10, 8,  13, 8,  8,
                               11, 10, 10, 8,  9, 14, 11, 12, 14, 14};
        const QList<int> across1{11, 10, 13, 11, 11, 8,  8,  10, 10, 8,
                                 11, 12, 11, 10, 8,  15, 13, 9,  11, 13};
        const QList<int> down2{11, 15, 11, 12, 16, 14, 11, 11, 16, 13,
                               13, 15, 13, 10, 16, 22, 15, 10, 13, 15};
        const QList<int> across2{14, 11, 11, 13, 14, 15, 11, 12, 14, 10,
                                 12, 13, 11, 10, 12, 15, 15, 13, 14, 15};
        // Each total is the sum of that level's two tables: 207 Down + 213 Across = 420, and 272 +
        // 255 = 527. So the totals agree only if wordTotal() adds both counts.
        const QList<int> expectedTotals{420, 527};
        for (CrosswordLevel level : Levels) {
            const bool one = level == CrosswordLevel::Level1;
            int total = 0;
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const CrosswordPuzzle p = builtIn(level, n);
                // Puzzle numbers start at 1, hence n - 1.
                QCOMPARE(p.downCount, (one ? down1 : down2).at(n - 1));
                QCOMPARE(p.acrossCount, (one ? across1 : across2).at(n - 1));
                total += p.wordTotal();
            }
            QCOMPARE(total, expectedTotals.at(int(level)));
        }
    }

    // What a built-in puzzle writes: the pattern in Down 0, "End" behind each table, nothing else.
    void terminatorsAndUntouchedElements()
    {
        for (CrosswordLevel level : Levels) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const CrosswordPuzzle p = builtIn(level, n);
                // The pattern must cover the level's whole grid.
                QCOMPARE(p.pattern().size(), gridCellCount(level));
                // Slot 0 of Down carries the pattern, and its answer stays empty. The fault cases
                // below edit the pattern through down[0].numberText.
                QCOMPARE(p.down[0].answer, QString());
                // Entries use slots 1 to count, so "End" sits at count + 1. With 11 Down words in
                // Level 1 puzzle 2, it sits at down[12].
                QCOMPARE(p.down.at(std::size_t(p.downCount + 1)),
                         (CrosswordEntry{QStringLiteral("End"), {}, {}, {}}));
                QCOMPARE(p.across.at(std::size_t(p.acrossCount + 1)),
                         (CrosswordEntry{QStringLiteral("End"), {}, {}, {}}));
                QVERIFY(p.across[0].isEmpty());
                // Every slot after the "End" row must stay empty.
                for (std::size_t i = std::size_t(p.downCount + 2); i < p.down.size(); ++i)
                    QVERIFY(p.down.at(i).isEmpty());
                for (std::size_t i = std::size_t(p.acrossCount + 2); i < p.across.size(); ++i)
                    QVERIFY(p.across.at(i).isEmpty());
                // There is one list item per Down entry.
                QCOMPARE(p.downListItems().size(), p.downCount);
            }
            // The tables hold 20 puzzles per level. A number outside 1 to 20 must give a
            // default-constructed puzzle.
            for (int n : {0, -1, 21, 99})
                QCOMPARE(builtIn(level, n), CrosswordPuzzle());
        }
    }

    // Compares both tables of each worked example in full, including clue numbering and spacing.
    void workedExamplesExact()
    {
        for (const WorkedExample& w : WorkedExamples) {
            const CrosswordPuzzle p = builtIn(w.level, w.number);
            QCOMPARE(p.pattern(), QString::fromLatin1(w.pattern));
            QCOMPARE(p.downListItems(), w.downItems);
            QCOMPARE(p.acrossListItems(), w.acrossItems);
            QCOMPARE(words(p, CrosswordDirection::Down), w.downWords);
            QCOMPARE(words(p, CrosswordDirection::Across), w.acrossWords);
        }
    }

    void givenTextsVerbatim_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("across");
        QTest::addColumn<int>("clueNumber");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("clue");
        // The level and across values are given as ints and a bool so they fit the columns. A
        // nullptr clue becomes a null QString.
        const auto row = [](const char* name, int level, int number, bool across, int clueNumber,
                            const char* answer, const char* clue) {
            QTest::newRow(name) << level << number << across << clueNumber << QString(answer)
                                << QString(clue);
        };
        row("L1 1 D3", 0, 1, false, 3, "RING", "AN ENGAGEMENT ____ IS ONE");
        row("L1 3 A15", 0, 3, true, 15, "OTHER", "NOT THIS ONE BUT THE _____");
        row("L1 16 A21", 0, 16, true, 21, "BE", "TO __ OR NOT TO __");
        row("L1 12 A14", 0, 12, true, 14, "EMPTY", "SAME AS 4 DOWN");
        row("L1 13 A14", 0, 13, true, 14, "FAMILY", "SEE 1 DOWN FOR WORD");
        // The doubled space inside the clue must survive unchanged.
        row("two blanks", 0, 4, true, 19, "TELEVISION", "ABBREVIATION IS  T.V.");
        // The trailing blank is part of the stored clue and must be kept.
        row("trailing blank", 0, 18, true, 8, "EGO", "PART OF ONE'S PSYCHE, SELF-ESTEEM ");
        row("L1 11 D19", 0, 11, false, 19, "PI", "VALUE TO EIGHT PLACES = 3.14159265");
        row("L1 10 A1", 0, 10, true, 1, "MILK", "SKIM, 1%, 2% AND WHOLE ARE SOME");
        row("L1 17 A8", 0, 17, true, 8, "AB", "BASEBALL ABBREVIATION FOR 'AT BAT'");
        row("L1 20 A16", 0, 20, true, 16, "DIVE", "TWO ARE: CANNONBALL OR BELLY-FLOP");
        row("L2 3 A13", 1, 3, true, 13, "SKATE", "ROLLER _____ AND ICE _____");
        row("H2O", 1, 15, true, 25, "WATER", "H2O");
        row("L2 17 A10", 1, 17, true, 10, "VERY", "EXACTLY SUITABLE  OR NECESSARY");
        row("L2 15 D16", 1, 15, false, 16, "TRACE", "A HINT, BIT , DASH OR BIT");
        row("L2 2 D6", 1, 2, false, 6, "HID", "ABBR.HEADACHE,INSOMNIA,DEPRESSION");
        row("L2 20 D4", 1, 20, false, 4, "WEEKDAYS", "MON., TUES., WED., THURS., FRIDAY");
        row("L2 12 D14", 1, 12, false, 14, "CORD", "A UNIT OF WOOD = 128 CUBIC FEET");
        row("L2 12 D4", 1, 12, false, 4, "PAROL", "ADD AN 'E' AND YOU HAVE PAROLE");
        row("L2 6 A23", 1, 6, true, 23, "RED", "CRIMSON, RUBY & SCARLET ARE ALL");
        row("L2 15 D9", 1, 15, false, 9, "NEON", "INERT GASEOUS ELEMENT (IN LAMPS)");
        row("L2 4 A23", 1, 4, true, 23, "ONION", "LILY FAMILY W/ PUNGENT EDIBLE BULBS");
        // The given names the crossings force.
        row("ELI", 0, 1, false, 9, "ELI", nullptr);
        row("DAVID", 0, 17, true, 21, "DAVID", nullptr);
        row("SETH", 1, 2, false, 15, "SETH", nullptr);
    }
    void givenTextsVerbatim()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(bool, across);
        QFETCH(int, clueNumber);
        QFETCH(QString, answer);
        QFETCH(QString, clue);
        const CrosswordPuzzle p = builtIn(CrosswordLevel(level), number);
        const CrosswordDirection d = across ? CrosswordDirection::Across : CrosswordDirection::Down;
        // findEntry turns the printed clue number into a slot index, and entry then reads that
        // slot.
        const CrosswordEntry& e = p.entry(d, p.findEntry(d, clueNumber));
        QCOMPARE(e.answer, answer);
        // isNull rather than isEmpty: only rows built from nullptr skip the clue comparison.
        if (!clue.isNull())
            QCOMPARE(e.clue, clue);
    }

    void theGivenCluesAreAllThere()
    {
        // 80 clue texts are given; the rest are still to be written.
        int given = 0;
        // Counts the entries of both directions, over all puzzles of both levels, that have a
        // non-empty clue. The bound is a minimum, so adding clue texts never breaks the test.
        for (CrosswordLevel level : Levels) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const CrosswordPuzzle p = builtIn(level, n);
                for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down})
                    for (int i = 1; i <= p.count(d); ++i)
                        given += p.entry(d, i).clue.isEmpty() ? 0 : 1;
            }
        }
        QVERIFY2(given >= 80, qPrintable(QString::number(given)));
    }

    // The check finds each kind of fault in an otherwise sound puzzle.
    void theCheckFindsFaults()
    {
        // name labels the failure message, apply damages a copy of the puzzle, and expected is a
        // substring the joined problems must contain.
        struct Fault {
            const char* name;
            std::function<void(CrosswordPuzzle&)> apply;
            const char* expected;
        };
        // Indices refer to Level 1 puzzle 2 as listed in WorkedExamples. down[1] is AUTUMN at 0,
        // down[3] is END, down[11] is RUN at 70, across[1] is APPLE, across[3] is TIRED at 26 and
        // across[5] is WARN at 45. For example, RUNNER starting at 70 is meant to run out of the
        // grid.
        const QList<Fault> faults{
            {"crossing letter changed", [](CrosswordPuzzle& p) { p.down[1].answer = "AUXUMN"; },
             "does not agree"},
            {"number of another cell", [](CrosswordPuzzle& p) { p.down[2].numberText = "  3"; },
             "is not the number of cell 2"},
            {"out of its row", [](CrosswordPuzzle& p) { p.across[5].startCell = "49"; },
             "runs out of its row"},
            {"out of the grid", [](CrosswordPuzzle& p) { p.down[11].answer = "RUNNER"; },
             "runs out of the grid"},
            {"short pattern", [](CrosswordPuzzle& p) { p.down[0].numberText.chop(1); },
             "103 characters"},
            {"odd pattern character", [](CrosswordPuzzle& p) { p.down[0].numberText[5] = 'x'; },
             "pattern character 5"},
            {"letter on a blocked cell", [](CrosswordPuzzle& p) { p.down[0].numberText[13] = '*'; },
             "blocked cell 13"},
            {"entry left out",
             [](CrosswordPuzzle& p) {
                 // Slides Across entries 5 to 10 down one slot, which removes REAP at cell 33. The
                 // freed slot is cleared and the count lowered, so the only fault left is that
                 // numbered cell 33 starts no word.
                 p.across[4] = p.across[5];
                 p.across[5] = p.across[6];
                 p.across[6] = p.across[7];
                 p.across[7] = p.across[8];
                 p.across[8] = p.across[9];
                 p.across[9] = p.across[10];
                 p.across[10] = {};
                 p.acrossCount = 9;
             },
             "numbered cell 33 starts no word"},
            {"word shortened", [](CrosswordPuzzle& p) { p.across[1].answer = "APPL"; },
             "the cell after it, 4"},
            {"letter cell in no word",
             [](CrosswordPuzzle& p) {
                 // Two pattern characters are changed, and the checker is expected to report cell
                 // 8.
                 p.down[0].numberText[7] = ' ';
                 p.down[0].numberText[8] = ' ';
             },
             "letter cell 8 lies in no word"},
            {"shared start under two number texts",
             [](CrosswordPuzzle& p) { p.down[1].numberText = "1"; }, "under different numbers"},
            {"number text form", [](CrosswordPuzzle& p) { p.across[3].numberText = " 10"; },
             "not in its form"},
            {"start cell form", [](CrosswordPuzzle& p) { p.across[3].startCell = "026"; },
             "not in its form"},
            {"lower-case answer", [](CrosswordPuzzle& p) { p.across[3].answer = "tired"; },
             "capital letters"},
            {"order", [](CrosswordPuzzle& p) { std::swap(p.down[3], p.down[4]); },
             "ascending order"},
            {"one-letter answer", [](CrosswordPuzzle& p) { p.down[3].answer = "E"; },
             "the answer has 1 letters"},
        };
        // This puzzle passes with no exceptions, as the next line requires. So each problem found
        // later comes from the one fault applied.
        const CrosswordPuzzle sound = builtIn(CrosswordLevel::Level1, 2);
        QVERIFY(checkCrossword(sound, CrosswordLevel::Level1).isEmpty());
        for (const Fault& f : faults) {
            // Each fault gets a fresh copy, so faults never add up.
            CrosswordPuzzle p = sound;
            f.apply(p);
            // Only a substring is required, so the checker may report further problems that follow
            // from the same fault.
            const QString problems = joined(checkCrossword(p, CrosswordLevel::Level1));
            QVERIFY2(problems.contains(QLatin1String(f.expected)),
                     qPrintable(QStringLiteral("%1:\n%2").arg(f.name, problems)));
        }
        // A listed run that is not a run without a word is itself a fault.
        CrosswordExceptions wrong;
        // This run is listed although the sound puzzle has none there, so the listing itself must
        // be reported.
        wrong.downRunsWithoutEntry = {{0, 13}};
        QVERIFY(joined(checkCrossword(sound, CrosswordLevel::Level1, wrong))
                    .contains(QLatin1String("listed Down run 0,13")));
    }
};

// Registers the class with the test registry. The .moc include is needed because Q_OBJECT appears
// in a .cpp file.
KORVEL_TEST_CLASS(CrosswordBuiltInsTest)
#include "CrosswordBuiltInsTest.moc"
