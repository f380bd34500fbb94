// Feeds arbitrary bytes to the church history timeline's reader and content check, then plays a
// few events of what was read: nothing may crash, loop or read past the timeline, and what the
// reader takes is every record up to the timeline's room, each a playable event, or nothing.
#include <cstddef>
#include <cstdint>

#include "BytesRandom.h"
#include "activities/history/engine/HistoryEvents.h"
#include "activities/history/engine/HistoryRound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::history;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const HistoryEventsRead read = readHistoryEvents(bytes);
    // The content check refuses all the reader refuses.
    if (!read.ok() && read.problem->record > 0 && checkHistoryEvents(bytes).isEmpty())
        __builtin_trap();
    if (!read.ok()) {
        if (!read.events.isEmpty())
            __builtin_trap();
        return 0;
    }
    if (read.events.isEmpty() || read.events.size() > MaxHistoryEvents)
        __builtin_trap();
    for (const HistoryEvent& e : read.events) {
        if (e.info.contains(QLatin1Char('*')) || e.year < FirstHistoryYear ||
            e.year > LastHistoryYear || e.event.trimmed().isEmpty())
            __builtin_trap();
    }

    korvel::fuzz::BytesRandom random(bytes);
    HistoryRound activity;
    activity.load(read.events, random);
    for (int i = 0; i < 2 * activity.eventCount() + 1 && i < 64; ++i) {
        (void)activity.next(random);
        const int record = activity.currentRecord();
        if (record < 1 || record > activity.eventCount())
            __builtin_trap();
        (void)activity.typeDigit(i % 10);
        activity.stepYear(i % 4);
        (void)activity.checkYear();
        if (activity.chosenYear() < FirstHistoryYear || activity.chosenYear() > LastHistoryYear)
            __builtin_trap();
    }
    return 0;
}
