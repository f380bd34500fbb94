// Feeds arbitrary bytes to the readers of the stored launcher-toolbar layout: the layout file's
// entries and each layout text. What they accept writes back and reads again the same: the
// entries as a file, each text as a value, a layout as its list of numbers.
#include <cstddef>
#include <cstdint>

#include <QStringList>

#include "files/IniFile.h"
#include "widgets/ButtonToolbar.h"

namespace {
// The launcher's buttons.
constexpr qsizetype kButtons = 31;

void checkLayout(const QString& text)
{
    const auto layout = korvel::ButtonToolbar::parseLayout(text, kButtons);
    if (!layout)
        return;
    if (layout->size() > kButtons)
        __builtin_trap();
    QStringList parts;
    for (const int index : *layout)
        parts.append(QString::number(index));
    if (korvel::ButtonToolbar::parseLayout(parts.join(QLatin1Char(',')), kButtons) != layout)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkLayout(QString::fromUtf8(bytes));
    const auto entries = korvel::ini::parse(bytes);
    if (!entries)
        return 0;
    if (korvel::ini::parse(korvel::ini::bytesOf(*entries)) != entries)
        __builtin_trap();
    for (const korvel::ini::Entry& entry : *entries) {
        const auto text = korvel::ini::textOf(entry.value);
        if (!text)
            continue;
        checkLayout(*text);
        const auto written = korvel::ini::written(*text);
        if (written && korvel::ini::textOf(*written) != text)
            __builtin_trap();
    }
    return 0;
}
