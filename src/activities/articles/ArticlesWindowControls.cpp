/*
 * Builds the Articles of Faith window's controls in design coordinates, wires each control's
 * signal and each menu command to the window's handlers, and registers the controls for the popup.
 * buildControls lays out the areas in a fixed order, each area parented to panels made before it,
 * then hands the shell frame the buttons and panel it needs. buildMenus makes the menu actions
 * that the side buttons then reuse. connectControls connects the widgets that buildControls
 * creates, so it needs them to exist first. Several lambdas here change m_round and then call
 * render, so what is shown follows the round.
 */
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
// Every geometry below is left, top, width and height in design units handed to setTwipsGeometry.
// The numbers are chosen to nest: an inner panel inset by 15 on each side is 30 narrower than its
// frame.
constexpr auto placeDesign = &setTwipsGeometry;

Panel3D* captionPanel(QWidget* parent, const QString& name, const QString& caption)
{
    Panel3D* p = makePanel(parent, name);
    p->setCaption(caption);
    return p;
}

// A read-only table with no selection and both headers hidden; callers set rows and columns
// themselves, so the grid starts with none.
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
// An option group of the control bar: a panel holding a captioned frame of option buttons.
struct OptionGroup {
    const char* panelName;
    const char* frameName;
    const char* caption;
    int top;
    int height;
};

// Returns the frame and writes the enclosing panel through the reference. The panel sits at left
// 60 and is 2700 wide; the frame is inset 45 across and 30 down and is 75 shorter. For the timer
// group (top 2040, height 1080) the frame comes out 2610 by 1005.
Frame3D* optionGroup(QWidget* bar, Panel3D*& panel, const OptionGroup& group)
{
    panel = makePanel(bar, QString::fromLatin1(group.panelName));
    placeDesign(panel, 60, group.top, 2700, group.height);
    Frame3D* frame =
        makeFrame(panel, QString::fromLatin1(group.frameName), QString::fromLatin1(group.caption));
    placeDesign(frame, 45, 30, 2610, group.height - 75);
    return frame;
}
} // namespace

// Order matters: the play area must exist before the area builders parent their panels to it.
// m_frame is filled last because it takes the Start and Exit buttons and the upper word panel,
// which are null until buildControlBar and buildPlayPanels run.
void ArticlesWindow::buildControls()
{
    std::tie(m_contentPanel, m_playArea) = makeContentPanels(
        this, QStringLiteral("SSPanel1"), QStringLiteral("Panel3D28"), PlayWidth, PlayHeight);
    m_playArea->setBevelOuter(Bevel::None);

    buildPlayPanels();
    buildHolder();
    buildControlBar();
    buildDisplayOptions();
    buildReport();
    buildKeyboard();
    buildViewErrors();

    // Made after the play area, so as a later child of the content panel it stacks above it and a
    // dragged word shows on top of the panels. It is transparent to the mouse, so pointer hits
    // pass through it to the widgets beneath.
    m_dragLabel = new QLabel(m_contentPanel);
    m_dragLabel->setObjectName(QStringLiteral("DragLabel"));
    m_dragLabel->setAlignment(Qt::AlignCenter);
    m_dragLabel->setFrameShape(QFrame::Box);
    m_dragLabel->setAutoFillBackground(true);
    m_dragLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_dragLabel->hide();

    // The timer is only created here; connectControls ties its timeout to tickArticleTimer, and
    // nothing in this file starts it.
    m_roundTimer = new QTimer(this);
    m_roundTimer->setObjectName(QStringLiteral("Timer1"));

    m_frame.contentPanel = m_contentPanel;
    m_frame.colorSlot = records::ArticlesUpperColorSlot;
    m_frame.startButton = m_startButton;
    m_frame.cancelButton = m_exitButton;
    m_frame.helpContextId = 2011;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.panelTopOffset = -60;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = false;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {m_upperWordPanel};
    m_frame.fallbackColor = UpperFallback;
}

