// Feeds arbitrary bytes to the reader of KorvelAct.ini: nothing may crash, and what a file does
// not give keeps its default.
#include <cstddef>
#include <cstdint>

#include "shell/ProgramConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const korvel::ProgramConfig config = korvel::ProgramConfig::parse(bytes);
    const korvel::ProgramConfig defaults;
    if (!bytes.contains('=') &&
        (config.webSiteName != defaults.webSiteName || config.webAddress != defaults.webAddress ||
         config.accessCode != defaults.accessCode))
        __builtin_trap();
    return 0;
}
