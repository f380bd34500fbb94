#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "support/PictureBombs.h"
#include "support/TestMain.h"
#include "widgets/PictureFile.h"

using namespace korvel;
using namespace korvel::test;

namespace {

QString writeTo(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A margin far above what reading a header costs and far below what any of the bombs costs.
constexpr long kMarginKb = 64 * 1024;

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT
private slots:
    void bombsAreNeverDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        for (const PictureBomb& bomb : pictureBombs()) {
            QTest::newRow(qPrintable(bomb.kind)) << bomb.bytes << QStringLiteral("P01.bmp");
            QTest::newRow(qPrintable(bomb.kind + QStringLiteral(", named as a JPEG")))
                << bomb.bytes << QStringLiteral("Splash1.jpg");
        }
        QTest::newRow("icon holding a PNG of 5000 x 5000") << iconPngBomb() << "2.ico";
    }

    void bombsAreNeverDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QVERIFY(bytes.size() < 2048);
        QTemporaryDir dir;
        const QString path = writeTo(dir, name, bytes);
        QVERIFY(!path.isEmpty());
        const PeakWatch peak;

        PictureFile file(path);
        QVERIFY(!file.usable());
        QVERIFY(!file.size().isValid());
        QVERIFY(file.read().isNull());
        QVERIFY(readPicture(path).isNull());
        QVERIFY(readPicture(path, QSize(100, 80)).isNull());
        QVERIFY(readIcon(path).isNull());
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(PictureFile(&buffer).read(QSize(10, 10)).isNull());

        QVERIFY(peak.grewLessThan(kMarginKb));
    }

    void boundIsOnThePixelsTheHeaderClaims_data()
    {
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the bound, square") << QSize(4096, 4096) << true;
        QTest::newRow("one column more") << QSize(4097, 4096) << false;
        QTest::newRow("the bound, one row") << QSize(16384, 1024) << true;
        QTest::newRow("just past it") << QSize(4100, 4093) << false;
        QTest::newRow("wide and short") << QSize(60000, 300) << false;
    }

    void boundIsOnThePixelsTheHeaderClaims()
    {
        QFETCH(QSize, claimed);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString path = writeTo(dir, "claim.png", pngBomb(claimed.width(), claimed.height()));
        const PictureFile file(path);
        QCOMPARE(file.usable(), usable);
        QCOMPARE(file.size(), usable ? claimed : QSize());
    }

    void missingAndUnreadablePicturesAreNotUsable()
    {
        QTemporaryDir dir;
        QVERIFY(!PictureFile(QString()).usable());
        QVERIFY(!PictureFile(dir.filePath("none.bmp")).usable());
        QVERIFY(!PictureFile(writeTo(dir, "text.bmp", "not a picture at all")).usable());
        QVERIFY(!PictureFile(writeTo(dir, "empty.jpg", {})).usable());
        QVERIFY(readIcon(dir.filePath("none.ico")).isNull());
    }

    // A picture is decoded at the size it is shown, and never larger than its own size.
    void decodedAtTheSizeShown_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("decoded");
        for (const char* format : {"BMP", "JPG", "PNG"}) {
            const QByteArray f(format);
            QTest::newRow(format + QByteArray(", own size")) << f << QSize() << QSize(400, 300);
            QTest::newRow(format + QByteArray(", smaller"))
                << f << QSize(100, 75) << QSize(100, 75);
            QTest::newRow(format + QByteArray(", larger"))
                << f << QSize(800, 600) << QSize(400, 300);
            QTest::newRow(format + QByteArray(", wider only"))
                << f << QSize(1000, 50) << QSize(400, 50);
        }
    }

    void decodedAtTheSizeShown()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, shown);
        QFETCH(QSize, decoded);
        QTemporaryDir dir;
        const QString path =
            writeTo(dir, QStringLiteral("picture.") + QString::fromLatin1(format).toLower(),
                    plainPicture(QSize(400, 300), format.constData()));
        PictureFile file(path);
        QVERIFY(file.usable());
        QCOMPARE(file.size(), QSize(400, 300));
        const QImage picture = file.read(shown);
        QCOMPARE(picture.size(), decoded);
        // Read once: the reader is gone with the first decode.
        QVERIFY(file.read(shown).isNull());
    }

    void iconsHoldEveryPictureOfTheirFile()
    {
        QTemporaryDir dir;
        QImage square(32, 32, QImage::Format_ARGB32);
        square.fill(Qt::darkBlue);
        QVERIFY(square.save(dir.filePath("app.ico"), "ICO"));
        const QIcon icon = readIcon(dir.filePath("app.ico"));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});

        // A picture of another format given as an icon is kept at an icon's size.
        const QString large = writeTo(dir, "large.ico", plainPicture(QSize(1000, 800), "PNG"));
        const QIcon fromPicture = readIcon(large);
        QVERIFY(!fromPicture.isNull());
        QCOMPARE(fromPicture.availableSizes(), QList<QSize>{QSize(256, 204)});
    }
};

KORVEL_TEST_CLASS(PictureFileTest)
#include "PictureFileTest.moc"
