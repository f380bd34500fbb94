/*
 * Builds the bytes of timeline and map-question files from records held as text, and lists of
 * well-formed records to build them from. Each record becomes one line ending in CR LF, in
 * Latin-1, with the first field bare and the rest in double quotes. The year or location stays
 * text so a test can write one that is not a number.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/MapQuestions.h"
#include "files/TextFieldFile.h"

namespace korvel::test {

struct TimelineRecord {
    QString year; // as the file holds it
    QString event;
    QString info;
};

inline QByteArray timelineBytes(const QList<TimelineRecord>& records)
{
    QByteArray bytes;
    for (const TimelineRecord& r : records)
        bytes +=
            r.year.toLatin1() + ",\"" + r.event.toLatin1() + "\",\"" + r.info.toLatin1() + "\"\r\n";
    return bytes;
}

// A sound timeline of `n` records, years rising from 1800.
inline QList<TimelineRecord> goodTimeline(int n = history::PicturedHistoryEvents)
{
    QList<TimelineRecord> records;
    for (int i = 1; i <= n; ++i)
        records.append({QString::number(1800 + (i - 1) * 100 / qMax(1, n - 1)),
                        QStringLiteral("Event number %1 took place.").arg(i),
                        QStringLiteral("First line of %1*Second line").arg(i)});
    return records;
}

struct MapRecord {
    QString location; // as the file holds it
    QString question;
    QString answer1;
    QString answer2;
};

inline QByteArray mapBytes(const QList<MapRecord>& records)
{
    QByteArray bytes;
    for (const MapRecord& r : records)
        bytes += r.location.toLatin1() + ",\"" + r.question.toLatin1() + "\",\"" +
                 r.answer1.toLatin1() + "\",\"" + r.answer2.toLatin1() + "\"\r\n";
    return bytes;
}

// A sound question file of `n` records: the places in turn, the three fixed records at theirs.
inline QList<MapRecord> goodMapQuestions(int n = history::PicturedMapQuestions)
{
    QList<MapRecord> records;
    for (int i = 1; i <= n; ++i) {
        // Places cycle from 1 to MapLocationCount; the three records named below are then set to
        // the places the file needs them at.
        int place = (i - 1) % history::MapLocationCount + 1;
        if (i == 16)
            place = 2;
        if (i == 25 || i == 27)
            place = 4;
        records.append(
            {QString::number(place), QStringLiteral("Where did question %1 happen?").arg(i),
             QStringLiteral("Answer of %1").arg(i), QStringLiteral("A fact of %1").arg(i)});
    }
    return records;
}

} // namespace korvel::test
