#pragma once

#include <QCalendarWidget>

namespace korvel {

// The month view: a calendar of one month whose day cells are painted plainly, as the style's
// item painting would show them (day number centred on the base colour, the weekday and date
// formats' colours, other months' days greyed, the selected day in the highlight colours),
// without laying out a styled item for every cell at every repaint.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT

public:
    explicit MonthCalendar(QWidget* parent = nullptr);

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
};

} // namespace korvel
