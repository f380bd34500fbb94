#include <QTest>

#include "activities/history/engine/MapRound.h"
#include "files/EffectText.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;
using korvel::effects::describe;
using korvel::test::FakeRandom;
namespace effects = korvel::effects;

namespace {

// Three questions in file order (a random source that draws nothing lays the pass out 1, 2, 3):
// at places 4, 10 (letter A) and 7.
QList<MapQuestion> questions()
{
    return {
        {4, QStringLiteral("Where first?"), QStringLiteral("Here"), QStringLiteral("Fact 1")},
        {10, QStringLiteral("Where second?"), QStringLiteral("There"), QStringLiteral("Fact 2")},
        {7, QStringLiteral("Where third?"), QStringLiteral("Yonder"), QStringLiteral("Fact 3")}};
}

// "next" or "m3" (a click on marker 3); returns what it asked of the window.
QString step(MapRound& round, FakeRandom& random, const QString& s)
{
    if (s == QLatin1String("next"))
        return describe(round.next(random));
    if (s.startsWith(QLatin1Char('m')))
        return describe(round.answer(s.mid(1).toInt()));
    return QStringLiteral("unknown step ") + s;
}

} // namespace

class MapRoundTest : public QObject {
    Q_OBJECT

private slots:
    // Whole rounds: the steps, what the last one asked of the window, what it showed, and the
    // report the round ends with (attempts, right, wrong, percent).
    void rounds_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("lastEffects");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QList<int>>("report");

        QTest::newRow("right") << QStringList{"next", "m3"} << "answer correct picture(3) pointer"
                               << "That  Is Correct"
                               << "Here" << QList<int>{1, 1, 0, 100};
        QTest::newRow("wrong: the no-drop pointer, the sound, a second, the right place")
            << QStringList{"next", "m0"}
            << "pointer(nodrop) answer incorrect wait(1) picture(3) pointer"
            << "Sorry  Incorrect"
            << "Correct Answer is Number: 4" << QList<int>{1, 0, 1, 0};
        QTest::newRow("wrong at a letter")
            << QStringList{"next", "m3", "next", "m1"}
            << "pointer(nodrop) answer incorrect wait(1) picture(9) pointer"
            << "Sorry  Incorrect"
            << "Correct Answer is Letter: A" << QList<int>{2, 1, 1, 50};
        QTest::newRow("a marker before Start")
            << QStringList{"m3"} << "notice(beep !|Map Activity|Please Click Start to Begin)"
            << ""
            << "" << QList<int>{0, 0, 0, 0};
        QTest::newRow("a second click asks for Next")
            << QStringList{"next", "m3", "m3"}
            << "notice(beep !|Map Activity|Please Click Next to Continue)"
            << ""
            << "" << QList<int>{1, 1, 0, 100};
        QTest::newRow("the pass ends with the notice")
            << QStringList{"next", "m3", "next", "m9", "next", "m0", "next"} << "all(Questions)"
            << ""
            << "" << QList<int>{3, 2, 1, 66};
    }
    void rounds()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, lastEffects);
        QFETCH(QString, result);
        QFETCH(QString, line1);
        QFETCH(QList<int>, report);
        MapRound round;
        FakeRandom random;
        round.load(questions(), random);
        QString last;
        for (const QString& s : steps)
            last = step(round, random, s);
        QCOMPARE(last, lastEffects);
        if (steps.last().startsWith(QLatin1Char('m'))) {
            QCOMPARE(round.lastAnswer().resultText, result);
            QCOMPARE(round.lastAnswer().answerLine1, line1);
        }
        const QList<int> ended{round.attempts(), round.correct(), round.wrong(), round.percent()};
        QCOMPARE(ended, report);
    }

    // After the pass's notice the next question is the first of a new pass.
    void aNewPassFollowsTheNotice()
    {
        MapRound round;
        FakeRandom random;
        round.load(questions(), random);
        QVERIFY(round.startPending());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(round.next(random).empty());
            QCOMPARE(round.currentRecord(), i + 1);
            QVERIFY(round.questionOpen());
            (void)round.answer(0);
            QCOMPARE(round.lastAnswer().firstOfPass, i == 0);
        }
        QVERIFY(korvel::hasEffect<effects::AllDisplayed>(round.next(random)));
        QCOMPARE(round.position(), 1);
        QCOMPARE(random.reseeds, 2);
    }

    // What the window draws through a round: Start / Next and the map's Next open, and the
    // answer on show, which a warning leaves and the next Start takes away.
    void viewThroughARound_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("open"); // started, Start / Next, the map's Next
        QTest::addColumn<int>("shownMarker");  // the clicked marker on show, -1 for none
        QTest::addColumn<int>("wrongPercent");

        QTest::newRow("before Start")
            << QStringList{} << QList<bool>{false, true, false} << -1 << 0;
        QTest::newRow("asked") << QStringList{"next"} << QList<bool>{true, false, false} << -1 << 0;
        QTest::newRow("answered wrong")
            << QStringList{"next", "m5"} << QList<bool>{true, true, true} << 5 << 100;
        QTest::newRow("a warning leaves the answer on show")
            << QStringList{"next", "m5", "m3"} << QList<bool>{true, true, true} << 5 << 100;
        QTest::newRow("the next question takes it away")
            << QStringList{"next", "m3", "next"} << QList<bool>{true, false, false} << -1 << 0;
    }
    void viewThroughARound()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, open);
        QFETCH(int, shownMarker);
        QFETCH(int, wrongPercent);
        MapRound round;
        FakeRandom random;
        round.load(questions(), random);
        for (const QString& s : steps)
            step(round, random, s);
        QCOMPARE((QList<bool>{round.started(), round.nextOpen(), round.mapNextOpen()}), open);
        const MapAnswer* shown = round.answerOnShow();
        QCOMPARE(shown ? shown->clickedMarker : -1, shownMarker);
        QCOMPARE(round.wrongPercent(), wrongPercent);
    }
};

KORVEL_TEST_CLASS(MapRoundTest)
#include "MapRoundTest.moc"