void ArticlesWindow::buildPlayPanels()
{
    // Each frame is 30 wider than its word panel, and the panel sits 15 in, leaving a 15 margin on
    // every side; the lower pair repeats this.
    m_upperPanelFrame = makePanel(m_playArea, QStringLiteral("Panel3D19"));
    placeDesign(m_upperPanelFrame, 60, 60, WordPanelWidth + 30, UpperDesignHeight);
    m_upperWordPanel = makePanel(m_upperPanelFrame, QStringLiteral("Panel3D1"));
    m_upperWordPanel->setBevelInner(Bevel::Inset);
    m_upperWordPanel->setFontBold(true);
    m_upperWordPanel->setFontSize(12);
    placeDesign(m_upperWordPanel, 15, 15, WordPanelWidth, UpperDesignHeight - 30);
    // The line edit lives in the upper frame and starts hidden; nothing in this file shows it.
    m_hiddenTextBox = new QLineEdit(m_upperPanelFrame);
    m_hiddenTextBox->setObjectName(QStringLiteral("Text1"));
    m_hiddenTextBox->hide();

    m_lowerPanelFrame = makePanel(m_playArea, QStringLiteral("Panel3D20"));
    // The lower frame starts 15 below the upper frame's bottom edge (60 plus its height plus 15)
    // and starts hidden.
    placeDesign(m_lowerPanelFrame, 60, 60 + UpperDesignHeight + 15, WordPanelWidth + 30,
                LowerDesignHeight);
    m_lowerPanelFrame->hide();
    m_lowerWordPanel = makePanel(m_lowerPanelFrame, QStringLiteral("Panel3D2"));
    m_lowerWordPanel->setBevelInner(Bevel::Inset);
    m_lowerWordPanel->setFontBold(true);
    m_lowerWordPanel->setFontSize(12);
    placeDesign(m_lowerWordPanel, 15, 15, WordPanelWidth, LowerDesignHeight - 30);

    // Each box is a bold, framed, centred label at a common starting place and size, hidden and
    // registered for the popup as it is made; its text and position are set later when the round
    // is rendered.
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
    // Indices run 0..MaxBoxes inclusive, filling all MaxBoxes + 1 slots of each array; the upper
    // label and the lower label at one index go in Panel3D1 and Panel3D2 respectively.
    for (int i = 0; i <= MaxBoxes; ++i) {
        m_upperBoxes[std::size_t(i)] = box(m_upperWordPanel, "Label1", i);
        m_lowerBoxes[std::size_t(i)] = box(m_lowerWordPanel, "Label2", i);
    }
}

