#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korvel {

// Well above the largest file the program ships (the biggest bank is some 60 KB): a file past it
// is not one of ours and is not read.
inline constexpr qint64 kMaxContentFileBytes = 4 * 1024 * 1024;

// Whether the entry `path` of `folder` may be read or written: a regular file, or a symbolic link
// that resolves to a regular file inside the folder. FIFOs, devices, sockets, folders, dangling
// links and links that lead out of the folder are not.
bool isServableFile(const QString& folder, const QString& path);

// The names of every entry of `folder`, sorted; empty when it cannot be listed. Names only: no
// entry is looked at, so it costs one pass over the folder whatever it holds.
QStringList folderEntryNames(const QString& folder);

// The servable entry of `folder` named `name` in any case (the exact case first), or an empty
// text. `name` must be a plain name; the caller checks that. The second form takes the folder's
// entry names as listed before and checks only the matching ones.
QString findServableFile(const QString& folder, const QString& name);
QString findServableFile(const QString& folder, const QString& name, const QStringList& entries);

// Whether any entry at all, servable or not, is named `name` in any case.
bool hasEntryNamed(const QString& folder, const QString& name);
bool hasEntryNamed(const QStringList& entries, const QString& name);

struct FileRead {
    enum class Status { Ok, Missing, TooLarge, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
    bool ok() const { return status == Status::Ok; }
};

// Reads a whole regular file of at most `maxBytes`. It never blocks on a FIFO or reads on without
// end from a device: anything but a regular file is Unreadable.
FileRead readRegularFile(const QString& path, qint64 maxBytes = kMaxContentFileBytes);

} // namespace korvel
