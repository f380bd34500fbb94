#include "PairquestWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include "FamilyNamesDialog.h"
#include "FamilyNamesFile.h"
#include "PairquestIcons.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::matching {

namespace {
const QString kCaption2 = QStringLiteral("Pairquest - Level 2");
const QString kCaption1 = QStringLiteral("Pairquest - Level 1");
const char* const kPlayerItems[] = {"mOP1", "mOP2", "mOP3", "mOP4"};
const char* const kExchangeItems[] = {"mOExNone", "mOExSome", "mOExAll"};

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

QString tileKey(int n)
{
    if (n < 26)
        return QStringLiteral("&") + QChar(QLatin1Char('A').unicode() + n);
    return QStringLiteral("&") + QString::number((n - 25) % 10);
}

// Geometry in twips, read and set.
double L(const QWidget* w)
{
    return pxToTwips(w->x());
}
double T(const QWidget* w)
{
    return pxToTwips(w->y());
}
double W(const QWidget* w)
{
    return pxToTwips(w->width());
}
double H(const QWidget* w)
{
    return pxToTwips(w->height());
}
void setL(QWidget* w, double v)
{
    w->move(twipsToPx(v), w->y());
}
void setT(QWidget* w, double v)
{
    w->move(w->x(), twipsToPx(v));
}
void setW(QWidget* w, double v)
{
    w->resize(std::max(0, twipsToPx(v)), w->height());
}
void setH(QWidget* w, double v)
{
    w->resize(w->width(), std::max(0, twipsToPx(v)));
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

PairquestWindow::PairquestWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form3"), QStringLiteral("Label1"), QStringLiteral("Image3")},
                    parent),
      m_game([this] { return m_ctx.services.random->next(); })
{
    setWindowTitle(kCaption2);
    buildControls();
    buildMenus();
    initPairquest();
}

PairquestWindow::~PairquestWindow() = default;

QWidget* PairquestWindow::cancelButton() const
{
    return m_reportOpen ? Command5 : Command1;
}

// ---- Controls --------------------------------------------------------------------------------

// The content panel and the board.
void PairquestWindow::buildBoard()
{
    SSPanel1 = panel(this, QStringLiteral("SSPanel1"));
    SSPanel1->setBevelOuter(Bevel::Raised);
    place(SSPanel1, 0, 0, 9825, 7351);
    SSPanel1->hide();

    Panel3D1 = panel(SSPanel1, QStringLiteral("Panel3D1"));
    Panel3D1->setBevelOuter(Bevel::Raised);
    Panel3D1->setBevelInner(Bevel::Inset);
    place(Panel3D1, 230, 233, 9375, 6885);

    // The word labels lie beneath the tiles on the board.
    for (int i = 0; i < MaxTiles; ++i) {
        auto* label = new QLabel(Panel3D1);
        label->setObjectName(indexedName("Label2", i));
        label->setAlignment(Qt::AlignCenter);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(9.75);
        label->setFont(f);
        label->setAttribute(Qt::WA_TranslucentBackground);
        const TileDesign d = level2Tile(i);
        place(label, d.left, d.top + 190, 1470, 223);
        Label2[std::size_t(i)] = label;
    }
    for (int i = 0; i < MaxTiles; ++i) {
        const TileDesign d = level2Tile(i);
        Panel3D* tile = panel(Panel3D1, indexedName("Panel3D6", i));
        tile->setBevelOuter(Bevel::Raised);
        tile->setFontBold(true);
        tile->setFontSize(9.75);
        place(tile, d.left, d.top, d.width, 668);
        Panel3D6[std::size_t(i)] = tile;

        auto* icon = new QLabel(tile);
        icon->setObjectName(indexedName("Image2", i));
        icon->setScaledContents(true);
        place(icon, (d.width - 480) / 2, 93, 480, 497);
        icon->hide();
        Image2[std::size_t(i)] = icon;

        Command3D* button = command(tile, indexedName("cmdCommand", i), tileKey(i));
        place(button, 75, 78, d.width - 155, 518);
        button->setEnabled(false);
        cmdCommand[std::size_t(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { pairquestTileClick(i); });
    }
}

// The side panel: the players and their scores.
void PairquestWindow::buildPlayerPanels()
{
    Panel3D10 = panel(SSPanel1, QStringLiteral("Panel3D10"));
    Panel3D10->setBevelOuter(Bevel::Raised);
    place(Panel3D10, 585, 1523, 3075, 4740);

    Panel3D2 = panel(Panel3D10, QStringLiteral("Panel3D2"));
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setFontBold(true);
    Panel3D2->setFontSize(14);
    place(Panel3D2, 90, 78, 2895, 715);

    Panel3D4 = panel(Panel3D10, QStringLiteral("Panel3D4"));
    Panel3D4->setBevelInner(Bevel::Inset);
    Panel3D4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D4->setFontBold(true);
    place(Panel3D4, 90, 777, 2895, 1647);
    const double playerLeft[] = {90, 1440, 90, 1440};
    const double playerTop[] = {420, 420, 979, 979};
    for (int p = 0; p < 4; ++p) {
        Panel3D* pp = panel(Panel3D4, indexedName("Panel3D3", p));
        pp->setCaption(QStringLiteral("Player %1").arg(p + 1));
        pp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        pp->setBevelOuter(Bevel::Raised);
        place(pp, playerLeft[p], playerTop[p], 1365, 580);
        Panel3D3[std::size_t(p)] = pp;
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
        Panel3D9[std::size_t(p)] = score;
    }
    Panel3D3[4] = panel(Panel3D4, indexedName("Panel3D3", 4));
    Panel3D3[4]->setCaption(QStringLiteral("Accuracy"));
    Panel3D3[4]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D3[4]->setBevelOuter(Bevel::Raised);
    place(Panel3D3[4], 765, 109, 1365, 575);
    Panel3D11 = panel(Panel3D3[4], QStringLiteral("Panel3D11"));
    // 233 twips high: one sunken edge leaves the figure room to show whole.
    Panel3D11->setBevelOuter(Bevel::None);
    Panel3D11->setBevelInner(Bevel::Inset);
    Panel3D11->setBorderWidth(0);
    Panel3D11->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D11->setFloodShowPercent(true);
    Panel3D11->setFloodColor(paletteColor(9));
    place(Panel3D11, 180, 264, 1005, 233);
}

// The options, the picture, the buttons and the report.
void PairquestWindow::buildOptionsAndButtons()
{
    Panel3D5 = panel(Panel3D10, QStringLiteral("Panel3D5"));
    place(Panel3D5, 90, 2409, 2895, 762);
    SSFrame1 = frame(Panel3D5, QStringLiteral("SSFrame1"), QStringLiteral("Number of &Players"));
    place(SSFrame1, 75, 78, 2745, 606);
    const double optLeft[] = {175, 800, 1430, 2060};
    for (int k = 0; k < 4; ++k) {
        Option3D1[std::size_t(k)] = option(SSFrame1, "Option3D1", k, QString::number(k + 1));
        place(Option3D1[std::size_t(k)], optLeft[k], 269, 465, 233);
    }
    Frame1 = new QLabel(Panel3D5);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 540, 155, 1860, 451);
    Frame1->hide();

    Panel3D7 = panel(Panel3D10, QStringLiteral("Panel3D7"));
    place(Panel3D7, 90, 3155, 1425, 1166);
    Frame3D1_1 = frame(Panel3D7, QStringLiteral("Frame3D1_1"), QStringLiteral("&Exchange"));
    place(Frame3D1_1, 75, 78, 1290, 1026);
    const QString exchangeCaptions[] = {QStringLiteral("None"), QStringLiteral("Sometimes"),
                                        QStringLiteral("Always")};
    const double exTop[] = {233, 477, 725};
    for (int k = 0; k < 3; ++k) {
        Option3D2[std::size_t(k)] = option(Frame3D1_1, "Option3D2", k, exchangeCaptions[k]);
        // As wide as the frame allows, so "Sometimes" shows whole beside its circle.
        place(Option3D2[std::size_t(k)], k ? 130 : 135, exTop[k], 1140, 233);
    }

    Panel3D8 = panel(Panel3D10, QStringLiteral("Panel3D8"));
    place(Panel3D8, 1500, 3155, 1485, 1166);
    Frame3D1_2 = frame(Panel3D8, QStringLiteral("Frame3D1_2"), QStringLiteral("&Files"));
    place(Frame3D1_2, 75, 78, 1350, 979);
    const QString fileCaptions[] = {QStringLiteral("Family"), QStringLiteral("Computer"),
                                    QStringLiteral("Pict (Icons)")};
    const double fileTop[] = {446, 233, 684};
    for (int k = 0; k < 3; ++k) {
        Option3D3[std::size_t(k)] = option(Frame3D1_2, "Option3D3", k, fileCaptions[k]);
        place(Option3D3[std::size_t(k)], 75, fileTop[k], 1200, 233);
    }
    Option3D3[0]->setEnabled(false);
    Panel3D19 = panel(Panel3D8, QStringLiteral("Panel3D19"));
    place(Panel3D19, 15, 16, 1365, 1103);
    Panel3D19->hide();
    Image1 = new QLabel(Panel3D19);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    place(Image1, 275, 207, 830, 746);
    Image1->setPixmap(pairquestMatchPicture(Image1->width(), Image1->height()));

    Command4 = command(Panel3D10, QStringLiteral("Command4"), QStringLiteral("Perf. &Report"));
    place(Command4, 90, 4341, 1485, 342);
    Command2 = command(Panel3D10, QStringLiteral("Command2"), QStringLiteral("&Start"));
    place(Command2, 1620, 4341, 645, 342);
    Command1 = command(Panel3D10, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    place(Command1, 2310, 4341, 645, 342);

    Panel3D18 = panel(SSPanel1, QStringLiteral("Panel3D18"));
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    Panel3D18->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D18->setFontBold(true);
    Panel3D18->setBevelOuter(Bevel::Raised);
    place(Panel3D18, 2565, 917, 5370, 3575);
    Panel3D18->hide();
    Grid1 = new QTableWidget(Panel3D18);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setColumnCount(3);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    place(Grid1, 225, 637, 4920, 2295);
    Command5 = command(Panel3D18, QStringLiteral("Command5"), QStringLiteral("&Close"));
    place(Command5, 2130, 3082, 1095, 363);
}

void PairquestWindow::wireControls()
{
    // Wiring
    connect(Command2, &QPushButton::clicked, this, &PairquestWindow::startPairquestGame);
    connect(Command1, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(Command4, &QPushButton::clicked, this, &PairquestWindow::showPairquestReport);
    connect(Command5, &QPushButton::clicked, this, &PairquestWindow::closePairquestReport);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPlayerCount(o->index()); });
    for (OptionButton* o : Option3D2)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setExchangeMode(o->index()); });
    for (OptionButton* o : Option3D3)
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
    QList<QWidget*> popups{wallpaper(),       SSPanel1,  Panel3D1,   Panel3D10, Panel3D2,
                           Panel3D4,          Panel3D11, Panel3D5,   SSFrame1,  Panel3D7,
                           Frame3D1_1,        Panel3D8,  Frame3D1_2, Panel3D19, Image1,
                           Command4,          Command2,  Command1,   Panel3D18, Grid1,
                           Grid1->viewport(), Command5};
    for (int i = 0; i < MaxTiles; ++i)
        popups << Panel3D6[std::size_t(i)] << cmdCommand[std::size_t(i)] << Image2[std::size_t(i)]
               << Label2[std::size_t(i)];
    addPopupControls(popups, Panel3D3, Panel3D9, Option3D1, Option3D2, Option3D3);
}

