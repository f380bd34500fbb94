/*
 * Tests the scramble word file reader, the file checker, the scrambler and the words-used percent
 * text. A helper builds files in the quoted word,hint form, with "END" records closing sections.
 * The reader's per-level counts are then compared with expected lists, including rows where an
 * overfull section spills words into the next level and the last level collects what is left.
 * Other tests feed arbitrary bytes to the reader, list which files checkScrambleWordFile flags,
 * drive scrambleWord with a scripted FakeRandom and pin the rounding of the percent text.
 */
#include <QTest>

#include "activities/wordgames/engine/ScrambleWords.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
// A word file from section sizes: section s holds words "S<s>W<i>" with hints "h"; sections 1..5
// end with "END" unless `ends` is smaller.
QByteArray wordFile(const QList<int>& sizes, int ends = 5)
{
    // For example, wordFile({2, 1}) yields S1W1, S1W2, END, S2W1, END, each record ending in CR
    // LF.
    QByteArray out;
    for (int s = 0; s < sizes.size(); ++s) {
        for (int i = 1; i <= sizes.at(s); ++i)
            out += QStringLiteral("\"S%1W%2\",\"h\"\r\n").arg(s + 1).arg(i).toLatin1();
        // s < 5 leaves a sixth section without END, so the last level runs to the end of the file.
        if (s < ends && s < 5)
            out += "\"END\",\"\"\r\n";
    }
    return out;
}

// Returns the word count of each level from 1 to ScrambleLevelCount, in order, so it can be
// compared with a data row's levels list.
QList<int> counts(const ScrambleLevels& l)
{
    QList<int> c;
    for (int level = 1; level <= ScrambleLevelCount; ++level)
        c.append(l.count(level));
    return c;
}
} // namespace

class ScrambleWordsTest : public QObject {
    Q_OBJECT
private slots:
    void levelsFollowTheEndRecords_data()
    {
        QTest::addColumn<QList<int>>("sections");
        QTest::addColumn<int>("ends");
        QTest::addColumn<QList<int>>("levels");
        // Six sections with five ENDs map one to one onto the six levels.
        QTest::newRow("plain") << QList<int>{3, 4, 5, 6, 7, 8} << 5 << QList<int>{3, 4, 5, 6, 7, 8};
        QTest::newRow("39 fit") << QList<int>{39, 1, 1, 1, 1, 1} << 5
                                << QList<int>{39, 1, 1, 1, 1, 1};
        // 40 words: level 1 is full, level 2 reads only the first END, the rest shift.
        QTest::newRow("40 shift") << QList<int>{40, 2, 3, 4, 5, 6} << 5
                                  << QList<int>{40, 0, 2, 3, 4, 5 + 1 + 6};
        // Level 1 keeps 40 words. The other 5 fill level 2 up to the first END, every later
        // section moves down one level, and the last level reads the last END as a word: 5 + 1 + 6
        // = 12.
        QTest::newRow("45 shift") << QList<int>{45, 2, 3, 4, 5, 6} << 5
                                  << QList<int>{40, 5, 2, 3, 4, 5 + 1 + 6};
        // Level 3 holds 41 without spilling. In the next row only its 43rd word spills into level
        // 4.
        QTest::newRow("level 3 holds 41")
            << QList<int>{1, 1, 41, 1, 1, 1} << 5 << QList<int>{1, 1, 41, 1, 1, 1};
        QTest::newRow("level 3 of 43")
            << QList<int>{1, 1, 43, 2, 3, 4} << 5 << QList<int>{1, 1, 42, 1, 2, 3 + 1 + 4};
        // With only three ENDs, the fourth section fills level 4 to the end of the file and levels
        // 5 and 6 stay empty.
        QTest::newRow("three ends") << QList<int>{2, 3, 4, 5} << 3 << QList<int>{2, 3, 4, 5, 0, 0};
        // The last level stops at 40 words even though no END follows.
        QTest::newRow("last of 41")
            << QList<int>{1, 1, 1, 1, 1, 41} << 5 << QList<int>{1, 1, 1, 1, 1, 40};
        // An empty section still closes at its END, so level 2 reads zero words.
        QTest::newRow("empty level")
            << QList<int>{1, 0, 1, 1, 1, 1} << 5 << QList<int>{1, 0, 1, 1, 1, 1};
    }
    void levelsFollowTheEndRecords()
    {
        QFETCH(QList<int>, sections);
        QFETCH(int, ends);
        QFETCH(QList<int>, levels);
        const ScrambleLevels read = readScrambleWords(wordFile(sections, ends));
        QCOMPARE(counts(read), levels);
    }

