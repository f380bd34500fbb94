#include "HangmanWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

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
#include "widgets/ShapeWidget.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::wordgames {

namespace {
const QChar CR(13);
constexpr double kGallowsWidth = 4020;
constexpr double kGallowsHeight = 4949;
constexpr double kFigureTop = 465;
constexpr double kRopeStart = 210;
constexpr int kWalkSteps = 3800;
constexpr double kDropEnd = 9500;
const QString kGospelName = QStringLiteral("Gospel Related Words");
const QString kOtherName = QStringLiteral("Other Words");

// The figure's shapes Shape5..Shape20: kind and design rectangle inside the figure panel.
struct FigureShape {
    ShapeWidget::Kind kind;
    double left, top, width, height;
};
using K = ShapeWidget::Kind;
const FigureShape kFigure[16] = {
    {K::OvalOutline, 510, 35, 720, 906},    // Shape5 head
    {K::OvalOutline, 660, 279, 150, 139},   // Shape6 eye
    {K::OvalOutline, 930, 279, 150, 139},   // Shape7 eye
    {K::RectOutline, 840, 453, 60, 139},    // Shape8 nose
    {K::RectOutline, 705, 662, 315, 69},    // Shape9 mouth
    {K::Bar, 825, 900, 75, 1986},           // Shape10 body
    {K::Bar, 225, 1144, 615, 122},          // Shape11 left arm
    {K::Bar, 900, 1144, 615, 122},          // Shape12 right arm
    {K::OvalOutline, 90, 1080, 150, 192},   // Shape13 left hand
    {K::OvalOutline, 1515, 1080, 150, 192}, // Shape14 right hand
    {K::Bar, 525, 2763, 300, 122},          // Shape15 left hip
    {K::Bar, 900, 2763, 300, 122},          // Shape16 right hip
    {K::Bar, 525, 2886, 75, 836},           // Shape17 left leg
    {K::Bar, 1125, 2886, 75, 836},          // Shape18 right leg
    {K::OvalOutline, 270, 3669, 330, 244},  // Shape19 left foot
    {K::OvalOutline, 1125, 3669, 330, 244}, // Shape20 right foot
};

constexpr auto placeDesign = &setTwipsGeometry;
const auto panel = makePanel;
const auto option = makeOption;
const auto command = makeCommand;

ShapeWidget* shape(QWidget* parent, const QString& name, K kind, const QColor& color, double l,
                   double t, double w, double h)
{
    auto* s = new ShapeWidget(kind, color, parent);
    s->setObjectName(name);
    placeDesign(s, l, t, w, h);
    return s;
}
} // namespace

QList<int> HangmanWindow::stageShapes(int stage)
{
    // Indexes into figureShapes (Shape5 is index 0).
    switch (stage) {
    case 1:
        return {0};
    case 2:
        return {1, 2};
    case 3:
        return {3};
    case 4:
        return {4};
    case 5:
        return {5};
    case 6:
        return {6, 8};
    case 7:
        return {7, 9};
    case 8:
        return {10, 12, 14};
    case 9:
        return {11, 13, 15};
    default:
        return {};
    }
}

HangmanWindow::HangmanWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Hangman"), QStringLiteral("Label1"), QStringLiteral("Image1")},
                    parent)
{
    setWindowTitle(QStringLiteral("Hangman"));
    buildControls();
    buildMenus();
    load();
}

HangmanWindow::~HangmanWindow() = default;

