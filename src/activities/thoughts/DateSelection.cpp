/*
 * Computes calendar facts (leap years, month lengths, weekdays), formats dates as text, and keeps
 * the month, day and year boxes in step with a calendar value held within
 * CalendarMinimum..CalendarMaximum. Each selection method runs the events hook, fits the day to
 * the month, then resets the value to today before trying the boxes' date, so a date that is not
 * allowed leaves the calendar on today. setYearBox and typeYear call each other: a complete year
 * outside 1753..2500 is warned about and replaced, and selectYear then applies it.
 */
#include "DateSelection.h"

#include <array>

namespace korvel::thoughts {

namespace {

const std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
const std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// Orders by year, then month, then day; equal dates are not before each other.
bool before(const CivilDate& a, const CivilDate& b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}

} // namespace

bool isLeapYear(int year)
{
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0 days, which makes isGregorianDate reject any day in it.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[std::size_t(month - 1)];
}

bool isGregorianDate(int year, int month, int day)
{
    return year >= 1 && day >= 1 && day <= daysInMonth(year, month);
}

int weekdayOf(const CivilDate& date)
{
    // Days since the civil epoch 1 March of year 0, counted in 400-year eras.
    const int y = date.month <= 2 ? date.year - 1 : date.year;
    const long long era = y / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = (date.month + 9) % 12;
    // monthFromMarch counts March as 0 and February as 11; (153 m + 2) / 5 is the number of days
    // before month m in a March-based year, e.g. m = 1 (April) gives 155 / 5 = 31.
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Each 400-year era has 146097 days. For 1 March 2000, era is 5 and dayOfEra is 0, giving
    // 730485, and (730485 + 3) % 7 = 3, Wednesday in kWeekdays, where 0 is Sunday.
    const long long days = era * 146097 + dayOfEra;
    // 1 March of year 0 was a Wednesday.
    return int((days + 3) % 7);
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(kMonths[std::size_t(month - 1)]);
}

QString weekdayName(int weekday)
{
    if (weekday < 0 || weekday > 6)
        return {};
    return QString::fromLatin1(kWeekdays[std::size_t(weekday)]);
}

QString weekdayName(const CivilDate& date)
{
    return isGregorianDate(date.year, date.month, date.day) ? weekdayName(weekdayOf(date))
                                                            : QString();
}

QString longDate(const CivilDate& date)
{
    // A date that is not valid gives an empty weekday, so the text then begins with " - "; the
    // year is padded with zeros to four digits.
    return weekdayName(date) + QStringLiteral(" - ") + monthName(date.month) + QLatin1Char(' ') +
           QString::number(date.day) + QStringLiteral(", ") +
           QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
}

QString shortNumericDate(const CivilDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

// Skips leading spaces, then reads digits up to the first non-digit, so "  12ab" gives 12 and ""
// or "x" gives 0; once n reaches 100000000, further digits are read but not added, which keeps the
// result within int.
int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long n = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        if (n < 100000000)
            n = n * 10 + (text.at(i).unicode() - '0');
    }
    return int(n);
}

CivilDate DateSelection::todayDate() const
{
    // With no today callback set, CalendarMinimum is used.
    return today ? today() : CalendarMinimum;
}

int DateSelection::monthOfName(const QString& name) const
{
    // The name must match an English month name exactly; 0 when none matches.
    for (int m = 1; m <= 12; ++m) {
        if (name == monthName(m))
            return m;
    }
    return 0;
}

bool DateSelection::setCalendarValue(const CivilDate& date)
{
    // Rejects impossible dates and any outside the calendar's range, leaving value unchanged;
    // callers use the result to retry or fall back.
    if (!isGregorianDate(date.year, date.month, date.day) || before(date, CalendarMinimum) ||
        before(CalendarMaximum, date))
        return false;
    value = date;
    return true;
}

void DateSelection::setCalendarYear(int year)
{
    // A 29 February moves to the 28th in a year without one; the year box's update that follows
    // clamps the day box the same way.
    CivilDate moved{year, value.month, std::min(value.day, daysInMonth(year, value.month))};
    setCalendarValue(moved);
}

