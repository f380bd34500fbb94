#pragma once

#include <QByteArray>
#include <QStringList>

#include "activities/ordering/engine/OrderingLists.h"
#include "activities/ordering/engine/OrderingRound.h"
#include "files/RecordFile.h"
#include "support/engine/EngineContext.h"

namespace korvel::test {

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