// The content panels, the word level and the figure order.
void HangmanWindow::buildLevelAndOrderOptions()
{
    SSPanel19 = panel(this, QStringLiteral("SSPanel19"));
    placeDesign(SSPanel19, 1395, 622, 9960, 7333);
    SSPanel19->hide();
    Panel3D1 = panel(SSPanel19, QStringLiteral("Panel3D1"));
    Panel3D1->setBevelOuter(Bevel::Raised);
    Panel3D1->setBevelInner(Bevel::Inset);
    placeDesign(Panel3D1, 225, 218, 9495, 6944);

    // Word level
    Panel3D13 = panel(Panel3D1, QStringLiteral("Panel3D13"));
    placeDesign(Panel3D13, 300, 311, 2235, 1167);
    Frame3D1 = new Frame3D(QStringLiteral(" &Word Level"), Panel3D13);
    Frame3D1->setObjectName(QStringLiteral("Frame3D1"));
    placeDesign(Frame3D1, 90, 105, 2055, 923);
    const QString levels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("C.S.")};
    const double optionPos[6][2] = {{225, 302}, {840, 302}, {1400, 302},
                                    {225, 580}, {840, 580}, {1360, 575}};
    for (int i = 0; i < 6; ++i) {
        Option3D1[std::size_t(i)] = option(Frame3D1, "Option3D1", i, levels[i]);
        placeDesign(Option3D1[std::size_t(i)], optionPos[i][0], optionPos[i][1], i == 5 ? 665 : 540,
                    270);
    }

    // Figure order
    SSPanel11 = panel(Panel3D1, QStringLiteral("SSPanel11"));
    placeDesign(SSPanel11, 2670, 311, 2175, 1167);
    Frame1 = new Frame3D(QStringLiteral(" Hangman &Display"), SSPanel11);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeDesign(Frame1, 90, 105, 1995, 906);
    SSOption1[0] = option(Frame1, "SSOption1", 0, QStringLiteral("In Order"));
    // Both options start a little further left so "In Random Order" fits inside the frame.
    placeDesign(SSOption1[0], 120, 280, 1700, 270);
    SSOption1[1] = option(Frame1, "SSOption1", 1, QStringLiteral("In Random Order"));
    placeDesign(SSOption1[1], 120, 592, 1850, 270);
}

void HangmanWindow::buildTalliesAndMessages()
{
    // Tallies
    auto tally = [&](const QString& outer, const QString& caption, double left,
                     const QString& inner, double innerLeft, const QColor& color,
                     Panel3D*& outerPanel, Panel3D*& innerPanel) {
        outerPanel = panel(Panel3D1, outer);
        outerPanel->setCaption(caption);
        outerPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        outerPanel->setFontBold(true);
        placeDesign(outerPanel, left, 1622, left < 1000 ? 2235 : 2175, 853);
        innerPanel = panel(outerPanel, inner);
        innerPanel->setCaption(QStringLiteral("0"));
        innerPanel->setBevelInner(Bevel::Inset);
        innerPanel->setFontBold(true);
        innerPanel->setForeColor(color);
        placeDesign(innerPanel, innerLeft, 331, 1590, 366);
    };
    tally(QStringLiteral("SSPanel9"), QStringLiteral("Words Correct"), 300,
          QStringLiteral("SSPanel12"), 330, paletteColor(9), SSPanel9, SSPanel12);
    tally(QStringLiteral("SSPanel13"), QStringLiteral("Words Wrong"), 2670,
          QStringLiteral("SSPanel14"), 300, paletteColor(12), SSPanel13, SSPanel14);

    // Messages
    SSPanel8 = panel(Panel3D1, QStringLiteral("SSPanel8"));
    SSPanel8->setBevelInner(Bevel::Inset);
    SSPanel8->setFontSize(18);
    SSPanel8->setFontBold(true);
    SSPanel8->setWordWrap(true);
    placeDesign(SSPanel8, 300, 2701, 4545, 2091);
}

