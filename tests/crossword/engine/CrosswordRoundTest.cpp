#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordRound.h"
#include "files/EffectText.h"
#include "files/ProgramFolder.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::crossword;
using korvel::crossword::test::builtIn;
using korvel::effects::describe;

namespace {

// Puzzle n of a fresh pool is drawn by this random number.
double drawOf(int n)
{
    return (n - 1) / 20.0 + 0.01;
}

// A round with built-in puzzle `number` of `level` drawn and in use.
struct Play {
    ProgramFolder nowhere{QStringLiteral("/nonexistent")};
    korvel::test::FakeRandom random;
    CrosswordRound round;
    CrosswordPuzzle puzzle;

    Play(CrosswordLevel level, int number, int helpSteps = 0)
    {
        round.open();
        round.chooseLevel(level);
        for (int k = 0; k < helpSteps; ++k)
            round.changeWordHelpLimit(1);
        draw(number);
        puzzle = builtIn(level, number);
    }

    void draw(int number)
    {
        round.start();
        round.clearGrid();
        random.setScript({drawOf(number)});
        round.drawPuzzle(random, nowhere);
    }

    // Chooses clue `index` of a direction (1 Across, 2 Down) as the clue list does.
    ClueChoice choose(int list, int index) { return round.chooseClue(list, index - 1); }

    // Types `text` into the answer box and writes it into the grid.
    MoveOn type(int list, int index, const QString& text)
    {
        choose(list, index);
        for (QChar c : text)
            round.typeKey(c.unicode());
        return round.writeAnswer(index - 1);
    }

    QString lettersOf(CrosswordDirection d, int index) const
    {
        QString letters;
        for (int c : puzzle.wordCells(d, index, round.gridColumns()))
            letters += round.cell(c).letter;
        return letters;
    }
};

} // namespace

