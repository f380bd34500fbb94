// Feeds arbitrary bytes to the presidents list reader: no byte sequence may crash it, and a list
// it accepts holds fifteen plain, non-empty names with a note each.
#include <cstddef>
#include <cstdint>

#include "activities/ordering/engine/OrderingLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::ordering;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const OrderingListData list = readPresidentsBytes(bytes);
    if (list.ok()) {
        if (list.names.size() != ListSizeWithoutSixteenth || list.notes.size() != list.names.size())
            __builtin_trap();
        for (const QString& name : list.names) {
            if (name.isEmpty())
                __builtin_trap();
            for (QChar c : name)
                if (c.unicode() < 0x20)
                    __builtin_trap();
        }
    } else if (list.error->describe().isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
