#include <QPainter>
#include <QTest>
#include <QTextCharFormat>
#include <cstdlib>

#include "support/TestMain.h"
#include "widgets/MonthCalendar.h"

using namespace korvel;

namespace {
class Cells : public MonthCalendar {
public:
    using MonthCalendar::paintCell;
};

QImage cell(const Cells& calendar, QDate date)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter p(&image);
    p.setFont(calendar.font());
    calendar.paintCell(&p, image.rect(), date);
    return image;
}

// Whether some pixel of the cell is within a few steps of `colour`.
bool shows(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                24)
                return true;
        }
    }
    return false;
}
} // namespace

// The month view paints its day cells itself; they must show what the calendar's own cells show.
class MonthCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void cellsShowTheirDayInTheirColours()
    {
        Cells calendar;
        calendar.setFirstDayOfWeek(Qt::Sunday);
        calendar.setSelectedDate(QDate(2026, 12, 14));
        calendar.setDateRange(QDate(1753, 1, 1), QDate(2500, 12, 31));
        const QPalette pal = calendar.palette();
        const QPalette::ColorGroup group = QPalette::Inactive; // the calendar is not shown
        const QColor base = pal.color(group, QPalette::Base);

        // The selected day: the highlight colours.
        const QImage selected = cell(calendar, QDate(2026, 12, 14));
        QCOMPARE(selected.pixelColor(0, 0), pal.color(group, QPalette::Highlight));
        QVERIFY(shows(selected, pal.color(group, QPalette::HighlightedText)));

        // A weekday of the month: its number in the text colour on the base.
        const QImage weekday = cell(calendar, QDate(2026, 12, 15));
        QCOMPARE(weekday.pixelColor(0, 0), base);
        QVERIFY(shows(weekday, pal.color(group, QPalette::Text)));
        QVERIFY(!shows(weekday, Qt::red));

        // A Sunday in the weekend's colour, and a day of the next month greyed.
        const QImage sunday = cell(calendar, QDate(2026, 12, 13));
        QCOMPARE(sunday.pixelColor(0, 0), base);
        QVERIFY(shows(sunday, calendar.weekdayTextFormat(Qt::Sunday).foreground().color()));
        const QImage nextMonth = cell(calendar, QDate(2027, 1, 5));
        QVERIFY(shows(nextMonth, pal.color(QPalette::Disabled, QPalette::Text)));
        QVERIFY(!shows(nextMonth, pal.color(group, QPalette::Text)));

        // Past the range: the window colour.
        calendar.setDateRange(QDate(2026, 12, 2), QDate(2500, 12, 31));
        QCOMPARE(cell(calendar, QDate(2026, 12, 1)).pixelColor(0, 0),
                 pal.color(group, QPalette::Window));
    }
};

KORVEL_TEST_CLASS(MonthCalendarTest)
#include "MonthCalendarTest.moc"
