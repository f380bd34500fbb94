#include "ArticleHallOfFame.h"

#include "shell/RecordFile.h"

namespace korvel::articles {

static_assert(bounds::ArticlesHallBytes >= HallClearedRecords * HallRecordLength,
              "the hall's byte bound holds every record");

std::optional<HallHolder> parseHallRecord(const QString& text)
{
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return std::nullopt;
    const QString acc = text.mid(hash + 1, 3);
    const auto time = quiz::ClockTime::parse(text.mid(hash + 4));
    if (acc.trimmed().isEmpty() || !time)
        return std::nullopt;
    HallHolder holder;
    holder.name = text.left(hash);
    // Three characters can still spell "9e9": keep the value in range before it becomes an int.
    holder.accuracy = int(qBound(-999.0, quiz::leadingValue(acc), 999.0));
    holder.time = *time;
    return holder;
}

bool admitsRound(const std::optional<HallHolder>& holder, int accuracy, const quiz::ClockTime& time)
{
    if (!holder)
        return true;
    return holder->accuracy <= accuracy && holder->time.totalSeconds() >= time.totalSeconds();
}

QString hallRecordText(const QString& name, int accuracy, const QString& timeText)
{
    return name + QLatin1Char('#') + QStringLiteral("%1").arg(accuracy, 3) + timeText.trimmed();
}

std::optional<QString> readHallRecord(const ProgramFolder& folder, int slot)
{
    const auto result = recordfile::readRecords(folder, HallOfFameFile, HallRecordLength, slot, 1,
                                                recordfile::WhenMissing::Create);
    if (!result.ok())
        return std::nullopt;
    if (result.records.isEmpty())
        return QString();
    return recordfile::decodeString(result.records.first()).value_or(QString());
}

bool writeHallRecord(const ProgramFolder& folder, int slot, const QString& text)
{
    const auto bytes = recordfile::encodeString(text, HallRecordLength);
    return bytes &&
           recordfile::writeRecords(folder, HallOfFameFile, HallRecordLength, slot, {*bytes});
}

bool clearHallOfFameFile(const ProgramFolder& folder)
{
    const QByteArray mark = *recordfile::encodeString(HallEmptyMark, HallRecordLength);
    QList<QByteArray> records;
    for (int r = 0; r < HallClearedRecords; ++r)
        records.append(mark);
    return recordfile::writeRecords(folder, HallOfFameFile, HallRecordLength, 1, records);
}

QList<QStringList> hallListing(const ProgramFolder& folder)
{
    QList<QStringList> rows;
    const auto result = recordfile::readRecords(folder, HallOfFameFile, HallRecordLength, 1,
                                                HallUsedRecords, recordfile::WhenMissing::Create);
    for (int r = 0; r < result.records.size(); ++r) {
        const QString text = recordfile::decodeString(result.records.at(r)).value_or(QString());
        const auto holder = parseHallRecord(text);
        if (!holder || holder->name.trimmed().isEmpty())
            continue;
        rows.append({QString::number(r / 4 + 1), QLatin1Char(' ') + QString::number(r % 4 + 1),
                     holder->name, QStringLiteral("%1%").arg(holder->accuracy, 3),
                     holder->time.text()});
    }
    return rows;
}

} // namespace korvel::articles
