/*
 * Provides Gregorian calendar arithmetic and English date names, and DateRound, which keeps the
 * month, day and year boxes and the calendar value in step. Each public command edits m_view and
 * calls events() wherever pending events would run, which pushes a snapshot of the view.
 * takeEffects then hands back those snapshots, and any year-limit notices, in order. A change to
 * the year box cascades through changeYearBox, typeYear and selectYear, clamping the day and
 * setting the calendar value. The weekday label is redrawn last.
 */
#include "DateRound.h"

#include <algorithm>

#include <array>

namespace korvel::thoughts {

namespace {

const std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
const std::array<const char*, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

// Compares by year, then month, then day.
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
    // For example, 1900 is not a leap year (divisible by 100), while 2000 is one (divisible by
    // 400).
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // The range check above keeps the table index within 0..11.
    return month == 2 && isLeapYear(year) ? 29 : days[std::size_t(month - 1)];
}

bool isGregorianDate(int year, int month, int day)
{
    // An out-of-range month gives 0 days, so any day fails the check.
    return year >= 1 && day >= 1 && day <= daysInMonth(year, month);
}

int weekdayOf(const CivilDate& date)
{
    // Days since the civil epoch 1 March of year 0, counted in 400-year eras.
    const int y = date.month <= 2 ? date.year - 1 : date.year;
    const long long era = y / 400;
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = (date.month + 9) % 12;
    // Gives the days from 1 March to the first of the month. For April (monthFromMarch 1) it is
    // (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 30 April 2004: y = 2004, era 5, yearOfEra 4, dayOfYear 60, dayOfEra 1460 + 1 + 60 =
    // 1521, and days = 730485 + 1521 = 732006.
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

int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    // Only spaces are skipped. Reading stops at the first non-digit, so " 12ab" gives 12 and ""
    // gives 0.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long n = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        // Once the value passes 100000000, further digits are ignored, so the result always fits
        // an int.
        if (n < 100000000)
            n = n * 10 + (text.at(i).unicode() - '0');
    }
    return int(n);
}

QString dateEffects::describe(const ShowAndRunEvents& e)
{
    return QStringLiteral("show(%1 %2 %3)").arg(e.shown.monthBox, e.shown.dayBox, e.shown.yearBox);
}

DateRound::DateRound(std::function<CivilDate()> today) : m_today(std::move(today)) {}

DateEffects DateRound::takeEffects()
{
    DateEffects effects;
    // The swap leaves m_effects empty, so each command returns only what it queued itself.
    effects.swap(m_effects);
    return effects;
}

CivilDate DateRound::todayDate() const
{
    return m_today ? m_today() : CalendarMinimum;
}

int DateRound::monthOfName(const QString& name) const
{
    // The match is exact and case-sensitive against the English names. Any other text gives 0.
    for (int m = 1; m <= 12; ++m) {
        if (name == monthName(m))
            return m;
    }
    return 0;
}

bool DateRound::setCalendarValue(const CivilDate& date)
{
    if (!isGregorianDate(date.year, date.month, date.day) || before(date, CalendarMinimum) ||
        before(CalendarMaximum, date))
        return false;
    m_view.value = date;
    return true;
}

CivilDate DateRound::pagedDate(int year, int month) const
{
    // Paging 31 January to February 2023 gives day 28. The max keeps day 1 when the value's day is
    // still 0.
    const int day = std::min(m_view.value.day, daysInMonth(year, month));
    return {year, month, std::max(day, 1)};
}

void DateRound::setCalendarYear(int year)
{
    // A 29 February moves to the 28th in a year without one; the year box's update that follows
    // clamps the day box the same way.
    const CivilDate& value = m_view.value;
    // For example, 29 February 2024 moved to 2023 becomes 28 February.
    CivilDate moved{year, value.month, std::min(value.day, daysInMonth(year, value.month))};
    setCalendarValue(moved);
}

DateEffects DateRound::showTodaysDate()
{
    // If the date is refused, the value is left unchanged and the boxes below show that value.
    // Changing the year box can run typeYear and selectYear, which queue their own snapshots.
    setCalendarValue(todayDate());
    m_view.monthBox = monthName(m_view.value.month);
    m_view.dayBox = QString::number(m_view.value.day);
    changeYearBox(QString::number(m_view.value.year));
    showWeekday();
    return takeEffects();
}