void PairquestWindow::setFrameParameters()
{
    m_frame.contentPanel = SSPanel1;
    m_frame.colorSlot = records::PairquestColorSlot;
    m_frame.startButton = Command2;
    m_frame.helpContextId = 2006;
    m_frame.launchVariables = {&ProgramState::PairquestLevel};
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = -30;
    m_frame.statusShowsCaption = false;
    m_frame.servesFamilyNames = true;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = false;
    m_frame.coloredPanels = {Panel3D1, SSPanel1, Panel3D10, Panel3D18};
    m_frame.restoresLauncherOnResize = true;
    m_frame.fallbackColor = vbFromColor(paletteColor(3));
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

void PairquestWindow::buildMenus()
{
    const MenuBuilder b(this);
    PairquestActions& a = m_actions;
    // Every letter and digit is a tile's access key, so the menu titles mark none: the menu bar
    // is reached with Alt or F10.
    QMenu* options = addOptionsMenu(QStringLiteral("Options"));
    a.panelColor = b.add(options, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"),
                         [this] { changePanelColor(); });
    options->addSeparator();
    a.familyNames = b.add(options, QStringLiteral("mONames"), QStringLiteral("Family &Names Entry"),
                          [this] { openFamilyNamesEntry(); });
    options->addSeparator();
    QMenu* exchange = b.sub(options, QStringLiteral("mOEx"), QStringLiteral("&Exchange Functions"));
    a.exchange = exchange->menuAction();
    const QString exCaptions[] = {QStringLiteral("&None"), QStringLiteral("&Sometimes"),
                                  QStringLiteral("&All The Time")};
    for (int k = 0; k < 3; ++k)
        a.exchanges[std::size_t(k)] = b.add(
            exchange, QString::fromLatin1(kExchangeItems[k]), exCaptions[k],
            [this, k] { Option3D2[std::size_t(k)]->select(); }, true);
    QMenu* files = b.sub(options, QStringLiteral("mON"), QStringLiteral("&Files To Use"));
    a.files = files->menuAction();
    a.computerFiles = b.add(
        files, QStringLiteral("mONCom"), QStringLiteral("&Computer Selected"),
        [this] { Option3D3[1]->select(); }, true);
    a.familyFiles = b.add(
        files, QStringLiteral("mONFam"), QStringLiteral("&Family Names"),
        [this] { Option3D3[0]->select(); }, true);
    a.familyFiles->setEnabled(false);
    a.pictureFiles = b.add(
        files, QStringLiteral("mONPic"), QStringLiteral("&Pictures (Icons)"),
        [this] { Option3D3[2]->select(); }, true);
    QMenu* players = b.sub(options, QStringLiteral("mOP"), QStringLiteral("Number Of &Players"));
    a.players = players->menuAction();
    for (int k = 0; k < 4; ++k)
        a.playerCounts[std::size_t(k)] = b.add(
            players, QString::fromLatin1(kPlayerItems[k]), QStringLiteral("&%1").arg(k + 1),
            [this, k] { Option3D1[std::size_t(k)]->select(); }, true);
    options->addSeparator();
    a.report = b.add(
        options, QStringLiteral("mOPR"), QStringLiteral("Performance &Report"),
        [this] {
            // The mark shows whether the report is on screen; the commands keep it.
            m_actions.report->setChecked(!m_actions.report->isChecked());
            if (m_reportOpen)
                closePairquestReport();
            else
                showPairquestReport();
        },
        true);
    options->addSeparator();
    a.start = b.add(options, QStringLiteral("mOS"), QStringLiteral("&Start"),
                    [this] { startPairquestGame(); });
    options->addSeparator();
    a.sound = b.add(options, QStringLiteral("mOSO"), QStringLiteral("So&und"),
                    [this] { showSoundSettings(); });
    options->addSeparator();
    a.exit = b.add(options, QStringLiteral("mOExit"), QStringLiteral("E&xit"),
                   [this] { exitActivity(); });
    addHelpItem(QStringLiteral("Help"));
    buildSideButtons();
}

// Each side button stands for a command and is enabled exactly while it is.
void PairquestWindow::buildSideButtons()
{
    setSideButtons({panelColorButton(m_actions.panelColor),
                    {QStringLiteral("Family Names Entry"),
                     drawnToolbarIcon(QStringLiteral("\u263a"), QColor(0x2e7d32)),
                     {},
                     m_actions.familyNames},
                    soundButton(m_actions.sound),
                    helpButton(helpItem()),
                    exitButton(m_actions.exit)});
}

// ---- Load, activation, unload ------------------------------------------------------------------

void PairquestWindow::initPairquest()
{
    m_level = m_ctx.state.PairquestLevel == 1 ? 1 : 2;
    m_game.setLevel(m_ctx.state.PairquestLevel);
    loadFrameStart();
    // This window alone serves the family names entry from the launcher bar.
    toolbar1()->setButtonEnabled(26, true);
    m_ctx.state.ScratchText2.clear();
    shared::runEvents();
    m_game.PlayerCount = 1;
    m_game.CurrentPlayer = 1;
    m_game.Exchange = ExchangeMode::None;
    loadPanelColor();

    const QColor tileColor = defaultColor();
    for (int i = 0; i < MaxTiles; ++i) {
        Panel3D* tile = Panel3D6[std::size_t(i)];
        QLabel* label = Label2[std::size_t(i)];
        tile->setBackColor(tileColor);
        if (m_level == 1) {
            if (i < 20) {
                setW(tile, 1590);
                setW(cmdCommand[std::size_t(i)], 1445);
                setL(Image2[std::size_t(i)], 545);
            } else {
                tile->hide();
                label->hide();
            }
        }
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, paletteColor(9));
        label->setPalette(pal);
        setW(label, W(tile));
        if (m_level == 2) {
            setT(label, T(tile) + 190);
            setL(label, L(tile));
        }
    }

    setPlayerCount(0);
    Option3D1[0]->setChecked(true);
    setExchangeMode(0);
    Option3D2[0]->setChecked(true);
    Panel3D3[0]->show();
    m_ctx.state.ScratchText2 = QStringLiteral("2");
    Option3D3[2]->select();
    // A select of an already chosen option runs no click; the mark must not outlive the load.
    m_ctx.state.ScratchText2.clear();
    setWordSource(2);

    if (m_level == 1) {
        toolbar1()->setButtonEnabled(6, false);
        layoutLevel1Tiles();
    } else {
        toolbar1()->setButtonEnabled(7, false);
        placeLevel2ControlPanel();
    }

    const QColor face = Frame1->palette().color(QPalette::Window);
    for (Panel3D* p : {Panel3D2, Panel3D4, Panel3D5, Panel3D7, Panel3D8, Panel3D11})
        p->setBackColor(face);
    for (Panel3D* p : Panel3D3)
        p->setBackColor(face);
    for (Panel3D* p : Panel3D9)
        p->setBackColor(face);
    redockSideToolbars();
}

