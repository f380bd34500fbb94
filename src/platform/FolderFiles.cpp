#include "FolderFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel {

namespace {
bool isRegular(const QByteArray& path, bool followLinks)
{
    struct stat st {};
    const int rc = followLinks ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
    return rc == 0 && S_ISREG(st.st_mode);
}

bool isLink(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}
} // namespace

bool isServableFile(const QString& folder, const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    if (isRegular(local, false))
        return true;
    if (!isLink(local) || !isRegular(local, true))
        return false;
    const QString target = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath();
    return !target.isEmpty() && !root.isEmpty() && target.startsWith(root + QLatin1Char('/'));
}

QStringList folderEntryNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    names.sort(Qt::CaseSensitive);
    return names;
}

QString findServableFile(const QString& folder, const QString& name)
{
    const QString exact = QDir(folder).filePath(name);
    if (isServableFile(folder, exact))
        return exact;
    return findServableFile(folder, name, folderEntryNames(folder));
}

QString findServableFile(const QString& folder, const QString& name, const QStringList& entries)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (isServableFile(folder, exact))
        return exact;
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0 &&
            isServableFile(folder, dir.filePath(entry)))
            return dir.filePath(entry);
    }
    return {};
}

bool hasEntryNamed(const QString& folder, const QString& name)
{
    return hasEntryNamed(folderEntryNames(folder), name);
}

bool hasEntryNamed(const QStringList& entries, const QString& name)
{
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    FileRead result;
    if (path.isEmpty())
        return result;
    // Non-blocking, so that a FIFO put in a file's place cannot hold the program on open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = FileRead::Status::Unreadable;
        return result;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    // The file may grow while it is read: read one byte past the bound to notice.
    QByteArray bytes(qsizetype(qMin<qint64>(st.st_size, maxBytes) + 1), Qt::Uninitialized);
    qint64 total = 0;
    while (total <= maxBytes) {
        if (total == bytes.size())
            bytes.resize(qsizetype(qMin<qint64>(total * 2 + 1, maxBytes + 1)));
        const ssize_t n = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            result.status = FileRead::Status::Unreadable;
            return result;
        }
        if (n == 0)
            break;
        total += n;
    }
    ::close(fd);
    if (total > maxBytes) {
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    bytes.truncate(qsizetype(total));
    result.bytes = std::move(bytes);
    result.status = FileRead::Status::Ok;
    return result;
}

} // namespace korvel
