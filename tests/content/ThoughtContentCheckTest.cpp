/*
 * Finds each shipped thought file in content/ through ProgramFolder and reads its bytes. It runs
 * them through checkThoughtFile's format rules and then parses them with readThoughtFile. Each
 * data row pairs a file name with its humorous flag, and both calls receive that flag. The parsed
 * texts and rests are then checked against the counts the format implies.
 */
#include <QFile>
#include <QTest>

#include "activities/thoughts/engine/ThoughtFile.h"
#include "files/ProgramFolder.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::thoughts;

// Both thought files of content/ must read in full with the window's reader and pass the
// format rules.
class ThoughtContentCheckTest : public QObject {
    Q_OBJECT

private slots:
    void thoughtFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("humorous");
        QTest::newRow("general") << "Thought1.Fil" << false;
        QTest::newRow("humorous") << "Thought2.Fil" << true;
    }
    void thoughtFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, humorous);
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        const QString path = content.find(file);
        // An empty path means find() located no file of that name, so the name itself is the
        // failure message.
        QVERIFY2(!path.isEmpty(), qPrintable(file));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = f.readAll();
        const QStringList problems = checkThoughtFile(bytes, humorous);
        // Every problem the checker reports is listed, one per indented line, under the file name.
        QVERIFY2(problems.isEmpty(), qPrintable(file + QStringLiteral(":\n  ") +
                                                problems.join(QStringLiteral("\n  "))));
        const ThoughtFile read = readThoughtFile(bytes, humorous);
        QVERIFY(read.texts.size() >= 10);
        // Only the humorous file pairs each text with a rest; the general file's reader yields no
        // rests at all.
        QCOMPARE(read.rests.size(), humorous ? read.texts.size() : 0);
        for (const QString& text : read.texts)
            QVERIFY2(!text.contains(QLatin1Char('*')), qPrintable(text));
    }
};

KORVEL_TEST_CLASS(ThoughtContentCheckTest)
#include "ThoughtContentCheckTest.moc"
