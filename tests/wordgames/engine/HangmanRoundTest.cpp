/*
 * Drives HangmanRound two ways: the low-level startWord(word, handicap) and guess() calls that
 * return per-guess outcomes and miss steps, and the window-facing open(), startWord(random) and
 * pressLetter() calls that return effect lists, checked through effects::describe text and the
 * round's view. FakeRandom supplies scripted draws, which pick the level, the word and, in random
 * figure order, the next stage. Tallies of words solved and lost live across startWord calls and
 * only clear() or a set change resets them, while each new word resets the board.
 */
#include <QTest>

#include "activities/wordgames/engine/HangmanRound.h"
#include "files/EffectText.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
// Misses with letters that are not in "TEMPLE" until the word is over; returns the steps of each.
QList<HangmanGuess> missUntilOver(HangmanRound& game, bool randomOrder, RandomSource& random)
{
    QList<HangmanGuess> guesses;
    // These 21 letters are the alphabet without T, E, M, P and L, so every guess on "TEMPLE"
    // misses; the loop stops once the round is over, so the list length is the number of misses it
    // took to lose.
    for (QChar c : QStringLiteral("ABCDFGHIJKNOQRSUVWXYZ")) {
        if (game.over())
            break;
        guesses.append(game.guess(c, randomOrder, random));
    }
    return guesses;
}

// Every effect of a game, in order.
struct Played {
    HangmanEffects effects;
    void add(const HangmanEffects& list)
    {
        // Effects are appended in the order the presses produced them, so the counts below cover a
        // whole game, not just the last press.
        effects.insert(effects.end(), list.begin(), list.end());
    }
    template <typename T> int count() const
    {
        int n = 0;
        // Counts the effects holding alternative T in the effect variant, e.g. all hangman::Focus
        // entries across every press.
        for (const auto& e : effects)
            n += std::holds_alternative<T>(e) ? 1 : 0;
        return n;
    }
};

template <std::size_t N> int marked(const std::array<bool, N>& marks)
{
    return int(std::count(marks.begin(), marks.end(), true));
}

int indexOf(QChar letter)
{
    // Maps 'A' to 0 and 'Z' to 25; lower-case or non-letters give indexes off the 0..25 range,
    // which pressLetter is expected to ignore.
    return letter.unicode() - u'A';
}

// The letters of `word` once each, in order; or the letters that are not in it.
QString lettersOf(const QString& word, bool inWord)
{
    QString letters;
    // For "HOPE", inWord true gives "EHOP" (alphabetical, each once) and false gives the other 22
    // letters.
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (word.contains(QChar(c)) == inWord)
            letters += QChar(c);
    return letters;
}
} // namespace

