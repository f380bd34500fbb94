#pragma once

#include <array>

#include "activities/wordgames/engine/ScramblerRound.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace korvel {
class CheckBox3D;
class Command3D;
class Frame3D;
class Gauge;
class ImageBox;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::wordgames {

// The window's menu commands; submenus by their menu actions.
struct ScramblerActions {
    QAction* files = nullptr;
    QAction* gospelWords = nullptr;
    QAction* otherWords = nullptr;
    QAction* panelColor = nullptr;
    QAction* players = nullptr;
    std::array<QAction*, 4> playerCounts{};
    QAction* playerOption = nullptr;
    QAction* untilWrong = nullptr;
    QAction* nextPlayer = nullptr;
    QAction* level = nullptr;
    std::array<QAction*, 6> levels{};
    QAction* check = nullptr;
    QAction* timer = nullptr;
    QAction* helpDisplay = nullptr;
    QAction* viewPanels = nullptr;
    QAction* start = nullptr;
    QAction* next = nullptr;
    QAction* sound = nullptr;
    QAction* exit = nullptr;
    QAction* help = nullptr;
};

// The word scrambler window: a word of the level shown scrambled, typed back on two attempt
// buttons, scored for one to four players. Construction is the load. The rules are the round's;
// the window shows what its commands return.
class ScramblerWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ScramblerWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ScramblerWindow() override;

    void activate() override;
    const ScramblerRound& round() const { return m_round; }

    void startNext();
    void typeAttemptKey(char16_t key);
    void checkAttempt();
    void setPlayers(int index);
    void setPlayerOption(int option);
    void setDifficultyLevel(int index);
    void setScramblerTimer(int index);
    // One second of the countdown.
    void timerTick();
    void switchWordFile(int choice);
    // The help line: wrapped within its panel, smaller where it must be, so it shows whole.
    void showHelpLine(const QString& text);

protected:
    void resetActivityState() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The option frames by their index in Frame3D1.
    enum OptionFrame { PlayersFrame = 0, TimerFrame = 1, LevelFrame = 2 };

    Panel3D* contentPanel = nullptr;          // SSPanel1, the band
    Panel3D* playPanel = nullptr;             // Panel3D4
    Panel3D* scrambledPanel = nullptr;        // Panel3D1
    Panel3D* firstAttemptFrame = nullptr;     // Panel3D15
    Panel3D* secondAttemptFrame = nullptr;    // Panel3D16
    Command3D* firstAttemptButton = nullptr;  // Command3D1
    Command3D* secondAttemptButton = nullptr; // Command3D2
    Panel3D* markerPanel = nullptr;           // Panel3D19
    Panel3D* picturePanel = nullptr;          // Panel3D7
    ImageBox* pictureBox = nullptr;           // Image1, the picture of a right attempt
    Panel3D* typeMarker = nullptr;            // Panel3D20
    Panel3D* wordsUsedPanel = nullptr;        // Panel3D17
    Gauge* wordsUsedGauge = nullptr;          // Gauge1
    QLabel* wordsUsedLabel = nullptr;         // Label2
    Panel3D* helpLine = nullptr;              // Panel3D2
    Panel3D* infoLine = nullptr;              // Panel3D3
    Panel3D* optionsPanel = nullptr;          // Panel3D5
    Frame3D* turnFrame = nullptr;             // Frame1, the player option
    Panel3D* timerPanel = nullptr;            // Panel3D13
    QLabel* timerLabel = nullptr;             // Label3
    Command3D* checkButton = nullptr;         // Command1
    Command3D* startButton = nullptr;         // Command2
    Command3D* exitCommand = nullptr;         // Command3
    CheckBox3D* helpDisplayBox = nullptr;     // Check3D1
    CheckBox3D* viewPanelsBox = nullptr;      // Check3D2
    Panel3D* accuracyBar = nullptr;           // Panel3D18
    QTimer* countdownTimer = nullptr;         // Timer1
    std::array<Panel3D*, 5> groupPanels{};    // Panel3D6: buttons, timer, level, players, scores
    std::array<Frame3D*, 3> optionFrames{};   // Frame3D1
    std::array<OptionButton*, 4> playerOptions{}; // Option3D1
    std::array<OptionButton*, 2> timerOptions{};  // Option3D2
    std::array<OptionButton*, 6> levelOptions{};  // Option3D3
    std::array<OptionButton*, 2> turnOptions{};   // Option3D4
    std::array<Panel3D*, 4> scoreBoxes{};         // Panel3D10
    std::array<Panel3D*, 4> scoreValues{};        // Panel3D8

    Panel3D* scoresPanel() const { return groupPanels[4]; }

    // Building (ScramblerWindowControls.cpp)
    void buildControls();
    void buildAttemptArea();
    void buildOptionPanels();
    void registerPopupControls();
    void setFrameParameters();
    void buildSideButtons();
    void buildMenus();
    void buildOptionItems();
    void buildCommandItems();

    void wireControls();
    void load();
    void loadScrambleWords(bool readFile);
    // A help or information line, wrapped and if need be reduced to fit its panel.
    void showFittedLine(Panel3D* panel, const QString& text);
    // The scrambled word and an attempt's caption, each on one line in letters small enough;
    // the attempts in the size the letters of `sizedFor` need, when it is not empty.
    void showScrambled(const QString& text);
    void showAttempt(Command3D* button, const QString& text, const QString& sizedFor);
    void placePlayerPanels();
    void focusAfterCheckBox();
    bool consumeGuard();
    void guardedSelect(OptionButton* option);
    // Selects `option` without running its handler, unless it is selected.
    void showSelected(OptionButton* option);

    // Carrying out a command: its effects in order, then the round as it stands.
    void play(const ScramblerEffects& list);
    void apply(const scrambler::AskSeconds&);
    void apply(const scrambler::Draw& effect);
    void apply(const scrambler::Focus& effect);

    // Drawing the round: the view, and the options as chosen.
    void render();
    void render(const ScramblerView& view);
    void drawWordArea(const ScramblerView& view);
    void drawCommands(const ScramblerView& view);
    void drawCountdown(const ScramblerView& view);
    void drawOptions();
    void drawScores(const ScramblerView& view);

    ScramblerRound m_round;
    ScramblerActions m_actions;
};

} // namespace korvel::wordgames
