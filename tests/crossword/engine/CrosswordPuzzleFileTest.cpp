/*
 * Tests that readCrosswordPuzzleFile turns the bytes of a puzzle file into a CrosswordPuzzle for a
 * given level, and refuses bad files. Test files come from three sources: built-in puzzles written
 * out by the fixtures, hand-made Level 2 grids holding only Across or only Down words to reach the
 * table limits, and the Level 1 puzzle 2 file with one field swapped. Each refusal row gives the
 * error kind, a piece of its text and the record it names, and refusals() checks these against the
 * result, whose puzzle must then be empty. The garbage test feeds random and mutated bytes and
 * asks only that each is refused or, if accepted, passes the invariant check.
 */
#include <QRandomGenerator>
#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::crossword;
using korvel::crossword::test::builtIn;
using korvel::crossword::test::builtInFileBytes;
using korvel::crossword::test::puzzleFileBytes;
using Kind = CrosswordFileError::Kind;

// QTest data columns and QFETCH can carry Kind only once it is declared as a metatype.
Q_DECLARE_METATYPE(CrosswordFileError::Kind)

namespace {

QByteArray record(const QByteArray& a, const QByteArray& b = {}, const QByteArray& c = {},
                  const QByteArray& d = {})
{
    // Four quoted fields and a CRLF make one record; the fields are copied in as they are, so
    // callers pass no quote marks inside them.
    return '"' + a + "\",\"" + b + "\",\"" + c + "\",\"" + d + "\"\r\n";
}

// Level 2 rows 0, 2, 4 and 6 hold six two-letter Across words each ("1.#" six times); the other
// rows are blocked. Numbers run 1 to 24 along them.
QByteArray acrossOnlyPattern()
{
    QByteArray rows;
    // Each row is 18 characters, which makes the 144-character Level 2 pattern that the refusal
    // rows name.
    for (int r = 0; r < GridRows; ++r)
        rows += r % 2 == 0 ? QByteArray("1 *").repeated(6) : QByteArray(18, '*');
    return rows;
}

QByteArray acrossOnlyFile(int acrossCount)
{
    // END right after the pattern leaves the Down part empty, so record 3 holds the first Across
    // entry and record k + 2 the k-th.
    QByteArray bytes = record(acrossOnlyPattern()) + record("END");
    for (int i = 0; i < acrossCount; ++i) {
        // Word i sits in numbered row 2 * (i / 6), where 36 is two rows of 18, at column 3 * (i %
        // 6); i = 7 gives 36 + 3 = 39, row 2, column 3.
        const int start = (i / 6) * 36 + (i % 6) * 3;
        bytes +=
            record(crosswordNumberText(i + 1).toLatin1(), "AB", "CLUE", QByteArray::number(start));
    }
    return bytes;
}

// Level 2 rows 0, 3 and 6 numbered, 1, 4 and 7 letters, 2 and 5 blocked: a two-letter Down word
// can start at every cell of rows 0, 3 and 6.
QByteArray downOnlyFile(int downCount, bool withEnd)
{
    const QByteArray pattern = QByteArray(18, '1') + QByteArray(18, ' ') + QByteArray(18, '*') +
                               QByteArray(18, '1') + QByteArray(18, ' ') + QByteArray(18, '*') +
                               QByteArray(18, '1') + QByteArray(18, ' ');
    QByteArray bytes = record(pattern);
    for (int i = 0; i < downCount; ++i) {
        // The first 18 words start in row 0 and the rest in row 3 from cell 54; 29 words take
        // cells 0 to 17 and 54 to 64, each two-letter word running into the letter row below it.
        const int start = i < 18 ? i : 54 + (i - 18);
        bytes +=
            record(crosswordNumberText(i + 1).toLatin1(), "AB", "CLUE", QByteArray::number(start));
    }
    // With END, the Down entries fill records 2 to n + 1 and END is record n + 2; without it the
    // file stops after the last Down entry.
    if (withEnd)
        bytes += record("END");
    return bytes;
}

} // namespace

