#pragma once

#include <QString>
#include <optional>

namespace korvel::quiz {

// The numeric value of a text as the timer prompt and the stored halls read it: its leading
// number (sign, digits, a decimal part, an exponent), blanks anywhere ignored; 0 when the text
// does not begin with a number. "1 0" is 10, "12abc" is 12, "abc" is 0.
double leadingValue(const QString& text);

// A round's time as minutes and seconds, written m:ss with as many minute digits as needed.
struct ClockTime {
    int minutes = 0;
    int seconds = 0; // 0..59

    // "0:09", "1:30", "12:05".
    QString text() const;
    int totalSeconds() const { return minutes * 60 + seconds; }

    // Reads "m:ss" or "mm:ss" (blanks around it allowed); nullopt for anything else.
    static std::optional<ClockTime> parse(const QString& text);

    friend bool operator==(const ClockTime&, const ClockTime&) = default;
};

} // namespace korvel::quiz
