#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace korvel {

class TextPrinter;

// A print preview of one page, which the page's owner draws whenever the preview asks.
class PagePreviewView {
public:
    virtual ~PagePreviewView() = default;
    virtual QWidget* widget() = 0;
    virtual void setPageLayout(const QPageLayout& layout) = 0;
    virtual void updatePreview() = 0;
    virtual void fitToWidth() = 0;
    virtual void fitInView() = 0;
};

// Draws the page with `painter`, whose device has `dotsPerTwip` dots to a twip.
using PagePainter = std::function<void(QPainter& painter, double dotsPerTwip)>;

enum class PagePrintResult { Printed, NoPrinter, NotDrawn };

// Printing as the print support library does it. That library lives in a module of its own in
// the program folder (korvel_print), loaded at the first print, so it stays out of start-up.
struct PrintModule {
    // The default printer as a text surface; when pdfPath is not empty, a PDF file instead.
    std::unique_ptr<TextPrinter> (*textPrinter)(const QString& pdfPath);
    // The page-setup dialog over `parent`; false when cancelled.
    bool (*setupPage)(QPageLayout& layout, QWidget* parent);
    // `render` draws the page on the default printer, set to the layout and the full page.
    PagePrintResult (*printPage)(const QPageLayout& layout,
                                 const std::function<bool(QPagedPaintDevice&)>& render);
    std::unique_ptr<PagePreviewView> (*pagePreview)(QWidget* parent, const QPageLayout& layout,
                                                    PagePainter paint);
    // The paper every printout is laid out on: the default printer's, else the locale's.
    QPageSize (*defaultPageSize)();
};

// The locale's paper: Letter where US measures are used, else A4.
inline QPageSize localePageSize()
{
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

// The paper of every printout: the default printer's, else the locale's (also without the
// print module).
QPageSize printPageSize();

// The print module, loaded from the program folder at the first call; null when it cannot be
// loaded, which callers treat as having no printer.
const PrintModule* printModule();

// The print module of `folder`, loaded now; null when the folder has none that loads.
const PrintModule* loadPrintModule(const QString& folder);

} // namespace korvel

// The module's one entry point.
extern "C" const korvel::PrintModule* korvelPrintModule();
