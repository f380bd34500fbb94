/*
 * Turns the display font's records into a DisplayFontRecord and back. Reading goes through a
 * reader the caller gives, one record number at a time; writing gives (record, text) pairs for the
 * caller to store. Marks are written as "True"/"False" and read back in any case, so a written
 * mark reads back as it was.
 */
#include "DisplaySettings.h"

namespace korvel::thoughts {

namespace {

constexpr double kLeastPoints = 1;
constexpr double kMostPoints = 1638;
constexpr double kStandardPoints = 14;

// Any other text gives an empty optional, so the caller can tell a mark that says nothing from one
// that says False.
std::optional<bool> truthValue(const QString& text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

DisplayFontRecord readDisplayFont(const std::function<QString(int record)>& read)
{
    DisplayFontRecord font;
    font.family = read(displayRecords::FontName).trimmed();
    font.bold = truthValue(read(displayRecords::FontBold).trimmed());
    font.italic = truthValue(read(displayRecords::FontItalic).trimmed());
    bool ok = false;
    const double size = read(displayRecords::FontSize).trimmed().toDouble(&ok);
    // A text that is not a number (ok stays false), or a size such as 0 or 2000, reads as 14
    // points; 10.5 is kept as it is.
    font.points = ok && size >= kLeastPoints && size <= kMostPoints ? size : kStandardPoints;
    return font;
}

QList<std::pair<int, QString>> displayFontRecords(const QString& family, double points, bool bold,
                                                  bool italic)
{
    return {{displayRecords::FontName, family},
            {displayRecords::FontSize, QString::number(points)},
            {displayRecords::FontBold, truthText(bold)},
            {displayRecords::FontItalic, truthText(italic)}};
}

} // namespace korvel::thoughts
