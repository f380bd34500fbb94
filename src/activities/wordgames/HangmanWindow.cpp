/*
 * Builds and runs the hangman activity window. The constructor lays out every panel, button,
 * letter slot and figure shape at design-twip positions, then builds the menus, then load colours
 * the panels and renders the round's first view. Letter buttons, typed letters, option buttons and
 * menu items all go to m_round; it returns either a view to render or a list of effects that play
 * applies one at a time. While a list plays, m_playing makes drawRound and guessLetter do nothing,
 * and one render of the round's latest view follows the list. unload sets m_closing, and the
 * animation loops check closing() at every step.
 */
#include "HangmanWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <span>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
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
// Joins the message's lines into the one caption of the message panel in render.
const QChar CR(13);
// Caption of the word-set panel, chosen in renderOptions from the round's loaded set.
const QString kGospelName = QStringLiteral("Gospel Related Words");
const QString kOtherName = QStringLiteral("Other Words");

// The figure's shapes Shape5..Shape20: kind and design rectangle inside the figure panel.
struct FigureShape {
    ShapeWidget::Kind kind;
    double left, top, width, height;
};
using K = ShapeWidget::Kind;
// Sixteen shapes, positioned in twips relative to the figure panel; stageShapes refers to them by
// index, so reordering this table changes which parts each miss draws.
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

// Short local names for the shared builders used throughout the layout code below.
constexpr auto placeDesign = &setTwipsGeometry;
const auto panel = makePanel;
const auto option = makeOption;
const auto command = makeCommand;

// Creates a named shape as a child of parent, so the parent widget owns and deletes it, and places
// it at the given design rectangle.
ShapeWidget* shape(QWidget* parent, const QString& name, K kind, const QColor& color, double l,
                   double t, double w, double h)
{
    auto* s = new ShapeWidget(kind, color, parent);
    s->setObjectName(name);
    placeDesign(s, l, t, w, h);
    return s;
}
} // namespace

// Maps a stage 1..9 to indexes in figureShapes, and any other number to an empty list. The nine
// lists together name each of the 16 shapes exactly once, so render's loop over stages 1..9 sets
// the visibility of every shape from exactly one stage.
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
        // Stage 6 draws the left arm and left hand (indexes 6 and 8), stage 7 the right arm and
        // hand; stages 8 and 9 likewise split the hips, legs and feet by side.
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

// Menus are built before load because load renders, and renderOptions ticks the menu actions that
// buildMenus stores in m_actions.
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
    // Kept hidden until activate has centred it in the window.
    contentPanel = panel(this, QStringLiteral("SSPanel19"));
    placeDesign(contentPanel, 1395, 622, 9960, 7333);
    contentPanel->hide();
    playPanel = panel(contentPanel, QStringLiteral("Panel3D1"));
    playPanel->setBevelOuter(Bevel::Raised);
    playPanel->setBevelInner(Bevel::Inset);
    placeDesign(playPanel, 225, 218, 9495, 6944);

    // Word level
    levelPanel = panel(playPanel, QStringLiteral("Panel3D13"));
    placeDesign(levelPanel, 300, 311, 2235, 1167);
    levelFrame = new Frame3D(QStringLiteral(" &Word Level"), levelPanel);
    levelFrame->setObjectName(QStringLiteral("Frame3D1"));
    placeDesign(levelFrame, 90, 105, 2055, 923);
    // Six levels; index 5, the computer-selected level, gets a wider option (665 instead of 540)
    // for its longer caption.
    const QString levels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("C.S.")};
    const double optionPos[6][2] = {{225, 302}, {840, 302}, {1400, 302},
                                    {225, 580}, {840, 580}, {1360, 575}};
    for (int i = 0; i < 6; ++i) {
        // The index passed here is what optionClicked later hands to onWordLevelChosen through
        // o->index().
        levelOptions[std::size_t(i)] = option(levelFrame, "Option3D1", i, levels[i]);
        placeDesign(levelOptions[std::size_t(i)], optionPos[i][0], optionPos[i][1],
                    i == 5 ? 665 : 540, 270);
    }

    // Figure order
    orderPanel = panel(playPanel, QStringLiteral("SSPanel11"));
    placeDesign(orderPanel, 2670, 311, 2175, 1167);
    orderFrame = new Frame3D(QStringLiteral(" Hangman &Display"), orderPanel);
    orderFrame->setObjectName(QStringLiteral("Frame1"));
    placeDesign(orderFrame, 90, 105, 1995, 906);
    // Index 0 is in order and index 1 random; onFigureOrderChosen treats only index 1 as random.
    orderOptions[0] = option(orderFrame, "SSOption1", 0, QStringLiteral("In Order"));
    // Both options start a little further left so "In Random Order" fits inside the frame.
    placeDesign(orderOptions[0], 120, 280, 1700, 270);
    orderOptions[1] = option(orderFrame, "SSOption1", 1, QStringLiteral("In Random Order"));
    placeDesign(orderOptions[1], 120, 592, 1850, 270);
}

