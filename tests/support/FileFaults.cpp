/*
 * Fault doubles for file tests. FullDiskLayer wraps each replacement from the standard layer in a
 * FillingReplacement, which lets writes through until its room is used up, writes the part that
 * fits, then fails that write and every later one, including commit. FileSizeLimit lowers the
 * process's file-size limit and ignores SIGXFSZ, and restores both when destroyed. WithFileMode
 * changes a file's mode. Under root it also hands the folder to an unprivileged id and switches to
 * that id. Its destructor switches back and sets the mode to 0600.
 */
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvel::test {

namespace {
class FillingReplacement : public FileReplacement {
public:
    FillingReplacement(std::unique_ptr<FileReplacement> real, qint64 room)
        : m_real(std::move(real)), m_room(room)
    {
    }
    bool write(const QByteArray& bytes) override
    {
        if (m_failed)
            return false;
        if (bytes.size() <= m_room) {
            m_room -= bytes.size();
            return m_real->write(bytes);
        }
        // What fits reaches the file; the rest does not.
        m_real->write(bytes.left(m_room));
        m_room = 0;
        m_failed = true;
        return false;
    }
    bool commit() override { return !m_failed && m_real->commit(); }

private:
    std::unique_ptr<FileReplacement> m_real;
    qint64 m_room;
    bool m_failed = false;
};
} // namespace

std::unique_ptr<FileReplacement> FullDiskLayer::replace(const QString& path) const
{
    ++m_replacements;
    std::unique_ptr<FileReplacement> real = FileLayer::replace(path);
    if (!real)
        return nullptr;
    return std::make_unique<FillingReplacement>(std::move(real), m_room);
}

std::optional<QString> FullDiskLayer::keepCopy(const QString& path,
                                               const std::optional<QByteArray>& bytes) const
{
    // Passing no bytes goes straight to the standard layer.
    if (bytes && bytes->size() > m_room)
        return std::nullopt;
    return FileLayer::keepCopy(path, bytes);
}

struct FileSizeLimit::Saved {
    rlimit limit{};
    struct sigaction action {};
};

FileSizeLimit::FileSizeLimit(qint64 bytes) : m_saved(std::make_unique<Saved>())
{
    // SIGXFSZ is ignored so that a write past the limit fails instead of ending the process. The
    // old handler and limit are saved for the destructor.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &m_saved->action);
    ::getrlimit(RLIMIT_FSIZE, &m_saved->limit);
    rlimit limit = m_saved->limit;
    // Only the soft limit is lowered; the hard limit is kept.
    limit.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    ::sigaction(SIGXFSZ, &m_saved->action, nullptr);
}

namespace {
constexpr uid_t kNobody = 65534;

bool handOverFolder(const QString& folder, uid_t owner)
{
    // Only the folder and its direct entries change owner, not their subfolders. Every entry is
    // tried even after one fails, and the result is true only if all of them succeeded.
    bool all = ::lchown(QFile::encodeName(folder).constData(), owner, owner) == 0;
    const QDir dir(folder);
    for (const QString& name : entriesOf(folder))
        all = ::lchown(QFile::encodeName(dir.filePath(name)).constData(), owner, owner) == 0 && all;
    return all;
}
} // namespace

WithFileMode::WithFileMode(const QString& path, unsigned mode)
    : m_path(path), m_root(::geteuid() == 0)
{
    // If chmod fails, the object stays inactive and no ids change.
    if (::chmod(QFile::encodeName(path).constData(), mode_t(mode)) != 0)
        return;
    // The group id is changed before the user id, because after leaving root the process may no
    // longer change its group.
    m_active = !m_root || (handOverFolder(QFileInfo(path).absolutePath(), kNobody) &&
                           ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0);
    if (!m_active && m_root) {
        ::setegid(0);
        handOverFolder(QFileInfo(path).absolutePath(), 0);
        m_root = false;
    }
}

WithFileMode::~WithFileMode()
{
    if (m_root && m_active) {
        // The user id comes back first, since only root may then restore the group id.
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            qFatal("cannot come back from nobody");
        handOverFolder(QFileInfo(m_path).absolutePath(), 0);
    }
    ::chmod(QFile::encodeName(m_path).constData(), 0600);
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace korvel::test
