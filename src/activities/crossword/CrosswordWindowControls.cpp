// The crossword window's controls and menus, made from tables by area.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "ClueListDelegate.h"
#include "CrosswordWindow.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MenuBuilder.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/ShapeWidget.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::crossword {

namespace {
// Every position and size in these builders is in twips within the parent widget, in the order
// left, top, width, height. The content panel's designed size is 10920 by 7305 twips.
constexpr auto place = &setTwipsGeometry;

// Makes a child label owned by its parent through Qt's parent-child tree. It takes the object name
// tests look it up by. The caption defaults to empty.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = {})
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}
} // namespace

// Builds the clue strip across the top of the inner panel, so m_innerPanel must exist first. The
// strip holds the clue label, a note label and the answer box.
void CrosswordWindow::buildTopStrip()
{
    m_clueStrip = makePanel(m_innerPanel, QStringLiteral("Panel3D2"));
    m_clueStrip->setBevelInner(Bevel::Inset);
    place(m_clueStrip, 120, 90, 7500, 420);
    // One bold 8.25-point copy of the window's font is shared by the clue label, the note and the
    // answer box.
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_clueLabel = makeLabel(m_clueStrip, QStringLiteral("Label9"));
    m_clueLabel->setFont(bold);
    m_clueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(m_clueLabel, 60, 45, 7380, 330);
    m_clueStripNote = makeLabel(m_clueStrip, QStringLiteral("Label5"));
    m_clueStripNote->setFont(bold);
    // The note starts hidden and gets no geometry here.
    m_clueStripNote->hide();
    m_answerBox = makeCommand(m_clueStrip, QStringLiteral("Command3D1"), QString());
    m_answerBox->setFont(bold);
    // The answer box sits at 3000 to 3700 twips, which lies inside the clue label's span of 60 to
    // 7440. The answer box is created later, so it is drawn above the label.
    place(m_answerBox, 3000, 45, 700, 330);
}

// The order of creation matters here: backdrop, then the success panel, then the grid. Qt stacks a
// later-created sibling above the earlier ones. So the grid covers the success panel, and the
// success panel covers the backdrop.
void CrosswordWindow::buildGrid()
{
    m_gridFrame = makePanel(m_innerPanel, QStringLiteral("Panel3D7_1"));
    m_gridFrame->setBevelInner(Bevel::Inset);
    place(m_gridFrame, 120, 570, 7500, 4700);
    // The blue backdrop behind the grid, and the success panel the grid covers.
    auto* backdrop = makeLabel(m_gridFrame, QStringLiteral("Label1_2"));
    backdrop->setAutoFillBackground(true);
    QPalette pal = backdrop->palette();
    pal.setColor(QPalette::Window, colorFromVb(0x800000));
    backdrop->setPalette(pal);
    place(backdrop, 60, 60, 7380, 4580);
    m_fixedLabels[2] = backdrop;
    buildSuccessPanel();
    m_grid = makePanel(m_gridFrame, QStringLiteral("Panel3D7_0"));
    m_grid->setBevelOuter(Bevel::None);
    m_grid->setBorderWidth(0);
    // The grid panel's own back color is BlockedColor. That color shows wherever no cell covers
    // the grid.
    m_grid->setBackColor(colorFromVb(BlockedColor));
    place(m_grid, 150, 200, 7200, 4300);
    QFont numberFont = font();
    numberFont.setPointSizeF(6);
    QFont letterFont = font();
    letterFont.setPointSizeF(12);
    letterFont.setBold(true);
    // Every one of the MaxGridCells cells and its letter label is created once, here, with no
    // geometry set. A cell's own caption uses the 6-point font at its top left, with a 2-pixel
    // left margin. The child label uses the 12-point bold font.
    for (int i = 0; i < MaxGridCells; ++i) {
        auto* cell = makePanel(m_grid, indexedName("Panel3D14", i));
        cell->setBevelOuter(Bevel::None);
        cell->setBevelInner(Bevel::Inset);
        cell->setBorderWidth(0);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setContentsMargins(2, 0, 0, 0);
        cell->setFont(numberFont);
        cell->setBackColor(paletteColor(Palette::White));
        auto* letter = makeLabel(cell, indexedName("Label3", i));
        letter->setFont(letterFont);
        // The lambda captures i by value, so each cell reports its own index to gridCellClick.
        // That index is also the cell's slot in m_cells and m_cellLetters and its object-name
        // suffix.
        connect(cell, &Panel3D::clicked, this, [this, i] { gridCellClick(i); });
        m_cells[std::size_t(i)] = cell;
        m_cellLetters[std::size_t(i)] = letter;
    }
}

