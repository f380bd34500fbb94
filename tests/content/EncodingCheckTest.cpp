#include <QDir>
#include <QTest>

#include "files/ProgramFolder.h"
#include "files/TextFieldFile.h"
#include "support/TestMain.h"

using namespace korvel;
using namespace korvel::test;

// Says how each data file of content/ is read, Windows-1252 or UTF-8, and fails on a file marked
// as UTF-8 that does not hold it: its damaged characters would show as replacement marks.
class EncodingCheckTest : public QObject {
    Q_OBJECT

private slots:
    void dataFiles_data()
    {
        QTest::addColumn<QString>("file");
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        for (const QString& name : content.list(QStringLiteral("*.fil")))
            QTest::newRow(qPrintable(name)) << name;
    }

    void dataFiles()
    {
        QFETCH(QString, file);
        const ProgramFolder content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
        const FileRead read =
            content.read(file, ReadBound{kMaxContentFileBytes, PastBound::Refuse});
        QVERIFY2(read.ok(), qPrintable(file + QStringLiteral(": cannot be read")));
        const TextEncoding encoding = detectTextEncoding(read.bytes);
        qInfo("%s: %s", qPrintable(file), qPrintable(textEncodingName(encoding)));
        if (encoding == TextEncoding::Utf8) {
            const QString text = QString::fromUtf8(read.bytes);
            QVERIFY2(!text.contains(QChar::ReplacementCharacter),
                     qPrintable(file + QStringLiteral(": starts with a UTF-8 byte-order mark but "
                                                      "holds bytes that are not UTF-8")));
        }
    }
};

KORVEL_TEST_CLASS(EncodingCheckTest)
#include "EncodingCheckTest.moc"
