#include <QSet>
#include <QTest>

#include "activities/wordgames/ScramblerGame.h"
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

void type(ScramblerGame& g, const QString& text)
{
    for (QChar c : text)
        g.typeKey(c.unicode());
}

void finishWrong(ScramblerGame& g)
{
    g.check();
    g.check();
}
} // namespace

class ScramblerGameTest : public QObject {
    Q_OBJECT
private slots:
    void levelIsUsedUpThenTheNextFollows()
    {
        test::FakeRandom random;
        ScramblerGame g;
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
        ScramblerGame g;
        g.load(levelsOf({0, 0, 0, 0, 0, 0}));
        QVERIFY(!g.startWord(random));
        QVERIFY(!g.wordInPlay());
    }

    void typingFollowsTheWord()
    {
        test::FakeRandom random;
        ScramblerGame g;
        QCOMPARE(g.typeKey(u'a'), ScramblerGame::Key::Ignored);
        g.load(levelsOf({1}));
        g.startWord(random);
        QCOMPARE(g.word(), QStringLiteral("L1W1"));
        QCOMPARE(g.typeKey(8), ScramblerGame::Key::Ignored);
        type(g, QStringLiteral("l1w1"));
        QCOMPARE(g.typed(), QStringLiteral("L1W1"));
        QCOMPARE(g.typeKey(u'x'), ScramblerGame::Key::Full);
        QCOMPARE(g.typeKey(u' '), ScramblerGame::Key::Full);
        QCOMPARE(g.typeKey(8), ScramblerGame::Key::Removed);
        QCOMPARE(g.typed(), QStringLiteral("L1W"));
    }

    void onePlayerScoresAndAccuracy()
    {
        test::FakeRandom random;
        ScramblerGame g;
        g.load(levelsOf({5}));
        g.startWord(random);
        type(g, g.word());
        QCOMPARE(g.check(), ScramblerGame::Check::RightFirst);
        QCOMPARE(g.accuracy(), 100);
        g.startWord(random);
        type(g, QStringLiteral("XX"));
        QCOMPARE(g.check(), ScramblerGame::Check::WrongFirst);
        QCOMPARE(g.attemptState(), 2);
        QVERIFY(g.typed().isEmpty());
        type(g, g.word());
        QCOMPARE(g.check(), ScramblerGame::Check::RightSecond);
        g.startWord(random);
        QCOMPARE(g.check(), ScramblerGame::Check::WrongFirst);
        QCOMPARE(g.check(), ScramblerGame::Check::WrongSecond);
        QCOMPARE(g.check(), ScramblerGame::Check::NotInPlay);
        QCOMPARE(g.score(1), 8);
        QCOMPARE(g.possiblePoints(), 15);
        QCOMPARE(g.accuracy(), 53);
    }

    void turnsPassBetweenPlayers()
    {
        test::FakeRandom random;
        ScramblerGame g;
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
};

KORVEL_TEST_CLASS(ScramblerGameTest)
#include "ScramblerGameTest.moc"