void HangmanWindow::buildLettersAndSlots()
{
    // Letter buttons and the big-letter panel over them
    Panel3D6 = panel(Panel3D1, QStringLiteral("Panel3D6"));
    placeDesign(Panel3D6, 375, 4914, 4410, 1062);
    const double lefts[13] = {75,   400,  730,  1060, 1390, 1730, 2060,
                              2390, 2715, 3045, 3375, 3700, 4030};
    for (int i = 0; i < 26; ++i) {
        Command3D* b = command(Panel3D6, indexedName("SSCommand1", i), QString(QChar(65 + i)));
        b->setFocusPolicy(Qt::NoFocus);
        placeDesign(b, lefts[i % 13], i < 13 ? 87 : 534, 300, 435);
        SSCommand1[std::size_t(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { guessLetter(i); });
    }
    SSPanel16 = panel(Panel3D6, QStringLiteral("SSPanel16"));
    SSPanel16->setFontSize(18);
    SSPanel16->setFontBold(true);
    placeDesign(SSPanel16, 60, 69, 4290, 923);
    SSPanel16->hide();

    // Letter slots, covered by the level caption until a word starts
    const double slotLefts[HangmanSlots] = {300,  795,  1305, 1800, 2295, 2805, 3300,
                                            3795, 4305, 4800, 5295, 5805, 6315};
    for (int p = 0; p < HangmanSlots; ++p) {
        Panel3D* s = panel(Panel3D1, indexedName("SSPanel3", p));
        s->setFontSize(18);
        s->setFontBold(true);
        s->setBevelInner(Bevel::Inset);
        // No border between the bevels: the 31-pixel slot then holds a whole 18-point "W".
        s->setBorderWidth(0);
        placeDesign(s, slotLefts[p], 6115, 465, 645);
        s->hide();
        SSPanel3[std::size_t(p)] = s;
    }
    SSPanel15 = panel(Panel3D1, QStringLiteral("SSPanel15"));
    SSPanel15->setFontBold(true);
    SSPanel15->setFontSize(11);
    placeDesign(SSPanel15, 300, 6115, 5970, 645);
    connect(SSPanel15, &Panel3D::clicked, SSPanel15, &QWidget::hide);

    SSPanel17 = panel(Panel3D1, QStringLiteral("SSPanel17"));
    SSPanel17->setFontBold(true);
    placeDesign(SSPanel17, 5520, 249, 3345, 295);
}

void HangmanWindow::buildGallows()
{
    const QColor black = paletteColor(0);
    // The gallows panel
    SSPanel7 = panel(Panel3D1, QStringLiteral("SSPanel7"));
    SSPanel7->setBevelInner(Bevel::Inset);
    placeDesign(SSPanel7, 5400, 622, kGallowsWidth, kGallowsHeight);
    gallowsShapes[0] = shape(SSPanel7, QStringLiteral("Shape1"), K::Bar, black, 45, 69, 120, 4424);
    gallowsShapes[1] = shape(SSPanel7, QStringLiteral("Shape2"), K::Bar, black, 150, 69, 2265, 157);
    gallowsShapes[2] =
        shape(SSPanel7, QStringLiteral("Shape3"), K::Bar, black, 2295, 209, 120, 203);
    SSPanel2_1 = panel(SSPanel7, QStringLiteral("SSPanel2_1"));
    SSPanel2_1->setBevelOuter(Bevel::Raised);
    placeDesign(SSPanel2_1, 45, 4494, 3615, 435);

    SSPanel18 = panel(SSPanel7, QStringLiteral("SSPanel18"));
    SSPanel18->setBevelOuter(Bevel::None);
    placeDesign(SSPanel18, 2280, 383, 165, 4059);
    Line1 = shape(SSPanel18, QStringLiteral("Line1"), K::Bar, black, 60, 0, 30, kRopeStart);
    SSPanel18->hide();

    SSPanel1 = panel(SSPanel7, QStringLiteral("SSPanel1"));
    SSPanel1->setBevelOuter(Bevel::None);
    SSPanel1->setFocusPolicy(Qt::StrongFocus);
    placeDesign(SSPanel1, 1507.5, kFigureTop, 1725, 3954);
    for (int k = 0; k < 16; ++k) {
        const FigureShape& f = kFigure[k];
        figureShapes[std::size_t(k)] = shape(SSPanel1, QStringLiteral("Shape%1").arg(k + 5), f.kind,
                                             black, f.left, f.top, f.width, f.height);
        figureShapes[std::size_t(k)]->hide();
    }

    SSPanel10 = panel(SSPanel7, QStringLiteral("SSPanel10"));
    SSPanel10->setCaption(QStringLiteral("Another Good Person Goes Free"));
    SSPanel10->setFontSize(18);
    SSPanel10->setFontBold(true);
    SSPanel10->setWordWrap(true);
    placeDesign(SSPanel10, 735, 1515, 2475, 2212);
    SSPanel10->hide();
}

// The grave shown for a lost word, and the Start and Exit buttons.
void HangmanWindow::buildGraveAndButtons()
{
    const QColor cyan = colorFromVb(0xFFFF00);
    SSPanel4 = panel(SSPanel7, QStringLiteral("SSPanel4"));
    SSPanel4->setBevelOuter(Bevel::None);
    placeDesign(SSPanel4, 600, 383, 2910, 4093);
    Shape4 = shape(SSPanel4, QStringLiteral("Shape4"), K::FilledOval, cyan, 315, 609, 2310, 1132);
    SSPanel6 = panel(SSPanel4, QStringLiteral("SSPanel6"));
    SSPanel6->setBevelOuter(Bevel::None);
    SSPanel6->setBackColor(cyan);
    placeDesign(SSPanel6, 330, 1115, 2280, 157);
    SSPanel5 = panel(SSPanel4, QStringLiteral("SSPanel5"));
    SSPanel5->setCaption(QStringLiteral("R. I. P."));
    SSPanel5->setFontSize(24);
    SSPanel5->setFontBold(true);
    SSPanel5->setBackColor(cyan);
    SSPanel5->setBevelOuter(Bevel::Raised);
    placeDesign(SSPanel5, 315, 1202, 2300, 2281);
    SSPanel4->hide();

    Command2 = command(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Start"));
    Command2->setBackColor(colorFromVb(0xC0C0C0));
    placeDesign(Command2, 7335, 5908, 730, 813);
    Command1 = command(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    Command1->setBackColor(colorFromVb(0xC0C0C0));
    placeDesign(Command1, 8235, 5908, 730, 813);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    connect(Command2, &QPushButton::clicked, this, &HangmanWindow::startWord);
    connect(Command1, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onWordLevelChosen(o->index()); });
    for (OptionButton* o : SSOption1)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onFigureOrderChosen(o->index()); });
}

