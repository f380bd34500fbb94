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
    return size.isValid() && !size.isEmpty() &&
           qint64(size.width()) * size.height() <= kPicturePixelBound;
}

PictureFile::PictureFile(const QString& path)
{
    if (path.isEmpty())
        return;
    m_reader = std::make_unique<QImageReader>(path);
    readHeader(nullptr);
}

PictureFile::PictureFile(QIODevice* device)
{
    if (!device)
        return;
    m_reader = std::make_unique<QImageReader>(device);
    readHeader(device);
}

PictureFile::~PictureFile() = default;
PictureFile::PictureFile(PictureFile&&) noexcept = default;
PictureFile& PictureFile::operator=(PictureFile&&) noexcept = default;

void PictureFile::readHeader(QIODevice* device)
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
    if (isIconFormat(format)) {
        if (device) {
            const qint64 at = device->pos();
            const bool fits = iconImagesWithinBound(*device, 0);
            device->seek(at);
            if (!fits)
                return;
        } else {
            QFile file(m_reader->fileName());
            if (!file.open(QIODevice::ReadOnly) || !iconImagesWithinBound(file, 0))
                return;
        }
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
    return picture;
}

QImage readPicture(const QString& path, const QSize& shown)
{
    PictureFile file(path);
    return file.read(shown);
}

QIcon readIcon(const QString& path)
{
    PictureFile file(path);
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

} // namespace korvel
