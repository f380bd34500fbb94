#include "FolderFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

namespace {
constexpr qint64 kNsPerSecond = 1'000'000'000;
// Past the coarsest stamps a folder may have (two seconds on FAT): a change made after this long
// gets a stamp of its own.
constexpr qint64 kSettleNs = 2 * kNsPerSecond;

qint64 nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

// The clock the kernel stamps files with, not the finer one that may run ahead of it.
qint64 fileClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

// The names in an open folder, sorted; the folder is closed.
QStringList readNames(DIR* dir)
{
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
            names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    names.sort(Qt::CaseSensitive);
    return names;
}
} // namespace

QStringList FolderListings::names(const QString& folder, qint64 nowNs)
{
    const auto stampOf = [](const struct stat& st) {
        return Stamp{quint64(st.st_dev), quint64(st.st_ino), nanoseconds(st.st_mtim),
                     nanoseconds(st.st_ctim)};
    };
    const QByteArray local = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(local.constData(), &st) != 0) {
        drop(folder);
        return {};
    }
    {
        const Stamp current = stampOf(st);
        const std::lock_guard lock(m_mutex);
        for (qsizetype i = 0; i < m_kept.size(); ++i) {
            if (m_kept.at(i).folder == folder) {
                if (m_kept.at(i).stamp == current) {
                    m_kept.move(i, 0);
                    return m_kept.first().names;
                }
                break;
            }
        }
    }

    // The folder is opened first and its stamps taken from what was opened, so that they belong
    // to the very folder listed; whatever changes in it later changes them.
    const int fd = ::open(local.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        drop(folder);
        return {};
    }
    DIR* dir = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        drop(folder);
        return {};
    }
    const Stamp stamp = stampOf(st);
    QStringList names = readNames(dir);

    const std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).folder == folder) {
            m_kept.removeAt(i);
            break;
        }
    }
    if (nowNs - std::max(stamp.modifiedNs, stamp.changedNs) >= kSettleNs) {
        m_kept.prepend({folder, stamp, names});
        if (m_kept.size() > kCapacity)
            m_kept.removeLast();
    }
    return names;
}

void FolderListings::drop(const QString& folder)
{
    const std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).folder == folder) {
            m_kept.removeAt(i);
            return;
        }
    }
}

QStringList folderEntryNames(const QString& folder)
{
    static FolderListings listings;
    // Read before the folder is looked at: see FolderListings.
    return listings.names(folder, fileClockNow());
}

namespace {
// A wildcard pattern as folderEntriesMatching matches names, without regard to case. "*.wav" is
// only an ending to compare; other patterns go through a regular expression.
class NameMatch {
public:
    explicit NameMatch(const QString& pattern)
    {
        const QStringView tail = QStringView(pattern).mid(1);
        m_endingOnly = pattern.startsWith(QLatin1Char('*')) &&
                       std::none_of(tail.begin(), tail.end(), [](QChar c) {
                           return c == QLatin1Char('*') || c == QLatin1Char('?') ||
                                  c == QLatin1Char('[') || c == QLatin1Char('\\');
                       });
        if (m_endingOnly)
            m_ending = tail.toString();
        else
            m_expression = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    }

    bool matches(const QString& name) const
    {
        return m_endingOnly ? name.endsWith(m_ending, Qt::CaseInsensitive)
                            : m_expression.match(name).hasMatch();
    }

private:
    bool m_endingOnly = false;
    QString m_ending;
    QRegularExpression m_expression;
};

// The servable entry named `name` in another case than its own.
QString findInOtherCase(const QString& folder, const QString& name, const QStringList& entries)
{
    const QDir dir(folder);
    for (const QString& entry : entries) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0) {
            const QString path = dir.filePath(entry);
            if (isServableFile(folder, path))
                return path;
        }
    }
    return {};
}
} // namespace

QString findServableFile(const QString& folder, const QString& name)
{
    const QString exact = QDir(folder).filePath(name);
    if (isServableFile(folder, exact))
        return exact;
    return findInOtherCase(folder, name, folderEntryNames(folder));
}

QString findServableFile(const QString& folder, const QString& name, const QStringList& entries)
{
    const QString exact = QDir(folder).filePath(name);
    if (isServableFile(folder, exact))
        return exact;
    return findInOtherCase(folder, name, entries);
}

