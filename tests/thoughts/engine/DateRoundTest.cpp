/*
 * Tests DateRound, which keeps month, day and year boxes, a weekday label and a calendar value in
 * step with each other. A Selection fixture drives it and counts the effects each call returns.
 * The checks cover weekday and leap-year arithmetic against QDate, text formatting, how the day is
 * clamped when the month or year changes, year entry with Minimum Year and Maximum Year notices,
 * paging and the calendar's limits. Every Selection first shows today and then selects its
 * starting date, so each test begins from the state left by both calls.
 */
#include <QDate>
#include <QTest>

#include "activities/thoughts/engine/DateRound.h"
#include "support/engine/TestRegistry.h"

using namespace korvel;
using namespace korvel::thoughts;

namespace {

// A selection showing a given day, with the warnings counted.
struct Selection {
    // Fixed to a Sunday, so no test depends on the real clock. It is declared before s, so it is
    // initialized before s exists, and the lambda reads it at each call.
    CivilDate todayDate{2026, 12, 13};
    DateRound s{[this] { return todayDate; }};
    // These count notices by title, and events counts ShowAndRunEvents effects, across every run()
    // on this fixture.
    int minimumBoxes = 0;
    int maximumBoxes = 0;
    int events = 0;

    // The order matters: today is shown first and then the calendar moves to shown, which defaults
    // to today.
    explicit Selection(CivilDate shown = {2026, 12, 13})
    {
        run(s.showTodaysDate());
        run(s.calendarSelectionChanged(shown));
    }
    // Counts what a choice asked for.
    void run(const DateEffects& effects)
    {
        // Effects are counted in the order they are returned, and a notice whose title matches
        // neither string is ignored.
        for (const auto& effect : effects) {
            if (std::holds_alternative<dateEffects::ShowAndRunEvents>(effect)) {
                ++events;
            } else if (const auto* box = std::get_if<effects::Notice>(&effect)) {
                minimumBoxes += box->title == QStringLiteral("Minimum Year") ? 1 : 0;
                maximumBoxes += box->title == QStringLiteral("Maximum Year") ? 1 : 0;
            }
        }
    }
    // Joins the three boxes with single spaces, for example "December 13 2026".
    QString boxes() const { return s.monthBox() + ' ' + s.dayBox() + ' ' + s.yearBox(); }
};

} // namespace

class DateRoundTest : public QObject {
    Q_OBJECT

private slots:
    void weekdayMatchesEveryDateOfTheRange()
    {
        int checked = 0;
        // Visits every day from 1753-01-01 through 2500-12-31 inclusive.
        for (QDate d(1753, 1, 1); d <= QDate(2500, 12, 31); d = d.addDays(1)) {
            const CivilDate c{d.year(), d.month(), d.day()};
            // QDate numbers Monday as 1 through Sunday as 7, so % 7 turns Sunday into 0 and
            // expects weekdayOf to count 0 = Sunday through 6 = Saturday.
            if (weekdayOf(c) != d.dayOfWeek() % 7)
                QFAIL(qPrintable(d.toString(Qt::ISODate)));
            ++checked;
        }
        // There are 748 years of 365 days, which is 273020. Of the 187 multiples of 4 from 1756 to
        // 2500, six centuries are not leap years (1800, 1900, 2100, 2200, 2300 and 2500), which
        // leaves 181 leap days, and 273020 + 181 = 273201.
        QCOMPARE(checked, 273201);
        QCOMPARE(weekdayName(CivilDate{1753, 1, 1}), QStringLiteral("Monday"));
        QCOMPARE(weekdayName(CivilDate{2500, 12, 31}), QStringLiteral("Friday"));
    }