void HangmanWindow::buildTalliesAndMessages()
{
    // Tallies
    auto tally = [&](const QString& outer, const QString& caption, double left,
                     const QString& inner, double innerLeft, const QColor& color,
                     Panel3D*& outerPanel, Panel3D*& innerPanel) {
        outerPanel = panel(playPanel, outer);
        outerPanel->setCaption(caption);
        outerPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        outerPanel->setFontBold(true);
        placeDesign(outerPanel, left, 1622, left < 1000 ? 2235 : 2175, 853);
        innerPanel = panel(outerPanel, inner);
        // Shows zero until render writes the round's tallies.
        innerPanel->setCaption(QStringLiteral("0"));
        innerPanel->setBevelInner(Bevel::Inset);
        innerPanel->setFontBold(true);
        innerPanel->setForeColor(color);
        placeDesign(innerPanel, innerLeft, 331, 1590, 366);
    };
    tally(QStringLiteral("SSPanel9"), QStringLiteral("Words Correct"), 300,
          QStringLiteral("SSPanel12"), 330, paletteColor(Palette::Blue), correctTally,
          correctCount);
    tally(QStringLiteral("SSPanel13"), QStringLiteral("Words Wrong"), 2670,
          QStringLiteral("SSPanel14"), 300, paletteColor(Palette::Red), wrongTally, wrongCount);

    // Messages
    messagePanel = panel(playPanel, QStringLiteral("SSPanel8"));
    messagePanel->setBevelInner(Bevel::Inset);
    messagePanel->setFontSize(18);
    messagePanel->setFontBold(true);
    messagePanel->setWordWrap(true);
    placeDesign(messagePanel, 300, 2701, 4545, 2091);
}

