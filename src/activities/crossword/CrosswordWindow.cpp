#include "CrosswordWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "ClueListDelegate.h"
#include "engine/CrosswordPuzzleSources.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/NamedControls.h"
#include "widgets/ShapeWidget.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::crossword {

namespace {
const QChar CR(13);
const QString kCaption = QStringLiteral("Crossword Puzzles");

constexpr auto place = &setTwipsGeometry;

QString chooserCaption()
{
    const QStringList lines = {
        QStringLiteral("There are several"),   QStringLiteral("different puzzles available"),
        QStringLiteral("for the Subject and"), QStringLiteral("Level currently selected."),
        QStringLiteral("Please select the"),   QStringLiteral("Appropriate Command"),
        QStringLiteral("Button Below"),        QStringLiteral("to Continue.")};
    return QString(CR) + CR + lines.join(CR);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = {})
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}
} // namespace

CrosswordWindow::BusyScope::BusyScope(CrosswordWindow& w) : window(w)
{
    ++window.m_busy;
}

CrosswordWindow::BusyScope::~BusyScope()
{
    if (--window.m_busy == 0 && window.m_closeRequested) {
        window.m_closeRequested = false;
        window.close();
    }
}

CrosswordWindow::CrosswordWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx, {QStringLiteral("Form25"), QString(), QStringLiteral("Image1")}, parent)
{
    setWindowTitle(kCaption);
    buildControls();
    buildMenus();
    connectControls();
    load();
}

CrosswordWindow::~CrosswordWindow() = default;

SettingSlot CrosswordWindow::colorSlot() const
{
    // The window has no panel colour: the frame's colour steps are never run for it.
    return {SettingsFile::GColor3, 0};
}

void CrosswordWindow::buildControls()
{
    Image1 = wallpaper();
    std::tie(SSPanel1, Panel3D1) =
        makeContentPanels(this, QStringLiteral("SSPanel1"), QStringLiteral("Panel3D1"),
                          DesignPanelWidth, DesignPanelHeight);
    Panel3D1->setBevelInner(Bevel::Inset);
    buildTopStrip();
    buildGrid();
    buildLists();
    buildRightColumn();

    // Right-button releases anywhere on the content pop up the Options menu.
    addPopupControl(SSPanel1);
    for (QWidget* w : SSPanel1->findChildren<QWidget*>())
        addPopupControl(w);

    setSideButtons(
        {{QStringLiteral("Check"), drawnToolbarIcon(QStringLiteral("\u2713"), QColor(0x2e7d32)),
          [this] { checkPuzzle(); }},
         {QStringLiteral("Word Help"), drawnToolbarIcon(QStringLiteral("W"), QColor(0x1f4e9e)),
          [this] { useWordHelp(); }},
         {QStringLiteral("View Puzzle Words"),
          drawnToolbarIcon(QStringLiteral("\u2630"), QColor(0x6a1b9a)),
          [this] { viewPuzzleWords(); }},
         helpButton(),
         exitButton()});

    m_frame.contentPanel = SSPanel1;
    m_frame.startButton = Command1;
    m_frame.cancelButton = Command2;
    m_frame.helpContextId = 2002;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = false;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
}

void CrosswordWindow::buildTopStrip()
{
    Panel3D2 = makePanel(Panel3D1, QStringLiteral("Panel3D2"));
    Panel3D2->setBevelInner(Bevel::Inset);
    place(Panel3D2, 120, 90, 7500, 420);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    Label9 = makeLabel(Panel3D2, QStringLiteral("Label9"));
    Label9->setFont(bold);
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(Label9, 60, 45, 7380, 330);
    Label5 = makeLabel(Panel3D2, QStringLiteral("Label5"));
    Label5->setFont(bold);
    Label5->hide();
    Command3D1 = makeCommand(Panel3D2, QStringLiteral("Command3D1"), QString());
    Command3D1->setFont(bold);
    place(Command3D1, 3000, 45, 700, 330);
    Command3D1->hide();
}

