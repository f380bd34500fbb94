#pragma once

#include <memory>

#include "platform/TextPrinter.h"

namespace korvel {

// The default printer through Qt's print support; when pdfPath is not empty, a PDF file instead.
std::unique_ptr<TextPrinter> makePrinterSurface(const QString& pdfPath);

} // namespace korvel
