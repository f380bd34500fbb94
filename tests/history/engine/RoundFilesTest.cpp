/*
 * Checks that each round loads its own data file from a program folder. A missing file, and a file
 * with one unreadable record, both give a load error naming the file, the second also naming the
 * record, while a readable file loads with no effects. One template runs these three stages for
 * the timeline and the map questions, with a lambda reading how many items the round holds.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "activities/history/engine/HistoryRound.h"
#include "activities/history/engine/MapRound.h"
#include "files/EffectText.h"
#include "files/ProgramFolder.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel::history;
using korvel::ProgramFolder;
using korvel::effects::describe;
using korvel::test::FakeRandom;

namespace {

// True only when the file opens, dropping any earlier content, and every byte is written; the
// truncation lets the same name be rewritten between stages.
bool writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A round reads its own file: missing, or with a record that does not read, it is a load error
// naming the file and the record, and nothing of it is played; a sound file loads.
template <typename Round, typename Count>
void checkLoading(const QString& name, const QByteArray& good, const QByteArray& bad, Count count)
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProgramFolder folder(dir.path());
    Round round;
    FakeRandom random;
    QCOMPARE(describe(round.loadFile(folder, random)), QStringLiteral("loadError(%1)").arg(name));

    QVERIFY(writeFile(dir, name, good + bad));
    QCOMPARE(describe(round.loadFile(folder, random)),
             QStringLiteral("loadError(%1, record 2)").arg(name));
    // The readable first record is not kept either: a file that fails leaves the round empty.
    QCOMPARE(count(round), 0);

    QVERIFY(writeFile(dir, name, good));
    QVERIFY(round.loadFile(folder, random).empty());
    QCOMPARE(count(round), 1);
}

} // namespace

class RoundFilesTest : public QObject {
    Q_OBJECT

private slots:
    void timeline()
    {
        // The second record's year field is not a number, so that record fails to read.
        checkLoading<HistoryRound>(QStringLiteral("Tln10.Fil"), "1830,\"First\",\"One\"\r\n",
                                   "year,\"Second\",\"Two\"\r\n",
                                   [](const HistoryRound& r) { return r.eventCount(); });
    }
    void mapQuestions()
    {
        // The second question names place 13 and is expected to fail, while place 4 reads.
        checkLoading<MapRound>(QStringLiteral("Map1.Fil"), "4,\"Where?\",\"Here\",\"Fact\"\r\n",
                               "13,\"Where?\",\"Here\",\"Fact\"\r\n",
                               [](const MapRound& r) { return r.questionCount(); });
    }
};

KORVEL_TEST_CLASS(RoundFilesTest)
#include "RoundFilesTest.moc"