void HangmanWindow::buildLettersAndSlots()
{
    // Letter buttons and the big-letter panel over them
    lettersPanel = panel(playPanel, QStringLiteral("Panel3D6"));
    placeDesign(lettersPanel, 375, 4914, 4410, 1062);
    const double lefts[13] = {75,   400,  730,  1060, 1390, 1730, 2060,
                              2390, 2715, 3045, 3375, 3700, 4030};
    // Two rows of 13: i % 13 picks the column and i < 13 the row. For example, i = 14 is "O",
    // placed at column left 400 on the lower row at 534. The caption 65 + i runs A..Z, so the
    // button index equals the letter's place in the alphabet.
    for (int i = 0; i < 26; ++i) {
        Command3D* b = command(lettersPanel, indexedName("SSCommand1", i), QString(QChar(65 + i)));
        // A click does not move keyboard focus onto the button.
        b->setFocusPolicy(Qt::NoFocus);
        placeDesign(b, lefts[i % 13], i < 13 ? 87 : 534, 300, 435);
        letterButtons[std::size_t(i)] = b;
        // Clicks take the same path as typed letters, since both call guessLetter with a 0..25
        // index.
        connect(b, &QPushButton::clicked, this, [this, i] { guessLetter(i); });
    }
    // Lies over nearly the whole letter panel; render raises it only while the view carries a big
    // letter.
    bigLetterPanel = panel(lettersPanel, QStringLiteral("SSPanel16"));
    bigLetterPanel->setFontSize(18);
    bigLetterPanel->setFontBold(true);
    placeDesign(bigLetterPanel, 60, 69, 4290, 923);

    // Letter slots, covered by the level caption until a word starts
    const double slotLefts[HangmanSlots] = {300,  795,  1305, 1800, 2295, 2805, 3300,
                                            3795, 4305, 4800, 5295, 5805, 6315};
    // All 13 slots are built; render shows only the first view.slotsShown of them.
    for (int p = 0; p < HangmanSlots; ++p) {
        Panel3D* s = panel(playPanel, indexedName("SSPanel3", p));
        s->setFontSize(18);
        s->setFontBold(true);
        s->setBevelInner(Bevel::Inset);
        // No border between the bevels: the 31-pixel slot then holds a whole 18-point "W".
        s->setBorderWidth(0);
        placeDesign(s, slotLefts[p], 6115, 465, 645);
        letterSlots[std::size_t(p)] = s;
    }
    // Lies on the slot row at the same top and height. A click asks the round to hide it and
    // redraws.
    levelCaptionPanel = panel(playPanel, QStringLiteral("SSPanel15"));
    levelCaptionPanel->setFontBold(true);
    levelCaptionPanel->setFontSize(11);
    placeDesign(levelCaptionPanel, 300, 6115, 5970, 645);
    connect(levelCaptionPanel, &Panel3D::clicked, this, [this] {
        m_round.hideLevelCaption();
        drawRound();
    });

    wordSetPanel = panel(playPanel, QStringLiteral("SSPanel17"));
    wordSetPanel->setFontBold(true);
    placeDesign(wordSetPanel, 5520, 249, 3345, 295);
}

// Post, beam and short drop of the gallows, plus the ground panel; render shows or hides them all
// together with view.gallowsShown.
void HangmanWindow::buildGallows()
{
    const QColor black = paletteColor(Palette::Black);
    // The gallows panel
    gallowsPanel = panel(playPanel, QStringLiteral("SSPanel7"));
    gallowsPanel->setBevelInner(Bevel::Inset);
    placeDesign(gallowsPanel, 5400, 622, HangmanGallowsWidth, HangmanGallowsHeight);
    gallowsShapes[0] =
        shape(gallowsPanel, QStringLiteral("Shape1"), K::Bar, black, 45, 69, 120, 4424);
    gallowsShapes[1] =
        shape(gallowsPanel, QStringLiteral("Shape2"), K::Bar, black, 150, 69, 2265, 157);
    gallowsShapes[2] =
        shape(gallowsPanel, QStringLiteral("Shape3"), K::Bar, black, 2295, 209, 120, 203);
    groundPanel = panel(gallowsPanel, QStringLiteral("SSPanel2_1"));
    groundPanel->setBevelOuter(Bevel::Raised);
    placeDesign(groundPanel, 45, 4494, 3615, 435);

    ropePanel = panel(gallowsPanel, QStringLiteral("SSPanel18"));
    ropePanel->setBevelOuter(Bevel::None);
    placeDesign(ropePanel, 2280, 383, 165, 4059);
    // The rope's height is later set by setRopeEnd so that it ends at the figure's top during a
    // drop.
    rope = shape(ropePanel, QStringLiteral("Line1"), K::Bar, black, 60, 0, 30, HangmanRopeStart);

    figurePanel = panel(gallowsPanel, QStringLiteral("SSPanel1"));
    figurePanel->setBevelOuter(Bevel::None);
    // Strong focus lets a Focus effect put keyboard focus on the figure.
    figurePanel->setFocusPolicy(Qt::StrongFocus);
    placeDesign(figurePanel, HangmanFigureLeft, HangmanFigureTop, 1725, 3954);
    for (int k = 0; k < 16; ++k) {
        const FigureShape& f = kFigure[k];
        // Named Shape5..Shape20 from k + 5, so figureShapes[0] is Shape5 as stageShapes expects.
        figureShapes[std::size_t(k)] = shape(figurePanel, QStringLiteral("Shape%1").arg(k + 5),
                                             f.kind, black, f.left, f.top, f.width, f.height);
    }

    thanksPanel = panel(gallowsPanel, QStringLiteral("SSPanel10"));
    // A starting caption only: each render replaces it with view.thanks.
    thanksPanel->setCaption(QStringLiteral("Another Good Person Goes Free"));
    thanksPanel->setFontSize(18);
    thanksPanel->setFontBold(true);
    thanksPanel->setWordWrap(true);
    placeDesign(thanksPanel, 735, 1515, 2475, 2212);
}

