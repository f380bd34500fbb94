/*
 * Drives HangmanGame directly with a FakeRandom and checks what each guess reports: which slots a
 * found letter fills, when a letter is ignored, how many stages each miss draws at each handicap,
 * and how the word and its tallies end. No window is involved; every test builds its own game and
 * random source, so no state carries between them. Random draws only matter where the figure order
 * is random, so most tests pass an empty script.
 */
#include <QTest>

#include "activities/wordgames/HangmanGame.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
// Misses with letters that are not in "TEMPLE" until the word is over; returns the steps of each.
QList<HangmanGuess> missUntilOver(HangmanGame& game, bool randomOrder, RandomSource& random)
{
    // The 21 letters below are all absent from "TEMPLE". At most ten misses end a word, so the
    // loop always stops on over() before running out of letters; each returned guess carries the
    // stages that miss drew.
    QList<HangmanGuess> guesses;
    for (QChar c : QStringLiteral("ABCDFGHIJKNOQRSUVWXYZ")) {
        if (game.over())
            break;
        guesses.append(game.guess(c, randomOrder, random));
    }
    return guesses;
}
} // namespace

class HangmanGameTest : public QObject {
    Q_OBJECT
private slots:
    // In "TEMPLE" the E sits at 0-based positions 1 and 5, so one guess fills two slots and
    // foundCount jumps by two. T, M and P then leave only L, whose guess solves the word.
    void repeatedLetterFillsEverySlot()
    {
        test::FakeRandom random;
        HangmanGame game;
        game.startWord(QStringLiteral("TEMPLE"), 6);
        const HangmanGuess e = game.guess(QLatin1Char('E'), false, random);
        QCOMPARE(e.outcome, HangmanGuess::Outcome::Found);
        QCOMPARE(e.filledSlots, (QList<int>{1, 5}));
        QCOMPARE(game.foundCount(), 2);
        QCOMPARE(game.handicapCounter(), 6); // a find never changes it
        // A second guess of the same letter is ignored.
        QCOMPARE(game.guess(QLatin1Char('E'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.foundCount(), 2);
        for (QChar c : QStringLiteral("TMP"))
            QVERIFY(!game.guess(c, false, random).solved);
        const HangmanGuess last = game.guess(QLatin1Char('L'), false, random);
        QVERIFY(last.solved);
        QVERIFY(game.over() && game.solved());
        // After the word is over, letters are ignored.
        QCOMPARE(game.guess(QLatin1Char('Z'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
    }

    // Three ways to be ignored: no word started, a lower-case letter (the game takes capitals
    // only), and a non-letter. None of them counts as a miss.
    void noWordOrOddLettersAreIgnored()
    {
        test::FakeRandom random;
        HangmanGame game;
        QCOMPARE(game.guess(QLatin1Char('A'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        game.startWord(QStringLiteral("HOPE"), 6);
        QCOMPARE(game.guess(QLatin1Char('h'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.guess(QLatin1Char('1'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.missCount(), 0);
    }

    // Every row's stages add up to ten. At handicap 6 each miss draws one stage. Each step of two
    // below 6 turns one more early miss into a double, so the word ends sooner. For example, 4
    // gives 2+1×8 = 10 stages over 9 misses, and 0 gives 2+2+2+1+1+1+1 over 7.
    void handicapDecidesTheLosingMiss_data()
    {
        QTest::addColumn<int>("handicap");
        QTest::addColumn<int>("losingMiss");
        QTest::addColumn<QList<int>>("stagesPerMiss");
        QTest::newRow("level 1") << 6 << 10 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("level 2") << 6 << 10 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("level 3") << 4 << 9 << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1};
        QTest::newRow("level 4") << 2 << 8 << QList<int>{2, 2, 1, 1, 1, 1, 1, 1};
        QTest::newRow("level 5") << 0 << 7 << QList<int>{2, 2, 2, 1, 1, 1, 1};
    }
    void handicapDecidesTheLosingMiss()
    {
        QFETCH(int, handicap);
        QFETCH(int, losingMiss);
        QFETCH(QList<int>, stagesPerMiss);
        test::FakeRandom random;
        HangmanGame game;
        game.startWord(QStringLiteral("TEMPLE"), handicap);
        const QList<HangmanGuess> guesses = missUntilOver(game, false, random);
        QCOMPARE(guesses.size(), losingMiss);
        QList<int> perMiss;
        for (const HangmanGuess& g : guesses)
            perMiss.append(int(g.steps.size()));
        QCOMPARE(perMiss, stagesPerMiss);
        // Whatever the handicap, the last step of the last miss is the losing one, missCount ends
        // at ten, and every one of the HangmanStages stages has been shown.
        QVERIFY(guesses.last().steps.last().lost);
        QCOMPARE(game.missCount(), 10);
        QVERIFY(game.over() && !game.solved());
        for (int s = 1; s <= HangmanStages; ++s)
            QVERIFY(game.stageShown(s));
    }

    void randomOrderShowsEveryStageOnce()
    {
        test::FakeRandom random;
        // Draws repeat stages already shown; each redraw must move on to a free one.
        random.setScript({0.5, 0.5, 0.0, 0.5, 0.0, 0.99, 0.3, 0.3, 0.2, 0.7, 0.8, 0.1, 0.6, 0.4});
        HangmanGame game;
        game.startWord(QStringLiteral("TEMPLE"), 6);
        QList<int> stages;
        for (const HangmanGuess& g : missUntilOver(game, true, random))
            for (const HangmanMissStep& s : g.steps)
                stages.append(s.stage);
        QCOMPARE(stages.size(), 10);
        QCOMPARE(stages.first(), 5);
        QCOMPARE(stages.at(1), 1);
        QCOMPARE(stages.at(2), 9);
        // The tenth stage is the loss and repeats the stage drawn last.
        QCOMPARE(stages.at(9), stages.at(8));
        QList<int> nine = stages.mid(0, 9);
        std::sort(nine.begin(), nine.end());
        QCOMPARE(nine, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    // HOPE is solved and TEMPLE lost at handicap 0. A letter typed after the loss and a fresh
    // startWord must leave both tallies at one; only foundCount resets with the new word.
    void talliesOutliveTheWordUntilCleared()
    {
        test::FakeRandom random;
        HangmanGame game;
        game.startWord(QStringLiteral("HOPE"), 6);
        for (QChar c : QStringLiteral("HOPE"))
            game.guess(c, false, random);
        game.startWord(QStringLiteral("TEMPLE"), 0);
        missUntilOver(game, false, random);
        QVERIFY(game.over() && !game.solved());
        // Letters after the end count nothing more.
        game.guess(QLatin1Char('T'), false, random);
        game.startWord(QStringLiteral("TEMPLE"), 6);
        QCOMPARE(game.wordsSolved(), 1);
        QCOMPARE(game.wordsLost(), 1);
        QCOMPARE(game.foundCount(), 0);
        game.clear();
        QCOMPARE(game.wordsSolved(), 0);
        QCOMPARE(game.wordsLost(), 0);
    }

    void startWordKeepsOnlyWhatTheSlotsShow()
    {
        HangmanGame game;
        // The "ab-" prefix is dropped and the rest is cut to HangmanSlots letters, thirteen here
        // (C through O).
        game.startWord(QStringLiteral("ab-CDEFGHIJKLMNOP"), 0);
        QCOMPARE(game.word(), QStringLiteral("CDEFGHIJKLMNO"));
        QCOMPARE(game.wordLength(), HangmanSlots);
    }
};

KORVEL_TEST_CLASS(HangmanGameTest)
#include "HangmanGameTest.moc"
