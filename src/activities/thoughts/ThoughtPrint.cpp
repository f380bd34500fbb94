#include "ThoughtPrint.h"

#include <algorithm>

#include "platform/TextPrinter.h"

namespace korvel::thoughts {

QString printFontRequest(const QString& displayFont)
{
    if (displayFont == QLatin1String("MS Sans Serif") || displayFont == QLatin1String("MS Serif"))
        return QStringLiteral("Times New Roman");
    return displayFont;
}

QStringList thoughtPageLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar(13)) {
            lines << text.mid(start, i - start);
            start = i + 1;
        } else if (i == text.size() - 1) {
            lines << text.mid(start);
        }
    }
    return lines;
}

QStringList pageLinePieces(const QString& line, double width,
                           const std::function<double(const QString&)>& textWidth)
{
    if (textWidth(line) <= width)
        return {line};
    QStringList pieces;
    QString piece;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = piece.isEmpty() ? word : piece + QLatin1Char(' ') + word;
        if (piece.isEmpty() || textWidth(longer) <= width) {
            piece = longer;
            continue;
        }
        pieces << piece;
        piece = word;
    }
    if (!piece.isEmpty() || pieces.isEmpty())
        pieces << piece;
    return pieces;
}

QString choosePrintFont(TextPrinter* printer, const QString& displayFont)
{
    if (!printer)
        return QStringLiteral("Courier");
    if (!printer->setFontName(printFontRequest(displayFont)) &&
        !printer->setFontName(QStringLiteral("Times New Roman")))
        return QStringLiteral("Courier");
    const QString reported = printer->fontName();
    return reported.isEmpty() ? QStringLiteral("Courier") : reported;
}

bool printThoughtPage(TextPrinter& printer, const QString& fontName, double size,
                      const QString& text)
{
    bool ok = printer.setFontName(fontName) || printer.setFontName(QStringLiteral("Courier"));
    ok = printer.setFontSize(size) && ok;
    const double width = printer.printableWidth();
    for (const QString& line : thoughtPageLines(text)) {
        ok = printer.setCurrentX(std::max(0.0, width / 2 - printer.textWidth(line) / 2)) && ok;
        ok = printer.printLine(line) && ok;
    }
    return printer.endDocument() && ok;
}

int fitPrintFontSize(TextPrinter& printer, double size)
{
    const QString sample(42, QLatin1Char('n'));
    const double page = printer.printableWidth();
    constexpr double kMin = 1;
    constexpr double kMax = 1000;
    size = std::clamp(size, kMin, kMax);
    printer.setFontSize(size);
    while (printer.textWidth(sample) < page && size + 1 <= kMax) {
        size += 1;
        printer.setFontSize(size);
    }
    while (printer.textWidth(sample) > page && size - 1 >= kMin) {
        size -= 1;
        printer.setFontSize(size);
    }
    const int whole = int(size);
    printer.setFontSize(whole);
    return whole;
}

} // namespace korvel::thoughts
