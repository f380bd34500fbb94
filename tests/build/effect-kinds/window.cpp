#include "shell/EffectPlayer.h"

namespace korvel {

struct ReportRow {};
struct HallOfFameChance {};
struct NamePrompt {};
using OwnEffects = Effects<ReportRow, HallOfFameChance, NamePrompt>;

// Takes its round's own kinds as the program's windows do: one overload set.
class Window {
public:
    void play(ActivityFrame& frame, const OwnEffects& list)
    {
#ifdef PLANT_no_handler
        applyEffects(frame, list);
#else
        applyEffects(frame, list, [this](const auto& effect) { apply(effect); });
#endif
    }
    int taken = 0;

private:
    void apply(const ReportRow&)
    {
        ++taken;
    }
    void apply(const HallOfFameChance&)
    {
        ++taken;
    }
#ifndef PLANT_unhandled
    void apply(const NamePrompt&)
    {
        ++taken;
    }
#endif
};

int play(ActivityFrame& frame, const OwnEffects& list)
{
    Window window;
    window.play(frame, list);
    return window.taken;
}

} // namespace korvel