// The grave shown for a lost word, and the Start and Exit buttons.
void HangmanWindow::buildGraveAndButtons()
{
    const QColor cyan = colorFromVb(0xFFFF00);
    // Shown and raised over the gallows by showOnTop while view.graveShown holds.
    gravePanel = panel(gallowsPanel, QStringLiteral("SSPanel4"));
    gravePanel->setBevelOuter(Bevel::None);
    placeDesign(gravePanel, 600, 383, 2910, 4093);
    graveMound =
        shape(gravePanel, QStringLiteral("Shape4"), K::FilledOval, cyan, 315, 609, 2310, 1132);
    graveLinePanel = panel(gravePanel, QStringLiteral("SSPanel6"));
    graveLinePanel->setBevelOuter(Bevel::None);
    graveLinePanel->setBackColor(cyan);
    placeDesign(graveLinePanel, 330, 1115, 2280, 157);
    headstonePanel = panel(gravePanel, QStringLiteral("SSPanel5"));
    headstonePanel->setCaption(QStringLiteral("R. I. P."));
    headstonePanel->setFontSize(24);
    headstonePanel->setFontBold(true);
    headstonePanel->setBackColor(cyan);
    headstonePanel->setBevelOuter(Bevel::Raised);
    placeDesign(headstonePanel, 315, 1202, 2300, 2281);

    startButton = command(playPanel, QStringLiteral("Command2"), QStringLiteral("&Start"));
    startButton->setBackColor(colorFromVb(0xC0C0C0));
    placeDesign(startButton, 7335, 5908, 730, 813);
    exitCommand = command(playPanel, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    exitCommand->setBackColor(colorFromVb(0xC0C0C0));
    placeDesign(exitCommand, 8235, 5908, 730, 813);

    // A hidden line edit, read only for its palette: load gives the letter slots its Base colour.
    colorProbe = new QLineEdit(this);
    colorProbe->setObjectName(QStringLiteral("Text1"));
    colorProbe->hide();

    connect(startButton, &QPushButton::clicked, this, &HangmanWindow::startWord);
    connect(exitCommand, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    // Each option reports its own construction index, so level and order choices arrive as 0..5
    // and 0..1.
    for (OptionButton* o : levelOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onWordLevelChosen(o->index()); });
    for (OptionButton* o : orderOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onFigureOrderChosen(o->index()); });
}

void HangmanWindow::registerPopupControls()
{
    // Right clicks: everything but the word-set panel, the rope panel and the two buttons.
    QList<QWidget*> popups{wallpaper(),    orderFrame,     levelFrame,     playPanel,
                           lettersPanel,   levelPanel,     figurePanel,    groundPanel,
                           gravePanel,     headstonePanel, graveLinePanel, gallowsPanel,
                           messagePanel,   correctTally,   thanksPanel,    orderPanel,
                           correctCount,   wrongTally,     wrongCount,     levelCaptionPanel,
                           bigLetterPanel, contentPanel};
    addPopupControls(popups, levelOptions, orderOptions, letterButtons, letterSlots);

    // Settings the shared frame reads for colour, help, sizing and status behaviour of this
    // activity.
    m_frame.contentPanel = contentPanel;
    m_frame.colorSlot = records::HangmanColorSlot;
    m_frame.startButton = startButton;
    m_frame.cancelButton = exitCommand;
    m_frame.helpContextId = 2005;
    m_frame.restoresLauncherOnResize = true;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = 0;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {playPanel,    wordSetPanel, figurePanel, gravePanel,
                             gallowsPanel, ropePanel,    contentPanel};
    m_frame.fallbackColor = 0xC0C0C0;
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.savePrompt = QStringLiteral("Panel Color?");
    // The gallows post is black: a black panel would hide it.
    m_frame.refusesDefaultColor = true;
    // Rejects any colour whose RGB equals black, whatever its alpha, for the reason given just
    // above.
    m_frame.refusesColor = [](const QColor& c) { return c.rgb() == QColor(Qt::black).rgb(); };
}

