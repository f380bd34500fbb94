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
    bool timerOn() const { return m_round.timerChosen(); }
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
    // Both word panels' colours and whether each is the "Default" colour.
    void loadPanelColor() override;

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
    // Carries out a command's effects in order, the articles' own kinds by apply().
    void play(const ArticleEffects& list);
    void apply(const DealReady&);
    void apply(const RoundRecorded& recorded);
    void apply(const HallOfFameCandidate& candidate);
    void warn(Warning warning);
    DealGeometry dealGeometry() const;

    // Timer and report
    void setTimerOption(int index);
    void stopTimer();
    void closeArticleReport();
    void buildReportGrid();
    void showHallOfFame();
    void fillHallOfFameGrid();
    void clearHallOfFame();

    // Word Entry
    void typeKey(int index);
    void entryCommand(ArticleEffects (ArticleRound::*command)());
    void showViewErrors();
    void closeViewErrors();
    void focusFirstKey();
    bool keyboardOnScreen() const { return m_round.controls().keyboard; }

    // Drag inside the window
    void pressBox(bool upper, int index, Qt::MouseButton button);
    bool dragging() const { return m_round.dragSource() != DragSource::None; }
    void startDragView();
    void moveDrag(const QPoint& globalPos);
    void releaseBox(bool upper, int index, const QPoint& globalPos, Qt::MouseButton button);
    QWidget* widgetAt(const QPoint& globalPos) const;

    // Colours
    void choosePanelColor(bool upper);
    void savePanelColors();

    // Rendering
    void render();
    void renderBoxes();
    void renderBox(QLabel* label, const WordBox& box, const QRect& twips);
    void renderCounts(const ArticleControls& c);
    void renderMenus(const ArticleControls& c);
    void renderReport(const ArticleControls& c);
    void renderOptionButtons(const ArticleControls& c);
    void placeUpperPanel();
    void placeScaled(QWidget* w, int left, int top, int width, int height) const;
    double scaleX() const;
    double scaleY() const;

    ArticleRound m_round;
    quiz::RoundReport m_report{ReportRows};
    // The last answer to the "Timer Options" prompt, which the next prompt offers.
    QString m_timerAnswer;
    ArticleHall m_hall; // the file, and the entries it could not take while the window is open
    int m_twoPanelUpperHeight = 0;
    int m_onePanelUpperHeight = 0;
    bool m_upperDefault = false;
    bool m_lowerDefault = false;
    bool m_loaded = false;

    // The label that follows the pointer while a box is dragged, and where the pointer holds it.
    QLabel* m_dragLabel = nullptr;
    QPoint m_dragOffset;

    QTimer* m_roundTimer = nullptr; // Timer1

    // Controls by role; the comment gives the object name (the designer name).
    Panel3D* m_contentPanel = nullptr;                    // SSPanel1
    Panel3D* m_playArea = nullptr;                        // Panel3D28
    Panel3D* m_upperPanelFrame = nullptr;                 // Panel3D19
    Panel3D* m_upperWordPanel = nullptr;                  // Panel3D1
    QLineEdit* m_hiddenTextBox = nullptr;                 // Text1
    Panel3D* m_lowerPanelFrame = nullptr;                 // Panel3D20
    Panel3D* m_lowerWordPanel = nullptr;                  // Panel3D2
    std::array<QLabel*, MaxBoxes + 1> m_upperBoxes{};     // Label1_0..
    std::array<QLabel*, MaxBoxes + 1> m_lowerBoxes{};     // Label2_0..
    Panel3D* m_holderPanel = nullptr;                     // Panel3D10
    Panel3D* m_correctLinePanel = nullptr;                // Panel3D16
    Panel3D* m_wrongLinePanel = nullptr;                  // Panel3D17
    Panel3D* m_blankLinePanel = nullptr;                  // Panel3D18
    Panel3D* m_holderMessagePanel = nullptr;              // Panel3D23
    Panel3D* m_controlBar = nullptr;                      // Panel3D3
    Panel3D* m_buttonGroup = nullptr;                     // Panel3D4
    Command3D* m_startButton = nullptr;                   // Command1
    Command3D* m_checkButton = nullptr;                   // Command3
    Command3D* m_displayOptionsButton = nullptr;          // Command5
    Command3D* m_exitButton = nullptr;                    // Command2
    Panel3D* m_countsPanel = nullptr;                     // Panel3D11
    Panel3D* m_movesPanel = nullptr;                      // Panel3D13
    Panel3D* m_scoreTitlePanel = nullptr;                 // Panel3D14
    Panel3D* m_scorePanel = nullptr;                      // Panel3D15
    Panel3D* m_timerGroup = nullptr;                      // Panel3D9
    Frame3D* m_timerFrame = nullptr;                      // Frame3D1
    std::array<OptionButton*, 2> m_timerOptions{};        // Option3D1_0..
    Panel3D* m_timerGauge = nullptr;                      // Panel3D5
    QLabel* m_clockLabel = nullptr;                       // Label7
    Panel3D* m_wordsGroup = nullptr;                      // Panel3D8
    Frame3D* m_wordsFrame = nullptr;                      // Frame3D2
    std::array<OptionButton*, 4> m_wordsOptions{};        // Option3D2_0..
    Panel3D* m_modeGroup = nullptr;                       // Panel3D22
    Frame3D* m_modeFrame = nullptr;                       // Frame3D3
    std::array<OptionButton*, 2> m_modeOptions{};         // Option3D3_0..
    Panel3D* m_displayOptionsPanel = nullptr;             // Panel3D25
    Frame3D* m_quotesFrame = nullptr;                     // Frame1
    std::array<OptionButton*, 3> m_orderOptions{};        // Option3D4_0..
    Panel3D* m_articleNumberPanel = nullptr;              // Panel3D26
    Command3D* m_increaseButton = nullptr;                // Command7
    Command3D* m_decreaseButton = nullptr;                // Command8
    Command3D* m_displayOptionsOkButton = nullptr;        // Command6
    Panel3D* m_reportPanel = nullptr;                     // Panel3D12
    QTableWidget* m_reportGrid = nullptr;                 // Grid1
    Command3D* m_reportCloseButton = nullptr;             // Command4
    Command3D* m_hallOfFameButton = nullptr;              // Command9
    Command3D* m_clearHallButton = nullptr;               // Command10
    Panel3D* m_keyboardPanel = nullptr;                   // Panel3D6
    std::array<Command3D*, EntryKeyCount> m_keyButtons{}; // Command13_0..
    Command3D* m_backspaceButton = nullptr;               // Command14
    Command3D* m_clearWordButton = nullptr;               // Command15
    Command3D* m_previousWordButton = nullptr;            // Command16
    Command3D* m_nextWordButton = nullptr;                // Command17
    Command3D* m_viewErrorsButton = nullptr;              // Command19
    Panel3D* m_viewErrorsPanel = nullptr;                 // Panel3D7
    QTableWidget* m_viewErrorsGrid = nullptr;             // Grid2
    Command3D* m_viewErrorsCloseButton = nullptr;         // Command18

    // Menu commands
    QMenu* m_gameOptionsMenu = nullptr;           // mOOpt
    QAction* m_onePanelAction = nullptr;          // mOOpt1
    QAction* m_twoPanelsAction = nullptr;         // mOOpt2
    QMenu* m_wordEntryMenu = nullptr;             // mOOpt3
    std::array<QAction*, 6> m_wordEntryActions{}; // mOOpt3_0..
    QAction* m_displayOptionAction = nullptr;     // mODOpt
    QMenu* m_panelColorMenu = nullptr;            // mOP
    QAction* m_upperColorAction = nullptr;        // mOPUp
    QAction* m_lowerColorAction = nullptr;        // mOPLow
    QMenu* m_modeMenu = nullptr;                  // mOM
    QAction* m_clickModeAction = nullptr;         // mOMClick
    QAction* m_dragModeAction = nullptr;          // mOMDrag
    QMenu* m_wordsMenu = nullptr;                 // mOW
    std::array<QAction*, 4> m_wordsActions{};     // mOW1..4
    QAction* m_checkAction = nullptr;             // mOChk
    QAction* m_continueAction = nullptr;          // mOCon
    QAction* m_reportAction = nullptr;            // mORep
    QAction* m_showErrorsAction = nullptr;        // mOEr
    QAction* m_timerAction = nullptr;             // mOT
    QAction* m_startAction = nullptr;             // mOS
    QAction* m_nextAction = nullptr;              // mON
    QAction* m_endAction = nullptr;               // mOE
    QAction* m_soundAction = nullptr;             // mOSO
    QAction* m_exitAction = nullptr;              // mOExit
    // What the Check and Show Errors side buttons stand for: the menu shows these commands
    // under other conditions (Check and Continue apart, Show Errors in One Panel only).
    QAction* m_checkOrContinue = nullptr;
    QAction* m_toggleShowErrors = nullptr;
};

} // namespace korvel::articles
