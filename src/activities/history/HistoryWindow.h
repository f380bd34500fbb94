#pragma once

#include <QString>
#include <array>

#include "HistoryActivity.h"
#include "shell/ActivityFrame.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;

namespace korvel {
class Command3D;
class Frame3D;
class Gauge;
class ImageBox;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::history {

class ResultLabel;

// The window's menu commands that change with the play.
struct HistoryActions {
    QAction* displays = nullptr; // the submenu
    QAction* displaysOff = nullptr;
    QAction* displaysOn = nullptr;
    QAction* panelColor = nullptr;
    QAction* picture = nullptr;
    QAction* check = nullptr;
    QAction* checkSeparator = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
    QAction* sound = nullptr;
    QAction* exit = nullptr;
};

// The church history window: the activity dates each event of the timeline between 1800 and
// 1900 and keeps score with counts, percentage bars and a gauge; the review (ReviewMode 1) shows
// each event with its year and information. Both show the event's picture. Construction is the
// load; the launcher sets ReviewMode before and the review's caption after.
class HistoryWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit HistoryWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }

    const HistoryActivity& activity() const { return m_activity; }
    bool isReview() const { return m_review; }
    bool displaysOn() const { return m_displaysOn; }
    // The stem of the picture of the event on show; empty when it has none.
    QString pictureStem() const { return m_pictureStem; }
    // The icon file the window shows; empty while it keeps the program's icon.
    QString iconFileName() const { return m_iconFileName; }

    // The content panel's designed size, in twips.
    static constexpr double DesignPanelWidth = 9375;
    static constexpr double DesignPanelHeight = 7042;

protected:
    int helpContextId() const override;
    SettingSlot colorSlot() const override;
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Controls, per area
    void buildControls();
    void buildScoreArea();
    void buildYearArea();
    void buildPictureArea();
    void buildCommandArea();
    void buildTextArea();
    void buildMenus();
    void wireControls();
    void setFrameParameters();

    // The load and its steps
    void load();
    bool loadHistoryEvents();
    void layoutHistoryReview();
    void layoutModePanels();
    void giveNeutralColor();
    void keepWallpaperDesignSize();
    void loadIcon(const QString& name);

    // The play
    void nextHistoryQuestion();
    void showWaitingDisplay();
    void checkYearAnswer();
    void showJudgement();
    void showPercentBars();
    void showHistoryRating(const QList<int>& gaugeSteps);
    void showCounts();
    void scrollYear(int value);
    void stepYear(int index);
    void typeYearDigit(int digit);
    void showYear();
    void warnClickNext();
    void focusCheckButton();

    // Pictures
    void showEventPicture();
    void placePicture();
    void showEnlargedPicture();
    void pictureCommandsEnabled(bool enabled);

    // Options
    void setDisplays(int on);
    void onDisplaysOptionClicked(int index);
    void chooseDisplaysFromMenu(int on);
    void showSound(bool fromSideToolbar);
    bool handlesPictureKey(QWidget* focused) const;

    // Design twips inside the content panel, scaled as the panel is.
    double scaleX() const;
    double scaleY() const;
    void moveDown(QWidget* control, double twips);

    HistoryActivity m_activity;
    bool m_review = false;
    bool m_displaysOn = true;
    QString m_pictureStem;
    QString m_iconFileName;

    QMenu* mO = nullptr;
    HistoryActions m_actions;

    // Controls by their designer names
    Panel3D* Panel3D14 = nullptr;
    Panel3D* Panel3D6 = nullptr;
    Gauge* Gauge1 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    std::array<Panel3D*, 4> Panel3D17{};
    std::array<ResultLabel*, 4> barLabels{}; // Label1, Label3, Label4, Label2
    std::array<Panel3D*, 2> Panel3D1{};
    Panel3D* Panel3D5 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    std::array<Command3D*, 4> Command3{};
    std::array<QFrame*, 2> Line1{};
    Panel3D* Panel3D4 = nullptr;
    Command3D* Command3D6 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    ImageBox* Image1 = nullptr;
    Panel3D* Panel3D21 = nullptr;
    Panel3D* Panel3D22 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Command3D* Command5 = nullptr;
    Command3D* Command1 = nullptr;
    Command3D* Command2 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    std::array<Panel3D*, 4> countPanels{}; // Panel3D10 .. Panel3D13
};

} // namespace korvel::history
