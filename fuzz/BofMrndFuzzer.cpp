// Feeds arbitrary bytes to the Book of Mormon list reader: no byte sequence may crash it or make
// it read past a record, and a list it accepts holds fifteen names that fit their records.
#include <cstddef>
#include <cstdint>

#include "activities/ordering/engine/OrderingLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::ordering;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const OrderingListData list = readBookOfMormonBytes(bytes);
    if (list.ok()) {
        if (list.names.size() != ListSizeWithoutSixteenth)
            __builtin_trap();
        for (const QString& name : list.names)
            if (name.isEmpty() || name.size() > BookOfMormonRecordLength - 2)
                __builtin_trap();
    }
    return 0;
}
