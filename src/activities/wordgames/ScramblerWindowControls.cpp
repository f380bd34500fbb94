/*
 * Builds the scrambler window's widgets and menus under their designer names, placed in twips by
 * small factory helpers that also set their fonts. buildControls runs in a fixed order: the
 * attempt area creates optionsPanel, which the option panels are built in, and wiring, popup
 * registration and frame parameters then need every widget present. buildMenus adds the Options
 * items before the command items, which fetch the same menu, and builds the side buttons last from
 * the stored actions. Indexes into groupPanels and optionFrames follow the designer arrays, not
 * the order in which they are built.
 */
#include "ScramblerWindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <cmath>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::wordgames {

namespace {

// The picture of a right attempt: a gold star over a green tick on a light ground.
QPixmap rightAttemptPicture()
{
    // Drawn at 73 by 80 pixels; the ImageBox stretches it to fit its box.
    QPixmap picture(73, 80);
    picture.fill(QColor(0xff, 0xff, 0xe0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // Ten vertices alternate between outer radius 22 and inner radius 9 at 36-degree steps,
    // starting straight up: i = 0 gives (36.5, 26 - 22) = (36.5, 4), the top point. The sine is
    // subtracted because pixmap y grows downward.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 22 : 9;
        const double a = M_PI / 2 + i * M_PI / 5;
        star << QPointF(36.5 + r * std::cos(a), 26 - r * std::sin(a));
    }
    p.setPen(QPen(QColor(0xb0, 0x80, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    p.drawPolygon(star);
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick runs down from (16, 58) to (30, 71) and then up to (58, 46), with round caps and
    // joins on its ends.
    p.drawPolyline(QPolygonF{QPointF(16, 58), QPointF(30, 71), QPointF(58, 46)});
    return picture;
}

// Every placement here goes through the twips setter, so positions are in design twips relative to
// the parent widget.
constexpr auto placeDesign = &setTwipsGeometry;

// Option buttons and check boxes are drawn in the regular 8.25-point face, not their panel's bold.
QFont plainFont(QFont f)
{
    // The font is taken by value, so a control changes only when the result is set back on it.
    f.setBold(false);
    f.setPointSizeF(8.25);
    return f;
}

// Controls made under their designer names and placed in twips; panels in bold.
Panel3D* panel(QWidget* parent, const QString& name, double l, double t, double w, double h)
{
    Panel3D* p = makePanel(parent, name);
    p->setFontBold(true);
    placeDesign(p, l, t, w, h);
    return p;
}

OptionButton* option(QWidget* parent, const char* stem, int index, const QString& caption, double l,
                     double t, double w)
{
    OptionButton* o = makeOption(parent, stem, index, caption);
    o->setFont(plainFont(o->font()));
    // Option buttons all get the design height of 270 twips; only left, top and width vary.
    placeDesign(o, l, t, w, 270);
    return o;
}

Command3D* command(QWidget* parent, const QString& name, const QString& caption, double l, double t,
                   double w, double h)
{
    Command3D* c = makeCommand(parent, name, caption);
    placeDesign(c, l, t, w, h);
    return c;
}

Frame3D* frame(QWidget* parent, const QString& name, const QString& caption, double l, double t,
               double w, double h)
{
    Frame3D* f = makeFrame(parent, name, caption);
    placeDesign(f, l, t, w, h);
    return f;
}
} // namespace

// The content panels, the attempts, the gauge and the message panels.
void ScramblerWindow::buildAttemptArea()
{
    contentPanel = panel(this, QStringLiteral("SSPanel1"), 1500, 824, 9870, 7350);
    contentPanel->setBackColor(colorFromVb(0xB8C088));
    // Hidden until activate() has laid out and drawn the round.
    contentPanel->hide();
    playPanel = panel(contentPanel, QStringLiteral("Panel3D4"), 175, 150, 9510, 7034);
    scrambledPanel = panel(playPanel, QStringLiteral("Panel3D1"), 2295, 169, 4950, 1037);
    scrambledPanel->setFontSize(24);
    firstAttemptFrame = panel(playPanel, QStringLiteral("Panel3D15"), 2310, 1291, 4905, 833);
    secondAttemptFrame = panel(playPanel, QStringLiteral("Panel3D16"), 2310, 2106, 4905, 833);
    firstAttemptButton = command(firstAttemptFrame, QStringLiteral("Command3D1"),
                                 QStringLiteral("First Attempt"), 90, 113, 4715, 601);
    secondAttemptButton = command(secondAttemptFrame, QStringLiteral("Command3D2"),
                                  QStringLiteral("Second Attempt"), 90, 113, 4715, 601);
    for (Command3D* c : {firstAttemptButton, secondAttemptButton}) {
        QFont f = c->font();
        f.setPointSizeF(18);
        f.setBold(true);
        c->setFont(f);
        // The filter routes key presses on these buttons to eventFilter, which types them into the
        // attempt.
        c->installEventFilter(this);
    }
    markerPanel = panel(playPanel, QStringLiteral("Panel3D19"), 765, 1291, 1560, 1649);
    picturePanel = panel(markerPanel, QStringLiteral("Panel3D7"), 90, 102, 1380, 1445);
    picturePanel->setBackColor(colorFromVb(0xFFFF00));
    picturePanel->hide();
    pictureBox = new ImageBox(picturePanel);
    pictureBox->setObjectName(QStringLiteral("Image1"));
    pictureBox->setStretch(true);
    // The picture is made once here and kept in the box, while the panel around it starts hidden.
    pictureBox->setPicture(rightAttemptPicture());
    placeDesign(pictureBox, 130, 119, 1095, 1207);
    typeMarker = panel(markerPanel, QStringLiteral("Panel3D20"), 120, 165, 1365, 450);
    typeMarker->setCaption(QStringLiteral("Type=>"));
    typeMarker->setFontSize(18);
    typeMarker->setForeColor(colorFromVb(0x800000));
    typeMarker->hide();
    wordsUsedPanel = panel(playPanel, QStringLiteral("Panel3D17"), 7200, 1291, 1560, 1649);
    wordsUsedPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    wordsUsedPanel->setForeColor(colorFromVb(0x800000));
    wordsUsedGauge = new Gauge(wordsUsedPanel);
    wordsUsedGauge->setObjectName(QStringLiteral("Gauge1"));
    // This position is provisional: activate() recentres the gauge and places the label under it.
    placeDesign(wordsUsedGauge, 300, 513, 975, 761);
    wordsUsedLabel = new QLabel(QStringLiteral("0%"), wordsUsedPanel);
    wordsUsedLabel->setObjectName(QStringLiteral("Label2"));
    wordsUsedLabel->setAlignment(Qt::AlignCenter);
    wordsUsedLabel->setFrameShape(QFrame::Box);
    placeDesign(wordsUsedLabel, 300, 1290, 975, 255);
    // The help and information lines are stacked at full width: the help line ends at 2963 + 935 =
    // 3898, 13 twips above the info line's 3911.
    helpLine = panel(playPanel, QStringLiteral("Panel3D2"), 765, 2963, 8010, 935);
    helpLine->setFontSize(18);
    helpLine->setBackColor(colorFromVb(0x00FF00));
    infoLine = panel(playPanel, QStringLiteral("Panel3D3"), 765, 3911, 8010, 935);
    infoLine->setFontSize(18);
    infoLine->setBackColor(colorFromVb(0xFF0000));
    infoLine->setForeColor(colorFromVb(0x00FF00));
    optionsPanel = panel(playPanel, QStringLiteral("Panel3D5"), 765, 4885, 8010, 2103);
}

// The timer, buttons, players, levels and player option under the messages.
void ScramblerWindow::buildOptionPanels()
{
    // groupPanels and optionFrames keep the designer indexes: frames 0, 1 and 2 are players, timer
    // and level, as in the OptionFrame enum, and panels 0 to 4 are buttons, timer, level, players
    // and scores.
    groupPanels[1] = panel(optionsPanel, QStringLiteral("Panel3D6_1"), 90, 78, 2625, 1088);
    optionFrames[1] = frame(groupPanels[1], QStringLiteral("Frame3D1_1"), QStringLiteral("&Timer"),
                            90, 110, 2445, 901);
    timerOptions[0] = option(optionFrames[1], "Option3D2", 0, QStringLiteral("Off"), 90, 272, 700);
    // Index 0 is Off and index 1 is On, the index that setScramblerTimer tests.
    timerOptions[1] = option(optionFrames[1], "Option3D2", 1, QStringLiteral("On"), 90, 567, 700);
    timerPanel = makeClockGauge(optionFrames[1], QStringLiteral("Panel3D13"));
    timerPanel->setFontBold(true);
    placeDesign(timerPanel, 930, 188, 1245, 629);
    timerLabel = makeClockLabel(timerPanel, QStringLiteral("Label3"));
    placeDesign(timerLabel, 150, 119, 960, 357);
    groupPanels[2] = panel(optionsPanel, QStringLiteral("Panel3D6_2"), 90, 1155, 2625, 875);
    optionFrames[2] = frame(groupPanels[2], QStringLiteral("Frame3D1_2"),
                            QStringLiteral("&Difficulty Level"), 90, 103, 2460, 697);
    // The lefts are set by hand rather than evenly spaced; all six buttons share top 306 and width
    // 400.
    const double levelLefts[6] = {30, 420, 810, 1215, 1605, 2025};
    for (int i = 0; i < 6; ++i)
        levelOptions[std::size_t(i)] = option(optionFrames[2], "Option3D3", i,
                                              QString::number(i + 1), levelLefts[i], 306, 400);
    groupPanels[0] = panel(optionsPanel, QStringLiteral("Panel3D6_0"), 2700, 78, 1530, 1942);
    checkButton = command(groupPanels[0], QStringLiteral("Command1"), QStringLiteral("&Check"), 115,
                          136, 1290, 459);
    // Check starts disabled, matching its menu item built in buildCommandItems.
    checkButton->setEnabled(false);
    startButton = command(groupPanels[0], QStringLiteral("Command2"), QStringLiteral("&Start"), 115,
                          646, 615, 578);
    exitCommand = command(groupPanels[0], QStringLiteral("Command3"), QStringLiteral("E&xit"), 790,
                          646, 615, 578);
    helpDisplayBox = new CheckBox3D(QStringLiteral("H&elp Display"), groupPanels[0]);
    helpDisplayBox->setObjectName(QStringLiteral("Check3D1"));
    helpDisplayBox->setFont(plainFont(helpDisplayBox->font()));
    placeDesign(helpDisplayBox, 130, 1274, 1300, 280);
    viewPanelsBox = new CheckBox3D(QStringLiteral("&View Panels"), groupPanels[0]);
    viewPanelsBox->setObjectName(QStringLiteral("Check3D2"));
    viewPanelsBox->setFont(plainFont(viewPanelsBox->font()));
    placeDesign(viewPanelsBox, 130, 1558, 1305, 285);
    groupPanels[3] = panel(optionsPanel, QStringLiteral("Panel3D6_3"), 4215, 78, 1635, 1942);
    optionFrames[0] = frame(groupPanels[3], QStringLiteral("Frame3D1_0"),
                            QStringLiteral("&Players"), 105, 102, 1425, 901);
    // A 2 x 2 grid: odd indexes take the right column (800) and the first two the top row (272),
    // so player 3, index 2, sits at left 200, top 567.
    for (int i = 0; i < 4; ++i)
        playerOptions[std::size_t(i)] =
            option(optionFrames[0], "Option3D1", i, QString::number(i + 1), i % 2 ? 800 : 200,
                   i < 2 ? 272 : 567, 450);
    turnFrame = frame(groupPanels[3], QStringLiteral("Frame1"), QStringLiteral("P&layer Option "),
                      105, 1037, 1425, 816);
    // Index 0 is Until Wrong and index 1 is Next Player, the same 0 and 1 the Player Option menu
    // passes to setPlayerOption.
    turnOptions[0] =
        option(turnFrame, "Option3D4", 0, QStringLiteral("Until Wrong"), 60, 261, 1300);
    turnOptions[1] =
        option(turnFrame, "Option3D4", 1, QStringLiteral("Next Player"), 60, 505, 1300);
    groupPanels[4] = panel(optionsPanel, QStringLiteral("Panel3D6_4"), 5830, 78, 2085, 1942);
    scoresPanel()->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QString scoreCaptions[4] = {QStringLiteral("Score"), QStringLiteral("Accuracy"),
                                      QStringLiteral("Player 3"), QStringLiteral("Player 4")};
    for (int i = 0; i < 4; ++i) {
        // All four boxes start at the scores panel's origin, each 960 by 697 twips, with a value
        // panel inset at 210, 357.
        scoreBoxes[std::size_t(i)] =
            panel(scoresPanel(), indexedName("Panel3D10", i), 0, 0, 960, 697);
        scoreBoxes[std::size_t(i)]->setCaption(scoreCaptions[i]);
        scoreBoxes[std::size_t(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Panel3D* value =
            panel(scoreBoxes[std::size_t(i)], indexedName("Panel3D8", i), 210, 357, 495, 221);
        // Only 221 twips high: one sunken edge leaves the score's digits room.
        value->setBevelOuter(Bevel::None);
        value->setBevelInner(Bevel::Inset);
        value->setBorderWidth(0);
        scoreValues[std::size_t(i)] = value;
    }
    // The accuracy bar lies inside the second box, the one captioned Accuracy, and fills from the
    // left.
    accuracyBar = panel(scoreBoxes[1], QStringLiteral("Panel3D18"), 105, 340, 750, 255);
    accuracyBar->setFloodType(Panel3D::Flood::LeftToRight);
}

// Right clicks over these pop up the Options menu.
void ScramblerWindow::registerPopupControls()
{
    // The list holds the single widgets; the arrays are passed whole to addPopupControls.
    QList<QWidget*> popups{
        wallpaper(),       contentPanel,       playPanel,          scrambledPanel,
        firstAttemptFrame, secondAttemptFrame, firstAttemptButton, secondAttemptButton,
        markerPanel,       picturePanel,       pictureBox,         typeMarker,
        wordsUsedPanel,    wordsUsedGauge,     helpLine,           infoLine,
        optionsPanel,      timerPanel,         timerLabel,         checkButton,
        startButton,       exitCommand,        helpDisplayBox,     viewPanelsBox,
        turnFrame,         accuracyBar};
    addPopupControls(popups, groupPanels, optionFrames, scoreBoxes, scoreValues, playerOptions,
                     timerOptions, levelOptions, turnOptions);
}

void ScramblerWindow::setFrameParameters()
{
    // These settings tell the shared frame which widgets and record this activity uses: its
    // content band and colour slot, the buttons it treats as start and cancel, and the window's
    // design size in twips.
    m_frame.contentPanel = contentPanel;
    m_frame.colorSlot = records::ScramblerColorSlot;
    m_frame.startButton = startButton;
    m_frame.cancelButton = exitCommand;
    m_frame.helpContextId = 2010;
    m_frame.restoresLauncherOnResize = true;
    m_frame.designWindowTwips = QSizeF(11910, 8205);
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = false;
    // A panel colour applies to the play panel and the band, and teal is stored through
    // vbFromColor as the fallback.
    m_frame.coloredPanels = {playPanel, contentPanel};
    m_frame.fallbackColor = vbFromColor(paletteColor(Palette::Teal));
    m_frame.savePrompt = QStringLiteral("Panel Color?");
}

void ScramblerWindow::buildControls()
{
    // Order matters: buildAttemptArea creates optionsPanel, the parent of everything
    // buildOptionPanels makes, and wireControls connects widgets from both.
    buildAttemptArea();
    buildOptionPanels();
    wireControls();
    registerPopupControls();
    // Comes last, so the frame is given buttons and panels that already exist.
    setFrameParameters();
}

// The Options menu: word files, colour, players, player option and level.
void ScramblerWindow::buildOptionItems()
{
    const MenuBuilder b(this);
    ScramblerActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    QMenu* files = b.sub(options, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    a.files = files->menuAction();
    a.gospelWords = b.add(
        files, QStringLiteral("mOFG"), QStringLiteral("&Gospel Words"),
        [this] { switchWordFile(0); }, true);
    // The file items are checkable; Gospel Words starts checked, matching the Gospel file that
    // load() chooses.
    a.gospelWords->setChecked(true);
    a.otherWords = b.add(
        files, QStringLiteral("mOFO"), QStringLiteral("&Other Words"),
        [this] { switchWordFile(1); }, true);
    options->addSeparator();
    a.panelColor = b.add(options, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"),
                         [this] { changePanelColor(); });
    options->addSeparator();
    QMenu* players = b.sub(options, QStringLiteral("mOPl"), QStringLiteral("&Players"));
    a.players = players->menuAction();
    // Menu item i passes the same 0-based index as option button i, so both routes go through
    // setPlayers' clamp and + 1; "&2" gives 2 players.
    for (int i = 0; i < 4; ++i)
        a.playerCounts[std::size_t(i)] = b.add(
            players, QStringLiteral("mOPl%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
            [this, i] { setPlayers(i); }, true);
    QMenu* playerOption = b.sub(options, QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    a.playerOption = playerOption->menuAction();
    a.untilWrong = b.add(
        playerOption, QStringLiteral("mOPOUntil"), QStringLiteral("&Until Wrong"),
        [this] { setPlayerOption(0); }, true);
    a.nextPlayer = b.add(
        playerOption, QStringLiteral("mOPONext"), QStringLiteral("&Next Player"),
        [this] { setPlayerOption(1); }, true);
    QMenu* levels = b.sub(options, QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    a.level = levels->menuAction();
    // The level items likewise pass 0..5 to setDifficultyLevel.
    for (int i = 0; i < 6; ++i)
        a.levels[std::size_t(i)] = b.add(
            levels, QStringLiteral("mOL%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
            [this, i] { setDifficultyLevel(i); }, true);
}

// The rest of the Options menu, and Help.
void ScramblerWindow::buildCommandItems()
{
    const MenuBuilder b(this);
    ScramblerActions& a = m_actions;
    // optionsMenu() returns the menu that addOptionsMenu made in buildOptionItems, so
    // buildOptionItems must run first.
    QMenu* options = optionsMenu();
    options->addSeparator();
    a.check = b.add(options, QStringLiteral("mOChk"), QStringLiteral("&Check"),
                    [this] { checkAttempt(); });
    // Starts disabled, like the Check button.
    a.check->setEnabled(false);
    // The option as it stands decides: on turns it off, off turns it on.
    a.timer = b.add(
        options, QStringLiteral("mOT"), QStringLiteral("&Timer"),
        [this] {
            setScramblerTimer(m_round.countdown().option == ScramblerCountdown::Timed ? 0 : 1);
        },
        true);
    options->addSeparator();
    a.helpDisplay = b.add(
        options, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"),
        [this] { helpDisplayBox->click(); }, true);
    a.viewPanels = b.add(
        options, QStringLiteral("mOV"), QStringLiteral("&View Panels"),
        [this] { viewPanelsBox->click(); }, true);
    options->addSeparator();
    a.start =
        b.add(options, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { startNext(); });
    a.next =
        b.add(options, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { startNext(); });
    // Next calls the same startNext as Start, and it starts hidden and disabled.
    a.next->setVisible(false);
    a.next->setEnabled(false);
    options->addSeparator();
    a.sound = b.add(options, QStringLiteral("mOSO"), QStringLiteral("So&und"), [this] {
        showSoundSettings();
        // ActivityMode is cleared once showSoundSettings returns.
        m_ctx.state.ActivityMode = 0;
    });
    options->addSeparator();
    a.exit = b.add(options, QStringLiteral("mOExit"), QStringLiteral("E&xit"),
                   [this] { exitActivity(); });
    a.help = addHelpItem();
    // A second handler on the Help item puts focus back on Start, running after any handler that
    // addHelpItem connected.
    connect(a.help, &QAction::triggered, this, [this] { focusStart(); });
}

void ScramblerWindow::buildMenus()
{
    buildOptionItems();
    buildCommandItems();
    // The side buttons come last because they bind to the actions the two calls above built.
    buildSideButtons();
}

// Each side button stands for a menu command and is enabled exactly while it is.
void ScramblerWindow::buildSideButtons()
{
    const ScramblerActions& a = m_actions;
    // Seven buttons, from Panel Color to Exit, each bound to the action of the menu command it
    // stands for.
    setSideButtons(
        {panelColorButton(a.panelColor),
         commandButton(QStringLiteral("Check"), QStringLiteral("\u2713"), 0x2e7d32, a.check),
         commandButton(QStringLiteral("Help Display"), QStringLiteral("i"), 0x6a1b9a,
                       a.helpDisplay),
         commandButton(QStringLiteral("View Panels"), QStringLiteral("\u25a3"), 0x455a64,
                       a.viewPanels),
         soundButton(a.sound), helpButton(a.help), exitButton(a.exit)});
}

} // namespace korvel::wordgames