    // Only an exact upper-case END closes a level. "End" is kept as a word along with its hint
    // "b".
    void lowerCaseEndIsAWord()
    {
        const ScrambleLevels read = readScrambleWords(
            "\"ONE\",\"a\"\r\n\"End\",\"b\"\r\n\"END\",\"\"\r\n\"TWO\",\"c\"\r\n");
        QCOMPARE(read.words.at(0), (QStringList{QStringLiteral("ONE"), QStringLiteral("End")}));
        QCOMPARE(read.hints.at(0).at(1), QStringLiteral("b"));
        QCOMPARE(read.words.at(1), QStringList{QStringLiteral("TWO")});
    }

    // The inputs are empty input, an unclosed quote, bytes with a NUL that are not valid text, and
    // a long run of commas. The test passes as long as reading returns.
    void anyBytesReadWithoutFailing()
    {
        for (const QByteArray& bytes :
             {QByteArray(), QByteArray("\"unclosed"), QByteArray("\xff\xfe\x00,,,\n\n\"", 9),
              QByteArray(5000, ',')})
            readScrambleWords(bytes);
    }

    void checkFindsBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("sound");
        // An empty problem list means the file is sound.
        QTest::newRow("sound") << wordFile({2, 2, 2, 2, 2, 2}) << true;
        QTest::newRow("four ends") << wordFile({2, 2, 2, 2, 2}, 4) << false;
        QTest::newRow("overfull level 1") << wordFile({40, 2, 2, 2, 2, 2}) << false;
        // The checker accepts 41 words in level 3 but rejects 40 in level 1 and 41 in level 6,
        // matching the reader's limits above.
        QTest::newRow("level 3 of 41") << wordFile({2, 2, 41, 2, 2, 2}) << true;
        QTest::newRow("last of 41") << wordFile({2, 2, 2, 2, 2, 41}) << false;
        // A lower-case word, a record without its hint field, and a word whose letters cannot be
        // reordered into anything different are each reported.
        QTest::newRow("lower case")
            << QByteArray(wordFile({1, 1, 1, 1, 1, 1}).replace("S6W1", "s6w1")) << false;
        QTest::newRow("incomplete")
            << QByteArray(wordFile({1, 1, 1, 1, 1, 1}) + "\"LONE\"") << false;
        QTest::newRow("unscramblable")
            << QByteArray(wordFile({1, 1, 1, 1, 1, 1}) + "\"AAA\",\"h\"") << false;
    }
    void checkFindsBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, sound);
        const QStringList problems = checkScrambleWordFile(bytes);
        QVERIFY2(problems.isEmpty() == sound, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void scrambleNeverShowsTheWord()
    {
        test::FakeRandom random;
        // The identity order first: it must be refused and drawn again.
        random.setScript({0.0, 0.0, 0.5, 0.5});
        // The script gives the identity order for "AB" first, so only the redrawn order that swaps
        // the letters is accepted.
        QCOMPARE(scrambleWord(QStringLiteral("AB"), random), QStringLiteral("BA"));
        for (const QString& w :
             {QStringLiteral("NOAHS ARK"), QStringLiteral("LAMB"), QStringLiteral("TOOL")}) {
            const QString s = scrambleWord(w, random); // r stays 0: the fallback must end
            QVERIFY(s != w);
            // Sorting both strings confirms the scramble is a permutation of the word's own
            // letters, blank included.
            QString a = s, b = w;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            QCOMPARE(a, b);
        }
        // A word of identical letters, or of one letter, cannot differ from itself, so it comes
        // back unchanged instead of drawing forever.
        QCOMPARE(scrambleWord(QStringLiteral("AAA"), random), QStringLiteral("AAA"));
        QCOMPARE(scrambleWord(QStringLiteral("A"), random), QStringLiteral("A"));
    }

    void wordsUsedText_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        // 1 of 40 is 2.5 percent and shows as 3, so halves round up. 2 of 3 is 66.7 and shows as
        // 67, and 1 of 6 is 16.7 and shows as 17.
        QTest::newRow("1/40") << 1 << 40 << QStringLiteral("3%");
        QTest::newRow("20/40") << 20 << 40 << QStringLiteral("50%");
        QTest::newRow("40/40") << 40 << 40 << QStringLiteral("100%");
        QTest::newRow("2/3") << 2 << 3 << QStringLiteral("67%");
        QTest::newRow("1/6") << 1 << 6 << QStringLiteral("17%");
        // A size of zero gives "0%" rather than a division by zero.
        QTest::newRow("empty") << 0 << 0 << QStringLiteral("0%");
    }
    void wordsUsedText()
    {
        QFETCH(int, drawn);
        QFETCH(int, size);
        QFETCH(QString, text);
        QCOMPARE(wordsUsedPercentText(drawn, size), text);
    }
};

KORVEL_TEST_CLASS(ScrambleWordsTest)
#include "ScrambleWordsTest.moc"