void CrosswordWindow::buildGrid()
{
    Panel3D7[1] = makePanel(Panel3D1, QStringLiteral("Panel3D7_1"));
    Panel3D7[1]->setBevelInner(Bevel::Inset);
    place(Panel3D7[1], 120, 570, 7500, 4700);
    // The blue backdrop behind the grid, and the success panel the grid covers.
    auto* backdrop = makeLabel(Panel3D7[1], QStringLiteral("Label1_2"));
    backdrop->setAutoFillBackground(true);
    QPalette pal = backdrop->palette();
    pal.setColor(QPalette::Window, colorFromVb(0x800000));
    backdrop->setPalette(pal);
    place(backdrop, 60, 60, 7380, 4580);
    Label1[2] = backdrop;
    buildSuccessPanel();
    Panel3D7[0] = makePanel(Panel3D7[1], QStringLiteral("Panel3D7_0"));
    Panel3D7[0]->setBevelOuter(Bevel::None);
    Panel3D7[0]->setBorderWidth(0);
    Panel3D7[0]->setBackColor(colorFromVb(BlockedColor));
    place(Panel3D7[0], 150, 200, 7200, 4300);
    QFont numberFont = font();
    numberFont.setPointSizeF(6);
    QFont letterFont = font();
    letterFont.setPointSizeF(12);
    letterFont.setBold(true);
    for (int i = 0; i < MaxGridCells; ++i) {
        auto* cell = makePanel(Panel3D7[0], indexedName("Panel3D14", i));
        cell->setBevelOuter(Bevel::None);
        cell->setBevelInner(Bevel::Inset);
        cell->setBorderWidth(0);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setContentsMargins(2, 0, 0, 0);
        cell->setFont(numberFont);
        cell->setBackColor(paletteColor(15));
        auto* letter = makeLabel(cell, indexedName("Label3", i));
        letter->setFont(letterFont);
        connect(cell, &Panel3D::clicked, this, [this, i] { gridCellClick(i); });
        Panel3D14[std::size_t(i)] = cell;
        Label3[std::size_t(i)] = letter;
    }
}

void CrosswordWindow::buildLists()
{
    const struct {
        int panel;
        int heading;
        const char* caption;
        VbColor color;
        double left;
    } lists[] = {{2, 0, "Across", 0x0000C0, 120}, {3, 1, "Down", 0x008000, 3900}};
    QFont headingFont = font();
    headingFont.setPointSize(12);
    headingFont.setBold(true);
    for (const auto& l : lists) {
        auto* p = makePanel(Panel3D1, indexedName("Panel3D3", l.panel));
        place(p, l.left, 5330, 3720, 1885);
        Panel3D3[std::size_t(l.panel)] = p;
        auto* heading =
            makeLabel(p, indexedName("Label1", l.heading), QString::fromLatin1(l.caption));
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignCenter);
        heading->setAutoFillBackground(true);
        QPalette pal = heading->palette();
        pal.setColor(QPalette::Window, colorFromVb(l.color));
        pal.setColor(QPalette::WindowText, Qt::white);
        heading->setPalette(pal);
        place(heading, 45, 45, 3630, 330);
        Label1[std::size_t(l.heading)] = heading;
        auto* list = new QListWidget(p);
        list->setObjectName(l.panel == 2 ? QStringLiteral("List1") : QStringLiteral("List2"));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        ClueListDelegate::install(list);
        place(list, 45, 390, 3630, 1450);
        (l.panel == 2 ? List1 : List2) = list;
    }
}

void CrosswordWindow::buildRightColumn()
{
    Panel3D3[0] = makePanel(Panel3D1, QStringLiteral("Panel3D3_0"));
    place(Panel3D3[0], 7740, 90, 3060, 7125);
    QWidget* column = Panel3D3[0];

    Panel3D4 = makePanel(column, QStringLiteral("Panel3D4"));
    place(Panel3D4, 90, 90, 2820, 1000);
    Frame1 = makeFrame(Panel3D4, QStringLiteral("Frame1"), QStringLiteral("Puzzle &Level"));
    place(Frame1, 90, 45, 2640, 900);
    Option3D2[0] = makeOption(Frame1, "Option3D2", 0, QStringLiteral("Level 1"));
    place(Option3D2[0], 240, 360, 1100, 300);
    Option3D2[1] = makeOption(Frame1, "Option3D2", 1, QStringLiteral("Level 2"));
    place(Option3D2[1], 1440, 360, 1100, 300);

    Panel3D11 = makePanel(column, QStringLiteral("Panel3D11"));
    place(Panel3D11, 90, 1140, 2820, 1030);
    Frame3D1 = makeFrame(Panel3D11, QStringLiteral("Frame3D1"), QStringLiteral("&Puzzle Subjects"));
    place(Frame3D1, 90, 45, 2640, 940);
    Option3D1[0] = makeOption(Frame3D1, "Option3D1", 0, QStringLiteral("Gospel Related"));
    place(Option3D1[0], 150, 300, 2400, 270);
    Option3D1[1] = makeOption(Frame3D1, "Option3D1", 1, QStringLiteral("Puzzles on Any Subject"));
    place(Option3D1[1], 150, 600, 2450, 270);

    buildInfoPanel();

    Panel3D8 = makePanel(column, QStringLiteral("Panel3D8"));
    place(Panel3D8, 90, 3500, 2820, 3535);
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        double top;
    } buttons[] = {{&Command3, "Command3", "&Check", 200},
                   {&Command4, "Command4", "&Word Help Op", 1020},
                   {&Command1, "Command1", "&Start", 1840},
                   {&Command2, "Command2", "E&xit", 2660}};
    for (const auto& b : buttons) {
        *b.button =
            makeCommand(Panel3D8, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        place(*b.button, 300, b.top, 2220, 600);
    }
    Command3->setEnabled(false);
    Command1->setDefault(true);

    buildChooser();
    buildWordHelpPanel();
}

