#include "NoPrinterMessage.h"

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::thoughts {

void showNoPrinterMessage(AppContext& ctx)
{
    shared::messageBox(ctx, QStringLiteral("Print"),
                       QStringLiteral("No printer could be reached, so nothing was printed."),
                       MessageIcon::Information, MessageButtons::Ok);
}

} // namespace korvel::thoughts
