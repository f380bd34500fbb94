#include "activities/quiz/engine/ClockTime.h"

#include <cmath>

namespace korvel::quiz {

double leadingValue(const QString& text)
{
    QString s;
    s.reserve(text.size());
    // Every blank, tab and line break is dropped wherever it is, so "1 0" reads as 10.
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            s.append(c);
    }
    qsizetype i = 0;
    const auto digitAt = [&s](qsizetype at) {
        // The unicode() < 128 test admits only ASCII digits, although isDigit alone also accepts
        // digits of other scripts.
        return at < s.size() && s.at(at).isDigit() && s.at(at).unicode() < 128;
    };
    QString number;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        number.append(s.at(i++));
    const qsizetype digitsStart = i;
    while (digitAt(i))
        number.append(s.at(i++));
    // A lone sign or "." has no digits and yields 0, while ".5" and "5." both count as numbers.
    bool anyDigit = i > digitsStart;
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        number.append(s.at(i++));
        const qsizetype fractionStart = i;
        while (digitAt(i))
            number.append(s.at(i++));
        anyDigit = anyDigit || i > fractionStart;
    }
    if (!anyDigit)
        return 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        QString exponent = QStringLiteral("e");
        if (j < s.size() && (s.at(j) == QLatin1Char('-') || s.at(j) == QLatin1Char('+')))
            exponent.append(s.at(j++));
        // An "e" with no digits after it, even after a sign, is left out of the number: "12e" and
        // "12e+" both read as 12.
        if (digitAt(j)) {
            while (digitAt(j))
                exponent.append(s.at(j++));
            number.append(exponent);
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok) // only an exponent out of range fails here: the sign says which way
        return number.startsWith(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL;
    return value;
}

QString ClockTime::text() const
{
    // Seconds are padded to two digits and minutes are not, so 9 minutes 5 seconds gives "9:05".
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

std::optional<ClockTime> ClockTime::parse(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    // The colon needs one to four characters before it and exactly two after it: "1:30" passes,
    // while ":30", "1:3" and "12345:00" fail.
    if (colon < 1 || colon > 4 || t.size() - colon - 1 != 2)
        return std::nullopt;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Apart from the one colon, every character must be an ASCII digit, so a second colon, a
        // sign or an inner blank fails.
        if (i != colon && !(t.at(i).unicode() >= '0' && t.at(i).unicode() <= '9'))
            return std::nullopt;
    }
    ClockTime time;
    time.minutes = t.left(colon).toInt();
    time.seconds = t.mid(colon + 1).toInt();
    // "1:75" is rejected, and minutes have no bound beyond their four digits.
    if (time.seconds > 59)
        return std::nullopt;
    return time;
}

} // namespace korvel::quiz
