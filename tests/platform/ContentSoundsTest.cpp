#include <QDir>
#include <QFile>
#include <QTest>

#include "platform/WavFile.h"
#include "support/TestMain.h"

using namespace korvel;

// The sounds shipped in content/: every one the program asks for by name is there, and each one
// is a short plain PCM sound the sound service plays and the sound settings can store.
class ContentSoundsTest : public QObject {
    Q_OBJECT

private slots:
    void welcomeAndExitSoundsExist();
    void everySoundIsShortPlainPcm();
};

namespace {
const QDir content(QStringLiteral(KORVEL_SOURCE_DIR "/content"));
}

void ContentSoundsTest::welcomeAndExitSoundsExist()
{
    for (int n = 1; n <= 8; ++n)
        QVERIFY2(content.exists(QStringLiteral("Start%1.wa1").arg(n)),
                 qPrintable(QString::number(n)));
    for (int n = 1; n <= 11; ++n)
        QVERIFY2(content.exists(QStringLiteral("GEnd%1.wa1").arg(n)),
                 qPrintable(QString::number(n)));
    QVERIFY(!content.entryList({QStringLiteral("*.wav")}, QDir::Files).isEmpty());
    QVERIFY(!content.entryList({QStringLiteral("*.waw")}, QDir::Files).isEmpty());
}

void ContentSoundsTest::everySoundIsShortPlainPcm()
{
    qint64 total = 0;
    const QStringList names = content.entryList(
        {QStringLiteral("*.wa1"), QStringLiteral("*.wav"), QStringLiteral("*.waw")}, QDir::Files);
    for (const QString& name : names) {
        // The sound settings store a file name in a record of 18 characters.
        QVERIFY2(name.size() <= 18, qPrintable(name));
        QFile file(content.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        total += bytes.size();
        const WavParseResult parsed = parseWav(std::span(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
        QVERIFY2(parsed.ok(), qPrintable(name));
        QCOMPARE(parsed.sound.channels, 1);
        QCOMPARE(parsed.sound.bitsPerSample, 16);
        QVERIFY2(parsed.sound.sampleRate <= 22050, qPrintable(name));
        const double seconds = parsed.sound.seconds();
        QVERIFY2(seconds >= 0.1 && seconds <= 2.0,
                 qPrintable(QStringLiteral("%1: %2 s").arg(name).arg(seconds)));
    }
    QVERIFY2(total < 1500 * 1024, qPrintable(QString::number(total)));
}

KORVEL_TEST_CLASS(ContentSoundsTest)
#include "ContentSoundsTest.moc"