// Order matters: later steps parent their widgets on panels made earlier, such as playPanel and
// gallowsPanel, and the popup list needs every widget to exist.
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
    // Builds the Options menu, keeps the actions renderOptions and play need in m_actions, and
    // ties the side buttons to menu commands.
    const MenuBuilder b(this);
    HangmanActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    QAction* panelColor = b.add(options, QStringLiteral("mOC"), QStringLiteral("Panel &Color"),
                                [this] { changePanelColor(); });
    options->addSeparator();
    QMenu* files = b.sub(options, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    a.files = files->menuAction();
    a.gospelWords =
        b.add(files, QStringLiteral("mOFG"), QStringLiteral("&Gospel Related Words"), {}, true);
    a.otherWords = b.add(files, QStringLiteral("mOFO"), QStringLiteral("&Other Words"), {}, true);
    // The Gospel set starts ticked; renderOptions then resets both ticks from the round's loaded
    // set.
    a.gospelWords->setChecked(true);
    connect(a.gospelWords, &QAction::triggered, this,
            [this] { chooseWordSet(HangmanWordSet::Gospel); });
    connect(a.otherWords, &QAction::triggered, this,
            [this] { chooseWordSet(HangmanWordSet::Other); });
    options->addSeparator();
    QMenu* levels = b.sub(options, QStringLiteral("mOW"), QStringLiteral("&Word Level"));
    a.wordLevel = levels->menuAction();
    const QString levelItems[] = {QStringLiteral("&1"), QStringLiteral("&2"),
                                  QStringLiteral("&3"), QStringLiteral("&4"),
                                  QStringLiteral("&5"), QStringLiteral("&Computer Selects")};
    // Each level item selects its option button rather than changing the round directly, so the
    // option button's state and the round stay in step.
    for (int i = 0; i < 6; ++i)
        a.levels[std::size_t(i)] = b.add(
            levels, indexedName("mOW1", i), levelItems[i],
            [this, i] { levelOptions[std::size_t(i)]->select(); }, true);
    QMenu* display = b.sub(options, QStringLiteral("mOH"), QStringLiteral("&Hangman Display"));
    a.display = display->menuAction();
    a.inOrder = b.add(
        display, QStringLiteral("mOHO"), QStringLiteral("In &Order"),
        [this] { orderOptions[0]->select(); }, true);
    a.randomOrder = b.add(
        display, QStringLiteral("mOHR"), QStringLiteral("In &Random Order"),
        [this] { orderOptions[1]->select(); }, true);
    options->addSeparator();
    a.start =
        b.add(options, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { startWord(); });
    // Start and Next both start a word; renderOptions keeps exactly one of the two visible,
    // following view.nextItemShown.
    a.next =
        b.add(options, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { startWord(); });
    options->addSeparator();
    QAction* sound = b.add(options, QStringLiteral("mOSND"), QStringLiteral("So&und"),
                           [this] { showSoundSettings(); });
    options->addSeparator();
    QAction* exit =
        b.add(options, QStringLiteral("mOE"), QStringLiteral("&Exit"), [this] { exitActivity(); });
    addHelpItem();
    // Each side button stands for its menu command.
    setSideButtons({panelColorButton(panelColor), soundButton(sound), helpButton(helpItem()),
                    exitButton(exit)});
}

