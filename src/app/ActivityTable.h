#pragma once

namespace korvel {

class ActivityRegistry;

// Connects every launch entry whose window exists to that window's class.
void registerActivityWindows(ActivityRegistry& registry);

} // namespace korvel
