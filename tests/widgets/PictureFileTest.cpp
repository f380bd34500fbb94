#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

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

// The bytes of a picture, counting what its reader takes; once `givenUpAt` bytes are taken, it
// gives the decode up, as another thread does.
class CountingBuffer : public QBuffer {
public:
    explicit CountingBuffer(const QByteArray& bytes, std::atomic_bool* givenUp = nullptr,
                            qint64 givenUpAt = 0)
        : m_givenUp(givenUp), m_givenUpAt(givenUpAt)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 taken() const { return m_taken; }
    qint64 takenAfterGivingUp() const { return m_takenAfter; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        const bool after = m_givenUp && *m_givenUp;
        const qint64 read = QBuffer::readData(data, most);
        m_taken += std::max<qint64>(read, 0);
        if (after)
            m_takenAfter += std::max<qint64>(read, 0);
        if (m_givenUp && m_taken >= m_givenUpAt)
            *m_givenUp = true;
        return read;
    }

private:
    std::atomic_bool* m_givenUp;
    qint64 m_givenUpAt;
    qint64 m_taken = 0;
    qint64 m_takenAfter = 0;
};

// A picture of noise, which no format compresses much: its file is read in many pieces.
QByteArray noisyPicture(const char* format, bool progressive = false)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    QRandomGenerator random(55);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return out;
}

// A progressive JPEG as a camera or an editor writes one: ten scans.
QByteArray progressivePicture()
{
    return noisyPicture("jpeg", true);
}

// `jpeg` with a comment segment after its start that holds `note`.
QByteArray withNote(QByteArray jpeg, const QByteArray& note)
{
    QByteArray segment("\xff\xfe", 2);
    segment.append(char((note.size() + 2) >> 8));
    segment.append(char((note.size() + 2) & 0xff));
    return jpeg.insert(2, segment + note);
}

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
        QTest::newRow("the longest side") << QSize(8192, 2048) << true;
        QTest::newRow("the longest side, standing") << QSize(1, 8192) << true;
        QTest::newRow("one pixel longer") << QSize(8193, 1) << false;
        QTest::newRow("the area of the bound, one row") << QSize(16384, 1024) << false;
        QTest::newRow("a column within the area") << QSize(1, 16777216) << false;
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

    // A progressive JPEG is decoded scan by scan over its whole picture: one of more scans than any
    // real picture has is refused before its decoder runs, and the count stops at the bound.
    void jpegScansAreBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("usable");
        QTest::newRow("a real progressive picture") << progressivePicture() << true;
        QTest::newRow("the bound") << jpegWithScans(64, kJpegScanBound) << true;
        QTest::newRow("one scan more") << jpegWithScans(64, kJpegScanBound + 1) << false;
        QTest::newRow("4096 x 4096 in 16 KB of scans") << jpegWithScans(4096, 1610) << false;
        QTest::newRow("4096 x 4096 in 1 MB of scans") << jpegWithScans(4096, 104800) << false;
        // Markers inside a segment (a camera keeps a small JPEG in its notes) are no scans.
        QTest::newRow("scan markers in a note")
            << withNote(progressivePicture(), QByteArray("\xff\xda\x00\x02", 4).repeated(200))
            << true;
    }

    void jpegScansAreBounded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, usable);
        CountingBuffer device(bytes);
        const PeakWatch peak;

        PictureFile file(&device);
        QCOMPARE(file.usable(), usable);
        QVERIFY2(device.taken() < 256 * 1024, qPrintable(QString::number(device.taken())));
        QCOMPARE(file.read(QSize(32, 32)).isNull(), !usable);
        // Decoded, the 4096 x 4096 pictures' coefficients alone take 32 MB.
        QVERIFY(peak.grewLessThan());
    }

    // A file larger than any picture of its kind is not read at all.
    void filesLargerThanTheirKindAreNotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        const qint64 picture = readBound(FileKind::Picture).bytes;
        const qint64 icon = readBound(FileKind::WindowIcon).bytes;
        QTest::newRow("a picture at the bound") << "Splash1.jpg" << picture << true;
        QTest::newRow("a picture past it") << "Splash1.jpg" << picture + 1 << false;
        QTest::newRow("an icon at the bound") << "2.ico" << icon << true;
        QTest::newRow("an icon past it") << "2.ico" << icon + 1 << false;
    }

    void filesLargerThanTheirKindAreNotRead()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QImage square(32, 32, QImage::Format_ARGB32);
        square.fill(Qt::darkBlue);
        QVERIFY(square.save(path, name.endsWith(QLatin1String(".ico")) ? "ICO" : "PNG"));
        // Padded after the picture's end, where readers do not look; sparse, so nothing is written.
        QFile file(path);
        QVERIFY(file.resize(size));
        if (name.endsWith(QLatin1String(".ico"))) {
            QCOMPARE(!readIcon(path).isNull(), read);
        } else {
            QCOMPARE(PictureFile(path).usable(), read);
            QCOMPARE(!readPicture(path, QSize(16, 16)).isNull(), read);
        }
    }

    // Given up while it runs (the program quits), a decode reads nothing more of its file and
    // ends, whatever the format.
    void givenUpMidwayReadsNoMore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char* format : {"BMP", "JPG", "PNG"})
            QTest::newRow(format) << noisyPicture(format);
        QTest::newRow("progressive JPEG") << progressivePicture();
    }

    void givenUpMidwayReadsNoMore()
    {
        QFETCH(QByteArray, bytes);
        CountingBuffer whole(bytes);
        PictureFile wholeFile(&whole);
        const qint64 header = whole.taken();
        QVERIFY(!wholeFile.read().isNull());
        const qint64 decode = whole.taken() - header;

        std::atomic_bool givenUp{false};
        CountingBuffer device(bytes, &givenUp, header + decode / 2);
        PictureFile file(&device, &givenUp);
        QVERIFY(file.usable());
        file.read();
        QVERIFY(givenUp);
        QCOMPARE(device.takenAfterGivingUp(), 0);
        QVERIFY(device.taken() < whole.taken());
    }

    void decodedOnAThreadOfItsOwn()
    {
        QTemporaryDir dir;
        const QString path = writeTo(dir, "Splash1.jpg", plainPicture(QSize(400, 300), "JPG"));
        PictureDecode decode(path, QSize(100, 75));
        // A bound on the wait, far past any decode of a real picture; not a timing.
        QCOMPARE(decode.take(std::chrono::minutes(1)).size(), QSize(100, 75));
        QVERIFY(decode.take(std::chrono::minutes(1)).isNull()); // taken once
    }

    // A picture not decoded within the wait is given up: the window goes without it, and quitting
    // does not wait for it. A pipe that nobody writes to is a file whose decode never ends.
    void notDecodedInTimeIsGivenUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Splash1.jpg");
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        auto decode = std::make_unique<PictureDecode>(path, QSize(100, 75));
        QVERIFY(decode->take(std::chrono::milliseconds(10)).isNull());
        // Opened at both ends, the pipe would hold a reader until its writer wrote or closed.
        QFile writer(path);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        decode.reset();
        QVERIFY(decode == nullptr);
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
