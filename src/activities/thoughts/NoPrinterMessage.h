#pragma once

namespace korvel {
class AppContext;
}

namespace korvel::thoughts {

// What every Print that reached no printer says, in the same words wherever it was chosen.
void showNoPrinterMessage(AppContext& ctx);

} // namespace korvel::thoughts
