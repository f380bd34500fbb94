/*
 * Holds every built-in clue and every content-folder puzzle file to the checks of
 * CrosswordContentCheck, and shows those checks report planted faults. The built-in test walks
 * every entry of each level's built-in puzzles through checkCrosswordClue and also counts
 * underscore runs against fixed totals. The fault tests read one good file, change one thing in
 * the parsed puzzle, write it back with puzzleFileBytes and expect checkCrosswordFile to name the
 * change. The repeat and missing-file tests feed the real folder, or a trimmed copy of it, to the
 * folder-level checks.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "CrosswordContentCheck.h"
#include "activities/crossword/engine/CrosswordBuiltIns.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "activities/crossword/engine/CrosswordPuzzleSources.h"
#include "crossword/engine/CrosswordFixtures.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::crossword;

namespace {

// Built from the KORVEL_SOURCE_DIR macro at compile time, so every test here reads the content
// files of the source tree.
const QString ContentFolder = QStringLiteral(KORVEL_SOURCE_DIR "/content");

// Gives an empty array when the file can't be opened, so a missing file fails the test at its
// first check on the contents rather than here.
QByteArray contentFile(const QString& name)
{
    QFile f(ContentFolder + QLatin1Char('/') + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts each problem on its own indented line after a leading line break, so a failed QVERIFY2
// lists them below its own text; {"a", "b"} gives "\n  a\n  b".
QString joined(const QStringList& problems)
{
    return QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "));
}

// The first Across letter that a Down word also holds, as (Across index, letter index).
std::pair<int, int> firstCrossing(const CrosswordPuzzle& p, int columns)
{
    // Every cell any Down word covers, as the cell numbers wordCells gives for this column count.
    QSet<int> downCells;
    for (int i = 1; i <= p.downCount; ++i)
        for (int c : p.wordCells(CrosswordDirection::Down, i, columns))
            downCells.insert(c);
    // Across words are scanned from index 1 upward and their letters left to right, so the first
    // shared cell found is the one returned.
    for (int i = 1; i <= p.acrossCount; ++i) {
        const QList<int> cells = p.wordCells(CrosswordDirection::Across, i, columns);
        for (int k = 0; k < cells.size(); ++k)
            if (downCells.contains(cells[k]))
                return {i, k};
    }
    // Across indices start at 1 here, so (0, 0) tells the caller that no Across letter is crossed;
    // its i > 0 check relies on that.
    return {0, 0};
}

} // namespace

// Every built-in clue and every "Gospel Related" puzzle file held to the content rules, and the
// check itself shown to catch the faults a hand-edited file is likely to have.
class CrosswordContentCheckTest : public QObject {
    Q_OBJECT
private slots:
    // The level goes in as an int and is cast to CrosswordLevel; the three counts pin the built-in
    // content, so adding or dropping a blank in any clue changes them and fails the test.
    void builtInCluesAreInForm_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("cluesWithRuns");
        QTest::addColumn<int>("cluesWithTwoRuns");
        QTest::newRow("Level 1") << 0 << 420 << 8 << 2;
        QTest::newRow("Level 2") << 1 << 527 << 1 << 1;
    }
    // Problems are gathered with the puzzle number in front and reported together, so one run
    // shows every clue out of form instead of stopping at the first.
    void builtInCluesAreInForm()
    {
        QFETCH(int, level);
        QFETCH(int, entries);
        QFETCH(int, cluesWithRuns);
        QFETCH(int, cluesWithTwoRuns);
        const auto lv = CrosswordLevel(level);
        QStringList problems;
        // Static, so the pattern is compiled once for both data rows.
        static const QRegularExpression underscores(QStringLiteral("_+"));
        int total = 0, withRuns = 0, twice = 0;
        for (int n = 1; n <= PuzzlesPerLevel; ++n) {
            const CrosswordPuzzle p = crossword::test::builtIn(lv, n);
            for (auto d : {CrosswordDirection::Down, CrosswordDirection::Across})
                for (int i = 1; i <= p.count(d); ++i) {
                    ++total;
                    for (const QString& s : checkCrosswordClue(lv, p, d, i))
                        problems << QStringLiteral("puzzle %1 ").arg(n) + s;
                    // Counts separate runs of one or more underscores; "I __ THAT I __" gives two.
                    int runs = 0;
                    for (auto it = underscores.globalMatch(p.entry(d, i).clue); it.hasNext();
                         it.next())
                        ++runs;
                    // The comparisons add as 0 or 1, so withRuns counts clues with any run and
                    // twice counts clues with exactly two.
                    withRuns += runs > 0;
                    twice += runs == 2;
                }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
        QCOMPARE(total, entries);
        QCOMPARE(withRuns, cluesWithRuns);
        QCOMPARE(twice, cluesWithTwoRuns);
    }

    // Texts the program has always shown keep their odd blanks (a tidy-up would change what
    // players see); their misspellings are mended.
    void quirkyGivenCluesStayAsTheyAre_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<int>("across");
        QTest::addColumn<QString>("clue");
        // The expected strings keep their exact spacing, a double blank and a trailing blank
        // included, and are compared character for character.
        QTest::newRow("T.V.") << 0 << 4 << 19 << QStringLiteral("ABBREVIATION IS  T.V.");
        QTest::newRow("EGO") << 0 << 18 << 8
                             << QStringLiteral("PART OF ONE'S PSYCHE, SELF-ESTEEM ");
        QTest::newRow("DESSERT") << 0 << 2 << 15
                                 << QStringLiteral("A DELICIOUS PASTRY TYPE DESSERT");
        QTest::newRow("H2O") << 1 << 15 << 25 << QStringLiteral("H2O");
    }
    void quirkyGivenCluesStayAsTheyAre()
    {
        QFETCH(int, level);
        QFETCH(int, puzzle);
        QFETCH(int, across);
        QFETCH(QString, clue);
        const CrosswordPuzzle p = crossword::test::builtIn(CrosswordLevel(level), puzzle);
        // findEntry maps the printed Across number to the entry's index; only a result above zero
        // is taken as found, and the clue is then read by that index.
        const int k = p.findEntry(CrosswordDirection::Across, across);
        QVERIFY(k > 0);
        QCOMPARE(p.entry(CrosswordDirection::Across, k).clue, clue);
    }

    void gospelFilesAreSound_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("Level 1") << 0;
        QTest::newRow("Level 2") << 1;
    }
    // Each file's totals line is printed even when the test passes, and the size check makes sure
    // every one of the level's files gave one.
    void gospelFilesAreSound()
    {
        QFETCH(int, level);
        QStringList totals;
        const QStringList problems =
            checkCrosswordFiles(ContentFolder, CrosswordLevel(level), &totals);
        for (const QString& t : totals)
            qInfo("%s", qPrintable(t));
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
        QCOMPARE(totals.size(), PuzzlesPerLevel);
    }

    // One fault each, put into a good file: the check must name it.
    void checkCatchesBrokenFiles_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected"); // part of the problem text
        QTest::newRow("crossing letter changed") << QStringLiteral("crossing") << QString();
        QTest::newRow("trailing empty record") << QStringLiteral("trailing") << QString();
        QTest::newRow("trailing blank line")
            << QStringLiteral("blank line") << QStringLiteral("exactly");
        QTest::newRow("37-character clue")
            << QStringLiteral("long") << QStringLiteral("clue of 37 characters");
        QTest::newRow("wrong underscore run")
            << QStringLiteral("run") << QStringLiteral("underscore run");
        QTest::newRow("pointer at another answer")
            << QStringLiteral("pointer") << QStringLiteral("points at no other entry");
        QTest::newRow("answer in its clue")
            << QStringLiteral("answer") << QStringLiteral("stands in its own clue");
    }
    void checkCatchesBrokenFiles()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        const auto level = CrosswordLevel::Level1;
        // The untouched file must pass first, so any problem reported later comes from the one
        // planted fault.
        const QByteArray good = contentFile(QStringLiteral("Cwpge1.Fil"));
        QVERIFY(checkCrosswordFile(QStringLiteral("Cwpge1.Fil"), good, level).isEmpty());
        const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(good, level);
        QVERIFY(read.ok());
        CrosswordPuzzle p = read.puzzle;
        CrosswordEntry& a1 = p.across[1];
        QByteArray bytes;
        if (fault == QStringLiteral("crossing")) {
            // Swaps a letter that a Down word shares, to Q or to Z when it already is Q, so the
            // Across and Down answers disagree at that cell; any problem is accepted for this
            // case.
            const auto [i, k] = firstCrossing(p, gridColumns(level));
            QVERIFY(i > 0);
            QString& answer = p.across[std::size_t(i)].answer;
            answer[k] = answer[k] == QLatin1Char('Q') ? QLatin1Char('Z') : QLatin1Char('Q');
        } else if (fault == QStringLiteral("long")) {
            // The length check keeps the case honest if the text is edited: the expected problem
            // text names 37 characters.
            a1.clue = QStringLiteral("A CLUE THAT RUNS ON FOR THIRTY-SEVEN.");
            QCOMPARE(a1.clue.size(), 37);
        } else if (fault == QStringLiteral("run")) {
            // One underscore more than the answer has letters; an answer of five letters gets six.
            a1.clue = QString(a1.answer.size() + 1, QLatin1Char('_')) + QStringLiteral(" IS IT");
        } else if (fault == QStringLiteral("pointer")) {
            // The pointer is only a fault when Down 1's answer differs from Across 1's; with equal
            // answers the clue would be in form.
            QVERIFY(p.down[1].answer != a1.answer);
            a1.clue = QStringLiteral("SAME AS ") + QString::number(p.down[1].number()) +
                      QStringLiteral(" DOWN");
        } else if (fault == QStringLiteral("answer")) {
            a1.clue = QStringLiteral("THE WORD IS ") + a1.answer;
        }
        bytes = crossword::test::puzzleFileBytes(p);
        if (fault == QStringLiteral("trailing") || fault == QStringLiteral("blank line")) {
            // For these two faults the written-back puzzle must equal the good file byte for byte,
            // so the appended record or line end is the only difference the check can see.
            QCOMPARE(bytes, good);
            // The trailing record is four empty quoted fields with a CRLF; the blank line is a
            // CRLF alone.
            bytes += fault == QStringLiteral("trailing")
                         ? QByteArrayLiteral("\"\",\"\",\"\",\"\"\r\n")
                         : QByteArrayLiteral("\r\n");
        }
        const QStringList problems = checkCrosswordFile(QStringLiteral("Cwpge1.Fil"), bytes, level);
        // The fault's name is the failure message, so an unreported fault shows which row it was.
        QVERIFY2(!problems.isEmpty(), qPrintable(fault));
        QVERIFY2(expected.isEmpty() || problems.join(QLatin1Char('\n')).contains(expected),
                 qPrintable(joined(problems)));
    }

    void gospelFilesRepeatNoClueOften()
    {
        const QList<NamedPuzzle> puzzles = readCrosswordFolder(ContentFolder);
        // Both levels' files must all be read, or the repeat check would pass on too few puzzles.
        QCOMPARE(puzzles.size(), 2 * PuzzlesPerLevel);
        int pairs = 0, entries = 0;
        const QStringList problems = checkRepeatedPairs(puzzles, &pairs, &entries);
        qInfo("%d answer-and-clue pairs among %d entries", pairs, entries);
        QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    }

    // One puzzle under three names repeats each of its pairs in three files, so exactly one
    // problem per word is expected; two copies stay within MaxFilesPerPair.
    void checkCatchesRepeats()
    {
        const QList<NamedPuzzle> all = readCrosswordFolder(ContentFolder);
        QVERIFY(!all.isEmpty());
        const CrosswordPuzzle p = all.first().puzzle;
        // The problem text expected for Across 1, in the form "ANSWER = CLUE is in 3".
        const QString item = p.entry(CrosswordDirection::Across, 1).answer + QStringLiteral(" = ") +
                             p.entry(CrosswordDirection::Across, 1).clue +
                             QStringLiteral(" is in 3");
        // The same pairs in two files are allowed, in three not.
        QVERIFY(checkRepeatedPairs({{QStringLiteral("a"), p}, {QStringLiteral("b"), p}}).isEmpty());
        const QStringList thrice = checkRepeatedPairs(
            {{QStringLiteral("a"), p}, {QStringLiteral("b"), p}, {QStringLiteral("c"), p}});
        QCOMPARE(thrice.size(), p.wordTotal());
        QVERIFY2(thrice.join(QLatin1Char('\n')).contains(item), qPrintable(joined(thrice)));

        // One file, one answer twice.
        QString pattern(104, QLatin1Char('*'));
        // Of the 104 pattern characters, positions 0 and 26 become '1' and positions 1 and 27 a
        // blank, matching the start fields "0" and "26" of the two Across entries below; the rest
        // stay '*'.
        for (int c : {0, 1, 26, 27})
            pattern[c] = c % 26 == 0 ? QLatin1Char('1') : QLatin1Char(' ');
        CrosswordPuzzle twice;
        twice.down[0].numberText = pattern;
        twice.across[1] = {QStringLiteral("  1"), QStringLiteral("AM"),
                           QStringLiteral("I __ THAT I __ - EX 3:14"), QStringLiteral("0")};
        twice.across[2] = {QStringLiteral("  2"), QStringLiteral("AM"),
                           QStringLiteral("I __ THE VINE - JOHN 15:5"), QStringLiteral("26")};
        // The counts tell how many entries the puzzle holds, so both AM entries are written out.
        twice.acrossCount = 2;
        const QStringList problems =
            checkCrosswordFile(QStringLiteral("Cwpge1.Fil"),
                               crossword::test::puzzleFileBytes(twice), CrosswordLevel::Level1);
        // Only this problem's text is required; the hand-made puzzle may raise others as well.
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(QStringLiteral("AM is an answer twice")),
                 qPrintable(joined(problems)));
    }

    void checkCatchesAMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Copies every Level 2 file except number 7, so the folder check must report just that one
        // file by its name.
        for (int n = 1; n <= PuzzlesPerLevel; ++n) {
            const QString name = puzzleFileName(CrosswordLevel::Level2, n);
            if (n != 7)
                QVERIFY(QFile::copy(ContentFolder + QLatin1Char('/') + name, dir.filePath(name)));
        }
        QStringList totals;
        const QStringList problems =
            checkCrosswordFiles(dir.path(), CrosswordLevel::Level2, &totals);
        QCOMPARE(problems, QStringList{QStringLiteral("Cwpgh7.Fil is missing")});
        // The missing file adds no totals line while every other file is still checked and
        // counted.
        QCOMPARE(totals.size(), PuzzlesPerLevel - 1);
    }
};

KORVEL_TEST_CLASS(CrosswordContentCheckTest)
#include "CrosswordContentCheckTest.moc"