void HangmanWindow::registerPopupControls()
{
    // Right clicks: everything but the word-set panel, the rope panel and the two buttons.
    QList<QWidget*> popups{wallpaper(), Frame1,     Frame3D1,  Panel3D1,  Panel3D6,  Panel3D13,
                           SSPanel1,    SSPanel2_1, SSPanel4,  SSPanel5,  SSPanel6,  SSPanel7,
                           SSPanel8,    SSPanel9,   SSPanel10, SSPanel11, SSPanel12, SSPanel13,
                           SSPanel14,   SSPanel15,  SSPanel16, SSPanel19};
    addPopupControls(popups, Option3D1, SSOption1, SSCommand1, SSPanel3);

    setSideButtons({panelColorButton(), soundButton(), helpButton(), exitButton()});

    m_frame.contentPanel = SSPanel19;
    m_frame.colorSlot = records::HangmanColorSlot;
    m_frame.startButton = Command2;
    m_frame.cancelButton = Command1;
    m_frame.helpContextId = 2005;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = 0;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {Panel3D1, SSPanel17, SSPanel1, SSPanel4,
                             SSPanel7, SSPanel18, SSPanel19};
    m_frame.fallbackColor = 0xC0C0C0;
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.savePrompt = QStringLiteral("Panel Color?");
    // The gallows post is black: a black panel would hide it.
    m_frame.refusesDefaultColor = true;
    m_frame.refusesColor = [](const QColor& c) { return c.rgb() == QColor(Qt::black).rgb(); };
}

void HangmanWindow::buildControls()
{
    buildLevelAndOrderOptions();
    buildTalliesAndMessages();
    buildLettersAndSlots();
    buildGallows();
    buildGraveAndButtons();
    registerPopupControls();
}

