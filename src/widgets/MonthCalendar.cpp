#include "MonthCalendar.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextCharFormat>

namespace korvel {

MonthCalendar::MonthCalendar(QWidget* parent) : QCalendarWidget(parent) {}

void MonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const
{
    const auto* view = findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    const QPalette& pal = palette();

    // The cell's format as the calendar builds it: the base colours, the weekday's format, then
    // the date's own; a day outside the range on the window colour, another month's greyed.
    QTextCharFormat format;
    format.setBackground(pal.brush(group, QPalette::Base));
    format.setForeground(pal.brush(group, QPalette::Text));
    format.merge(weekdayTextFormat(Qt::DayOfWeek(date.dayOfWeek())));
    format.merge(dateTextFormat(date));
    if (date < minimumDate() || date > maximumDate())
        format.setBackground(pal.brush(group, QPalette::Window));
    if (date.month() != monthShown() || date.year() != yearShown())
        format.setForeground(pal.brush(QPalette::Disabled, QPalette::Text));

    const bool selected = date == selectedDate() && selectionMode() != NoSelection;
    painter->save();
    painter->fillRect(rect, selected ? pal.brush(group, QPalette::Highlight) : format.background());
    painter->setFont(format.font().resolve(painter->font()));
    painter->setPen(selected ? pal.color(group, QPalette::HighlightedText)
                             : format.foreground().color());
    painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
    if (selected && view && view->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(view);
        focus.rect = rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = pal.color(group, QPalette::Highlight);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
    painter->restore();
}

} // namespace korvel
