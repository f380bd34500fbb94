// The Pairquest window's controls: made from their designed places, and placed again for each
// level and number of players.

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "PairquestIcons.h"
#include "PairquestWindow.h"
#include "PairquestWindowParts.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "shell/AppContext.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::matching {

using namespace parts;

namespace {
// Level-2 design grid: tile -> (left, top, width).
struct TileDesign {
    double left, top, width;
};

TileDesign level2Tile(int i)
{
    static const double lefts6[] = {90, 1605, 3150, 4680, 6300, 7815};
    static const double widths6[] = {1470, 1470, 1545, 1545, 1470, 1470};
    static const double lefts4[] = {90, 1605, 6300, 7815};
    static const double tops[] = {93, 746, 1399, 2052, 2704, 3357, 4103, 4756, 5409};
    if (i < 18)
        return {lefts6[i % 6], tops[i / 6], widths6[i % 6]};
    if (i < 30)
        return {lefts4[(i - 18) % 4], tops[3 + (i - 18) / 4], 1470};
    return {(i - 30) % 2 ? 6300.0 : 90.0, tops[6 + (i - 30) / 2], 2985};
}

constexpr auto place = &setTwipsGeometry;

const auto panel = makePanel;
const auto frame = makeFrame;
const auto option = makeOption;

// The window's buttons do not become the default button when they take the focus.
Command3D* command(QWidget* parent, const QString& name, const QString& caption)
{
    Command3D* c = makeCommand(parent, name, caption);
    c->setAutoDefault(false);
    return c;
}
} // namespace

// ---- Controls --------------------------------------------------------------------------------

