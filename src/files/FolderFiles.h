#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

#include "files/FileBounds.h"

namespace korvel {

// Well above the largest file the program ships (the biggest bank is some 60 KB): a file past it
// is not one of ours and is not read. Readers take their own bound from readBound().
inline constexpr qint64 kMaxContentFileBytes = 4 * 1024 * 1024;

// Whether the entry `path` of `folder` may be read or written: a regular file, or a symbolic link
// that resolves to a regular file inside the folder. FIFOs, devices, sockets, folders, dangling
// links and links that lead out of the folder are not.
bool isServableFile(const QString& folder, const QString& path);

// The names of every entry of `folder`, sorted; empty when it cannot be listed. Names only: no
// entry is looked at. The listing is kept while the folder stays unchanged (see FolderListings),
// so asking again costs one look at the folder itself.
QStringList folderEntryNames(const QString& folder);

// Folder listings kept with the folder's identity and change stamps, and handed out again while a
// look at the folder finds them the same: making, removing or renaming an entry stamps the folder
// with new modification and change times, and the change time cannot be set back. Stamps are
// coarse (a clock tick, whole seconds or two on some file systems), so a change made in the same
// tick as the last one may leave them as they were: a listing taken less than two seconds after
// the folder's last change is not kept, and the next call lists again. A folder that cannot be
// looked at or listed is not kept. Safe to use from several threads.
class FolderListings {
public:
    // The entry names of `folder` as folderEntryNames() gives them. `nowNs` is the wall clock in
    // nanoseconds since the epoch, read before the call, as the file system stamps times.
    QStringList names(const QString& folder, qint64 nowNs);

private:
    struct Stamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        QString folder;
        Stamp stamp;
        QStringList names;
    };
    // The program looks in one or two folders; a few more are kept for the odd other one.
    static constexpr qsizetype kCapacity = 4;

    void drop(const QString& folder);

    std::mutex m_mutex;
    QList<Kept> m_kept; // the most recently used first
};

// The names of the entries of `folder` that the wildcard `pattern` ("*.wav") matches without
// regard to case, hidden ones left out, sorted without regard to case (the exact case breaks a
// tie). Names only: the caller looks at the entries it serves.
QStringList folderEntriesMatching(const QString& folder, const QString& pattern);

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
    // Ok with only the first bytes of a larger file (PastBound::FirstBytes).
    bool cut = false;
    bool ok() const { return status == Status::Ok; }
};

// Reads a regular file within `bound`: the whole file when it holds at most `bound.bytes`; a
// larger one is TooLarge without a byte read (PastBound::Refuse), or gives its first `bound.bytes`
// (PastBound::FirstBytes). It never blocks on a FIFO or reads on without end from a device:
// anything but a regular file is Unreadable.
FileRead readRegularFile(const QString& path, ReadBound bound);
// The whole file, or TooLarge past `maxBytes`.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

// A new version of a file, written beside it as the hidden ".<name>.<marker>.tmp" (eight random
// letters and digits) and put in its place at once by commit(). Writes go straight to the disk and
// each is checked; commit() syncs and closes the new file and renames it over the old one only when
// every byte got there, so a full disk leaves the old file whole. A link in the folder is followed:
// the file it leads to is the one replaced, with its permissions. Dropped before commit(), the new
// file is removed. A good commit also removes what earlier saves of the same file left when they
// were killed (see removeStaleReplacements).
class AtomicFileWrite {
public:
    explicit AtomicFileWrite(const QString& path);
    ~AtomicFileWrite();
    AtomicFileWrite(const AtomicFileWrite&) = delete;
    AtomicFileWrite& operator=(const AtomicFileWrite&) = delete;

    // False when the new file cannot be made (a read-only folder, a folder in the file's place).
    bool open();
    // False, now and for every later write and the commit, once a write did not get all its bytes
    // to the disk.
    bool write(const QByteArray& bytes);
    bool commit();

private:
    void discard();

    QString m_path; // the file replaced, links followed
    QString m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};

// Removes the temporary files ".<name>.<marker>.tmp" that saves of `path` or of its kept copies
// (copyPathOf) left beside it when they were cut off before their rename, once they are a minute
// old (younger ones may belong to a save still running). Nothing of another form is ever taken.
void removeStaleReplacements(const QString& path);
// The same at the program's start for the files of `folder` named in `names` (the files the
// program writes there, matched without regard to case) and their kept copies. Temporary files of
// other names are left alone: they may be another program's.
void removeStaleTemporaries(const QString& folder, const QStringList& names);

// The names a copy of the file at `path` may take, in the order they are tried: "<path>.bak" for
// the first, then "<path>.bak2" up to "<path>.bak99".
inline constexpr int kCopyNames = 99;
QString copyPathOf(const QString& path, int n);

// Keeps the regular file at `path` as a copy under the first name of copyPathOf that no entry of
// its folder holds in any case, and returns the copy's path. A name already taken is never
// replaced: the copy is written whole to a temporary file first and then given the free name
// (made anew with link(2)), so that an entry that appears meanwhile under that name is left alone
// and the next name tried. The copy is written from `bytes` when the file was read, otherwise it
// becomes a second name of the same file (too large to be read, it is never copied). Nothing, and
// no new entry, when no copy can be made or no name is free.
std::optional<QString> keepBackup(const QString& path, const std::optional<QByteArray>& bytes);

} // namespace korvel
