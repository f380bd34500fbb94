/*
 * Joins reading the quiz bank and drawing a question to the shared "Loading Error" protocol, so a
 * read failure ends in that box instead of reaching the window.
 */
#include "BankDraw.h"

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::quiz {

bool loadBankOrReport(AppContext& ctx, QuestionBank& bank)
{
    if (const std::optional<BankReadError> error = loadQuestionBank(ctx.folder, bank)) {
        // The reported error names the bank's file from its layout.
        shared::loadErrorProtocol(ctx, error->place(bank.layout().fileName));
        return false;
    }
    return true;
}

DrawOutcome drawPreparedQuestion(AppContext& ctx, QuestionBank& bank, int level, QuizRound& round,
                                 const AllDisplayedNotice& notice)
{
    // Any pick result other than Drawn and LoadFailed maps to Nothing, and no error is shown for
    // it.
    switch (pickPreparedQuestion(*ctx.services.random, ctx.folder, bank, level, round.difficulty(),
                                 round.current(), round.drawnIndex(), notice)) {
    case PickResult::Drawn:
        return DrawOutcome::Drawn;
    case PickResult::LoadFailed:
        shared::loadErrorProtocol(ctx);
        return DrawOutcome::Closed;
    default:
        return DrawOutcome::Nothing;
    }
}

} // namespace korvel::quiz
