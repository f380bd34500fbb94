/*
 * Asks the user through the input box and message box services for a timer answer, a hall of fame
 * name, or confirmation to clear the hall, and reports the outcome of a hall file write. Each
 * function builds a request, shows it, and turns the answer into the value its caller needs.
 */
#include "QuizPrompts.h"

#include "activities/quiz/engine/RoundClock.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"

namespace korvel::quiz {

QString askTimerAnswer(AppContext& ctx, QString& lastAnswer)
{
    // lastAnswer is overwritten twice: first with the default derived from the previous answer,
    // then with whatever the box returns, so the next call starts from this answer.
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
    // The header's rule makes No the default here, so confirming needs a deliberate Yes.
    request.defaultButton = 1;
    return ctx.services.messageBox->show(request) == MessageAnswer::Yes;
}

bool reportHallWrite(AppContext& ctx, const QString& fileName, HallChange change,
                     const HallWrite& written)
{
    const QString title = QStringLiteral("Hall of Fame Entries");
    // The kept-copy notice comes first and appears even when the write then failed, so the user
    // can see both boxes.
    if (written.keptCopy)
        shared::reportKeptCopy(ctx, title, *written.keptCopy);
    // When there is no fault, the change was written and no error box appears.
    if (!written.fault)
        return true;
    shared::messageBox(ctx, title, hallOfFameWriteErrorText(fileName, change, *written.fault),
                       MessageIcon::Exclamation);
    return false;
}

} // namespace korvel::quiz