// The content panel and the board.
void PairquestWindow::buildBoard()
{
    m_contentPanel = panel(this, QStringLiteral("SSPanel1"));
    m_contentPanel->setBevelOuter(Bevel::Raised);
    place(m_contentPanel, 0, 0, 9825, 7351);
    m_contentPanel->hide();

    m_board = panel(m_contentPanel, QStringLiteral("Panel3D1"));
    m_board->setBevelOuter(Bevel::Raised);
    m_board->setBevelInner(Bevel::Inset);
    place(m_board, 230, 233, 9375, 6885);

    // The word labels lie beneath the tiles on the board.
    for (int i = 0; i < MaxTiles; ++i) {
        auto* label = new QLabel(m_board);
        label->setObjectName(indexedName("Label2", i));
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(9.75);
        label->setFont(f);
        label->setAttribute(Qt::WA_TranslucentBackground);
        const TileDesign d = level2Tile(i);
        place(label, d.left, d.top + 190, 1470, 223);
        m_tileLabels[std::size_t(i)] = label;
    }
    for (int i = 0; i < MaxTiles; ++i) {
        const TileDesign d = level2Tile(i);
        Panel3D* tile = panel(m_board, indexedName("Panel3D6", i));
        tile->setBevelOuter(Bevel::Raised);
        tile->setFontBold(true);
        tile->setFontSize(9.75);
        place(tile, d.left, d.top, d.width, 668);
        m_tiles[std::size_t(i)] = tile;

        auto* icon = new QLabel(tile);
        icon->setObjectName(indexedName("Image2", i));
        icon->setScaledContents(true);
        place(icon, (d.width - 480) / 2, 93, 480, 497);
        icon->hide();
        m_tilePictures[std::size_t(i)] = icon;

        Command3D* button = command(tile, indexedName("cmdCommand", i), tileKey(i));
        place(button, 75, 78, d.width - 155, 518);
        button->setEnabled(false);
        m_tileButtons[std::size_t(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { pairquestTileClick(i); });
    }
}

// The side panel: the players and their scores.
void PairquestWindow::buildPlayerPanels()
{
    m_controlPanel = panel(m_contentPanel, QStringLiteral("Panel3D10"));
    m_controlPanel->setBevelOuter(Bevel::Raised);
    place(m_controlPanel, 585, 1523, 3075, 4740);

    m_messagePanel = panel(m_controlPanel, QStringLiteral("Panel3D2"));
    m_messagePanel->setBevelInner(Bevel::Inset);
    m_messagePanel->setFontBold(true);
    m_messagePanel->setFontSize(14);
    place(m_messagePanel, 90, 78, 2895, 715);

    m_playersPanel = panel(m_controlPanel, QStringLiteral("Panel3D4"));
    m_playersPanel->setBevelInner(Bevel::Inset);
    m_playersPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_playersPanel->setFontBold(true);
    place(m_playersPanel, 90, 777, 2895, 1647);
    const double playerLeft[] = {90, 1440, 90, 1440};
    const double playerTop[] = {420, 420, 979, 979};
    for (int p = 0; p < 4; ++p) {
        Panel3D* pp = panel(m_playersPanel, indexedName("Panel3D3", p));
        pp->setCaption(QStringLiteral("Player %1").arg(p + 1));
        pp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        pp->setBevelOuter(Bevel::Raised);
        place(pp, playerLeft[p], playerTop[p], 1365, 580);
        m_playerPanels[std::size_t(p)] = pp;
        Panel3D* score = panel(pp, indexedName("Panel3D9", p));
        // The box is only 202 twips high: one sunken edge and a small font keep the count
        // readable.
        score->setBevelOuter(Bevel::None);
        score->setBevelInner(Bevel::Inset);
        score->setBorderWidth(0);
        score->setFontBold(true);
        score->setFontSize(7);
        place(score, 330, 295, 660, 202);
        score->hide();
        m_scoreBoxes[std::size_t(p)] = score;
    }
    m_accuracyPanel = panel(m_playersPanel, indexedName("Panel3D3", 4));
    m_accuracyPanel->setCaption(QStringLiteral("Accuracy"));
    m_accuracyPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_accuracyPanel->setBevelOuter(Bevel::Raised);
    place(m_accuracyPanel, 765, 109, 1365, 575);
    m_accuracyGauge = panel(m_accuracyPanel, QStringLiteral("Panel3D11"));
    // 233 twips high: one sunken edge leaves the figure room to show whole.
    m_accuracyGauge->setBevelOuter(Bevel::None);
    m_accuracyGauge->setBevelInner(Bevel::Inset);
    m_accuracyGauge->setBorderWidth(0);
    m_accuracyGauge->setFloodType(Panel3D::Flood::LeftToRight);
    m_accuracyGauge->setFloodShowPercent(true);
    m_accuracyGauge->setFloodColor(paletteColor(Palette::Blue));
    place(m_accuracyGauge, 180, 264, 1005, 233);
}

// The options, the picture, the buttons and the report.
void PairquestWindow::buildOptionsAndButtons()
{
    m_playerCountPanel = panel(m_controlPanel, QStringLiteral("Panel3D5"));
    place(m_playerCountPanel, 90, 2409, 2895, 762);
    m_playerCountFrame =
        frame(m_playerCountPanel, QStringLiteral("SSFrame1"), QStringLiteral("Number of &Players"));
    place(m_playerCountFrame, 75, 78, 2745, 606);
    const double optLeft[] = {175, 800, 1430, 2060};
    for (int k = 0; k < 4; ++k) {
        m_playerOptions[std::size_t(k)] =
            option(m_playerCountFrame, "Option3D1", k, QString::number(k + 1));
        place(m_playerOptions[std::size_t(k)], optLeft[k], 269, 465, 233);
    }
    m_faceColorHolder = new QLabel(m_playerCountPanel);
    m_faceColorHolder->setObjectName(QStringLiteral("Frame1"));
    place(m_faceColorHolder, 540, 155, 1860, 451);
    m_faceColorHolder->hide();

    m_exchangePanel = panel(m_controlPanel, QStringLiteral("Panel3D7"));
    place(m_exchangePanel, 90, 3155, 1425, 1166);
    m_exchangeFrame =
        frame(m_exchangePanel, QStringLiteral("Frame3D1_1"), QStringLiteral("&Exchange"));
    place(m_exchangeFrame, 75, 78, 1290, 1026);
    const QString exchangeCaptions[] = {QStringLiteral("None"), QStringLiteral("Sometimes"),
                                        QStringLiteral("Always")};
    const double exTop[] = {233, 477, 725};
    for (int k = 0; k < 3; ++k) {
        m_exchangeOptions[std::size_t(k)] =
            option(m_exchangeFrame, "Option3D2", k, exchangeCaptions[k]);
        // As wide as the frame allows, so "Sometimes" shows whole beside its circle.
        place(m_exchangeOptions[std::size_t(k)], k ? 130 : 135, exTop[k], 1140, 233);
    }

    m_filesPanel = panel(m_controlPanel, QStringLiteral("Panel3D8"));
    place(m_filesPanel, 1500, 3155, 1485, 1166);
    m_filesFrame = frame(m_filesPanel, QStringLiteral("Frame3D1_2"), QStringLiteral("&Files"));
    place(m_filesFrame, 75, 78, 1350, 979);
    const QString fileCaptions[] = {QStringLiteral("Family"), QStringLiteral("Computer"),
                                    QStringLiteral("Pict (Icons)")};
    const double fileTop[] = {446, 233, 684};
    for (int k = 0; k < 3; ++k) {
        m_sourceOptions[std::size_t(k)] = option(m_filesFrame, "Option3D3", k, fileCaptions[k]);
        place(m_sourceOptions[std::size_t(k)], 75, fileTop[k], 1200, 233);
    }
    m_matchPicturePanel = panel(m_filesPanel, QStringLiteral("Panel3D19"));
    place(m_matchPicturePanel, 15, 16, 1365, 1103);
    m_matchPicturePanel->hide();
    m_matchPicture = new QLabel(m_matchPicturePanel);
    m_matchPicture->setObjectName(QStringLiteral("Image1"));
    m_matchPicture->setScaledContents(true);
    place(m_matchPicture, 275, 207, 830, 746);
    m_matchPicture->setPixmap(
        pairquestMatchPicture(m_matchPicture->width(), m_matchPicture->height()));

    m_reportButton =
        command(m_controlPanel, QStringLiteral("Command4"), QStringLiteral("Perf. &Report"));
    place(m_reportButton, 90, 4341, 1485, 342);
    m_startButton = command(m_controlPanel, QStringLiteral("Command2"), QStringLiteral("&Start"));
    place(m_startButton, 1620, 4341, 645, 342);
    m_exitButton = command(m_controlPanel, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    place(m_exitButton, 2310, 4341, 645, 342);

    m_reportPanel = panel(m_contentPanel, QStringLiteral("Panel3D18"));
    m_reportPanel->setCaption(QStringLiteral("Performance Report"));
    m_reportPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_reportPanel->setFontBold(true);
    m_reportPanel->setBevelOuter(Bevel::Raised);
    place(m_reportPanel, 2565, 917, 5370, 3575);
    m_reportPanel->hide();
    m_reportGrid = new QTableWidget(m_reportPanel);
    m_reportGrid->setObjectName(QStringLiteral("Grid1"));
    m_reportGrid->setColumnCount(3);
    m_reportGrid->horizontalHeader()->hide();
    m_reportGrid->verticalHeader()->hide();
    m_reportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    place(m_reportGrid, 225, 637, 4920, 2295);
    m_closeReportButton =
        command(m_reportPanel, QStringLiteral("Command5"), QStringLiteral("&Close"));
    place(m_closeReportButton, 2130, 3082, 1095, 363);
}

void PairquestWindow::wireControls()
{
    // Wiring
    connect(m_startButton, &QPushButton::clicked, this, &PairquestWindow::startPairquestGame);
    connect(m_exitButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_reportButton, &QPushButton::clicked, this, &PairquestWindow::showPairquestReport);
    connect(m_closeReportButton, &QPushButton::clicked, this,
            &PairquestWindow::closePairquestReport);
    for (OptionButton* o : m_playerOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPlayerCount(o->index()); });
    for (OptionButton* o : m_exchangeOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setExchangeMode(o->index()); });
    for (OptionButton* o : m_sourceOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] {
            if (m_ctx.state.ScratchText2 == QLatin1String("2")) {
                m_ctx.state.ScratchText2.clear();
                return;
            }
            setWordSource(o->index());
        });
}