// The table builds both clue lists. Panel 2 gives the Across list: heading Label1_0 and left edge
// 120. Panel 3 gives the Down list: heading Label1_1 and left edge 3900. Both are 3720 wide at top
// 5330. So Across spans 120 to 3840 and Down spans 3900 to 7620, leaving a 60-twip gap.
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
        auto* p = makePanel(m_innerPanel, indexedName("Panel3D3", l.panel));
        place(p, l.left, 5330, 3720, 1885);
        m_sectionPanels[std::size_t(l.panel)] = p;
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
        m_fixedLabels[std::size_t(l.heading)] = heading;
        auto* list = new QListWidget(p);
        // The list's name and member are chosen by the panel index alone. Any panel value other
        // than 2 becomes List2 and m_downList.
        list->setObjectName(l.panel == 2 ? QStringLiteral("List1") : QStringLiteral("List2"));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        ClueListDelegate::install(list);
        place(list, 45, 390, 3630, 1450);
        (l.panel == 2 ? m_acrossList : m_downList) = list;
    }
}

// The right column spans 7740 to 10800 across and 90 to 7215 down, inside the designed panel. The
// level, subject, info and button panels stack downward in it: 90–1090, 1140–2170, 2223–3433 and
// 3500–7035.
void CrosswordWindow::buildRightColumn()
{
    m_sectionPanels[0] = makePanel(m_innerPanel, QStringLiteral("Panel3D3_0"));
    place(m_sectionPanels[0], 7740, 90, 3060, 7125);
    QWidget* column = m_sectionPanels[0];

    m_levelPanel = makePanel(column, QStringLiteral("Panel3D4"));
    place(m_levelPanel, 90, 90, 2820, 1000);
    m_levelFrame =
        makeFrame(m_levelPanel, QStringLiteral("Frame1"), QStringLiteral("Puzzle &Level"));
    place(m_levelFrame, 90, 45, 2640, 900);
    m_levelOptions[0] = makeOption(m_levelFrame, "Option3D2", 0, QStringLiteral("Level 1"));
    // The two level options sit side by side at 240 and 1440, each 1100 twips wide.
    place(m_levelOptions[0], 240, 360, 1100, 300);
    m_levelOptions[1] = makeOption(m_levelFrame, "Option3D2", 1, QStringLiteral("Level 2"));
    place(m_levelOptions[1], 1440, 360, 1100, 300);

    m_subjectPanel = makePanel(column, QStringLiteral("Panel3D11"));
    place(m_subjectPanel, 90, 1140, 2820, 1030);
    m_subjectFrame =
        makeFrame(m_subjectPanel, QStringLiteral("Frame3D1"), QStringLiteral("&Puzzle Subjects"));
    place(m_subjectFrame, 90, 45, 2640, 940);
    m_subjectOptions[0] =
        makeOption(m_subjectFrame, "Option3D1", 0, QStringLiteral("Gospel Related"));
    place(m_subjectOptions[0], 150, 300, 2400, 270);
    m_subjectOptions[1] =
        makeOption(m_subjectFrame, "Option3D1", 1, QStringLiteral("Puzzles on Any Subject"));
    place(m_subjectOptions[1], 150, 600, 2450, 270);

    buildInfoPanel();

    m_buttonPanel = makePanel(column, QStringLiteral("Panel3D8"));
    place(m_buttonPanel, 90, 3500, 2820, 3535);
    // The four buttons step down 820 twips: 200, 1020, 1840, 2660. Each is 600 tall, leaving
    // 220-twip gaps. The last one ends at 3260, inside the panel's 3535 height.
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        double top;
    } buttons[] = {{&m_checkButton, "Command3", "&Check", 200},
                   {&m_wordHelpButton, "Command4", "&Word Help Op", 1020},
                   {&m_startButton, "Command1", "&Start", 1840},
                   {&m_exitButton, "Command2", "E&xit", 2660}};
    for (const auto& b : buttons) {
        *b.button =
            makeCommand(m_buttonPanel, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        place(*b.button, 300, b.top, 2220, 600);
    }
    m_startButton->setDefault(true);

    // The chooser and the word help panel cover the same column area as the panels above. Because
    // they are created after them, they stack above the panels they overlap.
    buildChooser();
    buildWordHelpPanel();
}

