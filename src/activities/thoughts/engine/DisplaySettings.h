#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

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
