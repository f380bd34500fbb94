#include "ScramblerWindow.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/Command3D.h"
#include "widgets/FittedCaption.h"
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
    QPixmap picture(73, 80);
    picture.fill(QColor(0xff, 0xff, 0xe0));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 22 : 9;
        const double a = M_PI / 2 + i * M_PI / 5;
        star << QPointF(36.5 + r * std::cos(a), 26 - r * std::sin(a));
    }
    p.setPen(QPen(QColor(0xb0, 0x80, 0x00), 1.5));
    p.setBrush(QColor(0xff, 0xd0, 0x20));
    p.drawPolygon(star);
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(16, 58), QPointF(30, 71), QPointF(58, 46)});
    return picture;
}

} // namespace

namespace {
const QString kGospelCaption = QStringLiteral("Vivadu Vuru Zuvadodav");
const QString kOtherCaption = QStringLiteral("Word Scrambler");

constexpr auto placeDesign = &setTwipsGeometry;

// The help and information lines as designed, and the least size a long line shrinks to.
constexpr double kLineWidthTwips = 8010;
constexpr double kLineHeightTwips = 935;
constexpr double kLinePoints = 18;
constexpr double kLineFloorPoints = 10;

// The number at the start of an answer, rounded half to even; 0 when there is none.
int leadingNumber(const QString& answer)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = number.match(answer);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    if (v > 32767)
        return 32767;
    if (v < -32768)
        return -32768;
    return int(std::nearbyint(v));
}

// Option buttons and check boxes are drawn in the regular 8.25-point face, not their panel's bold.
QFont plainFont(QFont f)
{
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

ScramblerWindow::ScramblerWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form6"), QStringLiteral("Label1"), QStringLiteral("Image4")},
                    parent)
{
    setWindowTitle(QStringLiteral("Word Scrambler Activity"));
    buildControls();
    buildMenus();
    load();
}

ScramblerWindow::~ScramblerWindow() = default;

// The content panels, the attempts, the gauge and the message panels.
void ScramblerWindow::buildAttemptArea()
{
    SSPanel1 = panel(this, QStringLiteral("SSPanel1"), 1500, 824, 9870, 7350);
    SSPanel1->setBackColor(colorFromVb(0xB8C088));
    SSPanel1->hide();
    Panel3D4 = panel(SSPanel1, QStringLiteral("Panel3D4"), 175, 150, 9510, 7034);
    Panel3D1 = panel(Panel3D4, QStringLiteral("Panel3D1"), 2295, 169, 4950, 1037);
    Panel3D1->setFontSize(24);
    Panel3D15 = panel(Panel3D4, QStringLiteral("Panel3D15"), 2310, 1291, 4905, 833);
    Panel3D16 = panel(Panel3D4, QStringLiteral("Panel3D16"), 2310, 2106, 4905, 833);
    Command3D1 = command(Panel3D15, QStringLiteral("Command3D1"), QStringLiteral("First Attempt"),
                         90, 113, 4715, 601);
    Command3D2 = command(Panel3D16, QStringLiteral("Command3D2"), QStringLiteral("Second Attempt"),
                         90, 113, 4715, 601);
    for (Command3D* c : {Command3D1, Command3D2}) {
        QFont f = c->font();
        f.setPointSizeF(18);
        f.setBold(true);
        c->setFont(f);
        c->installEventFilter(this);
    }
    Panel3D19 = panel(Panel3D4, QStringLiteral("Panel3D19"), 765, 1291, 1560, 1649);
    Panel3D7 = panel(Panel3D19, QStringLiteral("Panel3D7"), 90, 102, 1380, 1445);
    Panel3D7->setBackColor(colorFromVb(0xFFFF00));
    Panel3D7->hide();
    Image1 = new ImageBox(Panel3D7);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(rightAttemptPicture());
    placeDesign(Image1, 130, 119, 1095, 1207);
    Panel3D20 = panel(Panel3D19, QStringLiteral("Panel3D20"), 120, 165, 1365, 450);
    Panel3D20->setCaption(QStringLiteral("Type=>"));
    Panel3D20->setFontSize(18);
    Panel3D20->setForeColor(colorFromVb(0x800000));
    Panel3D20->hide();
    Panel3D17 = panel(Panel3D4, QStringLiteral("Panel3D17"), 7200, 1291, 1560, 1649);
    Panel3D17->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D17->setForeColor(colorFromVb(0x800000));
    Gauge1 = new Gauge(Panel3D17);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    placeDesign(Gauge1, 300, 513, 975, 761);
    Label2 = new QLabel(QStringLiteral("0%"), Panel3D17);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFrameShape(QFrame::Box);
    placeDesign(Label2, 300, 1290, 975, 255);
    Panel3D2 = panel(Panel3D4, QStringLiteral("Panel3D2"), 765, 2963, 8010, 935);
    Panel3D2->setFontSize(18);
    Panel3D2->setBackColor(colorFromVb(0x00FF00));
    Panel3D3 = panel(Panel3D4, QStringLiteral("Panel3D3"), 765, 3911, 8010, 935);
    Panel3D3->setFontSize(18);
    Panel3D3->setBackColor(colorFromVb(0xFF0000));
    Panel3D3->setForeColor(colorFromVb(0x00FF00));
    Panel3D5 = panel(Panel3D4, QStringLiteral("Panel3D5"), 765, 4885, 8010, 2103);
}

