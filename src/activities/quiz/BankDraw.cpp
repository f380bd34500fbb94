#include "BankDraw.h"

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::quiz {

bool LoadBankOrReport(AppContext& ctx, QuestionBank& bank)
{
    if (LoadQuestionBank(ctx.folder, bank)) {
        shared::LoadErrorProtocol(ctx);
        return false;
    }
    return true;
}

DrawOutcome DrawPreparedQuestion(AppContext& ctx, QuestionBank& bank, int level, QuizRound& round,
                                 const AllDisplayedNotice& notice)
{
    switch (PickPreparedQuestion(ctx, bank, level, round.difficulty(), round.current(),
                                 round.drawnIndex(), notice)) {
    case PickResult::Drawn:
        return DrawOutcome::Drawn;
    case PickResult::LoadFailed:
        shared::LoadErrorProtocol(ctx);
        return DrawOutcome::Closed;
    default:
        return DrawOutcome::Nothing;
    }
}

} // namespace korvel::quiz
