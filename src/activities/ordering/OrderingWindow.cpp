#include "activities/ordering/OrderingWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "activities/quiz/QuizPrompts.h"
#include "files/TextFieldFile.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/PicturePopup.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/ScreenText.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::ordering {

namespace {

const QChar CR(13);

// The content panel as designed, in twips; the presidents list makes it a little taller.
constexpr double PanelWidth = 10680;
constexpr double PanelHeight = 7150;
constexpr double ColumnTop = 255;
constexpr double ColumnHeight = 5020;
constexpr double SlotPitch = 615;
constexpr double SlotHeight = 610; // two lines of a New Testament name
constexpr double BarTop = 5380;
constexpr double BarHeight = 1600;
constexpr double GroupHeight = 1480;
constexpr double PresidentsGrowth = 300; // the bottom bar and its groups in the presidents list
constexpr double PresidentsShift = 135;

constexpr int SlotFontPoints = 11;
constexpr int HeldNamePoints = 16;
constexpr int InstructionPoints = 10;
constexpr int ResultPoints = 10;
constexpr int ClockPoints = 14;
constexpr int TimerIntervalMs = 1000;
constexpr int PaletteBlack = 0;
constexpr int PaletteLightMagenta = 13;
constexpr int SideCheckButton = 3;
constexpr int SidePictureButton = 2;

const char* const OrdinalCaptions[MaxListSize] = {
    "&1st", "&2nd", "&3rd",    "&4th",    "&5th",    "&6th",    "&7th",    "&8th",
    "&9th", "1&0",  "11th &Q", "12th &W", "13th &E", "14th &R", "15th &T", "16th &Y"};

QString ordinalCaption(int index)
{
    return QString::fromLatin1(OrdinalCaptions[index]);
}

void place(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

void moveBy(QWidget* w, double dyTwips)
{
    w->move(w->x(), w->y() + twipsToPx(dyTwips));
}

void growBy(QWidget* w, double dhTwips)
{
    w->resize(w->width(), w->height() + twipsToPx(dhTwips));
}

const QString ReportCaption = QStringLiteral("Performance Report");
const QString HallCaption = QStringLiteral("Hall of Fame (Top 10)");
const QString ViewHallCaption = QStringLiteral("&View Hall of Fame");
const QString ViewReportCaption = QStringLiteral("&View Perf Rept");
const QString CheckCaption = QStringLiteral("&Check");
const QString ContinueCaption = QStringLiteral("&Continue");

} // namespace

OrderingWindow::OrderingWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form5"), QStringLiteral("Label3"), QStringLiteral("Image2")},
                    parent)
{
    // The main window sets the list before the load; the reset at load clears ActivityMode, so
    // the window keeps its list in its own field.
    const int requested = ctx.state.ActivityMode;
    if (requested >= 1 && requested <= 3)
        m_list = OrderingList(requested);
    m_round.setList(m_list);
    m_hall.list = m_list;
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &OrderingWindow::tickTimer);
    buildControls();
    buildMenus();
    buildSideToolbar();
    registerPopupControls();
    load();
}

OrderingWindow::~OrderingWindow() = default;

SettingSlot OrderingWindow::colorSlot() const
{
    return mode().panelColor;
}

int OrderingWindow::helpContextId() const
{
    return mode().helpContextId;
}

QWidget* OrderingWindow::cancelButton() const
{
    return m_cancel;
}

// ---- Controls ------------------------------------------------------------------------------

void OrderingWindow::buildControls()
{
    Panel3D12 = makePanel(this, QStringLiteral("Panel3D12"));
    Panel3D12->setBevelOuter(Bevel::Raised);
    Panel3D12->setBevelWidth(2);
    place(Panel3D12, 0, 0, PanelWidth, PanelHeight);
    Panel3D12->hide();

    buildColumns();
    buildBottomBar();
    buildReportPanel();

    buildPictureArea();

    m_frame.contentPanel = Panel3D12;
    m_frame.startButton = Command2;
    m_frame.cancelButton = Command3;
    m_frame.helpContextId = mode().helpContextId;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.statusShowsCaption = true;
    m_frame.servesSoundDialog = false;
    m_frame.coloredPanels = {Panel3D12, Label1, Panel3D21};
    m_frame.fallbackColor = OrderingFallbackPanelColor;
    m_frame.savePrompt = QStringLiteral("Panel Colors?");
    m_cancel = Command3;
}

void OrderingWindow::buildColumns()
{
    Panel3D11 = makePanel(Panel3D12, QStringLiteral("Panel3D11"));
    place(Panel3D11, 180, ColumnTop, 4050, ColumnHeight);
    Panel3D5 = makePanel(Panel3D12, QStringLiteral("Panel3D5"));
    place(Panel3D5, 4290, ColumnTop, 2100, ColumnHeight);
    Panel3D10 = makePanel(Panel3D12, QStringLiteral("Panel3D10"));
    place(Panel3D10, 6450, ColumnTop, 4050, ColumnHeight);

    Label1 = new QLabel(Panel3D5);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    place(Label1, 30, 30, 2040, ColumnHeight - 60);

    // The filler carries the panel colour where a fifteen-name round has no sixteenth slot.
    Panel3D21 = makePanel(Panel3D10, QStringLiteral("Panel3D21"));
    Panel3D21->setBevelOuter(Bevel::None);
    place(Panel3D21, 60, 60 + 7 * SlotPitch, 3930, SlotHeight);

    for (int i = 0; i < MaxListSize; ++i) {
        const int row = i % 8;
        Panel3D* slot = makePanel(i < 8 ? Panel3D11 : Panel3D10, indexedName("Panel3D1", i));
        slot->setBevelInner(Bevel::Inset);
        slot->setFontSize(SlotFontPoints);
        slot->setFontBold(true);
        slot->setWordWrap(true);
        slot->setBorderWidth(1);
        place(slot, 60, 60 + row * SlotPitch, 3930, SlotHeight);
        connect(slot, &Panel3D::clicked, this, [this, i] { placeClick(i); });
        Panel3D1[std::size_t(i)] = slot;

        Command3D* button = makeCommand(Panel3D5, indexedName("Command3D1", i), ordinalCaption(i));
        place(button, i < 8 ? 60 : 1080, 60 + row * SlotPitch, 960, SlotHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { placeClick(i); });
        Command3D1[std::size_t(i)] = button;
    }
    Panel3D21->lower();

    // View Presidents stands in the picture area, which an all-correct round leaves empty: in
    // the column of ordinal buttons it would cover their marks.
    Command7 =
        makeCommand(Panel3D12, QStringLiteral("Command7"), QStringLiteral("&View Presidents"));
    Command7->hide();
    connect(Command7, &QPushButton::clicked, this, &OrderingWindow::openGallery);
}

