#include "ArticlesWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/quiz/QuizPrompts.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/PendingPaints.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/NamedControls.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::articles {

namespace {
const QChar CR(13);
constexpr VbColor UpperFallback = 0x8000;
constexpr VbColor LowerFallback = 0x808000;
// The play area as designed, in twips.
constexpr int PlayWidth = 10680;
constexpr int PlayHeight = 7020;
constexpr int UpperDesignHeight = 3420;
constexpr int LowerDesignHeight = 3465;
constexpr int WordPanelWidth = 7650;
constexpr int BoxFontPoints = 10;
constexpr int MinBoxFontPoints = 6;
constexpr int FirstRowClearance = 45;
constexpr int GridFontPoints = 8;
constexpr int HallViewRows = 43;
constexpr int ShowErrorsSideButton = 3;

constexpr auto placeDesign = &setTwipsGeometry;

Panel3D* captionPanel(QWidget* parent, const QString& name, const QString& caption)
{
    Panel3D* p = makePanel(parent, name);
    p->setCaption(caption);
    return p;
}

QTableWidget* makeGrid(QWidget* parent, const QString& name)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    // The grids keep a plain small font of their own, not the bold caption font of their panels.
    QFont f = g->font();
    f.setBold(false);
    f.setPointSize(GridFontPoints);
    g->setFont(f);
    return g;
}

// Every grid row as high as its text needs; columns a fifth of the visible width each.
void sizeGridCells(QTableWidget* grid, bool besideScrollBar)
{
    const QFontMetrics metrics(grid->font());
    grid->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    int visible = grid->width() - 2 * grid->frameWidth();
    if (besideScrollBar)
        visible -= grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int width = qMax(10, int(visible * 0.2));
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, width);
}

void setCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    grid->setItem(row, column, item);
}
} // namespace

ArticlesWindow::ArticlesWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form64"), QStringLiteral("Label3"), QStringLiteral("Image5")},
                    parent)
{
    setWindowTitle(QStringLiteral("Articles of Faith"));
    buildControls();
    buildMenus();
    connectControls();
    load();
}

ArticlesWindow::~ArticlesWindow() = default;

// --- Building ---

void ArticlesWindow::buildControls()
{
    std::tie(SSPanel1, Panel3D28) = makeContentPanels(
        this, QStringLiteral("SSPanel1"), QStringLiteral("Panel3D28"), PlayWidth, PlayHeight);
    Panel3D28->setBevelOuter(Bevel::None);

    buildPlayPanels();
    buildHolder();
    buildControlBar();
    buildDisplayOptions();
    buildReport();
    buildKeyboard();
    buildViewErrors();

    m_dragLabel = new QLabel(SSPanel1);
    m_dragLabel->setObjectName(QStringLiteral("DragLabel"));
    m_dragLabel->setAlignment(Qt::AlignCenter);
    m_dragLabel->setFrameShape(QFrame::Box);
    m_dragLabel->setAutoFillBackground(true);
    m_dragLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragLabel->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    m_frame.contentPanel = SSPanel1;
    m_frame.colorSlot = records::ArticlesUpperColorSlot;
    m_frame.startButton = Command1;
    m_frame.cancelButton = Command2;
    m_frame.helpContextId = 2011;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = -60;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = false;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {Panel3D1};
    m_frame.fallbackColor = UpperFallback;
}

void ArticlesWindow::buildPlayPanels()
{
    Panel3D19 = makePanel(Panel3D28, QStringLiteral("Panel3D19"));
    placeDesign(Panel3D19, 60, 60, WordPanelWidth + 30, UpperDesignHeight);
    Panel3D1 = makePanel(Panel3D19, QStringLiteral("Panel3D1"));
    Panel3D1->setBevelInner(Bevel::Inset);
    Panel3D1->setFontBold(true);
    Panel3D1->setFontSize(12);
    placeDesign(Panel3D1, 15, 15, WordPanelWidth, UpperDesignHeight - 30);
    Text1 = new QLineEdit(Panel3D19);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    Panel3D20 = makePanel(Panel3D28, QStringLiteral("Panel3D20"));
    placeDesign(Panel3D20, 60, 60 + UpperDesignHeight + 15, WordPanelWidth + 30, LowerDesignHeight);
    Panel3D20->hide();
    Panel3D2 = makePanel(Panel3D20, QStringLiteral("Panel3D2"));
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setFontBold(true);
    Panel3D2->setFontSize(12);
    placeDesign(Panel3D2, 15, 15, WordPanelWidth, LowerDesignHeight - 30);

    auto box = [this](QWidget* parent, const char* stem, int i) {
        auto* l = new QLabel(parent);
        l->setObjectName(indexedName(stem, i));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QFont f = l->font();
        f.setPointSize(BoxFontPoints);
        f.setBold(true);
        l->setFont(f);
        placeDesign(l, 100, 100, 900, 245);
        l->hide();
        addPopupControl(l);
        return l;
    };
    for (int i = 0; i <= MaxBoxes; ++i) {
        Label1[std::size_t(i)] = box(Panel3D1, "Label1", i);
        Label2[std::size_t(i)] = box(Panel3D2, "Label2", i);
    }
}

void ArticlesWindow::buildHolder()
{
    Panel3D10 = captionPanel(Panel3D28, QStringLiteral("Panel3D10"),
                             QStringLiteral("Selected Word(s) Displayed Here"));
    Panel3D10->setBevelInner(Bevel::Inset);
    Panel3D10->setFontBold(true);
    Panel3D10->setFontSize(18);
    Panel3D10->setWordWrap(true);
    placeDesign(Panel3D10, 7800, 60, 2820, 1560);
    Panel3D23 = captionPanel(Panel3D10, QStringLiteral("Panel3D23"),
                             QStringLiteral("Selected Word(s) Displayed Here"));
    Panel3D23->setFontBold(true);
    Panel3D23->setFontSize(12);
    Panel3D23->setWordWrap(true);
    placeDesign(Panel3D23, 60, 60, 2700, 1440);
    const char* names[] = {"Panel3D16", "Panel3D17", "Panel3D18"};
    const char* captions[] = {"Correct", "Wrong", "Blank"};
    const int colors[] = {palette::Blue, palette::LightRed, palette::LightMagenta};
    Panel3D** lines[] = {&Panel3D16, &Panel3D17, &Panel3D18};
    for (int k = 0; k < 3; ++k) {
        Panel3D* p = captionPanel(Panel3D10, QString::fromLatin1(names[k]),
                                  QString::fromLatin1(captions[k]));
        p->setFontBold(true);
        p->setFontSize(12);
        p->setForeColor(paletteColor(colors[k]));
        placeDesign(p, 60, 75 + k * 475, 2700, 430);
        p->hide();
        *lines[k] = p;
    }
}

