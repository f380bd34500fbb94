#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/articles/engine/ArticleRound.h"
#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundClock.h"
#include "activities/quiz/engine/RoundReport.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;
class QTimer;

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::articles {

// The Articles of Faith window: an article rebuilt from shuffled word boxes in one panel, in two
// panels or by typing hidden words, with a round timer, a performance report and a hall of fame.
// It renders its ArticleRound; construction is the load.
class ArticlesWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ArticlesWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ArticlesWindow() override;

    void activate() override;
    const ArticleRound& round() const { return m_round; }
    const quiz::RoundReport& report() const { return m_report; }
    const quiz::RoundClock& clock() const { return m_clock; }
    bool timerOn() const { return m_timerOn; }
    bool timerRunning() const;
    // One second of the round timer (the timer's own event; tests drive it).
    void tickArticleTimer();

    static constexpr int ReportRows = 100;

protected:
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* cancelButton() const override;
    void launcherRestoredAfterResize() override;

private:
    // Building
    void buildControls();
    void buildPlayPanels();
    void buildHolder();
    void buildControlBar();
    void buildOptionFrames(Panel3D* bar);
    void buildDisplayOptions();
    void buildReport();
    void buildKeyboard();
    void buildViewErrors();
    void buildMenus();
    void buildOptionMenuItems(QMenu* menu);
    void buildSideButtons();
    void connectControls();
    void load();

    // Game options
    void chooseOnePanel();
    void chooseTwoPanels();
    void enterWordEntryMode(EntryFilter filter);
    void setupGameOption();
    void resetArticleGame();
    void onWordsChosen(int index);
    void onModeChosen(int index);
    void onOrderChosen(int index);
    void showDisplayOptions();
    void closeDisplayOptions();

    // Rounds
    void startArticleRound();
    void dealRound();
    void checkOrContinue();
    // Carries out a command's effects in order, the articles' own kinds here.
    void play(const ArticleEffects& list);
    void warn(Warning warning);
    void recordRound(const RoundRecord& record);
    void enterHallOfFame(const HallOfFameCandidate& candidate);
    DealGeometry dealGeometry() const;

    // Timer and report
    void setTimerOption(int index);
    void stopTimer();
    void toggleReport();
    void openReport();
    void closeArticleReport();
    void buildReportGrid();
    void showHallOfFame();
    void clearHallOfFame();

    // Word Entry
    void typeKey(int index);
    void entryCommand(ArticleEffects (ArticleRound::*command)());
    void showViewErrors();
    void closeViewErrors();
    void focusFirstKey();

    // Drag inside the window
    void pressBox(bool upper, int index, Qt::MouseButton button);
    void startDragView(const DragStarted& drag);
    void moveDrag(const QPoint& globalPos);
    void releaseBox(bool upper, int index, const QPoint& globalPos, Qt::MouseButton button);
    void endDragView();
    QWidget* widgetAt(const QPoint& globalPos) const;

    // Colours
    void choosePanelColor(bool upper);
    void loadPanelColors();
    void savePanelColors();

    // Rendering
    void render();
    void renderBoxes();
    void renderBox(QLabel* label, const WordBox& box, const QRect& twips);
    void renderCounts();
    void renderMenus();
    void renderOptionButtons();
    void placeUpperPanel();
    void placeScaled(QWidget* w, int left, int top, int width, int height) const;
    double scaleX() const;
    double scaleY() const;

    ArticleRound m_round;
    quiz::RoundClock m_clock;
    quiz::RoundReport m_report{ReportRows};
    // The clock of the last recorded round when it finished timed counting up (what a hall of
    // fame entry holds), as shown and as a time.
    QString m_lastRoundClock;
    std::optional<quiz::ClockTime> m_lastRoundTime;
    bool m_timerOn = false;
    bool m_timerPromptDue = false;
    QString m_timerAnswer;
    bool m_directionsShown = true;
    bool m_modeMenuLocked = false;
    bool m_showErrorsButtonEnabled = true;
    bool m_hallOfFameView = false;
    ArticleHall m_hall; // the file, and the entries it could not take while the window is open
    int m_twoPanelUpperHeight = 0;
    int m_onePanelUpperHeight = 0;
    bool m_upperDefault = false;
    bool m_lowerDefault = false;
    bool m_loaded = false;

    // The drag in progress: its source box and the label that follows the pointer.
    bool m_dragging = false;
    QLabel* m_dragLabel = nullptr;
    QPoint m_dragOffset;

    QTimer* Timer1 = nullptr;

    // Controls by their designer names
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D28 = nullptr;
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    QLineEdit* Text1 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    std::array<QLabel*, MaxBoxes + 1> Label1{};
    std::array<QLabel*, MaxBoxes + 1> Label2{};
    Panel3D* Panel3D10 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    Panel3D* Panel3D17 = nullptr;
    Panel3D* Panel3D18 = nullptr;
    Panel3D* Panel3D23 = nullptr;
    Panel3D* Panel3D3 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    Command3D* Command1 = nullptr;
    Command3D* Command3 = nullptr;
    Command3D* Command5 = nullptr;
    Command3D* Command2 = nullptr;
    Panel3D* Panel3D11 = nullptr;
    Panel3D* Panel3D13 = nullptr;
    Panel3D* Panel3D14 = nullptr;
    Panel3D* Panel3D15 = nullptr;
    Panel3D* Panel3D9 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Panel3D* Panel3D5 = nullptr;
    QLabel* Label7 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Frame3D* Frame3D2 = nullptr;
    std::array<OptionButton*, 4> Option3D2{};
    Panel3D* Panel3D22 = nullptr;
    Frame3D* Frame3D3 = nullptr;
    std::array<OptionButton*, 2> Option3D3{};
    Panel3D* Panel3D25 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 3> Option3D4{};
    Panel3D* Panel3D26 = nullptr;
    Command3D* Command7 = nullptr;
    Command3D* Command8 = nullptr;
    Command3D* Command6 = nullptr;
    Panel3D* Panel3D12 = nullptr;
    QTableWidget* Grid1 = nullptr;
    Command3D* Command4 = nullptr;
    Command3D* Command9 = nullptr;
    Command3D* Command10 = nullptr;
    Panel3D* Panel3D6 = nullptr;
    std::array<Command3D*, EntryKeyCount> Command13{};
    Command3D* Command14 = nullptr;
    Command3D* Command15 = nullptr;
    Command3D* Command16 = nullptr;
    Command3D* Command17 = nullptr;
    Command3D* Command19 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    QTableWidget* Grid2 = nullptr;
    Command3D* Command18 = nullptr;

    // Menu commands
    QMenu* mOOpt = nullptr;
    QAction* mOOpt1 = nullptr;
    QAction* mOOpt2 = nullptr;
    QMenu* mOOpt3 = nullptr;
    std::array<QAction*, 6> mOOpt3Items{};
    QAction* mODOpt = nullptr;
    QMenu* mOP = nullptr;
    QAction* mOPUp = nullptr;
    QAction* mOPLow = nullptr;
    QMenu* mOM = nullptr;
    QAction* mOMClick = nullptr;
    QAction* mOMDrag = nullptr;
    QMenu* mOW = nullptr;
    std::array<QAction*, 4> mOWItems{};
    QAction* mOChk = nullptr;
    QAction* mOCon = nullptr;
    QAction* mORep = nullptr;
    QAction* mOEr = nullptr;
    QAction* mOT = nullptr;
    QAction* mOS = nullptr;
    QAction* mON = nullptr;
    QAction* mOE = nullptr;
    QAction* mOSO = nullptr;
    QAction* mOExit = nullptr;
    // What the Check and Show Errors side buttons stand for: the menu shows these commands
    // under other conditions (Check and Continue apart, Show Errors in One Panel only).
    QAction* m_checkOrContinue = nullptr;
    QAction* m_toggleShowErrors = nullptr;
};

} // namespace korvel::articles