void HangmanWindow::buildMenus()
{
    const MenuBuilder b(this);
    HangmanActions& a = m_actions;
    mO = b.menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    b.add(mO, QStringLiteral("mOC"), QStringLiteral("Panel &Color"),
          [this] { changePanelColor(); });
    mO->addSeparator();
    QMenu* files = b.sub(mO, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    a.files = files->menuAction();
    QAction* gospel =
        b.add(files, QStringLiteral("mOFG"), QStringLiteral("&Gospel Related Words"), {}, true);
    QAction* other = b.add(files, QStringLiteral("mOFO"), QStringLiteral("&Other Words"), {}, true);
    gospel->setChecked(true);
    // The tick is ours to move: a click on the loaded set changes nothing.
    auto chooseSet = [this, gospel, other](bool toGospel) {
        QAction* chosen = toGospel ? gospel : other;
        QAction* previous = toGospel ? other : gospel;
        const HangmanWordSet set = toGospel ? HangmanWordSet::Gospel : HangmanWordSet::Other;
        if (m_lists.wordSet() == set) {
            chosen->setChecked(true);
            return;
        }
        previous->setChecked(false);
        chosen->setChecked(true);
        if (toGospel)
            loadGospelWordLists();
        else
            loadOtherWordLists();
        Option3D1[0]->select();
    };
    connect(gospel, &QAction::triggered, this, [chooseSet] { chooseSet(true); });
    connect(other, &QAction::triggered, this, [chooseSet] { chooseSet(false); });
    mO->addSeparator();
    QMenu* levels = b.sub(mO, QStringLiteral("mOW"), QStringLiteral("&Word Level"));
    a.wordLevel = levels->menuAction();
    const QString levelItems[] = {QStringLiteral("&1"), QStringLiteral("&2"),
                                  QStringLiteral("&3"), QStringLiteral("&4"),
                                  QStringLiteral("&5"), QStringLiteral("&Computer Selects")};
    for (int i = 0; i < 6; ++i)
        a.levels[std::size_t(i)] = b.add(
            levels, indexedName("mOW1", i), levelItems[i],
            [this, i] {
                uncheckWordLevels();
                m_actions.levels[std::size_t(i)]->setChecked(true);
                Option3D1[std::size_t(i)]->select();
            },
            true);
    QMenu* display = b.sub(mO, QStringLiteral("mOH"), QStringLiteral("&Hangman Display"));
    a.display = display->menuAction();
    a.inOrder = b.add(
        display, QStringLiteral("mOHO"), QStringLiteral("In &Order"),
        [this] { SSOption1[0]->select(); }, true);
    a.randomOrder = b.add(
        display, QStringLiteral("mOHR"), QStringLiteral("In &Random Order"),
        [this] { SSOption1[1]->select(); }, true);
    mO->addSeparator();
    a.start = b.add(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { startWord(); });
    a.next = b.add(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { startWord(); });
    a.next->setVisible(false);
    mO->addSeparator();
    b.add(mO, QStringLiteral("mOSND"), QStringLiteral("So&und"), [this] { showSoundSettings(); });
    mO->addSeparator();
    b.add(mO, QStringLiteral("mOE"), QStringLiteral("&Exit"), [this] { exitActivity(); });
    b.barItem(menuBar(), QStringLiteral("mH"), QStringLiteral("&Help"),
              [this] { showActivityHelp(); });
}

void HangmanWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({9, 26, 27});
    statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
    loadPanelColor();
    const QColor holder = defaultColor();
    for (Panel3D* p : {Panel3D6, Panel3D13, SSPanel2_1, SSPanel10, SSPanel11, SSPanel12, SSPanel9,
                       SSPanel13, SSPanel14, SSPanel15, SSPanel16, SSPanel18, SSPanel7, SSPanel8})
        p->setBackColor(holder);
    setMessage({QStringLiteral("Welcome to Hangman Click Start to Begin")}, 1);
    Option3D1[0]->select();
    SSOption1[0]->select();
    loadGospelWordLists();
    redockSideToolbars();
    shared::pointerNormal(m_ctx);
}

void HangmanWindow::activate()
{
    if (closeIfLoadFailed())
        return;
    centerContentPanel();
    wallpaper()->setGeometry(rect());
    SSPanel19->show();
    shared::pointerNormal(m_ctx);
}

void HangmanWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    restoreLauncherLayoutAfterResize();
}

void HangmanWindow::applyPanelColor(QWidget* panel, const QColor& color)
{
    ActivityFrame::applyPanelColor(panel, color);
    // The gallows and rope panels hold the holder colour as their own until a colour is chosen.
    if (auto* p = qobject_cast<Panel3D*>(panel))
        p->setBackColor(color);
}

void HangmanWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_game.clear();
    m_lists.clear();
    m_wordLevelOption = 0;
    m_randomFigureOrder = false;
    m_letterInputLocked = false;
}

void HangmanWindow::unload()
{
    // A walk-off or a drop in progress stops at its next step.
    m_closing = true;
    ActivityFrame::unload();
}

bool HangmanWindow::windowKeyDown(QKeyEvent* event)
{
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (!command && text.size() == 1 && text.at(0) >= QLatin1Char('a') &&
        text.at(0) <= QLatin1Char('z'))
        guessLetter(text.at(0).unicode() - 'a');
    return ActivityFrame::windowKeyDown(event);
}

// ---- Options -------------------------------------------------------------------------------

