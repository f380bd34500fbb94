#include "ActivityTable.h"

#include "activities/matching/Form12.h"
#include "activities/matching/Form3.h"
#include "activities/scripture/Form9a.h"
#include "activities/thoughts/DateF.h"
#include "activities/thoughts/Form10.h"
#include "activities/tictactoe/Form9.h"
#include "activities/tictactoe/TicTacFrm.h"
#include "activities/wordgames/Form6.h"
#include "activities/wordgames/Hangman.h"
#include "shell/ActivityRegistry.h"
#include "shell/AppContext.h"
#include "shell/Form13.h"
#include "shell/Form2.h"
#include "shell/Splash1.h"

namespace korvel {

void registerActivityWindows(ActivityRegistry& registry)
{
    // The scripture window serves the Standard Works, the four scripture sets and both ways of
    // the discussion scriptures; the launch variables choose the mode.
    for (int entry = 18; entry <= 24; ++entry)
        registry.registerEntry(
            entry, [](AppContext& ctx) -> QWidget* { return new scripture::Form9a(ctx); });
    registry.registerEntry(
        8, [](AppContext& ctx) -> QWidget* { return new tictactoe::TicTacFrm(ctx); });
    registry.registerEntry(10,
                           [](AppContext& ctx) -> QWidget* { return new tictactoe::Form9(ctx); });
    // Both levels of the matching game; PairquestLevel chooses the level.
    for (int entry = 6; entry <= 7; ++entry)
        registry.registerEntry(
            entry, [](AppContext& ctx) -> QWidget* { return new matching::Form3(ctx); });
    registry.registerEntry(26,
                           [](AppContext& ctx) -> QWidget* { return new matching::Form12(ctx); });
    registry.registerEntry(9,
                           [](AppContext& ctx) -> QWidget* { return new wordgames::Hangman(ctx); });
    registry.registerEntry(12,
                           [](AppContext& ctx) -> QWidget* { return new wordgames::Form6(ctx); });
    // One thoughts window for both kinds; ThoughtKind chooses general or humorous.
    for (int entry : {16, 17})
        registry.registerEntry(
            entry, [](AppContext& ctx) -> QWidget* { return new thoughts::Form10(ctx); });
    registry.registerEntry(25,
                           [](AppContext& ctx) -> QWidget* { return new thoughts::DateF(ctx); });
    registry.registerEntry(28, [](AppContext& ctx) -> QWidget* { return new Form2(ctx); });
    registry.registerEntry(ActivityRegistry::SplashWindow,
                           [](AppContext& ctx) -> QWidget* { return new Splash1(ctx); });
    registry.registerEntry(ActivityRegistry::AboutBox,
                           [](AppContext& ctx) -> QWidget* { return new Form13(ctx); });
}

} // namespace korvel
