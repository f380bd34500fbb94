#pragma once

#include <QPageSize>
#include <memory>

#include "platform/TextPrinter.h"

namespace korvel {

// The default printer through Qt's print support; when pdfPath is not empty, a PDF file instead.
std::unique_ptr<TextPrinter> makePrinterSurface(const QString& pdfPath);

// The default printer's paper, else the locale's.
QPageSize defaultPrinterPageSize();

} // namespace korvel
