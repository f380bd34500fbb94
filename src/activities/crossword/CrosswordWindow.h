#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <array>

#include "engine/CrosswordRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
class ShapeWidget;
} // namespace korvel

namespace korvel::crossword {

// The window's menu commands; submenus by their menu actions.
struct CrosswordActions {
    QAction* backgroundPicture = nullptr; // mOBP
    QAction* subjects = nullptr;          // mOP
    std::array<QAction*, 2> subject{};    // mOPG, mOPO
    QAction* level = nullptr;             // mOPL
    std::array<QAction*, 2> levels{};     // mOPL1, mOPL2
    QAction* check = nullptr;             // mOChk
    QAction* wordHelpOption = nullptr;    // mOW
    QAction* wordHelp = nullptr;          // mOWH
    QAction* usePuzzle = nullptr;         // mOUse
    QAction* nextPuzzle = nullptr;        // mONew
    QAction* start = nullptr;             // mOS
    QAction* next = nullptr;              // mON
    QAction* viewWords = nullptr;         // mOEnd
    QAction* exit = nullptr;              // mOExit
    QAction* wordHelpInPlay = nullptr;    // side button 2 (no menu item)
};

// The crossword puzzles window: a puzzle drawn from the built-in ones or the puzzle files, its
// clue lists and grid, the answer box, word help and the check. Construction is the load.
class CrosswordWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit CrosswordWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~CrosswordWindow() override;

    void activate() override;
    const CrosswordRound& round() const { return m_round; }

    // The content panel's designed size, in twips.
    static constexpr double DesignPanelWidth = 10920;
    static constexpr double DesignPanelHeight = 7305;
    static constexpr VbColor BlockedColor = 0x404040;

protected:
    SettingSlot colorSlot() const override;
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Building (CrosswordWindow.cpp)
    void buildControls();
    void buildTopStrip();
    void buildGrid();
    void buildLists();
    void buildRightColumn();
    void buildChooser();
    void buildWordHelpPanel();
    void buildInfoPanel();
    void buildSuccessPanel();
    void buildMenus();
    void buildSideButtons();
    void connectControls();
    void load();

    // The window and its states
    void setPuzzleLevel(int index);
    void setPuzzleSubject(int index);
    void fillClueLists();
    void startPuzzle();
    void usePuzzle();
    void nextPuzzle();
    void showRandomPuzzle();
    void exitFromChooser();
    void warnUseButtons();
    void disableTabStops();
    void enableListTabStops();
    void enableMainTabStops();
    void setTabStop(QWidget* w, bool on);
    void setInfo(const QString& text);
    // Draws the round: the grid, the answer box's text and what is enabled, shown and checked.
    void render();
    void onStartFocused();
    void onExitFocused();

    // Selection and typing (CrosswordWindowPlay.cpp)
    void clueListClick(int list);
    void clueListFocus(int list);
    void clueListKey(int list, int code);
    void gridCellClick(int cell);
    void selectWordAtCell(int cell);
    void highlightSelectedWord();
    void typeAnswerKey(int code);
    void answerBoxClick();
    void answerBoxShiftArrow(bool down);
    void writeAnswerToGrid();
    void moveOn(MoveOn move);
    int selectedListRow() const;
    void focusAnswerBox();
    void clearClueSelections();
    void selectListRow(int list, int row);
    void reselectListRow(int list, int row);
    void deselectListRow(int list, int row);
    QListWidget* clueList(int list) const;
    void paintCell(int cell, const QColor& back);
    void setLetterColor(int cell, const QColor& color);
    void drawGrid();
    static QColor shadeColor(CellShade shade);
    static QColor letterColor(LetterShade shade);
    // Carries out a command's effects in order, each kind by its apply below.
    void playEffects(const CrosswordEffects& list);
    void apply(const PuzzleLoadError& effect);
    void apply(const PuzzleFilesSkipped& effect);
    void apply(const CheckShown& effect);

    // Word help
    void openWordHelpPanel(bool fromWordHelpButton);
    void wordHelpButtonClick();
    void changeWordHelpLimit(int step);
    void closeWordHelpPanel();
    void useWordHelp();
    void moveDownListOn();

    // The check
    void checkPuzzle();
    void showCheckBars();
    void showCheckResults();
    void showCheckErrors();
    void showSolved();
    void afterPuzzleEnds();
    void viewPuzzleWords();
    void setResultLine(Panel3D* line, const QString& text);

