/*
 * The crossword activity's window builds its controls, connects their signals, and loads its
 * starting state when constructed. Each handler changes the round held in m_round and then calls
 * render, which reads m_round.controls() and applies captions, visibility and enabled states to
 * buttons, menu actions and panels. eventFilter turns focus changes into information panel text
 * and tab stop sets, and records the clue list row at each press. windowKeyDown sends keys to the
 * answer box or the clue lists. BusyScope counts handlers that let events run, and a close asked
 * for during one is held until the count returns to zero.
 */
#include "CrosswordWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include "engine/CrosswordPuzzleSources.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/NamedControls.h"
#include "widgets/StatusBar3.h"

namespace korvel::crossword {

namespace {
// Carriage return, used as the line break in the chooser captions and the warning box text.
const QChar CR(13);
const QString kCaption = QStringLiteral("Crossword Puzzles");

// Short name for setTwipsGeometry; setPuzzleLevel places the grid with it in twips.
constexpr auto place = &setTwipsGeometry;

// The chooser's caption: two line breaks, what the draw found (four lines), and how to go on.
QString chooserCaption(const QStringList& found)
{
    const QStringList next = {QStringLiteral("Please select the"),
                              QStringLiteral("Appropriate Command"), QStringLiteral("Button Below"),
                              QStringLiteral("to Continue.")};
    // The result starts with two CR breaks, then the four lines found and the four fixed lines
    // joined by CR, eight lines of text in all.
    return QString(CR) + CR + (found + next).join(CR);
}

// A drawn puzzle to use or pass.
QString puzzlesCaption()
{
    return chooserCaption(
        {QStringLiteral("There are several"), QStringLiteral("different puzzles available"),
         QStringLiteral("for the Subject and"), QStringLiteral("Level currently selected.")});
}

// After a draw that loaded nothing: Next Puzzle tries again, Exit Activity leaves.
QString noPuzzleCaption()
{
    return chooserCaption({QStringLiteral("No puzzle could"), QStringLiteral("be loaded for the"),
                           QStringLiteral("Subject and Level"),
                           QStringLiteral("currently selected.")});
}

} // namespace

// Scopes may nest, so the window keeps a count rather than a flag.
CrosswordWindow::BusyScope::BusyScope(CrosswordWindow& w) : window(w)
{
    ++window.m_busy;
}

CrosswordWindow::BusyScope::~BusyScope()
{
    // Only the outermost scope's end carries out the held close. The flag is cleared first so that
    // no later scope closes again, and closeEvent, which now sees a zero count, lets the close
    // through.
    if (--window.m_busy == 0 && window.m_closeRequested) {
        window.m_closeRequested = false;
        window.close();
    }
}

// buildControls comes before connectControls because the connections read the widget pointers it
// sets. load runs last, after the widgets and signals exist.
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
    m_wallpaper = wallpaper();
    std::tie(m_contentPanel, m_innerPanel) =
        makeContentPanels(this, QStringLiteral("SSPanel1"), QStringLiteral("Panel3D1"),
                          DesignPanelWidth, DesignPanelHeight);
    m_innerPanel->setBevelInner(Bevel::Inset);
    buildTopStrip();
    buildGrid();
    buildLists();
    buildRightColumn();

    // Right-button releases anywhere on the content pop up the Options menu.
    addPopupControl(m_contentPanel);
    // findChildren searches all descendants that exist at this point, so a widget created later
    // gets no popup handling from here.
    for (QWidget* w : m_contentPanel->findChildren<QWidget*>())
        addPopupControl(w);

    // These settings give the frame the content panel, the buttons it treats as start and cancel,
    // the help context, and a design size of 12000 by 9000 twips.
    m_frame.contentPanel = m_contentPanel;
    m_frame.startButton = m_startButton;
    m_frame.cancelButton = m_exitButton;
    m_frame.helpContextId = 2002;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = false;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
}

