#pragma once

#include <QString>
#include <optional>

#include "platform/Colors.h"

namespace korvel {

// A panel colour as its settings record holds it: "Default" (the window's system default colour)
// or a colour number in decimal digits, sometimes written with one leading blank.
struct PanelColorSetting {
    enum class Kind { Default, Color, Fallback };
    Kind kind = Kind::Fallback;
    VbColor color = 0;

    // Trailing blanks are dropped before the text is compared with "Default" (exact case); any
    // other text is read as a number; an empty or non-numeric text gives the fallback.
    static PanelColorSetting parse(const QString& stored);
    // What is stored: "Default", or the colour in decimal digits without a leading blank.
    static QString format(bool isDefault, VbColor color);

    QColor resolve(const QColor& defaultColor, VbColor fallback) const;
};

} // namespace korvel
