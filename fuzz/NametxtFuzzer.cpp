// Feeds arbitrary bytes to the new-president record reader and the entry's parsing of it: no
// byte sequence may crash them, and a record read, written again and read back is the same
// (once the characters that cannot stand in a quoted field are gone).
#include <cstddef>
#include <cstdint>

#include "activities/ordering/engine/NewPresidentEntry.h"
#include "activities/ordering/engine/OrderingLists.h"
#include "files/Cp1252.h"
#include "files/TextFieldFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::ordering;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<NewPresidentRecord> record = readNewPresidentBytes(bytes);
    if (!record)
        return 0;
    (void)newPresidentFieldsFromRecord(*record);
    (void)isSixteenthName(record->name);
    // The files are written single-byte: a character read from a UTF-8 file that the code page
    // lacks comes back as '?'.
    const auto clean = [](QString t) {
        t = korvel::cp1252::decode(korvel::cp1252::encode(t));
        t.remove(QLatin1Char('"'));
        t.remove(QLatin1Char('\r'));
        t.remove(QLatin1Char('\n'));
        return t;
    };
    // Single-byte text that happens to read as valid UTF-8 is taken for UTF-8 when read again;
    // the round trip holds for every other file.
    const QByteArray written = newPresidentBytes(*record);
    if (korvel::detectTextEncoding(written) != korvel::TextEncoding::Windows1252)
        return 0;
    const std::optional<NewPresidentRecord> back = readNewPresidentBytes(written);
    if (!back || back->name != clean(record->name) || back->details != clean(record->details))
        __builtin_trap();
    return 0;
}