// The timer, buttons, players, levels and player option under the messages.
void ScramblerWindow::buildOptionPanels()
{
    Panel3D6[1] = panel(Panel3D5, QStringLiteral("Panel3D6_1"), 90, 78, 2625, 1088);
    Frame3D1[1] = frame(Panel3D6[1], QStringLiteral("Frame3D1_1"), QStringLiteral("&Timer"), 90,
                        110, 2445, 901);
    Option3D2[0] = option(Frame3D1[1], "Option3D2", 0, QStringLiteral("Off"), 90, 272, 700);
    Option3D2[1] = option(Frame3D1[1], "Option3D2", 1, QStringLiteral("On"), 90, 567, 700);
    Panel3D13 = panel(Frame3D1[1], QStringLiteral("Panel3D13"), 930, 188, 1245, 629);
    Panel3D13->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D13->setFloodShowPercent(false);
    Label3 = new QLabel(Panel3D13);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    placeDesign(Label3, 150, 119, 960, 357);
    Panel3D6[2] = panel(Panel3D5, QStringLiteral("Panel3D6_2"), 90, 1155, 2625, 875);
    Frame3D1[2] = frame(Panel3D6[2], QStringLiteral("Frame3D1_2"),
                        QStringLiteral("&Difficulty Level"), 90, 103, 2460, 697);
    const double levelLefts[6] = {30, 420, 810, 1215, 1605, 2025};
    for (int i = 0; i < 6; ++i)
        Option3D3[std::size_t(i)] =
            option(Frame3D1[2], "Option3D3", i, QString::number(i + 1), levelLefts[i], 306, 400);
    Panel3D6[0] = panel(Panel3D5, QStringLiteral("Panel3D6_0"), 2700, 78, 1530, 1942);
    Command1 = command(Panel3D6[0], QStringLiteral("Command1"), QStringLiteral("&Check"), 115, 136,
                       1290, 459);
    Command1->setEnabled(false);
    Command2 = command(Panel3D6[0], QStringLiteral("Command2"), QStringLiteral("&Start"), 115, 646,
                       615, 578);
    Command3 = command(Panel3D6[0], QStringLiteral("Command3"), QStringLiteral("E&xit"), 790, 646,
                       615, 578);
    Check3D1 = new CheckBox3D(QStringLiteral("H&elp Display"), Panel3D6[0]);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    Check3D1->setFont(plainFont(Check3D1->font()));
    placeDesign(Check3D1, 130, 1274, 1300, 280);
    Check3D2 = new CheckBox3D(QStringLiteral("&View Panels"), Panel3D6[0]);
    Check3D2->setObjectName(QStringLiteral("Check3D2"));
    Check3D2->setFont(plainFont(Check3D2->font()));
    placeDesign(Check3D2, 130, 1558, 1305, 285);
    Panel3D6[3] = panel(Panel3D5, QStringLiteral("Panel3D6_3"), 4215, 78, 1635, 1942);
    Frame3D1[0] = frame(Panel3D6[3], QStringLiteral("Frame3D1_0"), QStringLiteral("&Players"), 105,
                        102, 1425, 901);
    for (int i = 0; i < 4; ++i)
        Option3D1[std::size_t(i)] = option(Frame3D1[0], "Option3D1", i, QString::number(i + 1),
                                           i % 2 ? 800 : 200, i < 2 ? 272 : 567, 450);
    Frame1 = frame(Panel3D6[3], QStringLiteral("Frame1"), QStringLiteral("P&layer Option "), 105,
                   1037, 1425, 816);
    Option3D4[0] = option(Frame1, "Option3D4", 0, QStringLiteral("Until Wrong"), 60, 261, 1300);
    Option3D4[1] = option(Frame1, "Option3D4", 1, QStringLiteral("Next Player"), 60, 505, 1300);
    Panel3D6[4] = panel(Panel3D5, QStringLiteral("Panel3D6_4"), 5830, 78, 2085, 1942);
    Panel3D6[4]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QString scoreCaptions[4] = {QStringLiteral("Score"), QStringLiteral("Accuracy"),
                                      QStringLiteral("Player 3"), QStringLiteral("Player 4")};
    for (int i = 0; i < 4; ++i) {
        Panel3D10[std::size_t(i)] = panel(Panel3D6[4], indexedName("Panel3D10", i), 0, 0, 960, 697);
        Panel3D10[std::size_t(i)]->setCaption(scoreCaptions[i]);
        Panel3D10[std::size_t(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Panel3D8[std::size_t(i)] =
            panel(Panel3D10[std::size_t(i)], indexedName("Panel3D8", i), 210, 357, 495, 221);
        Panel3D8[std::size_t(i)]->setBevelInner(Bevel::Inset);
    }
    Panel3D18 = panel(Panel3D10[1], QStringLiteral("Panel3D18"), 105, 340, 750, 255);
    Panel3D18->setFloodType(Panel3D::Flood::LeftToRight);
}

void ScramblerWindow::wireControls()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &ScramblerWindow::timerTick);

    connect(Command2, &QPushButton::clicked, this, &ScramblerWindow::startNext);
    connect(Command1, &QPushButton::clicked, this, &ScramblerWindow::checkAttempt);
    connect(Command3, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    for (Command3D* c : {Command3D1, Command3D2})
        connect(c, &QPushButton::clicked, this, [this] {
            if (m_game.wordInPlay())
                checkAttempt();
        });
    auto guarded = [this](auto& options, void (ScramblerWindow::*setter)(int)) {
        for (OptionButton* o : options)
            connect(o, &OptionButton::optionClicked, this, [this, o, setter] {
                if (!consumeGuard())
                    (this->*setter)(o->index());
            });
    };
    guarded(Option3D1, &ScramblerWindow::setPlayers);
    guarded(Option3D2, &ScramblerWindow::setScramblerTimer);
    guarded(Option3D3, &ScramblerWindow::setDifficultyLevel);
    guarded(Option3D4, &ScramblerWindow::setPlayerOption);
    connect(Check3D1, &QCheckBox::clicked, this, [this] {
        const bool on = Check3D1->isChecked();
        m_actions.helpDisplay->setChecked(on);
        m_helpDisplayOn = on;
        showHelpLine(!on ? QStringLiteral("Help Not Selected")
                     : m_game.attemptState() == 2
                         ? m_game.hint()
                         : QStringLiteral("Help Information will be Displayed Here."));
        focusAfterCheckBox();
    });
    connect(Check3D2, &QCheckBox::clicked, this, [this] {
        const bool on = Check3D2->isChecked();
        m_actions.viewPanels->setChecked(on);
        Panel3D17->setVisible(on);
        Panel3D19->setVisible(on);
        if (!on)
            Panel3D7->hide();
        m_panelsHidden = !on;
        focusAfterCheckBox();
    });
}

// Right clicks over these pop up the Options menu.
void ScramblerWindow::registerPopupControls()
{
    QList<QWidget*> popups{wallpaper(), SSPanel1,   Panel3D4,  Panel3D1, Panel3D15, Panel3D16,
                           Command3D1,  Command3D2, Panel3D19, Panel3D7, Image1,    Panel3D20,
                           Panel3D17,   Gauge1,     Panel3D2,  Panel3D3, Panel3D5,  Panel3D13,
                           Label3,      Command1,   Command2,  Command3, Check3D1,  Check3D2,
                           Frame1,      Panel3D18};
    addPopupControls(popups, Panel3D6, Frame3D1, Panel3D10, Panel3D8, Option3D1, Option3D2,
                     Option3D3, Option3D4);
}

void ScramblerWindow::setFrameParameters()
{
    // Every side button stands for a menu command and does what the command does.
    auto runCommand = [this](QAction* ScramblerActions::*command) {
        return [this, command] { (m_actions.*command)->trigger(); };
    };
    auto button = [](const char* caption, const QString& glyph, QRgb tile) {
        return SideButton{QString::fromLatin1(caption), drawnToolbarIcon(glyph, QColor(tile)), {}};
    };
    QList<SideButton> side{panelColorButton(),
                           button("Check", QStringLiteral("\u2713"), 0x2e7d32),
                           button("Help Display", QStringLiteral("i"), 0x6a1b9a),
                           button("View Panels", QStringLiteral("\u25a3"), 0x455a64),
                           soundButton(),
                           helpButton(),
                           exitButton()};
    QAction* ScramblerActions::*const commands[] = {
        &ScramblerActions::panelColor, &ScramblerActions::check, &ScramblerActions::helpDisplay,
        &ScramblerActions::viewPanels, &ScramblerActions::sound, &ScramblerActions::help,
        &ScramblerActions::exit};
    for (int i = 0; i < side.size(); ++i)
        side[i].run = runCommand(commands[i]);
    setSideButtons(side);
    toolbar2()->setButtonEnabled(2, false);

    m_frame.contentPanel = SSPanel1;
    m_frame.colorSlot = records::ScramblerColorSlot;
    m_frame.startButton = Command2;
    m_frame.cancelButton = Command3;
    m_frame.helpContextId = 2010;
    m_frame.designWindowTwips = QSizeF(11910, 8205);
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = false;
    m_frame.coloredPanels = {Panel3D4, SSPanel1};
    m_frame.fallbackColor = vbFromColor(paletteColor(3));
    m_frame.savePrompt = QStringLiteral("Panel Color?");
}

void ScramblerWindow::buildControls()
{
    buildAttemptArea();
    buildOptionPanels();
    wireControls();
    registerPopupControls();
    setFrameParameters();
}

// The Options menu: word files, colour, players, player option and level.
void ScramblerWindow::buildOptionItems()
{
    const MenuBuilder b(this);
    ScramblerActions& a = m_actions;
    mO = b.menu(menuBar(), QStringLiteral("mO"), QStringLiteral("&Options"));
    QMenu* files = b.sub(mO, QStringLiteral("mOF"), QStringLiteral("&File Options"));
    a.files = files->menuAction();
    a.gospelWords = b.add(
        files, QStringLiteral("mOFG"), QStringLiteral("&Gospel Words"),
        [this] { switchWordFile(0); }, true);
    a.gospelWords->setChecked(true);
    a.otherWords = b.add(
        files, QStringLiteral("mOFO"), QStringLiteral("&Other Words"),
        [this] { switchWordFile(1); }, true);
    mO->addSeparator();
    a.panelColor = b.add(mO, QStringLiteral("mOC"), QStringLiteral("Panel C&olor"),
                         [this] { changePanelColor(); });
    mO->addSeparator();
    QMenu* players = b.sub(mO, QStringLiteral("mOPl"), QStringLiteral("&Players"));
    a.players = players->menuAction();
    for (int i = 0; i < 4; ++i)
        a.playerCounts[std::size_t(i)] = b.add(
            players, QStringLiteral("mOPl%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
            [this, i] {
                guardedSelect(Option3D1[std::size_t(i)]);
                setPlayers(i);
            },
            true);
    QMenu* playerOption = b.sub(mO, QStringLiteral("mOPO"), QStringLiteral("P&layer Option"));
    a.playerOption = playerOption->menuAction();
    a.untilWrong = b.add(
        playerOption, QStringLiteral("mOPOUntil"), QStringLiteral("&Until Wrong"),
        [this] {
            guardedSelect(Option3D4[0]);
            setPlayerOption(0);
        },
        true);
    a.nextPlayer = b.add(
        playerOption, QStringLiteral("mOPONext"), QStringLiteral("&Next Player"),
        [this] {
            guardedSelect(Option3D4[1]);
            setPlayerOption(1);
        },
        true);
    QMenu* levels = b.sub(mO, QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"));
    a.level = levels->menuAction();
    for (int i = 0; i < 6; ++i)
        a.levels[std::size_t(i)] = b.add(
            levels, QStringLiteral("mOL%1").arg(i + 1), QStringLiteral("&%1").arg(i + 1),
            [this, i] {
                guardedSelect(Option3D3[std::size_t(i)]);
                setDifficultyLevel(i);
            },
            true);
}

// The rest of the Options menu, and Help.
void ScramblerWindow::buildCommandItems()
{
    const MenuBuilder b(this);
    ScramblerActions& a = m_actions;
    mO->addSeparator();
    a.check =
        b.add(mO, QStringLiteral("mOChk"), QStringLiteral("&Check"), [this] { checkAttempt(); });
    a.check->setEnabled(false);
    // The item's tick before the click decides: the action toggles itself first.
    a.timer = b.add(
        mO, QStringLiteral("mOT"), QStringLiteral("&Timer"),
        [this] { setScramblerTimer(m_actions.timer->isChecked() ? 1 : 0); }, true);
    mO->addSeparator();
    a.helpDisplay = b.add(
        mO, QStringLiteral("mOHD"), QStringLiteral("H&elp Display"), [this] { Check3D1->click(); },
        true);
    a.viewPanels = b.add(
        mO, QStringLiteral("mOV"), QStringLiteral("&View Panels"), [this] { Check3D2->click(); },
        true);
    mO->addSeparator();
    a.start = b.add(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { startNext(); });
    a.next = b.add(mO, QStringLiteral("mON"), QStringLiteral("&Next"), [this] { startNext(); });
    a.next->setVisible(false);
    a.next->setEnabled(false);
    mO->addSeparator();
    a.sound = b.add(mO, QStringLiteral("mOSO"), QStringLiteral("So&und"), [this] {
        showSoundSettings();
        m_ctx.state.ActivityMode = 0;
    });
    mO->addSeparator();
    a.exit =
        b.add(mO, QStringLiteral("mOExit"), QStringLiteral("E&xit"), [this] { exitActivity(); });
    a.help = b.barItem(menuBar(), QStringLiteral("mH"), QStringLiteral("&Help"), [this] {
        showActivityHelp();
        focusStart();
    });
}

void ScramblerWindow::buildMenus()
{
    buildOptionItems();
    buildCommandItems();
}

void ScramblerWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({12, 26, 27});
    statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
    m_wordFileChoice = 0;
    setWindowTitle(kGospelCaption);
    loadScrambleWords();
    m_helpDisplayOn = false;
    m_panelsHidden = false;
    Check3D2->setChecked(true);
    m_actions.viewPanels->setChecked(true);
    Panel3D17->show();
    Panel3D19->show();
    // The file is read a second time, as the window always has.
    loadScrambleWords();
    const QColor face = Frame1->palette().color(QPalette::Window);
    for (Panel3D* p : Panel3D6)
        p->setBackColor(face);
    loadPanelColor();
    // An unusable record colours only the inner panel; the band keeps its design colour.
    if (PanelColorSetting::parse(m_ctx.settings.readString(colorSlot())).kind ==
        PanelColorSetting::Kind::Fallback)
        SSPanel1->setBackColor(colorFromVb(0xB8C088));
    Panel3D1->setBackColor(defaultColor());
    Panel3D5->setBackColor(defaultColor());
    for (Panel3D* p : {Panel3D13, Panel3D17, Panel3D18, Panel3D19, Panel3D20})
        p->setBackColor(face);
    for (int i = 0; i < 4; ++i) {
        Panel3D8[std::size_t(i)]->setBackColor(face);
        Panel3D10[std::size_t(i)]->setBackColor(face);
    }
    redockSideToolbars();
}

void ScramblerWindow::activate()
{
    centerContentPanel();
    Gauge1->move(Panel3D17->width() / 2 - Gauge1->width() / 2 + twipsToPx(30), Gauge1->y());
    Label2->setGeometry(Gauge1->x(), Gauge1->y() + qRound(0.965 * Gauge1->height()),
                        Gauge1->width(), Label2->height());
    wallpaper()->setGeometry(rect());
    placePlayerPanels();
    Frame1->setEnabled(m_game.playerCount() > 1);
    SSPanel1->show();
    focusStart();
    shared::pointerNormal(m_ctx);
    closeIfLoadFailed();
}

void ScramblerWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    restoreLauncherLayoutAfterResize();
}

void ScramblerWindow::applyPanelColor(QWidget* panel, const QColor& color)
{
    ActivityFrame::applyPanelColor(panel, color);
    if (auto* p = qobject_cast<Panel3D*>(panel))
        p->setBackColor(color);
}

void ScramblerWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_game = ScramblerGame{};
    m_countdown = ScramblerCountdown{};
    if (Timer1)
        Timer1->stop();
}

