// Feeds arbitrary bytes to the text-field reader and the sectioned reader: no byte sequence may
// crash them or make them loop; every record read is re-written and must read back the same.
#include <cstddef>
#include <cstdint>

#include "files/TextFieldFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace korvel;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // One sectioned layout per input keeps the runs fast; the size picks it.
    if (size % 2 == 0)
        (void)readSectionedText(bytes, 2, 4);
    else
        (void)readSectionedText(bytes, 3, 6);

    TextFieldReader reader(bytes);
    TextFieldWriter writer;
    QList<QString> fields;
    while (!reader.atEnd()) {
        const qsizetype before = reader.position();
        const std::optional<QString> field = reader.readText();
        if (!field)
            break;
        if (reader.position() <= before && !reader.atEnd())
            __builtin_trap(); // no progress: the reader would loop
        fields.append(*field);
        writer.text(*field);
        writer.endRecord();
    }
    if (writer.ok()) {
        TextFieldReader again(writer.bytes(), TextEncoding::Windows1252);
        for (const QString& f : fields) {
            const std::optional<QString> back = again.readText();
            // An unquoted field loses its surrounding blanks when read; quoted ones keep them.
            if (!back || *back != f)
                __builtin_trap();
        }
    }
    return 0;
}
