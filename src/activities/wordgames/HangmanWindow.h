#pragma once

#include <QString>
#include <array>

#include "activities/wordgames/engine/HangmanRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLineEdit;
class QMenu;

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
class ShapeWidget;
} // namespace korvel

namespace korvel::wordgames {

// The window's menu commands that change with the play; submenus by their menu actions.
struct HangmanActions {
    QAction* files = nullptr;
    QAction* gospelWords = nullptr;
    QAction* otherWords = nullptr;
    QAction* wordLevel = nullptr;
    std::array<QAction*, 6> levels{}; // 1..5 and the computer's choice
    QAction* display = nullptr;
    QAction* inOrder = nullptr;
    QAction* randomOrder = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
};

// The hangman window: a word of the chosen level, 26 letter buttons (or typed lower-case
// letters), a figure drawn stage by stage under the gallows. Construction is the load. The rules
// are the round's; the window shows what its commands return.
class HangmanWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit HangmanWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~HangmanWindow() override;

    void activate() override;
    const HangmanRound& round() const { return m_round; }

    void startWord();
    void guessLetter(int index);

    // Microseconds of pause per animation step; the walk-off and the drop are paced by it
    // (tests set 0).
    void setAnimationStepMicros(int micros) { m_animationStepMicros = micros; }

    // Figure panel position and rope end, in design twips of the gallows panel.
    double figureLeft() const { return m_figureLeft; }
    double figureTop() const { return m_figureTop; }
    double ropeEnd() const { return m_ropeEnd; }
    // The shapes (indexes into the figure's shapes) of a stage 1..9.
    static QList<int> stageShapes(int stage);

protected:
    void resetActivityState() override;
    void unload() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    Panel3D* contentPanel = nullptr; // SSPanel19
    Panel3D* playPanel = nullptr;    // Panel3D1
    Panel3D* levelPanel = nullptr;   // Panel3D13
    Frame3D* levelFrame = nullptr;   // Frame3D1
    Panel3D* orderPanel = nullptr;   // SSPanel11
    Frame3D* orderFrame = nullptr;   // Frame1
    Panel3D* correctTally = nullptr; // SSPanel9, its count SSPanel12
    Panel3D* correctCount = nullptr;
    Panel3D* wrongTally = nullptr; // SSPanel13, its count SSPanel14
    Panel3D* wrongCount = nullptr;
    Panel3D* messagePanel = nullptr;             // SSPanel8
    Panel3D* lettersPanel = nullptr;             // Panel3D6
    Panel3D* bigLetterPanel = nullptr;           // SSPanel16
    Panel3D* levelCaptionPanel = nullptr;        // SSPanel15
    Panel3D* wordSetPanel = nullptr;             // SSPanel17
    Panel3D* gallowsPanel = nullptr;             // SSPanel7
    Panel3D* groundPanel = nullptr;              // SSPanel2_1
    Panel3D* ropePanel = nullptr;                // SSPanel18
    ShapeWidget* rope = nullptr;                 // Line1
    Panel3D* figurePanel = nullptr;              // SSPanel1
    Panel3D* thanksPanel = nullptr;              // SSPanel10
    Panel3D* gravePanel = nullptr;               // SSPanel4
    ShapeWidget* graveMound = nullptr;           // Shape4
    Panel3D* headstonePanel = nullptr;           // SSPanel5
    Panel3D* graveLinePanel = nullptr;           // SSPanel6
    Command3D* startButton = nullptr;            // Command2
    Command3D* exitCommand = nullptr;            // Command1
    QLineEdit* colorProbe = nullptr;             // Text1: the system's window colour, for the slots
    std::array<OptionButton*, 6> levelOptions{}; // Option3D1
    std::array<OptionButton*, 2> orderOptions{}; // SSOption1
    std::array<Command3D*, HangmanLetters> letterButtons{}; // SSCommand1
    std::array<Panel3D*, HangmanSlots> letterSlots{};       // SSPanel3
    std::array<ShapeWidget*, 3> gallowsShapes{};            // Shape1..Shape3
    std::array<ShapeWidget*, 16> figureShapes{};            // Shape5..Shape20

    void buildControls();
    void buildLevelAndOrderOptions();
    void buildTalliesAndMessages();
    void buildLettersAndSlots();
    void buildGallows();
    void buildGraveAndButtons();
    void registerPopupControls();
    void buildMenus();
    void load();

    // Options and word sets
    void onWordLevelChosen(int index);
    void onFigureOrderChosen(int index);
    void chooseWordSet(HangmanWordSet set);

    // Drawing: the whole window from a view of the round, and the round as it stands unless a
    // command's steps are being carried out (their last draw follows them).
    void render(const HangmanView& view);
    void renderOptions(const HangmanView& view);
    void drawRound();

    // Carrying out a command's steps; a closing window stops at the next one.
    void play(const HangmanEffects& list);
    void apply(const hangman::Draw& step);
    void apply(const hangman::RunEvents&);
    void apply(const hangman::Focus& step);
    void apply(const hangman::WalkOff& step);
    void apply(const hangman::Drop& step);

    void placeFigure(double left, double top);
    void setRopeEnd(double y);
    void animationPause();
    bool closing() const { return m_closing; }

    HangmanRound m_round;
    int m_animationStepMicros = 350;
    HangmanActions m_actions;
    double m_figureLeft = HangmanFigureLeft;
    double m_figureTop = HangmanFigureTop;
    double m_ropeEnd = HangmanRopeStart;
    bool m_closing = false;
    // A command's steps are being carried out: letters that arrive while events run wait for
    // nothing and are dropped.
    bool m_playing = false;
};

} // namespace korvel::wordgames
