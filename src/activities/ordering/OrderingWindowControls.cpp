/*
 * Builds the ordering window's widgets, menus and side toolbar. Each widget is placed at twip
 * positions taken from the shared layout constants, and its signals are wired to the window's
 * handlers. buildControls makes the content panel first, then the columns, bottom bar, report
 * panel and picture area in that order, hands the main controls to the m_frame record and sets
 * Exit as the cancel control. Slot panels, ordinal buttons, menu actions, the side toolbar's Check
 * and the picture check box each lead back to one shared handler, so the round changes by one path
 * whichever control is used. layOutPresidentsList later adjusts this built geometry for the taller
 * presidents layout.
 */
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

#include "activities/ordering/OrderingWindowLayout.h"
#include "activities/quiz/QuizPrompts.h"
#include "files/TextFieldFile.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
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

using namespace layout;

void OrderingWindow::buildControls()
{
    // Every other control is a descendant of this panel, so it must exist before the build helpers
    // run. It starts hidden.
    contentPanel = makePanel(this, QStringLiteral("Panel3D12"));
    contentPanel->setBevelOuter(Bevel::Raised);
    contentPanel->setBevelWidth(2);
    place(contentPanel, 0, 0, PanelWidth, PanelHeight);
    contentPanel->hide();

    // Order matters. Qt stacks later-created siblings above earlier ones, so the report panel and
    // then the picture area, made last, sit above the columns and the bottom bar inside
    // contentPanel.
    buildColumns();
    buildBottomBar();
    buildReportPanel();

    buildPictureArea();

    // These fields give the frame the content panel, the Start and Exit buttons and the panels
    // that take the chosen panel colour.
    m_frame.contentPanel = contentPanel;
    m_frame.startButton = startCommand;
    m_frame.cancelButton = exitCommand;
    // mode() is derived from m_list, so the help context is the one for whatever list m_list holds
    // when the controls are built.
    m_frame.helpContextId = mode().helpContextId;
    m_frame.designWindowTwips = QSizeF(12000, 9000);
    m_frame.statusShowsCaption = true;
    m_frame.servesSoundDialog = false;
    m_frame.coloredPanels = {contentPanel, buttonColumnFill, sixteenthFiller};
    m_frame.fallbackColor = OrderingFallbackPanelColor;
    m_frame.savePrompt = QStringLiteral("Panel Colors?");
    m_cancel = exitCommand;
}

