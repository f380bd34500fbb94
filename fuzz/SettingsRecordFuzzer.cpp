// Feeds arbitrary bytes to the settings-record decoders: a record of any content must decode
// without reading past its bytes, and what decodes must encode back into the same record length.
#include <cstddef>
#include <cstdint>

#include "files/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = record::decodeString(bytes);
    (void)record::decodeInteger(bytes);
    const TaggedValue tagged = record::decodeTagged(bytes);
    for (int length : {10, 20}) {
        if (const auto encoded = record::encodeString(text, length)) {
            if (encoded->size() > length || record::decodeString(*encoded) != text)
                __builtin_trap();
        }
        if (const auto encoded = record::encodeTagged(tagged, length)) {
            if (encoded->size() > length || !(record::decodeTagged(*encoded) == tagged))
                __builtin_trap();
        }
    }
    return 0;
}