void CrosswordWindow::buildInfoPanel()
{
    Panel3D12 = makePanel(Panel3D3[0], QStringLiteral("Panel3D12"));
    Panel3D12->setBevelInner(Bevel::Inset);
    Panel3D12->setFontBold(true);
    Panel3D12->setFontSize(10);
    Panel3D12->setForeColor(paletteColor(1));
    Panel3D12->setCaption(QStringLiteral("Information Panel"));
    place(Panel3D12, 90, 2223, 2820, 1210);
    const VbColor floods[] = {0x800000, 0x0000FF, 0xFF00FF};
    const double lefts[] = {465, 1215, 1920};
    for (int k = 0; k < 3; ++k) {
        auto* bar = makePanel(Panel3D12, indexedName("Panel3D15", k));
        bar->setBevelInner(Bevel::Inset);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodColor(colorFromVb(floods[k]));
        bar->setBackColor(paletteColor(15));
        bar->setFontBold(true);
        // Its own size: the panel's check font would not fit "100%" into the bar.
        bar->setFontSize(8);
        place(bar, lefts[k], 139, 495, 752);
        bar->hide();
        Panel3D15[std::size_t(k)] = bar;
    }
    const struct {
        Panel3D** line;
        const char* name;
        double top, height;
    } lines[] = {{&Panel3D19, "Panel3D19", 30, 431},
                 {&Panel3D20, "Panel3D20", 390, 431},
                 {&Panel3D21, "Panel3D21", 765, 362}};
    for (const auto& l : lines) {
        *l.line = makePanel(Panel3D12, QString::fromLatin1(l.name));
        (*l.line)->setBevelOuter(Bevel::None);
        (*l.line)->setFontBold(true);
        (*l.line)->setFontSize(11);
        place(*l.line, 130, l.top, 2545, l.height);
        (*l.line)->hide();
    }
    Panel3D19->setForeColor(paletteColor(1));
}

void CrosswordWindow::buildChooser()
{
    Panel3D16 = makePanel(Panel3D3[0], QStringLiteral("Panel3D16"));
    Panel3D16->setBevelInner(Bevel::Inset);
    Panel3D16->setFontBold(true);
    Panel3D16->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(Panel3D16, 90, 90, 2820, 3343);
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        int panel;
    } buttons[] = {{&Command5, "Command5", "&Use Puzzle", 1},
                   {&Command6, "Command6", "&Next Puzzle", 4},
                   {&Command10, "Command10", "&Word Help Opt", 5},
                   {&Command11, "Command11", "Exit &Activity", 6}};
    // The buttons stand below the caption's ten lines.
    double top = 2000;
    for (const auto& b : buttons) {
        auto* holder = makePanel(Panel3D16, indexedName("Panel3D3", b.panel));
        place(holder, 150, top, 2520, 330);
        Panel3D3[std::size_t(b.panel)] = holder;
        *b.button =
            makeCommand(holder, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        place(*b.button, 30, 30, 2460, 270);
        top += 335;
    }
    Panel3D16->hide();
}