void PairquestWindow::layoutLevel1Tiles()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const int i = 5 * r + c;
            const double top = 275 + 775 * r;
            const double left = 275 + 1790 * c;
            setT(Panel3D6[std::size_t(i)], top);
            setL(Panel3D6[std::size_t(i)], left);
            setT(Label2[std::size_t(i)], top + 190);
            setL(Label2[std::size_t(i)], left);
        }
    setWindowTitle(kCaption1);
    layoutLevel1Controls();
}

void PairquestWindow::layoutLevel1Controls()
{
    place(Panel3D7, 3400, 260, 2460, 1145);
    place(Panel3D8, 3400, 1475, 2460, 1075);
    setL(Panel3D5, 6130);
    setT(Panel3D5, 260);
    place(Command4, 6290, 1060, 2600, 600);
    place(Command2, 6130, 1745, 1400, 790);
    place(Command1, 7630, 1745, 1400, 790);
    setW(Frame3D1_1, 2315);
    setW(Frame3D1_2, 2315);
    setH(Frame3D1_2, 930);
}

void PairquestWindow::placeLevel2ControlPanel()
{
    setT(Panel3D10, T(Panel3D1) + 1975);
    setL(Panel3D10, L(Panel3D1) + 3145);
}

void PairquestWindow::arrangePlayerArea()
{
    Panel3D* p0 = Panel3D3[0];
    if (m_game.PlayerCount == 1) {
        setT(p0, H(Panel3D4) * 0.16);
        setL(p0, W(Panel3D4) * 0.265);
        setL(Panel3D3[4], L(p0));
        setT(Panel3D3[4], T(p0) + H(p0) - 15);
        Panel3D3[4]->show();
    } else {
        setL(p0, W(Panel3D4) * 0.03);
        setT(p0, H(Panel3D4) * 0.25);
        setT(Panel3D3[1], T(p0));
        setL(Panel3D3[2], L(p0));
        setT(Panel3D3[2], T(p0) + H(p0) - 15);
        setT(Panel3D3[3], T(Panel3D3[2]));
        Panel3D3[4]->hide();
    }
}