void ScramblerWindow::unload()
{
    Timer1->stop();
    ActivityFrame::unload();
    m_wordFileChoice = 0;
    m_helpDisplayOn = false;
    m_panelsHidden = false;
}

bool ScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Command3D1 || watched == Command3D2) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (key->key() == Qt::Key_Backspace) {
            typeAttemptKey(8);
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text.at(0).unicode() >= 32) {
            typeAttemptKey(text.at(0).unicode());
            return true;
        }
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool ScramblerWindow::consumeGuard()
{
    if (m_ctx.state.ScratchText != QLatin1String("1"))
        return false;
    m_ctx.state.ScratchText.clear();
    return true;
}

void ScramblerWindow::guardedSelect(OptionButton* option)
{
    m_ctx.state.ScratchText = QStringLiteral("1");
    option->select();
    m_ctx.state.ScratchText.clear();
}

// ---- Words --------------------------------------------------------------------------------

void ScramblerWindow::loadScrambleWords()
{
    resetActivityState();
    guardedSelect(Option3D1[0]);
    setPlayers(0);
    guardedSelect(Option3D2[0]);
    setScramblerTimer(0);
    guardedSelect(Option3D3[0]);
    setDifficultyLevel(0);
    guardedSelect(Option3D4[0]);
    setPlayerOption(0);
    Timer1->stop();

    const QString name =
        m_wordFileChoice != 0 ? QStringLiteral("WscOtxt.Fil") : QStringLiteral("Wsctxt.Fil");
    // A file without a single word is as good as a missing one; a record that does not read
    // stops the load, so no part of a damaged file is played.
    const ScrambleLevels levels = readScrambleWordFile(m_ctx.folder, name);
    if (levels.isEmpty()) {
        m_loadFailed = true;
        m_loadErrorPlace = levels.problem ? levels.problem->place(name) : name;
        shared::loadErrorProtocol(m_ctx, m_loadErrorPlace);
        return;
    }
    m_loadFailed = false;
    m_game.load(levels);
    updateWordsUsedGauge();
}