void OrderingWindow::buildColumns()
{
    leftColumn = makePanel(contentPanel, QStringLiteral("Panel3D11"));
    place(leftColumn, 180, ColumnTop, 4050, ColumnHeight);
    buttonColumn = makePanel(contentPanel, QStringLiteral("Panel3D5"));
    place(buttonColumn, 4290, ColumnTop, 2100, ColumnHeight);
    rightColumn = makePanel(contentPanel, QStringLiteral("Panel3D10"));
    place(rightColumn, 6450, ColumnTop, 4050, ColumnHeight);

    // The label fills the button column inside a 30-twip border, and it carries the panel colour
    // there.
    buttonColumnFill = new QLabel(buttonColumn);
    buttonColumnFill->setObjectName(QStringLiteral("Label1"));
    buttonColumnFill->setAutoFillBackground(true);
    place(buttonColumnFill, 30, 30, 2040, ColumnHeight - 60);

    // The filler carries the panel colour where a fifteen-name round has no sixteenth slot.
    sixteenthFiller = makePanel(rightColumn, QStringLiteral("Panel3D21"));
    sixteenthFiller->setBevelOuter(Bevel::None);
    place(sixteenthFiller, 60, 60 + 7 * SlotPitch, 3930, SlotHeight);

    // Slots 0 to 7 go in the left column and 8 to 15 in the right, each at row i % 8. For example,
    // i = 10 gives row 2 of the right column, and its ordinal button sits in the button column's
    // second sub-column at x = 1080.
    for (int i = 0; i < MaxListSize; ++i) {
        const int row = i % 8;
        Panel3D* slot = makePanel(i < 8 ? leftColumn : rightColumn, indexedName("Panel3D1", i));
        slot->setBevelInner(Bevel::Inset);
        slot->setFontSize(SlotFontPoints);
        slot->setFontBold(true);
        slot->setWordWrap(true);
        slot->setBorderWidth(1);
        place(slot, 60, 60 + row * SlotPitch, 3930, SlotHeight);
        // Clicking a slot panel or its ordinal button both reach placeClick with the same index.
        connect(slot, &Panel3D::clicked, this, [this, i] { placeClick(i); });
        slotPanels[std::size_t(i)] = slot;

        Command3D* button =
            makeCommand(buttonColumn, indexedName("Command3D1", i), ordinalCaption(i));
        place(button, i < 8 ? 60 : 1080, 60 + row * SlotPitch, 960, SlotHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { placeClick(i); });
        ordinalButtons[std::size_t(i)] = button;
    }
    // Lowered beneath the slot panels, the filler shows only where no sixteenth slot panel covers
    // it.
    sixteenthFiller->lower();

    // View Presidents stands in the picture area, which an all-correct round leaves empty: in
    // the column of ordinal buttons it would cover their marks.
    viewPresidentsButton =
        makeCommand(contentPanel, QStringLiteral("Command7"), QStringLiteral("&View Presidents"));
    // It starts hidden; placeViewPresidents places it over the picture area when it is needed.
    viewPresidentsButton->hide();
    connect(viewPresidentsButton, &QPushButton::clicked, this, &OrderingWindow::openGallery);
}

void OrderingWindow::buildBottomBar()
{
    bottomBar = makePanel(contentPanel, QStringLiteral("Panel3D2"));
    bottomBar->setBevelInner(Bevel::Inset);
    place(bottomBar, 180, BarTop, 10320, BarHeight);

    buildTimerGroup();
    buildHeldNameGroup();
    buildMovesGroup();
    buildButtonsGroup();
}

void OrderingWindow::buildTimerGroup()
{
    timerGroup = makePanel(bottomBar, QStringLiteral("Panel3D9"));
    // The Off and On options share one name and differ by index. Each reports its own index to
    // timerOptionClicked.
    place(timerGroup, 60, 60, 1950, GroupHeight);
    timerFrame = makeFrame(timerGroup, QStringLiteral("Frame1"), QStringLiteral("T&imer"));
    place(timerFrame, 60, 45, 1830, GroupHeight - 120);
    timerOptions[0] = makeOption(timerFrame, "Option3D1", 0, QStringLiteral("Off"));
    place(timerOptions[0], 150, 330, 750, 300);
    timerOptions[1] = makeOption(timerFrame, "Option3D1", 1, QStringLiteral("On"));
    place(timerOptions[1], 960, 330, 750, 300);
    for (OptionButton* o : timerOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { timerOptionClicked(o->index()); });
    timerGauge = makeClockGauge(timerFrame, QStringLiteral("Panel3D4"));
    timerGauge->setBevelInner(Bevel::Inset);
    place(timerGauge, 120, 720, 1590, 560);
    clockLabel = makeClockLabel(timerGauge, QStringLiteral("Label8"));
    place(clockLabel, 30, 30, 1530, 500);
    // The clock gauge stays hidden until something shows it; the timer options stand in the frame
    // above it.
    timerGauge->hide();
}

