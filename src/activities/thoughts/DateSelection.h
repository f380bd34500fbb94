#pragma once

#include <QString>
#include <functional>

namespace korvel::thoughts {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month); // 0 for a month outside 1..12
bool isGregorianDate(int year, int month, int day);
// 0 = Sunday .. 6 = Saturday; for a date that isGregorianDate accepts with year >= 1.
int weekdayOf(const CivilDate& date);
// The English names, independent of the system's language.
QString monthName(int month);     // "January".."December"; empty outside 1..12
QString weekdayName(int weekday); // "Sunday".."Saturday"
QString weekdayName(const CivilDate& date);
// "dddd - mmmm d, yyyy": Friday - April 30, 2004.
QString longDate(const CivilDate& date);
// "mm-dd-yyyy": 12-13-2026.
QString shortNumericDate(const CivilDate& date);
// The number written by the decimal digits a text begins with, leading blanks skipped; 0 when
// it begins with no digit.
int leadingNumber(const QString& text);

// The date controls of the date window and the rules that keep them in step: the calendar's
// value, the month, day and year boxes, the year list's text, MonthNumber and the weekday label.
// The window shows what this holds and reports the user's choices to it.
class DateSelection {
public:
    static constexpr CivilDate CalendarMinimum{1753, 1, 1};
    static constexpr CivilDate CalendarMaximum{9999, 12, 31};

    std::function<CivilDate()> today;
    std::function<void()> runEvents;
    // The two warning boxes; the year correction follows here.
    std::function<void()> showMinimumYearBox;
    std::function<void()> showMaximumYearBox;

    void showTodaysDate();
    void selectMonth(int month); // 1..12
    void selectDay(int day);     // 1..31
    void selectYear();           // the year list's text is the chosen entry
    void chooseYearEntry(const QString& entry);
    void applyMonthAndClampDay();
    // The year box's text becomes text; a change runs typeYear.
    void setYearBox(const QString& text);
    void typeYear();
    void warnMinimumYear();
    void warnMaximumYear();
    void calendarSelectionChanged(const CivilDate& last);
    // The list opened shows the box's value.
    void openMonthList() { monthListText = monthBox; }
    void openDayList() { dayListText = dayBox; }
    void openYearList() { yearListText = yearBox; }

    // Gives the calendar the date; false (value unchanged) when the date does not exist or lies
    // outside the calendar's range.
    bool setCalendarValue(const CivilDate& date);

    CivilDate value{};
    QString monthBox;
    QString dayBox;
    QString yearBox;
    QString monthListText;
    QString dayListText;
    QString yearListText;
    int MonthNumber = 0; // 0 while no month name was matched yet
    QString weekdayLabel;

private:
    void showWeekday() { weekdayLabel = weekdayName(value); }
    void events()
    {
        if (runEvents)
            runEvents();
    }
    CivilDate todayDate() const;
    int monthOfName(const QString& name) const;
    void setCalendarYear(int year);
};

} // namespace korvel::thoughts
