/*
 * Prints lines of text on the default printer, or writes them to a PDF file when a path is given,
 * with every position and width given in twips. The QPrinter is created lazily by ensurePrinter,
 * so measuring text works before any page exists. The painter starts only on the first printLine.
 * endDocument finishes the job and drops the printer, so the next printed line starts a new
 * document. Each printed line moves the current Y down by one line height and returns X to the
 * left edge.
 */
#include "QtTextPrinter.h"

#include "platform/PrintModule.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace korvel {

namespace {

// Dividing this by the printer's dots per inch gives twips per device dot. For example, at 1200
// dpi one dot is 1.2 twips.
constexpr double kTwipsPerInch = 1440.0;

class QtTextPrinter : public TextPrinter {
public:
    explicit QtTextPrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath))
    {
        m_font.setFamily(QStringLiteral("Times New Roman"));
        m_font.setPointSizeF(12);
    }

    bool setFontName(const QString& name) override
    {
        // An empty or whitespace-only name is refused, and the previous family stays in use.
        if (name.trimmed().isEmpty())
            return false;
        m_font.setFamily(name);
        return true;
    }
    QString fontName() const override { return m_font.family(); }
    bool setFontSize(double points) override
    {
        // The test is written as a negated range so that NaN, which fails both comparisons, is
        // refused as well.
        if (!(points > 0 && points < 2000))
            return false;
        m_font.setPointSizeF(points);
        return true;
    }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    bool setCurrentX(double twips) override
    {
        m_x = twips;
        return true;
    }
    bool setCurrentY(double twips) override
    {
        m_y = twips;
        return true;
    }
    double textWidth(const QString& text) override
    {
        if (!ensurePrinter())
            return 0;
        // Returns 0 when there is nothing to print to. The advance is in device dots. At 1200 dpi,
        // an advance of 1000 dots reports 1200 twips.
        return QFontMetricsF(m_font, m_printer.get()).horizontalAdvance(text) * twipsPerDot();
    }
    double printableWidth() override
    {
        if (!ensurePrinter())
            return 0;
        // This is the width of the page's paintable area in device pixels, converted to twips. It
        // is 0 when no printer is available.
        return m_printer->pageLayout().paintRectPixels(m_printer->resolution()).width() *
               twipsPerDot();
    }
    bool printLine(const QString& text) override
    {
        // The first call starts the document; later calls reuse the active painter.
        if (!begin())
            return false;
        m_painter.setFont(m_font);
        const QFontMetricsF metrics(m_font, m_printer.get());
        const double dot = twipsPerDot();
        if (!text.isEmpty())
            m_painter.drawText(QPointF(m_x / dot, m_y / dot + metrics.ascent()), text);
        // X resets so the next line starts at the left edge. Y advances by the font's line height
        // converted back to twips.
        m_x = 0;
        m_y += metrics.height() * dot;
        return true;
    }
    bool endDocument() override
    {
        // No document was started, so there is nothing to end.
        if (!m_painter.isActive())
            return false;
        const bool ok = m_painter.end();
        // Dropping the printer makes the next begin build a fresh one, which reapplies the PDF
        // path and the page size.
        m_printer.reset();
        m_x = m_y = 0;
        return ok;
    }

private:
    // Requires m_printer to be set; every caller checks ensurePrinter or begin first.
    double twipsPerDot() const { return kTwipsPerInch / m_printer->resolution(); }

    // Measuring needs the printer's metrics only: it must never start a document, or a blank
    // page would come out of the printer.
    bool ensurePrinter()
    {
        if (m_printer)
            return true;
        // With no PDF path and no default printer, there is no device to measure or print on.
        if (m_pdfPath.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
            return false;
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!m_pdfPath.isEmpty()) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
            m_printer->setOutputFileName(m_pdfPath);
        }
        // The paper every printout of the program is laid out on.
        m_printer->setPageSize(defaultPrinterPageSize());
        return true;
    }

    bool begin()
    {
        if (m_painter.isActive())
            return true;
        if (!ensurePrinter())
            return false;
        if (!m_painter.begin(m_printer.get())) {
            // A printer that failed to start is discarded, so the next attempt builds a new one
            // instead of reusing it.
            m_printer.reset();
            return false;
        }
        return true;
    }

    QString m_pdfPath;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    double m_x = 0;
    double m_y = 0;
};

} // namespace

QPageSize defaultPrinterPageSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The locale's size is used when there is no default printer or when its reported paper size
    // is invalid.
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return localePageSize();
}

std::unique_ptr<TextPrinter> makePrinterSurface(const QString& pdfPath)
{
    return std::make_unique<QtTextPrinter>(pdfPath);
}

} // namespace korvel
