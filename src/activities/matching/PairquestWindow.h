#pragma once

#include <QHash>
#include <array>

#include "PairquestGame.h"
#include "shell/ActivityFrame.h"

class QAction;
class QLabel;
class QMenu;
class QTableWidget;

namespace korvel {
class Command3D;
class Frame3D;
class OptionButton;
class Panel3D;
} // namespace korvel

namespace korvel::matching {

// The window's menu commands that change with the play; submenus by their menu actions.
struct PairquestActions {
    QAction* panelColor = nullptr;
    QAction* familyNames = nullptr;
    QAction* exchange = nullptr;
    std::array<QAction*, 3> exchanges{}; // none, sometimes, all the time
    QAction* files = nullptr;
    QAction* computerFiles = nullptr;
    QAction* familyFiles = nullptr;
    QAction* pictureFiles = nullptr;
    QAction* players = nullptr;
    std::array<QAction*, 4> playerCounts{};
    QAction* report = nullptr;
    QAction* start = nullptr;
    QAction* sound = nullptr;
    QAction* exit = nullptr;
};

// The Pairquest matching game: one to four players uncover two tiles a turn and look for equal
// pairs of words or pictures. Construction is the load; PairquestLevel chooses 10 or 18 pairs.
class PairquestWindow : public ActivityFrame {
    Q_OBJECT
public:
    explicit PairquestWindow(AppContext& ctx, QWidget* parent = nullptr);
    ~PairquestWindow() override;

    void activate() override;
    const PairquestGame& game() const { return m_game; }
    int level() const { return m_level; }

    // The game
    void startPairquestGame();
    void resetPairquestBoard();
    void pairquestTileClick(int tile);
    void setPlayerCount(int index);
    void setExchangeMode(int index);
    void setWordSource(int index);
    void enableGameMenus(bool enabled, bool includeReport);
    void updateAccuracyBar();
    void showPairquestReport();
    void closePairquestReport();
    void openFamilyNamesEntry();

protected:
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    // Controls by their designer names
    Panel3D* SSPanel1;
    Panel3D* Panel3D1;
    Panel3D* Panel3D10;
    Panel3D* Panel3D2;
    Panel3D* Panel3D4;
    Panel3D* Panel3D11;
    Panel3D* Panel3D5;
    Frame3D* SSFrame1;
    QLabel* Frame1;
    Panel3D* Panel3D7;
    Frame3D* Frame3D1_1;
    Panel3D* Panel3D8;
    Frame3D* Frame3D1_2;
    Panel3D* Panel3D19;
    QLabel* Image1;
    Command3D* Command4;
    Command3D* Command2;
    Command3D* Command1;
    Panel3D* Panel3D18;
    QTableWidget* Grid1;
    Command3D* Command5;
    std::array<Panel3D*, MaxTiles> Panel3D6{};
    std::array<Command3D*, MaxTiles> cmdCommand{};
    std::array<QLabel*, MaxTiles> Image2{};
    std::array<QLabel*, MaxTiles> Label2{};
    std::array<Panel3D*, 5> Panel3D3{};
    std::array<Panel3D*, 4> Panel3D9{};
    std::array<OptionButton*, 4> Option3D1{};
    std::array<OptionButton*, 3> Option3D2{};
    std::array<OptionButton*, 3> Option3D3{};

    void buildControls();
    void buildBoard();
    void buildPlayerPanels();
    void buildOptionsAndButtons();
    void wireControls();
    void registerPopupControls();
    void setFrameParameters();
    void buildMenus();
    void buildSideButtons();
    void initPairquest();
    void layoutPairquest();
    void layoutLevelOneBoard();
    void layoutLevel1Tiles();
    void layoutLevel1Controls();
    void placeLevel2ControlPanel();
    void arrangePlayerArea();
    void setMessage(const QString& text, int color);
    void revealTile(int tile);
    void matchSteps();
    void missSteps();
    void turnSteps();
    void gameEndSteps();
    void coverTile(int tile);
    void setIcon(int tile, int icon);
    void enableSettingsCommands(bool enabled);
    void showScore(int player, const QString& text);

    PairquestGame m_game;
    int m_level = 2;
    bool m_reportOpen = false;
    std::array<QString, 2> m_savedCaptions;
    PairquestActions m_actions;
};

} // namespace korvel::matching
