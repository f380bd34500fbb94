/*
 * Builds the texts of a round report and handles the hall of fame prompts. RoundReport::add
 * appends rows up to a cap. The accuracy and time functions give the report's column texts, and
 * hallOfFameName cleans a typed name. The remaining functions build the hall prompts and the
 * write-error box and show them through the context's services.
 */
#include "activities/quiz/RoundReport.h"

#include "shell/AppContext.h"

namespace korvel::quiz {

bool RoundReport::add(const QStringList& row)
{
    // A full report refuses the row and returns false, leaving the rows it already has unchanged.
    if (rowCount() >= m_rowCap)
        return false;
    m_rows.append(row);
    return true;
}

QString reportAccuracyText(int accuracy)
{
    // Values below 100 are padded with leading blanks: 7 gives "   7%" and 58 gives "  58%".
    // Anything from 100 up gives "100%".
    if (accuracy >= 100)
        return QStringLiteral("100%");
    if (accuracy < 10)
        return QStringLiteral("   %1%").arg(accuracy);
    return QStringLiteral("  %1%").arg(accuracy);
}

QString reportTimeText(const RoundTiming& timing)
{
    const QString clock = timing.clockText.trimmed();
    // An unfinished round never shows its clock: a countdown that ran out reads "Timed Out", and
    // any other stop reads "Didn't Finish".
    if (!timing.finished) {
        if (timing.countingDown && timing.timedOut)
            return QStringLiteral("Timed Out");
        return QStringLiteral("Didn't Finish");
    }
    // A finished countdown shows the trimmed clock plus " Remaining", e.g. "1:30 Remaining". A
    // counting-up timer shows the clock alone.
    if (timing.countingDown)
        return clock + QStringLiteral(" Remaining");
    if (timing.timerOn)
        return clock;
    return QStringLiteral("Timer Not Used");
}

std::optional<QString> hallOfFameName(const QString& answer)
{
    QString name = answer;
    // Quotes are removed before the cut to HallOfFameNameLength, and leading blanks are dropped
    // only after it, so leading blanks use up part of the allowance. Trailing blanks are kept.
    name.remove(QLatin1Char('"'));
    name = name.left(HallOfFameNameLength);
    qsizetype lead = 0;
    while (lead < name.size() && name.at(lead) == QLatin1Char(' '))
        ++lead;
    name = name.mid(lead).toUpper();
    // A name of blanks only gives nullopt, the same as an empty answer.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

QString hallOfFamePromptText(const QString& sentence)
{
    // "\r" breaks the lines, and sentence sits between the congratulations and the instruction.
    return QStringLiteral("CONGRATULATIONS!\r") + sentence +
           QStringLiteral("\r\rPlease enter your name below (Up to 8 letters).");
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

QString hallOfFameWriteErrorText(const QString& fileName, HallChange change)
{
    // The second line depends on the change: a new entry lives only while the activity is open,
    // and a deletion leaves every entry in place.
    const QString outcome =
        change == HallChange::NewEntry
            ? QStringLiteral("Your entry is not saved: it is shown only while this activity is "
                             "open.")
            : QStringLiteral("No entries were deleted.");
    return QStringLiteral("The Hall of Fame file ") + fileName +
           QStringLiteral(" cannot be written.\r") + outcome;
}

void showHallOfFameWriteError(AppContext& ctx, const QString& fileName, HallChange change)
{
    MessageBoxRequest request;
    request.title = QStringLiteral("Hall of Fame Entries");
    request.text = hallOfFameWriteErrorText(fileName, change);
    request.icon = MessageIcon::Exclamation;
    ctx.services.messageBox->show(request);
}

} // namespace korvel::quiz