void CrosswordWindow::buildWordHelpPanel()
{
    Panel3D23 = makePanel(Panel3D3[0], QStringLiteral("Panel3D23"));
    Panel3D23->setBevelInner(Bevel::Inset);
    Panel3D23->setFontBold(true);
    Panel3D23->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    place(Panel3D23, 90, 90, 2820, 6945);
    const QString texts[] = {
        QStringLiteral("This Option gives you the ability to view the correct word, if you give "
                       "up and want to see the answer for the currently selected clue."),
        QStringLiteral("To provide some challenge to this activity, there is a limit on the "
                       "number of times the Word Help can be used within a puzzle.  The default "
                       "is set at 3 times when you enter this activity, but you can select from "
                       "0 to 6 times:")};
    const double tops[] = {400, 1700};
    const double heights[] = {1200, 2000};
    for (int k = 0; k < 2; ++k) {
        auto* text = makeLabel(Panel3D23, indexedName("Label1", 3 + k), texts[k]);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(text, 150, tops[k], 2520, heights[k]);
        Label1[std::size_t(3 + k)] = text;
    }
    Panel3D24 = makePanel(Panel3D23, QStringLiteral("Panel3D24"));
    Panel3D24->setBevelInner(Bevel::Inset);
    Panel3D24->setFontBold(true);
    Panel3D24->setFontSize(14);
    Panel3D24->setCaption(QStringLiteral("3"));
    place(Panel3D24, 960, 3800, 900, 600);
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        double top;
    } buttons[] = {{&Command8, "Command8", "&Increase", 4600},
                   {&Command9, "Command9", "&Decrease", 5250},
                   {&Command7, "Command7", "O&K", 5900}};
    for (const auto& b : buttons) {
        *b.button =
            makeCommand(Panel3D23, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        place(*b.button, 450, b.top, 1920, 500);
    }
    Panel3D23->hide();
}

void CrosswordWindow::buildSuccessPanel()
{
    Panel3D27 = makePanel(Panel3D7[1], QStringLiteral("Panel3D27"));
    Panel3D27->setBackColor(colorFromVb(0xFF0000));
    place(Panel3D27, 720, 667, 6060, 3365);
    auto* strip = makeLabel(Panel3D27, QStringLiteral("Label1_5"));
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, colorFromVb(0xFF0000));
    strip->setPalette(pal);
    place(strip, 150, 3087, 5630, 3071);
    Label1[5] = strip;
    using K = ShapeWidget::Kind;
    const QColor yellow = colorFromVb(0x00FFFF);
    const QColor black = paletteColor(0);
    const struct {
        K kind;
        QColor fill;
        int border;
        double left, top, width, height;
    } shapes[] = {
        {K::FilledCircle, yellow, 2, 150, 139, 5595, 3090}, // Shape1: the face
        {K::FilledOval, black, 1, 2050, 904, 575, 371},     // Shape2: left eye
        {K::FilledOval, black, 1, 3195, 891, 575, 371},     // Shape3: right eye
        {K::FilledOval, black, 1, 1755, 1350, 2340, 1530},  // Shape4: the mouth
        {K::Bar, yellow, 0, 1620, 1350, 2685, 529},         // Shape5: covers the mouth's top
        {K::FilledOval, yellow, 0, 1845, 1434, 2160, 1196}, // Shape6: leaves the smile
    };
    for (int k = 0; k < 6; ++k) {
        const auto& s = shapes[k];
        auto* shape = new ShapeWidget(s.kind, s.fill, Panel3D27);
        shape->setObjectName(QStringLiteral("Shape") + QString::number(k + 1));
        shape->setBorder(black, s.border);
        place(shape, s.left, s.top, s.width, s.height);
        Shape[std::size_t(k)] = shape;
    }
    // Back to front: the right eye lies below the left one.
    Shape[2]->stackUnder(Shape[1]);
}

