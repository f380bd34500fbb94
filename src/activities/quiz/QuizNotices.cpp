/*
 * Small notice helpers a quiz window calls after a draw or a judged answer. Each one wraps a
 * shared procedure or the sound service with the fixed title and text for its case.
 */
#include "QuizNotices.h"

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::quiz {

void showTopicLevelAllDisplayed(AppContext& ctx, int pointValue)
{
    shared::showAllDisplayedQuiet(ctx, topicLevelPoolWords(pointValue));
}

void showNoQuestionsAvailable(AppContext& ctx, bool quiet)
{
    // The normal pointer is restored before the box appears.
    shared::pointerNormal(ctx);
    if (!quiet)
        ctx.services.sound->beep();
    shared::messageBox(ctx, QStringLiteral("Activity Information"), noQuestionsText(),
                       MessageIcon::Information);
}

void playJudgedSound(AppContext& ctx, bool right)
{
    if (right)
        shared::playCorrectSound(ctx);
    else
        shared::playIncorrectSound(ctx);
}

void showSelectYesNo(AppContext& ctx, bool beep)
{
    // The beep is optional, but the directions box always shows.
    if (beep)
        ctx.services.sound->beep();
    shared::messageBox(ctx, QStringLiteral("Activity Directions"), selectYesNoText(),
                       MessageIcon::Exclamation);
}

} // namespace korvel::quiz
