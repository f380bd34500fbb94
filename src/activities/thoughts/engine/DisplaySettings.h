#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "files/VbColor.h"

namespace korvel::thoughts {

// The records of the thoughts' display settings in GColor2.
namespace displayRecords {
constexpr int AreaColor = 1; // "Default" or a colour number
constexpr int TextColor = 2;
constexpr int FontName = 3;
constexpr int FontSize = 4;
constexpr int FontBold = 31; // "True" / "False"
constexpr int FontItalic = 32;
constexpr int HumorousUpperColor = 7;
constexpr int HumorousLowerColor = 8;
} // namespace displayRecords

// The font the thoughts are shown in.
struct DisplayFont {
    QString family;
    double points = 13.5;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const DisplayFont&, const DisplayFont&) = default;
};

// What the display looks like: the thought's font and colour, the colour of the display area (the
// upper panel of the humorous thoughts) and of the lower panel, on which the rest of a story shows
// in `restTextColor`.
struct DisplayLook {
    DisplayFont font;
    VbColor textColor = 0;        // black
    VbColor areaColor = 0xFFFFFF; // white
    VbColor lowerColor = vb::LightYellow;
    VbColor restTextColor = vb::Blue; // light blue, the palette's colour 9
};

// The display font of the general thoughts as its records hold it. An empty name and a mark
// that reads neither "True" nor "False" (any case) leave the window's own font in place; a size
// outside 1..1638 points reads as 14.
struct DisplayFontRecord {
    QString family;
    double points = 14;
    std::optional<bool> bold;
    std::optional<bool> italic;
};
DisplayFontRecord readDisplayFont(const std::function<QString(int record)>& read);
// The records that keep a display font, as (record, text).
QList<std::pair<int, QString>> displayFontRecords(const QString& family, double points, bool bold,
                                                  bool italic);

} // namespace korvel::thoughts
