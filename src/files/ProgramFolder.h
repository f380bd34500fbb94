#pragma once

#include <QString>
#include <QStringList>

#include "files/FolderFiles.h"

namespace korvel {

class FileLayer;

// The folder that holds the program's content and settings files. Every file name that comes from
// data, settings or the user is a plain name looked up here without regard to case; a name with a
// path separator or ".." is never found. Only regular files are served: a link counts when it
// resolves to a regular file inside the folder; FIFOs, devices and links out of it count as
// missing.
class ProgramFolder {
public:
    explicit ProgramFolder(QString path);

    const QString& path() const { return m_path; }

    static bool isPlainName(const QString& name);

    // The full path of the file matching `name` in any case, or an empty text when there is none.
    QString find(const QString& name) const;
    // Where to write `name`: the existing file under any case, else the name as given in the
    // folder; empty for a name that is not plain or taken by an entry that is not served.
    QString pathForWrite(const QString& name) const;
    // A file of the folder within the bound of its kind (see readBound); anything else is an error
    // to report.
    FileRead read(const QString& name, FileKind kind) const;
    FileRead read(const QString& name, ReadBound bound) const;
    // Whether the folder holds a file `name` that this process may not read. A save reads the
    // file it replaces first and leaves such a file alone: its message says the file could not
    // be read, not that it could not be written.
    bool cannotBeRead(const QString& name) const;
    // Plain file names matching a wildcard pattern ("*.wav") without regard to case, sorted.
    QStringList list(const QString& pattern) const;

    // Makes the folder the current directory.
    bool makeCurrent() const;

    // How the folder's files are written: the standard layer unless a test put another in place.
    const FileLayer& files() const;
    void setFileLayer(const FileLayer* layer);

private:
    QString m_path;
    const FileLayer* m_files = nullptr;
};

} // namespace korvel