void ScramblerWindow::switchWordFile(int choice)
{
    m_actions.gospelWords->setChecked(m_wordFileChoice == 0);
    m_actions.otherWords->setChecked(m_wordFileChoice == 1);
    if (choice == m_wordFileChoice)
        return;
    m_wordFileChoice = qint16(choice);
    setWindowTitle(choice == 0 ? kGospelCaption : kOtherCaption);
    m_actions.gospelWords->setChecked(choice == 0);
    m_actions.otherWords->setChecked(choice == 1);
    m_actions.next->setVisible(false);
    m_actions.start->setVisible(true);
    Command2->setText(QStringLiteral("&Start"));
    m_actions.check->setEnabled(false);
    toolbar2()->setButtonEnabled(2, false);
    Panel3D7->hide();
    loadScrambleWords();
}

void ScramblerWindow::updateWordsUsedGauge()
{
    const QString text = m_game.wordsUsedText();
    Label2->setText(text);
    Gauge1->setValue(text.chopped(1).toInt());
}

// ---- Start/Next ---------------------------------------------------------------------------

void ScramblerWindow::setInfo(const QString& text, int paletteIndex)
{
    Panel3D3->setForeColor(paletteColor(paletteIndex));
    showFittedLine(Panel3D3, text);
}

void ScramblerWindow::showHelpLine(const QString& text)
{
    showFittedLine(Panel3D2, text);
}

