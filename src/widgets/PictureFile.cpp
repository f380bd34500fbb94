#include "PictureFile.h"

#include <QFile>
#include <QIODevice>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace korvel {

static_assert(readBound(FileKind::Picture).bytes >= kPicturePixelBound * 3,
              "a picture within the pixel bound, uncompressed, is within the byte bound");

namespace {

// An icon file holds a few sizes of one small picture: more, or larger, is not an icon.
constexpr int kMaxIconImages = 64;
constexpr int kMaxIconSide = 256;
constexpr quint32 kMaxIconImageBytes = 1024 * 1024;
// A picture given as an icon in another format is kept at most this large.
constexpr int kIconPictureSide = 256;

void limitEveryReader()
{
    // Once for the process, before the first picture is read (thread-safe as a static's start).
    static const bool limited = [] {
        QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
        return true;
    }();
    Q_UNUSED(limited);
}

bool isIconFormat(const QByteArray& format)
{
    return format == "ico" || format == "cur";
}

// The bytes of a picture file as its reader sees them: no more than the bound of the file's kind,
// and none once the decode is given up.
class PictureBytes final : public QIODevice {
public:
    PictureBytes(QIODevice& source, qint64 bound, const std::atomic_bool* givenUp)
        : m_source(source), m_bound(bound), m_givenUp(givenUp)
    {
        // A file that can be read again from any place needs no buffer of ours; a pipe does, for
        // the reader to look at its start before it decodes.
        if (m_source.isSequential()) {
            QIODevice::open(QIODevice::ReadOnly);
        } else {
            QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
            QIODevice::seek(m_source.pos());
        }
    }

    bool isSequential() const override { return m_source.isSequential(); }
    qint64 size() const override { return std::min(m_source.size(), m_bound); }
    bool seek(qint64 pos) override { return m_source.seek(pos) && QIODevice::seek(pos); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (m_givenUp && m_givenUp->load())
            return 0;
        const qint64 at = isSequential() ? m_taken : m_source.pos();
        const qint64 room = std::min(most, m_bound - at);
        if (room <= 0)
            return 0;
        const qint64 taken = m_source.read(data, room);
        if (taken > 0)
            m_taken += taken;
        return taken;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_source;
    qint64 m_bound;
    const std::atomic_bool* m_givenUp;
    qint64 m_taken = 0;
};

// A device's bytes one at a time, read a chunk ahead.
class ByteWalk {
public:
    explicit ByteWalk(QIODevice& device) : m_device(device) {}

    // The next byte, or -1 at the end.
    int next()
    {
        if (m_at == m_chunk.size() && !refill())
            return -1;
        return quint8(m_chunk[m_at++]);
    }
    // Passes over `count` bytes; false when the device ends first.
    bool skip(qint64 count)
    {
        while (count > 0) {
            if (m_at == m_chunk.size() && !refill())
                return false;
            const qint64 step = std::min<qint64>(count, m_chunk.size() - m_at);
            m_at += step;
            count -= step;
        }
        return true;
    }

private:
    bool refill()
    {
        m_chunk = m_device.read(64 * 1024);
        m_at = 0;
        return !m_chunk.isEmpty();
    }

    QIODevice& m_device;
    QByteArray m_chunk;
    qsizetype m_at = 0;
};

// How many scans the JPEG at the device's start holds, counted up to one more than `most` by its
// markers, as a decoder meets them: a scan's coded data holds no marker (a coded 0xFF is followed
// by 0), and whatever follows the end-of-picture marker is not read.
int jpegScans(QIODevice& device, int most)
{
    ByteWalk bytes(device);
    if (bytes.next() != 0xFF || bytes.next() != 0xD8)
        return 0;
    int scans = 0;
    for (;;) {
        int code = 0;
        while (code == 0) {
            int b = bytes.next();
            if (b == 0xFF) {
                do
                    b = bytes.next();
                while (b == 0xFF);
                code = b;
            }
            if (b < 0)
                return scans;
        }
        constexpr int kEndOfPicture = 0xD9;
        constexpr int kStartOfScan = 0xDA;
        if (code == kEndOfPicture)
            return scans;
        // The restart markers, a start of picture and TEM stand alone; every other has a length.
        if ((code >= 0xD0 && code <= 0xD8) || code == 0x01)
            continue;
        const int high = bytes.next();
        const int low = bytes.next();
        if (low < 0)
            return scans;
        if (code == kStartOfScan && ++scans > most)
            return scans;
        if (!bytes.skip(((high << 8) | low) - 2))
            return scans;
    }
}

// Whether the JPEG `device` holds is within the scan bound; the device is left where it was.
bool jpegScansWithinBound(QIODevice& device)
{
    const qint64 at = device.pos();
    if (!device.seek(0))
        return false;
    const bool fits = jpegScans(device, kJpegScanBound) <= kJpegScanBound;
    device.seek(at);
    return fits;
}

// Reads `size` bytes at `offset` of `device`; fewer when the device ends first.
QByteArray readAt(QIODevice& device, qint64 offset, qint64 size)
{
    if (offset < 0 || !device.seek(offset))
        return {};
    return device.read(size);
}

// The icon file's own directory and each picture's header: Qt reports the directory's sizes,
// but a picture inside may be a PNG that claims any size of its own.
bool iconImagesWithinBound(QIODevice& device, qint64 start)
{
    const QByteArray head = readAt(device, start, 6);
    if (head.size() < 6)
        return false;
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const int count = qFromLittleEndian<quint16>(h + 4);
    if (count < 1 || count > kMaxIconImages)
        return false;
    const QByteArray directory = readAt(device, start + 6, qint64(count) * 16);
    if (directory.size() < count * 16)
        return false;
    static constexpr std::array<uchar, 8> pngMagic{137, 80, 78, 71, 13, 10, 26, 10};
    for (int i = 0; i < count; ++i) {
        const auto* e = reinterpret_cast<const uchar*>(directory.constData()) + i * 16;
        const quint32 bytes = qFromLittleEndian<quint32>(e + 8);
        const quint32 offset = qFromLittleEndian<quint32>(e + 12);
        if (bytes > kMaxIconImageBytes)
            return false;
        const QByteArray picture = readAt(device, start + offset, 24);
        if (picture.size() < 24)
            return false;
        const auto* p = reinterpret_cast<const uchar*>(picture.constData());
        qint64 width = 0;
        qint64 height = 0;
        if (std::equal(pngMagic.begin(), pngMagic.end(), p)) {
            // The PNG's first chunk is its header: width and height, big-endian.
            width = qFromBigEndian<quint32>(p + 16);
            height = qFromBigEndian<quint32>(p + 20);
        } else {
            // A bitmap's info header; its height counts the mask below the picture.
            width = std::abs(qint64(qFromLittleEndian<qint32>(p + 4)));
            height = std::abs(qint64(qFromLittleEndian<qint32>(p + 8))) / 2;
        }
        if (width > kMaxIconSide || height > kMaxIconSide)
            return false;
    }
    return true;
}

} // namespace

bool withinPictureBound(const QSize& size)
{
    return size.isValid() && !size.isEmpty() && size.width() <= kPictureSideBound &&
           size.height() <= kPictureSideBound &&
           qint64(size.width()) * size.height() <= kPicturePixelBound;
}

PictureFile::PictureFile(const QString& path, FileKind kind, const std::atomic_bool* givenUp)
{
    if (path.isEmpty())
        return;
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly))
        return;
    open(m_file.get(), kind, givenUp);
}