void PairquestWindow::activate()
{
    layoutPairquest();
}

// Level 1's board takes the upper half of the panel, the players and options the lower.
void PairquestWindow::layoutLevelOneBoard()
{
    const double ch = H(SSPanel1);
    setH(Panel3D1, ch * 0.52);
    setT(Panel3D1, ch * 0.04);
    setT(Panel3D10, T(Panel3D1) + H(Panel3D1) - 15);
    setL(Panel3D10, L(Panel3D1));
    setW(Panel3D10, W(Panel3D1));
    setH(Panel3D10, ch * 0.4);
    const double cpH = H(Panel3D10);
    const double cpW = W(Panel3D10);
    const double bW = W(Panel3D1);
    setT(Panel3D2, 260);
    setL(Panel3D2, 260);
    setT(Panel3D4, cpH * 0.38);
    setL(Panel3D4, bW * 0.02);
    setL(Panel3D2, L(Panel3D4));
    setT(Panel3D5, cpH * 0.08);
    setL(Panel3D5, bW * 0.655);
    setT(Panel3D7, T(Panel3D5));
    setL(Panel3D7, bW * 0.36);
    setH(Panel3D7, cpH * 0.42);
    setW(Panel3D7, cpW * 0.27);
    for (Frame3D* f : {Frame3D1_1, Frame3D1_2}) {
        setW(f, W(Panel3D7) - 160);
        setH(f, H(Panel3D7) - 160);
    }
    setW(Panel3D8, W(Panel3D7));
    setH(Panel3D8, H(Panel3D7));
    setL(Panel3D8, L(Panel3D7));
    setT(Panel3D8, cpH * 0.54);
    setT(Panel3D2, T(Panel3D5));
    setT(Command1, cpH * 0.65);
    setL(Command1, cpW * 0.82);
    setT(Command2, T(Command1));
    setL(Command2, cpW * 0.65);
    setT(Command4, cpH * 0.4);
    setL(Command4, cpW * 0.673);
    setW(Command4, cpW * 0.28);
    setW(Command1, cpW * 0.15);
    setW(Command2, W(Command1));
    setW(Panel3D19, 2330);
    setH(Panel3D19, 960);
    setT(Image1, 115);
    setL(Image1, (W(Panel3D19) - W(Image1)) / 2);

    for (int i = 0; i < 20; ++i) {
        Panel3D* tile = Panel3D6[std::size_t(i)];
        const int r = i / 5;
        const int c = i % 5;
        Label2[std::size_t(i)]->hide();
        setW(tile, cpW * 0.17);
        if (c > 0) {
            Panel3D* prev = Panel3D6[std::size_t(i - 1)];
            setL(tile, L(prev) + W(tile) + cpW * 0.025);
        }
        if (r > 0) {
            Panel3D* above = Panel3D6[std::size_t(5 * (r - 1))];
            setT(tile, T(above) + H(tile) + cpH * 0.05);
        }
        setL(cmdCommand[std::size_t(i)], 75);
        setW(cmdCommand[std::size_t(i)], W(tile) - 150);
    }
}