// The held name and the results of a check.
void OrderingWindow::buildHeldNameGroup()
{
    heldNamePanel = makePanel(bottomBar, QStringLiteral("Panel3D3"));
    heldNamePanel->setBevelInner(Bevel::Inset);
    heldNamePanel->setWordWrap(true);
    heldNamePanel->setFontBold(true);
    place(heldNamePanel, 2070, 60, 4700, GroupHeight);
    // Makes the three result panels along the bottom of the held-name panel, 1510 twips apart.
    // Column 0 is Correct, 1 is Wrong and 2 is Blank. layoutPictureArea later resizes them.
    auto result = [this](const QString& name, int column) {
        Panel3D* p = makePanel(heldNamePanel, name);
        p->setBevelOuter(Bevel::None);
        // Their own size: the held-name panel's font changes between 10 and 16 points.
        p->setFontSize(ResultPoints);
        p->setFontBold(true);
        place(p, 90 + column * 1510, GroupHeight - 360, 1490, 300);
        return p;
    };
    correctPanel = result(QStringLiteral("Panel3D18"), 0);
    wrongPanel = result(QStringLiteral("Panel3D19"), 1);
    blankPanel = result(QStringLiteral("Panel3D20"), 2);
}

void OrderingWindow::buildMovesGroup()
{
    movesGroup = makePanel(bottomBar, QStringLiteral("Panel3D13"));
    movesGroup->setCaption(QStringLiteral("# Moves"));
    movesGroup->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    movesGroup->setFontBold(true);
    place(movesGroup, 6830, 60, 1700, GroupHeight);
    movesPanel = makePanel(movesGroup, QStringLiteral("Panel3D14"));
    movesPanel->setBevelInner(Bevel::Inset);
    movesPanel->setFontBold(true);
    place(movesPanel, 300, 330, 1100, 360);
    accuracyCaption = makePanel(movesGroup, QStringLiteral("Panel3D15"));
    accuracyCaption->setBevelOuter(Bevel::None);
    accuracyCaption->setCaption(QStringLiteral("Accuracy"));
    accuracyCaption->setFontBold(true);
    place(accuracyCaption, 150, 740, 1400, 300);
    accuracyGauge = makePanel(movesGroup, QStringLiteral("Panel3D16"));
    accuracyGauge->setBevelInner(Bevel::Inset);
    accuracyGauge->setFloodType(Panel3D::Flood::LeftToRight);
    place(accuracyGauge, 150, 1040, 1400, 380);
}

void OrderingWindow::buildButtonsGroup()
{
    buttonsGroup = makePanel(bottomBar, QStringLiteral("Panel3D8"));
    place(buttonsGroup, 8590, 60, 1670, GroupHeight);
    checkButton = makeCommand(buttonsGroup, QStringLiteral("Command4"), CheckCaption);
    place(checkButton, 90, 60, 1490, 400);
    // Check starts disabled, and so does its menu action (a.check).
    checkButton->setEnabled(false);
    reportButton =
        makeCommand(buttonsGroup, QStringLiteral("Command1"), QStringLiteral("Perf &Rep"));
    // The report button has the same rectangle as Check and starts hidden, so at any time only one
    // of the two shows in that place.
    place(reportButton, 90, 60, 1490, 400);
    reportButton->hide();
    startCommand = makeCommand(buttonsGroup, QStringLiteral("Command2"), QStringLiteral("&Start"));
    place(startCommand, 90, 540, 1490, 400);
    exitCommand = makeCommand(buttonsGroup, QStringLiteral("Command3"), QStringLiteral("E&xit"));
    place(exitCommand, 90, 1020, 1490, 400);
    pictureCheck = new CheckBox3D(QStringLiteral("&Picture On"), buttonsGroup);
    pictureCheck->setObjectName(QStringLiteral("Check3D1"));
    place(pictureCheck, 90, 1500, 1490, 250);
    pictureCheck->hide();
    connect(pictureCheck, &QCheckBox::toggled, this, &OrderingWindow::pictureCheckClicked);

    connect(checkButton, &QPushButton::clicked, this, &OrderingWindow::checkClick);
    connect(reportButton, &QPushButton::clicked, this, &OrderingWindow::showPerformanceReport);
    connect(startCommand, &QPushButton::clicked, this, &OrderingWindow::startRound);
    // After a failed load, Exit goes through closeOnLoadError rather than the normal exitActivity.
    connect(exitCommand, &QPushButton::clicked, this, [this] {
        if (m_round.loadFailed())
            closeOnLoadError();
        else
            exitActivity();
    });
    // The window's eventFilter also sees Exit's events, as it does the gallery captions'.
    exitCommand->installEventFilter(this);
}

