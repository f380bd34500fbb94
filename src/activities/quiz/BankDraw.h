#pragma once

#include "activities/quiz/engine/QuestionBank.h"
#include "activities/quiz/engine/QuizRound.h"

namespace korvel {
class AppContext;
}

namespace korvel::quiz {

// Reads `bank` for a window; false after the "Loading Error" box when it cannot be read.
bool loadBankOrReport(AppContext& ctx, QuestionBank& bank);

// Draws a prepared question of `level` into the round at its difficulty. A bank that cannot be
// read again shows the "Loading Error" box and comes to Closed.
DrawOutcome drawPreparedQuestion(AppContext& ctx, QuestionBank& bank, int level, QuizRound& round,
                                 const AllDisplayedNotice& notice);

} // namespace korvel::quiz