void PairquestWindow::layoutPairquest()
{
    centerContentPanel();
    setW(Panel3D1, W(SSPanel1) * 0.953);
    setL(SSPanel1, m_ctx.state.MainWidth / 2 - W(SSPanel1) / 2 - 30);
    wallpaper()->setGeometry(rect());

    arrangePlayerArea();
    if (m_game.PlayerCount == 1) {
        Command4->setEnabled(true);
        enableGameMenus(true, true);
    } else {
        Command4->setEnabled(false);
        m_actions.report->setEnabled(false);
    }
    shared::runEvents();

    if (m_level == 1) {
        layoutLevelOneBoard();
    } else {
        setT(Panel3D10, H(Panel3D1) * 0.331);
        setL(Panel3D10, W(Panel3D1) * 0.361);
    }

    for (int i = 0; i < MaxTiles; ++i) {
        Panel3D* tile = Panel3D6[std::size_t(i)];
        QWidget* button = cmdCommand[std::size_t(i)];
        QWidget* icon = Image2[std::size_t(i)];
        button->move((tile->width() - button->width()) / 2,
                     (tile->height() - button->height()) / 2);
        icon->move((tile->width() - icon->width()) / 2, (tile->height() - icon->height()) / 2);
    }

    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    SSPanel1->show();

    QStringList first;
    if (readFamilyNames(m_ctx.folder, 1, first) && !first.value(0).isEmpty()) {
        Option3D3[0]->setEnabled(true);
        m_actions.familyFiles->setEnabled(true);
    }
    shared::pointerNormal(m_ctx);
}

void PairquestWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_game.clearAll();
    m_savedCaptions = {};
    m_ctx.state.ScratchText2.clear();
}

bool PairquestWindow::windowKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // Enter presses the button holding the focus, else the default button Start.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled() && button->isVisible())
                button->click();
            return true;
        }
        if (Command2->isEnabled())
            Command2->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

void PairquestWindow::openFamilyNamesEntry()
{
    shared::pointerBusy(m_ctx);
    statusBar1()->setPanelText(1, QStringLiteral("Family Names Entry"));
    {
        FamilyNamesDialog dialog(m_ctx, this);
        showModal(m_ctx, &dialog);
    }
    applyStatusCaption();
    activate();
}

// ---- Options ---------------------------------------------------------------------------------

