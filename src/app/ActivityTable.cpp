#include "ActivityTable.h"

#include "shell/ActivityRegistry.h"
#include "shell/AppContext.h"
#include "shell/Form2.h"

namespace korvel {

void registerActivityWindows(ActivityRegistry& registry)
{
    registry.registerEntry(28, [](AppContext& ctx) -> QWidget* { return new Form2(ctx); });
}

} // namespace korvel
