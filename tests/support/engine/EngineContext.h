#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/ProgramFolder.h"
#include "support/engine/FakeRandom.h"

namespace korvel::test {

// What an engine test needs of the program around it: a program folder in a temporary directory
// and a scripted random source.
class EngineContext {
public:
    const ProgramFolder& folder() const { return m_folder; }
    QString folderPath() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    QByteArray readFile(const QString& name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeRandom random;

private:
    QTemporaryDir m_dir;
    ProgramFolder m_folder{m_dir.path()};
};

} // namespace korvel::test
