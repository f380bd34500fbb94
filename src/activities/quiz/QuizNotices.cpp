#include "QuizNotices.h"

#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::quiz {

QString TopicLevelPoolWords(int pointValue)
{
    return QStringLiteral("Level ") + QString::number(pointValue).left(1) +
           QStringLiteral(" questions for this Topic");
}

void ShowTopicLevelAllDisplayed(AppContext& ctx, int pointValue)
{
    shared::ShowAllDisplayedQuiet(ctx, TopicLevelPoolWords(pointValue));
}

QString NoQuestionsText()
{
    return QStringLiteral("No questions are available for this level.");
}

void ShowNoQuestionsAvailable(AppContext& ctx, bool quiet)
{
    shared::PointerNormal(ctx);
    if (!quiet)
        ctx.services.sound->beep();
    shared::MessageBox(ctx, QStringLiteral("Activity Information"), NoQuestionsText(),
                       MessageIcon::Information);
}

void PlayJudgedSound(AppContext& ctx, bool right)
{
    if (right)
        shared::PlayCorrectSound(ctx);
    else
        shared::PlayIncorrectSound(ctx);
}

void ShowSelectYesNo(AppContext& ctx, bool beep)
{
    if (beep)
        ctx.services.sound->beep();
    shared::MessageBox(ctx, QStringLiteral("Activity Directions"),
                       QStringLiteral("Please select Yes or No to Continue"),
                       MessageIcon::Exclamation);
}

} // namespace korvel::quiz
