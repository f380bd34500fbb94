// Feeds arbitrary record texts to the Articles of Faith hall-of-fame reader: no text may crash it,
// a holder it reads writes out and reads back the same, and comparing a round with it works.
#include <cstddef>
#include <cstdint>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "files/RecordFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::articles;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text =
        korvel::recordfile::decodeString(bytes).value_or(QString::fromLatin1(bytes));
    const auto holder = parseHallRecord(text);
    (void)admitsRound(holder, 100, korvel::quiz::ClockTime{1, 5});
    if (holder && !holder->name.contains(QLatin1Char('#')) && holder->accuracy >= 0 &&
        holder->accuracy <= 999) {
        const auto back =
            parseHallRecord(hallRecordText(holder->name, holder->accuracy, holder->time.text()));
        if (!back || back->name != holder->name || back->accuracy != holder->accuracy ||
            !(back->time == holder->time))
            __builtin_trap();
    }
    return 0;
}
