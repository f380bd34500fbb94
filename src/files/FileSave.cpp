#include "FileSave.h"

namespace korvel {

QString keptCopyText(const QString& fileShown, const QString& copyShown, CopyReason reason)
{
    const QString why = reason == CopyReason::TooLarge
                            ? QStringLiteral(" was larger than any file of its kind.")
                            : QStringLiteral(" could not be read as its records.");
    return QStringLiteral("The file ") + fileShown + why + QLatin1Char('\r') +
           QStringLiteral("A copy of it was kept as ") + copyShown +
           QStringLiteral(" before it was saved.");
}

QString noCopyKeptText(const QString& fileShown)
{
    return QStringLiteral("The file ") + fileShown +
           QStringLiteral(" could not be read as its records, and no copy of it could be kept, "
                          "so it was left as it was.");
}

} // namespace korvel
