#pragma once

#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <functional>

#include "DateSelection.h"
#include "shell/ActivityFrame.h"
#include "widgets/MonthCalendar.h"

class QAction;
class QLabel;
class QLineEdit;

namespace korvel {
class Command3D;
class Panel3D;
} // namespace korvel

namespace korvel::thoughts {

// A drop-down list that reports its opening first, so that it can open at the shown value.
class DropList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> aboutToOpen;
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
};

// The "Date Function" window: the weekday of a date between 1753 and 2500, chosen in the month,
// day and year lists or on the calendar, and its printout. Construction is the window's load.
class DateWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit DateWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~DateWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }

    void printDate();
    // Shows the selection's state in the controls.
    void showSelection();

    const DateSelection& selection() const { return m_selection; }

    static constexpr double DesignPanelWidth = 9825;
    static constexpr double DesignPanelHeight = 7348;

protected:
    void resetActivityState() override;

private:
    // Controls by their designer names
    Panel3D* Panel3D1;
    QLabel* Label2;
    Panel3D* SSPanel1;
    MonthCalendar* MonthView1;
    Panel3D* SSPanel2;
    DropList* Combo1;
    QLineEdit* Text1;
    DropList* Combo2;
    QLineEdit* Text2;
    DropList* Combo3;
    QLineEdit* Text3;
    Panel3D* SSPanel3;
    QLabel* Label3;
    Command3D* Command2;
    Command3D* Command1;

    void buildControls();
    void buildCalendarAndDateBoxes();
    void buildResultAndButtons();
    void setFrameParameters();
    void buildMenus();
    void load();
    void wireSelection();
    void calendarPaged(int year, int month);

    QMenu* mO;
    DateSelection m_selection;
    bool m_showing = false;
};

} // namespace korvel::thoughts