QString HangmanWindow::levelCaption(int option) const
{
    static const char* const lengths[] = {"4", "5", "6 or 7", "8 or 9", "10 or more"};
    if (option < 0 || option > 4)
        return QStringLiteral("Computer Randomly Selects from All Words");
    return QStringLiteral("Level %1 Word Level = %2 Letter Words")
        .arg(option + 1)
        .arg(QString::fromLatin1(lengths[option]));
}

void HangmanWindow::uncheckWordLevels()
{
    for (int i = 0; i < 6; ++i)
        m_actions.levels[std::size_t(i)]->setChecked(false);
}

void HangmanWindow::onWordLevelChosen(int index)
{
    m_wordLevelOption = qint16(std::clamp(index, 0, int(ComputerChoosesLevel)));
    uncheckWordLevels();
    m_actions.levels[std::size_t(m_wordLevelOption)]->setChecked(true);
    SSPanel15->setCaption(levelCaption(m_wordLevelOption));
    SSPanel15->show();
    SSPanel15->raise();
}

void HangmanWindow::onFigureOrderChosen(int index)
{
    m_randomFigureOrder = index == 1;
    m_actions.inOrder->setChecked(!m_randomFigureOrder);
    m_actions.randomOrder->setChecked(m_randomFigureOrder);
}

// ---- Word lists ----------------------------------------------------------------------------

void HangmanWindow::loadGospelWordLists()
{
    m_lists.loadGospel();
    m_game.clear();
    m_wordLevelOption = 0;
    m_letterInputLocked = false;
    SSPanel17->setCaption(kGospelName);
    showTallies();
    const QColor window = Text1->palette().color(QPalette::Base);
    for (Panel3D* s : SSPanel3) {
        s->hide();
        s->setBackColor(window);
    }
    Command2->setText(QStringLiteral("&Start"));
}

void HangmanWindow::loadOtherWordLists()
{
    SSPanel17->setCaption(kOtherName);
    const QColor window = Text1->palette().color(QPalette::Base);
    for (Panel3D* s : SSPanel3) {
        s->hide();
        s->setBackColor(window);
    }
    m_lists.loadOther();
}

// ---- The game ------------------------------------------------------------------------------

void HangmanWindow::setMessage(const QStringList& lines, int paletteIndex)
{
    SSPanel8->setForeColor(paletteColor(paletteIndex));
    SSPanel8->setCaption(lines.join(CR));
}

void HangmanWindow::setBigLetterColor(int paletteIndex)
{
    SSPanel16->setForeColor(paletteColor(paletteIndex));
}

void HangmanWindow::showTallies()
{
    SSPanel12->setCaption(QString::number(m_game.wordsSolved()));
    SSPanel14->setCaption(QString::number(m_game.wordsLost()));
}

double HangmanWindow::figureLeft() const
{
    return m_figureLeft;
}

double HangmanWindow::figureTop() const
{
    return m_figureTop;
}

void HangmanWindow::placeFigure(double left, double top)
{
    m_figureLeft = left;
    m_figureTop = top;
    // Design twips of the gallows panel, scaled to its present size.
    const double sx = SSPanel7->width() / double(twipsToPx(kGallowsWidth));
    const double sy = SSPanel7->height() / double(twipsToPx(kGallowsHeight));
    const QPoint at(int(left / kTwipsPerPixel * sx + 0.5), int(top / kTwipsPerPixel * sy + 0.5));
    if (SSPanel1->pos() != at)
        SSPanel1->move(at);
}

void HangmanWindow::setRopeEnd(double y)
{
    m_ropeEnd = y;
    const double sy = SSPanel7->height() / double(twipsToPx(kGallowsHeight));
    const int h = std::max(1, int(y / kTwipsPerPixel * sy + 0.5));
    if (Line1->height() != h)
        Line1->resize(Line1->width(), h);
}

void HangmanWindow::animationPause()
{
    if (m_animationStepMicros > 0)
        QThread::usleep(static_cast<unsigned long>(m_animationStepMicros));
}