void ScramblerWindow::showFittedLine(Panel3D* panel, const QString& text)
{
    // The line's own size as the window's elastic scaling gives it in this display; from there a
    // text too long for its panel takes a smaller size, down to the floor.
    const QSize design = twipsSize(kLineWidthTwips, kLineHeightTwips);
    const double scale = std::min(std::max(1.0, double(panel->width()) / design.width()),
                                  std::max(1.0, double(panel->height()) / design.height()));
    showFittedCaption(panel, text, kLinePoints * scale, kLineFloorPoints * scale);
}

void ScramblerWindow::resetAttemptButtons()
{
    for (Command3D* c : {Command3D1, Command3D2})
        c->setForeColor(paletteColor(0));
    Command3D1->setText(QStringLiteral("First Attempt"));
    Command3D2->setText(QStringLiteral("Second Attempt"));
}

// The count-down timer asks for its seconds with each word; a blank or too short answer stops it.
void ScramblerWindow::askCountdownSeconds()
{
    const QString answer = m_ctx.services.inputBox->ask(
        {QStringLiteral("Timer will count down to Zero(0) and then check your Word, please "
                        "enter number of Seconds (Between 3 and 30)."),
         QStringLiteral("Timer Option"), QString(), std::nullopt});
    const int s = leadingNumber(answer);
    m_countdown.seconds = qint16(std::clamp(s, -32768, 32767));
    m_countdown.barSpan = qint16(std::min(s, 10));
    if (answer.isEmpty() || s < 3) {
        m_countdown.remaining = 0;
        m_countdown.state = 0;
        setScramblerTimer(0);
        m_actions.timer->setEnabled(false);
    } else {
        m_ctx.services.sound->beep();
        Panel3D13->setFloodPercent(100);
    }
}