// The info panel holds three check bars and three result lines. The lines are created after the
// bars, so they stack above the bars where the two overlap.
void CrosswordWindow::buildInfoPanel()
{
    m_infoPanel = makePanel(m_sectionPanels[0], QStringLiteral("Panel3D12"));
    m_infoPanel->setBevelInner(Bevel::Inset);
    m_infoPanel->setFontBold(true);
    m_infoPanel->setFontSize(10);
    m_infoPanel->setForeColor(paletteColor(Palette::Navy));
    m_infoPanel->setCaption(QStringLiteral("Information Panel"));
    place(m_infoPanel, 90, 2223, 2820, 1210);
    // The flood colors and left edges are indexed like m_checkBars: correct, wrong, blank. The
    // bars are each 495 wide at 465, 1215 and 1920.
    const VbColor floods[] = {0x800000, 0x0000FF, 0xFF00FF};
    const double lefts[] = {465, 1215, 1920};
    for (int k = 0; k < 3; ++k) {
        auto* bar = makePanel(m_infoPanel, indexedName("Panel3D15", k));
        bar->setBevelInner(Bevel::Inset);
        bar->setFloodType(Panel3D::Flood::BottomToTop);
        bar->setFloodColor(colorFromVb(floods[k]));
        bar->setBackColor(paletteColor(Palette::White));
        bar->setFontBold(true);
        // Its own size: the panel's check font would not fit "100%" into the bar.
        bar->setFontSize(8);
        place(bar, lefts[k], 139, 495, 752);
        // The bars start hidden.
        bar->hide();
        m_checkBars[std::size_t(k)] = bar;
    }
    const struct {
        Panel3D** line;
        const char* name;
        double top, height;
    } lines[] = {{&m_correctLine, "Panel3D19", 30, 431},
                 {&m_wrongLine, "Panel3D20", 390, 431},
                 {&m_blankLine, "Panel3D21", 765, 362}};
    for (const auto& l : lines) {
        *l.line = makePanel(m_infoPanel, QString::fromLatin1(l.name));
        (*l.line)->setBevelOuter(Bevel::None);
        (*l.line)->setFontBold(true);
        (*l.line)->setFontSize(11);
        place(*l.line, 130, l.top, 2545, l.height);
    }
    // Only the correct line is given a fore color here. The wrong and blank lines keep their
    // default.
    m_correctLine->setForeColor(paletteColor(Palette::Navy));
}

// The chooser covers 90 to 3433 in the column, the same span as the level, subject and info
// panels. Its holder panels fill m_sectionPanels slots 1, 4, 5 and 6. Slots 2 and 3 belong to the
// clue lists.
void CrosswordWindow::buildChooser()
{
    m_chooser = makePanel(m_sectionPanels[0], QStringLiteral("Panel3D16"));
    m_chooser->setBevelInner(Bevel::Inset);
    m_chooser->setFontBold(true);
    m_chooser->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(m_chooser, 90, 90, 2820, 3343);
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        int panel;
    } buttons[] = {{&m_usePuzzleButton, "Command5", "&Use Puzzle", 1},
                   {&m_nextPuzzleButton, "Command6", "&Next Puzzle", 4},
                   {&m_chooserWordHelpButton, "Command10", "&Word Help Opt", 5},
                   {&m_chooserExitButton, "Command11", "Exit &Activity", 6}};
    // The buttons stand below the caption's ten lines.
    double top = 2000;
    for (const auto& b : buttons) {
        auto* holder = makePanel(m_chooser, indexedName("Panel3D3", b.panel));
        place(holder, 150, top, 2520, 330);
        m_sectionPanels[std::size_t(b.panel)] = holder;
        *b.button =
            makeCommand(holder, QString::fromLatin1(b.name), QString::fromLatin1(b.caption));
        place(*b.button, 30, 30, 2460, 270);
        // Holders step 335 twips: 2000, 2335, 2670, 3005. The last one, 330 tall, ends at 3335,
        // just inside the chooser's 3343 height.
        top += 335;
    }
}