void ArticlesWindow::buildControlBar()
{
    Panel3D3 = makePanel(Panel3D28, QStringLiteral("Panel3D3"));
    placeDesign(Panel3D3, 7800, 1680, 2820, 5250);

    Panel3D4 = makePanel(Panel3D3, QStringLiteral("Panel3D4"));
    placeDesign(Panel3D4, 60, 60, 2700, 960);
    struct Button {
        Command3D** control;
        const char* name;
        const char* caption;
        int left, top;
    };
    const Button buttons[] = {{&Command1, "Command1", "&Start", 60, 60},
                              {&Command3, "Command3", "&Check", 1380, 60},
                              {&Command5, "Command5", "&D. Opt.", 60, 510},
                              {&Command2, "Command2", "E&xit", 1380, 510}};
    for (const Button& b : buttons) {
        *b.control =
            makeCommand(Panel3D4, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        placeDesign(*b.control, b.left, b.top, 1260, 390);
    }
    Command3->setEnabled(false);

    Panel3D11 = captionPanel(Panel3D3, QStringLiteral("Panel3D11"), QStringLiteral("# Moves"));
    Panel3D11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Panel3D11->setFontBold(true);
    placeDesign(Panel3D11, 60, 1080, 2700, 900);
    Panel3D13 = captionPanel(Panel3D11, QStringLiteral("Panel3D13"), QStringLiteral("0"));
    Panel3D13->setBevelInner(Bevel::Inset);
    Panel3D13->setFontBold(true);
    Panel3D13->setFontSize(12);
    placeDesign(Panel3D13, 90, 360, 1170, 450);
    Panel3D14 = captionPanel(Panel3D11, QStringLiteral("Panel3D14"), QStringLiteral("Accuracy"));
    Panel3D14->setBevelOuter(Bevel::None);
    Panel3D14->setFontBold(true);
    placeDesign(Panel3D14, 1380, 15, 1260, 300);
    Panel3D15 = captionPanel(Panel3D11, QStringLiteral("Panel3D15"), QStringLiteral("0"));
    Panel3D15->setFontBold(true);
    Panel3D15->setFontSize(12);
    Panel3D15->setFloodColor(paletteColor(palette::Blue));
    placeDesign(Panel3D15, 1380, 360, 1230, 450);

    buildOptionFrames(Panel3D3);
}

void ArticlesWindow::buildOptionFrames(Panel3D* bar)
{
    Panel3D9 = makePanel(bar, QStringLiteral("Panel3D9"));
    placeDesign(Panel3D9, 60, 2040, 2700, 1080);
    Frame3D1 = makeFrame(Panel3D9, QStringLiteral("Frame3D1"), QStringLiteral("&Timer"));
    placeDesign(Frame3D1, 45, 30, 2610, 1005);
    Option3D1[0] = makeOption(Frame3D1, "Option3D1", 0, QStringLiteral("Off"));
    placeDesign(Option3D1[0], 120, 300, 700, 300);
    Option3D1[1] = makeOption(Frame3D1, "Option3D1", 1, QStringLiteral("On"));
    placeDesign(Option3D1[1], 120, 630, 700, 300);
    Option3D1[0]->setChecked(true);
    Panel3D5 = makePanel(Frame3D1, QStringLiteral("Panel3D5"));
    Panel3D5->setBevelInner(Bevel::Inset);
    Panel3D5->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D5->setFloodShowPercent(false);
    Panel3D5->setFloodColor(paletteColor(palette::LightCyan));
    placeDesign(Panel3D5, 900, 300, 1620, 600);
    Panel3D5->hide();
    Label7 = new QLabel(Panel3D5);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setAlignment(Qt::AlignCenter);
    QFont clockFont = Label7->font();
    clockFont.setPointSizeF(13.5);
    clockFont.setBold(true);
    Label7->setFont(clockFont);
    // The Timer frame is disabled while a round runs, which is when the clock counts: it keeps
    // its enabled colour so that it stays readable over the filling bar.
    keepEnabledTextColor(Label7);
    placeDesign(Label7, 45, 45, 1530, 510);
    addPopupControl(Label7);

    Panel3D8 = makePanel(bar, QStringLiteral("Panel3D8"));
    placeDesign(Panel3D8, 60, 3180, 2700, 840);
    Frame3D2 = makeFrame(Panel3D8, QStringLiteral("Frame3D2"), QStringLiteral("&Words"));
    placeDesign(Frame3D2, 45, 30, 2610, 765);
    for (int k = 0; k < 4; ++k) {
        Option3D2[std::size_t(k)] = makeOption(Frame3D2, "Option3D2", k, QString::number(k + 1));
        placeDesign(Option3D2[std::size_t(k)], 150 + k * 620, 330, 560, 300);
    }

    Panel3D22 = makePanel(bar, QStringLiteral("Panel3D22"));
    placeDesign(Panel3D22, 60, 4080, 2700, 840);
    Frame3D3 = makeFrame(Panel3D22, QStringLiteral("Frame3D3"), QStringLiteral("&Mode"));
    placeDesign(Frame3D3, 45, 30, 2610, 765);
    Option3D3[0] = makeOption(Frame3D3, "Option3D3", 0, QStringLiteral("Click"));
    placeDesign(Option3D3[0], 150, 330, 1000, 300);
    Option3D3[1] = makeOption(Frame3D3, "Option3D3", 1, QStringLiteral("Drag"));
    placeDesign(Option3D3[1], 1350, 330, 1000, 300);
}

void ArticlesWindow::buildDisplayOptions()
{
    Panel3D25 =
        captionPanel(Panel3D28, QStringLiteral("Panel3D25"), QStringLiteral("Display Option"));
    Panel3D25->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D25->setFontBold(true);
    placeDesign(Panel3D25, 1800, 700, 4200, 2700);
    Panel3D25->hide();
    Frame1 = makeFrame(Panel3D25, QStringLiteral("Frame1"), QStringLiteral("&Quotes"));
    placeDesign(Frame1, 120, 330, 3960, 1650);
    const QString orders[] = {QStringLiteral("In Order (1, 2, 3, ...)"),
                              QStringLiteral("In Random Order (5, 2, 11, ...)"),
                              QStringLiteral("Select:")};
    for (int k = 0; k < 3; ++k) {
        Option3D4[std::size_t(k)] = makeOption(Frame1, "Option3D4", k, orders[k]);
        placeDesign(Option3D4[std::size_t(k)], 120, 300 + k * 400, k == 2 ? 1000 : 3700, 300);
    }
    Option3D4[0]->setChecked(true);
    Panel3D26 = captionPanel(Frame1, QStringLiteral("Panel3D26"), QStringLiteral("1"));
    Panel3D26->setBevelInner(Bevel::Inset);
    Panel3D26->setFontBold(true);
    placeDesign(Panel3D26, 1150, 1040, 600, 360);
    Command7 = makeCommand(Frame1, QStringLiteral("Command7"), QStringLiteral("&Increase"));
    placeDesign(Command7, 1850, 1040, 960, 360);
    Command8 = makeCommand(Frame1, QStringLiteral("Command8"), QStringLiteral("&Decrease"));
    placeDesign(Command8, 2880, 1040, 960, 360);
    Command6 = makeCommand(Panel3D25, QStringLiteral("Command6"), QStringLiteral("&OK"));
    placeDesign(Command6, 1500, 2130, 1200, 420);
}

void ArticlesWindow::buildReport()
{
    Panel3D12 =
        captionPanel(Panel3D28, QStringLiteral("Panel3D12"), QStringLiteral("Performance Report"));
    Panel3D12->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D12->setFontBold(true);
    Panel3D12->setFontSize(12);
    placeDesign(Panel3D12, 1140, 631, 7305, 4793);
    Panel3D12->hide();
    Grid1 = makeGrid(Panel3D12, QStringLiteral("Grid1"));
    Grid1->setColumnCount(5);
    placeDesign(Grid1, 225, 557, 6855, 3589);
    Command10 =
        makeCommand(Panel3D12, QStringLiteral("Command10"), QStringLiteral("&Delete All Entries"));
    placeDesign(Command10, 240, 4299, 1800, 368);
    Command10->hide();
    Command4 = makeCommand(Panel3D12, QStringLiteral("Command4"), QStringLiteral("&Close"));
    placeDesign(Command4, 3100, 4299, 1095, 368);
    Command9 =
        makeCommand(Panel3D12, QStringLiteral("Command9"), QStringLiteral("&View Hall of Fame"));
    placeDesign(Command9, 5275, 4299, 1800, 368);
    // The buttons keep the ordinary button font, not the panel's bold title font.
    for (Command3D* b : {Command10, Command4, Command9}) {
        QFont f = b->font();
        f.setBold(false);
        f.setPointSizeF(QApplication::font().pointSizeF());
        b->setFont(f);
    }
    addPopupControl(Grid1->viewport());
}

void ArticlesWindow::buildKeyboard()
{
    Panel3D6 = makePanel(Panel3D1, QStringLiteral("Panel3D6"));
    placeDesign(Panel3D6, 150, 4350, 7380, 1710);
    Panel3D6->hide();
    for (int i = 0; i < EntryKeyCount; ++i) {
        const bool upperRow = i < 16;
        const int column = upperRow ? i : i - 16;
        Command3D* key = makeCommand(Panel3D6, indexedName("Command13", i), entryKeyCaption(i));
        placeDesign(key, 90 + column * 400, upperRow ? 90 : 630, 380, 480);
        Command13[std::size_t(i)] = key;
    }
    struct Button {
        Command3D** control;
        const char* name;
        QString caption;
        int left, width;
    };
    const Button buttons[] = {{&Command14, "Command14", QStringLiteral("&Backspace"), 90, 1700},
                              {&Command15, "Command15", QStringLiteral("C&lear Word"), 1890, 1700},
                              {&Command16, "Command16", QStringLiteral(" <-- &Word"), 3690, 1700},
                              {&Command17, "Command17", QStringLiteral(" Wo&rd -->"), 5490, 1700}};
    for (const Button& b : buttons) {
        *b.control = makeCommand(Panel3D6, QString::fromLatin1(b.name), b.caption);
        placeDesign(*b.control, b.left, 1170, b.width, 450);
    }
    Command19 = makeCommand(Panel3D6, QStringLiteral("Command19"), QStringLiteral("&View Errors"));
    placeDesign(Command19, 90, 1170, 7200, 450);
    Command19->hide();
}

void ArticlesWindow::buildViewErrors()
{
    Panel3D7 = captionPanel(Panel3D1, QStringLiteral("Panel3D7"), QStringLiteral("VIEW ERRORS"));
    Panel3D7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D7->setFontBold(true);
    placeDesign(Panel3D7, 150, 4350, 7380, 1710);
    Panel3D7->hide();
    Grid2 = makeGrid(Panel3D7, QStringLiteral("Grid2"));
    Grid2->setRowCount(2);
    placeDesign(Grid2, 90, 300, 7200, 960);
    Command18 = makeCommand(Panel3D7, QStringLiteral("Command18"), QStringLiteral("&Close"));
    placeDesign(Command18, 3090, 1290, 1200, 360);
}

void ArticlesWindow::buildMenus()
{
    buildOptionMenuItems(addOptionsMenu());
    addHelpItem();
    buildSideButtons();
}

void ArticlesWindow::buildOptionMenuItems(QMenu* menu)
{
    const MenuBuilder mb(this);
    mOOpt = mb.sub(menu, "mOOpt", QStringLiteral("&Game Options"));
    mOOpt1 = mb.add(
        mOOpt, "mOOpt1", QStringLiteral("&One Panel"), [this] { chooseOnePanel(); }, true);
    mOOpt2 = mb.add(
        mOOpt, "mOOpt2", QStringLiteral("&Two Panels"), [this] { chooseTwoPanels(); }, true);
    mOOpt3 = mb.sub(mOOpt, "mOOpt3", QStringLiteral("&Word Entry"));
    for (std::size_t k = 0; k < entryFilterItems().size(); ++k) {
        const EntryFilterItem& item = entryFilterItems()[k];
        const QByteArray name = indexedName("mOOpt3", int(k)).toLatin1();
        mOOpt3Items[k] = mb.add(
            mOOpt3, name.constData(), QString::fromLatin1(item.menuCaption),
            [this, filter = item.filter] { enterWordEntryMode(filter); }, true);
    }
    mb.separator(menu, "mOSep1");
    mODOpt =
        mb.add(menu, "mODOpt", QStringLiteral("&Display Option"), [this] { showDisplayOptions(); });
    mOP = mb.sub(menu, "mOP", QStringLiteral("Panel C&olor"));
    mOPUp =
        mb.add(mOP, "mOPUp", QStringLiteral("&Upper Panel"), [this] { choosePanelColor(true); });
    mOPLow =
        mb.add(mOP, "mOPLow", QStringLiteral("&Lower Panel"), [this] { choosePanelColor(false); });
    mOM = mb.sub(menu, "mOM", QStringLiteral("&Mode"));
    mOMClick = mb.add(
        mOM, "mOMClick", QStringLiteral("&Click"), [this] { onModeChosen(0); }, true);
    mOMDrag = mb.add(
        mOM, "mOMDrag", QStringLiteral("&Drag"), [this] { onModeChosen(1); }, true);
    mOW = mb.sub(menu, "mOW", QStringLiteral("&Words"));
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = QStringLiteral("mOW%1").arg(k + 1).toLatin1();
        mOWItems[std::size_t(k)] = mb.add(
            mOW, name.constData(), QStringLiteral("&%1").arg(k + 1),
            [this, k] {
                if (!Option3D2[std::size_t(k)]->isChecked())
                    Option3D2[std::size_t(k)]->select();
                render();
            },
            true);
    }
    mb.separator(menu, "mOSep2");
    mOChk = mb.add(menu, "mOChk", QStringLiteral("&Check"), [this] { checkOrContinue(); });
    mOCon = mb.add(menu, "mOCon", QStringLiteral("&Continue"), [this] { checkOrContinue(); });
    mORep = mb.add(
        menu, "mORep", QStringLiteral("Performance &Report"), [this] { checkOrContinue(); }, true);
    mOEr = mb.add(
        menu, "mOEr", QStringLiteral("S&how Errors"),
        [this] {
            m_round.toggleShowErrors();
            render();
        },
        true);
    mOT = mb.add(
        menu, "mOT", QStringLiteral("&Timer"), [this] { Option3D1[m_timerOn ? 0 : 1]->select(); },
        true);
    mb.separator(menu, "mOSep3");
    mOS = mb.add(menu, "mOS", QStringLiteral("&Start"), [this] { startArticleRound(); });
    mON = mb.add(menu, "mON", QStringLiteral("&Next"), [this] { startArticleRound(); });
    mOE = mb.add(menu, "mOE", QStringLiteral("&End"), [this] { startArticleRound(); });
    mb.separator(menu, "mOSep4");
    mOSO = mb.add(menu, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    mOExit = mb.add(menu, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
}

// Each side button stands for a command and is enabled exactly while it is.
void ArticlesWindow::buildSideButtons()
{
    m_checkOrContinue = new QAction(this);
    connect(m_checkOrContinue, &QAction::triggered, this, &ArticlesWindow::checkOrContinue);
    m_toggleShowErrors = new QAction(this);
    connect(m_toggleShowErrors, &QAction::triggered, this, [this] {
        m_round.toggleShowErrors();
        render();
    });
    setSideButtons({{QStringLiteral("Display Option"),
                     drawnToolbarIcon(QStringLiteral("\u2630"), QColor(0x1f4e9e)),
                     {},
                     mODOpt},
                    {QStringLiteral("Check"),
                     drawnToolbarIcon(QStringLiteral("\u2713"), QColor(0x2e7d32)),
                     {},
                     m_checkOrContinue},
                    {QStringLiteral("Show Errors - OFF"),
                     drawnToolbarIcon(QStringLiteral("!"), QColor(0xc62828)),
                     {},
                     m_toggleShowErrors},
                    soundButton(mOSO),
                    helpButton(helpItem()),
                    exitButton(mOExit)});
}

void ArticlesWindow::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &ArticlesWindow::startArticleRound);
    connect(Command3, &QPushButton::clicked, this, &ArticlesWindow::checkOrContinue);
    connect(Command5, &QPushButton::clicked, this, &ArticlesWindow::showDisplayOptions);
    connect(Command2, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(Command6, &QPushButton::clicked, this, &ArticlesWindow::closeDisplayOptions);
    connect(Command7, &QPushButton::clicked, this, [this] {
        m_round.increaseArticle();
        render();
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        m_round.decreaseArticle();
        render();
    });
    connect(Command4, &QPushButton::clicked, this, &ArticlesWindow::closeArticleReport);
    connect(Command9, &QPushButton::clicked, this, &ArticlesWindow::showHallOfFame);
    connect(Command10, &QPushButton::clicked, this, &ArticlesWindow::clearHallOfFame);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setTimerOption(o->index()); });
    for (OptionButton* o : Option3D2)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onWordsChosen(o->index()); });
    for (OptionButton* o : Option3D3)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onModeChosen(o->index()); });
    for (OptionButton* o : Option3D4)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onOrderChosen(o->index()); });
    for (int i = 0; i < EntryKeyCount; ++i)
        connect(Command13[std::size_t(i)], &QPushButton::clicked, this, [this, i] { typeKey(i); });
    connect(Command14, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::backspace); });
    connect(Command15, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::clearWord); });
    connect(Command16, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::previousBox); });
    connect(Command17, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::nextBox); });
    connect(Command19, &QPushButton::clicked, this, &ArticlesWindow::showViewErrors);
    connect(Command18, &QPushButton::clicked, this, &ArticlesWindow::closeViewErrors);
    connect(Timer1, &QTimer::timeout, this, &ArticlesWindow::tickArticleTimer);

    QList<QWidget*> popups{
        wallpaper(), Panel3D28, Panel3D19, Panel3D1,  Panel3D20,        Panel3D2,  Panel3D10,
        Panel3D16,   Panel3D17, Panel3D18, Panel3D23, Panel3D3,         Panel3D4,  Panel3D11,
        Panel3D13,   Panel3D14, Panel3D15, Panel3D9,  Panel3D5,         Panel3D8,  Panel3D22,
        Panel3D25,   Panel3D26, Panel3D12, Panel3D6,  Panel3D7,         Frame3D1,  Frame3D2,
        Frame3D3,    Frame1,    Command1,  Command2,  Command3,         Command5,  Command4,
        Command9,    Command10, Command6,  Command7,  Command8,         Command14, Command15,
        Command16,   Command17, Command18, Command19, Grid2->viewport()};
    addPopupControls(popups, Option3D1, Option3D2, Option3D3, Option3D4, Command13);
}

void ArticlesWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({2, 26, 27, 28});
    Timer1->stop();
    chooseOnePanel();
    loadPanelColors();
    redockSideToolbars();
    m_loaded = true;
    m_frame.restoresLauncherOnResize = true;
    render();
}

void ArticlesWindow::activate()
{
    centerContentPanel();
    if (m_twoPanelUpperHeight == 0) {
        // The upper container covers both panels from now on, as One Panel needs.
        m_twoPanelUpperHeight = UpperDesignHeight;
        m_onePanelUpperHeight = UpperDesignHeight + LowerDesignHeight - 15;
    }
    if (wallpaper()->isVisibleTo(this) || !wallpaper()->pixmap().isNull())
        wallpaper()->setGeometry(rect());
    shared::runEvents();
    SSPanel1->show();
    render();
    if (m_round.startCaption() == StartCaption::Start)
        focusStart();
    shared::pointerNormal(m_ctx);
}

void ArticlesWindow::launcherRestoredAfterResize()
{
    if (m_round.startCaption() == StartCaption::Start && isActiveWindow())
        focusStart();
}

// --- Geometry ---

double ArticlesWindow::scaleX() const
{
    return double(SSPanel1->width()) / twipsToPx(PlayWidth);
}

double ArticlesWindow::scaleY() const
{
    return double(SSPanel1->height()) / twipsToPx(PlayHeight);
}