// Runs the frame's load steps, then colours the panels, then opens the round and renders its first
// view.
void HangmanWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({launch::Hangman});
    statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
    loadFrameEnd();
    // The gallows and the rope take the panel colour only once the user chooses one.
    const QColor holder = defaultColor();
    // These panels get the default colour now; the gallows panel and rope panel are among them, so
    // they only change when the user picks a colour.
    for (Panel3D* p : {lettersPanel, levelPanel, groundPanel, thanksPanel, orderPanel, correctCount,
                       correctTally, wrongTally, wrongCount, levelCaptionPanel, bigLetterPanel,
                       ropePanel, gallowsPanel, messagePanel})
        p->setBackColor(holder);
    const QColor window = colorProbe->palette().color(QPalette::Base);
    for (Panel3D* s : letterSlots)
        s->setBackColor(window);
    // The round must be open before its view is rendered.
    m_round.open();
    render(m_round.view());
    shared::pointerNormal(m_ctx);
}

// Closes the window when loading failed; otherwise centres and shows the content panel over a
// wallpaper stretched to the whole window.
void HangmanWindow::activate()
{
    if (closeIfLoadFailed())
        return;
    centerContentPanel();
    wallpaper()->setGeometry(rect());
    contentPanel->show();
    shared::pointerNormal(m_ctx);
}

void HangmanWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round.reset();
}

void HangmanWindow::unload()
{
    // A walk-off or a drop in progress stops at its next step.
    m_closing = true;
    ActivityFrame::unload();
}

