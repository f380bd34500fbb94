#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "files/FileBounds.h"

class QImageReader;
class QIODevice;

namespace korvel {

// Every picture the program reads from its folder (question, event, map and president pictures,
// the picture pop-up, the splash, wallpapers, window icons) goes through here. Its header is read
// first, and a picture whose header claims more pixels than this is never decoded, whatever the
// size of its file: a file of a few hundred bytes can claim billions of pixels, and some decoders
// hold the whole picture even when asked for a small one.
inline constexpr qint64 kPicturePixelBound = qint64(4096) * 4096;
// Nor one with a side longer than this: a row of sixteen million pixels is within the pixel bound
// but no picture a window can show, and a window that lays out by a picture's own size would make
// boxes past what the window system and Qt's scaling handle.
inline constexpr int kPictureSideBound = 8192;
// Nor a JPEG of more scans than this. A progressive JPEG is decoded scan by scan over the whole
// picture: real ones have about ten scans, while a file of empty scans costs the decoder a pass
// over the picture for every ten bytes.
inline constexpr int kJpegScanBound = 100;

// No image reader of the program allocates more than this for one picture: 8 bytes a pixel of the
// bound, the most any format decodes to. Set for every reader of the process at the first picture.
inline constexpr int kPictureAllocationLimitMb = int(kPicturePixelBound * 8 / (1024 * 1024));

// Whether a picture of `size` pixels is within the bound, in area and in each side.
bool withinPictureBound(const QSize& size);

// One picture file, opened at its header only.
class PictureFile {
public:
    // The picture at `path`, a file of `kind` (FileKind::Picture or FileKind::WindowIcon): a file
    // larger than its kind's read bound is not read at all. An empty path is a missing picture.
    // Once `givenUp` (where given) is true, the file reads as if it ended there: a decode running
    // on another thread ends at its next read.
    explicit PictureFile(const QString& path, FileKind kind = FileKind::Picture,
                         const std::atomic_bool* givenUp = nullptr);
    // The picture `device` holds (kept open by the caller while this lives).
    explicit PictureFile(QIODevice* device, const std::atomic_bool* givenUp = nullptr);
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
    void open(QIODevice* source, FileKind kind, const std::atomic_bool* givenUp);
    void readHeader();

    std::unique_ptr<QIODevice> m_file;  // the file at the path, when given one
    std::unique_ptr<QIODevice> m_bytes; // what the reader reads: the file within its bound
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

// A picture decoded on a thread of its own (readPicture), for a window that must not wait for it
// long. A decode given up ends at its next read of the file and its picture is dropped.
class PictureDecode {
public:
    // Starts decoding the picture at `path` at `shown` pixels.
    PictureDecode(const QString& path, const QSize& shown);
    // Gives the decode up and waits for its thread, which then ends at its next read.
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    // The picture, once decoded within `wait`; null when it is not decoded by then (the decode is
    // then given up) or was taken before.
    QImage take(std::chrono::milliseconds wait);
    // Makes the decode end at its next read, its picture unused; returns at once.
    void giveUp() { m_givenUp = true; }

private:
    std::atomic_bool m_givenUp{false};
    std::future<QImage> m_picture;
};

} // namespace korvel