// Right clicks over these pop up the Options menu.
void PairquestWindow::registerPopupControls()
{
    QList<QWidget*> popups{wallpaper(),        m_contentPanel,      m_board,
                           m_controlPanel,     m_messagePanel,      m_playersPanel,
                           m_accuracyGauge,    m_playerCountPanel,  m_playerCountFrame,
                           m_exchangePanel,    m_exchangeFrame,     m_filesPanel,
                           m_filesFrame,       m_matchPicturePanel, m_matchPicture,
                           m_reportButton,     m_startButton,       m_exitButton,
                           m_reportPanel,      m_reportGrid,        m_reportGrid->viewport(),
                           m_closeReportButton};
    for (int i = 0; i < MaxTiles; ++i)
        popups << m_tiles[std::size_t(i)] << m_tileButtons[std::size_t(i)]
               << m_tilePictures[std::size_t(i)] << m_tileLabels[std::size_t(i)];
    addPopupControls(popups, m_accuracyPanel, m_playerPanels, m_scoreBoxes, m_playerOptions,
                     m_exchangeOptions, m_sourceOptions);
}

void PairquestWindow::setFrameParameters()
{
    m_frame.contentPanel = m_contentPanel;
    m_frame.colorSlot = records::PairquestColorSlot;
    m_frame.startButton = m_startButton;
    m_frame.helpContextId = 2006;
    m_frame.launchVariables = {&ProgramState::PairquestLevel};
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = -30;
    m_frame.statusShowsCaption = false;
    m_frame.servesFamilyNames = true;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = false;
    m_frame.coloredPanels = {m_board, m_contentPanel, m_controlPanel, m_reportPanel};
    m_frame.restoresLauncherOnResize = true;
    m_frame.fallbackColor = vbFromColor(paletteColor(Palette::Teal));
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.savePrompt = QStringLiteral("Panel Color?");
}

