#include "QuizPrompts.h"

#include "activities/quiz/engine/RoundClock.h"
#include "shell/AppContext.h"

namespace korvel::quiz {

QString askTimerAnswer(AppContext& ctx, QString& lastAnswer)
{
    lastAnswer = timerPromptDefault(lastAnswer);
    InputBoxRequest request;
    request.title = QStringLiteral("Timer Options");
    request.prompt = timerPromptText();
    request.defaultText = lastAnswer;
    lastAnswer = ctx.services.inputBox->ask(request);
    return lastAnswer;
}

std::optional<QString> askHallOfFameName(AppContext& ctx, const QString& sentence)
{
    ctx.services.sound->beep();
    InputBoxRequest request;
    request.title = QStringLiteral("Hall of Fame Input Box");
    request.prompt = hallOfFamePromptText(sentence);
    return hallOfFameName(ctx.services.inputBox->ask(request));
}

bool confirmClearHallOfFame(AppContext& ctx)
{
    ctx.services.sound->beep();
    MessageBoxRequest request;
    request.title = QStringLiteral("Hall of Fame Entries");
    request.text = QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!");
    request.icon = MessageIcon::Critical;
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = 1;
    return ctx.services.messageBox->show(request) == MessageAnswer::Yes;
}

void showHallOfFameWriteError(AppContext& ctx, const QString& fileName, HallChange change,
                              HallFault fault)
{
    MessageBoxRequest request;
    request.title = QStringLiteral("Hall of Fame Entries");
    request.text = hallOfFameWriteErrorText(fileName, change, fault);
    request.icon = MessageIcon::Exclamation;
    ctx.services.messageBox->show(request);
}

} // namespace korvel::quiz
