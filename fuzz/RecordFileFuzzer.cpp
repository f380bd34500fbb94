// Takes arbitrary bytes for a settings file and the family names file: every record of them
// decodes without reading past it, and a write of one record changes that record's bytes and no
// others, never making the file shorter.
#include <cstddef>
#include <cstdint>

#include "activities/matching/engine/FamilyNamesFile.h"
#include "files/RecordFile.h"
#include "files/SettingsStore.h"

using namespace korvel;

namespace {
// The bytes of `file` after a write of `record` at `offset`: the write's own bytes there, the
// bytes before and after it as they were, zeros in a gap.
bool onlyTheRecordChanged(const QByteArray& file, const QByteArray& after, qsizetype offset,
                          const QByteArray& record)
{
    const qsizetype end = offset + record.size();
    if (after.size() != qMax(file.size(), end) || after.mid(offset, record.size()) != record)
        return false;
    if (after.left(qMin(offset, file.size())) != file.left(offset))
        return false;
    if (file.size() < offset &&
        after.mid(file.size(), offset - file.size()).count('\0') != offset - file.size())
        return false;
    return after.mid(end) == file.mid(end);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int record = data[0] % 100 + 1;
    const QByteArray file(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    for (int r = 1; r <= 100; ++r) {
        (void)record::decodeString(recordAt(file, r, 20));
        (void)record::decodeTagged(recordAt(file, r, 10));
        (void)record::decodeInteger(recordAt(file, r, 10));
    }
    for (int n = 1; n <= matching::FamilyNameCount; ++n)
        (void)record::decodeString(recordAt(file, n, matching::FamilyNameRecordLength));

    const QByteArray text = *record::encodeString(QStringLiteral("Ab\u00E9"), 20);
    const std::optional<QByteArray> written = withRecords(file, 20, {{record, text}});
    if (!written || !onlyTheRecordChanged(file, *written, qsizetype(record - 1) * 20, text) ||
        record::decodeString(recordAt(*written, record, 20)) != QStringLiteral("Ab\u00E9"))
        __builtin_trap();

    const QByteArray tagged = *record::encodeTagged(TaggedValue::fromInteger(-2), 10);
    const std::optional<QByteArray> tiedWritten = withRecords(file, 10, {{record, tagged}});
    if (!tiedWritten ||
        !onlyTheRecordChanged(file, *tiedWritten, qsizetype(record - 1) * 10, tagged) ||
        !(record::decodeTagged(recordAt(*tiedWritten, record, 10)) == TaggedValue::fromInteger(-2)))
        __builtin_trap();

    if (withRecords(file, 20, {{record, QByteArray(21, 'x')}}) ||
        withRecords(file, 20, {{0, text}}))
        __builtin_trap(); // a record too long for its length, or no record at all
    return 0;
}
