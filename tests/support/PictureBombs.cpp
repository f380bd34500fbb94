#include "PictureBombs.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>
#include <QtEndian>
#include <sys/resource.h>

namespace korvel::test {

namespace {

void appendLe16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void appendLe32(QByteArray& out, quint32 v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xff));
}

void appendBe32(QByteArray& out, quint32 v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((v >> shift) & 0xff));
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendPngChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendBe32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out.append(typed);
    appendBe32(out, crc32(typed));
}

} // namespace

QByteArray bmpRleBomb(int side)
{
    return bmpRleBomb(side, side);
}

QByteArray bmpRleBomb(int width, int height)
{
    constexpr int headers = 14 + 40;
    constexpr int palette = 256 * 4;
    const QByteArray pixels("\x00\x01", 2); // the end of the picture, at once
    QByteArray out("BM");
    appendLe32(out, quint32(headers + palette + pixels.size()));
    appendLe32(out, 0);
    appendLe32(out, headers + palette);
    appendLe32(out, 40);
    appendLe32(out, quint32(width));
    appendLe32(out, quint32(height));
    appendLe16(out, 1); // planes
    appendLe16(out, 8); // bits a pixel
    appendLe32(out, 1); // run-length encoded, 8 bits
    appendLe32(out, quint32(pixels.size()));
    appendLe32(out, 2835);
    appendLe32(out, 2835);
    appendLe32(out, 256);
    appendLe32(out, 0);
    for (int i = 0; i < 256; ++i)
        appendLe32(out, quint32(i * 0x010101));
    out.append(pixels);
    return out;
}

QByteArray progressiveJpegBomb(int side)
{
    QImage small(8, 8, QImage::Format_Grayscale8);
    small.fill(128);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(10);
    if (!writer.write(small))
        return {};
    // The progressive frame header: marker, length, precision, then height and width.
    const qsizetype frame = out.indexOf(QByteArray("\xff\xc2", 2));
    if (frame < 0)
        return {};
    qToBigEndian(quint16(side), out.data() + frame + 5);
    qToBigEndian(quint16(side), out.data() + frame + 7);
    return out;
}

QByteArray jpegWithScans(int side, int scans)
{
    QByteArray out = progressiveJpegBomb(side);
    const QByteArray end("\xff\xd9", 2);
    // A refinement of the first scan's DC values, with no coded data.
    const QByteArray scan("\xff\xda\x00\x08\x01\x01\x00\x00\x00\x10", 10);
    if (!out.endsWith(end))
        return {};
    out.chop(end.size());
    for (qsizetype own = out.count(scan.left(2)); own < scans; ++own)
        out += scan;
    return out + end;
}

QByteArray pngBomb(int width, int height)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBe32(header, quint32(width));
    appendBe32(header, quint32(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    appendPngChunk(out, "IHDR", header);
    // One zlib block that holds one byte: a row's filter type, and nothing more.
    QByteArray compressed = qCompress(QByteArray(1, '\0'));
    appendPngChunk(out, "IDAT", compressed.mid(4));
    appendPngChunk(out, "IEND", {});
    return out;
}

QByteArray iconPngBomb(int side)
{
    const QByteArray png = pngBomb(side, side);
    QByteArray out;
    appendLe16(out, 0);
    appendLe16(out, 1);  // an icon
    appendLe16(out, 1);  // one picture
    out.append(char(0)); // 256 wide, says the directory
    out.append(char(0)); // and 256 high
    out.append(char(0));
    out.append(char(0));
    appendLe16(out, 1);
    appendLe16(out, 32);
    appendLe32(out, quint32(png.size()));
    appendLe32(out, 6 + 16);
    out.append(png);
    return out;
}

QList<PictureBomb> pictureBombs()
{
    return {
        {QStringLiteral("run-length bitmap of 5600 x 5600"), bmpRleBomb()},
        {QStringLiteral("progressive JPEG of 40000 x 40000"), progressiveJpegBomb()},
        {QStringLiteral("PNG of 60000 x 60000"), pngBomb()},
        {QStringLiteral("run-length bitmap of 1 x 16777216"), bmpRleBomb(1, 16777216)},
        {QStringLiteral("run-length bitmap of 16777216 x 1"), bmpRleBomb(16777216, 1)},
        {QStringLiteral("progressive JPEG of 4096 x 4096 in 170 scans"), jpegWithScans(4096, 170)}};
}

void addPictureBombRows()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const PictureBomb& bomb : pictureBombs())
        QTest::newRow(qPrintable(bomb.kind)) << bomb.bytes;
}

QByteArray plainPicture(const QSize& size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return out;
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool PeakWatch::grewLessThan(long marginKb) const
{
    const long grown = grownKb();
    if (grown >= marginKb)
        qWarning("the peak resident size grew by %ld KB", grown);
    return grown < marginKb;
}

} // namespace korvel::test
