// Feeds arbitrary bytes to the scrambler's word-file reader and its content check: nothing may
// crash, every level keeps within its slots, and each word has its hint.
#include <cstddef>
#include <cstdint>

#include "activities/wordgames/engine/ScrambleWords.h"

using namespace korvel::wordgames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ScrambleLevels levels = readScrambleWords(bytes);
    for (int level = 1; level <= ScrambleLevelCount; ++level) {
        const std::size_t l = std::size_t(level - 1);
        if (levels.count(level) > scrambleCapacity(level) ||
            levels.words.at(l).size() != levels.hints.at(l).size())
            __builtin_trap();
    }
    (void)levels.isEmpty();
    (void)checkScrambleWordFile(bytes);
    return 0;
}