void ScramblerWindow::startNext()
{
    applyStatusCaption();
    if (m_loadFailed) {
        shared::loadErrorProtocol(m_ctx, m_loadErrorPlace);
        return;
    }
    if (m_game.wordInPlay())
        return;
    Panel3D20->show();
    Panel3D20->move(Panel3D20->x(), int(0.11 * Panel3D19->height()));
    if (!m_panelsHidden)
        Panel3D7->hide();
    Frame1->setEnabled(false);
    toolbar2()->setButtonEnabled(2, true);
    for (Frame3D* f : Frame3D1)
        f->setEnabled(false);
    for (QAction* a : {m_actions.files, m_actions.timer, m_actions.players, m_actions.playerOption,
                       m_actions.level})
        a->setEnabled(false);
    m_actions.start->setVisible(false);
    m_actions.next->setVisible(true);
    resetAttemptButtons();
    Command3D1->setText(QString());
    Panel3D1->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());
    m_ctx.services.random->reseed();
    const int levelBefore = m_game.level();
    if (!m_game.startWord(*m_ctx.services.random)) {
        // No level of the file has a word: nothing to play.
        for (Frame3D* f : Frame3D1)
            f->setEnabled(true);
        for (QAction* a : {m_actions.files, m_actions.timer, m_actions.players, m_actions.level})
            a->setEnabled(true);
        Panel3D20->hide();
        return;
    }
    if (m_game.level() != levelBefore || m_game.levelAdvanced()) {
        guardedSelect(Option3D3[std::size_t(m_game.level() - 1)]);
        const int level = m_game.level();
        setDifficultyLevel(level - 1);
    }
    if (m_game.playerCount() > 1)
        Panel3D6[4]->setCaption(QStringLiteral("Player %1").arg(m_game.currentPlayer()));
    Panel3D1->setCaption(m_game.scrambled());
    Panel3D15->setBackColor(colorFromVb(0xFFFFFF));
    Panel3D16->setBackColor(colorFromVb(0xC0C0C0));
    Command2->setEnabled(false);
    m_actions.next->setEnabled(false);
    Command1->setEnabled(true);
    m_actions.check->setEnabled(true);
    Command3D1->setText(QString());
    Command3D2->setText(QStringLiteral("Second Attempt"));
    startWordCountdown();
    setInfo(m_game.playerCount() == 1
                ? QStringLiteral("Please Type First Attempt")
                : QStringLiteral("Player %1 Please Type First Attempt").arg(m_game.currentPlayer()),
            10);
    Command2->setText(QStringLiteral("&Next"));
    updateWordsUsedGauge();
}

// The seconds are asked for with the first timed word; each word counts down from them again.
void ScramblerWindow::startWordCountdown()
{
    if (m_countdown.option == ScramblerCountdown::Timed && m_countdown.state == 1)
        askCountdownSeconds();
    Command3D1->setFocus();
    if (m_countdown.state < 1) {
        Frame3D1[1]->setEnabled(false);
        Label3->clear();
        return;
    }
    if (m_countdown.seconds > 30)
        m_countdown.seconds = 30;
    m_countdown.barSpan = qint16(std::min<int>(m_countdown.seconds, 10));
    m_countdown.remaining = qint16(m_countdown.seconds + 1);
    Panel3D13->setFloodPercent(100);
    Label3->clear();
    Timer1->start(1000);
}