void CrosswordWindow::buildWordHelpPanel()
{
    m_wordHelpPanel = makePanel(m_sectionPanels[0], QStringLiteral("Panel3D23"));
    m_wordHelpPanel->setBevelInner(Bevel::Inset);
    m_wordHelpPanel->setFontBold(true);
    m_wordHelpPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_wordHelpPanel->setCaption(QStringLiteral("Word Help Option"));
    place(m_wordHelpPanel, 90, 90, 2820, 6945);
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
        // The two texts become Label1_3 and Label1_4 and fill m_fixedLabels slots 3 and 4.
        auto* text = makeLabel(m_wordHelpPanel, indexedName("Label1", 3 + k), texts[k]);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(text, 150, tops[k], 2520, heights[k]);
        m_fixedLabels[std::size_t(3 + k)] = text;
    }
    m_wordHelpLimitPanel = makePanel(m_wordHelpPanel, QStringLiteral("Panel3D24"));
    m_wordHelpLimitPanel->setBevelInner(Bevel::Inset);
    m_wordHelpLimitPanel->setFontBold(true);
    m_wordHelpLimitPanel->setFontSize(14);
    // The limit display starts at "3", matching the default the second text names.
    m_wordHelpLimitPanel->setCaption(QStringLiteral("3"));
    place(m_wordHelpLimitPanel, 960, 3800, 900, 600);
    const struct {
        Command3D** button;
        const char* name;
        const char* caption;
        double top;
    } buttons[] = {{&m_increaseButton, "Command8", "&Increase", 4600},
                   {&m_decreaseButton, "Command9", "&Decrease", 5250},
                   {&m_wordHelpOkButton, "Command7", "O&K", 5900}};
    // The three buttons step 650 twips from 4600. Each is 500 tall, so the last ends at 6400,
    // inside the panel's 6945 height.
    for (const auto& b : buttons) {
        *b.button = makeCommand(m_wordHelpPanel, QString::fromLatin1(b.name),
                                QString::fromLatin1(b.caption));
        place(*b.button, 450, b.top, 1920, 500);
    }
}

// The success panel sits on the grid frame at 720 to 6780 across and 667 to 4032 down. It is built
// before the grid, which covers it.
void CrosswordWindow::buildSuccessPanel()
{
    m_successPanel = makePanel(m_gridFrame, QStringLiteral("Panel3D27"));
    m_successPanel->setBackColor(colorFromVb(0xFF0000));
    place(m_successPanel, 720, 667, 6060, 3365);
    auto* strip = makeLabel(m_successPanel, QStringLiteral("Label1_5"));
    strip->setAutoFillBackground(true);
    QPalette pal = strip->palette();
    pal.setColor(QPalette::Window, colorFromVb(0xFF0000));
    strip->setPalette(pal);
    // The strip starts 3087 twips down and is 3071 tall, so it reaches past the panel's 3365
    // height. Only its top 278 twips fall inside the panel.
    place(strip, 150, 3087, 5630, 3071);
    m_fixedLabels[5] = strip;
    using K = ShapeWidget::Kind;
    const QColor yellow = colorFromVb(0x00FFFF);
    const QColor black = paletteColor(Palette::Black);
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
    // The shapes are created in table order, and each later shape stacks above the earlier ones.
    // The yellow bar hides the black mouth's upper part. The inner yellow oval then covers most of
    // what remains, leaving a black curve. Both yellow covers have a border width of 0, so no
    // outline is drawn across the mouth.
    for (int k = 0; k < 6; ++k) {
        const auto& s = shapes[k];
        auto* shape = new ShapeWidget(s.kind, s.fill, m_successPanel);
        shape->setObjectName(QStringLiteral("Shape") + QString::number(k + 1));
        shape->setBorder(black, s.border);
        place(shape, s.left, s.top, s.width, s.height);
        m_faceShapes[std::size_t(k)] = shape;
    }
    // Back to front: the right eye lies below the left one.
    m_faceShapes[2]->stackUnder(m_faceShapes[1]);
}

