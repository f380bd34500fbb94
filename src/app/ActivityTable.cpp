#include "ActivityTable.h"

#include "shell/ActivityRegistry.h"
#include "shell/AppContext.h"
#include "shell/Form13.h"
#include "shell/Form2.h"
#include "shell/Splash1.h"

namespace korvel {

void registerActivityWindows(ActivityRegistry& registry)
{
    registry.registerEntry(28, [](AppContext& ctx) -> QWidget* { return new Form2(ctx); });
    registry.registerEntry(ActivityRegistry::SplashWindow,
                           [](AppContext& ctx) -> QWidget* { return new Splash1(ctx); });
    registry.registerEntry(ActivityRegistry::AboutBox,
                           [](AppContext& ctx) -> QWidget* { return new Form13(ctx); });
}

} // namespace korvel