void CrosswordWindow::buildMenus()
{
    const MenuBuilder b(this);
    CrosswordActions& a = m_actions;
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    a.backgroundPicture = b.add(mO, "mOBP", QStringLiteral("&Background Picture"), {}, true);
    a.backgroundPicture->setChecked(true);
    a.backgroundPicture->setVisible(false);
    QMenu* subjects = b.sub(mO, "mOP", QStringLiteral("&Puzzle Subjects"));
    a.subjects = subjects->menuAction();
    a.subject[0] = b.add(
        subjects, "mOPG", QStringLiteral("&Gospel Related"), [this] { Option3D1[0]->select(); },
        true);
    a.subject[1] = b.add(
        subjects, "mOPO", QStringLiteral("&Puzzles on Any Subject"),
        [this] { Option3D1[1]->select(); }, true);
    QMenu* levels = b.sub(mO, "mOPL", QStringLiteral("Puzzle &Level"));
    a.level = levels->menuAction();
    a.levels[0] = b.add(
        levels, "mOPL1", QStringLiteral("Level &1"), [this] { Option3D2[0]->select(); }, true);
    a.levels[1] = b.add(
        levels, "mOPL2", QStringLiteral("Level &2"), [this] { Option3D2[1]->select(); }, true);
    b.separator(mO, "mO1");
    a.check = b.add(mO, "mOChk", QStringLiteral("&Check"), [this] { checkPuzzle(); });
    a.wordHelpOption = b.add(
        mO, "mOW", QStringLiteral("&Word Help Option"), [this] { openWordHelpPanel(false); }, true);
    a.wordHelp = b.add(mO, "mOWH", QStringLiteral("&Word Help"), [this] { wordHelpButtonClick(); });
    a.usePuzzle = b.add(mO, "mOUse", QStringLiteral("&Use Puzzle"), [this] {
        m_actions.nextPuzzle->setEnabled(false);
        m_actions.usePuzzle->setEnabled(false);
        usePuzzle();
    });
    a.nextPuzzle = b.add(mO, "mONew", QStringLiteral("Next Pu&zzle"), [this] { nextPuzzle(); });
    a.start = b.add(mO, "mOS", QStringLiteral("&Start"), [this] { startPuzzle(); });
    a.next = b.add(mO, "mON", QStringLiteral("&Next"), [this] { startPuzzle(); });
    a.viewWords =
        b.add(mO, "mOEnd", QStringLiteral("&View Puzzle Words"), [this] { viewPuzzleWords(); });
    b.separator(mO, "mO2");
    a.exit = b.add(mO, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });

    a.check->setEnabled(false);
    a.wordHelp->setVisible(false);
    a.usePuzzle->setEnabled(false);
    a.nextPuzzle->setEnabled(false);
    a.next->setVisible(false);
    a.viewWords->setEnabled(false);
}

void CrosswordWindow::connectControls()
{
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPuzzleSubject(o->index()); });
    for (OptionButton* o : Option3D2)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPuzzleLevel(o->index()); });
    connect(Command1, &QPushButton::clicked, this, [this] { startPuzzle(); });
    connect(Command2, &QPushButton::clicked, this, [this] { exitActivity(); });
    connect(Command3, &QPushButton::clicked, this, [this] { checkPuzzle(); });
    connect(Command4, &QPushButton::clicked, this, [this] { wordHelpButtonClick(); });
    connect(Command5, &QPushButton::clicked, this, [this] { usePuzzle(); });
    connect(Command6, &QPushButton::clicked, this, [this] { nextPuzzle(); });
    connect(Command10, &QPushButton::clicked, this, [this] { openWordHelpPanel(false); });
    connect(Command11, &QPushButton::clicked, this, [this] { exitFromChooser(); });
    connect(Command7, &QPushButton::clicked, this, [this] { closeWordHelpPanel(); });
    connect(Command8, &QPushButton::clicked, this, [this] { changeWordHelpLimit(1); });
    connect(Command9, &QPushButton::clicked, this, [this] { changeWordHelpLimit(-1); });
    connect(Command3D1, &QPushButton::clicked, this, [this] { answerBoxClick(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            clueListClick(1);
    });
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            clueListClick(2);
    });
    // A click on the item already selected runs the click handling too.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (List1->row(item) == m_pressRow[0])
            clueListClick(1);
    });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (List2->row(item) == m_pressRow[1])
            clueListClick(2);
    });
}

void CrosswordWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();
    disableLauncherButtons({5, 26, 27, 28});
    s.PendingActivity = 0;
    Option3D1[1]->select();
    resetActivityState();
    m_round.open();
    showResultPanels(false);
    for (Panel3D* bar : Panel3D15)
        bar->hide();
    for (int i = 0; i < MaxGridCells; ++i) {
        Label3[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        Panel3D14[std::size_t(i)]->setVisible(i <= 103);
    }
    Option3D2[0]->setChecked(true);
    setPuzzleLevel(0);
    Panel3D16->setCaption(chooserCaption());
    const QColor plain = defaultColor();
    for (Panel3D* p :
         {Panel3D1,    Panel3D2,    Panel3D3[0], Panel3D3[1], Panel3D3[2], Panel3D3[3], Panel3D3[4],
          Panel3D3[5], Panel3D3[6], SSPanel1,    Panel3D4,    Panel3D8,    Panel3D11,   Panel3D16,
          Panel3D23,   Panel3D12,   Panel3D19,   Panel3D20,   Panel3D21,   Panel3D24})
        p->setBackColor(plain);
    // The side buttons stand for Check, Word Help and View Puzzle Words: they work during play.
    for (int side : {1, 2, 3})
        toolbar2()->setButtonEnabled(side, false);
    redockSideToolbars();
}