void CrosswordWindow::connectControls()
{
    // Subject option index 0 selects GospelRelated; any other index selects AnySubject (see
    // setPuzzleSubject).
    for (OptionButton* o : m_subjectOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPuzzleSubject(o->index()); });
    for (OptionButton* o : m_levelOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { setPuzzleLevel(o->index()); });
    connect(m_startButton, &QPushButton::clicked, this, [this] { startPuzzle(); });
    connect(m_exitButton, &QPushButton::clicked, this, [this] { exitActivity(); });
    connect(m_checkButton, &QPushButton::clicked, this, [this] { checkPuzzle(); });
    connect(m_wordHelpButton, &QPushButton::clicked, this, [this] { wordHelpButtonClick(); });
    connect(m_usePuzzleButton, &QPushButton::clicked, this, [this] { usePuzzle(); });
    connect(m_nextPuzzleButton, &QPushButton::clicked, this, [this] { nextPuzzle(); });
    connect(m_chooserWordHelpButton, &QPushButton::clicked, this,
            [this] { openWordHelpPanel(false); });
    connect(m_chooserExitButton, &QPushButton::clicked, this, [this] { exitFromChooser(); });
    connect(m_wordHelpOkButton, &QPushButton::clicked, this, [this] { closeWordHelpPanel(); });
    connect(m_increaseButton, &QPushButton::clicked, this, [this] { changeWordHelpLimit(1); });
    connect(m_decreaseButton, &QPushButton::clicked, this, [this] { changeWordHelpLimit(-1); });
    connect(m_answerBox, &QPushButton::clicked, this, [this] { answerBoxClick(); });
    // Clearing the list or setting row -1 emits -1, which is skipped so that no clue handling runs
    // without a selected row.
    connect(m_acrossList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            clueListClick(1);
    });
    connect(m_downList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            clueListClick(2);
    });
    // A click on the item already selected runs the click handling too.
    connect(m_acrossList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // m_pressRow holds the row that was current when the mouse was pressed (see eventFilter).
        // For example, with row 3 current, a click on row 3 changes nothing and currentRowChanged
        // does not fire, so this handler sees 3 == 3 and runs the click handling. A click on row 5
        // fires currentRowChanged(5), and here 5 != 3, so the click is not handled twice.
        if (m_acrossList->row(item) == m_pressRow[0])
            clueListClick(1);
    });
    connect(m_downList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_downList->row(item) == m_pressRow[1])
            clueListClick(2);
    });
}

void CrosswordWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();
    disableLauncherButtons({launch::CrosswordPuzzles, launch::FamilyNamesEntry,
                            launch::NewPresidentEntry, launch::SoundInformation});
    // Any pending activity is cleared when the window loads.
    s.PendingActivity = 0;
    m_subjectOptions[1]->select();
    resetActivityState();
    m_round.open();
    for (int i = 0; i < MaxGridCells; ++i) {
        m_cellLetters[std::size_t(i)]->setAlignment(Qt::AlignCenter);
        // Only cells 0 to 103, 104 in all, show at first; setPuzzleLevel shows the rest for Level
        // 2.
        m_cells[std::size_t(i)]->setVisible(i <= 103);
    }
    m_levelOptions[0]->setChecked(true);
    // Lays out the grid for Level 1 and renders.
    setPuzzleLevel(0);
    m_chooser->setCaption(puzzlesCaption());
    const QColor plain = defaultColor();
    // Every panel listed takes the same default back colour.
    for (Panel3D* p :
         {m_innerPanel,       m_clueStrip,        m_sectionPanels[0], m_sectionPanels[1],
          m_sectionPanels[2], m_sectionPanels[3], m_sectionPanels[4], m_sectionPanels[5],
          m_sectionPanels[6], m_contentPanel,     m_levelPanel,       m_buttonPanel,
          m_subjectPanel,     m_chooser,          m_wordHelpPanel,    m_infoPanel,
          m_correctLine,      m_wrongLine,        m_blankLine,        m_wordHelpLimitPanel})
        p->setBackColor(plain);
    redockSideToolbars();
}

