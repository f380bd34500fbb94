#pragma once

#include <QHash>
#include <array>

#include "activities/matching/engine/PairquestRound.h"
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
    const PairquestRound& round() const { return m_round; }
    int level() const { return m_round.level(); }

    // The game
    void startPairquestGame();
    void pairquestTileClick(int tile);
    void setPlayerCount(int index);
    void setExchangeMode(int index);
    void setWordSource(int index);
    void showPairquestReport();
    void closePairquestReport();
    void openFamilyNamesEntry();

protected:
    QWidget* cancelButton() const override;
    void resetActivityState() override;
    bool windowKeyDown(QKeyEvent* event) override;

private:
    // Controls by their roles (their object names are the designer's)
    Panel3D* m_contentPanel;
    Panel3D* m_board;
    Panel3D* m_controlPanel;
    Panel3D* m_messagePanel;
    Panel3D* m_playersPanel;
    Panel3D* m_accuracyGauge;
    Panel3D* m_playerCountPanel;
    Frame3D* m_playerCountFrame;
    QLabel* m_faceColorHolder;
    Panel3D* m_exchangePanel;
    Frame3D* m_exchangeFrame;
    Panel3D* m_filesPanel;
    Frame3D* m_filesFrame;
    Panel3D* m_matchPicturePanel;
    QLabel* m_matchPicture;
    Command3D* m_reportButton;
    Command3D* m_startButton;
    Command3D* m_exitButton;
    Panel3D* m_reportPanel;
    QTableWidget* m_reportGrid;
    Command3D* m_closeReportButton;
    std::array<Panel3D*, MaxTiles> m_tiles{};
    std::array<Command3D*, MaxTiles> m_tileButtons{};
    std::array<QLabel*, MaxTiles> m_tilePictures{};
    std::array<QLabel*, MaxTiles> m_tileLabels{};
    std::array<Panel3D*, 4> m_playerPanels{};
    Panel3D* m_accuracyPanel = nullptr;
    std::array<Panel3D*, 4> m_scoreBoxes{};
    std::array<OptionButton*, 4> m_playerOptions{};
    std::array<OptionButton*, 3> m_exchangeOptions{};
    std::array<OptionButton*, 3> m_sourceOptions{};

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
    void placeMatchPicture();
    void sizeReportCells();

    // Draws the round: the board, the players' side, the commands.
    void render(const PairquestView& view);
    void renderBoard(const PairquestView& view);
    void renderPlayers(const PairquestView& view);
    void renderCommands(const PairquestView& view);

    // The effects of a tile click.
    void apply(const pairquest::Draw& draw);
    void apply(const pairquest::Focus& focus);
    void apply(const pairquest::MatchPointer&);
    void apply(const pairquest::MissPause&);

    PairquestRound m_round;
    PairquestActions m_actions;
    // The picture each tile shows, so that a drawing sets only the ones that changed.
    std::array<int, MaxTiles> m_shownPictures{};
};

} // namespace korvel::matching
