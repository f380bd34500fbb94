#pragma once

#include <QString>
#include <optional>

#include "activities/quiz/engine/RoundReport.h"

namespace korvel {
class AppContext;
}

namespace korvel::quiz {

// The boxes the timed activities and the halls of fame ask through; their texts come from the
// round clock and the round report.

// Shows the "Timer Options" box with timerPromptDefault's answer, keeps the answer (as typed) in
// `lastAnswer` and returns it; Cancel gives the empty text.
QString askTimerAnswer(AppContext& ctx, QString& lastAnswer);

// Beep, then the "Hall of Fame Input Box" with `sentence` as the prompt's middle line; the name
// from the answer, or nullopt for an empty (or cancelled) answer.
std::optional<QString> askHallOfFameName(AppContext& ctx, const QString& sentence);

// Beep, then the "Hall of Fame Entries" box (Yes / No, No the default); true for Yes.
bool confirmClearHallOfFame(AppContext& ctx);

// After a change of the hall file `fileName`: the box that says why the change did not reach the
// file and what became of it, or the one that names the copy kept of the old file before it did.
// True when the change was written.
bool reportHallWrite(AppContext& ctx, const QString& fileName, HallChange change,
                     const HallWrite& written);

} // namespace korvel::quiz
