#pragma once

#include <QByteArray>
#include <QList>
#include <variant>

namespace korvel {

// Readings of files that windows read at every opening, each kept with the bytes it was read from
// and the key it was read for, and given again only for the very same key and bytes: an edited
// file is always read afresh. The `Capacity` most recently used are kept.
template <typename Reading, qsizetype Capacity = 1, typename Key = std::monostate>
class KeptReadings {
public:
    template <typename Read> Reading read(const Key& key, const QByteArray& bytes, Read&& readBytes)
    {
        for (qsizetype i = 0; i < m_kept.size(); ++i) {
            if (m_kept.at(i).key == key && m_kept.at(i).bytes == bytes) {
                m_kept.move(i, 0);
                return m_kept.first().reading;
            }
        }
        Reading reading = readBytes(bytes);
        m_kept.prepend({key, bytes, reading});
        if (m_kept.size() > Capacity)
            m_kept.removeLast();
        return reading;
    }

    template <typename Read> Reading read(const QByteArray& bytes, Read&& readBytes)
    {
        return read(Key{}, bytes, readBytes);
    }

private:
    struct Kept {
        Key key;
        QByteArray bytes;
        Reading reading;
    };
    QList<Kept> m_kept;
};

} // namespace korvel
