/*
 * Runs the same guess-level checks against HangmanRound, then plays whole words through its
 * command layer. startWord and pressLetter return lists of effects (messages, sounds, waits, slot
 * fills, figure moves and notices) instead of touching a window. The tests collect those lists and
 * count or inspect them. Word lists come from loadGospelWords; the level option and the FakeRandom
 * script decide which word is drawn. A word that is over, or a letter given before any word,
 * yields no effects or a single notice.
 */
#include <QTest>

#include "activities/wordgames/engine/HangmanRound.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
// Misses with letters that are not in "TEMPLE" until the word is over; returns the steps of each.
QList<HangmanGuess> missUntilOver(HangmanRound& game, bool randomOrder, RandomSource& random)
{
    // Every letter here is absent from "TEMPLE"; the loop stops as soon as the round reports
    // over(), after at most ten misses.
    QList<HangmanGuess> guesses;
    for (QChar c : QStringLiteral("ABCDFGHIJKNOQRSUVWXYZ")) {
        if (game.over())
            break;
        guesses.append(game.guess(c, randomOrder, random));
    }
    return guesses;
}

// Every effect of a game, in order.
struct Played {
    // Effects from every pressLetter call, appended in the order they were returned. count and all
    // filter this variant list by alternative type, so a test can ask, for example, how many Beep
    // effects a whole game produced.
    HangmanEffects effects;
    void add(const HangmanEffects& list)
    {
        effects.insert(effects.end(), list.begin(), list.end());
    }
    template <typename T> int count() const
    {
        int n = 0;
        for (const auto& e : effects)
            n += std::holds_alternative<T>(e) ? 1 : 0;
        return n;
    }
    template <typename T> QList<T> all() const
    {
        QList<T> found;
        for (const auto& e : effects)
            if (const T* t = std::get_if<T>(&e))
                found.append(*t);
        return found;
    }
};

int indexOf(QChar letter)
{
    // Maps 'A' to 0 and 'Z' to 25, the letter-key index pressLetter expects; 'C' gives 2.
    return letter.unicode() - u'A';
}

// The letters of `word` once each, in order; or the letters that are not in it.
QString lettersOf(const QString& word, bool inWord)
{
    // Walks the alphabet rather than the word, so repeats collapse and order is alphabetical. For
    // "HOPE", true gives "EHOP" and false gives the other 22 letters.
    QString letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (word.contains(QChar(c)) == inWord)
            letters += QChar(c);
    return letters;
}
} // namespace

