#include "PageServices.h"

#include "platform/PrintModule.h"
#include "platform/QtServices.h"

namespace korvel {

namespace {

void tellNothingPrinted()
{
    QtMessageBox().show({QStringLiteral("Print"),
                         QStringLiteral("No printer could be reached, so nothing was printed."),
                         MessageIcon::Information, MessageButtons::Ok});
}

class QtPageSetup : public PageSetupService {
public:
    bool setupPage(QPageLayout& layout) override
    {
        const PrintModule* module = printModule();
        if (!module) {
            tellNothingPrinted();
            return false;
        }
        return module->setupPage(layout, programParentWindow());
    }
};

class QtPagePrinter : public PagePrintService {
public:
    bool print(const QPageLayout& layout,
               const std::function<bool(QPagedPaintDevice&)>& render) override
    {
        const PrintModule* module = printModule();
        return module && module->printPage(layout, render) == PagePrintResult::Printed;
    }
};

} // namespace

std::unique_ptr<PageSetupService> makeQtPageSetup()
{
    return std::make_unique<QtPageSetup>();
}

std::unique_ptr<PagePrintService> makeQtPagePrinter()
{
    return std::make_unique<QtPagePrinter>();
}

} // namespace korvel
