#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace korvel {
class TextPrinter;
}

namespace korvel::thoughts {

// The font the printer is first asked for: screen-only bitmap faces print as Times New Roman.
QString printFontRequest(const QString& displayFont);

// The lines of a thought as a CR separates them; a CR at the end adds no line, two CRs in a row
// give an empty line, an empty text gives none.
QStringList thoughtPageLines(const QString& text);

// A line of a thought as the page holds it: whole when it is no wider than `width`, else broken
// between words into pieces that are (a single word wider than that stands alone), each to be
// centred as the screen centres its lines. Blanks at a break are dropped.
QStringList pageLinePieces(const QString& line, double width,
                           const std::function<double(const QString&)>& textWidth);

// Asks the printer for the font (then Times New Roman, then Courier) and returns the name it
// reports, or "Courier" when no printer answers.
QString choosePrintFont(TextPrinter* printer, const QString& displayFont);

// Prints the thought as one page, every line centred between the margins, and ends the
// document. Returns false when the printer refused a step.
bool printThoughtPage(TextPrinter& printer, const QString& fontName, double size,
                      const QString& text);

// "Auto Size": from the given size in whole points, the largest size at which 42 "n" are no wider
// than the printable width (equal counts as fitting), kept between 1 and 1000 points. Leaves the
// printer at that size and returns it as a whole number.
int fitPrintFontSize(TextPrinter& printer, double size);

} // namespace korvel::thoughts
