#pragma once

#include <QString>
#include <functional>

#include "files/Effects.h"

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

// What the date window shows: the calendar's value, the month, day and year boxes, the lists'
// texts, the month number last matched and the weekday.
struct DateView {
    CivilDate value{};
    QString monthBox;
    QString dayBox;
    QString yearBox;
    QString monthListText;
    QString dayListText;
    QString yearListText;
    int monthNumber = 0; // 0 while no month name was matched yet
    QString weekdayLabel;
};

namespace dateEffects {
// The controls show the selection as it stood at this step, then pending events run.
struct ShowAndRunEvents {
    DateView shown;
};
QString describe(const ShowAndRunEvents& e);
} // namespace dateEffects

using DateEffects = Effects<dateEffects::ShowAndRunEvents>;

// The date window's rules without widgets: the date chosen in the month, day and year lists or
// boxes or on the calendar, the rules that keep them in step (a day past the month's end comes
// down to it; a year outside 1753..2500 is refused with a box and corrected) and the weekday.
// The window shows the view and reports the user's choices; each choice returns what must happen
// on the way, in order.
class DateRound {
public:
    static constexpr CivilDate CalendarMinimum{1753, 1, 1};
    static constexpr CivilDate CalendarMaximum{9999, 12, 31};
    static constexpr int FirstYear = 1753;
    static constexpr int LastYear = 2500;

    // `today` gives the clock's date; without it, the calendar's first day.
    explicit DateRound(std::function<CivilDate()> today = {});

    DateEffects showTodaysDate();
    DateEffects selectMonth(int month); // 1..12
    DateEffects selectDay(int day);     // 1..31
    // An entry of the year list was chosen.
    DateEffects chooseYearEntry(const QString& entry);
    // The year box's text becomes text (at most four characters); a change is taken as typed.
    DateEffects setYearBox(const QString& text);
    // The calendar's selection became `last`.
    DateEffects calendarSelectionChanged(const CivilDate& last);
    // The list opened shows the box's value.
    void openMonthList() { m_view.monthListText = m_view.monthBox; }
    void openDayList() { m_view.dayListText = m_view.dayBox; }
    void openYearList() { m_view.yearListText = m_view.yearBox; }

    // Gives the calendar the date; false (value unchanged) when the date does not exist or lies
    // outside the calendar's range.
    bool setCalendarValue(const CivilDate& date);
    // Paging the calendar to a month moves its value to the same day there, or the month's last.
    CivilDate pagedDate(int year, int month) const;

    const DateView& view() const { return m_view; }
    const CivilDate& value() const { return m_view.value; }
    const QString& monthBox() const { return m_view.monthBox; }
    const QString& dayBox() const { return m_view.dayBox; }
    const QString& yearBox() const { return m_view.yearBox; }
    const QString& monthListText() const { return m_view.monthListText; }
    const QString& dayListText() const { return m_view.dayListText; }
    const QString& yearListText() const { return m_view.yearListText; }
    int monthNumber() const { return m_view.monthNumber; }
    const QString& weekdayLabel() const { return m_view.weekdayLabel; }

private:
    void selectYear();
    void applyMonthAndClampDay();
    void changeYearBox(const QString& text);
    void typeYear();
    void warnMinimumYear();
    void warnMaximumYear();
    void showWeekday() { m_view.weekdayLabel = weekdayName(m_view.value); }
    void events() { m_effects.push_back(dateEffects::ShowAndRunEvents{m_view}); }
    DateEffects takeEffects();
    CivilDate todayDate() const;
    int monthOfName(const QString& name) const;
    void setCalendarYear(int year);

    std::function<CivilDate()> m_today;
    DateView m_view;
    DateEffects m_effects; // what the command in progress asks for
};

} // namespace korvel::thoughts