QStringList folderEntriesMatching(const QString& folder, const QString& pattern)
{
    const NameMatch match(pattern);
    QStringList names;
    for (const QString& name : folderEntryNames(folder)) {
        if (!name.startsWith(QLatin1Char('.')) && match.matches(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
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

FileRead readRegularFile(const QString& path, ReadBound bound)
{
    FileRead result;
    if (path.isEmpty())
        return result;
    const qint64 maxBytes = qMax<qint64>(bound.bytes, 0);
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
    const bool firstBytes = bound.past == PastBound::FirstBytes;
    if (st.st_size > maxBytes && !firstBytes) {
        ::close(fd);
        result.status = FileRead::Status::TooLarge;
        return result;
    }
    // A whole file may grow while it is read: one byte past the bound is read to notice. Only
    // the first bytes of a file are read to the bound and no further.
    const qint64 limit = firstBytes ? maxBytes : maxBytes + 1;
    QByteArray bytes(qsizetype(qMin<qint64>(qMin<qint64>(st.st_size, maxBytes) + 1, limit)),
                     Qt::Uninitialized);
    qint64 total = 0;
    while (total < limit) {
        if (total == bytes.size())
            bytes.resize(qsizetype(qMin<qint64>(total * 2 + 1, limit)));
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
    result.cut = firstBytes && st.st_size > maxBytes;
    result.status = FileRead::Status::Ok;
    return result;
}

namespace {
// A save's temporary file is ".<name>.<marker>.tmp" beside the file it replaces: hidden, ending in
// ".tmp" and carrying eight random letters and digits, a name no person gives a copy. Only names of
// exactly this form are ever removed.
constexpr qsizetype kMarkerLength = 8;
const QLatin1String kTemporaryEnding(".tmp");
// A temporary file this old belongs to a save that was cut off: a save in progress writes to its
// file within moments.
constexpr qint64 kStaleAgeNs = 60 * kNsPerSecond;

bool isMarker(QStringView marker)
{
    return marker.size() == kMarkerLength && std::all_of(marker.begin(), marker.end(), [](QChar c) {
               const char16_t u = c.unicode();
               return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
           });
}

// The file name whose temporary `entry` is, or an empty view when it is none.
QStringView savedNameOf(QStringView entry)
{
    const qsizetype tail = 1 + kMarkerLength + kTemporaryEnding.size();
    if (entry.size() < 1 + 1 + tail || !entry.startsWith(QLatin1Char('.')) ||
        !entry.endsWith(kTemporaryEnding) || entry.at(entry.size() - tail) != QLatin1Char('.') ||
        !isMarker(entry.mid(entry.size() - tail + 1, kMarkerLength)))
        return {};
    return entry.mid(1, entry.size() - 1 - tail);
}

const QLatin1String kCopyEnding(".bak");

// Whether `saved` names the file `name` or one of its kept copies (copyPathOf).
bool isFileOrCopy(QStringView saved, QStringView name, Qt::CaseSensitivity cs)
{
    if (!saved.startsWith(name, cs))
        return false;
    QStringView rest = saved.mid(name.size());
    if (rest.isEmpty())
        return true;
    if (!rest.startsWith(kCopyEnding, cs))
        return false;
    rest = rest.mid(kCopyEnding.size());
    if (rest.isEmpty())
        return true;
    bool number = false;
    const int n = rest.toInt(&number);
    return number && n >= 2 && n <= kCopyNames && rest == QString::number(n);
}

QString temporaryPathFor(const QString& path)
{
    QString marker;
    QRandomGenerator* random = QRandomGenerator::global();
    static constexpr char kDigitsAndLetters[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (qsizetype i = 0; i < kMarkerLength; ++i)
        marker.append(QLatin1Char(kDigitsAndLetters[random->bounded(62)]));
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.') + marker +
                               kTemporaryEnding);
}

// Removes the temporary files of `folder` that `ofSave` takes for a save's, once they are stale.
template <typename OfSave> void sweepTemporaries(const QString& folder, OfSave ofSave)
{
    const QDir dir(folder);
    const qint64 now = fileClockNow();
    for (const QString& entry : folderEntryNames(folder)) {
        const QStringView saved = savedNameOf(entry);
        if (saved.isEmpty() || !ofSave(saved))
            continue;
        const QByteArray local = QFile::encodeName(dir.filePath(entry));
        struct stat st {};
        if (::lstat(local.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
            now - nanoseconds(st.st_mtim) >= kStaleAgeNs)
            ::unlink(local.constData());
    }
}

// The file a path names, a link in the folder followed.
QString followLink(const QString& path)
{
    if (!isLink(QFile::encodeName(path)))
        return path;
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

bool writeAll(int fd, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A file system that cannot sync a file (EINVAL, ENOTSUP) still keeps what was written to it.
bool syncFile(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno == EINTR)
            continue;
        return errno == EINVAL || errno == ENOTSUP;
    }
    return true;
}

void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A new empty temporary file for `path` (see temporaryPathFor), open for writing; -1 when none
// can be made. A name already taken is drawn again; a few draws are plenty.
int createTemporary(const QString& path, QString& temporary)
{
    constexpr int kDraws = 16;
    for (int draw = 0; draw < kDraws; ++draw) {
        const QString candidate = temporaryPathFor(path);
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd >= 0)
            temporary = candidate;
        return fd;
    }
    return -1;
}
} // namespace

AtomicFileWrite::AtomicFileWrite(const QString& path) : m_path(followLink(path)) {}

AtomicFileWrite::~AtomicFileWrite()
{
    discard();
}

bool AtomicFileWrite::open()
{
    if (m_path.isEmpty() || m_fd >= 0)
        return false;
    const QByteArray local = QFile::encodeName(m_path);
    struct stat old {};
    const bool existed = ::lstat(local.constData(), &old) == 0;
    // A file made read-only (for the user the program acts as) is not replaced, nor a folder or
    // a device in the file's place.
    if (existed &&
        (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, local.constData(), W_OK, AT_EACCESS) != 0))
        return false;
    if (!existed && errno != ENOENT)
        return false;
    m_fd = createTemporary(m_path, m_temporary);
    if (m_fd < 0)
        return false;
    if (existed)
        ::fchmod(m_fd, old.st_mode & 07777);
    return true;
}

bool AtomicFileWrite::write(const QByteArray& bytes)
{
    if (m_fd < 0 || m_failed)
        return false;
    if (!writeAll(m_fd, bytes.constData(), bytes.size()))
        m_failed = true;
    return !m_failed;
}

bool AtomicFileWrite::commit()
{
    if (m_fd < 0 || m_failed || !syncFile(m_fd)) {
        discard();
        return false;
    }
    const int fd = std::exchange(m_fd, -1);
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0 && errno != EINTR) {
        discard();
        return false;
    }
    if (::rename(QFile::encodeName(m_temporary).constData(),
                 QFile::encodeName(m_path).constData()) != 0) {
        discard();
        return false;
    }
    m_temporary.clear();
    syncFolderOf(m_path);
    removeStaleReplacements(m_path);
    return true;
}

void AtomicFileWrite::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

void removeStaleReplacements(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    sweepTemporaries(info.absolutePath(), [&](QStringView saved) {
        return isFileOrCopy(saved, name, Qt::CaseSensitive);
    });
}

void removeStaleTemporaries(const QString& folder, const QStringList& names)
{
    sweepTemporaries(folder, [&](QStringView saved) {
        return std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return isFileOrCopy(saved, name, Qt::CaseInsensitive);
        });
    });
}

QString copyPathOf(const QString& path, int n)
{
    return path + kCopyEnding + (n > 1 ? QString::number(n) : QString());
}

namespace {
// The first copy name of `file` (copyPathOf) that no entry of its folder holds in any case and
// that `makeName` makes: it returns 0, or the errno of its failure, EEXIST when an entry took the
// name meanwhile (the next name is tried then).
template <typename MakeName>
std::optional<QString> takeCopyName(const QString& file, MakeName makeName)
{
    const QStringList entries = folderEntryNames(QFileInfo(file).absolutePath());
    // A folder that cannot be listed cannot tell which names are free.
    if (entries.isEmpty())
        return std::nullopt;
    for (int n = 1; n <= kCopyNames; ++n) {
        const QString copy = copyPathOf(file, n);
        if (hasEntryNamed(entries, QFileInfo(copy).fileName()))
            continue;
        const int error = makeName(QFile::encodeName(copy));
        if (error == 0) {
            syncFolderOf(copy);
            return copy;
        }
        if (error != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

int secondName(const QByteArray& file, const QByteArray& name)
{
    return ::link(file.constData(), name.constData()) == 0 ? 0 : errno;
}

// The finished temporary file under the new name `name`, never over an entry: a second name, or
// on a file system without second names (FAT) the temporary file's own name moved.
int nameTemporary(const QByteArray& temporary, const QByteArray& name)
{
    const int error = secondName(temporary, name);
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS)
        return error;
    return ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, name.constData(),
                       RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}
} // namespace

std::optional<QString> keepBackup(const QString& path, const std::optional<QByteArray>& bytes)
{
    const QString file = followLink(path);
    const QByteArray source = QFile::encodeName(file);
    struct stat st {};
    if (::lstat(source.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    if (!bytes)
        return takeCopyName(file, [&](const QByteArray& name) { return secondName(source, name); });

    QString temporary;
    const int fd = createTemporary(copyPathOf(file, 1), temporary);
    if (fd < 0)
        return std::nullopt;
    ::fchmod(fd, st.st_mode & 07777);
    const bool whole = writeAll(fd, bytes->constData(), bytes->size()) && syncFile(fd);
    // Some file systems report a failed write only when the file is closed.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    const QByteArray local = QFile::encodeName(temporary);
    std::optional<QString> copy;
    if (whole && closed)
        copy =
            takeCopyName(file, [&](const QByteArray& name) { return nameTemporary(local, name); });
    ::unlink(local.constData());
    return copy;
}

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    return readRegularFile(path, ReadBound{maxBytes, PastBound::Refuse});
}

} // namespace korvel