void ArticlesWindow::buildHolder()
{
    // The message panel fills the holder less 60 on each side: 2820 - 120 = 2700 wide and 1560 -
    // 120 = 1440 high, both with the same starting caption.
    m_holderPanel = captionPanel(m_playArea, QStringLiteral("Panel3D10"),
                                 QStringLiteral("Selected Word(s) Displayed Here"));
    m_holderPanel->setBevelInner(Bevel::Inset);
    m_holderPanel->setFontBold(true);
    m_holderPanel->setFontSize(18);
    m_holderPanel->setWordWrap(true);
    placeDesign(m_holderPanel, 7800, 60, 2820, 1560);
    m_holderMessagePanel = captionPanel(m_holderPanel, QStringLiteral("Panel3D23"),
                                        QStringLiteral("Selected Word(s) Displayed Here"));
    m_holderMessagePanel->setFontBold(true);
    m_holderMessagePanel->setFontSize(12);
    m_holderMessagePanel->setWordWrap(true);
    placeDesign(m_holderMessagePanel, 60, 60, 2700, 1440);
    // The arrays are parallel and the loop runs three times, so a new line panel needs an entry in
    // all four. Tops step by 475 with panels 430 high (75, 550, 1025), leaving 45 between them,
    // and each line starts hidden.
    const char* names[] = {"Panel3D16", "Panel3D17", "Panel3D18"};
    const char* captions[] = {"Correct", "Wrong", "Blank"};
    const int colors[] = {palette::Blue, palette::LightRed, palette::LightMagenta};
    Panel3D** lines[] = {&m_correctLinePanel, &m_wrongLinePanel, &m_blankLinePanel};
    for (int k = 0; k < 3; ++k) {
        Panel3D* p = captionPanel(m_holderPanel, QString::fromLatin1(names[k]),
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
    // The bar starts at top 1680, 60 below the holder's bottom edge (60 + 1560 = 1620). Its 5250
    // height holds the button group, the counts panel and three option groups stacked down to
    // 4920.
    m_controlBar = makePanel(m_playArea, QStringLiteral("Panel3D3"));
    placeDesign(m_controlBar, 7800, 1680, 2820, 5250);

    m_buttonGroup = makePanel(m_controlBar, QStringLiteral("Panel3D4"));
    placeDesign(m_buttonGroup, 60, 60, 2700, 960);
    struct Button {
        Command3D** control;
        const char* name;
        const char* caption;
        int left, top;
    };
    // A 2 by 2 grid of 1260 by 390 buttons, with columns at left 60 and 1380 and rows at top 60
    // and 510.
    const Button buttons[] = {{&m_startButton, "Command1", "&Start", 60, 60},
                              {&m_checkButton, "Command3", "&Check", 1380, 60},
                              {&m_displayOptionsButton, "Command5", "&D. Opt.", 60, 510},
                              {&m_exitButton, "Command2", "E&xit", 1380, 510}};
    for (const Button& b : buttons) {
        *b.control =
            makeCommand(m_buttonGroup, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        placeDesign(*b.control, b.left, b.top, 1260, 390);
    }
    // Check starts disabled; nothing in this file enables it.
    m_checkButton->setEnabled(false);

    m_countsPanel =
        captionPanel(m_controlBar, QStringLiteral("Panel3D11"), QStringLiteral("# Moves"));
    m_countsPanel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_countsPanel->setFontBold(true);
    placeDesign(m_countsPanel, 60, 1080, 2700, 900);
    // The moves count sits left at 90 and the accuracy value right at 1380, both at top 360, below
    // their titles.
    m_movesPanel = captionPanel(m_countsPanel, QStringLiteral("Panel3D13"), QStringLiteral("0"));
    m_movesPanel->setBevelInner(Bevel::Inset);
    m_movesPanel->setFontBold(true);
    m_movesPanel->setFontSize(12);
    placeDesign(m_movesPanel, 90, 360, 1170, 450);
    m_scoreTitlePanel =
        captionPanel(m_countsPanel, QStringLiteral("Panel3D14"), QStringLiteral("Accuracy"));
    m_scoreTitlePanel->setBevelOuter(Bevel::None);
    // Top-aligned as the count title beside it is, so the two titles stand on one line.
    m_scoreTitlePanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scoreTitlePanel->setFontBold(true);
    placeDesign(m_scoreTitlePanel, 1380, 15, 1260, 300);
    m_scorePanel = captionPanel(m_countsPanel, QStringLiteral("Panel3D15"), QStringLiteral("0"));
    m_scorePanel->setFontBold(true);
    m_scorePanel->setFontSize(12);
    m_scorePanel->setFloodColor(paletteColor(palette::Blue));
    placeDesign(m_scorePanel, 1380, 360, 1230, 450);

    buildOptionFrames(m_controlBar);
}

void ArticlesWindow::buildOptionFrames(Panel3D* bar)
{
    // The groups are stacked 60 apart, each top being the previous bottom plus 60: timer
    // 2040..3120, words 3180..4020, mode 4080..4920.
    m_timerFrame = optionGroup(bar, m_timerGroup, {"Panel3D9", "Frame3D1", "&Timer", 2040, 1080});
    // Option index matches position, 0 for Off and 1 for On; setTimerOption receives that index,
    // and the Timer menu command selects the opposite one.
    m_timerOptions[0] = makeOption(m_timerFrame, "Option3D1", 0, QStringLiteral("Off"));
    placeDesign(m_timerOptions[0], 120, 300, 700, 300);
    m_timerOptions[1] = makeOption(m_timerFrame, "Option3D1", 1, QStringLiteral("On"));
    placeDesign(m_timerOptions[1], 120, 630, 700, 300);
    // Off is checked and the clock gauge hidden at the start.
    m_timerOptions[0]->setChecked(true);
    m_timerGauge = makeClockGauge(m_timerFrame, QStringLiteral("Panel3D5"));
    m_timerGauge->setBevelInner(Bevel::Inset);
    placeDesign(m_timerGauge, 900, 300, 1620, 600);
    m_timerGauge->hide();
    m_clockLabel = makeClockLabel(m_timerGauge, QStringLiteral("Label7"));
    placeDesign(m_clockLabel, 45, 45, 1530, 510);
    addPopupControl(m_clockLabel);

    m_wordsFrame = optionGroup(bar, m_wordsGroup, {"Panel3D8", "Frame3D2", "&Words", 3180, 840});
    // Four options captioned 1 to 4 with index k. Lefts step by 620 from 150 (150, 770, 1390,
    // 2010), so the last one, 560 wide, ends at 2570 inside the 2610-wide frame.
    for (int k = 0; k < 4; ++k) {
        m_wordsOptions[std::size_t(k)] =
            makeOption(m_wordsFrame, "Option3D2", k, QString::number(k + 1));
        placeDesign(m_wordsOptions[std::size_t(k)], 150 + k * 620, 330, 560, 300);
    }

    m_modeFrame = optionGroup(bar, m_modeGroup, {"Panel3D22", "Frame3D3", "&Mode", 4080, 840});
    // Index 0 is Click and 1 is Drag, the same indices the Mode menu passes to onModeChosen.
    m_modeOptions[0] = makeOption(m_modeFrame, "Option3D3", 0, QStringLiteral("Click"));
    placeDesign(m_modeOptions[0], 150, 330, 1000, 300);
    m_modeOptions[1] = makeOption(m_modeFrame, "Option3D3", 1, QStringLiteral("Drag"));
    placeDesign(m_modeOptions[1], 1350, 330, 1000, 300);
}

void ArticlesWindow::buildDisplayOptions()
{
    m_displayOptionsPanel =
        captionPanel(m_playArea, QStringLiteral("Panel3D25"), QStringLiteral("Display Option"));
    m_displayOptionsPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_displayOptionsPanel->setFontBold(true);
    placeDesign(m_displayOptionsPanel, 1800, 700, 4200, 2700);
    m_displayOptionsPanel->hide();
    m_quotesFrame =
        makeFrame(m_displayOptionsPanel, QStringLiteral("Frame1"), QStringLiteral("&Quotes"));
    placeDesign(m_quotesFrame, 120, 330, 3960, 1650);
    const QString orders[] = {QStringLiteral("In Order (1, 2, 3, ...)"),
                              QStringLiteral("In Random Order (5, 2, 11, ...)"),
                              QStringLiteral("Select:")};
    // Tops step by 400: 300, 700, 1100. The third option, Select:, is only 1000 wide, so it ends
    // at 1120, before the article number panel at 1150 on that row; the first two take 3700.
    for (int k = 0; k < 3; ++k) {
        m_orderOptions[std::size_t(k)] = makeOption(m_quotesFrame, "Option3D4", k, orders[k]);
        placeDesign(m_orderOptions[std::size_t(k)], 120, 300 + k * 400, k == 2 ? 1000 : 3700, 300);
    }
    // In Order is checked at first, and the number panel starts at 1.
    m_orderOptions[0]->setChecked(true);
    m_articleNumberPanel =
        captionPanel(m_quotesFrame, QStringLiteral("Panel3D26"), QStringLiteral("1"));
    m_articleNumberPanel->setBevelInner(Bevel::Inset);
    m_articleNumberPanel->setFontBold(true);
    placeDesign(m_articleNumberPanel, 1150, 1040, 600, 360);
    // Increase and Decrease sit right of the number panel, at 1850 and 2880 from the frame's left,
    // each 960 wide.
    m_increaseButton =
        makeCommand(m_quotesFrame, QStringLiteral("Command7"), QStringLiteral("&Increase"));
    placeDesign(m_increaseButton, 1850, 1040, 960, 360);
    m_decreaseButton =
        makeCommand(m_quotesFrame, QStringLiteral("Command8"), QStringLiteral("&Decrease"));
    placeDesign(m_decreaseButton, 2880, 1040, 960, 360);
    m_displayOptionsOkButton =
        makeCommand(m_displayOptionsPanel, QStringLiteral("Command6"), QStringLiteral("O&K"));
    placeDesign(m_displayOptionsOkButton, 1500, 2130, 1200, 420);
}

void ArticlesWindow::buildReport()
{
    m_reportPanel =
        captionPanel(m_playArea, QStringLiteral("Panel3D12"), QStringLiteral("Performance Report"));
    m_reportPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_reportPanel->setFontBold(true);
    m_reportPanel->setFontSize(12);
    placeDesign(m_reportPanel, 1140, 631, 7305, 4793);
    m_reportPanel->hide();
    m_reportGrid = makeGrid(m_reportPanel, QStringLiteral("Grid1"));
    // The last column takes the room a missing scroll bar leaves, so the header row is whole.
    m_reportGrid->horizontalHeader()->setStretchLastSection(true);
    // Only the column count is set here; rows are left to the report and hall-of-fame grid
    // builders.
    m_reportGrid->setColumnCount(5);
    placeDesign(m_reportGrid, 225, 557, 6855, 3589);
    m_clearHallButton = makeCommand(m_reportPanel, QStringLiteral("Command10"),
                                    QStringLiteral("&Delete All Entries"));
    placeDesign(m_clearHallButton, 240, 4299, 1800, 368);
    // Delete All Entries starts hidden; it shares one row at top 4299 with Close and View Hall of
    // Fame.
    m_clearHallButton->hide();
    m_reportCloseButton =
        makeCommand(m_reportPanel, QStringLiteral("Command4"), QStringLiteral("&Close"));
    placeDesign(m_reportCloseButton, 3100, 4299, 1095, 368);
    m_hallOfFameButton = makeCommand(m_reportPanel, QStringLiteral("Command9"),
                                     QStringLiteral("&View Hall of Fame"));
    placeDesign(m_hallOfFameButton, 5275, 4299, 1800, 368);
    // The buttons keep the ordinary button font, not the panel's bold title font.
    for (Command3D* b : {m_clearHallButton, m_reportCloseButton, m_hallOfFameButton}) {
        QFont f = b->font();
        f.setBold(false);
        f.setPointSizeF(QApplication::font().pointSizeF());
        b->setFont(f);
    }
    // The grid is registered by its viewport because a table's mouse events arrive at its
    // viewport, not at the table itself.
    addPopupControl(m_reportGrid->viewport());
}

void ArticlesWindow::buildKeyboard()
{
    // The keyboard is a child of the upper word panel and takes exactly the place of the
    // view-errors panel (150, 4350, 7380 by 1710), so the two overlap.
    m_keyboardPanel = makePanel(m_upperWordPanel, QStringLiteral("Panel3D6"));
    placeDesign(m_keyboardPanel, 150, 4350, 7380, 1710);
    m_keyboardPanel->hide();
    // Keys 0 to 15 fill the upper row and the rest the lower row, 400 apart. Key 20, for example,
    // is column 4 of the lower row: left 90 + 4 * 400 = 1690, top 630.
    for (int i = 0; i < EntryKeyCount; ++i) {
        const bool upperRow = i < 16;
        const int column = upperRow ? i : i - 16;
        Command3D* key =
            makeCommand(m_keyboardPanel, indexedName("Command13", i), entryKeyCaption(i));
        placeDesign(key, 90 + column * 400, upperRow ? 90 : 630, 380, 480);
        m_keyButtons[std::size_t(i)] = key;
    }
    struct Button {
        Command3D** control;
        const char* name;
        QString caption;
        int left, width;
    };
    // Four 1700-wide buttons at lefts 90, 1890, 3690 and 5490, 100 apart, the last ending at 7190.
    const Button buttons[] = {
        {&m_backspaceButton, "Command14", QStringLiteral("&Backspace"), 90, 1700},
        {&m_clearWordButton, "Command15", QStringLiteral("C&lear Word"), 1890, 1700},
        {&m_previousWordButton, "Command16", QStringLiteral(" <-- &Word"), 3690, 1700},
        {&m_nextWordButton, "Command17", QStringLiteral(" Wo&rd -->"), 5490, 1700}};
    for (const Button& b : buttons) {
        *b.control = makeCommand(m_keyboardPanel, QString::fromLatin1(b.name), b.caption);
        placeDesign(*b.control, b.left, 1170, b.width, 450);
    }
    // View Errors covers that whole row (left 90, 7200 wide) and starts hidden, so it and the four
    // word buttons share one place.
    m_viewErrorsButton =
        makeCommand(m_keyboardPanel, QStringLiteral("Command19"), QStringLiteral("&View Errors"));
    placeDesign(m_viewErrorsButton, 90, 1170, 7200, 450);
    m_viewErrorsButton->hide();
}

void ArticlesWindow::buildViewErrors()
{
    // Same place as the keyboard, inside the upper word panel, and hidden at first.
    m_viewErrorsPanel =
        captionPanel(m_upperWordPanel, QStringLiteral("Panel3D7"), QStringLiteral("VIEW ERRORS"));
    m_viewErrorsPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_viewErrorsPanel->setFontBold(true);
    placeDesign(m_viewErrorsPanel, 150, 4350, 7380, 1710);
    m_viewErrorsPanel->hide();
    m_viewErrorsGrid = makeGrid(m_viewErrorsPanel, QStringLiteral("Grid2"));
    // Two rows are fixed here; no columns are set.
    m_viewErrorsGrid->setRowCount(2);
    placeDesign(m_viewErrorsGrid, 90, 300, 7200, 960);
    m_viewErrorsCloseButton =
        makeCommand(m_viewErrorsPanel, QStringLiteral("Command18"), QStringLiteral("&Close"));
    placeDesign(m_viewErrorsCloseButton, 3090, 1290, 1200, 360);
}

void ArticlesWindow::buildMenus()
{
    // Order matters: the side buttons reuse the Display Option, Sound and Exit actions that
    // buildOptionMenuItems makes, and the help item added just before them.
    buildOptionMenuItems(addOptionsMenu());
    addHelpItem();
    buildSideButtons();
}

void ArticlesWindow::buildOptionMenuItems(QMenu* menu)
{
    const MenuBuilder mb(this);
    m_gameOptionsMenu = mb.sub(menu, "mOOpt", QStringLiteral("&Game Options"));
    m_onePanelAction = mb.add(
        m_gameOptionsMenu, "mOOpt1", QStringLiteral("&One Panel"), [this] { chooseOnePanel(); },
        true);
    m_twoPanelsAction = mb.add(
        m_gameOptionsMenu, "mOOpt2", QStringLiteral("&Two Panels"), [this] { chooseTwoPanels(); },
        true);
    m_wordEntryMenu = mb.sub(m_gameOptionsMenu, "mOOpt3", QStringLiteral("&Word Entry"));
    // One Word Entry item is made per filter in entryFilterItems, in that order, and the list must
    // hold no more than six to fit m_wordEntryActions. The lambda captures the filter by value, so
    // each item keeps its own.
    for (std::size_t k = 0; k < entryFilterItems().size(); ++k) {
        const EntryFilterItem& item = entryFilterItems()[k];
        // The name buffer lives until the add call below has read its constData.
        const QByteArray name = indexedName("mOOpt3", int(k)).toLatin1();
        m_wordEntryActions[k] = mb.add(
            m_wordEntryMenu, name.constData(), QString::fromLatin1(item.menuCaption),
            [this, filter = item.filter] { enterWordEntryMode(filter); }, true);
    }
    mb.separator(menu, "mOSep1");
    m_displayOptionAction = mb.add(
        menu, "mODOpt", QStringLiteral("&Display Option"), [this] { showDisplayOptions(); }, true);
    m_panelColorMenu = mb.sub(menu, "mOP", QStringLiteral("Panel C&olor"));
    m_upperColorAction = mb.add(m_panelColorMenu, "mOPUp", QStringLiteral("&Upper Panel"),
                                [this] { choosePanelColor(true); });
    m_lowerColorAction = mb.add(m_panelColorMenu, "mOPLow", QStringLiteral("&Lower Panel"),
                                [this] { choosePanelColor(false); });
    m_modeMenu = mb.sub(menu, "mOM", QStringLiteral("&Mode"));
    m_clickModeAction = mb.add(
        m_modeMenu, "mOMClick", QStringLiteral("&Click"), [this] { onModeChosen(0); }, true);
    m_dragModeAction = mb.add(
        m_modeMenu, "mOMDrag", QStringLiteral("&Drag"), [this] { onModeChosen(1); }, true);
    m_wordsMenu = mb.sub(menu, "mOW", QStringLiteral("&Words"));
    for (int k = 0; k < 4; ++k) {
        const QByteArray name = QStringLiteral("mOW%1").arg(k + 1).toLatin1();
        m_wordsActions[std::size_t(k)] = mb.add(
            m_wordsMenu, name.constData(), QStringLiteral("&%1").arg(k + 1),
            [this, k] {
                // A Words item selects the matching option only when it is not already checked,
                // then renders in either case.
                if (!m_wordsOptions[std::size_t(k)]->isChecked())
                    m_wordsOptions[std::size_t(k)]->select();
                render();
            },
            true);
    }
    mb.separator(menu, "mOSep2");
    // Check, Continue and Performance Report all run the one handler, checkOrContinue.
    m_checkAction = mb.add(menu, "mOChk", QStringLiteral("&Check"), [this] { checkOrContinue(); });
    m_continueAction =
        mb.add(menu, "mOCon", QStringLiteral("&Continue"), [this] { checkOrContinue(); });
    m_reportAction = mb.add(
        menu, "mORep", QStringLiteral("Performance &Report"), [this] { checkOrContinue(); }, true);
    m_showErrorsAction = mb.add(
        menu, "mOEr", QStringLiteral("S&how Errors"),
        [this] {
            // Toggles the round's show-errors state and re-renders so the display follows it.
            m_round.toggleShowErrors();
            render();
        },
        true);
    m_timerAction = mb.add(
        menu, "mOT", QStringLiteral("&Timer"),
        [this] { m_timerOptions[m_round.timerChosen() ? 0 : 1]->select(); }, true);
    mb.separator(menu, "mOSep3");
    // Start, Next and End all run startArticleRound.
    m_startAction = mb.add(menu, "mOS", QStringLiteral("&Start"), [this] { startArticleRound(); });
    m_nextAction = mb.add(menu, "mON", QStringLiteral("&Next"), [this] { startArticleRound(); });
    m_endAction = mb.add(menu, "mOE", QStringLiteral("&End"), [this] { startArticleRound(); });
    mb.separator(menu, "mOSep4");
    m_soundAction = mb.add(menu, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    m_exitAction = mb.add(menu, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
}

// Each side button stands for a command and is enabled exactly while it is.
void ArticlesWindow::buildSideButtons()
{
    // Neither action is in a menu; they give the Check and Show Errors side buttons a command to
    // stand for.
    m_checkOrContinue = new QAction(this);
    connect(m_checkOrContinue, &QAction::triggered, this, &ArticlesWindow::checkOrContinue);
    m_toggleShowErrors = new QAction(this);
    connect(m_toggleShowErrors, &QAction::triggered, this, [this] {
        m_round.toggleShowErrors();
        render();
    });
    // Display Option, Sound and Exit reuse the menu actions, so those buttons share the menu
    // items' state.
    setSideButtons({commandButton(QStringLiteral("Display Option"), QStringLiteral("\u2630"),
                                  0x1f4e9e, m_displayOptionAction),
                    commandButton(QStringLiteral("Check"), QStringLiteral("\u2713"), 0x2e7d32,
                                  m_checkOrContinue),
                    commandButton(QStringLiteral("Show Errors - OFF"), QStringLiteral("!"),
                                  0xc62828, m_toggleShowErrors),
                    soundButton(m_soundAction), helpButton(helpItem()), exitButton(m_exitAction)});
}

void ArticlesWindow::connectControls()
{
    connect(m_startButton, &QPushButton::clicked, this, &ArticlesWindow::startArticleRound);
    connect(m_checkButton, &QPushButton::clicked, this, &ArticlesWindow::checkOrContinue);
    connect(m_displayOptionsButton, &QPushButton::clicked, this,
            &ArticlesWindow::showDisplayOptions);
    // Exit calls the shell's exitActivity directly, as the Exit menu item does.
    connect(m_exitButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_displayOptionsOkButton, &QPushButton::clicked, this,
            &ArticlesWindow::closeDisplayOptions);
    // Increase and Decrease change the round's article number, then re-render so the number panel
    // shows it.
    connect(m_increaseButton, &QPushButton::clicked, this, [this] {
        m_round.increaseArticle();
        render();
    });
    connect(m_decreaseButton, &QPushButton::clicked, this, [this] {
        m_round.decreaseArticle();
        render();
    });
    connect(m_reportCloseButton, &QPushButton::clicked, this, &ArticlesWindow::closeArticleReport);
    connect(m_hallOfFameButton, &QPushButton::clicked, this, &ArticlesWindow::showHallOfFame);
    connect(m_clearHallButton, &QPushButton::clicked, this, &ArticlesWindow::clearHallOfFame);
    // Each lambda captures its own button and passes that button's index, so one handler serves a
    // whole group.
    for (OptionButton* o : m_timerOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setTimerOption(o->index()); });
    for (OptionButton* o : m_wordsOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onWordsChosen(o->index()); });
    for (OptionButton* o : m_modeOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onModeChosen(o->index()); });
    for (OptionButton* o : m_orderOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onOrderChosen(o->index()); });
    // Each key passes its own index i to typeKey.
    for (int i = 0; i < EntryKeyCount; ++i)
        connect(m_keyButtons[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { typeKey(i); });
    // The four word-editing buttons hand entryCommand the ArticleRound member to run.
    connect(m_backspaceButton, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::backspace); });
    connect(m_clearWordButton, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::clearWord); });
    connect(m_previousWordButton, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::previousBox); });
    connect(m_nextWordButton, &QPushButton::clicked, this,
            [this] { entryCommand(&ArticleRound::nextBox); });
    connect(m_viewErrorsButton, &QPushButton::clicked, this, &ArticlesWindow::showViewErrors);
    connect(m_viewErrorsCloseButton, &QPushButton::clicked, this, &ArticlesWindow::closeViewErrors);
    // Each timeout runs one second's tick of the round timer.
    connect(m_roundTimer, &QTimer::timeout, this, &ArticlesWindow::tickArticleTimer);

    // The shell's wallpaper, the listed panels, frames and buttons, and the view-errors grid's
    // viewport are registered for the popup. The word boxes, the clock label and the report grid's
    // viewport were registered as they were made.
    QList<QWidget*> popups{wallpaper(),
                           m_playArea,
                           m_upperPanelFrame,
                           m_upperWordPanel,
                           m_lowerPanelFrame,
                           m_lowerWordPanel,
                           m_holderPanel,
                           m_correctLinePanel,
                           m_wrongLinePanel,
                           m_blankLinePanel,
                           m_holderMessagePanel,
                           m_controlBar,
                           m_buttonGroup,
                           m_countsPanel,
                           m_movesPanel,
                           m_scoreTitlePanel,
                           m_scorePanel,
                           m_timerGroup,
                           m_timerGauge,
                           m_wordsGroup,
                           m_modeGroup,
                           m_displayOptionsPanel,
                           m_articleNumberPanel,
                           m_reportPanel,
                           m_keyboardPanel,
                           m_viewErrorsPanel,
                           m_timerFrame,
                           m_wordsFrame,
                           m_modeFrame,
                           m_quotesFrame,
                           m_startButton,
                           m_exitButton,
                           m_checkButton,
                           m_displayOptionsButton,
                           m_reportCloseButton,
                           m_hallOfFameButton,
                           m_clearHallButton,
                           m_displayOptionsOkButton,
                           m_increaseButton,
                           m_decreaseButton,
                           m_backspaceButton,
                           m_clearWordButton,
                           m_previousWordButton,
                           m_nextWordButton,
                           m_viewErrorsCloseButton,
                           m_viewErrorsButton,
                           m_viewErrorsGrid->viewport()};
    // The option and key arrays are passed whole, beside the list.
    addPopupControls(popups, m_timerOptions, m_wordsOptions, m_modeOptions, m_orderOptions,
                     m_keyButtons);
}

} // namespace korvel::articles
