#pragma once

// Damaged copies of the program folder's files, as a family's folder can hold them (cut by a full
// disk, saved by another editor, filled with other bytes), and the bytes the process has read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvel::test {

// `size` bytes that look like nothing, the same for every run.
inline QByteArray garbageBytes(qsizetype size, quint32 seed = 12345)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = char(seed >> 24);
    }
    return bytes;
}

// The text as another editor saves it in UTF-16 (little-endian, with its byte-order mark).
inline QByteArray asUtf16(const QByteArray& latin1)
{
    QByteArray bytes("\xff\xfe", 2);
    for (char c : latin1) {
        bytes.append(c);
        bytes.append('\0');
    }
    return bytes;
}

// The file of that name the program ships (content/).
inline QByteArray shippedContent(const QString& name)
{
    QFile file(QStringLiteral(KORVEL_SOURCE_DIR "/content/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number of the one-line record that holds byte `at` of a file of one record per line.
inline int recordAt(const QByteArray& bytes, qsizetype at)
{
    return int(bytes.left(at).count('\n')) + 1;
}

// Every byte the process has read through the system (/proc/self/io "rchar"): what a reader
// reads however it reads it.
inline qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar:");
    return at < 0 ? -1 : text.mid(at + 6, text.indexOf('\n', at) - at - 6).trimmed().toLongLong();
}

} // namespace korvel::test
