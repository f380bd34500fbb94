#include <QFile>
#include <QTest>

#include "activities/wordgames/engine/ScrambleWords.h"
#include "files/ProgramFolder.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::wordgames;

// The word scrambler's two word files in content/: loaded with the window's reader and held to
// the format's rules, so a broken file fails here and not in the program.
class ScramblerWordsCheckTest : public QObject {
    Q_OBJECT
private slots:
    void wordFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Wsctxt.Fil") << QStringLiteral("Wsctxt.Fil");
        QTest::newRow("WscOtxt.Fil") << QStringLiteral("WscOtxt.Fil");
    }
    void wordFiles()
    {
        QFETCH(QString, file);
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        const QString path = content.find(file);
        QVERIFY2(!path.isEmpty(), qPrintable(file + QStringLiteral(" is missing")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QStringList problems = checkScrambleWordFile(bytes);
        QVERIFY2(problems.isEmpty(), qPrintable(file + QStringLiteral(":\n  ") +
                                                problems.join(QStringLiteral("\n  "))));
        const ScrambleLevels levels = readScrambleWords(bytes);
        for (int level = 1; level <= ScrambleLevelCount; ++level)
            QVERIFY2(levels.count(level) >= 5, qPrintable(QString::number(level)));
    }
};

KORVEL_TEST_CLASS(ScramblerWordsCheckTest)
#include "ScramblerWordsCheckTest.moc"