// Builds the Options menu. An item given a final true is created checkable; the background picture
// item uses this with setChecked. The subject and level items call select() on the matching option
// button, so menu and buttons take one path. Start and Next both run startPuzzle.
void CrosswordWindow::buildMenus()
{
    const MenuBuilder b(this);
    CrosswordActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    a.backgroundPicture = b.add(options, "mOBP", QStringLiteral("&Background Picture"), {}, true);
    a.backgroundPicture->setChecked(true);
    // The background picture item is checked but hidden, so it cannot be used from the menu.
    a.backgroundPicture->setVisible(false);
    QMenu* subjects = b.sub(options, "mOP", QStringLiteral("&Puzzle Subjects"));
    a.subjects = subjects->menuAction();
    a.subject[0] = b.add(
        subjects, "mOPG", QStringLiteral("&Gospel Related"),
        [this] { m_subjectOptions[0]->select(); }, true);
    a.subject[1] = b.add(
        subjects, "mOPO", QStringLiteral("&Puzzles on Any Subject"),
        [this] { m_subjectOptions[1]->select(); }, true);
    QMenu* levels = b.sub(options, "mOPL", QStringLiteral("Puzzle &Level"));
    a.level = levels->menuAction();
    a.levels[0] = b.add(
        levels, "mOPL1", QStringLiteral("Level &1"), [this] { m_levelOptions[0]->select(); }, true);
    a.levels[1] = b.add(
        levels, "mOPL2", QStringLiteral("Level &2"), [this] { m_levelOptions[1]->select(); }, true);
    b.separator(options, "mO1");
    a.check = b.add(options, "mOChk", QStringLiteral("&Check"), [this] { checkPuzzle(); });
    a.wordHelpOption = b.add(
        options, "mOW", QStringLiteral("&Word Help Option"), [this] { openWordHelpPanel(false); },
        true);
    a.wordHelp =
        b.add(options, "mOWH", QStringLiteral("&Word Help"), [this] { wordHelpButtonClick(); });
    a.usePuzzle = b.add(options, "mOUse", QStringLiteral("&Use Puzzle"), [this] { usePuzzle(); });
    a.nextPuzzle =
        b.add(options, "mONew", QStringLiteral("Next Pu&zzle"), [this] { nextPuzzle(); });
    a.start = b.add(options, "mOS", QStringLiteral("&Start"), [this] { startPuzzle(); });
    a.next = b.add(options, "mON", QStringLiteral("&Next"), [this] { startPuzzle(); });
    a.viewWords = b.add(options, "mOEnd", QStringLiteral("&View Puzzle Words"),
                        [this] { viewPuzzleWords(); });
    b.separator(options, "mO2");
    a.exit = b.add(options, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    addHelpItem();
    // The side button's Word Help is for the selected word, working whenever a puzzle is in play.
    a.wordHelpInPlay = new QAction(this);
    connect(a.wordHelpInPlay, &QAction::triggered, this, [this] { useWordHelp(); });
    // What is enabled and shown comes from the round (render).
    buildSideButtons();
}

// Each side button stands for a command and is enabled exactly while it is.
void CrosswordWindow::buildSideButtons()
{
    // Button order: Check, Word Help, View Puzzle Words, help, exit. The help button uses
    // helpItem(), which the addHelpItem call above makes available. The exit button uses the same
    // exit action as the menu.
    setSideButtons({commandButton(QStringLiteral("Check"), QStringLiteral("\u2713"), 0x2e7d32,
                                  m_actions.check),
                    commandButton(QStringLiteral("Word Help"), QStringLiteral("W"), 0x1f4e9e,
                                  m_actions.wordHelpInPlay),
                    commandButton(QStringLiteral("View Puzzle Words"), QStringLiteral("\u2630"),
                                  0x6a1b9a, m_actions.viewWords),
                    helpButton(helpItem()), exitButton(m_actions.exit)});
}
} // namespace korvel::crossword
