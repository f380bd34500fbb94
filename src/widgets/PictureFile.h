#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QImageReader;
class QIODevice;

namespace korvel {

// Every picture the program reads from its folder (question, event, map and president pictures,
// the picture pop-up, the splash, wallpapers, window icons) goes through here. Its header is read
// first, and a picture whose header claims more pixels than this is never decoded, whatever the
// size of its file: a file of a few hundred bytes can claim billions of pixels, and some decoders
// hold the whole picture even when asked for a small one.
inline constexpr qint64 kPicturePixelBound = qint64(4096) * 4096;

// No image reader of the program allocates more than this for one picture: 8 bytes a pixel of the
// bound, the most any format decodes to. Set for every reader of the process at the first picture.
inline constexpr int kPictureAllocationLimitMb = int(kPicturePixelBound * 8 / (1024 * 1024));

// Whether a picture of `size` pixels is within the bound.
bool withinPictureBound(const QSize& size);

// One picture file, opened at its header only.
class PictureFile {
public:
    // The picture at `path`; an empty path is a missing picture.
    explicit PictureFile(const QString& path);
    // The picture `device` holds (kept open by the caller while this lives).
    explicit PictureFile(QIODevice* device);
    ~PictureFile();
    PictureFile(PictureFile&&) noexcept;
    PictureFile& operator=(PictureFile&&) noexcept;

    // Its header read, a size in it, and that size within the bound.
    bool usable() const { return m_size.isValid(); }
    // Its own size in pixels; invalid when it is not usable.
    QSize size() const { return m_size; }
    // The picture decoded at `shown` pixels, or at its own size where that is smaller in a
    // direction (an empty `shown`: at its own size). Null when it is not usable or does not
    // decode. A file is decoded once.
    QImage read(const QSize& shown = {});

private:
    void readHeader(QIODevice* device);

    std::unique_ptr<QImageReader> m_reader;
    QSize m_size;
};

// The picture at `path` decoded at `shown` (PictureFile::read); null when it is missing, cannot be
// read, or claims more than the bound.
QImage readPicture(const QString& path, const QSize& shown = {});

// The window icon at `path`: every picture of the file, each within the bound and all of them
// together too. A null icon when the file is missing, or one of its pictures cannot be read or
// claims too much.
QIcon readIcon(const QString& path);

} // namespace korvel