class HangmanRoundTest : public QObject {
    Q_OBJECT
private slots:
    void repeatedLetterFillsEverySlot()
    {
        test::FakeRandom random;
        HangmanRound game;
        game.startWord(QStringLiteral("TEMPLE"), 6);
        const HangmanGuess e = game.guess(QLatin1Char('E'), false, random);
        QCOMPARE(e.outcome, HangmanGuess::Outcome::Found);
        // Slots are 0-based: "TEMPLE" has E at positions 1 and 5, and foundCount counts filled
        // slots, not distinct letters.
        QCOMPARE(e.filledSlots, (QList<int>{1, 5}));
        QCOMPARE(game.foundCount(), 2);
        QCOMPARE(game.handicapCounter(), 6); // a find never changes it
        // A second guess of the same letter is ignored.
        QCOMPARE(game.guess(QLatin1Char('E'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.foundCount(), 2);
        // After E, T, M and P, five of six slots are filled, so only L completes the word.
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
        // Lower-case and digits are ignored rather than counted as misses, so missCount stays 0.
        QCOMPARE(game.guess(QLatin1Char('h'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.guess(QLatin1Char('1'), false, random).outcome,
                 HangmanGuess::Outcome::Ignored);
        QCOMPARE(game.missCount(), 0);
    }

    void handicapDecidesTheLosingMiss_data()
    {
        QTest::addColumn<int>("handicap");
        QTest::addColumn<int>("losingMiss");
        QTest::addColumn<QList<int>>("stagesPerMiss");
        // Every row's stages add up to 10; each time the handicap drops by 2 one more early miss
        // draws two stages, e.g. handicap 2 gives 2+2+6×1 = 10 over 8 misses.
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
        // Only the final step of the final guess carries the loss flag.
        QVERIFY(guesses.last().steps.last().lost);
        // missCount counts stages drawn, not guesses: with handicap 4 it is 10 after only 9
        // guesses.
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
        // Sorting the first nine draws and matching 1..9 proves each stage appeared exactly once
        // before the loss.
        QList<int> nine = stages.mid(0, 9);
        std::sort(nine.begin(), nine.end());
        QCOMPARE(nine, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }

    void talliesOutliveTheWordUntilCleared()
    {
        test::FakeRandom random;
        HangmanRound game;
        game.startWord(QStringLiteral("HOPE"), 6);
        // Every letter of "HOPE" is in the word, so four guesses solve it and wordsSolved becomes
        // 1.
        for (QChar c : QStringLiteral("HOPE"))
            game.guess(c, false, random);
        // Handicap 0 lets TEMPLE be lost in 7 misses; the loss is tallied in wordsLost.
        game.startWord(QStringLiteral("TEMPLE"), 0);
        missUntilOver(game, false, random);
        QVERIFY(game.over() && !game.solved());
        // Letters after the end count nothing more.
        game.guess(QLatin1Char('T'), false, random);
        // A new word resets foundCount to 0 but keeps both tallies; only clear() zeroes them.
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
        // Lower-case letters and the dash are dropped and the rest is cut to HangmanSlots letters:
        // "CDEFGHIJKLMNO" is 13, so HangmanSlots is 13.
        game.startWord(QStringLiteral("ab-CDEFGHIJKLMNOP"), 0);
        QCOMPARE(game.word(), QStringLiteral("CDEFGHIJKLMNO"));
        QCOMPARE(game.wordLength(), HangmanSlots);
    }

    // Whole games through the window's commands: a word of the chosen level drawn, letters
    // pressed until it is won or lost, and what the window is told to show and play.
    void wholeGames_data()
    {
        QTest::addColumn<int>("levelOption");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("win");
        QTest::addColumn<int>("missesToLose");
        // levelOption is 0-based and level 1-based; each word draw of 0.0 takes the first word of
        // the level's list, and missesToLose matches the handicap rows above (10, 10, 9, 8, 7).
        QTest::newRow("level 1 won") << 0 << QList<double>{0.0} << 1 << true << 0;
        QTest::newRow("level 2 lost") << 1 << QList<double>{0.0} << 2 << false << 10;
        QTest::newRow("level 3 lost") << 2 << QList<double>{0.0} << 3 << false << 9;
        QTest::newRow("level 4 won") << 3 << QList<double>{0.0} << 4 << true << 0;
        QTest::newRow("level 5 lost") << 4 << QList<double>{0.0} << 5 << false << 7;
        // When the computer chooses, one extra draw comes first and picks the level: 0.9 gives
        // level 5 and 0.1 gives level 1.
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
        round.open();
        round.chooseWordLevel(levelOption);
        for (double r : draws)
            random.script.enqueue(r);
        const HangmanEffects start = round.startWord(random);
        QCOMPARE(
            effects::describe(start),
            QStringLiteral("draw(Please Click a Letter/or Type a Letter.) focus(figure) events "
                           "events"));
        // With a 0.0 draw the expected word is the first entry of the level's list in the Gospel
        // set.
        const QString word = hangmanWordTable(HangmanWordSet::Gospel).at(level - 1).first();
        QCOMPARE(round.word(), word);
        QCOMPARE(round.handicapCounter(), hangmanHandicap(level));
        QCOMPARE(round.view().slotsShown, word.size());
        QVERIFY(round.view().wordRunning && !round.view().levelCaptionShown);

        Played game;
        HangmanEffects last;
        // A won game presses each letter of the word once; a lost game presses only letters not in
        // it, so no slot is ever filled.
        const QString letters = lettersOf(word, win);
        int pressed = 0;
        for (QChar c : letters) {
            if (round.over())
                break;
            // The correct-answer sound is on for every press, which the beep count below depends
            // on.
            last = round.pressLetter(indexOf(c), true, random);
            game.add(last);
            ++pressed;
        }
        const HangmanView& view = round.view();
        QVERIFY(round.over());
        QCOMPARE(round.solved(), win);
        QCOMPARE(round.wordsSolved(), win ? 1 : 0);
        QCOMPARE(round.wordsLost(), win ? 0 : 1);
        QCOMPARE(view.wordsSolved, round.wordsSolved());
        QCOMPARE(view.wordsLost, round.wordsLost());
        // Every pressed letter marks its button used, found or missed.
        QCOMPARE(marked(view.letterUsed), pressed);
        QVERIFY(!view.wordRunning && view.startReadsNext && view.bigLetter.isNull());
        // Next takes the focus once, at the end.
        QCOMPARE(game.count<hangman::Focus>(), win ? 1 : 2);
        QVERIFY(effects::describe(last).endsWith(
            QStringLiteral("draw(Click Next To Continue) focus(start)")));
        QVERIFY(!view.gallowsShown);
        // All stages are marked drawn at the end of a won game as well as a lost one.
        QCOMPARE(marked(view.stageDrawn), HangmanStages);
        if (win) {
            QCOMPARE(pressed, int(letters.size()));
            QCOMPARE(game.count<effects::CorrectSound>(), 1);
            QCOMPARE(game.count<effects::IncorrectSound>(), 0);
            // Every found letter but the last beeps (the correct-answer sound is on).
            QCOMPARE(game.count<effects::Beep>(), pressed - 1);
            QCOMPARE(game.count<hangman::Drop>(), 0);
            // The whole figure walks off before the gallows go and the thanks show.
            QVERIFY(effects::describe(last).contains(
                QStringLiteral("correct wait(1) draw(EXCELLENT!/You have Correctly Spelled the "
                               "Word!) events events draw(EXCELLENT!/You have Correctly Spelled "
                               "the Word!) events wait(1) walkOff(1507.5..5307.5) draw(EXCELLENT!/"
                               "You have Correctly Spelled the Word!) wait(1)")));
            // The figure ends the walk offset by exactly HangmanWalkDistance from its start.
            QCOMPARE(view.figureLeft, HangmanFigureLeft + HangmanWalkDistance);
            QVERIFY(view.thanksShown && !view.graveShown && !view.ropeShown);
            QString filled;
            for (int p = 0; p < word.size(); ++p)
                filled += view.slotLetters.at(std::size_t(p));
            QCOMPARE(filled, word);
            QCOMPARE(marked(view.slotMissed), 0);
        } else {
            QCOMPARE(pressed, missesToLose);
            // The loss always lands on HangmanLossStage stages, however many presses the handicap
            // allowed.
            QCOMPARE(round.missCount(), HangmanLossStage);
            QCOMPARE(game.count<effects::IncorrectSound>(), 1);
            QCOMPARE(game.count<effects::CorrectSound>(), 0);
            QCOMPARE(game.count<hangman::WalkOff>(), 0);
            // The sound, the tally, the word shown in red, then the drop with the rope after it.
            QVERIFY(effects::describe(last).contains(QStringLiteral(
                "draw(REALLY SORRY!!!!!/The Time Has Come!!!!!) incorrect "
                "draw(REALLY SORRY!!!!!/The Time Has Come!!!!!) events "
                "draw(REALLY SORRY!!!!!/The Time Has Come!!!!!) focus(figure) events "
                "drop(465..9499) wait(2)")));
            QVERIFY(view.graveShown && !view.thanksShown && view.ropeShown);
            QCOMPARE(view.figureTop, HangmanDropEnd);
            QCOMPARE(view.ropeEnd, HangmanDropEnd);
            // No letter was found: every slot and the button of every letter show it in red.
            QCOMPARE(marked(view.slotMissed), word.size());
            for (int p = 0; p < word.size(); ++p) {
                QCOMPARE(view.slotLetters.at(std::size_t(p)), word.at(p));
                QVERIFY(view.letterMissed.at(std::size_t(indexOf(word.at(p)))));
            }
        }
        QCOMPARE(view.message, QStringList{QStringLiteral("Click Next To Continue")});
        // A word over takes no more letters, silently.
        QVERIFY(round.pressLetter(indexOf(QLatin1Char('Q')), true, random).empty());

        // Next puts the board back and keeps the tallies.
        round.startWord(random);
        const HangmanView again = round.view();
        QCOMPARE(marked(again.stageDrawn), 0);
        QCOMPARE(marked(again.letterUsed) + marked(again.letterMissed) + marked(again.slotMissed),
                 0);
        QVERIFY(again.gallowsShown && again.ropeShown && !again.graveShown && !again.thanksShown);
        QCOMPARE(again.figureLeft, HangmanFigureLeft);
        QCOMPARE(again.figureTop, HangmanFigureTop);
        QCOMPARE(again.ropeEnd, HangmanRopeStart);
        QCOMPARE(again.wordsSolved + again.wordsLost, 1);
    }

    void lettersOutsideAWord()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.open();
        // Before any word is started a press gives only an information notice.
        const HangmanEffects early = round.pressLetter(0, true, random);
        QCOMPARE(effects::describe(early),
                 QStringLiteral("notice(i|Activity Start|Please click Start to begin activity.)"));
        round.startWord(random);
        const QChar first = round.word().at(0);
        // The word's first letter is always in it, so this press yields effects.
        QVERIFY(!round.pressLetter(indexOf(first), false, random).empty());
        // The same letter again, and indexes off the alphabet, do nothing.
        QVERIFY(round.pressLetter(indexOf(first), false, random).empty());
        QVERIFY(round.pressLetter(-1, false, random).empty());
        // HangmanLetters is one past the last valid index, so it is ignored like -1.
        QVERIFY(round.pressLetter(HangmanLetters, false, random).empty());
    }

    // Each message is drawn before the wait it stands for; the big letter goes once the guess is
    // handled.
    void guessSequences_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("correctSoundOn");
        QTest::addColumn<QString>("steps");
        // Every guess starts by prompting, then draws CHECKING and waits one unit; the rows differ
        // only in what follows.
        const QString checking = QStringLiteral("draw(Please Click a Letter/or Type a Letter.) "
                                                "events draw(CHECKING/FOR) wait(1) ");
        QTest::newRow("found, sound on")
            << true << true
            << checking + QStringLiteral("draw(CHECKING/FOR) events beep wait(1) events");
        // With the correct sound off, a found letter gets neither the beep nor the extra wait.
        QTest::newRow("found, sound off")
            << true << false << checking + QStringLiteral("draw(CHECKING/FOR) events");
        QTest::newRow("missed") << false << true
                                << checking + QStringLiteral("events draw(CHECKING/FOR) events "
                                                             "draw(SORRY!!!/No Matching Letters/"
                                                             "Were Found!) wait(1)");
    }
    void guessSequences()
    {
        QFETCH(bool, found);
        QFETCH(bool, correctSoundOn);
        QFETCH(QString, steps);
        test::FakeRandom random;
        HangmanRound round;
        round.open();
        round.startWord(random);
        const QString word = round.word();
        const QChar letter = lettersOf(word, found).at(0);
        const HangmanEffects list = round.pressLetter(indexOf(letter), correctSoundOn, random);
        QCOMPARE(effects::describe(list), steps);
        // The steps' first draw shows the letter big and plain, and marks its button used.
        const auto& first = std::get<hangman::Draw>(list.front()).view;
        QCOMPARE(first.bigLetter, letter);
        QCOMPARE(first.bigLetterTone, HangmanTone::Plain);
        const HangmanView& view = round.view();
        // The big letter shown during checking is cleared from the view once the guess is done.
        QVERIFY(view.bigLetter.isNull());
        QVERIFY(view.letterUsed.at(std::size_t(indexOf(letter))));
        QCOMPARE(view.messageTone, found ? HangmanTone::Good : HangmanTone::Bad);
        // After one miss in fixed order, the stage at index 1 is drawn; a find draws nothing.
        QCOMPARE(view.stageDrawn.at(1), !found);
    }

    void wordSetsAndReset()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.open();
        // open() shows the level caption, and choosing a level shows it again after it was hidden.
        QVERIFY(round.view().levelCaptionShown);
        round.hideLevelCaption();
        round.chooseWordLevel(3);
        QVERIFY(round.view().levelCaptionShown);
        // Choosing the set already in use returns false and changes nothing, including the chosen
        // level.
        QVERIFY(!round.chooseWordSet(HangmanWordSet::Gospel));
        QCOMPARE(round.wordLevelOption(), 3);
        round.startWord(random);
        QVERIFY(!round.view().levelCaptionShown);
        // Option 3 is level 4, so the one word drawn is counted under level 4.
        QCOMPARE(round.wordLists().drawCount(4), 1);
        // Switching to the other set while a word is in play keeps the draw counts, hides the
        // slots, goes back to option 0 and leaves Start reading Next.
        QVERIFY(round.chooseWordSet(HangmanWordSet::Other));
        QCOMPARE(round.wordLists().drawCount(4), 1); // the other set keeps the counts
        QVERIFY(round.inPlay());
        // A set hides the slots and goes back to level 1; Start keeps reading Next.
        QCOMPARE(round.view().slotsShown, 0);
        QCOMPARE(round.wordLevelOption(), 0);
        QVERIFY(round.view().levelCaptionShown && round.view().startReadsNext);
        // Switching back to Gospel zeroes the counts and clears the word, and Start no longer
        // reads Next.
        QVERIFY(round.chooseWordSet(HangmanWordSet::Gospel));
        QCOMPARE(round.wordLists().drawCount(4), 0);
        QCOMPARE(round.wordLevelOption(), 0);
        QVERIFY(round.word().isEmpty());
        QVERIFY(!round.view().startReadsNext && round.view().nextItemShown);
        round.chooseFigureOrder(true);
        // reset() turns random figure order off and empties the word lists.
        round.reset();
        QVERIFY(!round.randomFigureOrder());
        QCOMPARE(round.wordLists().wordCount(1), 0);
        // The caption takes the 0-based option: 2 names Level 3.
        QCOMPARE(hangmanLevelCaption(2),
                 QStringLiteral("Level 3 Word Level = 6 or 7 Letter Words"));
        QCOMPARE(hangmanLevelCaption(HangmanRound::ComputerChoosesLevel),
                 QStringLiteral("Computer Randomly Selects from All Words"));
    }

    void cycleStartsOverWithTheWordUsageBox()
    {
        test::FakeRandom random;
        HangmanRound round;
        round.open();
        // Option 4 is level 5, so n is the size of the level-5 list.
        round.chooseWordLevel(4);
        const int n = round.wordLists().wordCount(5);
        // The first n draws use each word once without any notice.
        for (int i = 0; i < n; ++i)
            QVERIFY(!hasEffect<effects::Notice>(round.startWord(random)));
        // Draw n+1 finds the level used up, shows the Word Usage notice and starts a new cycle, so
        // the draw count for level 5 is back to 1.
        const HangmanEffects again = round.startWord(random);
        QCOMPARE(
            effects::describe(again),
            QStringLiteral("draw(Please Click a Letter/or Type a Letter.) focus(figure) events "
                           "notice(i|Word Usage|%1) events")
                .arg(wordUsageText(QStringLiteral("Level 5"))));
        QCOMPARE(round.wordLists().drawCount(5), 1);
    }
};

KORVEL_TEST_CLASS(HangmanRoundTest)
#include "HangmanRoundTest.moc"
