#pragma once

#include <QPageLayout>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace korvel {

// The page-setup dialog: starts from `layout` and changes it when the user confirms.
class PageSetupService {
public:
    virtual ~PageSetupService() = default;
    virtual bool setupPage(QPageLayout& layout) = 0; // false when cancelled
};

// Printing of a built page on the system's default printer. `render` draws onto the printer it
// is given (already set to the layout, full page). False when nothing was printed (no printer,
// no print module, or the page could not be drawn): the caller tells the user.
class PagePrintService {
public:
    virtual ~PagePrintService() = default;
    virtual bool print(const QPageLayout& layout,
                       const std::function<bool(QPagedPaintDevice&)>& render) = 0;
};

std::unique_ptr<PageSetupService> makeQtPageSetup();
std::unique_ptr<PagePrintService> makeQtPagePrinter();

} // namespace korvel
