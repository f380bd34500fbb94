#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "engine/HistoryRound.h"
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
// load; the launcher sets ReviewMode before and the review's caption after. The rules are the
// round's; the window draws it and carries out what its commands return.
class HistoryWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit HistoryWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    void activate() override;

    const HistoryRound& round() const { return m_round; }
    bool isReview() const { return m_round.review(); }
    bool displaysOn() const { return m_round.displaysOn(); }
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
    // Controls, per area (HistoryWindowControls.cpp)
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
    void layoutHistoryReview();
    void layoutModePanels();
    void giveNeutralColor();
    void keepWallpaperDesignSize();
    void loadIcon(const QString& name);

    // The play
    void nextHistoryQuestion();
    void checkYearAnswer();
    void scrollYear(int value);
    void stepYear(int index);
    void typeYearDigit(int digit);
    void focusCheckButton();

    // Carrying out what the round's commands return, in order
    void play(const HistoryEffects& effects);
    void apply(const historyeffects::EmptyEventTexts&);
    void apply(const historyeffects::ShowJudgement&);
    void apply(const historyeffects::FocusNext&);

    // Drawing the round: everything on show but the picture follows from its state.
    void render();
    void renderCommands();
    void renderDisplays();
    void renderEvent();
    void renderScore();
    QColor neutralColor() const;

    // Pictures
    void showEventPicture();
    void showNoPicture();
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

    HistoryRound m_round;
    QString m_pictureStem;
    QString m_iconFileName;

    HistoryActions m_actions;

    // Controls by role; their object names are their designer names.
    Panel3D* m_contentPanel = nullptr;                // Panel3D14
    Panel3D* m_gaugePanel = nullptr;                  // Panel3D6
    Gauge* m_gauge = nullptr;                         // Gauge1
    Panel3D* m_gaugeFigure = nullptr;                 // Panel3D8
    Panel3D* m_ratingPanel = nullptr;                 // Panel3D19
    Panel3D* m_percentPanel = nullptr;                // Panel3D16
    std::array<Panel3D*, 4> m_percentBars{};          // Panel3D17_0 .. _3
    std::array<ResultLabel*, 4> m_barLabels{};        // Label1, Label3, Label4, Label2
    Panel3D* m_yearPanel = nullptr;                   // Panel3D1_0
    Panel3D* m_infoPanel = nullptr;                   // Panel3D1_1
    Panel3D* m_scrollPanel = nullptr;                 // Panel3D5
    QScrollBar* m_yearScroll = nullptr;               // HScroll1
    Panel3D* m_stepPanel = nullptr;                   // Panel3D3
    std::array<Command3D*, 4> m_stepButtons{};        // Command3_0 .. _3
    std::array<QFrame*, 2> m_stepLines{};             // Line1_0, Line1_1
    Panel3D* m_checkPanel = nullptr;                  // Panel3D4
    Command3D* m_checkButton = nullptr;               // Command3D6
    Panel3D* m_pictureArea = nullptr;                 // Panel3D20
    ImageBox* m_picture = nullptr;                    // Image1
    Panel3D* m_noPicturePanel = nullptr;              // Panel3D21
    Panel3D* m_pictureMessage = nullptr;              // Panel3D22
    Panel3D* m_commandPanel = nullptr;                // Panel3D18
    Frame3D* m_displaysFrame = nullptr;               // Frame1
    std::array<OptionButton*, 2> m_displaysOptions{}; // Option3D1_0 (Off), _1 (On)
    Command3D* m_pictureButton = nullptr;             // Command5
    Command3D* m_startButton = nullptr;               // Command1
    Command3D* m_exitButton = nullptr;                // Command2
    Panel3D* m_eventPanel = nullptr;                  // Panel3D2
    Panel3D* m_countBar = nullptr;                    // Panel3D7
    std::array<Panel3D*, 4> m_countPanels{};          // Panel3D10 .. Panel3D13
};

} // namespace korvel::history
