#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace korvel {

ProgramFolder::ProgramFolder(QString path) : m_path(QDir(path).absolutePath()) {}

bool ProgramFolder::isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

QString ProgramFolder::find(const QString& name) const
{
    if (!isPlainName(name))
        return {};
    const QDir dir(m_path);
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString ProgramFolder::pathForWrite(const QString& name) const
{
    if (!isPlainName(name))
        return {};
    const QString existing = find(name);
    return existing.isEmpty() ? QDir(m_path).filePath(name) : existing;
}

QStringList ProgramFolder::list(const QString& pattern) const
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    const QStringList entries = QDir(m_path).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (re.match(entry).hasMatch())
            names.append(entry);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool ProgramFolder::makeCurrent() const
{
    return QDir::setCurrent(m_path);
}

} // namespace korvel