void OrderingWindow::buildBottomBar()
{
    Panel3D2 = makePanel(Panel3D12, QStringLiteral("Panel3D2"));
    Panel3D2->setBevelInner(Bevel::Inset);
    place(Panel3D2, 180, BarTop, 10320, BarHeight);

    buildTimerGroup();
    buildHeldNameGroup();
    buildMovesGroup();
    buildButtonsGroup();
}

void OrderingWindow::buildTimerGroup()
{
    Panel3D9 = makePanel(Panel3D2, QStringLiteral("Panel3D9"));
    place(Panel3D9, 60, 60, 1950, GroupHeight);
    Frame1 = makeFrame(Panel3D9, QStringLiteral("Frame1"), QStringLiteral("T&imer"));
    place(Frame1, 60, 45, 1830, GroupHeight - 120);
    Option3D1[0] = makeOption(Frame1, "Option3D1", 0, QStringLiteral("Off"));
    place(Option3D1[0], 150, 330, 750, 300);
    Option3D1[1] = makeOption(Frame1, "Option3D1", 1, QStringLiteral("On"));
    place(Option3D1[1], 960, 330, 750, 300);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { timerOptionClicked(o->index()); });
    Panel3D4 = makePanel(Frame1, QStringLiteral("Panel3D4"));
    Panel3D4->setBevelInner(Bevel::Inset);
    Panel3D4->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D4->setFloodShowPercent(false);
    place(Panel3D4, 120, 720, 1590, 560);
    Label8 = new QLabel(Panel3D4);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAlignment(Qt::AlignCenter);
    {
        QFont f = Label8->font();
        f.setPointSizeF(13.5);
        f.setBold(true);
        Label8->setFont(f);
    }
    place(Label8, 30, 30, 1530, 500);
    // The Timer frame is disabled while the clock runs; the clock stays readable.
    keepEnabledTextColor(Label8);
    Panel3D4->hide();
}

// The held name and the results of a check.
void OrderingWindow::buildHeldNameGroup()
{
    Panel3D3 = makePanel(Panel3D2, QStringLiteral("Panel3D3"));
    Panel3D3->setBevelInner(Bevel::Inset);
    Panel3D3->setWordWrap(true);
    Panel3D3->setFontBold(true);
    place(Panel3D3, 2070, 60, 4700, GroupHeight);
    auto result = [this](const QString& name, int column) {
        Panel3D* p = makePanel(Panel3D3, name);
        p->setBevelOuter(Bevel::None);
        // Their own size: the held-name panel's font changes between 10 and 16 points.
        p->setFontSize(ResultPoints);
        p->setFontBold(true);
        place(p, 90 + column * 1510, GroupHeight - 360, 1490, 300);
        return p;
    };
    Panel3D18 = result(QStringLiteral("Panel3D18"), 0);
    Panel3D19 = result(QStringLiteral("Panel3D19"), 1);
    Panel3D20 = result(QStringLiteral("Panel3D20"), 2);
}

void OrderingWindow::buildMovesGroup()
{
    Panel3D13 = makePanel(Panel3D2, QStringLiteral("Panel3D13"));
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    Panel3D13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D13->setFontBold(true);
    place(Panel3D13, 6830, 60, 1700, GroupHeight);
    Panel3D14 = makePanel(Panel3D13, QStringLiteral("Panel3D14"));
    Panel3D14->setBevelInner(Bevel::Inset);
    Panel3D14->setFontBold(true);
    place(Panel3D14, 300, 330, 1100, 360);
    Panel3D15 = makePanel(Panel3D13, QStringLiteral("Panel3D15"));
    Panel3D15->setBevelOuter(Bevel::None);
    Panel3D15->setCaption(QStringLiteral("Accuracy"));
    Panel3D15->setFontBold(true);
    place(Panel3D15, 150, 740, 1400, 300);
    Panel3D16 = makePanel(Panel3D13, QStringLiteral("Panel3D16"));
    Panel3D16->setBevelInner(Bevel::Inset);
    Panel3D16->setFloodType(Panel3D::Flood::LeftToRight);
    place(Panel3D16, 150, 1040, 1400, 380);
}

void OrderingWindow::buildButtonsGroup()
{
    Panel3D8 = makePanel(Panel3D2, QStringLiteral("Panel3D8"));
    place(Panel3D8, 8590, 60, 1670, GroupHeight);
    Command4 = makeCommand(Panel3D8, QStringLiteral("Command4"), CheckCaption);
    place(Command4, 90, 60, 1490, 400);
    Command4->setEnabled(false);
    Command1 = makeCommand(Panel3D8, QStringLiteral("Command1"), QStringLiteral("Perf &Rep"));
    place(Command1, 90, 60, 1490, 400);
    Command1->hide();
    Command2 = makeCommand(Panel3D8, QStringLiteral("Command2"), QStringLiteral("&Start"));
    place(Command2, 90, 540, 1490, 400);
    Command3 = makeCommand(Panel3D8, QStringLiteral("Command3"), QStringLiteral("E&xit"));
    place(Command3, 90, 1020, 1490, 400);
    Check3D1 = new CheckBox3D(QStringLiteral("&Picture On"), Panel3D8);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    place(Check3D1, 90, 1500, 1490, 250);
    Check3D1->hide();
    connect(Check3D1, &QCheckBox::toggled, this, &OrderingWindow::pictureCheckClicked);

    connect(Command4, &QPushButton::clicked, this, &OrderingWindow::checkClick);
    connect(Command1, &QPushButton::clicked, this, &OrderingWindow::showPerformanceReport);
    connect(Command2, &QPushButton::clicked, this, &OrderingWindow::startRound);
    connect(Command3, &QPushButton::clicked, this, [this] {
        if (m_loadFailed)
            closeOnLoadError();
        else
            exitActivity();
    });
    Command3->installEventFilter(this);
}

void OrderingWindow::buildReportPanel()
{
    Panel3D17 = makePanel(Panel3D12, QStringLiteral("Panel3D17"));
    Panel3D17->setCaption(ReportCaption);
    Panel3D17->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D17->setFontBold(true);
    Panel3D17->setFontSize(12);
    Panel3D17->setBevelInner(Bevel::Inset);
    place(Panel3D17, 1500, 300, 7680, 4700);
    Panel3D17->hide();

    Grid1 = new QTableWidget(Panel3D17);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::NoSelection);
    Grid1->verticalHeader()->hide();
    place(Grid1, 150, 480, 7380, 3500);

    Command5 = makeCommand(Panel3D17, QStringLiteral("Command5"), QStringLiteral("&Close"));
    place(Command5, 150, 4140, 2200, 400);
    Command8 = makeCommand(Panel3D17, QStringLiteral("Command8"), ViewHallCaption);
    place(Command8, 2740, 4140, 2200, 400);
    Command9 =
        makeCommand(Panel3D17, QStringLiteral("Command9"), QStringLiteral("&Delete All Entries"));
    place(Command9, 5330, 4140, 2200, 400);
    Command9->hide();
    // The grid and buttons keep the window's own font, not the panel's large title.
    for (QWidget* w : {static_cast<QWidget*>(Grid1), static_cast<QWidget*>(Command5),
                       static_cast<QWidget*>(Command8), static_cast<QWidget*>(Command9)})
        w->setFont(QApplication::font());
    connect(Command5, &QPushButton::clicked, this, [this] { closePerformanceReport(); });
    connect(Command8, &QPushButton::clicked, this, &OrderingWindow::toggleHallOfFameView);
    connect(Command9, &QPushButton::clicked, this, &OrderingWindow::clearHallEntries);
}