class CrosswordRoundTest : public QObject {
    Q_OBJECT

private slots:
    // A whole puzzle without a window: drawn, taken into use, words typed and given by word help
    // up to its limit, a check with words left, a check that solves it, and the next puzzle.
    void wholePuzzle_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("limit"); // the word help limit after the default of 3
        QTest::newRow("level 1, default helps") << 0 << 1 << 3;
        QTest::newRow("level 1, no helps") << 0 << 7 << 0;
        QTest::newRow("level 2, six helps") << 1 << 4 << 6;
        QTest::newRow("level 2, one help") << 1 << 20 << 1;
    }
    void wholePuzzle()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(int, limit);
        const CrosswordLevel lv = CrosswordLevel(level);
        // From 3, +1 steps wrap through 0 at 7.
        Play p(lv, number, (limit - DefaultWordHelpLimit + 7) % 7);
        CrosswordRound& r = p.round;
        QCOMPARE(r.wordHelpLimit(), qint16(limit));
        QCOMPARE(r.puzzleNumber(), qint16(number));
        QCOMPARE(r.puzzle(), p.puzzle);
        QVERIFY(r.choosing());
        // The grid shows the numbers and blocked cells of the pattern.
        const QList<GridCellMark> marks = p.puzzle.numberGridCells(lastCellIndex(lv));
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(r.cell(i).number, marks[i].number);
            QCOMPARE(r.cell(i).shade == CellShade::Blocked, marks[i].blocked);
        }

        QVERIFY(r.usePuzzle());
        QVERIFY(r.playing());
        QCOMPARE(r.useButtonsGuard(), PuzzleInUse);
        QCOMPARE(r.wordHelpsLeft(), qint16(limit));

        // Word help on the first Across words, as far as the limit goes.
        const int across = p.puzzle.count(CrosswordDirection::Across);
        int helped = 0;
        for (int i = 1; i <= across; ++i) {
            p.choose(1, i);
            const WordHelpAsk ask = r.askWordHelp();
            if (helped == limit) {
                QCOMPARE(ask, WordHelpAsk::NoneLeft);
                break;
            }
            QCOMPARE(ask, WordHelpAsk::Ask);
            const MoveOn move = r.revealSelectedWord(i - 1);
            QCOMPARE(move, i < across ? MoveOn::NextAcross : MoveOn::EnterDownList);
            QCOMPARE(p.lettersOf(CrosswordDirection::Across, i),
                     p.puzzle.entry(CrosswordDirection::Across, i).answer);
            ++helped;
        }
        QCOMPARE(r.wordHelpsLeft(), qint16(limit - std::min(limit, across)));

        // The Down words typed in small letters; of the first one only its first letter, which
        // leaves its other cells empty for the first check.
        const int down = p.puzzle.count(CrosswordDirection::Down);
        for (int i = 2; i <= down; ++i) {
            const MoveOn move =
                p.type(2, i, p.puzzle.entry(CrosswordDirection::Down, i).answer.toLower());
            QCOMPARE(move, i < down ? MoveOn::NextDown : MoveOn::FirstAcross);
        }
        p.type(2, 1, p.puzzle.entry(CrosswordDirection::Down, 1).answer.left(1));
        QCOMPARE(describe(r.check()),
                 QStringLiteral("pointer(busy) show(bars) wait(2) show(results)"));
        QVERIFY(r.blankCount() > 0);
        QCOMPARE(r.wrongCount(), qint16(0));
        QCOMPARE(r.correctCount() + r.blankCount(), int(r.wordTotal()));
        QCOMPARE(describe(r.settleCheckErrors()), QStringLiteral("wait(2) pointer"));
        QCOMPARE(r.puzzlePhase(), PhaseResultsShown);

        // Every word typed (the first choice ends the result lines): the check finds it solved.
        for (int i = 1; i <= across; ++i)
            p.type(1, i, p.puzzle.entry(CrosswordDirection::Across, i).answer);
        p.type(2, 1, p.puzzle.entry(CrosswordDirection::Down, 1).answer);
        QCOMPARE(r.puzzlePhase(), PhaseInPlay);
        QCOMPARE(describe(r.check()),
                 QStringLiteral("pointer(busy) show(bars) wait(1) show(results) "
                                "correct show(face) wait(2) wait(1)"));
        QCOMPARE(r.correctCount(), r.wordTotal());
        QCOMPARE(describe(r.finishSolved()), QStringLiteral("show(grid) pointer"));
        QVERIFY(r.startAvailable());
        QCOMPARE(r.useButtonsGuard(), NoPuzzleInUse);
        QVERIFY(!r.usePuzzle());

        // The next puzzle starts from an empty grid with the helps of the limit.
        const int next = number % PuzzlesPerLevel + 1;
        p.draw(next);
        QCOMPARE(r.puzzleNumber(), qint16(next));
        for (int i = 0; i < MaxGridCells; ++i)
            QVERIFY(r.cell(i).letter.isEmpty());
        QVERIFY(r.usePuzzle());
        QCOMPARE(r.wordHelpsLeft(), qint16(limit));
    }

    // Keys typed into the answer box for a three-letter word.
    void typing_data()
    {
        QTest::addColumn<QString>("keys"); // "\b" is Backspace
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("beeps");
        QTest::newRow("small letters in capitals") << "cat"
                                                   << "CAT" << 0;
        QTest::newRow("a letter too many beeps") << "CATS"
                                                 << "CAT" << 1;
        QTest::newRow("a blank types nothing") << "CA T"
                                               << "CAT" << 0;
        QTest::newRow("backspace") << "CX\bA"
                                   << "CA" << 0;
        QTest::newRow("backspace on nothing") << "\b\bC"
                                              << "C" << 0;
        QTest::newRow("digits and punctuation are no letters") << "C1-A"
                                                               << "CA" << 0;
        QTest::newRow("control characters type nothing") << "C\tA"
                                                         << "CA" << 0;
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(int, beeps);
        Play p(CrosswordLevel::Level1, 1);
        p.round.usePuzzle();
        // A three-letter word of the puzzle.
        int list = 0;
        int index = 0;
        for (int d : {1, 2}) {
            const CrosswordDirection dir =
                d == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
            for (int i = 1; i <= p.puzzle.count(dir) && index == 0; ++i) {
                if (p.puzzle.entry(dir, i).answer.size() == 3) {
                    list = d;
                    index = i;
                }
            }
        }
        QVERIFY(index > 0);
        p.choose(list, index);
        int beeped = 0;
        for (QChar c : keys)
            beeped += int(describe(p.round.typeKey(c.unicode())) == QLatin1String("beep"));
        QCOMPARE(p.round.answerBoxText(), box);
        QCOMPARE(beeped, beeps);
    }

    // A wrong word sounds, paints its letters and leaves the result lines until the next key.
    void checkWithAWrongWord()
    {
        Play p(CrosswordLevel::Level1, 1);
        CrosswordRound& r = p.round;
        r.usePuzzle();
        const CrosswordEntry& first = p.puzzle.entry(CrosswordDirection::Across, 1);
        p.type(1, 1, QString(first.answer.size(), QLatin1Char('Q')));
        QCOMPARE(describe(r.check()),
                 QStringLiteral("pointer(busy) show(bars) incorrect wait(2) show(results)"));
        QCOMPARE(r.wrongCount(), qint16(1));
        QCOMPARE(r.blankCount(), qint16(r.wordTotal() - 1));
        const QList<int> cells = p.puzzle.wordCells(CrosswordDirection::Across, 1, 13);
        QCOMPARE(r.cell(cells.first()).letterShade, LetterShade::Wrong);
        // An empty cell of a blank word shows light magenta.
        const QList<int> second = p.puzzle.wordCells(CrosswordDirection::Across, 2, 13);
        QCOMPARE(r.cell(second.last()).shade, CellShade::EmptyInWord);
        r.settleCheckErrors();
        QVERIFY(r.controls().resultLinesShown);
        r.typeKey('A');
        QVERIFY(!r.controls().resultLinesShown);
        QCOMPARE(r.puzzlePhase(), PhaseInPlay);
    }

    // A cell that starts an Across and a Down word selects Across first, then Down.
    void cellClicksAlternateDirections()
    {
        Play p(CrosswordLevel::Level1, 1);
        CrosswordRound& r = p.round;
        // Before Use Puzzle a click only warns.
        QVERIFY(r.chooseCell(0).refused);
        int shared = -1;
        for (int i = 1; i <= p.puzzle.count(CrosswordDirection::Across) && shared < 0; ++i) {
            const CrosswordEntry& e = p.puzzle.entry(CrosswordDirection::Across, i);
            if (p.puzzle.findEntry(CrosswordDirection::Down, e.number()) > 0)
                shared = e.start();
        }
        QVERIFY(shared >= 0);
        r.usePuzzle();
        QCOMPARE(r.chooseCell(shared).list, 1);
        QCOMPARE(r.chooseCell(shared).list, 2);
        QCOMPARE(r.chooseCell(shared).list, 1);
        for (int c : p.puzzle.wordCells(CrosswordDirection::Across, r.selectedEntry(), 13))
            QCOMPARE(r.cell(c).shade, CellShade::Highlighted);
    }

    // Giving up writes every word, ends play and guards the lists until Start takes the focus.
    void revealAll()
    {
        Play p(CrosswordLevel::Level2, 2);
        CrosswordRound& r = p.round;
        r.usePuzzle();
        p.choose(2, 1);
        r.check();
        bool ask = false;
        QCOMPARE(describe(r.offerReveal(ask)), QStringLiteral("incorrect"));
        QVERIFY(ask);
        r.revealAll();
        for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down})
            for (int i = 1; i <= p.puzzle.count(d); ++i)
                QCOMPARE(p.lettersOf(d, i), p.puzzle.entry(d, i).answer);
        QVERIFY(r.startAvailable());
        QCOMPARE(r.useButtonsGuard(), AllWordsRevealed);
        QCOMPARE(r.selectedEntry(), qint16(0));
        r.startFocused();
        QCOMPARE(r.useButtonsGuard(), NoPuzzleInUse);
    }

    // A level whose puzzle files all fail gives the load error and nothing to use.
    void missingFilesGiveALoadError()
    {
        CrosswordRound r;
        r.open();
        r.chooseSubject(CrosswordSubject::GospelRelated);
        r.chooseLevel(CrosswordLevel::Level1);
        r.start();
        korvel::test::FakeRandom random;
        const CrosswordEffects out =
            r.drawPuzzle(random, ProgramFolder(QStringLiteral("/nonexistent")));
        QCOMPARE(describe(out), QStringLiteral("puzzleLoadError(Cwpge1.Fil to Cwpge20.Fil)"));
        QCOMPARE(r.wordTotal(), qint16(0));
        QVERIFY(!r.usePuzzle());
    }
};

KORVEL_TEST_CLASS(CrosswordRoundTest)
#include "CrosswordRoundTest.moc"
