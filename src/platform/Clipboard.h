#pragma once

#include <QString>
#include <memory>

namespace korvel {

// The system clipboard, plain text only.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
};

std::unique_ptr<ClipboardService> makeQtClipboard();

} // namespace korvel