    // A handler that lets events run defers a close asked for meanwhile to its end.
    struct BusyScope {
        explicit BusyScope(CrosswordWindow& w);
        ~BusyScope();
        CrosswordWindow& window;
    };

    CrosswordRound m_round;
    CrosswordActions m_actions;
    bool m_activated = false;
    // While render() moves the focus off what it hides or disables, the focus handlers stay out.
    bool m_rendering = false;
    // The information panel's font as the check found it, given back in the smaller display.
    QFont m_fontBeforeCheck;
    int m_busy = 0;
    bool m_closeRequested = false;
    int m_pressRow[2] = {-1, -1};

    // Controls by their roles; each comment gives the object name tests find it by.
    Panel3D* m_contentPanel = nullptr;                 // SSPanel1
    Panel3D* m_innerPanel = nullptr;                   // Panel3D1
    Panel3D* m_clueStrip = nullptr;                    // Panel3D2
    Command3D* m_answerBox = nullptr;                  // Command3D1
    QLabel* m_clueLabel = nullptr;                     // Label9
    QLabel* m_clueStripNote = nullptr;                 // Label5
    Panel3D* m_grid = nullptr;                         // Panel3D7_0: the cells
    Panel3D* m_gridFrame = nullptr;                    // Panel3D7_1
    std::array<Panel3D*, MaxGridCells> m_cells{};      // Panel3D14_0..143
    std::array<QLabel*, MaxGridCells> m_cellLetters{}; // Label3_0..143
    std::array<Panel3D*, 7>
        m_sectionPanels{}; // Panel3D3_0..6: the right column, the chooser's button holders (1,
                           // 4-6), the clue lists' panels (2, 3)
    std::array<QLabel*, 6>
        m_fixedLabels{}; // Label1_0..5: list headings, backdrop, word help texts, success strip
    QListWidget* m_acrossList = nullptr;             // List1
    QListWidget* m_downList = nullptr;               // List2
    Panel3D* m_levelPanel = nullptr;                 // Panel3D4
    Frame3D* m_levelFrame = nullptr;                 // Frame1
    std::array<OptionButton*, 2> m_levelOptions{};   // Option3D2_0, _1
    Panel3D* m_subjectPanel = nullptr;               // Panel3D11
    Frame3D* m_subjectFrame = nullptr;               // Frame3D1
    std::array<OptionButton*, 2> m_subjectOptions{}; // Option3D1_0, _1
    Panel3D* m_infoPanel = nullptr;                  // Panel3D12
    std::array<Panel3D*, 3> m_checkBars{};           // Panel3D15_0..2: correct, wrong, blank
    Panel3D* m_correctLine = nullptr;                // Panel3D19
    Panel3D* m_wrongLine = nullptr;                  // Panel3D20
    Panel3D* m_blankLine = nullptr;                  // Panel3D21
    Panel3D* m_buttonPanel = nullptr;                // Panel3D8
    Command3D* m_startButton = nullptr;              // Command1
    Command3D* m_exitButton = nullptr;               // Command2
    Command3D* m_checkButton = nullptr;              // Command3
    Command3D* m_wordHelpButton = nullptr;           // Command4
    Panel3D* m_chooser = nullptr;                    // Panel3D16
    Command3D* m_usePuzzleButton = nullptr;          // Command5
    Command3D* m_nextPuzzleButton = nullptr;         // Command6
    Command3D* m_chooserWordHelpButton = nullptr;    // Command10
    Command3D* m_chooserExitButton = nullptr;        // Command11
    Panel3D* m_wordHelpPanel = nullptr;              // Panel3D23
    Panel3D* m_wordHelpLimitPanel = nullptr;         // Panel3D24
    Command3D* m_wordHelpOkButton = nullptr;         // Command7
    Command3D* m_increaseButton = nullptr;           // Command8
    Command3D* m_decreaseButton = nullptr;           // Command9
    Panel3D* m_successPanel = nullptr;               // Panel3D27
    std::array<ShapeWidget*, 6> m_faceShapes{};      // Shape1..Shape6: the success panel's face
    QLabel* m_wallpaper = nullptr;                   // Image1
};

} // namespace korvel::crossword
