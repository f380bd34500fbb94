#pragma once

#include <QString>

namespace korvel {

// A text as the screen shows it: a lone CR (character 13), like CR LF, is a line break.
inline QString screenText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace korvel
