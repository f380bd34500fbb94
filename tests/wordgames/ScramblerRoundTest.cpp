#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "activities/wordgames/engine/ScramblerRound.h"
#include "files/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::wordgames;

namespace {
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
    for (QChar c : text)
        g.typeKey(c.unicode());
}

void finishWrong(ScramblerRound& g)
{
    g.check();
    g.check();
}

// Every effect of a game, in order.
struct Played {
    ScramblerEffects effects;
    void add(const ScramblerEffects& list)
    {
        effects.insert(effects.end(), list.begin(), list.end());
    }
    template <typename T> QList<T> all() const
    {
        QList<T> found;
        for (const auto& e : effects)
            if (const T* t = std::get_if<T>(&e))
                found.append(*t);
        return found;
    }
    template <typename T> int count() const { return int(all<T>().size()); }
};

void press(ScramblerRound& g, Played& game, const QString& text)
{
    for (QChar c : text)
        game.add(g.pressKey(c.toLower().unicode()));
}

// One word by a plan: "1" right at the first attempt, "2" right at the second, "x" both wrong.
void playWord(ScramblerRound& g, Played& game, RandomSource& random, QChar plan)
{
    game.add(g.startNext(random));
    if (plan == QLatin1Char('1')) {
        press(g, game, g.word());
    } else {
        press(g, game, QStringLiteral("Z"));
        game.add(g.checkAttempt());
        if (plan == QLatin1Char('2'))
            press(g, game, g.word());
    }
    game.add(g.checkAttempt());
}
} // namespace

