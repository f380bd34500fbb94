#pragma once

// Picture files of a few hundred bytes to a few kilobytes whose headers claim far more pixels than
// any picture the program shows, or far more work: decoded whole, each costs hundreds of megabytes
// to gigabytes, or seconds to minutes.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace korvel::test {

struct PictureBomb {
    QString kind;
    QByteArray bytes;
};

// An 8-bit run-length bitmap of `width` x `height` pixels that ends at once (about 1 KB).
QByteArray bmpRleBomb(int width, int height);
QByteArray bmpRleBomb(int side = 5600);
// A progressive JPEG of an 8 x 8 picture whose header says `side` x `side` (a few hundred bytes):
// the decoder holds every coefficient of the claimed picture even when asked for a small one.
QByteArray progressiveJpegBomb(int side = 40000);
// A progressive JPEG whose header says `side` x `side`, in `scans` scans (at least its own six):
// those past the sixth are ten bytes each and empty, and each costs the decoder a pass over the
// whole picture.
QByteArray jpegWithScans(int side, int scans);
// A PNG whose header says `width` x `height`, with one byte of picture data.
QByteArray pngBomb(int width = 60000, int height = 60000);
// An icon file whose one picture is a PNG of `side` x `side`, while its directory says 256 x 256.
QByteArray iconPngBomb(int side = 5000);

// The bombs every picture reader is tried with: too many pixels, a side too long, too many scans.
QList<PictureBomb> pictureBombs();
// Adds a column "bytes" to a data-driven test and a row for each of the bombs.
void addPictureBombRows();

// A plain picture of `size` in `format` ("BMP", "JPG", "PNG"): a real picture to compare with.
QByteArray plainPicture(const QSize& size, const char* format);

// The process's largest resident size so far, in kilobytes: what a decode that was not bounded
// leaves behind, however briefly it held the memory.
long peakResidentKb();

// How much the process's largest resident size grows from here on.
class PeakWatch {
public:
    // Far above what reading headers and opening a window cost, and below what the smallest of
    // the bombs costs decoded (30 MB).
    static constexpr long kBombMarginKb = 24 * 1024;

    long grownKb() const { return peakResidentKb() - m_before; }
    // Whether it grew by less than `marginKb`; says by how much when it did not.
    bool grewLessThan(long marginKb = kBombMarginKb) const;

private:
    long m_before = peakResidentKb();
};

} // namespace korvel::test
