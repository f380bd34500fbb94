#include <QSet>
#include <QTest>

#include "activities/thoughts/ThoughtsWindowState.h"
#include "support/FakeServices.h"
#include "support/TestMain.h"

using namespace korvel::thoughts;
using korvel::test::FakeRandom;

namespace {
ThoughtFile numbered(int n)
{
    ThoughtFile f;
    for (int i = 1; i <= n; ++i)
        f.texts.append(QStringLiteral("T%1").arg(i));
    return f;
}
} // namespace

class ThoughtsWindowStateTest : public QObject {
    Q_OBJECT

private slots:
    void everyThoughtOnceThenTheNotice()
    {
        ThoughtsWindowState s;
        s.load(numbered(MaxGeneralThoughts));
        FakeRandom random;
        QSet<int> seen;
        int notices = 0;
        for (int i = 0; i < MaxGeneralThoughts; ++i) {
            random.setScript({0.37});
            const int slot = s.drawNext(random, [&] { ++notices; });
            QVERIFY(slot >= 1 && slot <= MaxGeneralThoughts);
            seen.insert(slot);
        }
        QCOMPARE(seen.size(), MaxGeneralThoughts);
        QCOMPARE(notices, 0);
        random.setScript({0.0});
        QCOMPARE(s.drawNext(random, [&] { ++notices; }), 1);
        QCOMPARE(notices, 1);
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(s.ThoughtUsed.usedCount, qint16(1));
    }

    void aFoundThoughtCountsAsShown()
    {
        ThoughtsWindowState s;
        s.load(numbered(2));
        s.markShown(1);
        s.markShown(1);
        QCOMPARE(s.ThoughtUsed.usedCount, qint16(1));
        FakeRandom random;
        random.setScript({0.0});
        QCOMPARE(s.drawNext(random, {}), 2);
    }

    void anEmptyFileDrawsNothingAndEnds()
    {
        ThoughtsWindowState s;
        s.load({});
        FakeRandom random;
        int notices = 0;
        QCOMPARE(s.drawNext(random, [&] { ++notices; }), 0);
        QCOMPARE(notices, 1);
        QCOMPARE(s.thought(s.CurrentThought), QString());
    }

    void resetKeepsTheDisplayMark()
    {
        ThoughtsWindowState s;
        ThoughtFile f = numbered(3);
        f.rests = {"a", "b", "c"};
        s.load(f);
        QCOMPARE(s.thought(3), QStringLiteral("T3"));
        QCOMPARE(s.rest(2), QStringLiteral("b"));
        s.DisplaySettingsChanged = 1;
        s.WindowClosed = 9;
        s.reset();
        QCOMPARE(s.ThoughtCount, qint16(0));
        QCOMPARE(s.thought(3), QString());
        QCOMPARE(s.WindowClosed, qint16(0));
        QCOMPARE(s.DisplaySettingsChanged, qint16(1));
    }
};

KORVEL_TEST_CLASS(ThoughtsWindowStateTest)
#include "ThoughtsWindowStateTest.moc"
