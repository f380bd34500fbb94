/*
 * Drives the scramble round through its direct calls and through the commands a window issues.
 * Helpers build ScrambleLevels in memory and type or press keys. PrintedGame records every
 * returned effect in printed form, plus each change of the help line. Tests cover level order and
 * wrap-around, key handling, scores and accuracy, and turn passing for one to four players. They
 * also cover the order of draw, sound and focus effects at each check, the score boxes, the
 * countdown timer, and word file loading and its errors. Each test starts from a fresh
 * ScramblerRound and a FakeRandom.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "activities/wordgames/engine/ScramblerRound.h"
#include "files/EffectText.h"
#include "files/ProgramFolder.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
// Builds levels straight from sizes without a file: level s + 1 gets words "L<s+1>W<i>" with hints
// "hint <i>". For example, {2} gives L1W1 and L1W2 with hints "hint 1" and "hint 2". Levels past
// the list are left untouched.
ScrambleLevels levelsOf(const QList<int>& sizes)
{
    ScrambleLevels l;
    for (int s = 0; s < sizes.size(); ++s)
        for (int i = 1; i <= sizes.at(s); ++i) {
            l.words.at(std::size_t(s)).append(QStringLiteral("L%1W%2").arg(s + 1).arg(i));
            l.hints.at(std::size_t(s)).append(QStringLiteral("hint %1").arg(i));
        }
    return l;
}

void type(ScramblerRound& g, const QString& text)
{
    // Each character goes to typeKey unchanged. typeKey is the direct path that reports a Key
    // result, and that result is dropped here.
    for (QChar c : text)
        g.typeKey(c.unicode());
}

void finishWrong(ScramblerRound& g)
{
    // Two checks with nothing typed: the first fails the first attempt and the second fails the
    // second, which ends the word.
    g.check();
    g.check();
}

// Every effect of a game in its printed form, in order, and the help line each time a command
// changed it.
struct PrintedGame {
    QStringList effects;
    QStringList helpLines;
    // The help text from before the command is passed in, so a line is recorded only when the
    // command changed it. A command that sets the same text again adds nothing.
    void add(const ScramblerRound& g, const QString& helpBefore, const ScramblerEffects& list)
    {
        for (const auto& e : list)
            effects << effects::describe(e);
        if (g.view().help != helpBefore)
            helpLines << g.view().help;
    }
    int count(const QString& effect) const { return int(effects.count(effect)); }
};

void press(ScramblerRound& g, PrintedGame& game, const QString& text)
{
    for (QChar c : text) {
        const QString help = g.view().help;
        // Each character is lower-cased before pressKey, so the round's own upper-casing is
        // exercised. The help is read per key so that changes made by a key are caught.
        game.add(g, help, g.pressKey(c.toLower().unicode()));
    }
}

void check(ScramblerRound& g, PrintedGame& game)
{
    const QString help = g.view().help;
    game.add(g, help, g.checkAttempt());
}

// One word by a plan: "1" right at the first attempt, "2" right at the second, "x" both wrong.
void playWord(ScramblerRound& g, PrintedGame& game, RandomSource& random, QChar plan)
{
    // The help is read before startNext so that a help change made by starting the word is
    // recorded too.
    const QString help = g.view().help;
    game.add(g, help, g.startNext(random));
    // The words-used gauge follows the draw, on a new level too.
    QCOMPARE(g.view().wordsUsedText, g.wordsUsedText());
    // Plan "1" types the word and leaves it for the final check. Otherwise "Z" is checked as a
    // wrong first attempt: plan "2" then types the word, and plan "x" leaves the second attempt
    // empty. The check at the end closes the word either way.
    if (plan == QLatin1Char('1')) {
        press(g, game, g.word());
    } else {
        press(g, game, QStringLiteral("Z"));
        check(g, game);
        if (plan == QLatin1Char('2'))
            press(g, game, g.word());
    }
    check(g, game);
}

// The player boxes as enabled, one letter each: "1100" for the first two.
QString enabledBoxes(const ScramblerView& view)
{
    QString out;
    for (const ScramblerScoreBoxView& box : view.scoreBoxes)
        out += box.enabled ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}
} // namespace

class ScramblerRoundTest : public QObject {
    Q_OBJECT
private slots:
    void levelIsUsedUpThenTheNextFollows()
    {
        test::FakeRandom random;
        ScramblerRound g;
        // Three words at level 1, none at 2, two at 3 and one at 6, so the draws must run 1, 1, 1,
        // 3, 3, 6 and then return to 1.
        g.load(levelsOf({3, 0, 2, 0, 0, 1}));
        QSet<QString> seen;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(g.startWord(random));
            QCOMPARE(g.level(), 1);
            seen.insert(g.word());
            finishWrong(g);
        }
        QCOMPARE(seen.size(), 3);
        // All 3 of the 3 level-1 words have been drawn.
        QCOMPARE(g.wordsUsedText(), QStringLiteral("100%"));
        // Level 2 is empty: straight on to level 3, without a message.
        QVERIFY(g.startWord(random));
        QVERIFY(g.levelAdvanced());
        QCOMPARE(g.level(), 3);
        // The first of the two level-3 words is 1 of 2, which gives 50%.
        QCOMPARE(g.wordsUsedText(), QStringLiteral("50%"));
        finishWrong(g);
        g.startWord(random);
        finishWrong(g);
        g.startWord(random);
        QCOMPARE(g.level(), 6);
        finishWrong(g);
        g.startWord(random);
        QCOMPARE(g.level(), 1); // after level 6 comes level 1
        // Seven words started at five possible points each.
        QCOMPARE(g.possiblePoints(), 7 * 5);
    }

    void noWordsAnywhereDrawsNothing()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({0, 0, 0, 0, 0, 0}));
        QVERIFY(!g.startWord(random));
        QVERIFY(!g.wordInPlay());
    }

    void typingFollowsTheWord()
    {
        test::FakeRandom random;
        ScramblerRound g;
        // Before load no word is in play, so every key is ignored.
        QCOMPARE(g.typeKey(u'a'), ScramblerRound::Key::Ignored);
        g.load(levelsOf({1}));
        g.startWord(random);
        QCOMPARE(g.word(), QStringLiteral("L1W1"));
        // Backspace, code 8, with nothing typed is ignored.
        QCOMPARE(g.typeKey(8), ScramblerRound::Key::Ignored);
        type(g, QStringLiteral("l1w1"));
        // Keys typed in lower case are stored upper-case.
        QCOMPARE(g.typed(), QStringLiteral("L1W1"));
        // Once the typed text has the word's length, every further key reports Full, the blank
        // included.
        QCOMPARE(g.typeKey(u'x'), ScramblerRound::Key::Full);
        QCOMPARE(g.typeKey(u' '), ScramblerRound::Key::Full);
        QCOMPARE(g.typeKey(8), ScramblerRound::Key::Removed);
        QCOMPARE(g.typed(), QStringLiteral("L1W"));
    }

    void onePlayerScoresAndAccuracy()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({5}));
        g.startWord(random);
        type(g, g.word());
        // With a single player, one right first attempt gives 100 percent accuracy.
        QCOMPARE(g.check(), ScramblerRound::Check::RightFirst);
        QCOMPARE(g.accuracy(), 100);
        g.startWord(random);
        type(g, QStringLiteral("XX"));
        QCOMPARE(g.check(), ScramblerRound::Check::WrongFirst);
        QCOMPARE(g.attemptState(), 2);
        // A wrong first attempt clears the typed text for the second attempt.
        QVERIFY(g.typed().isEmpty());
        type(g, g.word());
        QCOMPARE(g.check(), ScramblerRound::Check::RightSecond);
        g.startWord(random);
        // Checking with nothing typed counts as a wrong attempt.
        QCOMPARE(g.check(), ScramblerRound::Check::WrongFirst);
        QCOMPARE(g.check(), ScramblerRound::Check::WrongSecond);
        // After both attempts failed the word is over, and a further check reports NotInPlay.
        QCOMPARE(g.check(), ScramblerRound::Check::NotInPlay);
        // Scoring gives 5 for right at the first attempt, 3 for right at the second and 0 when
        // both fail: 5 + 3 + 0 = 8.
        QCOMPARE(g.score(1), 8);
        QCOMPARE(g.possiblePoints(), 15);
        // 8 of 15 is 53.3 percent, shown as 53.
        QCOMPARE(g.accuracy(), 53);
    }

    void turnsPassBetweenPlayers()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({20}));
        g.setPlayers(2);
        g.startWord(random);
        type(g, g.word());
        g.check();
        QCOMPARE(g.currentPlayer(), 1); // Until Wrong keeps the turn
        g.startWord(random);
        finishWrong(g);
        // A word failed at both attempts passes the turn even under the keep-turn option.
        QCOMPARE(g.currentPlayer(), 2);
        QCOMPARE(g.attemptState(), 4);

        // setPlayers starts again from player 1 with scores cleared, so player 1 ends with 5
        // rather than 10. Option 1 passes the turn after every word, right or wrong.
        g.setPlayers(4);
        g.setPlayerOption(1);
        for (int expected : {2, 3, 4, 1}) {
            g.startWord(random);
            type(g, g.word());
            g.check();
            QCOMPARE(g.currentPlayer(), expected);
        }
        QCOMPARE(g.score(1), 5);
        QCOMPARE(g.score(4), 5);
    }

    // Whole games through the window's commands: words drawn level by level, attempts typed and
    // checked, turns passed, hints shown.
    void wholeGames_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("playerOption");
        QTest::addColumn<bool>("helpOn");
        QTest::addColumn<QString>("plans");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("nextPlayer");
        QTest::addColumn<QList<int>>("levelsPlayed");
        QTest::addColumn<int>("accuracy"); // one player: the bar's percent
        // Every level holds two words, so three plans play levels 1, 1, 2. Accuracy is compared
        // only when there is one player, so the 0 in multi-player rows is unused.
        QTest::newRow("one player, all right first")
            << 1 << 0 << false << "111" << QList<int>{15} << 1 << QList<int>{1, 1, 2} << 100;
        QTest::newRow("one player, mixed, with hints")
            << 1 << 0 << true << "12x" << QList<int>{8} << 1 << QList<int>{1, 1, 2} << 53;
        // 13 of 15 is 86.7 percent: rounded, not cut.
        QTest::newRow("one player, 13 of 15")
            << 1 << 0 << false << "121" << QList<int>{13} << 1 << QList<int>{1, 1, 2} << 87;
        QTest::newRow("one player, 3 of 15")
            << 1 << 0 << false << "x2x" << QList<int>{3} << 1 << QList<int>{1, 1, 2} << 20;
        // Player 1 scores 5 and keeps the turn, then fails both attempts. Player 2 scores 3 at the
        // second attempt, keeps the turn, then fails both, so player 1 is next.
        QTest::newRow("two players until wrong")
            << 2 << 0 << true << "1x2x" << QList<int>{5, 3} << 1 << QList<int>{1, 1, 2, 2} << 0;
        // With turns passing after every word, players 1, 2, 3 and 1 score 5, 3, 5 and 3, which
        // gives 8, 3 and 5, and player 2 is next.
        QTest::newRow("three players, next player")
            << 3 << 1 << false << "1212" << QList<int>{8, 3, 5} << 2 << QList<int>{1, 1, 2, 2} << 0;
        // Each failed word passes the turn: 1, 2, 3, 4, 1, and player 2 is next.
        QTest::newRow("four players, both wrong each")
            << 4 << 0 << false << "xxxxx" << QList<int>{0, 0, 0, 0} << 2
            << QList<int>{1, 1, 2, 2, 3} << 0;
    }
    void wholeGames()
    {
        QFETCH(int, players);
        QFETCH(int, playerOption);
        QFETCH(bool, helpOn);
        QFETCH(QString, plans);
        QFETCH(QList<int>, scores);
        QFETCH(int, nextPlayer);
        QFETCH(QList<int>, levelsPlayed);
        QFETCH(int, accuracy);
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({2, 2, 2, 2, 2, 2}));
        g.setPlayers(players);
        g.setPlayerOption(playerOption);
        g.setHelpDisplay(helpOn);
        PrintedGame game;
        QList<int> levels;
        for (QChar plan : plans) {
            playWord(g, game, random, plan);
            levels.append(g.level());
            QVERIFY(!g.wordInPlay());
            // The word is over: Check closes, Start/Next opens for the next word.
            QVERIFY(g.view().startEnabled && !g.view().checkEnabled && g.view().optionsOpen);
            // Only the box of the player whose turn it is lights up.
            if (players > 1) {
                QString expected(4, QLatin1Char('0'));
                // The string is indexed from 0, while players count from 1.
                expected[g.currentPlayer() - 1] = QLatin1Char('1');
                QCOMPARE(enabledBoxes(g.view()), expected);
                QVERIFY(g.view().playerOptionFrameEnabled);
            }
        }
        QCOMPARE(levels, levelsPlayed);
        for (int p = 1; p <= players; ++p)
            QCOMPARE(g.score(p), scores.at(p - 1));
        QCOMPARE(g.currentPlayer(), nextPlayer);
        // Every word drawn adds five possible points, whatever the outcome.
        QCOMPARE(g.possiblePoints(), 5 * int(plans.size()));
        if (players == 1) {
            QCOMPARE(g.accuracy(), accuracy);
            QCOMPARE(g.view().accuracyPercent, accuracy);
            // With one player the Score and Accuracy boxes stay lit and there is no players
            // caption.
            QCOMPARE(enabledBoxes(g.view()), QStringLiteral("1100"));
            QVERIFY(g.view().playersCaption.isEmpty());
        }
        // Each word ends with the keys on Start/Next.
        QCOMPARE(game.count(QStringLiteral("focus(start)")), int(plans.size()));
        // Plans "1" and "2" each end with exactly one correct sound.
        QCOMPARE(game.count(QStringLiteral("correct")),
                 int(plans.count(QLatin1Char('1')) + plans.count(QLatin1Char('2'))));
        // A wrong first attempt sounds once; a second wrong one once more.
        QCOMPARE(game.count(QStringLiteral("incorrect")),
                 int(plans.count(QLatin1Char('2')) + 2 * plans.count(QLatin1Char('x'))));
        // The hint shows after a wrong first attempt only with the help display on; the word
        // shows after both attempts failed.
        const int wrongFirst = int(plans.count(QLatin1Char('2')) + plans.count(QLatin1Char('x')));
        // helpLines holds only changes, so each hint shown counts once. filter matches "hint "
        // anywhere in the line.
        QCOMPARE(int(game.helpLines.filter(QStringLiteral("hint ")).size()),
                 helpOn ? wrongFirst : 0);
        QCOMPARE(int(game.helpLines.filter(QStringLiteral("Correct word is: ")).size()),
                 int(plans.count(QLatin1Char('x'))));
    }

    // What a check draws before its sound stays on screen while the sound plays; the turn, the
    // second attempt and the opened options follow it.
    void checksDrawTheVerdictBeforeTheSound_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("playerOption");
        QTest::addColumn<QString>("plan"); // typed before each check, "|" between checks
        QTest::addColumn<QString>("effects");
        QTest::addColumn<QString>("infoAtSound");
        QTest::addColumn<bool>("startAtSound");
        QTest::addColumn<QString>("playersAtSound");
        QTest::addColumn<QString>("playersAfter");
        QTest::addColumn<int>("markerAfter");
        // The effects column is the printed effect list of the last check. Its first entry is the
        // Draw that carries the view as it stands while the sound plays.
        QTest::newRow("right first") << 1 << 0 << "L1W1"
                                     << "draw focus(start) correct"
                                     << "Very Good - That is CORRECT!" << true << ""
                                     << "" << 0;
        // With the keep-turn option the caption reads "Player 1 Again" both during the sound and
        // after it.
        QTest::newRow("right, two players until wrong")
            << 2 << 0 << "L1W1"
            << "draw focus(start) correct"
            << "Very Good - That is CORRECT!" << true << "Player 1 Again"
            << "Player 1 Again" << 0;
        // Under next-player the caption still names player 1 during the sound and moves to player
        // 2 only after it.
        QTest::newRow("right, two players next player")
            << 2 << 1 << "L1W1"
            << "draw focus(start) correct"
            << "Very Good - That is CORRECT!" << true << "Player 1"
            << "Player 2" << 0;
        // After a wrong first attempt Check stays enabled. The marker is on attempt 1 while the
        // sound plays and on attempt 2 after it.
        QTest::newRow("wrong first") << 1 << 0 << "Q"
                                     << "draw incorrect focus(second)"
                                     << "Incorrect - Please Type Second Attempt" << false << ""
                                     << "" << 2;
        // The first check's effects are overwritten, so only the second check's draw, sound and
        // focus are compared.
        QTest::newRow("both wrong, two players")
            << 2 << 0 << "Q|Q"
            << "draw incorrect draw focus(start)"
            << "SORRY - Both Attempts Incorrect" << false << "Player 1"
            << "Player 2" << 0;
    }
    void checksDrawTheVerdictBeforeTheSound()
    {
        QFETCH(int, players);
        QFETCH(int, playerOption);
        QFETCH(QString, plan);
        QFETCH(QString, effects);
        QFETCH(QString, infoAtSound);
        QFETCH(bool, startAtSound);
        QFETCH(QString, playersAtSound);
        QFETCH(QString, playersAfter);
        QFETCH(int, markerAfter);
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({1}));
        g.setPlayers(players);
        g.setPlayerOption(playerOption);
        // Without the timer, starting a word only moves the focus to the first attempt.
        QCOMPARE(effects::describe(g.startNext(random)), QStringLiteral("focus(first)"));
        ScramblerEffects last;
        for (const QString& typed : plan.split(QLatin1Char('|'))) {
            for (QChar c : typed)
                g.pressKey(c.unicode());
            last = g.checkAttempt();
        }
        QCOMPARE(effects::describe(last), effects);
        // std::get throws bad_variant_access if the first effect is not a Draw, which fails the
        // test.
        const ScramblerView& atSound = std::get<scrambler::Draw>(last.front()).view;
        QCOMPARE(atSound.info, infoAtSound);
        QCOMPARE(atSound.startEnabled, startAtSound);
        QCOMPARE(atSound.checkEnabled, !startAtSound);
        // While a check is judged, the marker points at the attempt being checked: 1 for the first
        // check, 2 for the second. Once Start is enabled it reads 0.
        QCOMPARE(atSound.markerAt, startAtSound ? 0 : 1 + plan.count(QLatin1Char('|')));
        QCOMPARE(atSound.playersCaption, playersAtSound);
        QCOMPARE(g.view().playersCaption, playersAfter);
        QCOMPARE(g.view().markerAt, markerAfter);
        // The verdict text stays after the sound; only the turn caption and the marker change.
        QCOMPARE(g.view().info, infoAtSound);
    }

    // The boxes for one to four players, and back to one.
    void playerBoxes_data()
    {
        QTest::addColumn<QList<int>>("counts"); // set one after the other
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("valuesShown");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("accuracyShown");
        QTest::addColumn<QString>("playersCaption");
        // With one player the first two boxes read Score and Accuracy. Boxes 3 and 4 keep their
        // player captions but are hidden.
        const QStringList one{"Score", "Accuracy", "Player 3", "Player 4"};
        const QStringList several{"Player 1", "Player 2", "Player 3", "Player 4"};
        QTest::newRow("one") << QList<int>{1} << one << "1100"
                             << "1000"
                             << "1100" << true << "";
        // With three or four players, values still show only in the first two boxes, and only
        // player 1's box is enabled before any word.
        QTest::newRow("three") << QList<int>{3} << several << "1110"
                               << "1100"
                               << "1000" << false << "Player 1 Starts";
        QTest::newRow("four") << QList<int>{4} << several << "1111"
                              << "1100"
                              << "1000" << false << "Player 1 Starts";
        // Going back from two players to one restores the one-player captions and boxes exactly.
        QTest::newRow("two, then one") << QList<int>{2, 1} << one << "1100"
                                       << "1000"
                                       << "1100" << true << "";
    }
    void playerBoxes()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, captions);
        QFETCH(QString, shown);
        QFETCH(QString, valuesShown);
        QFETCH(QString, enabled);
        QFETCH(bool, accuracyShown);
        QFETCH(QString, playersCaption);
        ScramblerRound g;
        g.load(levelsOf({2}));
        // Counts are applied in order, so the view reflects only the last one after the earlier
        // ones.
        for (int count : counts)
            g.setPlayers(count);
        const ScramblerView& view = g.view();
        QStringList shownCaptions;
        QString boxesShown, values;
        for (const ScramblerScoreBoxView& box : view.scoreBoxes) {
            shownCaptions << box.caption;
            boxesShown += box.shown ? QLatin1Char('1') : QLatin1Char('0');
            values += box.valueShown ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(shownCaptions, captions);
        QCOMPARE(boxesShown, shown);
        QCOMPARE(values, valuesShown);
        QCOMPARE(enabledBoxes(view), enabled);
        QCOMPARE(view.accuracyShown, accuracyShown);
        // Before any word the accuracy reads 0.
        QCOMPARE(view.accuracyPercent, 0);
        QCOMPARE(view.playersCaption, playersCaption);
        QCOMPARE(view.playerOptionFrameEnabled, counts.last() > 1);
        // Before any word the Start button does not read Next.
        QVERIFY(!view.startReadsNext);
    }

    void typingAndItsEffects()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({1}));
        // With no word in play a key returns no effects.
        QVERIFY(g.pressKey(u'a').empty());
        g.startNext(random);
        QCOMPARE(g.attemptTyping(), 1);
        QVERIFY(g.pressKey(8).empty()); // nothing typed yet
        for (QChar c : g.word()) {
            // Ordinary keys return no effects, and the first attempt's caption follows the typed
            // text key by key.
            QVERIFY(g.pressKey(c.toLower().unicode()).empty());
            QCOMPARE(g.view().attempts[0].caption, g.typed());
        }
        QCOMPARE(g.view().attempts[0].caption, g.word());
        // Full: a beep for a character, none for the blank.
        QCOMPARE(effects::describe(g.pressKey(u'x')), QStringLiteral("beep"));
        QVERIFY(g.pressKey(u' ').empty());
        g.pressKey(8);
        QCOMPARE(g.view().attempts[0].caption, g.word().chopped(1));
        // The word minus its last letter is checked as wrong, which opens the second attempt.
        g.checkAttempt();
        QCOMPARE(g.attemptTyping(), 2);
        // Backspace on the empty second attempt leaves the verdict; the first key empties it.
        QVERIFY(g.pressKey(8).empty());
        QCOMPARE(g.view().info, QStringLiteral("Incorrect - Please Type Second Attempt"));
        g.pressKey(u'q');
        // The first key of the second attempt clears the verdict line.
        QVERIFY(g.view().info.isEmpty());
        QCOMPARE(g.view().attempts[1].caption, QStringLiteral("Q"));
        // The first attempt's caption stays on screen.
        QCOMPARE(g.view().attempts[0].caption, g.word().chopped(1));
    }

    void countdown_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("seconds");
        QTest::newRow("5") << QStringLiteral("5") << true << 5;
        // Answers above 30 are held to 30.
        QTest::newRow("45 is held to 30") << QStringLiteral("45") << true << 30;
        // A leading blank is accepted, and 7.6 rounds to 8.
        QTest::newRow("7.6 rounds") << QStringLiteral(" 7.6") << true << 8;
        // Each refused answer leaves the round untimed, with no beep.
        QTest::newRow("2 is too short") << QStringLiteral("2") << false << 0;
        QTest::newRow("no number") << QStringLiteral("abc") << false << 0;
        QTest::newRow("cancelled") << QString() << false << 0;
    }
    void countdown()
    {
        QFETCH(QString, answer);
        QFETCH(bool, on);
        QFETCH(int, seconds);
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({3}));
        // With the timer on, the first Start asks for seconds instead of giving focus to the first
        // attempt.
        g.setTimerOn(true);
        QCOMPARE(effects::describe(g.startNext(random)), QStringLiteral("askSeconds"));
        // An accepted answer beeps and starts the bar at 100 percent. A refused one gives only the
        // focus.
        const ScramblerEffects answered = g.answerSeconds(answer);
        QCOMPARE(effects::describe(answered),
                 on ? QStringLiteral("beep focus(first)") : QStringLiteral("focus(first)"));
        QCOMPARE(g.view().countdownRunning, on);
        QCOMPARE(g.view().countdownPercent, on ? 100 : 0);
        QCOMPARE(g.countdown().option,
                 on ? ScramblerCountdown::Timed : ScramblerCountdown::Untimed);
        if (!on)
            return;
        QCOMPARE(int(g.countdown().seconds), seconds);
        // remaining starts one above seconds, so seconds + 1 ticks reach zero. For 5 seconds,
        // remaining is 6 and the ticks run for i = 0 to 5.
        QCOMPARE(int(g.countdown().remaining), seconds + 1);
        // Tick down to zero: the empty attempt is checked as wrong and the second attempt gets the
        // full time again.
        ScramblerEffects last;
        for (int i = 0; i <= seconds; ++i)
            last = g.tick();
        QCOMPARE(g.view().countdownText, QStringLiteral("00"));
        QCOMPARE(effects::describe(last), QStringLiteral("draw incorrect focus(second)"));
        // The Draw sent with the sound shows the empty bar. Afterwards the bar is refilled for the
        // second attempt.
        QCOMPARE(std::get<scrambler::Draw>(last.front()).view.countdownPercent, 0);
        QCOMPARE(g.view().countdownPercent, 100);
        QCOMPARE(g.attemptState(), 2);
        QCOMPARE(int(g.countdown().remaining), seconds + 1);
        QVERIFY(g.view().countdownRunning);
        // The next word asks no more: it counts down from the same seconds.
        g.checkAttempt();
        QVERIFY(!g.view().countdownRunning);
        // Once seconds have been answered, the next Start goes straight to focus.
        QCOMPARE(effects::describe(g.startNext(random)), QStringLiteral("focus(first)"));
        QVERIFY(g.view().countdownRunning);
        // Between words the timer only stops.
        g.checkAttempt();
        g.checkAttempt();
        // With no word in play a tick returns nothing and leaves the countdown stopped.
        QVERIFY(g.tick().empty());
        QVERIFY(!g.view().countdownRunning);
    }

    // The word file is read once; loading it again fills the levels anew from what was read, or
    // reports the same error again, and Start reports it until a file loads.
    void wordFileLoadsAndErrors()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file is written under the name the Other choice reads. The default gospel file is
        // absent from the folder.
        QFile good(QDir(dir.path()).filePath(QStringLiteral("WscOtxt.Fil")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("\"LIGHT\",\"It shines\"\r\n\"END\",\"\"\r\n");
        good.close();
        const ProgramFolder folder(dir.path());
        test::FakeRandom random;
        ScramblerRound g;
        // The round starts with the gospel word file chosen.
        QCOMPARE(g.wordFileName(), QStringLiteral("Wsctxt.Fil"));
        g.readWordFile(folder);
        // The options as at the start are drawn before the box.
        for (int pass = 0; pass < 2; ++pass)
            QCOMPARE(effects::describe(g.loadWords()),
                     QStringLiteral("draw loadError(Wsctxt.Fil)"));
        QVERIFY(g.loadFailed());
        // While loading has failed, Start returns only the load error.
        QCOMPARE(effects::describe(g.startNext(random)), QStringLiteral("loadError(Wsctxt.Fil)"));

        // Choosing the file already chosen returns false; choosing a different one returns true.
        QVERIFY(!g.chooseWordFile(ScramblerRound::WordFile::Gospel));
        QVERIFY(g.chooseWordFile(ScramblerRound::WordFile::Other));
        // The new choice has to be read again before loadWords can use it.
        g.readWordFile(folder);
        QVERIFY(g.loadWords().empty());
        QVERIFY(!g.loadFailed());
        g.startNext(random);
        QCOMPARE(g.word(), QStringLiteral("LIGHT"));
        // reset ends the word in play but keeps what was read, so loading again succeeds and level
        // 1 still holds one word.
        g.reset();
        QVERIFY(!g.wordInPlay());
        QVERIFY(g.loadWords().empty());
        QCOMPARE(g.levelSize(), 1);
        g.setHelpDisplay(true);
        QCOMPARE(g.helpDisplayText(), QStringLiteral("Help Information will be Displayed Here."));
        // The choice of word file returns to Gospel and the help display is turned off.
        g.forgetDisplayOptions();
        QCOMPARE(g.wordFile(), ScramblerRound::WordFile::Gospel);
        QCOMPARE(g.helpDisplayText(), QStringLiteral("Help Not Selected"));
    }
};

KORVEL_TEST_CLASS(ScramblerRoundTest)
#include "ScramblerRoundTest.moc"
