#pragma once

#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <functional>

#include "activities/thoughts/engine/DateRound.h"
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

    void printDate();

    const DateRound& round() const { return m_round; }

    static constexpr double DesignPanelWidth = 9825;
    static constexpr double DesignPanelHeight = 7348;

protected:
    void resetActivityState() override;

private:
    // Controls by role; their object names are the designer's.
    Panel3D* datePanel;            // Panel3D1
    QLabel* areaLabel;             // Label2, the coloured area
    Panel3D* calendarPanel;        // SSPanel1
    MonthCalendar* calendar;       // MonthView1
    Panel3D* dateBoxesPanel;       // SSPanel2
    DropList* monthList;           // Combo1
    QLineEdit* monthBox;           // Text1
    DropList* dayList;             // Combo2
    QLineEdit* dayBox;             // Text2
    DropList* yearList;            // Combo3
    QLineEdit* yearBox;            // Text3
    Panel3D* weekdayPanel;         // SSPanel3
    QLabel* weekdayLabel;          // Label3
    Command3D* printButton;        // Command2
    Command3D* exitActivityButton; // Command1

    void buildControls();
    void buildCalendarAndDateBoxes();
    void buildResultAndButtons();
    void setFrameParameters();
    void buildMenus();
    // Each side button stands for a menu command and is enabled exactly while it is.
    void buildSideButtons();
    void load();
    void wireSelection();
    void calendarPaged(int year, int month);
    // Draws the round's state in the controls.
    void render();
    void showView(const DateView& view);
    // Carries out what the round asked for, in order.
    void play(const DateEffects& effects);
    void apply(const dateEffects::ShowAndRunEvents& step);

    // The menu commands the side buttons stand for.
    struct {
        QAction* panelColor = nullptr;
        QAction* print = nullptr;
        QAction* exit = nullptr;
    } m_actions;
    DateRound m_round;
    bool m_showing = false;
};

} // namespace korvel::thoughts
