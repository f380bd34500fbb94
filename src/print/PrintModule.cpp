// The print module: everything that needs Qt's print support library, loaded by the program at
// the first print (see platform/PrintModule.h).
#include "platform/PrintModule.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/QtTextPrinter.h"

namespace korvel {

namespace {

constexpr double kTwipsPerInch = 1440.0;

bool setupPage(QPageLayout& layout, QWidget* parent)
{
    QPrinter printer;
    printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    layout = printer.pageLayout();
    return true;
}

PagePrintResult printPage(const QPageLayout& layout,
                          const std::function<bool(QPagedPaintDevice&)>& render)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return PagePrintResult::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(layout);
    return render(printer) ? PagePrintResult::Printed : PagePrintResult::NotDrawn;
}

// Qt's print preview on a screen-resolution printer of its own.
class QtPagePreviewView : public PagePreviewView {
public:
    QtPagePreviewView(QWidget* parent, const QPageLayout& layout, PagePainter paint)
        : m_printer(QPrinter::ScreenResolution), m_paint(std::move(paint))
    {
        m_printer.setFullPage(true);
        m_printer.setPageLayout(layout);
        m_view = new QPrintPreviewWidget(&m_printer, parent);
        m_view->setObjectName(QStringLiteral("pagePreview"));
        QObject::connect(m_view, &QPrintPreviewWidget::paintRequested, m_view,
                         [this](QPrinter* printer) {
                             QPainter painter(printer);
                             m_paint(painter, printer->resolution() / kTwipsPerInch);
                         });
    }
    ~QtPagePreviewView() override { delete m_view; }

    QWidget* widget() override { return m_view; }
    void setPageLayout(const QPageLayout& layout) override
    {
        m_printer.setPageLayout(layout);
        m_view->updatePreview();
    }
    void updatePreview() override { m_view->updatePreview(); }
    void fitToWidth() override { m_view->fitToWidth(); }
    void fitInView() override { m_view->fitInView(); }

private:
    QPrinter m_printer;
    PagePainter m_paint;
    QPrintPreviewWidget* m_view;
};

std::unique_ptr<PagePreviewView> pagePreview(QWidget* parent, const QPageLayout& layout,
                                             PagePainter paint)
{
    return std::make_unique<QtPagePreviewView>(parent, layout, std::move(paint));
}

const PrintModule kModule{makePrinterSurface, setupPage, printPage, pagePreview,
                          defaultPrinterPageSize};

} // namespace

} // namespace korvel

extern "C" Q_DECL_EXPORT const korvel::PrintModule* korvelPrintModule()
{
    return &korvel::kModule;
}