class ScramblerRoundTest : public QObject {
    Q_OBJECT
private slots:
    void levelIsUsedUpThenTheNextFollows()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({3, 0, 2, 0, 0, 1}));
        QSet<QString> seen;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(g.startWord(random));
            QCOMPARE(g.level(), 1);
            seen.insert(g.word());
            finishWrong(g);
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(g.wordsUsedText(), QStringLiteral("100%"));
        // Level 2 is empty: straight on to level 3, without a message.
        QVERIFY(g.startWord(random));
        QVERIFY(g.levelAdvanced());
        QCOMPARE(g.level(), 3);
        QCOMPARE(g.wordsUsedText(), QStringLiteral("50%"));
        finishWrong(g);
        g.startWord(random);
        finishWrong(g);
        g.startWord(random);
        QCOMPARE(g.level(), 6);
        finishWrong(g);
        g.startWord(random);
        QCOMPARE(g.level(), 1); // after level 6 comes level 1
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
        QCOMPARE(g.typeKey(u'a'), ScramblerRound::Key::Ignored);
        g.load(levelsOf({1}));
        g.startWord(random);
        QCOMPARE(g.word(), QStringLiteral("L1W1"));
        QCOMPARE(g.typeKey(8), ScramblerRound::Key::Ignored);
        type(g, QStringLiteral("l1w1"));
        QCOMPARE(g.typed(), QStringLiteral("L1W1"));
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
        QCOMPARE(g.check(), ScramblerRound::Check::RightFirst);
        QCOMPARE(g.accuracy(), 100);
        g.startWord(random);
        type(g, QStringLiteral("XX"));
        QCOMPARE(g.check(), ScramblerRound::Check::WrongFirst);
        QCOMPARE(g.attemptState(), 2);
        QVERIFY(g.typed().isEmpty());
        type(g, g.word());
        QCOMPARE(g.check(), ScramblerRound::Check::RightSecond);
        g.startWord(random);
        QCOMPARE(g.check(), ScramblerRound::Check::WrongFirst);
        QCOMPARE(g.check(), ScramblerRound::Check::WrongSecond);
        QCOMPARE(g.check(), ScramblerRound::Check::NotInPlay);
        QCOMPARE(g.score(1), 8);
        QCOMPARE(g.possiblePoints(), 15);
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
        QCOMPARE(g.currentPlayer(), 2);
        QCOMPARE(g.attemptState(), 4);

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
        QTest::newRow("one player, all right first")
            << 1 << 0 << false << "111" << QList<int>{15} << 1 << QList<int>{1, 1, 2} << 100;
        QTest::newRow("one player, mixed, with hints")
            << 1 << 0 << true << "12x" << QList<int>{8} << 1 << QList<int>{1, 1, 2} << 53;
        // 13 of 15 is 86.7 percent: rounded, not cut.
        QTest::newRow("one player, 13 of 15")
            << 1 << 0 << false << "121" << QList<int>{13} << 1 << QList<int>{1, 1, 2} << 87;
        QTest::newRow("one player, 3 of 15")
            << 1 << 0 << false << "x2x" << QList<int>{3} << 1 << QList<int>{1, 1, 2} << 20;
        QTest::newRow("two players until wrong")
            << 2 << 0 << true << "1x2x" << QList<int>{5, 3} << 1 << QList<int>{1, 1, 2, 2} << 0;
        QTest::newRow("three players, next player")
            << 3 << 1 << false << "1212" << QList<int>{8, 3, 5} << 2 << QList<int>{1, 1, 2, 2} << 0;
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
        Played game;
        QList<int> levels;
        for (QChar plan : plans) {
            playWord(g, game, random, plan);
            levels.append(g.level());
            QVERIFY(!g.wordInPlay());
        }
        QCOMPARE(levels, levelsPlayed);
        for (int p = 1; p <= players; ++p)
            QCOMPARE(g.score(p), scores.at(p - 1));
        QCOMPARE(g.currentPlayer(), nextPlayer);
        QCOMPARE(g.possiblePoints(), 5 * int(plans.size()));
        if (players == 1)
            QCOMPARE(g.accuracy(), accuracy);
        QCOMPARE(game.count<scrambler::EndWord>(), int(plans.size()));
        QCOMPARE(game.count<effects::CorrectSound>(),
                 int(plans.count(QLatin1Char('1')) + plans.count(QLatin1Char('2'))));
        // A wrong first attempt sounds once; a second wrong one once more.
        QCOMPARE(game.count<effects::IncorrectSound>(),
                 int(plans.count(QLatin1Char('2')) + 2 * plans.count(QLatin1Char('x'))));
        // The hint shows after a wrong first attempt only with the help display on; the word
        // shows after both attempts failed.
        QStringList helpLines;
        for (const auto& h : game.all<scrambler::HelpLine>())
            helpLines.append(h.text);
        const int wrongFirst = int(plans.count(QLatin1Char('2')) + plans.count(QLatin1Char('x')));
        QCOMPARE(int(helpLines.filter(QStringLiteral("hint ")).size()), helpOn ? wrongFirst : 0);
        QCOMPARE(int(helpLines.filter(QStringLiteral("Correct word is: ")).size()),
                 int(plans.count(QLatin1Char('x'))));
        // Two levels advanced along the way, each told to the window once.
        QCOMPARE(game.count<scrambler::LevelChanged>(),
                 int(QSet<int>(levelsPlayed.begin(), levelsPlayed.end()).size()) - 1);
        if (players == 1)
            QVERIFY(game.count<scrambler::PassTurn>() == 0);
    }

    void typingAndItsEffects()
    {
        test::FakeRandom random;
        ScramblerRound g;
        g.load(levelsOf({1}));
        QVERIFY(g.pressKey(u'a').empty());
        g.startNext(random);
        QCOMPARE(g.attemptTyping(), 1);
        QVERIFY(g.pressKey(8).empty()); // nothing typed yet
        Played game;
        press(g, game, g.word());
        QCOMPARE(game.count<scrambler::ShowTyped>(), int(g.word().size()));
        // Full: a beep for a character, none for the blank.
        QVERIFY(hasEffect<effects::Beep>(g.pressKey(u'x')));
        QVERIFY(g.pressKey(u' ').empty());
        g.pressKey(8);
        g.checkAttempt();
        QCOMPARE(g.attemptTyping(), 2);
        // Typing on the second attempt empties the information line first.
        const ScramblerEffects second = g.pressKey(u'q');
        QVERIFY(std::holds_alternative<scrambler::ClearInfo>(second.front()));
        QVERIFY(!hasEffect<scrambler::ClearInfo>(g.pressKey(8)));
    }

    void countdown_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("seconds");
        QTest::newRow("5") << QStringLiteral("5") << true << 5;
        QTest::newRow("45 is held to 30") << QStringLiteral("45") << true << 30;
        QTest::newRow("7.6 rounds") << QStringLiteral(" 7.6") << true << 8;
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
        g.setTimerOn(true);
        const ScramblerEffects started = g.startNext(random);
        QVERIFY(std::holds_alternative<scrambler::AskSeconds>(started.back()));
        const ScramblerEffects answered = g.answerSeconds(answer);
        QCOMPARE(hasEffect<scrambler::TimerRefused>(answered), !on);
        QCOMPARE(hasEffect<effects::Beep>(answered), on);
        const auto begin = std::find_if(answered.begin(), answered.end(), [](const auto& e) {
            return std::holds_alternative<scrambler::BeginAttempts>(e);
        });
        QVERIFY(begin != answered.end());
        QCOMPARE(std::get<scrambler::BeginAttempts>(*begin).timed, on);
        QCOMPARE(g.countdown().option,
                 on ? ScramblerCountdown::Timed : ScramblerCountdown::Untimed);
        if (!on)
            return;
        QCOMPARE(int(g.countdown().seconds), seconds);
        QCOMPARE(int(g.countdown().remaining), seconds + 1);
        // Tick down to zero: the empty attempt is checked as wrong and the second attempt gets the
        // full time again.
        ScramblerEffects last;
        for (int i = 0; i <= seconds; ++i)
            last = g.tick();
        const auto labels = Played{last}.all<scrambler::TimerLabel>();
        QCOMPARE(labels.last().text, QStringLiteral("00"));
        QVERIFY(hasEffect<effects::IncorrectSound>(last));
        QCOMPARE(g.attemptState(), 2);
        QCOMPARE(int(g.countdown().remaining), seconds + 1);
        // The next word asks no more: it counts down from the same seconds.
        g.checkAttempt();
        const ScramblerEffects next = g.startNext(random);
        QVERIFY(!hasEffect<scrambler::AskSeconds>(next));
        QVERIFY(hasEffect<scrambler::BeginAttempts>(next));
        // Between words the timer only stops.
        g.checkAttempt();
        g.checkAttempt();
        const ScramblerEffects idle = g.tick();
        QCOMPARE(idle.size(), std::size_t(1));
        QVERIFY(std::holds_alternative<scrambler::StopTimer>(idle.front()));
    }

    // The word file is read once; loading it again fills the levels anew from what was read, or
    // reports the same error again, and Start reports it until a file loads.
    void wordFileLoadsAndErrors()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile good(QDir(dir.path()).filePath(QStringLiteral("WscOtxt.Fil")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("\"LIGHT\",\"It shines\"\r\n\"END\",\"\"\r\n");
        good.close();
        const ProgramFolder folder(dir.path());
        test::FakeRandom random;
        ScramblerRound g;
        QCOMPARE(g.wordFileName(), QStringLiteral("Wsctxt.Fil"));
        g.readWordFile(folder);
        for (int pass = 0; pass < 2; ++pass) {
            const ScramblerEffects loaded = g.loadWords();
            QCOMPARE(loaded.size(), std::size_t(1));
            QCOMPARE(std::get<effects::LoadError>(loaded.front()).place,
                     QStringLiteral("Wsctxt.Fil"));
        }
        QVERIFY(g.loadFailed());
        QVERIFY(hasEffect<effects::LoadError>(g.startNext(random)));

        QVERIFY(!g.chooseWordFile(ScramblerRound::WordFile::Gospel));
        QVERIFY(g.chooseWordFile(ScramblerRound::WordFile::Other));
        g.readWordFile(folder);
        QVERIFY(g.loadWords().empty());
        QVERIFY(!g.loadFailed());
        g.startNext(random);
        QCOMPARE(g.word(), QStringLiteral("LIGHT"));
        g.reset();
        QVERIFY(!g.wordInPlay());
        QVERIFY(g.loadWords().empty());
        QCOMPARE(g.levelSize(), 1);
        g.setHelpDisplay(true);
        QCOMPARE(g.helpDisplayText(), QStringLiteral("Help Information will be Displayed Here."));
        g.forgetDisplayOptions();
        QCOMPARE(g.wordFile(), ScramblerRound::WordFile::Gospel);
        QCOMPARE(g.helpDisplayText(), QStringLiteral("Help Not Selected"));
    }
};

KORVEL_TEST_CLASS(ScramblerRoundTest)
#include "ScramblerRoundTest.moc"