void ArticlesWindow::placeScaled(QWidget* w, int left, int top, int width, int height) const
{
    const QRect r = twipsRect(left, top, width, height);
    const double sx = scaleX();
    const double sy = scaleY();
    w->setGeometry(qRound(r.x() * sx), qRound(r.y() * sy), qRound(r.width() * sx),
                   qRound(r.height() * sy));
}

void ArticlesWindow::placeUpperPanel()
{
    const bool onePanel = m_round.option() != GameOption::TwoPanels;
    int height = UpperDesignHeight;
    if (onePanel && m_onePanelUpperHeight > 0)
        height = m_onePanelUpperHeight;
    else if (!onePanel && m_twoPanelUpperHeight > 0)
        height = m_twoPanelUpperHeight;
    placeScaled(Panel3D19, 60, 60, WordPanelWidth + 30, height);
    placeScaled(Panel3D1, 15, 15, WordPanelWidth, height - 30);
}

DealGeometry ArticlesWindow::dealGeometry() const
{
    return {WordPanelWidth, PlayHeight};
}

// --- Game options ---

void ArticlesWindow::resetArticleGame()
{
    resetActivityState();
    Option3D4[0]->setChecked(true);
    m_hallOfFameView = false;
    m_report.clear();
    m_modeMenuLocked = false;
    // The timer's last answer belongs to the game that ends here.
    m_timerAnswer.clear();
    m_timerPromptDue = false;
    m_lastRoundClock.clear();
    m_lastRoundTime.reset();
}

void ArticlesWindow::setupGameOption()
{
    const GameOption option = m_round.option();
    m_ctx.state.ActivityMode = qint16(option);
    m_clock.reset();
    m_clock.clearTimeText();
    Label7->clear();
    Panel3D5->setFloodPercent(0);
    Panel3D12->hide();
    mORep->setChecked(false);
    if (m_timerOn)
        Option3D1[0]->select();
    m_report.clear();
    m_showErrorsButtonEnabled = option == GameOption::OnePanel && m_showErrorsButtonEnabled;
    m_directionsShown = true;
    m_modeMenuLocked = false;
}