void CrosswordWindow::activate()
{
    // Activation runs once per opening; the window's boxes do not activate it again.
    if (m_activated)
        return;
    m_activated = true;
    restoreLauncherLayout();
    centerContentPanel();
    setPuzzleLevel(0);
    Option3D2[0]->setChecked(true);
    const QRect c = Panel3D7[1]->rect();
    Panel3D27->move(c.width() / 2 - Panel3D27->width() / 2,
                    c.height() / 2 - Panel3D27->height() / 2);
    Image1->setGeometry(rect());
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        Image1->show();
    SSPanel1->show();
    focusStart();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    if (m_activated)
        restoreLauncherLayout();
}

void CrosswordWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round.reset();
}

void CrosswordWindow::unload()
{
    ActivityFrame::unload();
    m_ctx.state.ScratchText.clear();
}

void CrosswordWindow::closeEvent(QCloseEvent* event)
{
    // A close asked for while a handler lets events run waits for the handler's end.
    if (m_busy > 0) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    ActivityFrame::closeEvent(event);
}

void CrosswordWindow::setPuzzleSubject(int index)
{
    m_round.chooseSubject(index == 0 ? CrosswordSubject::GospelRelated
                                     : CrosswordSubject::AnySubject);
    m_actions.subject[0]->setChecked(index == 0);
    m_actions.subject[1]->setChecked(index != 0);
}