void PairquestWindow::buildControls()
{
    buildBoard();
    buildPlayerPanels();
    buildOptionsAndButtons();
    wireControls();
    registerPopupControls();
    setFrameParameters();
}

void PairquestWindow::layoutLevel1Tiles()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const int i = 5 * r + c;
            const double top = 275 + 775 * r;
            const double left = 275 + 1790 * c;
            setT(m_tiles[std::size_t(i)], top);
            setL(m_tiles[std::size_t(i)], left);
            setT(m_tileLabels[std::size_t(i)], top + 190);
            setL(m_tileLabels[std::size_t(i)], left);
        }
    setWindowTitle(Level1Caption);
    layoutLevel1Controls();
}

void PairquestWindow::layoutLevel1Controls()
{
    place(m_exchangePanel, 3400, 260, 2460, 1145);
    place(m_filesPanel, 3400, 1475, 2460, 1075);
    setL(m_playerCountPanel, 6130);
    setT(m_playerCountPanel, 260);
    place(m_reportButton, 6290, 1060, 2600, 600);
    place(m_startButton, 6130, 1745, 1400, 790);
    place(m_exitButton, 7630, 1745, 1400, 790);
    setW(m_exchangeFrame, 2315);
    setW(m_filesFrame, 2315);
    setH(m_filesFrame, 930);
}

void PairquestWindow::placeLevel2ControlPanel()
{
    setT(m_controlPanel, T(m_board) + 1975);
    setL(m_controlPanel, L(m_board) + 3145);
}

