// Feeds arbitrary bytes to the picture header check: a picture it accepts is within the pixel
// bound, and decodes to no more than the size asked for, whatever its header claimed.
#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "widgets/PictureFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    korvel::PictureFile file(&buffer);
    if (!file.usable())
        return 0;
    if (!korvel::withinPictureBound(file.size()))
        std::abort();
    const QSize asked(64, 48);
    const QImage picture = file.read(asked);
    if (!picture.isNull() && (picture.width() > asked.width() || picture.height() > asked.height()))
        std::abort();
    return 0;
}
