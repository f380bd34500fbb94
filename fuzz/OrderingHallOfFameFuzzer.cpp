// Feeds arbitrary bytes to the ordering halls-of-fame reader: no byte sequence may crash it, the
// ten entries it keeps write out and read back the same, and ranking a round against them works.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "files/Cp1252.h"
#include "files/TextFieldFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::ordering;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    HallEntries entries;
    readHallOfFameBytes(bytes, entries);

    // The files are written single-byte: a character read from a UTF-8 file that the code page
    // lacks comes back as '?'.
    const auto clean = [](QString t) {
        t = korvel::cp1252::decode(korvel::cp1252::encode(t));
        t.remove(QLatin1Char('"'));
        t.remove(QLatin1Char('\r'));
        t.remove(QLatin1Char('\n'));
        return t;
    };
    HallEntries expected = entries;
    for (HallEntry& e : expected)
        e = {clean(e.date), clean(e.name), clean(e.accuracy), clean(e.time)};
    // The ten lines written read whole, so their entries close up behind empty places.
    std::stable_partition(expected.begin(), expected.end(),
                          [](const HallEntry& e) { return !e.isEmpty(); });
    // Single-byte text that happens to read as valid UTF-8 is taken for UTF-8 when read again;
    // the round trip holds for every other file.
    const QByteArray written = hallOfFameBytes(entries);
    if (korvel::detectTextEncoding(written) == korvel::TextEncoding::Windows1252) {
        HallEntries back;
        readHallOfFameBytes(written, back);
        if (back != expected)
            __builtin_trap();
    }

    const int position = hallPosition(entries, 100, korvel::quiz::ClockTime{1, 5});
    if (position < 0 || position > HallPlaces)
        __builtin_trap();
    if (position > 0)
        insertHallEntry(entries, position, {"01-01-2027", "FUZZ", "100%", "1:05"});
    return 0;
}
