/*
 * Builds the texts of a window's round report and hall of fame: capped report rows, the accuracy
 * and time columns, the name kept from the prompt and the prompt itself, and the error texts after
 * a hall save, which hallWriteOf sorts into a fault or a kept copy.
 */
#include "activities/quiz/engine/RoundReport.h"

#include "files/ProgramFolder.h"

namespace korvel::quiz {

bool RoundReport::add(const QStringList& row)
{
    // The cap is checked before appending, so a cap of 0 keeps no row.
    if (rowCount() >= m_rowCap)
        return false;
    m_rows.append(row);
    return true;
}

QString reportAccuracyText(int accuracy)
{
    if (accuracy >= 100)
        return QStringLiteral("100%");
    // Five gives "   5%" and 42 gives "  42%".
    if (accuracy < 10)
        return QStringLiteral("   %1%").arg(accuracy);
    return QStringLiteral("  %1%").arg(accuracy);
}

QString reportTimeText(const RoundTiming& timing)
{
    const QString clock = timing.clockText.trimmed();
    if (!timing.finished) {
        // An unfinished round reads Timed Out only for a countdown that ran out; any other
        // unfinished round reads Didn't Finish.
        if (timing.countingDown && timing.timedOut)
            return QStringLiteral("Timed Out");
        return QStringLiteral("Didn't Finish");
    }
    if (timing.countingDown)
        return clock + QStringLiteral(" Remaining");
    if (timing.timerOn)
        return clock;
    return QStringLiteral("Timer Not Used");
}

std::optional<QString> hallOfFameName(const QString& answer)
{
    QString name = answer;
    name.remove(QLatin1Char('"'));
    // Quotes are removed before the cut and leading blanks after it: "  ROBERTSON" keeps "ROBERT".
    name = name.left(HallOfFameNameLength);
    qsizetype lead = 0;
    while (lead < name.size() && name.at(lead) == QLatin1Char(' '))
        ++lead;
    name = name.mid(lead).toUpper();
    // Trailing blanks stay in the name; the trim only tests for an all-blank answer.
    if (name.trimmed().isEmpty())
        return std::nullopt;
    return name;
}

QString hallOfFamePromptText(const QString& sentence)
{
    return QStringLiteral("CONGRATULATIONS!\r") + sentence +
           QStringLiteral("\r\rPlease enter your name below (Up to 8 letters).");
}

QString hallOfFameWriteErrorText(const QString& fileName, HallChange change, HallFault fault)
{
    const QString outcome =
        change == HallChange::NewEntry
            ? QStringLiteral("Your entry is not saved: it is shown only while this activity is "
                             "open.")
            : QStringLiteral("No entries were deleted.");
    if (fault == HallFault::NoCopy)
        return noCopyKeptText(fileName) + QLatin1Char('\r') + outcome;
    const QString what = fault == HallFault::NotRead
                             ? QStringLiteral(" could not be read, so it was not changed.")
                             : QStringLiteral(" could not be written and was not changed.");
    return QStringLiteral("The Hall of Fame file ") + fileName + what + QLatin1Char('\r') + outcome;
}

HallWrite hallWriteOf(const FileSave& save, const ProgramFolder& folder, const QString& fileName)
{
    // A successful save gives no fault and whatever copy it kept; a failed one is NoCopy first,
    // then NotRead or NotWritten by whether the folder can read the file.
    if (save)
        return {std::nullopt, save.keptCopy()};
    if (save.noCopyKept())
        return {HallFault::NoCopy, std::nullopt};
    return {folder.cannotBeRead(fileName) ? HallFault::NotRead : HallFault::NotWritten,
            std::nullopt};
}

QStringList hallOfFameNotReadLines(const QString& fileName)
{
    return {fileName + QStringLiteral(" could not be read: its entries are not shown."),
            QStringLiteral("The file is left as it is."),
            QStringLiteral("New entries are shown only while this activity is open.")};
}

} // namespace korvel::quiz
