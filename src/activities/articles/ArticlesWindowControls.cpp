#include "ArticlesWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>

#include "ArticlesWindowLayout.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MenuBuilder.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/NamedControls.h"
#include "widgets/ToolbarIcons.h"

// The Articles of Faith window's controls, per area, its menus, its side buttons and what each
// control's signal runs.

namespace korvel::articles {

using namespace layout;

namespace {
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
} // namespace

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

} // namespace korvel::articles