// ---- Attempts -----------------------------------------------------------------------------

void ScramblerWindow::typeAttemptKey(char16_t key)
{
    if (!m_game.wordInPlay())
        return;
    if (key == u'\b' && m_game.typed().isEmpty())
        return;
    if (m_game.attemptState() == 2 && key != u'\b')
        Panel3D3->setCaption(QString());
    const auto result = m_game.typeKey(key);
    if (result == ScramblerGame::Key::Full) {
        if (key != u' ')
            m_ctx.services.sound->beep();
        return;
    }
    (m_game.attemptState() == 1 ? Command3D1 : Command3D2)->setText(m_game.typed());
}

void ScramblerWindow::showScore(int player)
{
    Panel3D* box = Panel3D8[std::size_t(player - 1)];
    box->show();
    box->setCaption(QStringLiteral(" ") + QString::number(m_game.score(player)));
    if (m_game.playerCount() == 1 && m_game.possiblePoints() > 0)
        Panel3D18->setFloodPercent(m_game.accuracy());
}

void ScramblerWindow::endOfWordControls()
{
    Command1->setEnabled(false);
    m_actions.check->setEnabled(false);
    toolbar2()->setButtonEnabled(2, false);
    Timer1->stop();
    for (Frame3D* f : Frame3D1)
        f->setEnabled(true);
    Command2->setEnabled(true);
    for (QAction* a :
         {m_actions.next, m_actions.files, m_actions.timer, m_actions.players, m_actions.level})
        a->setEnabled(true);
    Panel3D20->hide();
    focusStart();
}

void ScramblerWindow::turnStep()
{
    if (m_game.playerCount() <= 1)
        return;
    Frame1->setEnabled(true);
    m_actions.playerOption->setEnabled(true);
    const int player = m_game.currentPlayer();
    Panel3D6[4]->setCaption(QStringLiteral("Player %1").arg(player));
    for (int i = 0; i < 4; ++i)
        Panel3D10[std::size_t(i)]->setEnabled(i == player - 1);
    Panel3D8[std::size_t(player - 1)]->setEnabled(true);
}

void ScramblerWindow::checkAttempt()
{
    if (!m_game.wordInPlay())
        return;
    if (m_countdown.state > 0 && m_countdown.state < 32767)
        ++m_countdown.state;
    const int player = m_game.currentPlayer();
    const bool first = m_game.attemptState() == 1;
    Command3D* active = first ? Command3D1 : Command3D2;
    const ScramblerGame::Check result = m_game.check();
    if (result == ScramblerGame::Check::RightFirst || result == ScramblerGame::Check::RightSecond) {
        active->setForeColor(paletteColor(1));
        if (!m_panelsHidden) {
            Panel3D7->setCaption(QString());
            Panel3D7->show();
        }
        setInfo(QStringLiteral("Very Good - That is CORRECT!"), 14);
        if (m_game.playerCount() > 1 && m_game.playerOption() == 0)
            Panel3D6[4]->setCaption(QStringLiteral("Player %1 Again").arg(player));
        endOfWordControls();
        showScore(player);
        shared::playCorrectSound(m_ctx);
        if (m_game.playerOption() == 1)
            turnStep();
        else if (m_game.playerCount() > 1) {
            Frame1->setEnabled(true);
            m_actions.playerOption->setEnabled(true);
        }
        return;
    }
    if (result == ScramblerGame::Check::WrongFirst) {
        setInfo(QStringLiteral("Incorrect - Please Type Second Attempt"), 12);
        Command3D1->setForeColor(paletteColor(4));
        Panel3D15->setBackColor(colorFromVb(0xC0C0C0));
        Panel3D16->setBackColor(colorFromVb(0xFFFFFF));
        shared::playIncorrectSound(m_ctx);
        if (m_helpDisplayOn)
            showHelpLine(m_game.hint());
        if (m_countdown.state > 0) {
            m_countdown.remaining = qint16(m_countdown.seconds + 1);
            Panel3D13->setFloodPercent(100);
        }
        Command3D2->setText(QString());
        Panel3D20->move(Panel3D20->x(), int(0.62 * Panel3D19->height()));
        Command3D2->setFocus();
        return;
    }
    if (m_game.playerCount() == 1 && m_game.possiblePoints() > 0)
        Panel3D18->setFloodPercent(m_game.accuracy());
    Command3D2->setForeColor(paletteColor(4));
    Panel3D16->setBackColor(colorFromVb(0xC0C0C0));
    setInfo(QStringLiteral("SORRY - Both Attempts Incorrect"), 12);
    showHelpLine(QStringLiteral("Correct word is: ") + m_game.word());
    shared::playIncorrectSound(m_ctx);
    endOfWordControls();
    turnStep();
}