class HangmanRoundTest : public QObject {
    Q_OBJECT
private slots:
    // Mirrors the HangmanGame test: E fills slots 1 and 5 of "TEMPLE", a repeat is ignored, and L
    // completes the word.
    void repeatedLetterFillsEverySlot()
    {
        test::FakeRandom random;
        HangmanRound game;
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

    void noWordOrOddLettersAreIgnored()
    {
        test::FakeRandom random;
        HangmanRound game;
        QCOMPARE(game.guess(QLatin1Char('A'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        game.startWord(QStringLiteral("HOPE"), 6);
        QCOMPARE(game.guess(QLatin1Char('h'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.guess(QLatin1Char('1'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.missCount(), 0);
    }

    // Same table as for HangmanGame: each row's stages sum to ten, and each step of two below
    // handicap 6 makes one more early miss draw two stages.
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
        HangmanRound game;
        game.startWord(QStringLiteral("TEMPLE"), handicap);
        const QList<HangmanGuess> guesses = missUntilOver(game, false, random);
        QCOMPARE(guesses.size(), losingMiss);
        QList<int> perMiss;
        for (const HangmanGuess& g : guesses)
            perMiss.append(int(g.steps.size()));
        QCOMPARE(perMiss, stagesPerMiss);
        QVERIFY(guesses.last().steps.last().lost);
        QCOMPARE(game.missCount(), 10);
        QVERIFY(game.over() && !game.solved());
        for (int s = 1; s <= HangmanStages; ++s)
            QVERIFY(game.stageShown(s));
    }

    void randomOrderShowsEveryStageOnce()
    {
        // The asserts follow the script: 0.5 gives stage 5, a repeated 0.5 is redrawn with 0.0 for
        // stage 1, then 0.5 and 0.0 both land on shown stages until 0.99 gives 9.
        test::FakeRandom random;
        // Draws repeat stages already shown; each redraw must move on to a free one.
        random.setScript({0.5, 0.5, 0.0, 0.5, 0.0, 0.99, 0.3, 0.3, 0.2, 0.7, 0.8, 0.1, 0.6, 0.4});
        HangmanRound game;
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

    void talliesOutliveTheWordUntilCleared()
    {
        test::FakeRandom random;
        HangmanRound game;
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
        HangmanRound game;
        // The prefix is dropped and the word is cut to HangmanSlots letters, thirteen here.
        game.startWord(QStringLiteral("ab-CDEFGHIJKLMNOP"), 0);
        QCOMPARE(game.word(), QStringLiteral("CDEFGHIJKLMNO"));
        QCOMPARE(game.wordLength(), HangmanSlots);
    }

    // Whole games through the window's commands: a word of the chosen level drawn, letters
    // pressed until it is won or lost, and what the window is told to show and play.
    void wholeGames_data()
    {
        // levelOption is the 0-based option index; level is the 1-based level whose first word a
        // draw of 0.0 picks. With ComputerChoosesLevel, the first draw picks the level (0.9 gives
        // 5, 0.1 gives 1) and the second picks the word. missesToLose matches the handicap table:
        // 10 at levels 1 and 2, 9 at level 3, 7 at level 5.
        QTest::addColumn<int>("levelOption");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("win");
        QTest::addColumn<int>("missesToLose");
        QTest::newRow("level 1 won") << 0 << QList<double>{0.0} << 1 << true << 0;
        QTest::newRow("level 2 lost") << 1 << QList<double>{0.0} << 2 << false << 10;
        QTest::newRow("level 3 lost") << 2 << QList<double>{0.0} << 3 << false << 9;
        QTest::newRow("level 4 won") << 3 << QList<double>{0.0} << 4 << true << 0;
        QTest::newRow("level 5 lost") << 4 << QList<double>{0.0} << 5 << false << 7;
        QTest::newRow("computer picks level 5")
            << int(HangmanRound::ComputerChoosesLevel) << QList<double>{0.9, 0.0} << 5 << true << 0;
        QTest::newRow("computer picks level 1") << int(HangmanRound::ComputerChoosesLevel)
                                                << QList<double>{0.1, 0.0} << 1 << false << 10;
    }
    void wholeGames()
    {
        QFETCH(int, levelOption);
        QFETCH(QList<double>, draws);
        QFETCH(int, level);
        QFETCH(bool, win);
        QFETCH(int, missesToLose);
        test::FakeRandom random;
        HangmanRound round;
        // Level option first, then the scripted draws; startWord returns no effects when a word is
        // drawn without reaching the end of its list.
        round.loadGospelWords();
        round.chooseWordLevel(levelOption);
        for (double r : draws)
            random.script.enqueue(r);
        QVERIFY(round.startWord(random).empty());
        const QString word = hangmanWordTable(HangmanWordSet::Gospel).at(level - 1).first();
        QCOMPARE(round.word(), word);
        QCOMPARE(round.handicapCounter(), hangmanHandicap(level));

        Played game;
        // For a win, press each letter of the word once. For a loss, press only absent letters, so
        // every press is a miss and the loop ends when the round reports over().
        const QString letters = lettersOf(word, win);
        int pressed = 0;
        for (QChar c : letters) {
            if (round.over())
                break;
            game.add(round.pressLetter(indexOf(c), true, random));
            ++pressed;
        }
        QVERIFY(round.over());
        QCOMPARE(round.solved(), win);
        QCOMPARE(round.wordsSolved(), win ? 1 : 0);
        QCOMPARE(round.wordsLost(), win ? 0 : 1);
        QCOMPARE(game.count<hangman::LetterUsed>(), pressed);
        QCOMPARE(game.count<hangman::WordOver>(), 1);
        QCOMPARE(game.count<hangman::Tallies>(), 1);
        if (win) {
            QCOMPARE(pressed, int(letters.size()));
            QCOMPARE(game.count<effects::CorrectSound>(), 1);
            QCOMPARE(game.count<effects::IncorrectSound>(), 0);
            // Every found letter but the last beeps (the correct-answer sound is on).
            QCOMPARE(game.count<effects::Beep>(), pressed - 1);
            QCOMPARE(game.count<hangman::WalkOff>(), 1);
            QCOMPARE(game.count<hangman::Drop>(), 0);
            QString filled(word.size(), QLatin1Char('_'));
            for (const hangman::FillSlots& f : game.all<hangman::FillSlots>())
                for (int p : f.positions)
                    filled[p] = f.letter;
            QCOMPARE(filled, word);
        } else {
            // A loss presses exactly the row's number of misses. The stages still total
            // HangmanLossStage, so one ShowStage effect is emitted per stage, not per press.
            QCOMPARE(pressed, missesToLose);
            QCOMPARE(round.missCount(), HangmanLossStage);
            QCOMPARE(game.count<effects::IncorrectSound>(), 1);
            QCOMPARE(game.count<effects::CorrectSound>(), 0);
            QCOMPARE(game.count<hangman::ShowStage>(), HangmanLossStage);
            QCOMPARE(game.count<hangman::Drop>(), 1);
            QCOMPARE(game.count<hangman::Grave>(), 1);
            const auto revealed = game.all<hangman::RevealWord>();
            QCOMPARE(revealed.size(), 1);
            // The single RevealWord effect lists every position of the word, found or not.
            QCOMPARE(revealed.first().positions.size(), word.size());
            // The last message is the same for both ends.
        }
        const auto messages = game.all<hangman::Message>();
        // Both a win and a loss end on this message.
        QCOMPARE(messages.last().lines, QStringList{QStringLiteral("Click Next To Continue")});
        // A word over takes no more letters, silently.
        QVERIFY(round.pressLetter(indexOf(QLatin1Char('Q')), true, random).empty());
    }

    // Before any word, a letter yields exactly one Notice asking to start. Once a word is in play,
    // only a first press of a letter in range 0..HangmanLetters-1 yields effects.
    void lettersOutsideAWord()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.loadGospelWords();
        const HangmanEffects early = round.pressLetter(0, true, random);
        QCOMPARE(early.size(), std::size_t(1));
        QCOMPARE(std::get<effects::Notice>(early.front()).title, QStringLiteral("Activity Start"));
        round.startWord(random);
        const QChar first = round.word().at(0);
        QVERIFY(!round.pressLetter(indexOf(first), false, random).empty());
        // The same letter again, and indexes off the alphabet, do nothing.
        QVERIFY(round.pressLetter(indexOf(first), false, random).empty());
        QVERIFY(round.pressLetter(-1, false, random).empty());
        QVERIFY(round.pressLetter(HangmanLetters, false, random).empty());
    }

    // The message shown during each wait of a found letter and of a miss.
    void guessSequences_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("correctSoundOn");
        QTest::addColumn<QStringList>("beforeWaits");
        QTest::newRow("found, sound on") << true << true << QStringList{"CHECKING", "CHECKING"};
        QTest::newRow("found, sound off") << true << false << QStringList{"CHECKING"};
        QTest::newRow("missed") << false << true << QStringList{"CHECKING", "SORRY!!!"};
    }
    void guessSequences()
    {
        QFETCH(bool, found);
        QFETCH(bool, correctSoundOn);
        QFETCH(QStringList, beforeWaits);
        test::FakeRandom random;
        HangmanRound round;
        round.loadGospelWords();
        round.startWord(random);
        const QString word = round.word();
        const QChar letter = lettersOf(word, found).at(0);
        QString shown;
        QStringList seen;
        // Remembers the first line of the latest Message and records it at each Wait. A found
        // letter waits on CHECKING once, plus once more when the correct-answer sound is on; a
        // miss waits on CHECKING, then SORRY!!!.
        for (const auto& e : round.pressLetter(indexOf(letter), correctSoundOn, random)) {
            if (const auto* m = std::get_if<hangman::Message>(&e))
                shown = m->lines.first();
            if (std::holds_alternative<effects::Wait>(e))
                seen.append(shown);
        }
        QCOMPARE(seen, beforeWaits);
    }

    void wordSetsAndReset()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.loadGospelWords();
        round.chooseWordLevel(3);
        // Choosing the set already in use returns false and keeps level option 3. Drawing a word
        // at option 3 counts one draw at level 4.
        QVERIFY(!round.chooseWordSet(HangmanWordSet::Gospel));
        QCOMPARE(round.wordLevelOption(), 3);
        round.startWord(random);
        QCOMPARE(round.wordLists().drawCount(4), 1);
        QVERIFY(round.chooseWordSet(HangmanWordSet::Other));
        // Switching to Other keeps the counts and the word in play. Switching back to Gospel
        // clears the draw counts, the level option and the word.
        QCOMPARE(round.wordLists().drawCount(4), 1); // the other set keeps the counts
        QVERIFY(round.inPlay());
        QVERIFY(round.chooseWordSet(HangmanWordSet::Gospel));
        QCOMPARE(round.wordLists().drawCount(4), 0);
        QCOMPARE(round.wordLevelOption(), 0);
        QVERIFY(round.word().isEmpty());
        round.chooseFigureOrder(true);
        // reset also turns random figure order off and empties the word lists. hangmanLevelCaption
        // takes the 0-based option, so 2 names Level 3.
        round.reset();
        QVERIFY(!round.randomFigureOrder());
        QCOMPARE(round.wordLists().wordCount(1), 0);
        QCOMPARE(hangmanLevelCaption(2),
                 QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
        QCOMPARE(hangmanLevelCaption(HangmanRound::ComputerChoosesLevel),
                 QStringLiteral("Computer Randomly Selects from All Words"));
    }

    void cycleStartsOverWithTheWordUsageBox()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.loadGospelWords();
        round.chooseWordLevel(4);
        // Option 4 is level 5. Drawing every one of its n words returns no effects; draw n+1
        // returns only the Word Usage notice, and the draw count restarts at one, so the cycle
        // begins again.
        const int n = round.wordLists().wordCount(5);
        for (int i = 0; i < n; ++i)
            QVERIFY(round.startWord(random).empty());
        const HangmanEffects again = round.startWord(random);
        QCOMPARE(again.size(), std::size_t(1));
        const auto& box = std::get<effects::Notice>(again.front());
        QCOMPARE(box.title, QStringLiteral("Word Usage"));
        QCOMPARE(box.text, wordUsageText(QStringLiteral("Level 5")));
        QCOMPARE(round.wordLists().drawCount(5), 1);
    }
};

KORVEL_TEST_CLASS(HangmanRoundTest)
#include "HangmanRoundTest.moc"
