#pragma once

#include <QHash>
#include <array>

#include "ScramblerGame.h"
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
// buttons, scored for one to four players. Construction is the load.
class ScramblerWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit ScramblerWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~ScramblerWindow() override;

    void activate() override;
    QMenu* optionsMenu() const override { return mO; }
    const ScramblerGame& game() const { return m_game; }

    void loadScrambleWords();
    void startNext();
    void askCountdownSeconds();
    void typeAttemptKey(char16_t key);
    void checkAttempt();
    void setPlayers(int index);
    void setPlayerOption(int option);
    void setDifficultyLevel(int index);
    void setScramblerTimer(int index);
    void timerTick();
    void switchWordFile(int choice);
    void updateWordsUsedGauge();
    // The help line: wrapped within its panel, smaller where it must be, so it shows whole.
    void showHelpLine(const QString& text);

    const ScramblerCountdown& countdown() const { return m_countdown; }

protected:
    void resetActivityState() override;
    void unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void applyPanelColor(QWidget* panel, const QColor& color) override;

private:
    // Controls by their designer names
    Panel3D* SSPanel1;
    Panel3D* Panel3D4;
    Panel3D* Panel3D1;
    Panel3D* Panel3D15;
    Panel3D* Panel3D16;
    Command3D* Command3D1;
    Command3D* Command3D2;
    Panel3D* Panel3D19;
    Panel3D* Panel3D7;
    ImageBox* Image1; // the picture of a right attempt, in Panel3D7
    Panel3D* Panel3D20;
    Panel3D* Panel3D17;
    Gauge* Gauge1;
    QLabel* Label2;
    Panel3D* Panel3D2;
    Panel3D* Panel3D3;
    Panel3D* Panel3D5;
    Frame3D* Frame1;
    Panel3D* Panel3D13;
    QLabel* Label3;
    Command3D* Command1;
    Command3D* Command2;
    Command3D* Command3;
    CheckBox3D* Check3D1;
    CheckBox3D* Check3D2;
    Panel3D* Panel3D18;
    QTimer* Timer1;
    std::array<Panel3D*, 5> Panel3D6{};
    std::array<Frame3D*, 3> Frame3D1{};
    std::array<OptionButton*, 4> Option3D1{};
    std::array<OptionButton*, 2> Option3D2{};
    std::array<OptionButton*, 6> Option3D3{};
    std::array<OptionButton*, 2> Option3D4{};
    std::array<Panel3D*, 4> Panel3D10{};
    std::array<Panel3D*, 4> Panel3D8{};

    void buildControls();
    void buildAttemptArea();
    void buildOptionPanels();
    void wireControls();
    void registerPopupControls();
    void setFrameParameters();
    void buildMenus();
    void buildOptionItems();
    void buildCommandItems();
    void load();
    void setInfo(const QString& text, int paletteIndex);
    // A help or information line, wrapped and if need be reduced to fit its panel.
    void showFittedLine(Panel3D* panel, const QString& text);
    void resetAttemptButtons();
    void placePlayerPanels();
    void showScore(int player);
    void endOfWordControls();
    void turnStep();
    void startWordCountdown();
    void focusAfterCheckBox();
    bool consumeGuard();
    void guardedSelect(OptionButton* option);

    ScramblerGame m_game;
    ScramblerCountdown m_countdown;
    qint16 m_wordFileChoice = 0; // 0 the gospel words, 1 the other words
    bool m_helpDisplayOn = false;
    bool m_panelsHidden = false;
    bool m_loadFailed = false;
    QString m_loadErrorPlace; // where the word file failed to load, as the error box names it
    QMenu* mO = nullptr;
    ScramblerActions m_actions;
};

} // namespace korvel::wordgames
