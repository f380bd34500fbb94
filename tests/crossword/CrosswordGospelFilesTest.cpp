/*
 * Plays the Gospel Related crossword files shipped in content/ through the real window, level by
 * level. The helpers build a level's file names, read a shipped puzzle straight from disk for
 * comparison, and select the subject and level option buttons. Each test copies the level's files
 * into the fixture's folder and opens the window. It then queues draws on the fake random source
 * and clicks buttons. Finally it compares the window's round, lists and sounds with the puzzle
 * read directly from the file.
 */
#include <QFile>
#include <QSet>
#include <QTest>

#include "CrosswordWindowFixture.h"
#include "activities/crossword/engine/CrosswordPuzzleFile.h"
#include "activities/crossword/engine/CrosswordPuzzleSources.h"
#include "support/TestMain.h"
#include "widgets/OptionButton.h"

using namespace korvel;
using namespace korvel::test;
using namespace korvel::crossword;
using F = CrosswordWindowFixture;

namespace {

// Names puzzles 1 to PuzzlesPerLevel of the level as puzzleFileName spells them, so copyContent
// puts the whole level in place.
QStringList levelFiles(CrosswordLevel level)
{
    QStringList names;
    for (int n = 1; n <= PuzzlesPerLevel; ++n)
        names << puzzleFileName(level, n);
    return names;
}

// Bypasses the window and reads the source tree directly; a file that does not open gives a
// default-constructed puzzle, against which the window's counts will not match.
CrosswordPuzzle shippedPuzzle(CrosswordLevel level, int number)
{
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/content/") + puzzleFileName(level, number));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return readCrosswordPuzzleFile(f.readAll(), level).puzzle;
}

void chooseGospel(QWidget& w, CrosswordLevel level)
{
    // Option3D1_0 picks the Gospel subject; the level option's suffix is the level's enum value, 0
    // or 1, as addLevels supplies it.
    w.findChild<OptionButton*>(QStringLiteral("Option3D1_0"))->select();
    w.findChild<OptionButton*>(QStringLiteral("Option3D2_") + QString::number(int(level)))
        ->select();
}

void addLevels()
{
    QTest::addColumn<int>("level");
    QTest::newRow("Level 1") << 0;
    QTest::newRow("Level 2") << 1;
}

} // namespace

// The "Gospel Related" puzzle files shipped in content/, played through the window.
class CrosswordGospelFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Every file of the level loads in one cycle, in any order the draw gives; only then does the
    // all-displayed notice come and the cycle start over.
    void everyFileIsDrawnOncePerCycle_data() { addLevels(); }
    void everyFileIsDrawnOncePerCycle()
    {
        QFETCH(int, level);
        const auto lv = CrosswordLevel(level);
        F f;
        f.tc.copyContent(levelFiles(lv));
        auto w = f.open();
        chooseGospel(*w, lv);
        QSet<int> seen;
        for (int j = 0; j < PuzzlesPerLevel; ++j) {
            // Because 7 and 20 share no factor, j*7 mod 20 meets each residue once: j = 0, 1, 2, 3
            // give puzzles 1, 8, 15, 2.
            const int n = (j * 7) % PuzzlesPerLevel + 1; // a shuffled order of 1..20
            f.tc.random.script.enqueue(F::drawOf(n));
            // The first draw goes through Start (Command1); every later one goes through Next
            // Puzzle (Command6), as a player would go on.
            F::button(*w, j == 0 ? "Command1" : "Command6")->click();
            // No box may appear while the cycle still has undrawn files, and the failure names the
            // file that brought one.
            QVERIFY2(f.tc.messageBox.shown.isEmpty(), qPrintable(puzzleFileName(lv, n)));
            QCOMPARE(w->round().puzzleNumber(), qint16(n));
            QCOMPARE(w->round().puzzleFileName(), puzzleFileName(lv, n));
            const CrosswordPuzzle p = shippedPuzzle(lv, n);
            QCOMPARE(F::list(*w, 1)->count(), p.acrossCount);
            QCOMPARE(F::list(*w, 2)->count(), p.downCount);
            QCOMPARE(w->round().wordTotal(), qint16(p.wordTotal()));
            seen.insert(n);
        }
        QCOMPARE(seen.size(), PuzzlesPerLevel);
        // The 21st draw finds the pool used up: the OK for the notice is queued before the click,
        // and the same click then draws puzzle 4 of a fresh cycle.
        f.tc.messageBox.answer(MessageAnswer::Ok);
        f.tc.random.script.enqueue(F::drawOf(4));
        F::button(*w, "Command6")->click();
        QCOMPARE(f.tc.messageBox.titles(), QStringList{QStringLiteral("Activity Information")});
        QVERIFY(f.tc.messageBox.shown.first().text.contains(PuzzlePoolWords));
        QCOMPARE(w->round().puzzleNumber(), qint16(4));
    }

    // A shipped puzzle solved by typing its answers: every word is graded correct.
    void aFileIsSolvedThroughTheWindow_data() { addLevels(); }
    void aFileIsSolvedThroughTheWindow()
    {
        QFETCH(int, level);
        const auto lv = CrosswordLevel(level);
        const int number = 12;
        F f;
        f.tc.copyContent(levelFiles(lv));
        auto w = f.open();
        chooseGospel(*w, lv);
        f.play(*w, number);
        QCOMPARE(w->round().puzzleFileName(), puzzleFileName(lv, number));
        const CrosswordPuzzle p = shippedPuzzle(lv, number);
        QVERIFY(p.wordTotal() > 0);
        for (int i = 1; i <= p.acrossCount; ++i)
            typeKeys(p.entry(CrosswordDirection::Across, i).answer.toLower() + QLatin1Char('\r'));
        for (int i = 1; i <= p.downCount; ++i)
            typeKeys(p.entry(CrosswordDirection::Down, i).answer.toLower() + QLatin1Char('\r'));
        // Cleared so that only the check's sound is compared, not anything logged while typing.
        f.tc.sound.events.clear();
        F::button(*w, "Command3")->click();
        QCOMPARE(w->round().correctCount(), qint16(p.wordTotal()));
        QCOMPARE(w->round().wrongCount(), qint16(0));
        QCOMPARE(w->round().blankCount(), qint16(0));
        QCOMPARE(f.tc.sound.describe(), QStringList{QStringLiteral("Right.wav")});
        QVERIFY(f.tc.messageBox.shown.isEmpty());
    }
};

KORVEL_TEST_CLASS(CrosswordGospelFilesTest)
#include "CrosswordGospelFilesTest.moc"
