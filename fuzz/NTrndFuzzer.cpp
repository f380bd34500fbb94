// Feeds arbitrary bytes to the New Testament list reader: no byte sequence may crash it, a list
// it accepts holds sixteen names that fit their records, and only the first "#" of a name has
// become a line break.
#include <cstddef>
#include <cstdint>

#include "activities/ordering/engine/OrderingLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel::ordering;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const OrderingListData list = readNewTestamentBytes(bytes);
    if (list.ok()) {
        if (list.names.size() != NewTestamentListSize)
            __builtin_trap();
        for (const QString& name : list.names) {
            if (name.isEmpty() || name.size() > NewTestamentRecordLength - 2)
                __builtin_trap();
            const qsizetype breakAt = name.indexOf(QChar(13));
            if (name.count(QChar(13)) > 1 ||
                (breakAt >= 0 && name.left(breakAt).contains(QLatin1Char('#'))))
                __builtin_trap();
        }
    }
    return 0;
}
