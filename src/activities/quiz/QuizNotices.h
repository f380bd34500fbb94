#pragma once

#include <QString>

#include "activities/quiz/engine/QuizTexts.h"

namespace korvel {
class AppContext;
}

namespace korvel::quiz {

// The tic-tac-toe windows' notice for an exhausted pool: the all-displayed box without a beep.
void showTopicLevelAllDisplayed(AppContext& ctx, int pointValue);

// What a window shows when a draw found no question to ask (PickResult EmptyPool or
// NoUsableEntry): the "Activity Information" box, with a beep unless `quiet`.
void showNoQuestionsAvailable(AppContext& ctx, bool quiet = false);

// The sound of a judged answer: the correct or the incorrect sound.
void playJudgedSound(AppContext& ctx, bool right);

// The reminder that a revealed answer waits for its verdict, with a beep when `beep`.
void showSelectYesNo(AppContext& ctx, bool beep = false);

} // namespace korvel::quiz