void OrderingWindow::buildReportPanel()
{
    reportPanel = makePanel(contentPanel, QStringLiteral("Panel3D17"));
    reportPanel->setCaption(ReportCaption);
    reportPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    reportPanel->setFontBold(true);
    reportPanel->setFontSize(12);
    reportPanel->setBevelInner(Bevel::Inset);
    place(reportPanel, 1500, 300, 7680, 4700);
    reportPanel->hide();

    reportGrid = new QTableWidget(reportPanel);
    reportGrid->setObjectName(QStringLiteral("Grid1"));
    // The report grid is read-only and has no selection: it only displays the report or hall rows
    // that resetGrid fills.
    reportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportGrid->setSelectionMode(QAbstractItemView::NoSelection);
    reportGrid->verticalHeader()->hide();
    place(reportGrid, 150, 480, 7380, 3500);

    reportCloseButton =
        makeCommand(reportPanel, QStringLiteral("Command5"), QStringLiteral("&Close"));
    place(reportCloseButton, 150, 4140, 2200, 400);
    hallViewButton = makeCommand(reportPanel, QStringLiteral("Command8"), ViewHallCaption);
    place(hallViewButton, 2740, 4140, 2200, 400);
    hallClearButton =
        makeCommand(reportPanel, QStringLiteral("Command9"), QStringLiteral("&Delete All Entries"));
    place(hallClearButton, 5330, 4140, 2200, 400);
    hallClearButton->hide();
    // The grid and buttons keep the window's own font, not the panel's large title.
    for (QWidget* w :
         {static_cast<QWidget*>(reportGrid), static_cast<QWidget*>(reportCloseButton),
          static_cast<QWidget*>(hallViewButton), static_cast<QWidget*>(hallClearButton)})
        w->setFont(QApplication::font());
    connect(reportCloseButton, &QPushButton::clicked, this, [this] { closePerformanceReport(); });
    connect(hallViewButton, &QPushButton::clicked, this, &OrderingWindow::toggleHallOfFameView);
    connect(hallClearButton, &QPushButton::clicked, this, &OrderingWindow::clearHallEntries);
}