void CrosswordWindow::setPuzzleLevel(int index)
{
    shared::pointerBusy(m_ctx);
    const QRect container = Panel3D7[1]->rect();
    const double gridWidth = pxToTwips(container.width()) - 300;
    const double gridHeight = pxToTwips(container.height()) - 400;
    const CrosswordLevel level = index == 1 ? CrosswordLevel::Level2 : CrosswordLevel::Level1;
    m_round.chooseLevel(level);
    List1->clear();
    List2->clear();
    Panel3D7[0]->hide();
    Panel3D7[1]->hide();
    const bool two = level == CrosswordLevel::Level2;
    m_actions.levels[1]->setChecked(two);
    m_actions.levels[0]->setChecked(!two);
    const int columns = m_round.gridColumns();
    // Level 1 cells are square; they shrink where the container is relatively low, so that the
    // eight rows are never cut off.
    double cellWidth = gridWidth / columns;
    double cellHeight = two ? gridHeight / GridRows : cellWidth;
    if (!two && cellHeight * GridRows > gridHeight + 400 - 60)
        cellWidth = cellHeight = (gridHeight + 400 - 60) / GridRows;
    const double stepX = std::round(cellWidth - 15);
    const double stepY = std::round(cellHeight - 15);
    for (int i = 0; i < MaxGridCells; ++i) {
        Panel3D* cell = Panel3D14[std::size_t(i)];
        QLabel* letter = Label3[std::size_t(i)];
        cell->setEnabled(two || i <= 103);
        if (two)
            cell->show();
        const int row = i / columns;
        const int column = i % columns;
        // Neighbours share one pixel of border whatever the rounding.
        const int left = twipsToPx(column * stepX);
        const int top = twipsToPx(row * stepY);
        cell->setGeometry(left, top, twipsToPx((column + 1) * stepX) - left + 1,
                          twipsToPx((row + 1) * stepY) - top + 1);
        // The letter sits in the lower part of its cell, centred across it whatever the font.
        letter->setGeometry(0, twipsToPx(0.3 * cellHeight), cell->width(),
                            cell->height() - twipsToPx(0.3 * cellHeight));
        if (!two && i > 103)
            cell->hide();
    }
    const double totalWidth = columns * stepX;
    const double totalHeight = GridRows * stepY;
    const double cw = pxToTwips(container.width());
    const double ch = pxToTwips(container.height());
    place(Panel3D7[0], cw / 2 - totalWidth / 2, ch / 2 - totalHeight / 2, totalWidth + 15,
          totalHeight + 15);
    drawGrid();
    Panel3D7[1]->show();
    Panel3D7[0]->show();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::fillClueLists()
{
    const QSignalBlocker b1(List1);
    const QSignalBlocker b2(List2);
    List2->addItems(m_round.puzzle().downListItems());
    List1->addItems(m_round.puzzle().acrossListItems());
    List1->setCurrentRow(-1);
    List2->setCurrentRow(-1);
}

void CrosswordWindow::startPuzzle()
{
    if (!m_round.startAvailable() || m_held)
        return;
    statusBar1()->setPanelText(1, kCaption);
    m_ctx.state.ScratchText = QStringLiteral("S");
    m_actions.level->setEnabled(false);
    m_actions.nextPuzzle->setEnabled(true);
    m_actions.usePuzzle->setEnabled(true);
    List1->setEnabled(true);
    List1->clear();
    List2->setEnabled(true);
    List2->clear();
    Command4->setEnabled(false);
    m_actions.wordHelp->setEnabled(false);
    Label9->hide();
    showPuzzleChooser();
    m_round.start();
    showRandomPuzzle();
    Command1->setText(QStringLiteral("&Next"));
    m_actions.start->setVisible(false);
    m_actions.next->setVisible(true);
    Command1->setEnabled(false);
    m_actions.next->setEnabled(false);
    setCheckEnabled(false);
    setFramesEnabled(false);
    setInfo(QStringLiteral("Information Panel"));
    showResultPanels(false);
}

void CrosswordWindow::showPuzzleChooser()
{
    Panel3D16->show();
    Panel3D16->raise();
    Command5->setEnabled(true);
    Command5->setFocus();
}

void CrosswordWindow::showRandomPuzzle()
{
    shared::pointerBusy(m_ctx);
    {
        const QSignalBlocker b1(List1);
        const QSignalBlocker b2(List2);
        List1->clear();
        List2->clear();
    }
    m_round.clearGrid();
    drawGrid();
    const CrosswordEffects drawn = m_round.drawPuzzle(*m_ctx.services.random, m_ctx.folder);
    apply(drawn);
    if (hasEffect<PuzzleLoadError>(drawn)) {
        // Nothing to use: taking the empty grid into play would call it solved at once.
        Command5->setEnabled(false);
        m_actions.usePuzzle->setEnabled(false);
        Command6->setFocus();
    } else {
        fillClueLists();
        drawGrid();
    }
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::nextPuzzle()
{
    Command5->setEnabled(true);
    m_actions.usePuzzle->setEnabled(true);
    showRandomPuzzle();
    if (Command5->isEnabled())
        Command5->setFocus();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::usePuzzle()
{
    if (m_held || !m_round.usePuzzle())
        return;
    m_actions.viewWords->setEnabled(true);
    toolbar2()->setButtonEnabled(3, true);
    toolbar2()->setButtonEnabled(2, true);
    m_actions.nextPuzzle->setEnabled(false);
    m_actions.usePuzzle->setEnabled(false);
    m_actions.next->setEnabled(false);
    m_actions.wordHelpOption->setVisible(false);
    m_actions.wordHelp->setVisible(true);
    Command4->setText(QStringLiteral("&Word Help"));
    if (m_round.wordHelpLimit() > 0) {
        Command4->setEnabled(true);
        m_actions.wordHelp->setEnabled(true);
    }
    Panel3D16->hide();
    setCheckEnabled(true);
    setInfo(QStringLiteral("Start"));
    Label9->show();
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3),
                       static_cast<QWidget*>(List1), static_cast<QWidget*>(List2)})
        setTabStop(w, true);
    List1->setFocus();
}

void CrosswordWindow::exitFromChooser()
{
    resetActivityState();
    close();
}

void CrosswordWindow::warnUseButtons()
{
    m_ctx.services.sound->beep();
    shared::messageBox(m_ctx, QStringLiteral("Cross Word Activity"),
                       QStringLiteral("Please click appropriate") + CR +
                           QStringLiteral("Button to begin the Activity."),
                       MessageIcon::Exclamation);
    if (!Command7->isHidden() && !Panel3D23->isHidden()) {
        Command7->setFocus();
        clearClueSelections();
    } else if (!Panel3D16->isHidden() && Command5->isEnabled()) {
        Command5->setFocus();
        clearClueSelections();
    } else if (Command1->isEnabled()) {
        Command1->setFocus();
    }
}

