#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "activities/ordering/engine/OrderingLists.h"
#include "activities/ordering/engine/OrderingRound.h"
#include "files/ProgramFolder.h"
#include "files/RandomSource.h"
#include "files/RecordFile.h"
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

inline QStringList numberedNames(int count, const QString& stem = QStringLiteral("Name"))
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << stem + QLatin1Char(' ') + QString::number(i);
    return names;
}

// Names in RecordStrings of `length` bytes, as BofMrnd.Fil and NTrnd.Fil hold them.
inline QByteArray recordListBytes(const QStringList& names, int length)
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += recordfile::encodeString(name, length).value();
    return bytes;
}

// Prestxt.Fil lines "name","note".
inline QByteArray presidentsBytes(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += QStringLiteral("\"President %1\",\"Note %1\"\r\n").arg(i).toLatin1();
    return bytes;
}

inline ordering::OrderingListData listOf(const QStringList& names, const QStringList& notes = {})
{
    ordering::OrderingListData data;
    data.names = names;
    data.notes = notes;
    return data;
}

// Slot index (0-based) where the held name belongs.
inline int homeOfHeld(const ordering::OrderingRound& round)
{
    return int(round.names().indexOf(round.heldName()));
}

// Plays one name at a time to the end: the first `misplaced` names handed out go into a wrong
// empty slot first, every other move puts the held name where it belongs.
inline void playToTheEnd(ordering::OrderingRound& round, int misplaced)
{
    const int n = round.listSize();
    for (int i = 0; i < misplaced; ++i) {
        const int home = homeOfHeld(round);
        int wrong = (home + 1) % n;
        while (!round.slotName(wrong + 1).isEmpty() || wrong == home)
            wrong = (wrong + 1) % n;
        round.place(wrong);
    }
    while (!round.heldName().isEmpty())
        round.place(homeOfHeld(round));
}

} // namespace korvel::test