void OrderingWindow::buildMenus()
{
    const MenuBuilder b(this);
    OrderingActions& a = m_actions;
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    // Opening the menu takes the intro picture away.
    connect(mO, &QMenu::aboutToShow, this, [this] { hideIntroPicture(); });
    QMenu* game = b.sub(mO, "mOG", QStringLiteral("&Game Options"));
    a.gameOptions = game->menuAction();
    a.allNames = b.add(
        game, "mOGAll", QStringLiteral("&All Names Displayed"),
        [this] { setAllNamesDisplayed(true); }, true);
    a.oneName = b.add(
        game, "mOGOne", QStringLiteral("&One Name At A Time"),
        [this] { setAllNamesDisplayed(false); }, true);
    a.oneName->setChecked(true);
    a.backgroundPicture = b.add(mO, "mOBP", QStringLiteral("&Background Picture"), [this] {
        wallpaper()->setVisible(wallpaper()->isHidden());
        m_actions.backgroundPicture->setChecked(!wallpaper()->isHidden());
    });
    a.backgroundPicture->setCheckable(true);
    a.backgroundPicture->setChecked(true);
    a.backgroundPicture->setVisible(false);
    b.separator(mO, "mOSep1");
    a.panelColor = b.add(mO, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.pictures = b.add(
        mO, "mOP", QStringLiteral("&Picture of President"),
        [this] { Check3D1->setChecked(m_actions.pictures->isChecked()); }, true);
    a.pictures->setChecked(true);
    b.separator(mO, "mOSep2");
    a.check = b.add(mO, "mOChk", CheckCaption, [this] { checkClick(); });
    a.check->setEnabled(false);
    a.resume = b.add(mO, "mOCon", ContinueCaption, [this] { checkClick(); });
    a.resume->setVisible(false);
    // The report's menu item opens the report, or closes it when it is open.
    a.report = b.add(mO, "mORep", QStringLiteral("Performance &Report"), [this] {
        if (Panel3D17->isHidden())
            showPerformanceReport();
        else
            closePerformanceReport();
    });
    a.report->setEnabled(false);
    a.viewPresidents = b.add(mO, "mOV", QStringLiteral("&View Presidents"), [this] {
        if (Check3D1->isEnabled())
            openGallery();
        else
            closeGallery();
    });
    a.viewPresidents->setEnabled(false);
    a.timer = b.add(
        mO, "mOT", QStringLiteral("&Timer"),
        [this] { Option3D1[m_round.timerOn() ? 0 : 1]->select(); }, true);
    b.separator(mO, "mOSep3");
    a.start = b.add(mO, "mOS", QStringLiteral("&Start"), [this] { startRound(); });
    b.separator(mO, "mOSep4");
    a.exit = b.add(mO, "mOE", QStringLiteral("E&xit"), [this] { exitActivity(); });
    a.help = b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });
}

void OrderingWindow::buildSideToolbar()
{
    SideButton pictures{QStringLiteral("Picture of President"),
                        drawnToolbarIcon(QStringLiteral("\u263a"), QColor(0x6d4c41)),
                        [this] { m_actions.pictures->trigger(); }};
    SideButton check{QStringLiteral("Check"),
                     drawnToolbarIcon(QStringLiteral("\u2713"), QColor(0x2e7d32)), [this] {
                         if (m_actions.check->isEnabled())
                             m_actions.check->trigger();
                     }};
    setSideButtons({panelColorButton(), pictures, check, helpButton(), exitButton()});
    toolbar2()->setButtonEnabled(SideCheckButton, false);
}

void OrderingWindow::registerPopupControls()
{
    QList<QWidget*> popups{Check3D1,  Command1,  Command2,  Command3,  Command4,  Command5,
                           Command7,  Command8,  Command9,  Frame1,    Grid1,     wallpaper(),
                           Label1,    Label8,    Panel3D2,  Panel3D3,  Panel3D4,  Panel3D5,
                           Panel3D8,  Panel3D9,  Panel3D10, Panel3D11, Panel3D12, Panel3D13,
                           Panel3D14, Panel3D15, Panel3D16, Panel3D17, Panel3D18, Panel3D19,
                           Panel3D20, Panel3D21, Panel3D22, Panel3D24, Panel3D25};
    addPopupControls(popups, Option3D1, Panel3D1, Command3D1, Image3, Label2);
}

// ---- Load, activation, unload ----------------------------------------------------------------

void OrderingWindow::load()
{
    // The presidents list's taller layout is part of its design: it is laid out before the
    // frame fits the panel to the window.
    if (mode().presidentPictures)
        layOutPresidentsList();
    loadFrameStart();
    m_ctx.state.ActivityMode = qint16(m_list);
    disableLauncherButtons({25, 26, 27, 28, mode().ownLauncherButton});
    m_ctx.state.PictureSwitch = 0;
    Option3D1[0]->select();
    Timer1->stop();
    Panel3D20->setForeColor(paletteColor(PaletteLightMagenta));
    showResultPanels(false);
    layoutForMode();
    loadIntroPicture();
    if (mode().presidentPictures) {
        Check3D1->show();
        layoutPictureArea(true);
        Check3D1->setChecked(false);
        Check3D1->setChecked(true);
    }
    showInstructions();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (Panel3D* p :
         {Panel3D2, Panel3D3, Panel3D4, Panel3D8, Panel3D9, Panel3D13, Panel3D14, Panel3D15,
          Panel3D16, Panel3D17, Panel3D18, Panel3D19, Panel3D20, Panel3D22, Panel3D24})
        p->setBackColor(face);
    loadFrameEnd();
}

void OrderingWindow::layoutForMode()
{
    const OrderingMode& m = mode();
    for (Panel3D* slot : Panel3D1)
        slot->setBackColor(m.slotBackground);
    if (!m.iconFile.isEmpty()) {
        const QString path = m_ctx.folder.find(m.iconFile);
        QIcon icon(path);
        if (!path.isEmpty() && !icon.isNull()) {
            setWindowIcon(icon);
            m_iconFile = m.iconFile;
        }
    }
    if (!m.presidentPictures) {
        toolbar2()->setButtonEnabled(SidePictureButton, false);
        m_actions.pictures->setVisible(false);
        m_actions.viewPresidents->setVisible(false);
        return;
    }
    m_newPresident = readNewPresidentFile(m_ctx.folder).record;
    m_facts = PresidentFacts::fromNewPresident(m_newPresident);
    loadPresidentPictures();
}

