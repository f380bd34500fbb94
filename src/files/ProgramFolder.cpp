#include "ProgramFolder.h"

#include <QDir>

#include "files/RecordFile.h"

namespace korvel {

ProgramFolder::ProgramFolder(QString path) : m_path(QDir(path).absolutePath()) {}

bool ProgramFolder::isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

// The folder is listed afresh for every name not found in its exact case; the platform keeps the
// listing while the folder is unchanged, so this costs one look at the folder. A name found in the
// listing is checked on disk before it is served.
QString ProgramFolder::find(const QString& name) const
{
    if (!isPlainName(name))
        return {};
    return findServableFile(m_path, name);
}

QString ProgramFolder::pathForWrite(const QString& name) const
{
    if (!isPlainName(name))
        return {};
    const QString existing = find(name);
    if (!existing.isEmpty())
        return existing;
    // Whatever holds the name and is not served (a FIFO, a link out of the folder) stays as it is.
    if (hasEntryNamed(m_path, name))
        return {};
    return QDir(m_path).filePath(name);
}

FileRead ProgramFolder::read(const QString& name, FileKind kind) const
{
    return read(name, readBound(kind));
}

FileRead ProgramFolder::read(const QString& name, ReadBound bound) const
{
    const QString path = find(name);
    if (path.isEmpty())
        return {};
    return readRegularFile(path, bound);
}

bool ProgramFolder::cannotBeRead(const QString& name) const
{
    const QString path = find(name);
    // Opened, and not a byte read.
    return !path.isEmpty() && readRegularFile(path, ReadBound{0, PastBound::FirstBytes}).status ==
                                  FileRead::Status::Unreadable;
}

QStringList ProgramFolder::list(const QString& pattern) const
{
    const QDir dir(m_path);
    QStringList names;
    for (const QString& entry : folderEntriesMatching(m_path, pattern)) {
        if (isServableFile(m_path, dir.filePath(entry)))
            names.append(entry);
    }
    return names;
}

bool ProgramFolder::makeCurrent() const
{
    return QDir::setCurrent(m_path);
}

const FileLayer& ProgramFolder::files() const
{
    return m_files ? *m_files : FileLayer::standard();
}

void ProgramFolder::setFileLayer(const FileLayer* layer)
{
    m_files = layer;
}

} // namespace korvel
