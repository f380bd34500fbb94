#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "CrosswordFixtures.h"
#include "activities/crossword/engine/CrosswordRound.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"
#include "support/engine/FakeRandom.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::crossword;
using korvel::crossword::test::builtIn;
using korvel::crossword::test::builtInFileBytes;
using korvel::crossword::test::writeFile;
using korvel::test::SeededRandom;

namespace {

struct Draws {
    CrosswordRound state;
    SeededRandom random{2002};
    QStringList notices;
    int loadErrors = 0;
    QStringList named; // what the load errors and the skipped files named, in order

    Draws() { state.chooseLevel(CrosswordLevel::Level1); }

    int draw(const ProgramFolder& folder)
    {
        bool loadError = false;
        for (const auto& effect : state.drawPuzzle(random, folder)) {
            if (const auto* notice = std::get_if<effects::AllDisplayed>(&effect))
                notices << notice->items;
            if (const auto* error = std::get_if<PuzzleLoadError>(&effect)) {
                loadError = true;
                named << error->place;
            }
            if (const auto* skipped = std::get_if<PuzzleFilesSkipped>(&effect))
                named << skipped->place.split(QChar(13));
        }
        if (loadError) {
            ++loadErrors;
            return 0;
        }
        return state.puzzleNumber();
    }
};

} // namespace

class CrosswordPuzzleSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void fileNames()
    {
        QCOMPARE(puzzleFileName(CrosswordLevel::Level1, 7), QStringLiteral("Cwpge7.Fil"));
        QCOMPARE(puzzleFileName(CrosswordLevel::Level2, 20), QStringLiteral("Cwpgh20.Fil"));
    }

    // Twenty draws show every puzzle once; the twenty-first first gives the notice.
    void twentyOneDraws()
    {
        const ProgramFolder nowhere(QStringLiteral("/nonexistent"));
        for (CrosswordLevel level : {CrosswordLevel::Level1, CrosswordLevel::Level2}) {
            Draws d;
            d.state.chooseLevel(level);
            QSet<int> seen;
            for (int i = 0; i < PuzzlesPerLevel; ++i) {
                const int n = d.draw(nowhere);
                seen.insert(n);
                // The drawn puzzle is in the model with its counts.
                QCOMPARE(d.state.puzzle(), builtIn(level, n));
                QCOMPARE(d.state.wordTotal(), qint16(d.state.puzzle().wordTotal()));
                QVERIFY(d.state.wordTotal() > 0);
            }
            QCOMPARE(seen.size(), PuzzlesPerLevel);
            QVERIFY(d.notices.isEmpty());
            const int again = d.draw(nowhere);
            QCOMPARE(d.notices, QStringList{QStringLiteral("Puzzles for this Subject and Level")});
            QVERIFY(again >= 1 && again <= PuzzlesPerLevel);
            QCOMPARE(d.state.pools().pool(CrosswordSubject::AnySubject, level).usedCount,
                     qint16(1));
            // Every draw seeds the generator afresh.
            QCOMPARE(d.random.reseeds, PuzzlesPerLevel + 1);
        }
    }

    void poolsSurviveLevelAndSubjectChanges()
    {
        const ProgramFolder nowhere(QStringLiteral("/nonexistent"));
        Draws d;
        QSet<int> level1;
        for (int i = 0; i < 5; ++i)
            level1.insert(d.draw(nowhere));
        d.state.chooseLevel(CrosswordLevel::Level2);
        for (int i = 0; i < 3; ++i)
            d.draw(nowhere);
        d.state.chooseSubject(CrosswordSubject::GospelRelated);
        d.draw(nowhere); // no files: a load error, which leaves the built-in pools alone
        d.state.chooseSubject(CrosswordSubject::AnySubject);
        d.state.chooseLevel(CrosswordLevel::Level1);
        const auto& pools = d.state.pools();
        QCOMPARE(pools.pool(CrosswordSubject::AnySubject, CrosswordLevel::Level1).usedCount,
                 qint16(5));
        QCOMPARE(pools.pool(CrosswordSubject::AnySubject, CrosswordLevel::Level2).usedCount,
                 qint16(3));
        for (int i = 0; i < 15; ++i)
            QVERIFY(!level1.contains(d.draw(nowhere)));
        QVERIFY(d.notices.isEmpty());
    }

    // Only "cwpge3.fil" exists: every Level 1 draw ends with puzzle 3, the missing numbers
    // skipped without a word; from the second draw on the cycle's rest fails first, so each draw
    // brings one notice.
    void onlyOneGospelFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray bytes = builtInFileBytes(CrosswordLevel::Level1, 5);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("cwpge3.fil")), bytes));
        const ProgramFolder folder(dir.path());
        Draws d;
        d.state.chooseSubject(CrosswordSubject::GospelRelated);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(d.draw(folder), 3);
            QCOMPARE(d.state.puzzleFileName(), QStringLiteral("Cwpge3.Fil"));
            QCOMPARE(d.state.puzzle().acrossListItems(),
                     builtIn(CrosswordLevel::Level1, 5).acrossListItems());
            QCOMPARE(d.state.wordTotal(), qint16(18));
            QCOMPARE(d.notices.size(), i - 1);
        }
        QCOMPARE(d.loadErrors, 0);
    }

    // No Level 2 file: each draw tries all twenty numbers once and gives up with one load error,
    // an empty puzzle and no notice; Level 1 is not touched.
    void noGospelFileOfTheLevel()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpge1.Fil")),
                          builtInFileBytes(CrosswordLevel::Level1, 1)));
        const ProgramFolder folder(dir.path());
        Draws d;
        d.state.chooseSubject(CrosswordSubject::GospelRelated);
        QCOMPARE(d.draw(folder), 1);
        const qint16 level1Used =
            d.state.pools().pool(CrosswordSubject::GospelRelated, CrosswordLevel::Level1).usedCount;
        d.state.chooseLevel(CrosswordLevel::Level2);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            QCOMPARE(d.draw(folder), 0);
            QCOMPARE(d.loadErrors, attempt);
            QVERIFY(d.notices.isEmpty());
            QCOMPARE(d.state.puzzle(), CrosswordPuzzle());
            QCOMPARE(d.state.wordTotal(), qint16(0));
            const auto& pools = d.state.pools();
            QCOMPARE(pools.pool(CrosswordSubject::GospelRelated, CrosswordLevel::Level2).usedCount,
                     qint16(0));
            QCOMPARE(pools.failedCount(CrosswordLevel::Level2), 0);
            QCOMPARE(pools.pool(CrosswordSubject::GospelRelated, CrosswordLevel::Level1).usedCount,
                     level1Used);
        }
        // A file that turns up later is found by the next try.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("CWPGH20.FIL")),
                          builtInFileBytes(CrosswordLevel::Level2, 16)));
        QCOMPARE(d.draw(folder), 20);
        QCOMPARE(d.state.downCount(), qint16(22));
    }

    // A refused file fails like a missing one, but is named once in the opening, with the record
    // to blame; a Level 1 file is no Level 2 puzzle.
    void refusedFilesAreSkipped()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpgh1.Fil")),
                          builtInFileBytes(CrosswordLevel::Level2, 1)));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpgh2.Fil")), "\"garbage"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpgh3.Fil")),
                          builtInFileBytes(CrosswordLevel::Level1, 3)));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpgh4.Fil")),
                          builtInFileBytes(CrosswordLevel::Level2, 4) + "\"\",\"\",\"\",\"\"\r\n"));
        const ProgramFolder folder(dir.path());
        Draws d;
        d.state.chooseSubject(CrosswordSubject::GospelRelated);
        d.state.chooseLevel(CrosswordLevel::Level2);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(d.draw(folder), 1);
        QCOMPARE(d.loadErrors, 0);
        const CrosswordPuzzle four = builtIn(CrosswordLevel::Level2, 4);
        const QString lastRecord = QString::number(four.downCount + 2 + four.acrossCount + 1);
        QStringList named = d.named;
        named.sort();
        QCOMPARE(named, QStringList({QStringLiteral("Cwpgh2.Fil, record 1"),
                                     QStringLiteral("Cwpgh3.Fil, record 1"),
                                     QStringLiteral("Cwpgh4.Fil, record ") + lastRecord}));
    }

    // When no file of the level loads, the load error names the files that are there and did
    // not load, or else every name the level's files go by.
    void loadErrorNamesWhyNothingLoads()
    {
        QTemporaryDir dir;
        const ProgramFolder folder(dir.path());
        Draws d;
        d.state.chooseSubject(CrosswordSubject::GospelRelated);
        QCOMPARE(d.draw(folder), 0);
        QCOMPARE(d.named, QStringList{QStringLiteral("Cwpge1.Fil to Cwpge20.Fil")});
        QVERIFY(writeFile(dir.filePath(QStringLiteral("Cwpge9.Fil")), "\"garbage"));
        d.named.clear();
        QCOMPARE(d.draw(folder), 0);
        QCOMPARE(d.named, QStringList{QStringLiteral("Cwpge9.Fil, record 1")});
    }
};

KORVEL_TEST_CLASS(CrosswordPuzzleSourcesTest)
#include "CrosswordPuzzleSourcesTest.moc"