// The guard flag is never reset in this file, so a second activation returns at once.
void CrosswordWindow::activate()
{
    // Activation runs once per opening; the window's boxes do not activate it again.
    if (m_activated)
        return;
    m_activated = true;
    m_frame.restoresLauncherOnResize = true;
    restoreLauncherLayout();
    centerContentPanel();
    setPuzzleLevel(0);
    m_levelOptions[0]->setChecked(true);
    const QRect c = m_gridFrame->rect();
    // Centres the success panel in the grid frame; for example, a frame 400 pixels wide and a
    // panel 200 wide give x = 400/2 - 200/2 = 100.
    m_successPanel->move(c.width() / 2 - m_successPanel->width() / 2,
                         c.height() / 2 - m_successPanel->height() / 2);
    m_wallpaper->setGeometry(rect());
    shared::runEvents();
    // The wallpaper shows only when the background setting asks for wallpaper.
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        m_wallpaper->show();
    m_contentPanel->show();
    focusStart();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::resetActivityState()
{
    // The frame's own reset runs first, then the round's.
    ActivityFrame::resetActivityState();
    m_round.reset();
}

void CrosswordWindow::unload()
{
    ActivityFrame::unload();
    // Clears the "S" that startPuzzle puts into ScratchText.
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
    render();
}

void CrosswordWindow::setPuzzleLevel(int index)
{
    // The grid area is the frame less 300 twips across and 400 down. Both lists are cleared and
    // the grid hidden while the cells are laid out again.
    shared::pointerBusy(m_ctx);
    const QRect container = m_gridFrame->rect();
    const double gridWidth = pxToTwips(container.width()) - 300;
    const double gridHeight = pxToTwips(container.height()) - 400;
    const CrosswordLevel level = index == 1 ? CrosswordLevel::Level2 : CrosswordLevel::Level1;
    m_round.chooseLevel(level);
    m_acrossList->clear();
    m_downList->clear();
    m_grid->hide();
    m_gridFrame->hide();
    const bool two = level == CrosswordLevel::Level2;
    const int columns = m_round.gridColumns();
    // Level 1 cells are square; they shrink where the container is relatively low, so that the
    // eight rows are never cut off.
    double cellWidth = gridWidth / columns;
    double cellHeight = two ? gridHeight / GridRows : cellWidth;
    // Level 1 may use the 400 twips kept below the grid, less 60. For example, with a frame of
    // 6000 by 3000 twips, say 13 columns and eight rows: gridWidth 5700 gives cells of about 438,
    // and 438 * 8 = 3507 exceeds 2600 + 340 = 2940, so the cells shrink to 2940 / 8 = 367.5.
    if (!two && cellHeight * GridRows > gridHeight + 400 - 60)
        cellWidth = cellHeight = (gridHeight + 400 - 60) / GridRows;
    // The step between cells is the cell size less 15 twips, rounded, so each cell's origin is a
    // whole number of twips.
    const double stepX = std::round(cellWidth - 15);
    const double stepY = std::round(cellHeight - 15);
    for (int i = 0; i < MaxGridCells; ++i) {
        Panel3D* cell = m_cells[std::size_t(i)];
        QLabel* letter = m_cellLetters[std::size_t(i)];
        // For Level 1, cells past 103 are disabled and, after they are laid out, hidden. Level 2
        // shows and enables every cell.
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
    // The grid is centred in the frame. The extra 15 twips holds the border of the last row and
    // column.
    place(m_grid, cw / 2 - totalWidth / 2, ch / 2 - totalHeight / 2, totalWidth + 15,
          totalHeight + 15);
    render();
    m_gridFrame->show();
    m_grid->show();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::fillClueLists()
{
    // The blockers keep addItems and setCurrentRow(-1) from firing the row change handlers. Each
    // list is left with no clue selected.
    const QSignalBlocker b1(m_acrossList);
    const QSignalBlocker b2(m_downList);
    m_downList->addItems(m_round.puzzle().downListItems());
    m_acrossList->addItems(m_round.puzzle().acrossListItems());
    m_acrossList->setCurrentRow(-1);
    m_downList->setCurrentRow(-1);
}

void CrosswordWindow::startPuzzle()
{
    // Start does nothing while the round offers no start or the word help panel is open.
    if (!m_round.startAvailable() || m_round.wordHelpPanelOpen())
        return;
    statusBar1()->setPanelText(1, kCaption);
    // The "S" stays until unload clears it.
    m_ctx.state.ScratchText = QStringLiteral("S");
    m_acrossList->clear();
    m_downList->clear();
    m_round.start();
    showRandomPuzzle();
    setInfo(QStringLiteral("Information Panel"));
}

void CrosswordWindow::showRandomPuzzle()
{
    shared::pointerBusy(m_ctx);
    {
        // The blocked clear keeps the row change handlers from running on the rows that disappear.
        const QSignalBlocker b1(m_acrossList);
        const QSignalBlocker b2(m_downList);
        m_acrossList->clear();
        m_downList->clear();
    }
    m_round.clearGrid();
    // The grid is drawn empty before the draw, so the old puzzle's letters do not stay up while a
    // new one loads.
    drawGrid();
    // The clue lists are filled only when the draw reports no load error. The effects are played
    // last, after the render and the focus change.
    const CrosswordEffects drawn = m_round.drawPuzzle(*m_ctx.services.random, m_ctx.folder);
    // The chooser behind the box already says whether there is a puzzle to use.
    const bool loaded = !hasEffect<PuzzleLoadError>(drawn);
    m_chooser->setCaption(loaded ? puzzlesCaption() : noPuzzleCaption());
    if (loaded)
        fillClueLists();
    render();
    // The chooser opens on Use Puzzle; with nothing to use, on Next Puzzle.
    (m_round.puzzleReady() ? m_usePuzzleButton : m_nextPuzzleButton)->setFocus();
    playEffects(drawn);
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::nextPuzzle()
{
    showRandomPuzzle();
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::usePuzzle()
{
    // Nothing happens while the word help panel is open or when the round refuses the puzzle.
    if (m_round.wordHelpPanelOpen() || !m_round.usePuzzle())
        return;
    render();
    setInfo(QStringLiteral("Start"));
    // With a puzzle in use, Tab reaches Exit, Check and both clue lists, and the focus starts on
    // the across list.
    for (QWidget* w : {static_cast<QWidget*>(m_exitButton), static_cast<QWidget*>(m_checkButton),
                       static_cast<QWidget*>(m_acrossList), static_cast<QWidget*>(m_downList)})
        setTabStop(w, true);
    m_acrossList->setFocus();
}

void CrosswordWindow::exitFromChooser()
{
    // Resets the round before closing, so nothing of the drawn puzzle is carried over.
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
    // The focus goes back to the control the user should click, chosen in this order: the word
    // help panel's OK, then Use Puzzle, then Start. Clue selections are cleared only in the first
    // two cases.
    if (m_round.wordHelpPanelOpen()) {
        m_wordHelpOkButton->setFocus();
        clearClueSelections();
    } else if (m_round.puzzleReady()) {
        m_usePuzzleButton->setFocus();
        clearClueSelections();
    } else if (m_round.startAvailable()) {
        m_startButton->setFocus();
    }
}

void CrosswordWindow::setTabStop(QWidget* w, bool on)
{
    // ClickFocus takes a control out of the Tab order but still lets a click focus it.
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void CrosswordWindow::disableTabStops()
{
    // Removes every listed button and both lists from the Tab order; the callers then add back the
    // set they need.
    for (QWidget* w : {m_startButton, m_exitButton, m_checkButton, m_wordHelpButton,
                       m_usePuzzleButton, m_nextPuzzleButton, m_wordHelpOkButton, m_increaseButton,
                       m_decreaseButton, m_chooserWordHelpButton, m_chooserExitButton})
        setTabStop(w, false);
    setTabStop(m_acrossList, false);
    setTabStop(m_downList, false);
}

void CrosswordWindow::enableListTabStops()
{
    for (QWidget* w : {static_cast<QWidget*>(m_acrossList), static_cast<QWidget*>(m_downList),
                       static_cast<QWidget*>(m_exitButton), static_cast<QWidget*>(m_checkButton)})
        setTabStop(w, true);
}

void CrosswordWindow::enableMainTabStops()
{
    for (QWidget* w : {m_startButton, m_exitButton, m_checkButton, m_wordHelpButton})
        setTabStop(w, true);
}

void CrosswordWindow::setInfo(const QString& text)
{
    m_infoPanel->setCaption(text);
}

void CrosswordWindow::render()
{
    // Hiding or disabling the focused control moves the focus on; that move is no user's.
    m_rendering = true;
    // The controls snapshot is taken once, before any widget changes, so every setting below reads
    // the same state.
    const CrosswordControls c = m_round.controls();
    drawGrid();
    m_answerBox->setText(m_round.answerBoxText());
    m_wordHelpLimitPanel->setCaption(QString::number(m_round.wordHelpLimit()));
    m_startButton->setText(m_round.started() ? QStringLiteral("&Next") : QStringLiteral("&Start"));
    m_wordHelpButton->setText(m_round.playing() ? QStringLiteral("&Word Help")
                                                : QStringLiteral("&Word Help Op"));
    for (int i = 0; i < 2; ++i) {
        m_actions.levels[std::size_t(i)]->setChecked(m_round.puzzleLevel() == i);
        m_actions.subject[std::size_t(i)]->setChecked(m_round.puzzleSubject() == i);
    }
    m_actions.wordHelpOption->setChecked(c.wordHelpOptionChecked);
    // The panels open on top of the right column; the word help panel takes the focus before
    // the commands under it are held, so that the focus does not pass to a clue list.
    if (c.chooserShown && m_chooser->isHidden()) {
        m_chooser->show();
        m_chooser->raise();
    }
    if (c.wordHelpPanelShown && m_wordHelpPanel->isHidden()) {
        m_wordHelpPanel->show();
        m_wordHelpPanel->raise();
        m_wordHelpOkButton->setFocus(Qt::OtherFocusReason);
    }
    // Widgets and menu actions share one table. Any entry that is not a QWidget is treated as a
    // QAction.
    const struct {
        QObject* command;
        bool enabled;
    } enabled[] = {{m_startButton, c.startEnabled},
                   {m_actions.start, c.startMenuEnabled},
                   {m_actions.next, c.nextMenuEnabled},
                   {m_exitButton, c.exitEnabled},
                   {m_checkButton, c.checkEnabled},
                   {m_actions.check, c.checkEnabled},
                   {m_wordHelpButton, c.wordHelpEnabled},
                   {m_actions.wordHelp, c.wordHelpEnabled},
                   {m_actions.wordHelpInPlay, c.sideWordHelpEnabled},
                   {m_actions.viewWords, c.viewWordsEnabled},
                   {m_usePuzzleButton, c.usePuzzleEnabled},
                   {m_actions.usePuzzle, c.usePuzzleEnabled},
                   {m_actions.nextPuzzle, c.nextPuzzleMenuEnabled},
                   {m_nextPuzzleButton, c.chooserEnabled},
                   {m_chooserWordHelpButton, c.chooserEnabled},
                   {m_chooserExitButton, c.chooserEnabled},
                   {m_subjectFrame, c.framesEnabled},
                   {m_levelFrame, c.framesEnabled},
                   {m_actions.level, c.framesEnabled},
                   {m_actions.subjects, c.subjectMenuEnabled},
                   {m_answerBox, c.answerBoxEnabled}};
    for (const auto& e : enabled) {
        if (auto* w = qobject_cast<QWidget*>(e.command))
            w->setEnabled(e.enabled);
        else
            static_cast<QAction*>(e.command)->setEnabled(e.enabled);
    }
    // The Start and Next menu actions, and Word Help and the Word Help option, take turns: exactly
    // one of each pair is visible.
    m_actions.start->setVisible(c.startMenuShown);
    m_actions.next->setVisible(!c.startMenuShown);
    m_actions.wordHelp->setVisible(c.wordHelpInPlay);
    m_actions.wordHelpOption->setVisible(!c.wordHelpInPlay);
    // The panels that should no longer show are hidden only after the enabled states are set.
    if (!c.chooserShown)
        m_chooser->hide();
    if (!c.wordHelpPanelShown)
        m_wordHelpPanel->hide();
    m_answerBox->setVisible(c.answerBoxShown);
    m_clueLabel->setVisible(c.clueLineShown);
    for (Panel3D* line : {m_correctLine, m_wrongLine, m_blankLine})
        line->setVisible(c.resultLinesShown);
    // From here on, focus events reach the handlers in eventFilter again.
    m_rendering = false;
}

void CrosswordWindow::onStartFocused()
{
    // The round is told of the focus after the text is set, so the text reflects the state from
    // before the call.
    setInfo(m_round.started() ? QStringLiteral("Next Puzzle Button")
                              : QStringLiteral("Information Panel"));
    m_round.startFocused();
}

void CrosswordWindow::onExitFocused()
{
    // A row of 0 or more is a down list row the round has left, which must be deselected and
    // redrawn.
    const int row = m_round.leaveDownList();
    if (row >= 0) {
        deselectListRow(2, row);
        render();
    }
    setInfo(QStringLiteral("Exit Button"));
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Focus moves caused by render go straight to the frame and run none of the handlers below.
    if (m_rendering && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        return ActivityFrame::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus coming back after a box or a menu is no move inside the window.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_startButton)
                onStartFocused();
            else if (watched == m_exitButton)
                onExitFocused();
            else if (watched == m_checkButton)
                setInfo(QStringLiteral("Check Button"));
            else if (watched == m_wordHelpButton)
                setInfo(m_round.playing() ? QStringLiteral("Word Help")
                                          : QStringLiteral("Word Help Option"));
            else if (watched == m_usePuzzleButton) {
                // Focus on Use Puzzle means the chooser is up, so Tab cycles only its four
                // buttons. Likewise, focus on the word help OK keeps Tab within that panel's three
                // buttons.
                disableTabStops();
                for (QWidget* w : {m_usePuzzleButton, m_nextPuzzleButton, m_chooserWordHelpButton,
                                   m_chooserExitButton})
                    setTabStop(w, true);
            } else if (watched == m_wordHelpOkButton) {
                disableTabStops();
                for (QWidget* w : {m_wordHelpOkButton, m_increaseButton, m_decreaseButton})
                    setTabStop(w, true);
            } else if (watched == m_answerBox)
                typeAnswerKey(0);
            else if (watched == m_subjectOptions[0] || watched == m_subjectOptions[1])
                setInfo(QStringLiteral("Puzzle Subjects"));
            else if (watched == m_levelOptions[0] || watched == m_levelOptions[1])
                setInfo(QStringLiteral("Puzzle Level"));
            else if (watched == m_acrossList)
                clueListFocus(1);
            else if (watched == m_downList)
                clueListFocus(2);
        }
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_startButton) {
            // Leaving Start updates the round and renders at once, so the commands reflect it.
            m_round.startLeft();
            render();
        }
    } else if (event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::MouseButtonDblClick) {
        // While no puzzle is in use a press on a clue brings the warning through the list's
        // focus and selects nothing: the list would select the clue after the box has closed.
        const bool onList =
            watched == m_acrossList->viewport() || watched == m_downList->viewport();
        // Returning true consumes the press, so the list neither selects a row nor takes the
        // press.
        if (onList && m_round.useButtonsGuard() == NoPuzzleInUse)
            return true;
        // A double click passes on without recording a row, so m_pressRow keeps the row from the
        // first press.
        if (event->type() == QEvent::MouseButtonDblClick)
            return ActivityFrame::eventFilter(watched, event);
        if (watched == m_acrossList->viewport())
            m_pressRow[0] = m_acrossList->currentRow();
        else if (watched == m_downList->viewport())
            m_pressRow[1] = m_downList->currentRow();
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool CrosswordWindow::windowKeyDown(QKeyEvent* event)
{
    // The frame handles its keys first; true means the key is used up.
    if (ActivityFrame::windowKeyDown(event))
        return true;
    QWidget* focus = QApplication::focusWidget();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const QString text = event->text();
    // Control and Alt combinations are commands (access keys), never typed.
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // For example, typing 'a' gives 97. Shift+Up, which has no text, and Ctrl+A, which is a
    // command, both give 0.
    const int code = text.size() == 1 && !command ? text.at(0).unicode() : 0;
    if (focus == m_answerBox) {
        // Only Shift exactly: Ctrl+Shift or Alt+Shift with an arrow falls through to the checks
        // below.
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
    if (focus == m_acrossList || focus == m_downList) {
        const int list = focus == m_acrossList ? 1 : 2;
        // Plain Tab in the across list goes to the clue handling as code 9. Enter in either list
        // goes as code 13, the same value as CR.
        if (list == 1 && key == Qt::Key_Tab && event->modifiers() == Qt::NoModifier) {
            clueListKey(1, 9);
            return true;
        }
        if (enter) {
            clueListKey(list, 13);
            return true;
        }
        // Any other single typed character goes to the clue handling. Tab and Backtab are left to
        // move the focus.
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
        // Enter is used up here even when no button is pressed, so it never reaches another
        // control.
        return true;
    }
    return false;
}

} // namespace korvel::crossword