void HangmanWindow::resetRound()
{
    SSPanel4->hide();
    SSPanel10->hide();
    for (ShapeWidget* s : figureShapes)
        s->hide();
    for (ShapeWidget* s : gallowsShapes)
        s->show();
    SSPanel2_1->show();
    placeFigure(m_figureLeft, kFigureTop);
    for (Command3D* b : SSCommand1) {
        b->setEnabled(true);
        b->setForeColor(paletteColor(0));
    }
    for (Panel3D* s : SSPanel3) {
        s->setCaption(QString());
        s->hide();
    }
    setMessage({QStringLiteral("Please Click a Letter"), QStringLiteral("or Type a Letter.")}, 1);
}

void HangmanWindow::startWord()
{
    if (closing())
        return;
    for (int attempt = 0; attempt < 100; ++attempt) {
        applyStatusCaption();
        placeFigure(0.375 * kGallowsWidth, kFigureTop);
        setRopeEnd(kRopeStart);
        resetRound();
        m_actions.start->setVisible(false);
        m_actions.next->setVisible(true);
        m_actions.next->setEnabled(false);
        for (QAction* a : {m_actions.files, m_actions.wordLevel, m_actions.display})
            a->setEnabled(false);
        // Taken away now rather than at the end, so that a second click while events run
        // cannot start another word on top of this one.
        Command2->setEnabled(false);
        m_ctx.services.random->reseed();
        SSPanel15->hide();
        SSPanel18->show();
        SSPanel1->setFocus();
        shared::runEvents();
        if (closing())
            return;

        const int level = m_wordLevelOption == ComputerChoosesLevel
                              ? shared::randomItem(m_ctx, HangmanLevels)
                              : m_wordLevelOption + 1;
        const auto drawn = m_lists.pick(level, *m_ctx.services.random, [this](const QString& name) {
            shared::messageBox(m_ctx, QStringLiteral("Word Usage"), wordUsageText(name),
                               MessageIcon::Information);
        });
        m_game.startWord(drawn.word, drawn.handicap);
        shared::runEvents();
        for (Panel3D* s : SSPanel3) {
            s->hide();
            s->setForeColor(paletteColor(1));
        }
        if (m_game.wordLength() > 0)
            break;
    }
    for (int p = 0; p < m_game.wordLength(); ++p)
        SSPanel3[std::size_t(p)]->show();
    m_letterInputLocked = false;
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    Command2->setText(QStringLiteral("&Next"));
    Command2->setEnabled(false);
}

void HangmanWindow::guessLetter(int index)
{
    if (index < 0 || index >= 26)
        return;
    shared::runEvents();
    if (closing() || m_letterInputLocked)
        return;
    if (!m_game.inPlay()) {
        shared::messageBox(m_ctx, QStringLiteral("Activity Start"),
                           QStringLiteral("Please click Start to begin activity."),
                           MessageIcon::Information);
        return;
    }
    Command3D* button = SSCommand1[std::size_t(index)];
    if (!button->isEnabled() || m_game.foundCount() == m_game.wordLength())
        return;
    // The guess is being handled from here on: letters that arrive while events run are ignored.
    m_letterInputLocked = true;
    const QChar letter = button->text().at(0);
    SSPanel8->setForeColor(paletteColor(0));
    setBigLetterColor(0);
    SSPanel16->setCaption(QString(letter));
    SSPanel16->show();
    SSPanel16->raise();
    shared::runEvents();
    button->setEnabled(false);
    setMessage({QStringLiteral("CHECKING"), QStringLiteral("FOR")}, 0);
    shared::waitOneSecond(m_ctx);

    const HangmanGuess result = m_game.guess(letter, m_randomFigureOrder, *m_ctx.services.random);
    for (int p : result.filledSlots)
        SSPanel3[std::size_t(p)]->setCaption(QString(letter));
    const bool found = result.outcome == HangmanGuess::Outcome::Found;
    if (m_ctx.state.CorrectSound != ProgramState::SoundNone && found && !result.solved) {
        SSPanel8->setForeColor(paletteColor(1));
        setBigLetterColor(1);
        shared::runEvents();
        m_ctx.services.sound->beep();
        shared::waitOneSecond(m_ctx);
    }
    shared::runEvents();

    if (found) {
        setMessage({QStringLiteral("Very Good!!!"), QStringLiteral("At Least One Letter"),
                    QStringLiteral("Was Found!")},
                   1);
        if (result.solved) {
            SSPanel16->hide();
            shared::runEvents();
            showWonRound();
        }
    } else {
        showMissSteps(result.steps);
    }
    SSPanel16->hide();
    m_letterInputLocked = !m_game.inPlay();
}