    void leapYearsAndMonthLengths()
    {
        // 2000 and 2400 are divisible by 400 and so are leap years despite being centuries.
        for (int y : {1756, 2000, 2004, 2400})
            QVERIFY2(isGregorianDate(y, 2, 29), qPrintable(QString::number(y)));
        // 1753 is not divisible by 4, and the other years are centuries not divisible by 400.
        for (int y : {1753, 1800, 1900, 2100, 2200, 2300, 2500})
            QVERIFY2(!isGregorianDate(y, 2, 29), qPrintable(QString::number(y)));
        // April has 30 days; a month of 13 or 0 and a day of 0 are also refused.
        QVERIFY(!isGregorianDate(2004, 4, 31));
        QVERIFY(!isGregorianDate(2004, 13, 1));
        QVERIFY(!isGregorianDate(2004, 0, 1));
        QVERIFY(!isGregorianDate(2004, 1, 0));
    }

    void texts()
    {
        QCOMPARE(longDate({2004, 4, 30}), QStringLiteral("Friday - April 30, 2004"));
        QCOMPARE(shortNumericDate({2026, 12, 13}), QStringLiteral("12-13-2026"));
        // Leading blanks are skipped and the digits are read up to the first non-digit, so "
        // 19x5" gives 19, and text with no digits gives 0.
        QCOMPARE(leadingNumber(QStringLiteral("  19x5")), 19);
        QCOMPARE(leadingNumber(QStringLiteral("abcd")), 0);
        QCOMPARE(leadingNumber(QString()), 0);
        // An overlong run of digits is capped at 999999999 rather than overflowing.
        QCOMPARE(leadingNumber(QStringLiteral("99999999999999999999")), 999999999);
    }

    void todayAtLoad()
    {
        Selection sel;
        QCOMPARE(sel.boxes(), QStringLiteral("December 13 2026"));
        QCOMPARE(sel.s.weekdayLabel(), QStringLiteral("Sunday"));
        QCOMPARE(sel.s.monthNumber(), 12);
    }

    void choosingAMonthClampsTheDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("weekday");
        // Each row starts on January 31, so any month shorter than 31 days must clamp to its last
        // day.
        QTest::newRow("April") << 2004 << 4 << "30"
                               << "Friday";
        QTest::newRow("June") << 2004 << 6 << "30"
                              << "Wednesday";
        QTest::newRow("September") << 2004 << 9 << "30"
                                   << "Thursday";
        QTest::newRow("November") << 2004 << 11 << "30"
                                  << "Tuesday";
        // 1900 is a century not divisible by 400 and gets 28 days; 2000 gets 29.
        QTest::newRow("February 1900") << 1900 << 2 << "28"
                                       << "Wednesday";
        QTest::newRow("February 2000") << 2000 << 2 << "29"
                                       << "Tuesday";
        QTest::newRow("July keeps 31") << 2004 << 7 << "31"
                                       << "Saturday";
    }
    void choosingAMonthClampsTheDay()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, day);
        QFETCH(QString, weekday);
        // Starts on January 31 of the row's year so that the day has to come down for every short
        // month.
        Selection sel({year, 1, 31});
        sel.run(sel.s.selectMonth(month));
        QCOMPARE(sel.s.dayBox(), day);
        QCOMPARE(sel.s.value(), (CivilDate{year, month, day.toInt()}));
        QCOMPARE(sel.s.weekdayLabel(), weekday);
    }

    void choosingADayComesDownToTheMonthsEnd_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("weekday");
        // Choosing 31 in April lands on April 30 instead of being refused.
        QTest::newRow("31 in April") << 2004 << 4 << 31 << 30 << "Friday";
        QTest::newRow("31 in February 2100") << 2100 << 2 << 31 << 28 << "Sunday";
        QTest::newRow("30 in February 2000") << 2000 << 2 << 30 << 29 << "Tuesday";
        QTest::newRow("15 in March") << 2004 << 3 << 15 << 15 << "Monday";
    }
    void choosingADayComesDownToTheMonthsEnd()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, chosen);
        QFETCH(int, day);
        QFETCH(QString, weekday);
        Selection sel({year, month, 1});
        sel.run(sel.s.selectDay(chosen));
        QCOMPARE(sel.s.dayBox(), QString::number(day));
        QCOMPARE(sel.s.value(), (CivilDate{year, month, day}));
        QCOMPARE(sel.s.weekdayLabel(), weekday);
        // The day list, once opened, shows the clamped day rather than the chosen one.
        sel.s.openDayList();
        QCOMPARE(sel.s.dayListText(), QString::number(day));
    }

    void choosingAYearKeepsMonthAndDay()
    {
        // Moving from 2000-02-29 to 2100 gives February 28 because 2100 is not a leap year, and no
        // notice is raised because 2100 is within the range.
        Selection sel({2000, 2, 29});
        sel.run(sel.s.chooseYearEntry(QStringLiteral("2100")));
        QCOMPARE(sel.boxes(), QStringLiteral("February 28 2100"));
        QCOMPARE(sel.s.value(), (CivilDate{2100, 2, 28}));
        QCOMPARE(sel.s.weekdayLabel(), QStringLiteral("Sunday"));
        QCOMPARE(sel.minimumBoxes + sel.maximumBoxes, 0);
    }

    void typingAYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("minimumBoxes");
        QTest::addColumn<int>("maximumBoxes");
        QTest::newRow("in range") << "1999"
                                  << "1999" << 0 << 0;
        // Any year below 1753 is replaced by 1753 and raises one Minimum Year notice.
        QTest::newRow("too low") << "1700"
                                 << "1753" << 1 << 0;
        QTest::newRow("1752") << "1752"
                              << "1753" << 1 << 0;
        QTest::newRow("too high") << "2501"
                                  << "2500" << 0 << 1;
        // Letters read as 0, which is below the minimum.
        QTest::newRow("letters") << "abcd"
                                 << "1753" << 1 << 0;
        // " 200" reads as 200, which is too low, so it is corrected like any other low year.
        QTest::newRow("blank first") << " 200"
                                     << "1753" << 1 << 0;
    }
    void typingAYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, year);
        QFETCH(int, minimumBoxes);
        QFETCH(int, maximumBoxes);
        Selection sel({2004, 4, 30});
        // The year box and year list must agree, while the month and day stay April 30.
        sel.run(sel.s.setYearBox(typed));
        QCOMPARE(sel.s.yearBox(), year);
        QCOMPARE(sel.s.yearListText(), year);
        QCOMPARE(sel.minimumBoxes, minimumBoxes);
        QCOMPARE(sel.maximumBoxes, maximumBoxes);
        QCOMPARE(sel.s.value(), (CivilDate{year.toInt(), 4, 30}));
        QCOMPARE(sel.s.weekdayLabel(), weekdayName(sel.s.value()));
    }

    void anIncompleteYearChangesNothing()
    {
        Selection sel({2004, 4, 30});
        // Two digits make no full year, so the value and weekday stay on 2004-04-30.
        sel.run(sel.s.setYearBox(QStringLiteral("19")));
        QCOMPARE(sel.s.value(), (CivilDate{2004, 4, 30}));
        QCOMPARE(sel.s.weekdayLabel(), QStringLiteral("Friday"));
        // Choosing a month or day meanwhile keeps today's date in the calendar.
        sel.run(sel.s.selectMonth(3));
        // While the year box is incomplete, the calendar value falls back to todayDate.
        QCOMPARE(sel.s.value(), sel.todayDate);
        sel.run(sel.s.selectDay(31));
        QCOMPARE(sel.s.value(), sel.todayDate);
        QCOMPARE(sel.s.weekdayLabel(), QStringLiteral("Sunday"));
        sel.run(sel.s.setYearBox(QStringLiteral("1999")));
        // Completing the year applies month 3 from the earlier choice, and the day comes out as
        // 28.
        QCOMPARE(sel.s.dayBox(), QStringLiteral("28"));
        QCOMPARE(sel.s.value(), (CivilDate{1999, 3, 28}));
    }

    void pagingBeyond2500ReturnsTo2500()
    {
        Selection sel({2500, 12, 31});
        // Paging one month past December 2500 raises one Maximum Year notice and pulls the year
        // back to 2500, keeping January 31.
        sel.run(sel.s.calendarSelectionChanged({2501, 1, 31}));
        QCOMPARE(sel.maximumBoxes, 1);
        QCOMPARE(sel.boxes(), QStringLiteral("January 31 2500"));
        QCOMPARE(sel.s.value(), (CivilDate{2500, 1, 31}));

        Selection leap({2496, 2, 29});
        // 2504-02-29 is pulled back to 2500, which is not a leap year, so the day becomes February
        // 28.
        leap.run(leap.s.calendarSelectionChanged({2504, 2, 29}));
        QCOMPARE(leap.boxes(), QStringLiteral("February 28 2500"));
        QCOMPARE(leap.s.value(), (CivilDate{2500, 2, 28}));
        QCOMPARE(leap.s.weekdayLabel(), weekdayName(CivilDate{2500, 2, 28}));
    }

    // A refused year: the controls first show what was typed, then the box, then the corrected
    // year; the box never finds the correction already shown.
    void aRefusedYearShowsItsBoxBeforeTheCorrection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("low") << "1600"
                             << "Minimum Year"
                             << "1753";
        QTest::newRow("high") << "3000"
                              << "Maximum Year"
                              << "2500";
    }
    void aRefusedYearShowsItsBoxBeforeTheCorrection()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, corrected);
        Selection sel({2004, 4, 30});
        const DateEffects effects = sel.s.setYearBox(typed);
        QStringList order;
        // Builds the visible sequence: the year box shown by each ShowAndRunEvents effect, and the
        // title of each notice.
        for (const auto& effect : effects) {
            if (const auto* show = std::get_if<dateEffects::ShowAndRunEvents>(&effect))
                order << show->shown.yearBox;
            else
                order << std::get<effects::Notice>(effect).title;
        }
        QCOMPARE(order.first(), typed);
        const qsizetype box = order.indexOf(title);
        // The notice must come after at least one show, and no show before it may already hold the
        // corrected year.
        QVERIFY(box > 0);
        QVERIFY(!order.mid(0, box).contains(corrected));
        QCOMPARE(order.last(), corrected);
        QCOMPARE(sel.s.yearBox(), corrected);
    }

    void pagingKeepsTheDayWhereTheMonthHasIt_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("paged");
        QTest::newRow("31 into February") << 31 << 2001 << 2 << 28;
        QTest::newRow("31 into a leap February") << 31 << 2004 << 2 << 29;
        QTest::newRow("31 into June") << 31 << 2004 << 6 << 30;
        QTest::newRow("15 stays") << 15 << 2004 << 6 << 15;
    }
    void pagingKeepsTheDayWhereTheMonthHasIt()
    {
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, paged);
        Selection sel({2004, 1, day});
        // Day 31 from January survives only where the target month has 31 days; otherwise the
        // month's last day is used.
        QCOMPARE(sel.s.pagedDate(year, month), (CivilDate{year, month, paged}));
    }

    void theCalendarRefusesDatesOutsideItsRange()
    {
        Selection sel({2004, 4, 30});
        // 1752 is before the range and February 30 is no date, so both are refused.
        QVERIFY(!sel.s.setCalendarValue({1752, 12, 31}));
        QVERIFY(!sel.s.setCalendarValue({2004, 2, 30}));
        // The calendar accepts years up to 9999, well past the 2500 limit on year entry, and
        // refuses 10000.
        QVERIFY(sel.s.setCalendarValue({9999, 12, 31}));
        QVERIFY(!sel.s.setCalendarValue({10000, 1, 1}));
    }
};

// Registers the class with the project's test registry; the moc include below is needed because
// Q_OBJECT is declared in this .cpp.
KORVEL_TEST_CLASS(DateRoundTest)
#include "DateRoundTest.moc"