void ArticlesWindow::chooseOnePanel()
{
    resetArticleGame();
    m_round.chooseOnePanel();
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::chooseTwoPanels()
{
    if (m_round.option() == GameOption::TwoPanels) {
        render();
        return;
    }
    resetArticleGame();
    m_round.chooseTwoPanels();
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::enterWordEntryMode(EntryFilter filter)
{
    resetArticleGame();
    m_round.chooseEntryFilter(filter);
    m_ctx.state.ScratchText = QString::fromLatin1(entryFilterItem(filter)->text);
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::onWordsChosen(int index)
{
    m_round.setWordsPerBox(index + 1);
    render();
}

void ArticlesWindow::onModeChosen(int index)
{
    m_round.setMoveMode(index == 0 ? MoveMode::Click : MoveMode::Drag);
    endDragView();
    render();
}

void ArticlesWindow::onOrderChosen(int index)
{
    m_round.setArticleOrder(ArticleOrder(index), *m_ctx.services.random);
    render();
}

void ArticlesWindow::showDisplayOptions()
{
    const bool wasOpen = m_round.displayOptionsOpen();
    m_round.showDisplayOptions();
    if (!wasOpen && m_round.displayOptionsOpen())
        m_modeMenuLocked = true;
    if (wasOpen)
        closeDisplayOptions();
    render();
}

void ArticlesWindow::closeDisplayOptions()
{
    m_round.closeDisplayOptions();
    // Only Two Panels frees the Mode menu again; One Panel keeps it locked until the next option.
    if (m_round.option() == GameOption::TwoPanels)
        m_modeMenuLocked = false;
    render();
    focusStart();
}

// --- Rounds ---

void ArticlesWindow::startArticleRound()
{
    statusBar1()->setPanelText(1, windowTitle());
    if (m_round.viewErrorsOpen()) {
        warn(Warning::CloseErrors);
        return;
    }
    m_showErrorsButtonEnabled = true;
    closeArticleReport();
    const ArticleEffects list = m_round.pressStart();
    if (hasEffect<effects::Notice>(list) || hasEffect<DealReady>(list)) {
        play(list);
        return;
    }
    endDragView();
    stopTimer();
    render();
    play(list);
    render();
}

void ArticlesWindow::dealRound()
{
    shared::pointerBusy(m_ctx);
    m_directionsShown = false;
    m_clock.reset();
    quiz::RoundClock::Setup setup = quiz::RoundClock::Setup::NoTimer;
    if (m_timerOn) {
        Label7->clear();
        Panel3D5->setFloodPercent(0);
        QString answer = m_timerAnswer;
        if (m_timerPromptDue) {
            // The prompt shows over the emptied panels, not over the round before.
            render();
            paintPendingWindows();
            shared::pointerNormal(m_ctx);
            answer = quiz::askTimerAnswer(m_ctx, m_timerAnswer);
        }
        m_timerPromptDue = false;
        if (answer.trimmed().isEmpty()) {
            Option3D1[0]->select();
            m_round.refuseDeal();
            render();
            focusStart();
            shared::pointerNormal(m_ctx);
            return;
        }
        setup = m_clock.start(answer);
        Panel3D5->setFloodPercent(m_clock.startFill());
    }
    const bool countingDown = setup == quiz::RoundClock::Setup::CountDown;
    play(m_round.deal(*m_ctx.services.random, dealGeometry(), m_timerOn, countingDown));
    setWindowTitle(quoteCaption(m_round.articleNumber()));
    if (m_timerOn)
        Timer1->start(1000);
    render();
    if (m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else
        Command3->setFocus();
    shared::runEvents();
    shared::pointerNormal(m_ctx);
}

void ArticlesWindow::checkOrContinue()
{
    const ArticleEffects list = m_round.checkOrContinue();
    if (hasEffect<effects::Notice>(list)) {
        play(list);
        return;
    }
    endDragView();
    if (!m_round.roundRunning())
        stopTimer();
    render();
    play(list);
    render();
    if (m_round.checkCaption() == CheckCaption::Continue &&
        m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else if (m_round.keyboardShown() && m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else if (hasEffect<RoundRecorded>(list))
        focusStart();
}

void ArticlesWindow::warn(Warning warning)
{
    applyEffect(*this, directionsNotice(warning));
}

void ArticlesWindow::play(const ArticleEffects& list)
{
    applyEffects(*this, list, [this](const auto& own) {
        using Own = std::decay_t<decltype(own)>;
        if constexpr (std::is_same_v<Own, DealReady>)
            dealRound();
        else if constexpr (std::is_same_v<Own, RoundRecorded>)
            recordRound(own.record);
        else if constexpr (std::is_same_v<Own, HallOfFameCandidate>)
            enterHallOfFame(own);
        else if constexpr (std::is_same_v<Own, ToggleReport>)
            toggleReport();
        else if constexpr (std::is_same_v<Own, DragStarted>)
            startDragView(own);
        else if constexpr (std::is_same_v<Own, DragEnded>)
            endDragView();
    });
}

void ArticlesWindow::recordRound(const RoundRecord& record)
{
    quiz::RoundTiming timing;
    timing.timerOn = record.timerOn;
    timing.countingDown = record.countingDown;
    timing.finished = record.end == RoundEnd::Finished;
    timing.timedOut = record.end == RoundEnd::TimedOut;
    timing.clockText = m_clock.timeText();
    m_report.add({QString::number(record.articleNumber), record.column2, record.column3,
                  quiz::reportAccuracyText(record.accuracy), quiz::reportTimeText(timing)});
    const bool timedCountingUp = timing.finished && timing.timerOn && !timing.countingDown;
    m_lastRoundClock = timedCountingUp ? timing.clockText.trimmed() : QString();
    m_lastRoundTime = timedCountingUp ? quiz::ClockTime::parse(m_lastRoundClock) : std::nullopt;
    m_clock.clearTimeText();
}

void ArticlesWindow::enterHallOfFame(const HallOfFameCandidate& candidate)
{
    if (!m_lastRoundTime)
        return;
    const int slot = candidate.slot;
    const int accuracy = candidate.accuracy;
    const quiz::ClockTime time = *m_lastRoundTime;
    const std::optional<QString> stored = m_hall.record(m_ctx.folder, slot);
    if (!admitsRound(parseHallRecord(stored.value_or(QString())), accuracy, time))
        return;
    const auto name = quiz::askHallOfFameName(
        m_ctx, QStringLiteral("You have established yourself as a Hall of Fame Inductee for "
                              "this Quote and   Word Grouping."));
    if (!name)
        return;
    QString cleanName = *name;
    cleanName.remove(QLatin1Char('#'));
    if (cleanName.trimmed().isEmpty())
        return;
    const QString text = hallRecordText(cleanName, accuracy, m_lastRoundClock);
    if (!m_hall.enter(m_ctx.folder, slot, text))
        quiz::showHallOfFameWriteError(m_ctx, HallOfFameFile, quiz::HallChange::NewEntry);
}

// --- Timer ---

bool ArticlesWindow::timerRunning() const
{
    return Timer1->isActive();
}

void ArticlesWindow::stopTimer()
{
    Timer1->stop();
}

void ArticlesWindow::setTimerOption(int index)
{
    m_timerOn = index == 1;
    m_timerPromptDue = m_timerOn;
    m_clock.setCountingDown(false);
    Label7->clear();
    Panel3D5->setFloodPercent(0);
    render();
}

void ArticlesWindow::tickArticleTimer()
{
    const quiz::RoundClock::Tick tick = m_clock.tick();
    Label7->setText(tick.label);
    if (tick.fill)
        Panel3D5->setFloodPercent(*tick.fill);
    if (!tick.timedOut)
        return;
    stopTimer();
    if (m_round.timeOut())
        startArticleRound(); // the button reads "&End": the round ends as timed out
    render();
    focusStart();
}

// --- Report and hall of fame ---

void ArticlesWindow::toggleReport()
{
    if (!Panel3D12->isHidden()) {
        closeArticleReport();
        return;
    }
    openReport();
}

void ArticlesWindow::openReport()
{
    mORep->setChecked(true); // checked while the report is open
    buildReportGrid();
    Panel3D6->hide();
    Panel3D12->show();
    Panel3D12->raise();
    Command9->setVisible(m_round.option() == GameOption::TwoPanels);
    Command4->setFocus();
}

void ArticlesWindow::closeArticleReport()
{
    const ArticleEffects list = m_round.closeReport();
    if (!list.empty()) {
        play(list);
        return;
    }
    if (Panel3D12->isHidden())
        return;
    mORep->setChecked(false);
    Panel3D12->hide();
}

void ArticlesWindow::buildReportGrid()
{
    m_hallOfFameView = false;
    Panel3D12->setCaption(QStringLiteral("Performance Report"));
    Command9->setText(QStringLiteral("&View Hall of Fame"));
    Command10->hide();
    const GameOption option = m_round.option();
    const QString second = option == GameOption::TwoPanels  ? QStringLiteral("Word Boxes")
                           : option == GameOption::OnePanel ? QStringLiteral("No. of Moves")
                                                            : QStringLiteral("# Entry Boxes");
    const QString third =
        option == GameOption::TwoPanels ? QStringLiteral("No. of Moves") : QStringLiteral("Errors");
    const QStringList headers{QStringLiteral("Quote No."), second, third,
                              QStringLiteral("Accuracy"), QStringLiteral("Time")};
    Grid1->clearContents();
    Grid1->setRowCount(qMax(14, m_report.rowCount() + 1));
    for (int c = 0; c < 5; ++c)
        setCell(Grid1, 0, c, headers.at(c), Qt::AlignCenter);
    for (int r = 0; r < m_report.rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(Grid1, r + 1, c, m_report.rows().at(r).value(c), Qt::AlignCenter);
    sizeGridCells(Grid1, true);
}

void ArticlesWindow::showHallOfFame()
{
    if (m_hallOfFameView) {
        buildReportGrid();
        return;
    }
    m_hallOfFameView = true;
    Panel3D12->setCaption(QStringLiteral("Hall of Fame"));
    Command9->setText(QStringLiteral("&View Perf. Report"));
    Command10->show();
    const QList<QStringList> rows = m_hall.listing(m_ctx.folder);
    for (int r = 1; r < Grid1->rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(Grid1, r, c, QString(), Qt::AlignCenter);
    Grid1->setRowCount(qMax(HallViewRows, int(rows.size()) + 1));
    setCell(Grid1, 0, 1, QStringLiteral("Words"), Qt::AlignCenter);
    setCell(Grid1, 0, 2, QStringLiteral("Name"), Qt::AlignCenter);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(Grid1, r + 1, c, rows.at(r).value(c), Qt::AlignCenter);
}

void ArticlesWindow::clearHallOfFame()
{
    if (quiz::confirmClearHallOfFame(m_ctx)) {
        if (m_hall.clear(m_ctx.folder)) {
            Grid1->setRowCount(1);
            Grid1->setRowCount(14);
            Grid1->setCurrentCell(1, 0);
        } else {
            quiz::showHallOfFameWriteError(m_ctx, HallOfFameFile, quiz::HallChange::DeleteAll);
        }
    }
    Command4->setFocus();
}

// --- Word Entry ---

void ArticlesWindow::focusFirstKey()
{
    if (!Panel3D6->isHidden())
        Command13[0]->setFocus();
}

void ArticlesWindow::typeKey(int index)
{
    const ArticleEffects list = m_round.typeKey(index);
    render();
    play(list);
    if (!Panel3D6->isHidden())
        Command13[std::size_t(index)]->setFocus();
}

void ArticlesWindow::entryCommand(ArticleEffects (ArticleRound::*command)())
{
    const ArticleEffects list = (m_round.*command)();
    render();
    play(list);
    focusFirstKey();
}

void ArticlesWindow::showViewErrors()
{
    m_round.openViewErrors();
    const auto& rows = m_round.viewErrorsRows();
    const int columns = int(rows[0].size());
    Grid2->setColumnCount(columns);
    sizeGridCells(Grid2, false);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < 2; ++r)
            setCell(Grid2, r, c, rows[std::size_t(r)].value(c),
                    c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    render();
}

void ArticlesWindow::closeViewErrors()
{
    m_round.closeViewErrors();
    render();
    Command1->setFocus();
}

// --- Drag inside the window ---

QWidget* ArticlesWindow::widgetAt(const QPoint& globalPos) const
{
    // The floating label lets the mouse through, so the hit is what lies under it.
    return childAt(mapFromGlobal(globalPos));
}

void ArticlesWindow::pressBox(bool upper, int index, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return; // the right button only pops up the Options menu, on release
    const ArticleEffects list = upper ? m_round.pressUpper(index) : m_round.pressLower(index);
    if (list.empty())
        return;
    render();
    play(list);
}

void ArticlesWindow::startDragView(const DragStarted& drag)
{
    m_dragging = true;
    const std::size_t index = std::size_t(drag.index);
    QLabel* source = drag.source == DragSource::Upper ? Label1[index] : Label2[index];
    m_dragLabel->setText(source->text());
    m_dragLabel->setFont(source->font());
    QPalette pal = m_dragLabel->palette();
    pal.setColor(QPalette::Window, paletteColor(palette::LightGreen));
    pal.setColor(QPalette::WindowText, paletteColor(palette::Black));
    m_dragLabel->setPalette(pal);
    m_dragLabel->resize(source->size());
    m_dragOffset = QPoint(source->width() / 2, source->height() / 2);
    m_dragLabel->move(SSPanel1->mapFromGlobal(source->mapToGlobal(QPoint(0, 0))));
    m_dragLabel->show();
    m_dragLabel->raise();
}

void ArticlesWindow::moveDrag(const QPoint& globalPos)
{
    m_dragLabel->move(SSPanel1->mapFromGlobal(globalPos) - m_dragOffset);
    QWidget* hit = widgetAt(globalPos);
    if (!hit)
        return;
    ArticleEffects list;
    if (hit == Panel3D2 || Panel3D2->isAncestorOf(hit))
        list = m_round.dragOverLowerPanel();
    else if (hit == Panel3D10 || Panel3D10->isAncestorOf(hit) || hit == Panel3D3 ||
             Panel3D3->isAncestorOf(hit))
        list = m_round.dragOverHolder();
    if (hasEffect<DragEnded>(list)) {
        play(list);
        render();
    }
}

void ArticlesWindow::releaseBox(bool upper, int index, const QPoint& globalPos,
                                Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    if (!m_dragging) {
        // A click: the release over the box that was pressed, in the Click mode (Word Entry
        // selects its entry box this way).
        QLabel* box = upper ? Label1[std::size_t(index)] : Label2[std::size_t(index)];
        if (m_round.moveMode() != MoveMode::Click ||
            !box->rect().contains(box->mapFromGlobal(globalPos)))
            return;
        const ArticleEffects list = upper ? m_round.clickUpper(index) : m_round.clickLower(index);
        render();
        play(list);
        render();
        return;
    }
    endDragView();
    QWidget* hit = widgetAt(globalPos);
    ArticleEffects list;
    const auto boxIndex = [hit](const std::array<QLabel*, MaxBoxes + 1>& boxes) {
        for (int i = 0; i < MaxBoxes; ++i)
            if (boxes[std::size_t(i)] == hit)
                return i;
        return -1;
    };
    if (const int j = boxIndex(Label1); j >= 0)
        list = m_round.dropOnUpper(j);
    else if (const int k = boxIndex(Label2); k >= 0)
        list = m_round.dropOnLower(k);
    else if (hit == Panel3D1)
        list = m_round.dropOnUpperPanel();
    else if (hit == Panel3D2)
        list = m_round.dropOnLowerPanel();
    render();
    play(list);
    render();
}

void ArticlesWindow::endDragView()
{
    m_dragging = false;
    if (m_dragLabel)
        m_dragLabel->hide();
}

bool ArticlesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command1 && event->type() == QEvent::FocusIn && m_loaded) {
        // The Start button's focus closes the report and brings back the Word Entry keyboard
        // that holds the View Errors button.
        if (!Panel3D12->isHidden())
            closeArticleReport();
        m_round.startFocused();
        render();
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
         type == QEvent::MouseButtonRelease) &&
        watched->isWidgetType()) {
        auto* label = qobject_cast<QLabel*>(watched);
        int index = -1;
        bool upper = true;
        for (int i = 0; label && i < MaxBoxes && index < 0; ++i) {
            if (Label1[std::size_t(i)] == label)
                index = i;
            else if (Label2[std::size_t(i)] == label) {
                index = i;
                upper = false;
            }
        }
        if (index >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint global = mouse->globalPosition().toPoint();
            if (type == QEvent::MouseButtonPress) {
                pressBox(upper, index, mouse->button());
            } else if (type == QEvent::MouseMove) {
                if (m_dragging)
                    moveDrag(global);
            } else {
                releaseBox(upper, index, global, mouse->button());
            }
        }
    }
    return ActivityFrame::eventFilter(watched, event);
}

// --- Colours ---

void ArticlesWindow::choosePanelColor(bool upper)
{
    Panel3D* panel = upper ? Panel3D1 : Panel3D2;
    bool& isDefault = upper ? m_upperDefault : m_lowerDefault;
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    if (answer == MessageAnswer::Cancel)
        return;
    if (answer == MessageAnswer::Yes) {
        const auto chosen = m_ctx.services.colorDialog->chooseColor(panel->backColor());
        if (!chosen)
            return;
        panel->setBackColor(*chosen);
        isDefault = false;
    } else {
        panel->setBackColor(defaultColor());
        isDefault = true;
    }
    PanelColorChanged = 1;
    if (m_round.option() == GameOption::WordEntry)
        Command13[0]->setFocus();
}

void ArticlesWindow::loadPanelColors()
{
    const PanelColorSetting upper =
        PanelColorSetting::parse(m_ctx.settings.readString(records::ArticlesUpperColorSlot));
    const PanelColorSetting lower =
        PanelColorSetting::parse(m_ctx.settings.readString(records::ArticlesLowerColorSlot));
    Panel3D1->setBackColor(upper.resolve(defaultColor(), UpperFallback));
    Panel3D2->setBackColor(lower.resolve(defaultColor(), LowerFallback));
    // A panel loaded as "Default" stays "Default" when only the other one changes.
    m_upperDefault = upper.kind == PanelColorSetting::Kind::Default;
    m_lowerDefault = lower.kind == PanelColorSetting::Kind::Default;
}

void ArticlesWindow::savePanelColors()
{
    m_ctx.settings.writeString(
        records::ArticlesUpperColorSlot,
        PanelColorSetting::format(m_upperDefault, vbFromColor(Panel3D1->backColor())));
    m_ctx.settings.writeString(
        records::ArticlesLowerColorSlot,
        PanelColorSetting::format(m_lowerDefault, vbFromColor(Panel3D2->backColor())));
}

void ArticlesWindow::resetActivityState()
{
    // The panel colour marks outlive a change of game option.
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_ctx.state.ActivityMode = 0;
}

void ArticlesWindow::unload()
{
    stopTimer();
    if (PanelColorChanged == 1) {
        const MessageAnswer answer =
            shared::messageBox(m_ctx, QStringLiteral("Color Changes"),
                               QStringLiteral("Save changes made to Panel Colors?"),
                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes)
            savePanelColors();
    }
    resetActivityState();
    m_report.clear();
    m_hall.forget();
    m_twoPanelUpperHeight = 0;
    m_onePanelUpperHeight = 0;
    m_ctx.state.CorrectSoundForce = 0;
    PanelColorChanged = 0;
    resetLaunchVariables();
}

// --- Keys ---

QWidget* ArticlesWindow::cancelButton() const
{
    if (m_round.displayOptionsOpen())
        return Command6;
    if (!Panel3D12->isHidden())
        return Command4;
    return Command2;
}

bool ArticlesWindow::windowKeyDown(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    const int key = event->key();
    const bool onKeyboard = focus && Panel3D6->isAncestorOf(focus);
    if (onKeyboard && m_round.option() == GameOption::WordEntry) {
        if (key == Qt::Key_Space)
            return true; // a key button's own Space click types nothing
        if (const auto action = mapEntryKey(key, event->modifiers())) {
            if (action->kind == EntryKeyAction::Backspace)
                entryCommand(&ArticleRound::backspace);
            else
                typeKey(action->keyIndex);
            return true;
        }
    }
    if (focus == Command1 && m_round.option() == GameOption::WordEntry && Panel3D6->isHidden() &&
        keyOnStartWarns(key, event->modifiers())) {
        warn(Warning::Continue);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button->isEnabled())
            button->click();
        else if (Command1->isEnabled() && !Command1->isHidden())
            Command1->click();
        return true;
    }
    if (key == Qt::Key_F2)
        return true;
    return ActivityFrame::windowKeyDown(event);
}

// --- Rendering ---

QString ArticlesWindow::directionsUpper() const
{
    switch (m_round.option()) {
    case GameOption::OnePanel:
        return QStringLiteral("In this Panel You Click or Drag") + CR +
               QStringLiteral("the Word Box to") + CR +
               QStringLiteral(" Where You Desire the Word(s) ") + CR +
               QStringLiteral("to be Displayed.");
    case GameOption::TwoPanels:
        return QStringLiteral("In this Panel You Drag or Click") + CR +
               QStringLiteral("the Word Box From Below to") + CR +
               QStringLiteral("Where You Desire the Word(s)") + CR +
               QStringLiteral("to be Displayed.");
    case GameOption::WordEntry:
        break;
    }
    return QString(CR) + QStringLiteral("Depending on words selected,") + CR +
           QStringLiteral("Word Boxes will appear in which") + CR +
           QStringLiteral("you type the correct word, with") + CR +
           QStringLiteral("correct punctuation if required.");
}

QString ArticlesWindow::directionsLower() const
{
    if (m_round.option() != GameOption::TwoPanels)
        return QString();
    return QStringLiteral("In this Panel Word(s) of the Quote") + CR +
           QStringLiteral("Will Appear in Random Order.") + CR +
           QStringLiteral("If in Drag Mode, Place the Arrow Over Label and") + CR +
           QStringLiteral("Drag to Desired Box above.") + CR +
           QStringLiteral("If in Click Mode, Click Appropriate Box") + CR +
           QStringLiteral("then Click Desired Box Above.");
}

void ArticlesWindow::render()
{
    if (!m_loaded)
        return;
    const bool twoPanels = m_round.option() == GameOption::TwoPanels;
    Panel3D20->setVisible(twoPanels);
    placeUpperPanel();
    Panel3D1->setCaption(m_directionsShown ? directionsUpper() : QString());
    Panel3D2->setCaption(m_directionsShown ? directionsLower() : QString());
    renderBoxes();
    renderCounts();

    Command1->setText(startCaptionText(m_round.startCaption()));
    Command3->setText(checkCaptionText(m_round.checkCaption()));
    Command3->setEnabled(m_round.checkEnabled());
    const bool running = m_round.roundRunning();
    const bool displayOpen = m_round.displayOptionsOpen();
    Command5->setEnabled(!running && !displayOpen);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Command5})
        w->setFocusPolicy(displayOpen ? Qt::ClickFocus : Qt::StrongFocus);
    Panel3D25->setVisible(displayOpen);
    if (displayOpen)
        Panel3D25->raise();
    Panel3D26->setCaption(m_round.articleNumberText());
    const bool selectOrder = m_round.picker().order() == ArticleOrder::Select;
    Panel3D26->setEnabled(selectOrder);
    Command7->setEnabled(selectOrder);
    Command8->setEnabled(selectOrder);

    Panel3D6->setVisible(m_round.keyboardShown() && Panel3D12->isHidden());
    Command19->setVisible(m_round.viewErrorsButtonShown());
    if (m_round.viewErrorsButtonShown())
        Command19->raise();
    Panel3D7->setVisible(m_round.viewErrorsOpen());
    if (m_round.viewErrorsOpen())
        Panel3D7->raise();
    Panel3D5->setVisible(m_timerOn);
    renderOptionButtons();
    renderMenus();
}

void ArticlesWindow::renderBox(QLabel* label, const WordBox& box, const QRect& twips)
{
    if (!box.visible) {
        label->hide();
        return;
    }
    placeScaled(label, twips.x(), twips.y(), twips.width(), twips.height());
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, paletteColor(box.backColor));
    pal.setColor(QPalette::WindowText, paletteColor(box.foreColor));
    label->setPalette(pal);
    // The longest words of the longest article must fit their boxes whole, and the rows of the
    // longest article are lower than a line of the full-size font in the smaller display.
    QFont f = label->font();
    const double scale = qMin(scaleX(), scaleY());
    double points = BoxFontPoints * scale;
    f.setPointSizeF(points);
    while (points > MinBoxFontPoints &&
           (QFontMetrics(f).horizontalAdvance(box.text) > label->width() - 4 ||
            QFontMetrics(f).height() > label->contentsRect().height())) {
        points -= 0.5;
        f.setPointSizeF(points);
    }
    label->setFont(f);
    label->setText(box.text);
    label->show();
}

void ArticlesWindow::renderBoxes()
{
    const BoxLayout& layout = m_round.layout();
    // The longest article starts its rows above the panel's top; the whole deal moves down so
    // that the first row clears the panel's bevel.
    const int shift =
        layout.firstRowTop < FirstRowClearance ? FirstRowClearance - layout.firstRowTop : 0;
    for (int i = 0; i < MaxBoxes; ++i) {
        const QRect twips =
            i < layout.boxes.size() ? layout.boxes.at(i).translated(0, shift) : QRect();
        renderBox(Label1[std::size_t(i)], m_round.upperBox(i), twips);
        renderBox(Label2[std::size_t(i)], m_round.lowerBox(i), twips);
    }
    Label1[MaxBoxes]->hide();
    Label2[MaxBoxes]->hide();
}

void ArticlesWindow::renderCounts()
{
    const GameOption option = m_round.option();
    const bool twoPanels = option == GameOption::TwoPanels;
    Panel3D10->setCaption(m_round.holderText());
    Panel3D10->setForeColor(paletteColor(m_round.holderColor()));
    Panel3D10->setFontSize(m_round.holderFontSize() * qMin(scaleX(), scaleY()));
    Panel3D23->setVisible(m_round.holderMessageShown());
    Panel3D23->setCaption(m_round.holderMessage());
    const bool lines = m_round.resultLinesShown();
    Panel3D16->setVisible(lines);
    Panel3D17->setVisible(lines);
    Panel3D18->setVisible(lines);
    Panel3D16->setCaption(m_round.correctLine());
    Panel3D17->setCaption(m_round.wrongLine());
    Panel3D18->setCaption(m_round.blankLine());

    Panel3D11->setCaption(option == GameOption::WordEntry ? QStringLiteral("# Entries")
                                                          : QStringLiteral("# Moves"));
    Panel3D13->setCaption(m_round.movesText());
    Panel3D14->setCaption(twoPanels ? QStringLiteral("Accuracy") : QStringLiteral("# Errors"));
    Panel3D15->setBevelInner(twoPanels ? Bevel::Inset : Bevel::None);
    Panel3D15->setFloodType(twoPanels ? Panel3D::Flood::LeftToRight : Panel3D::Flood::None);
    Panel3D15->setFloodShowPercent(twoPanels);
    Panel3D15->setFloodPercent(m_round.scoreFill());
    Panel3D15->setCaption(m_round.scoreText());
}

void ArticlesWindow::renderOptionButtons()
{
    const GameOption option = m_round.option();
    const bool wordEntry = option == GameOption::WordEntry;
    const bool running = m_round.roundRunning();
    const bool displayOpen = m_round.displayOptionsOpen();
    Option3D1[m_timerOn ? 1 : 0]->setChecked(true);
    Frame3D1->setEnabled(!running && !displayOpen);
    Option3D2[std::size_t(m_round.wordsPerBox() - 1)]->setChecked(true);
    Frame3D2->setEnabled(!wordEntry && !running && !displayOpen);
    for (OptionButton* o : Option3D3) {
        o->setAutoExclusive(false);
        o->setChecked(!wordEntry && o->index() == int(m_round.moveMode()));
        o->setAutoExclusive(true);
        o->setEnabled(!wordEntry);
    }
    Frame3D3->setEnabled(option == GameOption::OnePanel || (!wordEntry && !displayOpen));
    Option3D4[std::size_t(m_round.picker().order())]->setChecked(true);
}

void ArticlesWindow::renderMenus()
{
    const GameOption option = m_round.option();
    const bool wordEntry = option == GameOption::WordEntry;
    const bool twoPanels = option == GameOption::TwoPanels;
    const bool running = m_round.roundRunning();
    const bool displayOpen = m_round.displayOptionsOpen();
    mOOpt->menuAction()->setEnabled(!running);
    mOOpt1->setChecked(option == GameOption::OnePanel);
    mOOpt2->setChecked(twoPanels);
    for (std::size_t k = 0; k < mOOpt3Items.size(); ++k)
        mOOpt3Items[k]->setChecked(entryFilterItems()[k].filter == m_round.checkedFilterItem());
    mODOpt->setEnabled(!running);
    mOPLow->setEnabled(twoPanels);
    mOM->menuAction()->setEnabled(!wordEntry && !displayOpen && !m_modeMenuLocked);
    mOMClick->setEnabled(!wordEntry);
    mOMClick->setChecked(!wordEntry && m_round.moveMode() == MoveMode::Click);
    mOMDrag->setChecked(!wordEntry && m_round.moveMode() == MoveMode::Drag);
    mOW->menuAction()->setEnabled(!wordEntry && !running && !displayOpen);
    for (int k = 0; k < 4; ++k)
        mOWItems[std::size_t(k)]->setChecked(m_round.wordsPerBox() == k + 1);

    const CheckCaption check = m_round.checkCaption();
    mOChk->setVisible(check != CheckCaption::Continue);
    mOChk->setEnabled(check == CheckCaption::Check && m_round.checkEnabled());
    mOCon->setVisible(check == CheckCaption::Continue);
    m_checkOrContinue->setEnabled(check != CheckCaption::Report && m_round.checkEnabled());
    mORep->setEnabled(check == CheckCaption::Report && !displayOpen);
    mORep->setChecked(!Panel3D12->isHidden());
    mOEr->setVisible(option == GameOption::OnePanel);
    mOEr->setChecked(m_round.errorsShown());
    m_toggleShowErrors->setEnabled(m_showErrorsButtonEnabled);
    if (QAction* tip = toolbar2()->action(ShowErrorsSideButton))
        tip->setToolTip(m_round.showErrorsTip());
    mOT->setEnabled(!running && !displayOpen);
    mOT->setChecked(m_timerOn);
    const StartCaption start = m_round.startCaption();
    mOS->setVisible(start == StartCaption::Start);
    mON->setVisible(start == StartCaption::Next);
    mOE->setVisible(start == StartCaption::End);
}

} // namespace korvel::articles
