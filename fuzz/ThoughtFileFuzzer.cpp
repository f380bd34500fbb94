// Feeds arbitrary bytes to the thoughts reader and its content check, in both modes: nothing may
// crash, and the reader never holds more than the window shows.
#include <cstddef>
#include <cstdint>

#include "activities/thoughts/engine/ThoughtFile.h"

using namespace korvel::thoughts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool humorous : {false, true}) {
        const ThoughtFile file = readThoughtFile(bytes, humorous);
        const int capacity = humorous ? MaxHumorousStories : MaxGeneralThoughts;
        if (file.texts.size() > capacity)
            __builtin_trap();
        if (file.rests.size() != (humorous ? file.texts.size() : 0))
            __builtin_trap();
        (void)checkThoughtFile(bytes, humorous);
    }
    return 0;
}