class CrosswordPuzzleFileTest : public QObject {
    Q_OBJECT

private slots:
    // Every built-in puzzle written as a file reads back as the same entries.
    void builtInsRoundTrip()
    {
        for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const CrosswordPuzzle expected = builtIn(level, n);
                const CrosswordPuzzleFileResult read =
                    readCrosswordPuzzleFile(puzzleFileBytes(expected), level);
                QVERIFY2(read.ok(), qPrintable(read.error ? read.error->text : QString()));
                QCOMPARE(read.puzzle.pattern(), expected.pattern());
                QCOMPARE(read.puzzle.downCount, expected.downCount);
                QCOMPARE(read.puzzle.acrossCount, expected.acrossCount);
                QCOMPARE(read.puzzle.downListItems(), expected.downListItems());
                QCOMPARE(read.puzzle.acrossListItems(), expected.acrossListItems());
                for (int i = 1; i <= expected.downCount; ++i)
                    QCOMPARE(read.puzzle.down.at(std::size_t(i)), expected.down.at(std::size_t(i)));
                for (int i = 1; i <= expected.acrossCount; ++i)
                    QCOMPARE(read.puzzle.across.at(std::size_t(i)),
                             expected.across.at(std::size_t(i)));
                // The file's terminator stands behind the Down entries; Across has none.
                QCOMPARE(read.puzzle.down.at(std::size_t(expected.downCount + 1)).numberText,
                         QStringLiteral("END"));
                QVERIFY(read.puzzle.across.at(std::size_t(expected.acrossCount + 1)).isEmpty());
            }
        }
    }

    void quotedTextsKeepTheirBlanks()
    {
        const QByteArray bytes = builtInFileBytes(CrosswordLevel::Level1, 2);
        QVERIFY(bytes.startsWith("\"1 1 1*****1*1 * *1  111"));
        const CrosswordPuzzleFileResult read =
            readCrosswordPuzzleFile(bytes, CrosswordLevel::Level1);
        QVERIFY(read.ok());
        // The leading blanks of the number text survive the read.
        QCOMPARE(read.puzzle.down[1].numberText, QStringLiteral("  1"));
        QCOMPARE(read.puzzle.acrossListItems().first(),
                 QStringLiteral("  1 - RED DELICIOUS, ROME ARE TWO TYPES"));
        // LF line ends and a byte-order mark read alike.
        QByteArray lf = bytes;
        lf.replace("\r\n", "\n");
        // The three bytes are the UTF-8 byte-order mark, and reading must come out the same with
        // or without them.
        QCOMPARE(readCrosswordPuzzleFile("\xEF\xBB\xBF" + lf, CrosswordLevel::Level1).puzzle,
                 read.puzzle);
        // A trailing blank line is no record.
        QCOMPARE(readCrosswordPuzzleFile(bytes + "\r\n\r\n", CrosswordLevel::Level1).puzzle,
                 read.puzzle);
    }

    void clueOfTheLongestLengthIsRead()
    {
        QByteArray bytes = builtInFileBytes(CrosswordLevel::Level1, 2);
        const QByteArray longest(MaxClueLength, 'E');
        // The replaced clue holds a comma inside its quotes, and the new clue is exactly
        // MaxClueLength long; one character more is refused in the LongClue row below.
        bytes.replace("\"TO BOLT, DART OR DASH\"", '"' + longest + '"');
        const CrosswordPuzzleFileResult read =
            readCrosswordPuzzleFile(bytes, CrosswordLevel::Level1);
        QVERIFY2(read.ok(), qPrintable(read.error ? read.error->text : QString()));
        // RUN is Down entry 11 in table order, though its printed number is 17.
        QCOMPARE(read.puzzle.down[11].clue, QString::fromLatin1(longest));
    }

    void tableBounds()
    {
        // Twenty Across entries is the most the table takes; a 21st is refused in refusals_data.
        const CrosswordPuzzleFileResult twenty =
            readCrosswordPuzzleFile(acrossOnlyFile(20), CrosswordLevel::Level2);
        QVERIFY2(twenty.ok(), qPrintable(twenty.error ? twenty.error->text : QString()));
        QCOMPARE(twenty.puzzle.acrossCount, 20);
        QCOMPARE(twenty.puzzle.downCount, 0);
        QCOMPARE(twenty.puzzle.wordTotal(), 20);
        QCOMPARE(twenty.puzzle.acrossListItems().size(), 20);
        QCOMPARE(twenty.puzzle.acrossListItems().last(), QStringLiteral("20 - CLUE"));

        // With 29 Down entries, END is the 30th Down record, the most accepted, and down[30] then
        // holds the END terminator.
        const CrosswordPuzzleFileResult many =
            readCrosswordPuzzleFile(downOnlyFile(29, true), CrosswordLevel::Level2);
        QVERIFY2(many.ok(), qPrintable(many.error ? many.error->text : QString()));
        QCOMPARE(many.puzzle.downCount, 29);
        QCOMPARE(many.puzzle.down[30].numberText, QStringLiteral("END"));
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The level is an int cast to CrosswordLevel: 0 is Level 1 and 1 is Level 2, as the row
        // reading the Level 1 pattern at Level 2 shows.
        QTest::addColumn<int>("level");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("record"); // the record the load error names; 0: the whole file
        // Most rows edit this Level 1 puzzle 2 file: 11 Down entries in records 2 to 12, END in
        // record 13 and 10 Across entries in records 14 to 23.
        const QByteArray p2 = builtInFileBytes(CrosswordLevel::Level1, 2);
        const auto replaced = [&](const char* from, const char* to) {
            QByteArray b = p2;
            // QByteArray::replace changes every occurrence of from, not only the first.
            b.replace(from, to);
            return b;
        };
        const QByteArray downEnd = "\"END\",\"\",\"\",\"\"\r\n";
        // One record a line: the record of the line that holds `text` in the puzzle.
        const auto lineOf = [&p2](const char* text) {
            // Counting the newlines before the first match and adding one gives the 1-based record
            // of that line.
            return int(p2.left(p2.indexOf(text)).count('\n')) + 1;
        };
        // The file ends with a newline, so this count is the number of its last record.
        const int lastLine = int(p2.count('\n'));

        QTest::newRow("a 21st Across record")
            << acrossOnlyFile(21) << 1 << Kind::TooManyAcross << "more than 20 Across" << 23;
        QTest::newRow("no END within 30 Down records")
            << downOnlyFile(30, true) << 1 << Kind::NoEnd << "within 30 Down" << 31;
        QTest::newRow("\"End\" does not end the Down part")
            << replaced("\"END\"", "\"End\"") << 0 << Kind::Truncated << "Down record 23" << 24;
        QTest::newRow("\"End\" read as a Down entry")
            << replaced("\"  4\",\"TOP\"", "\"End\",\"TOP\"") << 0 << Kind::BadEntry
            << "Down entry 4 (\"End\"" << lineOf("\"  4\",\"TOP\"");
        QTest::newRow("Level 1 pattern at Level 2")
            << p2 << 1 << Kind::PatternLength << "has 104 characters, not 144" << 1;
        QTest::newRow("short pattern")
            << replaced("* **\"", "***\"") << 0 << Kind::PatternLength << "103 characters" << 1;
        QTest::newRow("END in the first record")
            << downEnd + p2 << 0 << Kind::PatternLength << "0 characters" << 1;
        QTest::newRow("empty answer") << replaced("\"APPLE\"", "\"\"") << 0 << Kind::BadEntry
                                      << "capital letters" << lineOf("\"APPLE\"");
        QTest::newRow("lower-case answer")
            << replaced("\"APPLE\"", "\"Apple\"") << 0 << Kind::BadEntry << "capital letters"
            << lineOf("\"APPLE\"");
        QTest::newRow("trailing empty record")
            << p2 + record("") << 0 << Kind::BadEntry << "capital letters" << lastLine + 1;
        QTest::newRow("word outside the grid")
            << replaced("\"RUN\"", "\"RUNNER\"") << 0 << Kind::BadEntry << "out of the grid"
            << lineOf("\"RUN\"");
        // An all-open Level 1 pattern with cell 0 numbered 1, then END, so an added entry is
        // record 3 as an Across word or record 2 as a Down word.
        const QByteArray open = record("1" + QByteArray(103, ' ')) + downEnd;
        QTest::newRow("Across word past its row's end")
            << open + record("  1", "ABCDEFGHIJKLMN", "CLUE", "0") << 0 << Kind::BadEntry
            << "out of its row" << 3;
        QTest::newRow("Down word past the last row")
            << record("1" + QByteArray(103, ' ')) + record("  1", "ABCDEFGHI", "CLUE", "0") +
                   downEnd
            << 0 << Kind::BadEntry << "out of the grid" << 2;
        QTest::newRow("start cell beyond the grid")
            << replaced("\"RUN\",\"TO BOLT, DART OR DASH\",\"70\"",
                        "\"RUN\",\"TO BOLT, DART OR DASH\",\"7000\"")
            << 0 << Kind::BadEntry << "outside the grid" << lineOf("\"RUN\"");
        QTest::newRow("start cell no number")
            << replaced("\"TO BOLT, DART OR DASH\",\"70\"", "\"TO BOLT, DART OR DASH\",\"x\"") << 0
            << Kind::BadEntry << "not a cell number" << lineOf("\"RUN\"");
        QTest::newRow("number of another cell")
            << replaced("\"17\",\"RUN\"", "\"16\",\"RUN\"") << 0 << Kind::BadEntry
            << "number 16 is not the number of cell 70" << lineOf("\"RUN\"");
        QTest::newRow("crossing letters disagree")
            << replaced("\"AUTUMN\"", "\"AUXUMN\"") << 0 << Kind::BadEntry << "does not agree"
            << lineOf("\"AUTUMN\""); // checked after the Across word it crosses
        QTest::newRow("letter on a blocked cell")
            << replaced("\"TIRED\"", "\"TIREDS\"") << 0 << Kind::BadEntry << "blocked cell 31"
            << lineOf("\"TIRED\"");
        QTest::newRow("shared start under two number texts")
            << replaced("\"  1\",\"APPLE\"", "\"1\",\"APPLE\"") << 0 << Kind::BadEntry
            << "under different numbers" << 0;
        QTest::newRow("record cut short")
            << p2.left(p2.size() - 4) << 0 << Kind::Truncated << "Across record 10" << lastLine;
        QTest::newRow("a field missing")
            << replaced("\"NOUN\",\"WORD THAT IS NAME OF SOMETHING\",\"96\"",
                        "\"NOUN\",\"WORD THAT IS NAME OF SOMETHING\"")
            << 0 << Kind::Truncated << "Across record 10" << lastLine;
        const QByteArray longest(MaxClueLength, 'E');
        QTest::newRow("clue longer than the window shows")
            << replaced("\"TO BOLT, DART OR DASH\"", '"' + longest + "E\"") << 0 << Kind::LongClue
            << "Down 17 has a clue of 41 characters (at most 40)" << lineOf("\"RUN\"");
        QTest::newRow("a thousand characters of clue")
            << replaced("\"HYBRID BETWEEN HORSE AND DONKEY\"", '"' + QByteArray(1000, 'M') + '"')
            << 0 << Kind::LongClue << "Across 13 has a clue of 1000 characters"
            << lineOf("\"HYBRID");
        QTest::newRow("empty file") << QByteArray() << 0 << Kind::Truncated << "Down record 0" << 1;
        // An all-blocked pattern followed by END and no entries has no word to play, and it is
        // refused for the whole file.
        QTest::newRow("no words") << record(QByteArray(104, '*')) + downEnd << 0 << Kind::NoWords
                                  << "no words" << 0;
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, level);
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(int, record);
        const CrosswordPuzzleFileResult read =
            readCrosswordPuzzleFile(bytes, CrosswordLevel(level));
        QVERIFY(!read.ok());
        QCOMPARE(read.error->kind, kind);
        QCOMPARE(read.error->record, record);
        // place adds ", record N" to the file name only when the error names a record.
        QCOMPARE(read.error->place(QStringLiteral("Cwpge2.Fil")),
                 read.error->record > 0
                     ? QStringLiteral("Cwpge2.Fil, record %1").arg(read.error->record)
                     : QStringLiteral("Cwpge2.Fil"));
        QVERIFY2(read.error->text.contains(text), qPrintable(read.error->text));
        // A refused read leaves the puzzle default-constructed, with nothing half loaded.
        QCOMPARE(read.puzzle, CrosswordPuzzle());
    }

    // Outside bytes never crash the reader and are refused.
    void garbage()
    {
        QList<QByteArray> inputs{
            "\"",           ",,,,,,,,",     "\xEF\xBB\xBF",   QByteArray(1, '\0'),
            "\r\n\r\n\r\n", "\"\"\"\"\"\"", "END,END,END,END"};
        // A fixed seed makes the 300 random inputs, each 1 to 599 bytes long, the same on every
        // run.
        QRandomGenerator generator(26);
        for (int i = 0; i < 300; ++i) {
            QByteArray b(generator.bounded(1, 600), Qt::Uninitialized);
            for (char& c : b)
                c = char(generator.bounded(256));
            inputs << b;
        }
        for (const QByteArray& b : inputs) {
            // None of these inputs is a whole puzzle file, so both levels must refuse them.
            QVERIFY(!readCrosswordPuzzleFile(b, CrosswordLevel::Level1).ok());
            QVERIFY(!readCrosswordPuzzleFile(b, CrosswordLevel::Level2).ok());
        }
        // The format's own bytes sprinkled into a puzzle file, and the file cut at every 37th byte.
        const QByteArray p2 = builtInFileBytes(CrosswordLevel::Level1, 2);
        for (int i = 0; i < 200; ++i) {
            QByteArray b = p2;
            for (int k = 0; k < 3; ++k)
                b[generator.bounded(int(b.size()))] = "\",\r\n *1END"[generator.bounded(10)];
            inputs << b;
        }
        // Prefixes of 1, 38, 75 bytes and so on, none of them the whole file.
        for (qsizetype cut = 1; cut < p2.size(); cut += 37)
            inputs << p2.left(cut);
        // This pass also reruns the earlier inputs, and checks any that are accepted.
        for (const QByteArray& b : inputs) {
            for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
                const CrosswordPuzzleFileResult read = readCrosswordPuzzleFile(b, level);
                if (read.ok()) // a mutation may keep the puzzle sound; it must then hold
                    QVERIFY(crosswordInvariantProblemsEmpty(read.puzzle, level));
            }
        }
    }

private:
    static bool crosswordInvariantProblemsEmpty(const CrosswordPuzzle& p, CrosswordLevel level)
    {
        // An accepted puzzle must also hold at least one word, in line with the NoWords refusal.
        return crosswordInvariantProblems(p, level).isEmpty() && p.wordTotal() > 0;
    }
};

// The moc file included after this line holds the meta-object code for the Q_OBJECT class declared
// in this .cpp.
KORVEL_TEST_CLASS(CrosswordPuzzleFileTest)
#include "CrosswordPuzzleFileTest.moc"
