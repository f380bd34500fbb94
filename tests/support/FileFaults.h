#pragma once

#include <QString>
#include <memory>

#include "files/RecordFile.h"

namespace korvel::test {

// The standard file layer on a disk that fills up: a replacement takes `room` bytes in all, then
// every write fails as a full disk fails it. Copies kept of unread files fail alike once the room
// is used up. Counts the replacements started.
class FullDiskLayer : public FileLayer {
public:
    explicit FullDiskLayer(qint64 room = 0) : m_room(room) {}
    std::unique_ptr<FileReplacement> replace(const QString& path) const override;
    std::optional<QString> keepCopy(const QString& path,
                                    const std::optional<QByteArray>& bytes) const override;
    int replacements() const { return m_replacements; }

private:
    qint64 m_room;
    mutable int m_replacements = 0;
};

// While it lives, this process may not make a file larger than `bytes` (the limit a full disk
// puts on a write, without the need of a disk to fill): a write past it fails with EFBIG instead
// of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// While it lives, the file at `path` has the permissions `mode` (0200, 0400), which hold for this
// process. Root reads and writes every file, so a test run as root runs as the user "nobody"
// meanwhile, the file's folder and its entries handed over to it. Not active (and nothing changed)
// where root may not do that.
class WithFileMode {
public:
    WithFileMode(const QString& path, unsigned mode);
    ~WithFileMode();
    WithFileMode(const WithFileMode&) = delete;
    WithFileMode& operator=(const WithFileMode&) = delete;

    bool active() const { return m_active; }

private:
    QString m_path;
    bool m_root = false;
    bool m_active = false;
};

// The file may be written but not read.
class WithoutReadPermission : public WithFileMode {
public:
    explicit WithoutReadPermission(const QString& path) : WithFileMode(path, 0200) {}
};

// The file may be read but not written.
class ReadOnlyFile : public WithFileMode {
public:
    explicit ReadOnlyFile(const QString& path) : WithFileMode(path, 0400) {}
};

// The entry names of a folder, sorted, hidden ones included.
QStringList entriesOf(const QString& folder);

} // namespace korvel::test