// Only a lone lower-case a..z without Alt or Ctrl becomes a guess; capitals, other keys and
// command chords go to the frame's handler. For example, "c" gives index 2, the same as the C
// button. Returning true stops the key here.
bool HangmanWindow::windowKeyDown(QKeyEvent* event)
{
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // A letter is taken here: passed on, the key reached this handler a second time on its way
    // up to the window, and a letter before Start asked twice for Start.
    if (!command && text.size() == 1 && text.at(0) >= QLatin1Char('a') &&
        text.at(0) <= QLatin1Char('z')) {
        guessLetter(text.at(0).unicode() - 'a');
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Options -------------------------------------------------------------------------------

void HangmanWindow::onWordLevelChosen(int index)
{
    // The index is the option's 0..5 position; the redraw is skipped while effects are playing.
    m_round.chooseWordLevel(index);
    drawRound();
}

void HangmanWindow::onFigureOrderChosen(int index)
{
    m_round.chooseFigureOrder(index == 1);
    drawRound();
}

// A click on the loaded set changes nothing but puts its tick back.
void HangmanWindow::chooseWordSet(HangmanWordSet set)
{
    m_round.chooseWordSet(set);
    drawRound();
}

// ---- Drawing -------------------------------------------------------------------------------

namespace {
// Plain is black and Bad maroon; Good, and any value the switch does not list, falls through to
// navy.
QColor toneColor(HangmanTone tone)
{
    switch (tone) {
    case HangmanTone::Plain:
        return paletteColor(Palette::Black);
    case HangmanTone::Bad:
        return paletteColor(Palette::Maroon);
    case HangmanTone::Good:
        break;
    }
    return paletteColor(Palette::Navy);
}

// A panel that appears lies over its siblings.
void showOnTop(QWidget* widget, bool shown)
{
    // Raises only when a hidden panel appears, so a panel already shown keeps its place in the
    // stacking order.
    if (shown && widget->isHidden()) {
        widget->show();
        widget->raise();
    } else if (!shown) {
        widget->hide();
    }
}
} // namespace

// Applies a whole view, so one call brings every control in line with the round's state.
void HangmanWindow::render(const HangmanView& view)
{
    messagePanel->setForeColor(toneColor(view.messageTone));
    messagePanel->setCaption(view.message.join(CR));
    bigLetterPanel->setForeColor(toneColor(view.bigLetterTone));
    // A null big letter hides the panel and leaves its old caption untouched.
    if (!view.bigLetter.isNull())
        bigLetterPanel->setCaption(QString(view.bigLetter));
    showOnTop(bigLetterPanel, !view.bigLetter.isNull());

    for (int i = 0; i < HangmanLetters; ++i) {
        Command3D* button = letterButtons[std::size_t(i)];
        // A used letter's button is disabled; missed letters also show maroon text.
        button->setEnabled(!view.letterUsed.at(std::size_t(i)));
        // Set only when it changes: until the first word the buttons keep the style's colour.
        const QColor text =
            paletteColor(view.letterMissed.at(std::size_t(i)) ? Palette::Maroon : Palette::Black);
        // The palette colour is compared first, so a button is written only when its colour
        // actually changes.
        if (button->palette().color(QPalette::Active, QPalette::ButtonText) != text)
            button->setForeColor(text);
    }
    for (int p = 0; p < HangmanSlots; ++p) {
        Panel3D* slot = letterSlots[std::size_t(p)];
        const QChar letter = view.slotLetters.at(std::size_t(p));
        slot->setCaption(letter.isNull() ? QString() : QString(letter));
        slot->setForeColor(
            toneColor(view.slotMissed.at(std::size_t(p)) ? HangmanTone::Bad : HangmanTone::Good));
        // For example, a view with slotsShown of 7 shows slots 0..6 and hides 7..12.
        slot->setVisible(p < view.slotsShown);
    }

    // stageDrawn is read at indexes 1..9, so it needs at least HangmanStages + 1 entries.
    for (int stage = 1; stage <= HangmanStages; ++stage) {
        for (int k : stageShapes(stage))
            figureShapes[std::size_t(k)]->setVisible(view.stageDrawn.at(std::size_t(stage)));
    }
    ropePanel->setVisible(view.ropeShown);
    for (ShapeWidget* s : gallowsShapes)
        s->setVisible(view.gallowsShown);
    groundPanel->setVisible(view.gallowsShown);
    thanksPanel->setCaption(view.thanks);
    showOnTop(thanksPanel, view.thanksShown);
    showOnTop(gravePanel, view.graveShown);
    // The figure's position and the rope's length come from the view, so a render after a walk-off
    // or drop resets both to the round's values.
    placeFigure(view.figureLeft, view.figureTop);
    setRopeEnd(view.ropeEnd);

    correctCount->setCaption(QString::number(view.wordsSolved));
    wrongCount->setCaption(QString::number(view.wordsLost));
    renderOptions(view);
}

// The options, their menu ticks and what a running word closes.
void HangmanWindow::renderOptions(const HangmanView& view)
{
    // The radio option and the six menu ticks are set from the same level, so exactly one level
    // item is ticked.
    const int level = m_round.wordLevelOption();
    levelOptions[std::size_t(level)]->setChecked(true);
    for (int i = 0; i < int(m_actions.levels.size()); ++i)
        m_actions.levels[std::size_t(i)]->setChecked(i == level);
    levelCaptionPanel->setCaption(hangmanLevelCaption(level));
    showOnTop(levelCaptionPanel, view.levelCaptionShown);

    const bool random = m_round.randomFigureOrder();
    orderOptions[random ? 1 : 0]->setChecked(true);
    m_actions.inOrder->setChecked(!random);
    m_actions.randomOrder->setChecked(random);

    const bool gospel = m_round.wordLists().wordSet() == HangmanWordSet::Gospel;
    wordSetPanel->setCaption(gospel ? kGospelName : kOtherName);
    m_actions.gospelWords->setChecked(gospel);
    m_actions.otherWords->setChecked(!gospel);

    // Start and the order and level options work only between words; while a word runs they are
    // disabled.
    const bool between = !view.wordRunning;
    startButton->setEnabled(between);
    startButton->setText(view.startReadsNext ? QStringLiteral("&Next") : QStringLiteral("&Start"));
    orderFrame->setEnabled(between);
    levelFrame->setEnabled(between);
    m_actions.start->setVisible(!view.nextItemShown);
    m_actions.next->setVisible(view.nextItemShown);
    for (QAction* a : {m_actions.next, m_actions.files, m_actions.wordLevel, m_actions.display})
        a->setEnabled(between);
}

// ---- The game ------------------------------------------------------------------------------

void HangmanWindow::startWord()
{
    // Once unload has begun, no new word starts.
    if (closing())
        return;
    applyStatusCaption();
    // The round produces the effects of a new word, and play runs them.
    play(m_round.startWord(*m_ctx.services.random));
}

void HangmanWindow::guessLetter(int index)
{
    // Out-of-range indexes are dropped before any events are processed.
    if (index < 0 || index >= HangmanLetters)
        return;
    // Pending events run first, so the window may have closed or an effect list may have started;
    // both are checked after.
    shared::runEvents();
    // A guess made while effects are playing is dropped, not queued.
    if (closing() || m_playing)
        return;
    const bool correctSoundOn = m_ctx.state.CorrectSound != ProgramState::SoundNone;
    play(m_round.pressLetter(index, correctSoundOn, *m_ctx.services.random));
}

// Applies effects one at a time through a one-element span, so closing() is checked between
// effects and a list stops after unload. m_playing is cleared before drawRound, which then renders
// the round's final view unless the window is closing.
void HangmanWindow::play(const HangmanEffects& list)
{
    m_playing = true;
    for (const auto& effect : list) {
        if (closing())
            break;
        applyEffects(*this, std::span(&effect, 1), [this](const auto& step) { apply(step); });
    }
    m_playing = false;
    drawRound();
}

void HangmanWindow::drawRound()
{
    // Skipped during play, because play draws once at its end; also skipped while closing.
    if (!m_playing && !closing())
        render(m_round.view());
}

void HangmanWindow::apply(const hangman::Draw& step)
{
    render(step.view);
}

void HangmanWindow::apply(const hangman::RunEvents&)
{
    shared::runEvents();
}

void HangmanWindow::apply(const hangman::Focus& step)
{
    if (step.target == hangman::Focus::Target::Figure)
        figurePanel->setFocus();
    else
        startButton->setFocus();
}

void HangmanWindow::apply(const hangman::WalkOff& step)
{
    // Moves one twip per step from from + 1 up to and including to, at the current top. For
    // example, from 100 to 103 places the figure at 101, 102 and 103; when to is not above from,
    // nothing moves.
    for (double left = step.from + 1; left <= step.to && !closing(); ++left) {
        placeFigure(left, m_figureTop);
        shared::runEvents();
        animationPause();
    }
}

void HangmanWindow::apply(const hangman::Drop& step)
{
    // Starts at from and steps two twips, with the rope's end following the figure's top. For
    // example, from 10 to 15 stops at 10, 12 and 14, never reaching 15.
    for (double top = step.from; top <= step.to && !closing(); top += 2) {
        placeFigure(m_figureLeft, top);
        setRopeEnd(top);
        shared::runEvents();
        animationPause();
    }
}

// Stores the design position, converts twips to pixels, and scales by the gallows panel's present
// size over its design size, rounding to the nearest pixel. A panel drawn at twice its design
// width gives sx of 2, so every horizontal offset doubles. The widget moves only when its pixel
// position changes.
void HangmanWindow::placeFigure(double left, double top)
{
    m_figureLeft = left;
    m_figureTop = top;
    // Design twips of the gallows panel, scaled to its present size.
    const double sx = gallowsPanel->width() / double(twipsToPx(HangmanGallowsWidth));
    const double sy = gallowsPanel->height() / double(twipsToPx(HangmanGallowsHeight));
    const QPoint at(int(left / kTwipsPerPixel * sx + 0.5), int(top / kTwipsPerPixel * sy + 0.5));
    if (figurePanel->pos() != at)
        figurePanel->move(at);
}

void HangmanWindow::setRopeEnd(double y)
{
    m_ropeEnd = y;
    const double sy = gallowsPanel->height() / double(twipsToPx(HangmanGallowsHeight));
    // At least one pixel high, so a rope end at or near zero still leaves a visible stub.
    const int h = std::max(1, int(y / kTwipsPerPixel * sy + 0.5));
    if (rope->height() != h)
        rope->resize(rope->width(), h);
}

void HangmanWindow::animationPause()
{
    // Blocks the GUI thread for the given microseconds after each animation step; zero or a
    // negative value means no pause.
    if (m_animationStepMicros > 0)
        QThread::usleep(static_cast<unsigned long>(m_animationStepMicros));
}

} // namespace korvel::wordgames