// A miss draws one stage, or two while the level's handicap lasts; the tenth miss loses.
void HangmanWindow::showMissSteps(const QList<HangmanMissStep>& steps)
{
    for (const HangmanMissStep& step : steps) {
        if (closing())
            break;
        SSPanel8->setForeColor(paletteColor(4));
        setBigLetterColor(4);
        shared::runEvents();
        if (step.missCount > HangmanStages) {
            SSPanel16->hide();
            shared::runEvents();
            setMessage(
                {QStringLiteral("REALLY SORRY!!!!!"), QStringLiteral("The Time Has Come!!!!!")}, 4);
        } else {
            setMessage({QStringLiteral("SORRY!!!"), QStringLiteral("No Matching Letters"),
                        QStringLiteral("Were Found!")},
                       4);
            shared::waitOneSecond(m_ctx);
        }
        for (int k : stageShapes(step.stage))
            figureShapes[std::size_t(k)]->show();
        if (step.lost)
            showLostRound();
    }
}

void HangmanWindow::showWonRound()
{
    setMessage(
        {QStringLiteral("EXCELLENT!"), QStringLiteral("You have Correctly Spelled the Word!")}, 1);
    shared::playCorrectSound(m_ctx);
    shared::waitOneSecond(m_ctx);
    SSPanel18->hide();
    shared::runEvents();
    shared::runEvents();
    showTallies();
    for (ShapeWidget* s : figureShapes)
        s->show();
    shared::runEvents();
    shared::waitOneSecond(m_ctx);
    const double start = m_figureLeft;
    for (int step = 1; step <= kWalkSteps && !closing(); ++step) {
        placeFigure(start + step, m_figureTop);
        shared::runEvents();
        animationPause();
    }
    if (closing())
        return;
    for (ShapeWidget* s : gallowsShapes)
        s->hide();
    SSPanel2_1->hide();
    static const char* const thanks[3][3] = {{"Thank You!", "You Saved", "My Life!"},
                                             {"Thank You!", "You Are", "Wonderful!"},
                                             {"Thanks To You!", "A Good Man", "Goes Free!"}};
    const int r = shared::randomItem(m_ctx, 5);
    if (r >= 1 && r <= 3) {
        const auto& t = thanks[r - 1];
        SSPanel10->setCaption(QString::fromLatin1(t[0]) + CR + QString::fromLatin1(t[1]) + CR +
                              QString::fromLatin1(t[2]));
    }
    SSPanel10->show();
    SSPanel10->raise();
    m_letterInputLocked = true;
    shared::waitOneSecond(m_ctx);
    setMessage({QStringLiteral("Click Next To Continue")}, 1);
    enableRoundControls();
}

void HangmanWindow::showLostRound()
{
    shared::playIncorrectSound(m_ctx);
    showTallies();
    shared::runEvents();
    const QString& word = m_game.word();
    for (int p = 0; p < word.size(); ++p) {
        if (m_game.slotFound(p))
            continue;
        Panel3D* slot = SSPanel3[std::size_t(p)];
        slot->setForeColor(paletteColor(4));
        slot->setCaption(QString(word.at(p)));
        const int b = word.at(p).unicode() - 'A';
        if (b >= 0 && b < 26)
            SSCommand1[std::size_t(b)]->setForeColor(paletteColor(4));
    }
    SSPanel1->setFocus();
    SSPanel18->show();
    shared::runEvents();
    for (double y = kFigureTop; y < kDropEnd && !closing(); y += 2) {
        placeFigure(m_figureLeft, y);
        setRopeEnd(y);
        shared::runEvents();
        animationPause();
    }
    if (closing())
        return;
    shared::waitTwoSeconds(m_ctx);
    for (ShapeWidget* s : gallowsShapes)
        s->hide();
    SSPanel2_1->hide();
    SSPanel4->show();
    SSPanel4->raise();
    setMessage({QStringLiteral("Click Next To Continue")}, 1);
    enableRoundControls();
}

void HangmanWindow::enableRoundControls()
{
    Command2->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    for (QAction* a : {m_actions.next, m_actions.files, m_actions.wordLevel, m_actions.display})
        a->setEnabled(true);
    Command2->setFocus();
}
} // namespace korvel::wordgames
