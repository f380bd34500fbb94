#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordGrading.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::crossword;
using korvel::crossword::test::builtIn;

namespace {

// Every word of the puzzle written into its cells.
QStringList solvedLetters(const CrosswordPuzzle& p)
{
    QStringList letters(gridCellCount(CrosswordLevel::Level1));
    for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down}) {
        for (int i = 1; i <= p.count(d); ++i) {
            const QList<int> cells = p.wordCells(d, i, 13);
            for (int k = 0; k < cells.size(); ++k)
                letters[cells.at(k)] = p.entry(d, i).answer.at(k);
        }
    }
    return letters;
}

GradedWord gradeOf(const CrosswordGrading& g, CrosswordDirection d, int index)
{
    for (const GradedWord& w : g.words) {
        if (w.direction == d && w.index == index)
            return w;
    }
    return {CrosswordDirection::None, 0, WordGrade::Blank};
}

} // namespace

class CrosswordGradingTest : public QObject {
    Q_OBJECT

private slots:
    void emptyGridIsAllBlank()
    {
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level1, 2);
        const CrosswordGrading g = gradeCrossword(p, CrosswordLevel::Level1, {});
        QCOMPARE(g.blankCount, 21);
        QCOMPARE(g.correctCount + g.wrongCount, 0);
        QVERIFY(!g.solved());
        QCOMPARE(g.cells.at(0), CellGrade::EmptyInWord);
        QCOMPARE(g.cells.at(5), CellGrade::Blocked);
        // Across before Down, each in table order.
        QCOMPARE(g.words.first().direction, CrosswordDirection::Across);
        QCOMPARE(g.words.at(10).direction, CrosswordDirection::Down);
        QCOMPARE(g.words.at(10).index, 1);
    }

    void solvedGrid()
    {
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level1, 2);
        const CrosswordGrading g = gradeCrossword(p, CrosswordLevel::Level1, solvedLetters(p));
        QVERIFY(g.solved());
        QCOMPARE(g.correctCount, p.wordTotal());
        QCOMPARE(g.cells.at(0), CellGrade::CorrectLetter);
    }

    // A letter shared by a wrong word and a correct one stays wrong; an empty cell makes its word
    // blank, not wrong, and the blank word's letters take the colour of a complete crossing word.
    void mixedGrid()
    {
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level1, 2);
        QStringList letters = solvedLetters(p);
        letters[27] = QStringLiteral("X"); // TIRED (26-30) wrong; PURPLE (2, 15, 28..) untouched
        letters[1] = QString();            // APPLE (0-4) blank; AUTUMN and PURPLE stay whole
        // Lower case never matches.
        letters[46] = letters[46].toLower(); // WARN (45-48) and TRAIL (20, 33, 46) both wrong
        const CrosswordGrading g = gradeCrossword(p, CrosswordLevel::Level1, letters);
        QCOMPARE(gradeOf(g, CrosswordDirection::Across, 3).grade, WordGrade::Wrong); // TIRED
        QCOMPARE(gradeOf(g, CrosswordDirection::Across, 1).grade, WordGrade::Blank); // APPLE
        QCOMPARE(gradeOf(g, CrosswordDirection::Down, 1).grade, WordGrade::Correct); // AUTUMN
        QCOMPARE(gradeOf(g, CrosswordDirection::Across, 5).grade, WordGrade::Wrong); // WARN
        QCOMPARE(gradeOf(g, CrosswordDirection::Down, 6).grade, WordGrade::Wrong);   // TRAIL
        QCOMPARE(g.wrongCount, 3);
        QCOMPARE(g.blankCount, 1);
        QCOMPARE(g.correctCount, 17);
        QCOMPARE(g.cells.at(26), CellGrade::WrongLetter); // TIRED and correct AUTUMN
        QCOMPARE(g.cells.at(1), CellGrade::EmptyInWord);
        QCOMPARE(g.cells.at(0), CellGrade::CorrectLetter); // blank APPLE, correct AUTUMN
        QCOMPARE(g.cells.at(3), CellGrade::BlankLetter);   // only in blank APPLE
        QCOMPARE(g.cells.at(46), CellGrade::WrongLetter);
    }

    // A wrong letter anywhere in a word, its first and last included, makes the word wrong and
    // leaves every other word as it was.
    void everyLetterOfAWordCounts()
    {
        const CrosswordPuzzle p = builtIn(CrosswordLevel::Level1, 2);
        const QStringList solved = solvedLetters(p);
        for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down}) {
            for (int i = 1; i <= p.count(d); ++i) {
                const QList<int> cells = p.wordCells(d, i, 13);
                for (int k = 0; k < cells.size(); ++k) {
                    QStringList letters = solved;
                    const int cell = cells.at(k);
                    letters[cell] = letters.at(cell) == QLatin1String("Q") ? QStringLiteral("Z")
                                                                           : QStringLiteral("Q");
                    const CrosswordGrading g = gradeCrossword(p, CrosswordLevel::Level1, letters);
                    const QByteArray where =
                        QStringLiteral("%1 %2, letter %3 of %4")
                            .arg(d == CrosswordDirection::Across ? QStringLiteral("Across")
                                                                 : QStringLiteral("Down"))
                            .arg(i)
                            .arg(k + 1)
                            .arg(cells.size())
                            .toUtf8();
                    QVERIFY2(gradeOf(g, d, i).grade == WordGrade::Wrong, where.constData());
                    QVERIFY2(g.cells.at(cell) == CellGrade::WrongLetter, where.constData());
                    // Only the word and the word crossing it at that cell.
                    QVERIFY2(g.wrongCount >= 1 && g.wrongCount <= 2, where.constData());
                    QCOMPARE(g.correctCount + g.wrongCount, p.wordTotal());
                }
            }
        }
    }

    void percentages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 6") << 1 << 6 << 17;
        QTest::newRow("1 of 2") << 1 << 2 << 50;
        QTest::newRow("all") << 37 << 37 << 100;
        QTest::newRow("no words") << 0 << 0 << 0;
    }
    void percentages()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(checkPercentage(count, total), percent);
    }
};

KORVEL_TEST_CLASS(CrosswordGradingTest)
#include "CrosswordGradingTest.moc"