// The presidents list: a taller bottom bar, the columns moved up to make room.
void OrderingWindow::layOutPresidentsList()
{
    growBy(Panel3D12, 90);
    for (QWidget* w : {Panel3D2, Panel3D3, Panel3D9, Panel3D13, Panel3D8})
        growBy(w, PresidentsGrowth);
    for (QWidget* w : {Panel3D2, Panel3D10, Panel3D11, Panel3D5})
        moveBy(w, -PresidentsShift);
    for (QWidget* w : {Panel3D18, Panel3D19, Panel3D20})
        moveBy(w, PresidentsShift);
    Panel3D16->resize(Panel3D16->width(), twipsToPx(715));
    Check3D1->move(Check3D1->x(), int(Panel3D8->height() * 0.85));
}

void OrderingWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    wallpaper()->setGeometry(rect());
    shared::runEvents();
    Panel3D12->show();
    applyStatusCaption();
    m_hall.reload(m_ctx.folder);
    focusStart();
    shared::pointerNormal(m_ctx);
}

void OrderingWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round.clearAll();
    m_report.clear();
    m_hall.entries = HallEntries{};
    m_hall.unsaved = false;
    m_newPresident = {};
    m_timerAnswer.clear();
    m_ctx.state.PictureStyle = 0;
}

void OrderingWindow::unload()
{
    stopTimer();
    Panel3D24->hide();
    hideIntroPicture();
    Image1->clearPicture();
    for (ImageBox* box : Image3)
        box->clearPicture();
    ActivityFrame::unload();
    m_ctx.state.ActivityMode = 0;
    m_ctx.state.PictureSwitch = 99;
}

void OrderingWindow::applyPanelColor(QWidget* panel, const QColor& color)
{
    ActivityFrame::applyPanelColor(panel, color);
    if (auto* p = qobject_cast<Panel3D*>(panel))
        p->setBackColor(color);
}

void OrderingWindow::closeOnLoadError()
{
    // After a list failed to load, the window closes as soon as Exit gets the focus, asking
    // nothing about the colour.
    if (!m_loadFailed)
        return;
    PanelColorChanged = 0;
    QTimer::singleShot(0, this, [this] { close(); });
}