void PairquestWindow::enableGameMenus(bool enabled, bool includeReport)
{
    for (QAction* a : {m_actions.exchange, m_actions.files, m_actions.players})
        a->setEnabled(enabled);
    if (includeReport)
        m_actions.report->setEnabled(enabled);
}

void PairquestWindow::setPlayerCount(int index)
{
    index = std::clamp(index, 0, 3);
    m_game.PlayerCount = qint16(index + 1);
    Panel3D11->setFloodPercent(0);
    for (int p = 1; p < 4; ++p) {
        Panel3D3[std::size_t(p)]->hide();
        Panel3D9[std::size_t(p)]->hide();
    }
    arrangePlayerArea();
    if (m_game.PlayerCount == 1) {
        Command4->setEnabled(true);
        enableGameMenus(true, true);
    } else {
        Command4->setEnabled(false);
        m_actions.report->setEnabled(false);
    }
    Panel3D3[0]->setCaption(m_game.PlayerCount == 1 ? QStringLiteral("No. of Tries")
                                                    : QStringLiteral("Player 1"));
    Panel3D9[0]->hide();
    for (int k = 0; k < 4; ++k)
        m_actions.playerCounts[std::size_t(k)]->setChecked(k == index);
    for (int p = 0; p < m_game.PlayerCount; ++p)
        Panel3D3[std::size_t(p)]->show();
    Panel3D4->setCaption(m_game.PlayerCount > 1 ? QStringLiteral("Player 1 Starts") : QString());
    for (int p = 1; p < 4; ++p)
        Panel3D3[std::size_t(p)]->setEnabled(false);
}

void PairquestWindow::setExchangeMode(int index)
{
    index = std::clamp(index, 0, 2);
    m_game.Exchange = ExchangeMode(index + 1);
    for (int k = 0; k < 3; ++k)
        m_actions.exchanges[std::size_t(k)]->setChecked(k == index);
}

void PairquestWindow::setWordSource(int index)
{
    index = std::clamp(index, 0, 2);
    m_game.Source = WordSource(index + 1);
    m_actions.familyFiles->setChecked(index == 0);
    m_actions.computerFiles->setChecked(index == 1);
    m_actions.pictureFiles->setChecked(index == 2);
}

// ---- A new game ------------------------------------------------------------------------------

void PairquestWindow::enableSettingsCommands(bool enabled)
{
    toolbar1()->setButtonEnabled(28, enabled);
    toolbar1()->setButtonEnabled(26, enabled);
    for (QAction* a : {m_actions.panelColor, m_actions.sound, m_actions.familyNames})
        a->setEnabled(enabled);
}

void PairquestWindow::startPairquestGame()
{
    // A game in play is never restarted; Start comes back at its end.
    if (m_game.inPlay())
        return;
    applyStatusCaption();
    shared::pointerBusy(m_ctx);
    enableSettingsCommands(false);
    Panel3D4->setForeColor(paletteColor(0));
    Panel3D4->setCaption(m_game.PlayerCount > 1 ? QStringLiteral("Player 1 Starts") : QString());
    Panel3D2->setFontUnderline(false);
    resetPairquestBoard();

    if (m_game.Source == WordSource::ComputerSelected)
        m_game.pickWordList();
    m_game.setIconsActive(false);
    if (m_game.Source == WordSource::Pictures) {
        m_game.drawIcons();
        m_game.setIconsActive(true);
    }
    QStringList items;
    if (m_game.Source == WordSource::FamilyNames)
        readFamilyNames(m_ctx.folder, m_game.pairCount(), items);
    else
        items = sourceItems(m_game.sourceList(), m_game.pairCount());
    m_ctx.services.random->reseed();
    m_game.placeItems(items);

    for (int t = 0; t < m_game.tileCount(); ++t) {
        if (m_game.iconsActive()) {
            setIcon(t, m_game.tileWord(t).toInt());
            Image2[std::size_t(t)]->show();
        } else {
            Image2[std::size_t(t)]->hide();
        }
    }
    Panel3D3[0]->setEnabled(true);
    shared::pointerNormal(m_ctx);
}

void PairquestWindow::resetPairquestBoard()
{
    Command1->setText(QStringLiteral("Exit"));
    Panel3D11->setFloodPercent(0);
    if (m_reportOpen)
        closePairquestReport();
    Command4->setEnabled(false);
    enableGameMenus(false, true);
    m_ctx.services.random->reseed();
    m_game.resetBoard();
    Panel3D3[0]->setCaption(m_game.PlayerCount == 1 ? QStringLiteral("No. of Tries")
                                                    : QStringLiteral("Player 1"));
    Panel3D9[0]->setCaption(QString());
    setMessage(QStringLiteral("Start"), 1);
    for (int n = 0; n < m_game.tileCount(); ++n) {
        cmdCommand[std::size_t(n)]->setText(tileKey(n));
        cmdCommand[std::size_t(n)]->setEnabled(true);
        cmdCommand[std::size_t(n)]->show();
        Panel3D6[std::size_t(n)]->setForeColor(paletteColor(0));
        Panel3D6[std::size_t(n)]->show();
    }
    for (int p = 1; p < 4; ++p) {
        Panel3D3[std::size_t(p)]->setEnabled(false);
        Panel3D9[std::size_t(p)]->setCaption(QString());
    }
    Frame3D1_1->setEnabled(false);
    Frame3D1_2->setEnabled(false);
    SSFrame1->setEnabled(false);
    Command2->setEnabled(false);
    m_actions.start->setEnabled(false);
}