// ---- Options ------------------------------------------------------------------------------

void ScramblerWindow::placePlayerPanels()
{
    const double W = pxToTwips(Panel3D6[4]->width());
    const double H = pxToTwips(Panel3D6[4]->height());
    auto at = [](Panel3D* p, double l, double t) { p->move(twipsToPx(l), twipsToPx(t)); };
    const double ph = pxToTwips(Panel3D10[0]->height());
    const double pw = pxToTwips(Panel3D10[0]->width());
    if (m_game.playerCount() <= 1) {
        at(Panel3D10[0], 0.27 * W, 0.14 * H);
        at(Panel3D10[1], 0.27 * W, 0.14 * H + ph + 15);
    } else {
        const double l = 0.045 * W, t = 0.2 * W;
        at(Panel3D10[0], l, t);
        at(Panel3D10[1], l + pw - 15, t);
        at(Panel3D10[2], l, t + ph - 15);
        at(Panel3D10[3], l + pw - 15, t + ph - 15);
    }
}

void ScramblerWindow::setPlayers(int index)
{
    index = std::clamp(index, 0, 3);
    m_game.setPlayers(index + 1);
    const int count = index + 1;
    Panel3D7->hide();
    for (int i = 0; i < 4; ++i)
        m_actions.playerCounts[std::size_t(i)]->setChecked(i == index);
    Panel3D18->setFloodPercent(0);
    Command2->setText(QStringLiteral("&Start"));
    m_actions.next->setVisible(false);
    m_actions.start->setVisible(true);
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
    resetAttemptButtons();
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D10[0]->setEnabled(true);
    for (int i : {2, 3}) {
        Panel3D10[std::size_t(i)]->hide();
        Panel3D8[std::size_t(i)]->hide();
    }
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    placePlayerPanels();
    Frame1->setEnabled(count > 1);
    for (OptionButton* o : Option3D4)
        o->setEnabled(count > 1);
    m_actions.playerOption->setEnabled(count > 1);
    if (count == 1) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[1]->setEnabled(true);
        Panel3D10[1]->show();
        Panel3D18->show();
        Panel3D8[1]->hide();
        Panel3D6[4]->setCaption(QString());
    } else {
        for (int i = 0; i < count; ++i)
            Panel3D10[std::size_t(i)]->show();
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D10[1]->setEnabled(false);
        Panel3D8[1]->show();
        Panel3D18->hide();
        Panel3D6[4]->setCaption(QStringLiteral("Player 1 Starts"));
    }
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
}

void ScramblerWindow::setPlayerOption(int option)
{
    m_game.setPlayerOption(option);
    m_actions.nextPlayer->setChecked(option == 1);
    m_actions.untilWrong->setChecked(option != 1);
    focusStart();
}

void ScramblerWindow::setDifficultyLevel(int index)
{
    index = std::clamp(index, 0, 5);
    m_game.setLevel(index + 1);
    if (!m_game.wordInPlay()) {
        Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
        Panel3D2->setCaption(QString());
        setInfo(QStringLiteral("Information Panel"), 10);
        resetAttemptButtons();
        Panel3D7->hide();
    }
    for (int i = 0; i < 6; ++i)
        m_actions.levels[std::size_t(i)]->setChecked(i == index);
    updateWordsUsedGauge();
    Panel3D17->setCaption(QStringLiteral("Level %1").arg(index + 1) + QChar(13) +
                          QStringLiteral("Words Used"));
}

void ScramblerWindow::setScramblerTimer(int index)
{
    index = index == 1 ? 1 : 0;
    m_countdown.option = index == 1 ? ScramblerCountdown::Timed : ScramblerCountdown::Untimed;
    m_countdown.state = qint16(index);
    Panel3D13->setVisible(m_countdown.option == ScramblerCountdown::Timed);
    Label3->clear();
    m_actions.timer->setChecked(index == 1);
    guardedSelect(Option3D2[std::size_t(index)]);
}

void ScramblerWindow::timerTick()
{
    if (!m_game.wordInPlay()) {
        Timer1->stop();
        return;
    }
    --m_countdown.remaining;
    if (m_countdown.remaining > 9) {
        Label3->setText(QString::number(m_countdown.remaining));
        if (m_countdown.remaining == 10)
            Panel3D13->setFloodPercent(100);
    } else {
        Label3->setText(QStringLiteral("0") +
                        QString::number(std::max<int>(m_countdown.remaining, 0)));
        if (m_countdown.barSpan > 0)
            Panel3D13->setFloodPercent(
                int(double(m_countdown.remaining) / m_countdown.barSpan * 100));
    }
    if (m_countdown.remaining <= 0)
        checkAttempt();
}

void ScramblerWindow::focusAfterCheckBox()
{
    if (m_game.wordInPlay() && m_game.attemptState() == 1)
        Command3D1->setFocus();
    else if (m_game.wordInPlay() && m_game.attemptState() == 2)
        Command3D2->setFocus();
    else
        focusStart();
}
} // namespace korvel::wordgames