void CrosswordWindow::setTabStop(QWidget* w, bool on)
{
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void CrosswordWindow::disableTabStops()
{
    for (QWidget* w : {Command1, Command2, Command3, Command4, Command5, Command6, Command7,
                       Command8, Command9, Command10, Command11})
        setTabStop(w, false);
    setTabStop(List1, false);
    setTabStop(List2, false);
    if (m_round.useButtonsGuard() != AllWordsRevealed)
        setFramesEnabled(false);
}

void CrosswordWindow::enableListTabStops()
{
    for (QWidget* w : {static_cast<QWidget*>(List1), static_cast<QWidget*>(List2),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
        setTabStop(w, true);
}

void CrosswordWindow::enableMainTabStops()
{
    for (QWidget* w : {Command1, Command2, Command3, Command4})
        setTabStop(w, true);
}

void CrosswordWindow::setCheckEnabled(bool on)
{
    Command3->setEnabled(on);
    m_actions.check->setEnabled(on);
    toolbar2()->setButtonEnabled(1, on);
}

void CrosswordWindow::setFramesEnabled(bool on)
{
    Frame3D1->setEnabled(on);
    Frame1->setEnabled(on);
}

void CrosswordWindow::setInfo(const QString& text)
{
    Panel3D12->setCaption(text);
}

void CrosswordWindow::onStartFocused()
{
    setInfo(m_round.started() ? QStringLiteral("Next Puzzle Button")
                              : QStringLiteral("Information Panel"));
    m_round.startFocused();
}

void CrosswordWindow::onExitFocused()
{
    const int row = m_round.leaveDownList();
    if (row >= 0) {
        deselectListRow(2, row);
        drawGrid();
        Command4->setEnabled(false);
        m_actions.wordHelp->setEnabled(false);
    }
    setInfo(QStringLiteral("Exit Button"));
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus coming back after a box or a menu is no move inside the window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == Command1)
                onStartFocused();
            else if (watched == Command2)
                onExitFocused();
            else if (watched == Command3)
                setInfo(QStringLiteral("Check Button"));
            else if (watched == Command4)
                setInfo(m_round.playing() ? QStringLiteral("Word Help")
                                          : QStringLiteral("Word Help Option"));
            else if (watched == Command5) {
                disableTabStops();
                for (QWidget* w : {Command5, Command6, Command10, Command11})
                    setTabStop(w, true);
            } else if (watched == Command7) {
                disableTabStops();
                for (QWidget* w : {Command7, Command8, Command9})
                    setTabStop(w, true);
            } else if (watched == Command3D1)
                typeAnswerKey(0);
            else if (watched == Option3D1[0] || watched == Option3D1[1])
                setInfo(QStringLiteral("Puzzle Subjects"));
            else if (watched == Option3D2[0] || watched == Option3D2[1])
                setInfo(QStringLiteral("Puzzle Level"));
            else if (watched == List1)
                clueListFocus(1);
            else if (watched == List2)
                clueListFocus(2);
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == Command1)
            showResultPanels(false);
    } else if (event->type() == QEvent::MouseButtonPress) {
        if (watched == List1->viewport())
            m_pressRow[0] = List1->currentRow();
        else if (watched == List2->viewport())
            m_pressRow[1] = List2->currentRow();
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool CrosswordWindow::windowKeyDown(QKeyEvent* event)
{
    if (ActivityFrame::windowKeyDown(event))
        return true;
    QWidget* focus = QApplication::focusWidget();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QString text = event->text();
    // Control and Alt combinations are commands (access keys), never typed.
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int code = text.size() == 1 && !command ? text.at(0).unicode() : 0;
    if (focus == Command3D1) {
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && event->modifiers() == Qt::ShiftModifier) {
            answerBoxShiftArrow(key == Qt::Key_Down);
            return true;
        }
        if (enter) {
            answerBoxClick();
            return true;
        }
        if (code > 0 && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            typeAnswerKey(code);
            return true;
        }
        return false;
    }
    if (focus == List1 || focus == List2) {
        const int list = focus == List1 ? 1 : 2;
        if (list == 1 && key == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
            clueListKey(1, 9);
            return true;
        }
        if (enter) {
            clueListKey(list, 13);
            return true;
        }
        if (code > 0 && key != Qt::Key_Tab && key != Qt::Key_Backtab) {
            clueListKey(list, code);
            return true;
        }
        return false;
    }
    if (enter) {
        // Enter presses the focused button only: with the focus elsewhere it would act on
        // whatever lies under an open panel.
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button->isEnabled() && button->isVisible())
            button->click();
        return true;
    }
    return false;
}

} // namespace korvel::crossword