void PairquestWindow::setIcon(int tile, int icon)
{
    QLabel* image = Image2[std::size_t(tile)];
    image->setPixmap(pairquestIcon(icon, 32));
}

void PairquestWindow::setMessage(const QString& text, int color)
{
    Panel3D2->setForeColor(paletteColor(color));
    Panel3D2->setCaption(text);
}

// ---- Play ------------------------------------------------------------------------------------

void PairquestWindow::revealTile(int tile)
{
    cmdCommand[std::size_t(tile)]->hide();
    Panel3D* panel = Panel3D6[std::size_t(tile)];
    panel->setCaption(QStringLiteral("   "));
    panel->show();
    panel->setCaption(m_game.iconsActive() ? QStringLiteral(" ") : m_game.tileWord(tile));
}

void PairquestWindow::pairquestTileClick(int tile)
{
    if (!Panel3D19->isHidden())
        Panel3D19->hide();
    if (tile < 0 || tile >= m_game.tileCount() || !m_game.inPlay() ||
        m_game.tileMark(tile) == PairquestGame::TileMatched || tile == m_game.lastTile()) {
        m_ctx.services.sound->beep();
        setMessage(QStringLiteral("Select"), 1);
        updateAccuracyBar();
        shared::pointerNormal(m_ctx);
        return;
    }
    if (m_game.lastTile() != PairquestGame::NoTile)
        Command1->setFocus();
    const int step = m_game.turnStep();
    if (step == 0)
        setMessage(QStringLiteral("Again"), 5);
    m_savedCaptions[std::size_t(step)] = cmdCommand[std::size_t(tile)]->text();
    revealTile(tile);
    const ClickOutcome outcome = m_game.click(tile);
    switch (outcome) {
    case ClickOutcome::Match:
    case ClickOutcome::GameEnd:
        matchSteps();
        if (outcome == ClickOutcome::GameEnd) {
            gameEndSteps();
            return;
        }
        if (m_game.PlayerCount > 1)
            Panel3D4->setCaption(
                QStringLiteral("Player %1 Select Again").arg(m_game.CurrentPlayer));
        turnSteps();
        break;
    case ClickOutcome::Miss:
        missSteps();
        break;
    default:
        break;
    }
    updateAccuracyBar();
    shared::pointerNormal(m_ctx);
}

void PairquestWindow::showScore(int player, const QString& text)
{
    Panel3D* box = Panel3D9[std::size_t(player - 1)];
    box->setCaption(QStringLiteral(" "));
    box->show();
    box->setCaption(text);
}

void PairquestWindow::matchSteps()
{
    // The I-beam marks the time the correct sound plays; the click's end sets the arrow again.
    if (const QString& sound = m_ctx.state.CorrectSound;
        sound != ProgramState::SoundBeep && sound != ProgramState::SoundNone)
        m_ctx.services.pointer->setShape(PointerShape::IBeam);
    setMessage(QStringLiteral("A Match"), 1);
    setH(Panel3D19, H(Panel3D8) - 130);
    setW(Panel3D19, W(Panel3D8) - 160);
    setT(Panel3D19, H(Panel3D8) / 2 - H(Panel3D19) / 2);
    setL(Panel3D19, W(Panel3D8) / 2 - W(Panel3D19) / 2 - 15);
    Image1->move((Panel3D19->width() - Image1->width()) / 2,
                 (Panel3D19->height() - Image1->height()) / 2);
    repaint();
    Panel3D19->setCaption(QStringLiteral(" "));
    Panel3D19->show();
    Panel3D19->raise();
    for (int step = 0; step < 2; ++step) {
        const int t = m_game.turnTile(step);
        cmdCommand[std::size_t(t)]->hide();
        if (!m_game.iconsActive()) {
            Label2[std::size_t(t)]->setText(m_game.tileWord(t));
            Panel3D6[std::size_t(t)]->setForeColor(paletteColor(9));
            Panel3D6[std::size_t(t)]->setCaption(m_game.tileWord(t));
        }
    }
    const int player = m_game.PlayerCount == 1 ? 1 : m_game.CurrentPlayer;
    showScore(player, QLatin1Char(' ') + QString::number(m_game.score(player)));
    updateAccuracyBar();
    shared::playCorrectSound(m_ctx);
}

