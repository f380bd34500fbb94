#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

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
};

// The crossword puzzles window: a puzzle drawn from the built-in ones or the puzzle files, its
// clue lists and grid, the answer box, word help and the check. Construction is the load.
class CrosswordWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit CrosswordWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~CrosswordWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }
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
    void resizeEvent(QResizeEvent* event) override;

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
    void connectControls();
    void load();

    // The window and its states
    void setPuzzleLevel(int index);
    void setPuzzleSubject(int index);
    void fillClueLists();
    void startPuzzle();
    void showPuzzleChooser();
    void usePuzzle();
    void nextPuzzle();
    void showRandomPuzzle();
    void exitFromChooser();
    void warnUseButtons();
    void disableTabStops();
    void enableListTabStops();
    void enableMainTabStops();
    void setTabStop(QWidget* w, bool on);
    void setCheckEnabled(bool on);
    void setFramesEnabled(bool on);
    void setInfo(const QString& text);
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
    void deselectListRow(int list, int row);
    QListWidget* clueList(int list) const;
    void paintCell(int cell, const QColor& back);
    void setLetterColor(int cell, const QColor& color);
    void drawGrid();
    static QColor shadeColor(CellShade shade);
    static QColor letterColor(LetterShade shade);
    void apply(const CrosswordEffects& list);

    // Word help
    QList<QWidget*> heldControls() const;
    QList<QAction*> heldActions() const;
    void holdCommands(QWidget* focus);
    void releaseCommands();
    void openWordHelpPanel(bool fromWordHelpButton);
    void wordHelpButtonClick();
    void changeWordHelpLimit(int step);
    void closeWordHelpPanel();
    void useWordHelp();
    void moveDownListOn();

    // The check
    void checkPuzzle();
    void showCheckBars();
    void showCheckErrors();
    void showSolved();
    void returnToIdle();
    void viewPuzzleWords();
    void showResultPanels(bool visible);
    void setResultLine(Panel3D* line, const QString& text);

    // A handler that lets events run defers a close asked for meanwhile to its end.
    struct BusyScope {
        explicit BusyScope(CrosswordWindow& w);
        ~BusyScope();
        CrosswordWindow& window;
    };

    // What the commands held by the open word-help option panel had, to give back on its OK.
    struct HeldCommands {
        QList<bool> controls;
        QList<bool> actions;
        QList<bool> sideButtons;
    };
    static constexpr std::array<int, 3> HeldSideButtons{1, 2, 3};

    CrosswordRound m_round;
    CrosswordActions m_actions;
    std::optional<HeldCommands> m_held;
    QMenu* mO = nullptr;
    bool m_activated = false;
    int m_busy = 0;
    bool m_closeRequested = false;
    int m_pressRow[2] = {-1, -1};

    // Controls by their designer names
    Panel3D* SSPanel1 = nullptr;
    Panel3D* Panel3D1 = nullptr;
    Panel3D* Panel3D2 = nullptr;
    Command3D* Command3D1 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<Panel3D*, 2> Panel3D7{};
    std::array<Panel3D*, MaxGridCells> Panel3D14{};
    std::array<QLabel*, MaxGridCells> Label3{};
    std::array<Panel3D*, 7> Panel3D3{};
    std::array<QLabel*, 6> Label1{};
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    Panel3D* Panel3D4 = nullptr;
    Frame3D* Frame1 = nullptr;
    std::array<OptionButton*, 2> Option3D2{};
    Panel3D* Panel3D11 = nullptr;
    Frame3D* Frame3D1 = nullptr;
    std::array<OptionButton*, 2> Option3D1{};
    Panel3D* Panel3D12 = nullptr;
    std::array<Panel3D*, 3> Panel3D15{};
    Panel3D* Panel3D19 = nullptr;
    Panel3D* Panel3D20 = nullptr;
    Panel3D* Panel3D21 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    Command3D* Command1 = nullptr;
    Command3D* Command2 = nullptr;
    Command3D* Command3 = nullptr;
    Command3D* Command4 = nullptr;
    Panel3D* Panel3D16 = nullptr;
    Command3D* Command5 = nullptr;
    Command3D* Command6 = nullptr;
    Command3D* Command10 = nullptr;
    Command3D* Command11 = nullptr;
    Panel3D* Panel3D23 = nullptr;
    Panel3D* Panel3D24 = nullptr;
    Command3D* Command7 = nullptr;
    Command3D* Command8 = nullptr;
    Command3D* Command9 = nullptr;
    Panel3D* Panel3D27 = nullptr;
    std::array<ShapeWidget*, 6> Shape{}; // Shape1..Shape6
    QLabel* Image1 = nullptr;
};

} // namespace korvel::crossword