DateEffects DateRound::selectMonth(int month)
{
    m_view.monthBox = monthName(month);
    // The snapshot is queued before the day is clamped, so the controls first show the new month
    // with the old day.
    events();
    applyMonthAndClampDay();
    // The calendar is first set to today, so if the boxes' date is refused, today's date is what
    // remains.
    setCalendarValue(todayDate());
    setCalendarValue(
        {leadingNumber(m_view.yearBox), m_view.monthNumber, leadingNumber(m_view.dayBox)});
    showWeekday();
    return takeEffects();
}

DateEffects DateRound::chooseYearEntry(const QString& entry)
{
    m_view.yearListText = entry;
    selectYear();
    return takeEffects();
}

void DateRound::selectYear()
{
    changeYearBox(m_view.yearListText);
    events();
    applyMonthAndClampDay();
    setCalendarValue(todayDate());
    setCalendarValue(
        {leadingNumber(m_view.yearBox), m_view.monthNumber, leadingNumber(m_view.dayBox)});
    showWeekday();
}

DateEffects DateRound::selectDay(int day)
{
    m_view.dayBox = QString::number(day);
    setCalendarValue(todayDate());
    const int month = monthOfName(m_view.monthBox);
    const int year = leadingNumber(m_view.yearBox);
    // The day steps down while the date is refused: 31 in April becomes 30. It stops at 28 even if
    // the date is still refused.
    while (!setCalendarValue({year, month, leadingNumber(m_view.dayBox)}) &&
           leadingNumber(m_view.dayBox) > 28)
        m_view.dayBox = QString::number(leadingNumber(m_view.dayBox) - 1);
    showWeekday();
    return takeEffects();
}

void DateRound::applyMonthAndClampDay()
{
    // If the box's text matches no month name, the last matched month number stays.
    if (const int m = monthOfName(m_view.monthBox))
        m_view.monthNumber = m;
    const int month = m_view.monthNumber;
    const int day = leadingNumber(m_view.dayBox);
    // For 30-day months only a 31 is lowered. In February, 30 or 31 drops to 29, then to 28 if the
    // year box's year has no 29 February; an empty year reads as 0, which fails the check.
    if (month == 4 || month == 6 || month == 9 || month == 11) {
        if (day == 31)
            m_view.dayBox = QStringLiteral("30");
        return;
    }
    if (month == 2) {
        if (day > 29)
            m_view.dayBox = QStringLiteral("29");
        if (!setCalendarValue({leadingNumber(m_view.yearBox), 2, leadingNumber(m_view.dayBox)}))
            m_view.dayBox = QStringLiteral("28");
    }
}

DateEffects DateRound::setYearBox(const QString& text)
{
    changeYearBox(text);
    return takeEffects();
}

void DateRound::changeYearBox(const QString& text)
{
    const QString limited = text.left(4);
    // An unchanged text returns here, which also stops a corrected year from cascading again.
    if (limited == m_view.yearBox)
        return;
    m_view.yearBox = limited;
    typeYear();
}

void DateRound::typeYear()
{
    events();
    const QString& year = m_view.yearBox;
    // year refers to the box itself, so after a correction the later tests read the corrected
    // text. Texts shorter than four characters are not checked yet.
    if (year.size() == 4 && leadingNumber(year) < FirstYear) {
        warnMinimumYear();
        changeYearBox(QString::number(FirstYear));
    }
    if (year.size() == 4 && leadingNumber(year) > LastYear) {
        warnMaximumYear();
        changeYearBox(QString::number(LastYear));
    }
    if (year.size() == 4) {
        m_view.yearListText = year;
        selectYear();
    }
}

void DateRound::warnMinimumYear()
{
    // The notice is queued before the calendar is moved to the limit year, so the window shows the
    // box before the corrected date.
    m_effects.push_back(effects::Notice{QStringLiteral("Minimum Year"),
                                        QStringLiteral("Lower value cannot be less then 1753!")});
    setCalendarYear(FirstYear);
}

void DateRound::warnMaximumYear()
{
    m_effects.push_back(effects::Notice{QStringLiteral("Maximum Year"),
                                        QStringLiteral("Upper value cannot be more then 2500!")});
    setCalendarYear(LastYear);
}

DateEffects DateRound::calendarSelectionChanged(const CivilDate& last)
{
    // A refused date leaves the value unchanged, and the boxes are filled from that value.
    setCalendarValue(last);
    m_view.monthBox = monthName(m_view.value.month);
    m_view.dayBox = QString::number(m_view.value.day);
    changeYearBox(QString::number(m_view.value.year));
    showWeekday();
    return takeEffects();
}

} // namespace korvel::thoughts
