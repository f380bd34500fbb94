#include <QFile>
#include <QTest>

#include "content/BankCheck.h"
#include "files/ProgramFolder.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

// Runs the content rules over the repository's content folder, so a bank that the program would
// reject, or that would ask a broken question, fails the build's tests.
class ContentCheckTest : public QObject {
    Q_OBJECT

private slots:
    void questionBanks_data();
    void questionBanks();
};

void ContentCheckTest::questionBanks_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& name : KnownBankFiles())
        QTest::newRow(qPrintable(name)) << name;
}

void ContentCheckTest::questionBanks()
{
    QFETCH(QString, file);
    const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
    const QString path = content.find(file);
    if (path.isEmpty())
        QSKIP(qPrintable(file + QStringLiteral(" is not in content/ yet")));
    QFile f(path);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList problems = CheckBankFile(file, f.readAll());
    QVERIFY2(problems.isEmpty(),
             qPrintable(file + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "))));
}

KORVEL_TEST_CLASS(ContentCheckTest)
#include "ContentCheckTest.moc"
