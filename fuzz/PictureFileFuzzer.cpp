// Feeds arbitrary bytes to the picture header check: a picture it accepts is within the pixel
// bound, and decodes to no more than the size asked for, whatever its header claimed. A decode
// given up halfway through the file reads nothing more of it.
#include <QBuffer>
#include <QImage>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "widgets/PictureFile.h"

namespace {

// The bytes, given up once half of them are read, as another thread gives a decode up.
class GivingUpBuffer : public QBuffer {
public:
    GivingUpBuffer(QByteArray* bytes, std::atomic_bool& givenUp)
        : QBuffer(bytes), m_givenUp(givenUp)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (m_givenUp)
            std::abort();
        const qint64 read = QBuffer::readData(data, most);
        m_taken += std::max<qint64>(read, 0);
        if (m_taken * 2 >= buffer().size())
            m_givenUp = true;
        return read;
    }

private:
    std::atomic_bool& m_givenUp;
    qint64 m_taken = 0;
};

} // namespace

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

    std::atomic_bool givenUp{false};
    GivingUpBuffer halfway(&bytes, givenUp);
    korvel::PictureFile(&halfway, &givenUp).read(asked);
    return 0;
}