bool OrderingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command3 && event->type() == QEvent::FocusIn)
        closeOnLoadError();
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < PresidentPictureCount; ++i)
            if (watched == Label2[std::size_t(i)]) {
                showPresidentFacts(i);
                return true;
            }
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool OrderingWindow::windowKeyDown(QKeyEvent* event)
{
    applyStatusCaption();
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QPushButton* target = focused && focused->isEnabled() ? focused : Command2;
        if (target->isEnabled() && !target->isHidden() && event->modifiers() == Qt::NoModifier) {
            target->click();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape && !Panel3D22->isHidden()) {
        // Esc on the intro picture takes it away; it does not close the window.
        hideIntroPicture();
        return true;
    }
    if (key == Qt::Key_F2) {
        showEnlargedPicture();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- The round -----------------------------------------------------------------------------

void OrderingWindow::startRound()
{
    hideIntroPicture();
    // From the first round on, F2 in the presidents list enlarges the held president.
    m_introMarked = false;
    buildReportGrid();
    m_actions.start->setEnabled(false);
    m_actions.gameOptions->setEnabled(false);
    Command2->setEnabled(false);
    setCheckEnabled(true);
    Command7->hide();
    m_actions.viewPresidents->setEnabled(false);
    const int previousSize = m_round.beginStart();
    Command1->hide();
    m_actions.report->setEnabled(false);
    Command4->show();
    if (!Panel3D17->isHidden())
        closePerformanceReport(true);
    Panel3D16->setFloodPercent(0);
    Command4->setText(CheckCaption);
    clearPreviousRound(previousSize);
    if (m_round.timerOn() && !askTimer())
        return;

    const OrderingListData list = readOrderingList(m_ctx.folder, m_list, &m_newPresident);
    if (!list.ok()) {
        shared::showLoadingError(
            m_ctx,
            RecordProblem{list.error->entry, list.error->describe()}.place(listFileName(m_list)));
        m_ctx.state.ActivityMode = ProgramState::LoadError;
        m_loadFailed = true;
        m_actions.start->setEnabled(false);
        m_actions.gameOptions->setEnabled(false);
        setCheckEnabled(false);
        return;
    }
    m_round.deal(list, *m_ctx.services.random);
    const int size = m_round.listSize();
    for (int i = 0; i < PresidentPictureCount; ++i)
        Label2[std::size_t(i)]->setText(screenText(list.names.value(i) + CR + list.notes.value(i)));
    Command3D1[MaxListSize - 1]->setVisible(size == MaxListSize);
    Panel3D1[MaxListSize - 1]->setVisible(size == MaxListSize);
    Panel3D1[MaxListSize - 1]->setEnabled(size == MaxListSize);
    for (int i = 0; i < size; ++i) {
        Panel3D1[std::size_t(i)]->setEnabled(true);
        Panel3D1[std::size_t(i)]->setForeColor(paletteColor(PaletteBlack));
        Panel3D1[std::size_t(i)]->setCaption(m_round.slotName(i + 1));
        Command3D1[std::size_t(i)]->setEnabled(true);
    }
    setCheckEnabled(true);
    Panel3D3->setForeColor(paletteColor(m_round.heldNameColor()));
    Panel3D3->setFontSize(HeldNamePoints);
    setHeldText(m_round.heldName());
    if (m_pictureOption == 1)
        fitPresidentPicture();
    m_actions.timer->setEnabled(false);
    Frame1->setEnabled(false);
    if (m_round.timerOn()) {
        Panel3D4->show();
        Timer1->start(TimerIntervalMs);
    } else {
        stopTimer();
    }
    Command4->setFocus();
}

void OrderingWindow::clearPreviousRound(int previousSize)
{
    for (int i = 0; i < previousSize && i < MaxListSize; ++i) {
        setButtonMark(i, ordinalCaption(i), PaletteBlack, false);
        Panel3D1[std::size_t(i)]->setCaption(QString());
    }
    showResultPanels(false);
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    Panel3D14->setCaption(QString());
}

bool OrderingWindow::askTimer()
{
    Label8->clear();
    setHeldText(QString());
    Panel3D4->setFloodPercent(0);
    const QString answer = quiz::askTimerAnswer(m_ctx, m_timerAnswer);
    if (answer.isEmpty()) {
        // No round: the timer turns Off.
        m_round.cancelStart();
        Option3D1[0]->select();
        setCheckEnabled(false);
        m_actions.start->setEnabled(true);
        m_actions.gameOptions->setEnabled(true);
        Command2->setEnabled(true);
        Command2->setFocus();
        return false;
    }
    m_round.clock().start(answer);
    Panel3D4->setFloodPercent(m_round.clock().startFill());
    return true;
}

void OrderingWindow::placeClick(int index)
{
    const PlaceOutcome outcome = m_round.place(index);
    switch (outcome.kind) {
    case PlaceOutcome::Kind::Ignored:
        return;
    case PlaceOutcome::Kind::WarnContinue:
        warnContinue(m_ctx);
        return;
    case PlaceOutcome::Kind::Placed:
    case PlaceOutcome::Kind::Swapped:
        break;
    }
    if (outcome.buttonsReset)
        resetButtonColors();
    if (outcome.moveCounted)
        Panel3D14->setCaption(QString::number(m_round.moveCount()));
    Panel3D* slot = Panel3D1[std::size_t(outcome.slot - 1)];
    slot->setForeColor(paletteColor(PaletteBlack));
    slot->setCaption(m_round.slotName(outcome.slot));
    setHeldText(m_round.heldName());
    Panel3D16->setFloodPercent(m_round.accuracy());
    if (m_pictureOption == 1)
        fitPresidentPicture();
}

void OrderingWindow::checkClick()
{
    hideIntroPicture();
    const bool marked = m_round.phase() == RoundPhase::Marked;
    if (m_round.phase() == RoundPhase::None)
        return;
    const CheckOutcome outcome = m_round.checkClick();
    if (marked)
        clearMarks();
    else
        showMarks(outcome);
    runEvents(outcome);
    if (outcome.allCorrect)
        endRoundControls();
}

void OrderingWindow::showMarks(const CheckOutcome& outcome)
{
    for (std::size_t i = 0; i < outcome.positions.size(); ++i) {
        const PositionMark& p = outcome.positions[i];
        setButtonMark(int(i), markText(p.mark), markPalette(p.mark), true);
        Panel3D1[i]->setForeColor(paletteColor(markPalette(p.mark)));
        Panel3D1[i]->setCaption(p.slotText);
    }
    if (outcome.allCorrect) {
        showAllCorrect();
        return;
    }
    showResultPanels(true);
    Panel3D18->setCaption(m_round.correctLine());
    Panel3D19->setCaption(m_round.wrongLine());
    Panel3D20->setCaption(m_round.blankLine());
    Command4->setText(ContinueCaption);
    if (!m_round.timedOut()) {
        m_actions.resume->setVisible(true);
        m_actions.check->setVisible(false);
        toolbar2()->setButtonEnabled(SideCheckButton, false);
    }
}

void OrderingWindow::clearMarks()
{
    m_actions.check->setVisible(true);
    m_actions.resume->setVisible(false);
    toolbar2()->setButtonEnabled(SideCheckButton, true);
    Command4->setText(CheckCaption);
    showResultPanels(false);
    for (int i = 0; i < m_round.listSize(); ++i)
        setButtonMark(i, ordinalCaption(i), PaletteBlack, false);
}

void OrderingWindow::showAllCorrect()
{
    m_actions.start->setEnabled(true);
    m_actions.gameOptions->setEnabled(true);
    Command2->setEnabled(true);
    setCheckEnabled(false);
    Frame1->setEnabled(true);
    m_actions.timer->setEnabled(true);
    stopTimer();
    Panel3D3->setForeColor(paletteColor(m_round.heldNameColor()));
    setHeldText(OrderingRound::allCorrectText(m_list));
    Panel3D16->setFloodPercent(m_round.accuracy());
    if (m_list == OrderingList::Presidents) {
        hidePresidentPictures();
        if (Check3D1->isChecked()) {
            showViewPresidents();
            m_actions.viewPresidents->setEnabled(true);
        }
    }
}

// The controls after either ending of a round.
void OrderingWindow::endRoundControls()
{
    m_actions.start->setEnabled(true);
    m_actions.gameOptions->setEnabled(true);
    Command2->setEnabled(true);
    setCheckEnabled(false);
    Command4->setText(CheckCaption);
    Command4->hide();
    Command1->show();
    m_actions.report->setEnabled(true);
    m_actions.check->setVisible(true);
    m_actions.resume->setVisible(false);
    Frame1->setEnabled(true);
    m_actions.timer->setEnabled(true);
    focusStart();
}

void OrderingWindow::runEvents(const CheckOutcome& outcome)
{
    for (RoundEvent e : outcome.events) {
        switch (e) {
        case RoundEvent::PlayCorrectSound:
            shared::playCorrectSound(m_ctx);
            break;
        case RoundEvent::PlayIncorrectSound:
            shared::playIncorrectSound(m_ctx);
            break;
        case RoundEvent::RecordRound:
            stopTimer();
            recordRound(m_ctx, m_round, m_report, m_hall);
            focusStart();
            break;
        }
    }
}

void OrderingWindow::tickTimer()
{
    const TickOutcome out = m_round.tick();
    if (out.tick.label.isEmpty())
        return;
    Panel3D4->setFontSize(ClockPoints);
    Label8->setText(out.tick.label);
    if (out.tick.fill)
        Panel3D4->setFloodPercent(*out.tick.fill);
    if (!out.tick.timedOut)
        return;
    // The time-out: the timer stops first, so no tick runs inside the boxes that follow.
    stopTimer();
    const CheckOutcome& outcome = out.timeOut;
    setHeldText(QString());
    if (outcome.marked)
        showMarks(outcome);
    else
        clearMarks();
    if (!outcome.allCorrect)
        Panel3D16->setFloodPercent(m_round.accuracy());
    Command4->setText(CheckCaption);
    runEvents(outcome);
    endRoundControls();
}

void OrderingWindow::stopTimer()
{
    if (Timer1)
        Timer1->stop();
}

void OrderingWindow::setHeldText(const QString& text)
{
    Panel3D3->setCaption(text);
}

void OrderingWindow::showResultPanels(bool show)
{
    for (Panel3D* p : {Panel3D18, Panel3D19, Panel3D20})
        p->setVisible(show);
}

void OrderingWindow::showInstructions()
{
    if (m_round.allNamesDisplayed()) {
        setHeldText(QString());
        return;
    }
    Panel3D3->setForeColor(paletteColor(PaletteBlack));
    Panel3D3->setFontSize(InstructionPoints);
    setHeldText(orderingInstructions());
}

void OrderingWindow::setAllNamesDisplayed(bool all)
{
    if (m_round.setAllNamesDisplayed(all))
        showInstructions();
    m_actions.allNames->setChecked(all);
    m_actions.oneName->setChecked(!all);
}

void OrderingWindow::setCheckEnabled(bool enabled)
{
    Command4->setEnabled(enabled);
    m_actions.check->setEnabled(enabled);
    toolbar2()->setButtonEnabled(SideCheckButton, enabled);
}

void OrderingWindow::resetButtonColors()
{
    for (int i = 0; i < m_round.listSize(); ++i)
        Command3D1[std::size_t(i)]->setForeColor(paletteColor(PaletteBlack));
}

void OrderingWindow::setButtonMark(int index, const QString& caption, int paletteIndex, bool marked)
{
    Command3D* b = Command3D1[std::size_t(index)];
    b->setText(caption);
    b->setForeColor(paletteColor(paletteIndex));
    // A marked button stands out: bold and pressed in.
    QFont f = b->font();
    f.setBold(marked);
    b->setFont(f);
    b->setFlat(false);
    b->setDown(marked);
}

// ---- Timer option --------------------------------------------------------------------------

void OrderingWindow::timerOptionClicked(int index)
{
    hideIntroPicture();
    m_round.setTimerOn(index == 1);
    if (index == 1) {
        Panel3D4->show();
        Panel3D4->setFloodPercent(0);
    } else {
        Panel3D4->hide();
    }
    m_actions.timer->setChecked(m_round.timerOn());
}

// ---- Report and hall of fame ---------------------------------------------------------------

void OrderingWindow::resetGrid(const QStringList& headers, int rows)
{
    Grid1->clear();
    Grid1->setColumnCount(int(headers.size()));
    Grid1->setRowCount(rows);
    Grid1->setHorizontalHeaderLabels(headers);
    // The header and ten rows fit the grid without scrolling; more rows scroll.
    const int width = Grid1->width() - 4;
    Grid1->horizontalHeader()->setFixedHeight(std::max(1, int(Grid1->height() * 0.1)));
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setDefaultSectionSize(std::max(1, int(Grid1->height() * 0.085)));
    for (int c = 0; c < int(headers.size()); ++c)
        Grid1->setColumnWidth(c, int(width * (c == 4 ? 0.225 : 0.185)));
}

void OrderingWindow::buildReportGrid()
{
    if (!Command9->isHidden()) {
        Panel3D17->setCaption(ReportCaption);
        Command8->setText(ViewHallCaption);
        Command9->hide();
    }
    const auto& rows = m_report.rows();
    resetGrid({QStringLiteral("Attempt No."), QStringLiteral("No. of Names"),
               QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time")},
              std::max(10, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 5 && c < int(rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            Grid1->setItem(r, c, item);
        }
}

void OrderingWindow::showPerformanceReport()
{
    m_actions.report->setCheckable(true);
    m_actions.report->setChecked(true);
    m_cancel = Command5;
    hideIntroPicture();
    buildReportGrid();
    Command8->setEnabled(m_hall.canBeViewed());
    Panel3D17->show();
    Panel3D17->raise();
    setCheckEnabled(false);
    m_actions.viewPresidents->setEnabled(false);
    Command5->setFocus();
}

void OrderingWindow::closePerformanceReport(bool keepStartDisabled)
{
    m_actions.report->setChecked(false);
    m_cancel = Command3;
    Panel3D17->hide();
    if (Panel3D17->caption() == HallCaption) {
        Panel3D17->setCaption(ReportCaption);
        Command8->setText(ViewHallCaption);
        Command9->hide();
    }
    if (keepStartDisabled)
        return;
    if (m_list == OrderingList::Presidents)
        m_actions.viewPresidents->setEnabled(true);
    m_pictureState = PictureIdle;
    Command2->setEnabled(true);
    Command2->setFocus();
}

void OrderingWindow::toggleHallOfFameView()
{
    if (Panel3D17->caption() != HallCaption) {
        Panel3D17->setCaption(HallCaption);
        Command8->setText(ViewReportCaption);
        Command9->show();
        if (m_hall.canBeViewed()) {
            resetGrid({QStringLiteral("Date"), QStringLiteral("Ranking"), QStringLiteral("Name"),
                       QStringLiteral("Accuracy"), QStringLiteral("Time")},
                      HallPlaces);
            int row = 0;
            for (int i = 0; i < HallPlaces; ++i) {
                const HallEntry& e = m_hall.entries[std::size_t(i)];
                if (e.date.isEmpty())
                    continue;
                const QStringList cells{e.date, QString::number(i + 1), e.name, e.accuracy, e.time};
                for (int c = 0; c < 5; ++c) {
                    auto* item = new QTableWidgetItem(cells[c]);
                    item->setTextAlignment(Qt::AlignCenter);
                    Grid1->setItem(row, c, item);
                }
                ++row;
            }
        }
    } else {
        Panel3D17->setCaption(ReportCaption);
        Command8->setText(ViewHallCaption);
        Command9->hide();
        buildReportGrid();
    }
    Command5->setFocus();
}

void OrderingWindow::clearHallEntries()
{
    if (clearHallOfFame(m_ctx, m_hall)) {
        buildReportGrid();
        Command8->setEnabled(false);
    }
    Command5->setFocus();
}

// ---- Pictures ------------------------------------------------------------------------------

void OrderingWindow::buildPictureArea()
{
    Panel3D22 = makePanel(Panel3D12, QStringLiteral("Panel3D22"));
    Panel3D22->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D22->setFontSize(8);
    Panel3D22->setFontBold(true);
    Panel3D22->hide();
    Image1 = new ImageBox(Panel3D22);
    Image1->setObjectName(QStringLiteral("Image1"));
    connect(Image1, &ImageBox::mouseDown, this, [this](Qt::MouseButton button, const QPoint&) {
        if (button == Qt::RightButton)
            showEnlargedPicture();
        else if (button == Qt::LeftButton)
            hideIntroPicture();
    });

    Panel3D24 = makePanel(Panel3D12, QStringLiteral("Panel3D24"));
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    Panel3D24->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D24->hide();
    for (int i = 0; i < PresidentPictureCount; ++i) {
        auto* box = new ImageBox(Panel3D24);
        box->setObjectName(indexedName("Image3", i));
        box->setBorder(true);
        box->hide();
        connect(box, &ImageBox::clicked, this, [this, i] { showPresidentFacts(i); });
        Image3[std::size_t(i)] = box;
        auto* caption = new QLabel(Panel3D24);
        caption->setObjectName(indexedName("Label2", i));
        caption->setAlignment(Qt::AlignCenter);
        caption->resize(twipsToPx(2200), twipsToPx(725));
        caption->hide();
        caption->installEventFilter(this);
        Label2[std::size_t(i)] = caption;
    }
    Panel3D25 = makePanel(Panel3D24, QStringLiteral("Panel3D25"));
    place(Panel3D25, 60, 62, 9160, 6730);
    Panel3D25->hide();
    Command10 =
        makeCommand(Panel3D24, QStringLiteral("Command10"), galleryPageCaption(GalleryPage::First));
    Command6 = makeCommand(Panel3D24, QStringLiteral("Command6"), QStringLiteral("&Close"));
    Command6->setEnabled(false);
    connect(Command10, &QPushButton::clicked, this, &OrderingWindow::showGalleryPage);
    connect(Command6, &QPushButton::clicked, this, &OrderingWindow::closeGallery);
}

void OrderingWindow::loadPresidentPictures()
{
    const auto& table = presidentPictureTable();
    for (int i = 0; i < m_facts.pictureCount(); ++i) {
        ImageBox* box = Image3[std::size_t(i)];
        const QString path = m_ctx.folder.find(table[std::size_t(i)].stem + QStringLiteral(".bmp"));
        QPixmap picture;
        // A missing picture leaves an empty box.
        if (!path.isEmpty())
            picture.load(path);
        box->setStretch(false);
        box->setPicture(picture);
        box->hide();
        Label2[std::size_t(i)]->hide();
    }
}

void OrderingWindow::loadIntroPicture()
{
    m_intro = chooseIntroPicture(m_list, m_facts.sixteenthInUse, *m_ctx.services.random);
    if (m_list == OrderingList::Presidents && !m_facts.sixteenthInUse)
        m_ctx.state.PictureStyle = 9;
    const QString path = m_ctx.folder.find(m_intro.stem + QStringLiteral(".bmp"));
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path)) {
        // No picture: no intro panel; Esc keeps closing the window.
        Panel3D22->hide();
        return;
    }
    Image1->setStretch(false);
    Image1->setPicture(picture);
    layoutIntroPicture();
    Panel3D22->show();
    Panel3D22->raise();
    m_introMarked = true;
    m_cancel = nullptr;
}

void OrderingWindow::layoutIntroPicture()
{
    m_ctx.state.IntroPictureShrink = qint16(m_intro.shrinkTwips);
    const int shrink = twipsToPx(m_intro.shrinkTwips);
    const QSize natural = Image1->naturalSize();
    const QSize size(std::max(1, natural.width() - shrink), std::max(1, natural.height() - shrink));
    Image1->setStretch(true);
    Panel3D22->setCaption(m_intro.caption);
    // Wide enough for its caption as well: the picture is centred under it.
    const int captionWidth = QFontMetrics(Panel3D22->font()).horizontalAdvance(m_intro.caption);
    const int w = std::max(size.width() + twipsToPx(100), captionWidth + twipsToPx(240));
    const int h = size.height() + twipsToPx(360);
    const int lift = twipsToPx(m_intro.stem == QLatin1String("jes2") ? 615 : 815);
    const int left = Panel3D12->width() / 2 - w / 2 - twipsToPx(15);
    const int top = std::max(0, Panel3D12->height() / 2 - h / 2 - lift);
    Panel3D22->setGeometry(left, top, w, h);
    Image1->setGeometry((w - size.width()) / 2, twipsToPx(300), size.width(), size.height());
}

// Puts the intro panel away; until a round starts, F2 still enlarges the intro picture.
void OrderingWindow::hideIntroPicture()
{
    if (!Panel3D22 || Panel3D22->isHidden())
        return;
    Panel3D22->hide();
    Panel3D22->setCaption(QStringLiteral(" "));
    m_cancel = Command3;
}

void OrderingWindow::pictureCheckClicked()
{
    m_pictureOption = Check3D1->isChecked() ? 1 : 2;
    m_narrowNamePanel = Check3D1->isChecked();
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    layoutPictureArea(m_pictureOption == 1);
    if (m_pictureOption == 1 && Panel3D3->caption().startsWith(QLatin1String("ALL CORRECT"))) {
        showViewPresidents();
        m_actions.viewPresidents->setEnabled(true);
    } else if (m_pictureOption == 2) {
        Command7->hide();
    }
}

// Pictures on: the picture area takes the left part of the held-name panel's place.
void OrderingWindow::layoutPictureArea(bool on)
{
    if (m_heldPanelDesign.isNull()) {
        m_heldPanelDesign = Panel3D3->geometry();
        m_resultLineDesign = Panel3D18->geometry();
    }
    const QRect held = m_heldPanelDesign;
    Check3D1->setText(on ? QStringLiteral("&Picture On") : QStringLiteral("&Picture Off"));
    m_actions.pictures->setChecked(on);
    if (!on) {
        Panel3D3->setGeometry(held);
        Panel3D24->hide();
    } else {
        const int pictureWidth = int(held.width() * 0.4);
        if (m_narrowNamePanel) {
            Panel3D3->setGeometry(held.x() + pictureWidth, held.y(), held.width() - pictureWidth,
                                  held.height());
            m_narrowNamePanel = false;
        }
        Panel3D24->setBevelOuter(Bevel::None);
        Panel3D24->setBevelInner(Bevel::None);
        Panel3D24->setBackColor(Panel3D9->backColor());
        Panel3D24->setGeometry(Panel3D2->x() + held.x(), Panel3D2->y() + held.y(), pictureWidth,
                               held.height());
        Panel3D24->show();
        Panel3D24->raise();
        Command10->hide();
        Command6->hide();
    }
    // The three results share the held-name panel's width inside its border, each as much as
    // its text needs. Beside the picture the panel is too narrow for them on one line: each
    // breaks after its "=" and grows upward to two lines.
    const QRect inside = Panel3D3->innerRect();
    QRect line = m_resultLineDesign;
    line.moveBottom(std::min(line.bottom(), inside.bottom()));
    if (on)
        line.setTop(line.bottom() + 1 - (2 * Panel3D18->fontMetrics().lineSpacing() + 2));
    const std::array results{Panel3D18, Panel3D19, Panel3D20};
    const std::array<QString, 3> widest =
        on ? std::array<QString, 3>{QStringLiteral("Correct ="), QStringLiteral("Wrong ="),
                                    QStringLiteral("Blank =")}
           : std::array<QString, 3>{QStringLiteral("Correct = 16"), QStringLiteral("Wrong = 16"),
                                    QStringLiteral("Blank = 16")};
    std::array<int, 3> needs{};
    for (std::size_t c = 0; c < 3; ++c)
        needs[c] = results[c]->fontMetrics().horizontalAdvance(widest[c]) + 1;
    const int total = needs[0] + needs[1] + needs[2];
    int left = inside.x();
    for (std::size_t c = 0; c < 3; ++c) {
        const int width = c == 2 ? inside.right() + 1 - left : inside.width() * needs[c] / total;
        results[c]->setWordWrap(on);
        results[c]->setGeometry(left, line.y(), width, line.height());
        left += width;
    }
    if (on && !Command7->isHidden())
        showViewPresidents();
    if (on && m_round.heldIndex() > 0 && !m_round.notesShown())
        fitPresidentPicture();
}

void OrderingWindow::showViewPresidents()
{
    const QRect area = Panel3D24->geometry();
    const QFontMetrics fm = Command7->fontMetrics();
    const int room = twipsToPx(120);
    const int width =
        std::min(area.width() - room,
                 std::max(fm.horizontalAdvance(Command7->text()) + 3 * room, area.width() * 4 / 5));
    const int height =
        std::min(area.height() - room, std::max(fm.height() + room, area.height() / 4));
    Command7->setGeometry(area.x() + (area.width() - width) / 2,
                          area.y() + (area.height() - height) / 2, width, height);
    Command7->show();
    Command7->raise();
}

void OrderingWindow::hidePresidentPictures()
{
    for (ImageBox* box : Image3)
        box->hide();
}

void OrderingWindow::fitPresidentPicture()
{
    if (m_pictureState == FactsOpen || Panel3D3->caption().isEmpty() ||
        m_list != OrderingList::Presidents)
        return;
    const int index = std::clamp(m_round.heldPosition(), 0, PresidentPictureCount - 1);
    ImageBox* picture = Image3[std::size_t(index)];
    const QSize natural = picture->naturalSize();
    const QSize area(int(pxToTwips(Panel3D24->width())), int(pxToTwips(Panel3D24->height())));
    const QSize fitted = fitPictureToArea(
        QSize(int(pxToTwips(natural.width())), int(pxToTwips(natural.height()))), area);
    picture->setStretch(true);
    const QSize px(twipsToPx(fitted.width()), twipsToPx(fitted.height()));
    picture->setGeometry(Panel3D24->width() / 2 - px.width() / 2,
                         Panel3D24->height() / 2 - px.height() / 2, px.width(), px.height());
    hidePresidentPictures();
    picture->show();
}

void OrderingWindow::showPresidentFacts(int index)
{
    if (!m_facts.hasFacts(index))
        return;
    shared::pointerBusy(m_ctx);
    if (m_pictureState == GalleryShown) {
        // The cover hides the whole page, down to the gallery's buttons.
        const QRect inside = Panel3D24->innerRect();
        Panel3D25->setGeometry(inside.x(), inside.y(), inside.width(),
                               Command10->y() - twipsToPx(60) - inside.y());
        Panel3D25->setCaption(QString());
        Panel3D25->show();
        Panel3D25->raise();
    } else {
        m_pictureState = FactsOpen;
        Panel3D24->setCaption(QStringLiteral(" Enlarging Picture"));
    }
    const PresidentPicture& entry = presidentPictureTable()[std::size_t(index)];
    m_ctx.state.PictureName = entry.stem;
    m_ctx.state.PictureCaption = entry.fullName;
    m_ctx.state.PictureSubtitle = m_facts.subtitle(index);
    m_ctx.state.PictureStyle = 2;
    showPicturePopup();
    if (m_pictureState == FactsOpen) {
        m_pictureState = Refitting;
        fitPresidentPicture();
        Panel3D24->setCaption(QStringLiteral("Picture Area"));
        m_pictureState = PictureIdle;
    }
    Panel3D25->hide();
}

void OrderingWindow::showEnlargedPicture()
{
    if (m_list == OrderingList::Presidents && !m_introMarked) {
        if (m_pictureOption == 1 && !Panel3D3->caption().isEmpty())
            showPresidentFacts(m_round.heldPosition());
        return;
    }
    if (m_intro.stem.isEmpty())
        return;
    shared::pointerBusy(m_ctx);
    m_ctx.state.PictureName = m_intro.stem;
    m_ctx.state.PictureCaption = m_intro.caption;
    showPicturePopup();
}

void OrderingWindow::showPicturePopup()
{
    {
        PicturePopup popup(m_ctx, this);
        showModal(m_ctx, &popup);
    }
    // The pop-up's closing activates the window again.
    activate();
}

void OrderingWindow::toggleGalleryMenus()
{
    for (QAction* a : {m_actions.panelColor, m_actions.timer, m_actions.pictures, m_actions.report})
        a->setEnabled(!a->isEnabled());
}

void OrderingWindow::openGallery()
{
    if (m_list == OrderingList::Presidents)
        toggleGalleryMenus();
    m_actions.report->setEnabled(false);
    Command3->setEnabled(false);
    m_actions.start->setEnabled(false);
    m_actions.gameOptions->setEnabled(false);
    Command2->setEnabled(false);
    Panel3D24->setCaption(QString());
    Panel3D24->setBackColor(Panel3D9->backColor());
    Panel3D24->setBevelOuter(Bevel::Raised);
    Panel3D24->setBevelInner(Bevel::Inset);
    Panel3D24->setGeometry(0, 0, Panel3D12->width(), Panel3D12->height());
    const int buttonTop = Panel3D24->height() - twipsToPx(560);
    Command10->setGeometry(Panel3D24->width() / 2 - twipsToPx(1600), buttonTop, twipsToPx(1500),
                           twipsToPx(420));
    Command6->setGeometry(Panel3D24->width() / 2 + twipsToPx(100), buttonTop, twipsToPx(1500),
                          twipsToPx(420));
    Command10->show();
    Command6->show();
    Command6->setEnabled(true);
    m_nextPage = GalleryPage::First;
    showGalleryPage();
}

void OrderingWindow::showGalleryPage()
{
    m_cancel = Command6;
    Check3D1->setEnabled(false);
    Panel3D24->move(0, 0);
    Panel3D24->show();
    Panel3D24->raise();
    hidePresidentPictures();
    for (QLabel* caption : Label2)
        caption->hide();
    const double W = Panel3D12->width();
    // Two rows of three a page, the lower row starting under the pictures' tallest.
    const int rowHeight = (Panel3D24->height() - twipsToPx(700)) / 2;
    for (int i : galleryPageIndexes(m_nextPage, m_round.listSize())) {
        ImageBox* box = Image3[std::size_t(i)];
        QLabel* caption = Label2[std::size_t(i)];
        const int slot = i == 15 ? 3 : i % 6;
        const int top = twipsToPx(166) + (slot >= 3 ? rowHeight : 0);
        const int pictureHeight = std::min(box->height(), rowHeight - caption->height() - 10);
        const int pictureWidth = box->width() * pictureHeight / std::max(1, box->height());
        box->setGeometry(int(W * galleryLeftShare(i)), top, pictureWidth, pictureHeight);
        box->show();
        caption->move(box->x() + pictureWidth / 2 - caption->width() / 2,
                      top + pictureHeight + twipsToPx(100) / 2);
        caption->show();
    }
    m_nextPage = nextGalleryPage(m_nextPage);
    Command10->setText(galleryPageCaption(m_nextPage));
    m_pictureState = GalleryShown;
    Command6->setFocus();
}

void OrderingWindow::closeGallery()
{
    if (m_list == OrderingList::Presidents)
        toggleGalleryMenus();
    m_cancel = Command3;
    Panel3D24->hide();
    m_actions.start->setEnabled(true);
    m_actions.gameOptions->setEnabled(true);
    Check3D1->setEnabled(true);
    Command2->setEnabled(true);
    hidePresidentPictures();
    for (QLabel* caption : Label2)
        caption->hide();
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    Command3->setEnabled(true);
    focusStart();
    m_pictureState = PictureIdle;
    m_ctx.state.PictureStyle = 0;
    Command6->setEnabled(false);
    m_narrowNamePanel = true;
    layoutPictureArea(true);
    // Pictures are on after the gallery, whatever they were before.
    const QSignalBlocker quiet(Check3D1);
    Check3D1->setChecked(true);
    m_pictureOption = 1;
    m_actions.pictures->setChecked(true);
}

} // namespace korvel::ordering