void PairquestWindow::arrangePlayerArea()
{
    Panel3D* p0 = m_playerPanels[0];
    if (m_round.playerCount() == 1) {
        setT(p0, H(m_playersPanel) * 0.16);
        setL(p0, W(m_playersPanel) * 0.265);
        setL(m_accuracyPanel, L(p0));
        setT(m_accuracyPanel, T(p0) + H(p0) - 15);
    } else {
        setL(p0, W(m_playersPanel) * 0.03);
        setT(p0, H(m_playersPanel) * 0.25);
        setT(m_playerPanels[1], T(p0));
        setL(m_playerPanels[2], L(p0));
        setT(m_playerPanels[2], T(p0) + H(p0) - 15);
        setT(m_playerPanels[3], T(m_playerPanels[2]));
    }
}

// Level 1's board takes the upper half of the panel, the players and options the lower.
void PairquestWindow::layoutLevelOneBoard()
{
    const double ch = H(m_contentPanel);
    setH(m_board, ch * 0.52);
    setT(m_board, ch * 0.04);
    setT(m_controlPanel, T(m_board) + H(m_board) - 15);
    setL(m_controlPanel, L(m_board));
    setW(m_controlPanel, W(m_board));
    setH(m_controlPanel, ch * 0.4);
    const double cpH = H(m_controlPanel);
    const double cpW = W(m_controlPanel);
    const double bW = W(m_board);
    setT(m_messagePanel, 260);
    setL(m_messagePanel, 260);
    setT(m_playersPanel, cpH * 0.38);
    setL(m_playersPanel, bW * 0.02);
    setL(m_messagePanel, L(m_playersPanel));
    setT(m_playerCountPanel, cpH * 0.08);
    setL(m_playerCountPanel, bW * 0.655);
    setT(m_exchangePanel, T(m_playerCountPanel));
    setL(m_exchangePanel, bW * 0.36);
    setH(m_exchangePanel, cpH * 0.42);
    setW(m_exchangePanel, cpW * 0.27);
    for (Frame3D* f : {m_exchangeFrame, m_filesFrame}) {
        setW(f, W(m_exchangePanel) - 160);
        setH(f, H(m_exchangePanel) - 160);
    }
    setW(m_filesPanel, W(m_exchangePanel));
    setH(m_filesPanel, H(m_exchangePanel));
    setL(m_filesPanel, L(m_exchangePanel));
    setT(m_filesPanel, cpH * 0.54);
    setT(m_messagePanel, T(m_playerCountPanel));
    setT(m_exitButton, cpH * 0.65);
    setL(m_exitButton, cpW * 0.82);
    setT(m_startButton, T(m_exitButton));
    setL(m_startButton, cpW * 0.65);
    setT(m_reportButton, cpH * 0.4);
    setL(m_reportButton, cpW * 0.673);
    setW(m_reportButton, cpW * 0.28);
    setW(m_exitButton, cpW * 0.15);
    setW(m_startButton, W(m_exitButton));
    setW(m_matchPicturePanel, 2330);
    setH(m_matchPicturePanel, 960);
    setT(m_matchPicture, 115);
    setL(m_matchPicture, (W(m_matchPicturePanel) - W(m_matchPicture)) / 2);

    for (int i = 0; i < 20; ++i) {
        Panel3D* tile = m_tiles[std::size_t(i)];
        const int r = i / 5;
        const int c = i % 5;
        m_tileLabels[std::size_t(i)]->hide();
        setW(tile, cpW * 0.17);
        if (c > 0) {
            Panel3D* prev = m_tiles[std::size_t(i - 1)];
            setL(tile, L(prev) + W(tile) + cpW * 0.025);
        }
        if (r > 0) {
            Panel3D* above = m_tiles[std::size_t(5 * (r - 1))];
            setT(tile, T(above) + H(tile) + cpH * 0.05);
        }
        setL(m_tileButtons[std::size_t(i)], 75);
        setW(m_tileButtons[std::size_t(i)], W(tile) - 150);
    }
}

} // namespace korvel::matching