void OrderingWindow::buildMenus()
{
    const MenuBuilder b(this);
    OrderingActions& a = m_actions;
    // Every action made below is stored in m_actions, so the menus, popup and side toolbar all
    // share the same QAction objects and their enabled states.
    QMenu* options = addOptionsMenu();
    // Opening the menu takes the intro picture away.
    connect(options, &QMenu::aboutToShow, this, [this] { hideIntroPicture(); });
    QMenu* game = b.sub(options, "mOG", QStringLiteral("&Game Options"));
    a.gameOptions = game->menuAction();
    a.allNames = b.add(
        game, "mOGAll", QStringLiteral("&All Names Displayed"),
        [this] { setAllNamesDisplayed(true); }, true);
    a.oneName = b.add(
        game, "mOGOne", QStringLiteral("&One Name At A Time"),
        [this] { setAllNamesDisplayed(false); }, true);
    // One Name At A Time is the checked game option at start.
    a.oneName->setChecked(true);
    // The hidden background-picture action flips the wallpaper's visibility and then sets its own
    // check mark from the result, so the mark always matches what is on screen.
    a.backgroundPicture = b.add(options, "mOBP", QStringLiteral("&Background Picture"), [this] {
        wallpaper()->setVisible(wallpaper()->isHidden());
        m_actions.backgroundPicture->setChecked(!wallpaper()->isHidden());
    });
    a.backgroundPicture->setCheckable(true);
    a.backgroundPicture->setChecked(true);
    a.backgroundPicture->setVisible(false);
    b.separator(options, "mOSep1");
    a.panelColor =
        b.add(options, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.pictures = b.add(
        options, "mOP", QStringLiteral("&Picture of President"),
        [this] { pictureCheck->setChecked(m_actions.pictures->isChecked()); }, true);
    a.pictures->setChecked(true);
    b.separator(options, "mOSep2");
    // Check and Continue both call checkClick. Continue starts hidden, and the Check side action
    // depends on whether a.check is enabled.
    a.check = b.add(options, "mOChk", CheckCaption, [this] { checkClick(); });
    a.check->setEnabled(false);
    a.resume = b.add(options, "mOCon", ContinueCaption, [this] { checkClick(); });
    a.resume->setVisible(false);
    // The report's menu item opens the report, or closes it when it is open.
    a.report = b.add(options, "mORep", QStringLiteral("Performance &Report"), [this] {
        // The round's view decides the direction: a closed report opens, and any other state
        // closes it.
        if (m_round.view().report == ReportView::Closed)
            showPerformanceReport();
        else
            closePerformanceReport();
    });
    a.report->setEnabled(false);
    a.viewPresidents = b.add(options, "mOV", QStringLiteral("&View Presidents"), [this] {
        if (!m_round.view().galleryShown)
            openGallery();
        else
            closeGallery();
    });
    a.viewPresidents->setEnabled(false);
    a.timer = b.add(
        options, "mOT", QStringLiteral("&Timer"),
        [this] { timerOptions[m_round.timerOn() ? 0 : 1]->select(); }, true);
    b.separator(options, "mOSep3");
    a.start = b.add(options, "mOS", QStringLiteral("&Start"), [this] { startRound(); });
    b.separator(options, "mOSep4");
    a.exit = b.add(options, "mOE", QStringLiteral("E&xit"), [this] { exitActivity(); });
    a.help = addHelpItem();
}

// Each side button stands for a command and is enabled exactly while it is. The Check button's
// command is its own: it is off while the marks of a check are shown, when the menu offers
// Continue instead.
void OrderingWindow::buildSideToolbar()
{
    // The side Check action triggers the menu's Check only while that is enabled, so it never runs
    // checkClick while Continue is on offer.
    m_sideCheck = new QAction(this);
    connect(m_sideCheck, &QAction::triggered, this, [this] {
        if (m_actions.check->isEnabled())
            m_actions.check->trigger();
    });
    m_sideCheck->setEnabled(false);
    setSideButtons(
        {panelColorButton(m_actions.panelColor),
         commandButton(QStringLiteral("Picture of President"), QStringLiteral("\u263a"), 0x6d4c41,
                       m_actions.pictures),
         commandButton(QStringLiteral("Check"), QStringLiteral("\u2713"), 0x2e7d32, m_sideCheck),
         helpButton(helpItem()), exitButton(m_actions.exit)});
}

void OrderingWindow::registerPopupControls()
{
    // Every widget here, together with the indexed arrays passed next, is handed to
    // addPopupControls as one list.
    QList<QWidget*> popups{
        pictureCheck,      reportButton,         startCommand,     exitCommand,     checkButton,
        reportCloseButton, viewPresidentsButton, hallViewButton,   hallClearButton, timerFrame,
        reportGrid,        wallpaper(),          buttonColumnFill, clockLabel,      bottomBar,
        heldNamePanel,     timerGauge,           buttonColumn,     buttonsGroup,    timerGroup,
        rightColumn,       leftColumn,           contentPanel,     movesGroup,      movesPanel,
        accuracyCaption,   accuracyGauge,        reportPanel,      correctPanel,    wrongPanel,
        blankPanel,        sixteenthFiller,      introPanel,       pictureArea,     factsCover};
    addPopupControls(popups, timerOptions, slotPanels, ordinalButtons, presidentImages,
                     presidentCaptions);
}

void OrderingWindow::buildPictureArea()
{
    introPanel = makePanel(contentPanel, QStringLiteral("Panel3D22"));
    introPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    introPanel->setFontSize(8);
    introPanel->setFontBold(true);
    introPanel->hide();
    introImage = new ImageBox(introPanel);
    introImage->setObjectName(QStringLiteral("Image1"));
    // On the intro picture, a right click opens the enlarged pop-up and a left click puts the
    // intro away. Other buttons do nothing.
    connect(introImage, &ImageBox::mouseDown, this, [this](Qt::MouseButton button, const QPoint&) {
        if (button == Qt::RightButton)
            showEnlargedPicture();
        else if (button == Qt::LeftButton)
            hideIntroPicture();
    });

    pictureArea = makePanel(contentPanel, QStringLiteral("Panel3D24"));
    pictureArea->setCaption(QStringLiteral("Picture Area"));
    pictureArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pictureArea->hide();
    // Each president gets a bordered image box and a caption, all hidden at first. Clicking a box
    // asks for that president's facts by index.
    for (int i = 0; i < PresidentPictureCount; ++i) {
        auto* box = new ImageBox(pictureArea);
        box->setObjectName(indexedName("Image3", i));
        box->setBorder(true);
        box->hide();
        connect(box, &ImageBox::clicked, this, [this, i] { showPresidentFacts(i); });
        presidentImages[std::size_t(i)] = box;
        auto* caption = new QLabel(pictureArea);
        caption->setObjectName(indexedName("Label2", i));
        caption->setAlignment(Qt::AlignCenter);
        // The captions have a fixed size: showGalleryPage centres each one under its picture using
        // this width.
        caption->resize(twipsToPx(2200), twipsToPx(725));
        caption->hide();
        caption->installEventFilter(this);
        presidentCaptions[std::size_t(i)] = caption;
    }
    factsCover = makePanel(pictureArea, QStringLiteral("Panel3D25"));
    // The facts cover starts hidden. showPresidentFacts resizes it over the gallery page when
    // facts open there.
    place(factsCover, 60, 62, 9160, 6730);
    factsCover->hide();
    galleryPageButton = makeCommand(pictureArea, QStringLiteral("Command10"),
                                    galleryPageCaption(GalleryPage::First));
    galleryCloseButton =
        makeCommand(pictureArea, QStringLiteral("Command6"), QStringLiteral("&Close"));
    // The gallery's Close button starts disabled.
    galleryCloseButton->setEnabled(false);
    connect(galleryPageButton, &QPushButton::clicked, this, &OrderingWindow::showGalleryPage);
    connect(galleryCloseButton, &QPushButton::clicked, this, &OrderingWindow::closeGallery);
}

// The presidents list: a taller bottom bar, the columns moved up to make room.
void OrderingWindow::layOutPresidentsList()
{
    // The bottom bar and its groups grow by 300 twips and are moved up by 135, as are the columns.
    // The bar's lower edge therefore moves down by 165 twips. The result panels move down 135
    // inside the taller held-name panel, so they stay near its bottom.
    growBy(contentPanel, 90);
    for (QWidget* w : {bottomBar, heldNamePanel, timerGroup, movesGroup, buttonsGroup})
        growBy(w, PresidentsGrowth);
    for (QWidget* w : {bottomBar, rightColumn, leftColumn, buttonColumn})
        moveBy(w, -PresidentsShift);
    for (QWidget* w : {correctPanel, wrongPanel, blankPanel})
        moveBy(w, PresidentsShift);
    accuracyGauge->resize(accuracyGauge->width(), twipsToPx(715));
    // In the grown buttons group, the picture check box is placed at 85% of its height.
    pictureCheck->move(pictureCheck->x(), int(buttonsGroup->height() * 0.85));
}

} // namespace korvel::ordering