PictureFile::PictureFile(QIODevice* device, const std::atomic_bool* givenUp)
{
    if (device)
        open(device, FileKind::Picture, givenUp);
}

PictureFile::~PictureFile() = default;
PictureFile::PictureFile(PictureFile&&) noexcept = default;
PictureFile& PictureFile::operator=(PictureFile&&) noexcept = default;

void PictureFile::open(QIODevice* source, FileKind kind, const std::atomic_bool* givenUp)
{
    // A file larger than any picture of its kind is not read at all; one that grows while it is
    // read ends, for its reader, at the bound.
    const qint64 bound = readBound(kind).bytes;
    if (!source->isSequential() && source->size() > bound)
        return;
    m_bytes = std::make_unique<PictureBytes>(*source, bound, givenUp);
    m_reader = std::make_unique<QImageReader>(m_bytes.get());
    readHeader();
}

void PictureFile::readHeader()
{
    limitEveryReader();
    // The reader's handler must know the content, not only the name (a handler chosen by the
    // name alone reads whatever the file holds): asked first, while the file is at its start.
    // And a format that gives no size before decoding is not decoded at all.
    const QByteArray format = m_reader->format();
    if (format.isEmpty())
        return;
    const QSize size = m_reader->size();
    if (!withinPictureBound(size))
        return;
    if (format == "jpeg" && !jpegScansWithinBound(*m_bytes))
        return;
    if (isIconFormat(format)) {
        const qint64 at = m_bytes->pos();
        const bool fits = iconImagesWithinBound(*m_bytes, 0);
        m_bytes->seek(at);
        if (!fits)
            return;
    }
    m_size = size;
}

QImage PictureFile::read(const QSize& shown)
{
    if (!usable() || !m_reader)
        return {};
    const QSize target = shown.isEmpty() ? m_size
                                         : QSize(std::clamp(shown.width(), 1, m_size.width()),
                                                 std::clamp(shown.height(), 1, m_size.height()));
    if (target != m_size)
        m_reader->setScaledSize(target);
    QImage picture = m_reader->read();
    m_reader.reset();
    m_bytes.reset();
    m_file.reset();
    return picture;
}

QImage readPicture(const QString& path, const QSize& shown)
{
    PictureFile file(path);
    return file.read(shown);
}

QIcon readIcon(const QString& path)
{
    PictureFile file(path, FileKind::WindowIcon);
    if (!file.usable())
        return {};
    QImageReader reader(path);
    if (!isIconFormat(reader.format())) {
        const QSize own = file.size();
        const QSize shown = own.scaled(QSize(kIconPictureSide, kIconPictureSide).boundedTo(own),
                                       Qt::KeepAspectRatio);
        const QImage picture = file.read(shown);
        return picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture));
    }
    // Every size the icon file holds, each checked above; the window system takes the one it needs.
    QIcon icon;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage picture = reader.read();
        if (!picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

PictureDecode::PictureDecode(const QString& path, const QSize& shown)
    : m_picture(std::async(std::launch::async, [this, path, shown] {
          PictureFile file(path, FileKind::Picture, &m_givenUp);
          return file.read(shown);
      }))
{
}

PictureDecode::~PictureDecode()
{
    giveUp();
    if (m_picture.valid())
        m_picture.wait();
}

QImage PictureDecode::take(std::chrono::milliseconds wait)
{
    if (!m_picture.valid())
        return {};
    if (m_picture.wait_for(wait) != std::future_status::ready) {
        giveUp();
        return {};
    }
    return m_picture.get();
}

} // namespace korvel
