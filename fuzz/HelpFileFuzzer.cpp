// Feeds arbitrary bytes to the help-file reader and renders the contents page and a topic of what
// it finds: no byte sequence may crash either, and every topic listed is found.
#include <cstddef>
#include <cstdint>

#include "platform/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const korvel::HelpFile help = korvel::HelpFile::parse(bytes);
    (void)help.contentsHtml();
    for (const int id : help.topicOrder()) {
        if (!help.topic(id))
            __builtin_trap();
    }
    // One page per input keeps the runs fast; the size picks it, so every topic gets its turn.
    if (!help.topicOrder().isEmpty())
        (void)help.topicHtml(
            help.topicOrder().at(qsizetype(size % std::size_t(help.topicOrder().size()))));
    (void)help.topicHtml(0);
    return 0;
}