void DateSelection::showTodaysDate()
{
    setCalendarValue(todayDate());
    monthBox = monthName(value.month);
    dayBox = QString::number(value.day);
    setYearBox(QString::number(value.year));
    showWeekday();
}

void DateSelection::selectMonth(int month)
{
    monthBox = monthName(month);
    events();
    applyMonthAndClampDay();
    // Resetting to today first means that when the boxes' year, month and day are rejected, the
    // calendar stays on today.
    setCalendarValue(todayDate());
    setCalendarValue({leadingNumber(yearBox), MonthNumber, leadingNumber(dayBox)});
    showWeekday();
}

void DateSelection::chooseYearEntry(const QString& entry)
{
    yearListText = entry;
    selectYear();
}

void DateSelection::selectYear()
{
    setYearBox(yearListText);
    events();
    applyMonthAndClampDay();
    setCalendarValue(todayDate());
    setCalendarValue({leadingNumber(yearBox), MonthNumber, leadingNumber(dayBox)});
    showWeekday();
}

void DateSelection::selectDay(int day)
{
    dayBox = QString::number(day);
    setCalendarValue(todayDate());
    const int month = monthOfName(monthBox);
    const int year = leadingNumber(yearBox);
    // Steps a day that is too large down by one, e.g. 31 in April becomes 30, but stops at 28, so
    // a date still rejected leaves the value on today.
    while (!setCalendarValue({year, month, leadingNumber(dayBox)}) && leadingNumber(dayBox) > 28)
        dayBox = QString::number(leadingNumber(dayBox) - 1);
    showWeekday();
}

void DateSelection::applyMonthAndClampDay()
{
    // MonthNumber keeps its previous value when the month box holds no month name.
    if (const int m = monthOfName(monthBox))
        MonthNumber = m;
    const int day = leadingNumber(dayBox);
    if (MonthNumber == 4 || MonthNumber == 6 || MonthNumber == 9 || MonthNumber == 11) {
        if (day == 31)
            dayBox = QStringLiteral("30");
        return;
    }
    if (MonthNumber == 2) {
        if (day > 29)
            dayBox = QStringLiteral("29");
        // A 29 February rejected for a year without one, or for a year out of range, drops to 28.
        if (!setCalendarValue({leadingNumber(yearBox), 2, leadingNumber(dayBox)}))
            dayBox = QStringLiteral("28");
    }
}

void DateSelection::setYearBox(const QString& text)
{
    const QString limited = text.left(4);
    // Only the first four characters are kept. An unchanged text returns at once, which ends the
    // recursion when typeYear writes 1753 or 2500 back and selectYear sets the same text again.
    if (limited == yearBox)
        return;
    yearBox = limited;
    typeYear();
}

void DateSelection::typeYear()
{
    events();
    // Checks only a complete four-digit entry: a year up to 1752 becomes 1753 and one above 2500
    // becomes 2500, each after its warning.
    if (yearBox.size() == 4 && leadingNumber(yearBox) <= 1752) {
        warnMinimumYear();
        setYearBox(QStringLiteral("1753"));
    }
    if (yearBox.size() == 4 && leadingNumber(yearBox) > 2500) {
        warnMaximumYear();
        setYearBox(QStringLiteral("2500"));
    }
    if (yearBox.size() == 4) {
        yearListText = yearBox;
        selectYear();
    }
}

void DateSelection::warnMinimumYear()
{
    // The warning callback may be unset; the calendar moves to the year either way.
    if (showMinimumYearBox)
        showMinimumYearBox();
    setCalendarYear(1753);
}

void DateSelection::warnMaximumYear()
{
    if (showMaximumYearBox)
        showMaximumYearBox();
    setCalendarYear(2500);
}

void DateSelection::calendarSelectionChanged(const CivilDate& last)
{
    // If the calendar's pick is rejected, the boxes show the value it already held.
    setCalendarValue(last);
    monthBox = monthName(value.month);
    dayBox = QString::number(value.day);
    setYearBox(QString::number(value.year));
    showWeekday();
}

} // namespace korvel::thoughts
