#pragma once

#include <QString>
#include <memory>

namespace korvel {

// The default printer as a text surface: a font by name and size, a current position in twips
// from the top left of the printable area, lines of text, and the end of the document. Every
// operation reports whether it worked; the caller decides whether a failure matters.
class TextPrinter {
public:
    virtual ~TextPrinter() = default;
    virtual bool setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    virtual bool setFontSize(double points) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual bool setCurrentX(double twips) = 0;
    virtual bool setCurrentY(double twips) = 0;
    virtual double textWidth(const QString& text) = 0;
    virtual double printableWidth() = 0;
    // Prints the text at the current position, then moves to the left margin of the next line.
    virtual bool printLine(const QString& text) = 0;
    // Sends the page to the printer; the next output starts a new document.
    virtual bool endDocument() = 0;
};

// The system's default printer; when pdfPath is not empty, a PDF file instead.
std::unique_ptr<TextPrinter> makeQtTextPrinter(const QString& pdfPath = {});

} // namespace korvel