void PairquestWindow::missSteps()
{
    shared::pointerNoDrop(m_ctx);
    setMessage(QStringLiteral("No Match"), 12);
    if (m_game.PlayerCount == 1) {
        Panel3D9[0]->show();
        Panel3D9[0]->setCaption(QString::number(m_game.score(1)));
    }
    updateAccuracyBar();
    shared::playIncorrectSound(m_ctx);
    const QString wrong = m_ctx.state.IncorrectSound;
    if (wrong == ProgramState::SoundBeep || wrong == ProgramState::SoundNone)
        shared::waitTwoSeconds(m_ctx);
    else
        shared::waitOneSecond(m_ctx);
    shared::pointerNormal(m_ctx);

    if (m_game.Exchange == ExchangeMode::SomeTimes)
        m_ctx.services.random->reseed();
    const bool exchange = m_game.decideExchange();
    const int a = m_game.turnTile(0);
    const int b = m_game.turnTile(1);
    if (exchange) {
        m_game.exchangeTurnTiles();
        if (m_game.iconsActive()) {
            setIcon(a, m_game.turnIcon(1));
            setIcon(b, m_game.turnIcon(0));
        }
        Panel3D2->setForeColor(paletteColor(0));
    }
    coverTile(a);
    cmdCommand[std::size_t(a)]->setText(m_savedCaptions[0]);
    coverTile(b);
    cmdCommand[std::size_t(b)]->setText(m_savedCaptions[1]);
    m_game.coverTurnTiles();
    if (exchange) {
        if (m_game.Exchange == ExchangeMode::SomeTimes)
            m_ctx.services.sound->beep();
        shared::pointerBusy(m_ctx);
        setMessage(QStringLiteral("Exchanging"), 0);
        shared::waitOneSecond(m_ctx);
        setMessage(QStringLiteral("Select"), 1);
        shared::pointerNormal(m_ctx);
    } else {
        setMessage(QStringLiteral("Select"), 1);
    }
    turnSteps();
}

void PairquestWindow::coverTile(int tile)
{
    Command3D* button = cmdCommand[std::size_t(tile)];
    button->setText(QString());
    button->show();
    // Exchanged words show on the next uncovering only.
    if (!m_game.iconsActive())
        Panel3D6[std::size_t(tile)]->setCaption(QString());
}

void PairquestWindow::turnSteps()
{
    if (m_game.PlayerCount <= 1)
        return;
    const bool changed = m_game.advanceTurn();
    for (int p = 0; p < 4; ++p)
        Panel3D3[std::size_t(p)]->setEnabled(p == m_game.CurrentPlayer - 1);
    if (changed)
        Panel3D4->setCaption(QStringLiteral("Player %1 Select").arg(m_game.CurrentPlayer));
}

void PairquestWindow::gameEndSteps()
{
    setMessage(QStringLiteral("GAME"), 9);
    Panel3D2->setFontUnderline(true);
    shared::pointerNormal(m_ctx);
    enableSettingsCommands(true);
    Panel3D4->setForeColor(paletteColor(9));
    Command1->setText(QStringLiteral("E&xit"));
    Panel3D19->hide();
    Frame3D1_1->setEnabled(true);
    Frame3D1_2->setEnabled(true);
    SSFrame1->setEnabled(true);
    Command2->setEnabled(true);
    m_actions.start->setEnabled(true);
    focusStart();
    for (int p = 0; p < 4; ++p) {
        Panel3D9[std::size_t(p)]->setEnabled(true);
        Panel3D3[std::size_t(p)]->setEnabled(true);
    }
    Panel3D4->setCaption(m_game.winnerText());
    if (m_game.PlayerCount == 1) {
        m_game.recordGame(Panel3D9[0]->caption());
        Panel3D11->setFloodPercent(m_game.AccuracyPercent);
        Command4->setEnabled(true);
        enableGameMenus(true, true);
    } else {
        enableGameMenus(true, false);
    }
}

// ---- Accuracy and report ---------------------------------------------------------------------

void PairquestWindow::updateAccuracyBar()
{
    if (m_game.PlayerCount != 1 || m_game.score(1) <= 0)
        return;
    m_game.updateAccuracy();
    Panel3D11->setFloodPercent(m_game.AccuracyPercent);
}

void PairquestWindow::showPairquestReport()
{
    if (m_reportOpen) {
        closePairquestReport();
        return;
    }
    QAction* check = m_actions.report;
    check->setChecked(!check->isChecked());
    m_reportOpen = true;
    setT(Panel3D18, T(Panel3D1) + (m_level == 1 ? 45 : 430));
    setL(Panel3D18, W(Panel3D1) * 0.235);
    for (int c = 0; c < 3; ++c)
        Grid1->setColumnWidth(c, int(Grid1->width() * 0.34 * 0.95));
    Grid1->clearContents();
    Grid1->setRowCount(2);
    const QString headers[] = {QStringLiteral("Attempt No."), QStringLiteral("No. of Tries"),
                               QStringLiteral("Accuracy")};
    for (int c = 0; c < 3; ++c) {
        auto* cell = new QTableWidgetItem(headers[c]);
        cell->setTextAlignment(Qt::AlignCenter);
        QFont f = cell->font();
        f.setBold(true);
        cell->setFont(f);
        cell->setBackground(palette().color(QPalette::Button));
        Grid1->setItem(0, c, cell);
    }
    Grid1->setRowCount(9);
    for (int r = 1; r < ReportRowCapacity; ++r) {
        if (m_game.reportCell(r, 1).isEmpty())
            break;
        if (r > 8)
            Grid1->setRowCount(r + 1);
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem(m_game.reportCell(r, c + 1));
            cell->setTextAlignment(Qt::AlignCenter);
            Grid1->setItem(r, c, cell);
        }
    }
    Panel3D18->show();
    Panel3D18->raise();
    Command5->setFocus();
}

void PairquestWindow::closePairquestReport()
{
    QAction* check = m_actions.report;
    check->setChecked(!check->isChecked());
    Panel3D18->hide();
    m_reportOpen = false;
}
} // namespace korvel::matching
