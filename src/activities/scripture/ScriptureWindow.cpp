#include "ScriptureWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include "DiscussionPrincipleTable.h"
#include "activities/quiz/BankDraw.h"
#include "activities/quiz/QuestionPanel.h"
#include "activities/quiz/QuizNotices.h"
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
#include "widgets/ToolbarIcons.h"

namespace korvel::scripture {

using namespace quiz;

namespace {
const QChar CR(13);
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");
const QString kTitleDesign = QStringLiteral("Book Of Scripture");
const QString kDiscussionTitle = QStringLiteral("Discussion Number and Principle");

const auto panel = makePanel;
const auto frame = makeFrame;
const auto option = makeOption;
const auto command = makeCommand;

struct ModeRow {
    int set;
    const char* title;
    const char* icon;
    int button;
    int record;
};
// ScriptureSet 1..5: title, icon, own launcher button, colour record.
constexpr ModeRow kModes[] = {
    {1, "New Testament", "39.ico", 20, 69},
    {2, "Old Testament", "Book02.ico", 21, 70},
    {3, "Book of Mormon", "Book01b.ico", 19, 68},
    {4, "Doc. and Cov.   Pearl of Great Price", "", 22, 71},
    {5, "", "44.ico", 18, 67},
};

// The title panel's name of a book of the Standard Works, 1..4.
QString bookTitle(int set)
{
    return set >= 1 && set <= 4 ? QString::fromLatin1(kModes[set - 1].title) : QString();
}
} // namespace

ScriptureWindow::ScriptureWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form9a"), QStringLiteral("Label3"), QStringLiteral("Image2")},
                    parent)
{
    for (int set = 1; set <= 4; ++set)
        m_banks[std::size_t(set - 1)] = QuestionBank(scriptureBankLayout(set));
    m_discussions = QuestionBank(discussionBankLayout());
    buildControls();
    buildMenus();
    load();
}

ScriptureWindow::~ScriptureWindow() = default;

qint16& ScriptureWindow::reviewState()
{
    return m_ctx.state.ReviewMode;
}

void ScriptureWindow::placeDesign(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

QColor ScriptureWindow::frame1Color() const
{
    return m_plainBack;
}

// The content panel, its title and the question area.
void ScriptureWindow::buildTitleAndQuestionArea()
{

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->hide();
    // The plain ground of the panels, which Frame1 holds for the design.
    m_plainBack = QApplication::palette().color(QPalette::Button);
    {
        QPalette pal = Frame1->palette();
        pal.setColor(QPalette::Window, m_plainBack);
        Frame1->setPalette(pal);
    }

    Panel3D1 = panel(this, QStringLiteral("Panel3D1"));
    Panel3D1->setBevelOuter(Bevel::Raised);
    Panel3D1->setBevelInner(Bevel::Inset);
    Panel3D1->setBevelWidth(2);
    placeDesign(Panel3D1, 0, 0, DesignPanelWidth, DesignPanelHeight);
    {
        QFont f = Panel3D1->font();
        f.setPointSizeF(8);
        Panel3D1->setFont(f);
    }
    Panel3D1->hide();

    Image1 = new QLabel(Panel3D1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    placeDesign(Image1, 30, 30, DesignPanelWidth - 60, DesignPanelHeight - 60);

    Panel3D2 = panel(Panel3D1, QStringLiteral("Panel3D2"));
    Panel3D2->setCaption(kTitleDesign);
    Panel3D2->setBevelInner(Bevel::Inset);
    Panel3D2->setFontBold(true);
    Panel3D2->setFontSize(12);
    // "Doc. and Cov.   Pearl of Great Price" takes two lines where one is too short.
    Panel3D2->setWordWrap(true);
    placeDesign(Panel3D2, 2530, 120, 4435, 540);

    // The question area; the answer grid covers the reveal panel in multiple-choice play.
    const double gridTop = DesignPanelHeight * 0.351;
    const double gridLeft = DesignPanelWidth * 0.045;
    const double answerWidth = (DesignPanelWidth - 2 * gridLeft + 15) / 2;
    quiz::QuestionPanelLayout area;
    area.parent = Panel3D1;
    area.gridParent = Panel3D1;
    area.question = {427, 780, 8641, 1500};
    area.questionPoints = 10;
    area.questionCaption = QStringLiteral("Questions will be Displayed in this Panel");
    area.overflow = {427, 300, 7777, 600};
    area.overflowPoints = 10;
    area.reveal = {gridLeft, gridTop, 2 * answerWidth - 15, 945};
    area.revealPoints = 9;
    for (int i = 0; i < 4; ++i)
        area.answers[std::size_t(i)] = {gridLeft + (i % 2) * (answerWidth - 15),
                                        gridTop + (i / 2) * (480 - 15), answerWidth, 480};
    area.answerPoints = 9;
    // Two lines high: a wrong answer's verdict names the right answer on its second line.
    area.info = {gridLeft, 3460, 2 * answerWidth - 15, 600};
    area.infoPoints = 9;
    area.yesNo = {QRectF(3200, DesignPanelHeight * 0.6, 1400, 420),
                  QRectF(4895, DesignPanelHeight * 0.6, 1400, 420)};
    m_question = new QuestionPanel(
        area, [this] { return frame1Color(); }, this);
}

void ScriptureWindow::buildScoreBoxes()
{
    // The score boxes
    Panel3D10 = panel(Panel3D1, QStringLiteral("Panel3D10"));
    placeDesign(Panel3D10, 120, 4680, 2450, 2100);
    for (int j = 0; j < 4; ++j) {
        Panel3D* box = panel(Panel3D10, indexedName("Panel3D6", j));
        box->setCaption(QStringLiteral("Player ") + QString::number(j + 1));
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setBevelInner(Bevel::Inset);
        placeDesign(box, 60, 60 + j * 495, 2330, 480);
        Panel3D6[std::size_t(j)] = box;
        auto* label = new QLabel(box);
        label->setObjectName(indexedName("Label1", j));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        placeDesign(label, 1200, 60, 1050, 360);
        Label1[std::size_t(j)] = label;
    }
    Panel3D15 = panel(Panel3D6[2], QStringLiteral("Panel3D15"));
    Panel3D15->setFloodType(Panel3D::Flood::LeftToRight);
    Panel3D15->setBevelOuter(Bevel::Inset);
    Panel3D15->setFloodColor(paletteColor(1));
    placeDesign(Panel3D15, 1200, 75, 1050, 330);
}

// Players, player option, question difficulty, Start and Exit.
void ScriptureWindow::buildPlayerAndDifficultyOptions()
{
    // Players and player option
    Panel3D11 = panel(Panel3D1, QStringLiteral("Panel3D11"));
    placeDesign(Panel3D11, 2690, 4680, 2100, 2100);
    Frame3D2 = frame(Panel3D11, QStringLiteral("Frame3D2"), QStringLiteral("&Players"));
    placeDesign(Frame3D2, 60, 30, 1980, 720);
    for (int k = 0; k < 4; ++k) {
        Option3D2[std::size_t(k)] = option(Frame3D2, "Option3D2", k, QString::number(k + 1));
        placeDesign(Option3D2[std::size_t(k)], 120 + k * 465, 330, 450, 300);
    }
    Frame3D6 = frame(Panel3D11, QStringLiteral("Frame3D6"), QStringLiteral("Pla&yer Option"));
    placeDesign(Frame3D6, 60, 810, 1980, 1230);
    Option3D6[0] = option(Frame3D6, "Option3D6", 0, QStringLiteral("Until Wrong Ans."));
    Option3D6[1] = option(Frame3D6, "Option3D6", 1, QStringLiteral("Next Player"));
    for (int k = 0; k < 2; ++k)
        placeDesign(Option3D6[std::size_t(k)], 120, 360 + k * 390, 1800, 300);

    // Question difficulty
    Panel3D12 = panel(Panel3D1, QStringLiteral("Panel3D12"));
    placeDesign(Panel3D12, 4910, 4680, 1900, 1020);
    Frame3D3 = frame(Panel3D12, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    placeDesign(Frame3D3, 60, 30, 1780, 960);
    Option3D3[0] = option(Frame3D3, "Option3D3", 0, QStringLiteral("Multiple Choice"));
    Option3D3[1] = option(Frame3D3, "Option3D3", 1, QStringLiteral("None"));
    for (int k = 0; k < 2; ++k)
        placeDesign(Option3D3[std::size_t(k)], 120, 300 + k * 300, 1600, 300);

    Command3 = command(Panel3D1, QStringLiteral("Command3"), kStart);
    Command3->setDefault(true);
    placeDesign(Command3, 4910, 5820, 1900, 450);
    Command1 = command(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    placeDesign(Command1, 4910, 6330, 1900, 450);
    // Out of sight: it holds the focus while a question is drawn.
    Command2 = command(Panel3D1, QStringLiteral("Command2"), QString());
    placeDesign(Command2, -3000, -3000, 300, 300);
}

void ScriptureWindow::buildLevelAndDiscussionOptions()
{
    // Question level, or in the discussions the discussion number, in the same place
    Panel3D13 = panel(Panel3D1, QStringLiteral("Panel3D13"));
    placeDesign(Panel3D13, 6930, 4680, 2445, 2100);
    Frame3D1 = frame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    placeDesign(Frame3D1, 60, 30, 2325, 2040);
    const QString levelCaptions[] = {QStringLiteral("10 Point"), QStringLiteral("20 Point"),
                                     QStringLiteral("30 Point"), QStringLiteral("40 Point"),
                                     QStringLiteral("Computer Generated")};
    for (int k = 0; k < 5; ++k) {
        Option3D1[std::size_t(k)] = option(Frame3D1, "Option3D1", k, levelCaptions[k]);
        placeDesign(Option3D1[std::size_t(k)], 105, 300 + k * 345, 2200, 300);
    }
    Frame3D4 = frame(Panel3D13, QStringLiteral("Frame3D4"), QStringLiteral("&Discussion No."));
    placeDesign(Frame3D4, 60, 30, 2325, 2040);
    const QString discussionCaptions[] = {QStringLiteral("One"),   QStringLiteral("Two"),
                                          QStringLiteral("Three"), QStringLiteral("Four"),
                                          QStringLiteral("Five"),  QStringLiteral("Six"),
                                          QStringLiteral("All")};
    for (int k = 0; k < 7; ++k) {
        Option3D4[std::size_t(k)] = option(Frame3D4, "Option3D4", k, discussionCaptions[k]);
        placeDesign(Option3D4[std::size_t(k)], 150, 270 + k * 245, 1500, 270);
    }

    // The review's principle list, over the places of the panels the review hides
    Panel3D14 = panel(Panel3D1, QStringLiteral("Panel3D14"));
    placeDesign(Panel3D14, 120, 3460, 6690, 2240);
    Frame3D5 =
        frame(Panel3D14, QStringLiteral("Frame3D5"), QStringLiteral("Discussion &Principle"));
    placeDesign(Frame3D5, 60, 30, 6570, 2180);
    // Unmarked principles are written in white: the list stands on a dark ground to keep them
    // readable.
    {
        QPalette pal = Frame3D5->palette();
        pal.setColor(QPalette::Window, paletteColor(8));
        Frame3D5->setPalette(pal);
        Frame3D5->setAutoFillBackground(true);
    }
    for (int k = 0; k < 7; ++k) {
        Option3D5[std::size_t(k)] = option(Frame3D5, "Option3D5", k, QString());
        placeDesign(Option3D5[std::size_t(k)], 150, 300 + k * 265, 6350, 260);
    }
}

void ScriptureWindow::wireControls()
{
    // Wiring
    connect(Command3, &QPushButton::clicked, this, &ScriptureWindow::startNextQuestion);
    connect(Command1, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_question, &QuestionPanel::verdictGiven, this, &ScriptureWindow::selfScoreAnswer);
    connect(m_question, &QuestionPanel::answerClicked, this, &ScriptureWindow::evaluateChoice);
    connect(m_question, &QuestionPanel::revealClicked, this, &ScriptureWindow::revealAnswer);
    for (OptionButton* o : Option3D2)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onPlayersChosen(o->index()); });
    for (OptionButton* o : Option3D6)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onPlayerOptionChosen(o->index()); });
    for (OptionButton* o : Option3D3)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDifficultyChosen(o->index()); });
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onLevelChosen(o->index()); });
    for (OptionButton* o : Option3D4)
        connect(o, &OptionButton::optionClicked, this, [this, o] { selectDiscussion(o->index()); });
    for (OptionButton* o : Option3D5)
        connect(o, &OptionButton::optionClicked, this, [this, o] { jumpToPrinciple(o->index()); });
}

void ScriptureWindow::registerPopupControls()
{
    // Right-button releases over these pop up the Options menu.
    QList<QWidget*> popups{Command1,
                           Command3,
                           m_question->yesNo()[0],
                           m_question->yesNo()[1],
                           Frame1,
                           Frame3D1,
                           Frame3D2,
                           Frame3D3,
                           Frame3D4,
                           Frame3D5,
                           Frame3D6,
                           Image1,
                           wallpaper(),
                           m_question->overflow(),
                           Panel3D1,
                           Panel3D2,
                           m_question->question(),
                           m_question->info(),
                           m_question->reveal(),
                           Panel3D10,
                           Panel3D11,
                           Panel3D12,
                           Panel3D13,
                           Panel3D14,
                           Panel3D15};
    addPopupControls(popups, m_question->answers(), Panel3D6, Label1, Option3D1, Option3D2,
                     Option3D3, Option3D4, Option3D5, Option3D6);
}

void ScriptureWindow::setFrameParameters()
{
    setSideButtons({panelColorButton(), soundButton(), helpButton(), exitButton()});

    m_frame.contentPanel = Panel3D1;
    m_frame.startButton = Command3;
    m_frame.cancelButton = Command1;
    m_frame.launchVariables = {&ProgramState::DiscussionMode, &ProgramState::ReviewMode,
                               &ProgramState::CorrectSoundForce};
    m_frame.panelTopOffset = 100;
    m_frame.coloredPanels = {Panel3D1};
    m_frame.fallbackColor = vb::LightCyan;
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
}

void ScriptureWindow::buildControls()
{
    buildTitleAndQuestionArea();
    buildScoreBoxes();
    buildPlayerAndDifficultyOptions();
    buildLevelAndDiscussionOptions();
    wireControls();
    registerPopupControls();
    setFrameParameters();
}

void ScriptureWindow::buildMenus()
{
    const MenuBuilder b(this);
    ScriptureActions& a = m_actions;
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    a.start = b.add(mO, "mOS", QStringLiteral("&Start"), [this] { startNextQuestion(); });
    a.next = b.add(mO, "mONext", QStringLiteral("&Next"), [this] { startNextQuestion(); });
    a.next->setVisible(false);
    a.addVerdictItems(b, mO, [this](int verdict) { selfScoreAnswer(verdict); });
    b.separator(mO, "mO1");

    QMenu* players = b.sub(mO, "mOPl", QStringLiteral("&Players"));
    a.players = players->menuAction();
    const char* playerItems[] = {"mOPl1", "mOPl2", "mOPl3", "mOPl4"};
    for (int k = 0; k < 4; ++k)
        a.playerCounts[std::size_t(k)] = b.add(
            players, playerItems[k], QStringLiteral("&") + QString::number(k + 1),
            [this, k] { Option3D2[std::size_t(k)]->select(); }, true);
    QMenu* playerOption = b.sub(mO, "mOPlO", QStringLiteral("Pla&yer Option"));
    a.playerOption = playerOption->menuAction();
    a.untilWrong = b.add(
        playerOption, "mOPlOU", QStringLiteral("&Until Wrong Ans."),
        [this] { Option3D6[0]->select(); }, true);
    a.nextPlayer = b.add(
        playerOption, "mOPlON", QStringLiteral("&Next Player"), [this] { Option3D6[1]->select(); },
        true);
    a.gameSeparator = b.separator(mO, "mO2");
    a.addDifficultyMenu(b, mO, Option3D3);
    a.addLevelMenu(b, mO,
                   {QStringLiteral("&10 Point"), QStringLiteral("&20 Point"),
                    QStringLiteral("&30 Point"), QStringLiteral("&40 Point"),
                    QStringLiteral("&Computer Generated")},
                   Option3D1);
    QMenu* discussion = b.sub(mO, "mON", QStringLiteral("&Discussion No."));
    a.discussion = discussion->menuAction();
    const char* discussionItems[] = {"mON1", "mON2", "mON3", "mON4", "mON5", "mON6"};
    for (int k = 0; k < 6; ++k)
        a.discussions[std::size_t(k)] = b.add(
            discussion, discussionItems[k], QStringLiteral("&") + QString::number(k + 1),
            [this, k] { Option3D4[std::size_t(k)]->select(); }, true);
    a.allDiscussions = b.add(
        discussion, "mOAll", QStringLiteral("&All"), [this] { Option3D4[6]->select(); }, true);
    a.discussion->setVisible(false);
    b.separator(mO, "mO3");

    // Picture items of the design; the window never offers them.
    b.add(mO, "mOBP", QStringLiteral("&Background Picture"), {})->setVisible(false);
    a.panelPicture = b.add(mO, "mOI", QStringLiteral("Panel P&icture"), {});
    a.panelPicture->setVisible(false);
    a.both = b.add(mO, "mOB", QStringLiteral("&Both"), {}, true);
    a.both->setVisible(false);
    a.panelColor = b.add(mO, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.panelColor->setEnabled(false);
    a.sound = b.add(mO, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    a.exitSeparator = b.separator(mO, "mO5");
    b.add(mO, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });
}

bool ScriptureWindow::loadBank(QuestionBank& bank)
{
    return loadBankOrReport(m_ctx, bank);
}

void ScriptureWindow::loadIcon(const QString& name)
{
    const QString path = m_ctx.folder.find(name);
    if (path.isEmpty())
        return;
    if (!QImageReader(path).canRead())
        return;
    setWindowIcon(QIcon(path));
    m_iconFileName = name;
}

// The banks, icon, title and own launcher button of the mode the launch chose.
void ScriptureWindow::loadModeBanks()
{
    const ProgramState& s = m_ctx.state;
    if (s.ScriptureSet >= 1 && s.ScriptureSet <= 4) {
        const ModeRow& mode = kModes[s.ScriptureSet - 1];
        disableLauncherButtons({mode.button});
        loadBank(m_banks[std::size_t(s.ScriptureSet - 1)]);
        if (*mode.icon)
            loadIcon(QString::fromLatin1(mode.icon));
        Panel3D2->setCaption(QString::fromLatin1(mode.title));
    } else if (s.ScriptureSet == 5) {
        loadIcon(QStringLiteral("44.ico"));
        disableLauncherButtons({18});
        for (int set : {1, 2, 3, 4}) {
            if (!loadBank(m_banks[std::size_t(set - 1)]))
                break;
        }
    } else if (s.ScriptureSet == 6) {
        disableLauncherButtons({23});
        loadBank(m_discussions);
        loadIcon(QStringLiteral("45.ico"));
        Panel3D2->setCaption(kDiscussionTitle);
    }
}

// The discussions' review shows the principle list in place of the play's options and
// m_game.scores.
void ScriptureWindow::setUpReview()
{
    toolbar1()->setButtonEnabled(23, true);
    m_frame.servesSoundDialog = false;
    disableLauncherButtons({24, 28});
    toolbar2()->setButtonEnabled(2, false);
    loadIcon(QStringLiteral("43.ico"));
    m_actions.allDiscussions->setVisible(false);
    hideGameMenus();
    m_round.drawnIndex() = 0;
    Option3D3[1]->select();
    m_question->info()->hide();
    Panel3D10->hide();
    Panel3D11->hide();
    Panel3D12->hide();
    Option3D4[6]->hide();
    Frame3D2->hide();
    Frame3D3->hide();
    m_game.currentPrinciple = 0;
    fillPrincipleList();
    for (Panel3D* box : Panel3D6)
        box->hide();
}

void ScriptureWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();

    if (s.DiscussionMode == 1) {
        Panel3D2->setGeometry(twipsRect(2030, 100, 5435, 580));
        s.ScriptureSet = 6;
        m_actions.level->setVisible(false);
        m_actions.discussion->setVisible(true);
    }

    loadModeBanks();

    m_round.setLevel(1);
    m_game.discussionTitleShown = false;
    for (QuestionBank& b : m_banks)
        b.resetMarks();
    m_discussions.resetMarks();

    if (s.DiscussionMode == 1) {
        Frame3D1->hide();
        Option3D4[0]->select();
    } else {
        Frame3D4->hide();
        Option3D1[0]->select();
    }

    resetScores();

    const bool review = reviewState() > Review::Off && s.DiscussionMode == 1;
    if (review)
        setUpReview();
    else
        Panel3D14->hide();

    if (review) {
        resetDiscussionPanels();
        m_actions.sound->setVisible(false);
        m_actions.exitSeparator->setVisible(false);
    }

    m_actions.panelPicture->setVisible(false);
    m_actions.panelColor->setEnabled(true);

    const QColor plain = frame1Color();
    for (Panel3D* p : {Panel3D2, m_question->question(), m_question->info(), m_question->reveal(),
                       Panel3D10, Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D15})
        p->setBackColor(plain);
    for (Panel3D* p : m_question->answers())
        p->setBackColor(plain);
    for (Panel3D* p : Panel3D6)
        p->setBackColor(plain);

    loadFrameEnd();
}

void ScriptureWindow::activate()
{
    ProgramState& s = m_ctx.state;
    shared::pointerNormal(m_ctx);
    if (closeIfLoadFailed())
        return;
    centerContentPanel();

    const double pw = pxToTwips(Panel3D1->width());
    const double ph = pxToTwips(Panel3D1->height());
    m_question->placeAtActivation(pw * 0.045, ph * 0.351, ph * 0.6);

    applyStatusCaption();
    shared::runEvents();
    if (s.DisplayMode == 9)
        Panel3D2->setFontSize(8);
    if (s.DisplayMode == 0 && s.DiscussionMode == 1)
        Panel3D2->resize(twipsToPx(pw * 0.72), twipsToPx(ph * 0.09));
    Panel3D1->show();

    // Restored here rather than at every repaint, which would repaint for ever and take the
    // focus from whatever the user is doing.
    restoreLauncherLayout();
    focusStart();
}

int ScriptureWindow::helpContextId() const
{
    if (m_ctx.state.DiscussionMode == 1)
        return m_ctx.state.ReviewMode > Review::Off ? 4025 : 4035;
    return 4030;
}

SettingSlot ScriptureWindow::colorSlot() const
{
    const ProgramState& s = m_ctx.state;
    if (s.DiscussionMode == 1)
        return records::scriptureColorSlot(s.ReviewMode > Review::Off ? 73 : 72);
    if (s.ScriptureSet >= 1 && s.ScriptureSet <= 5)
        return records::scriptureColorSlot(kModes[s.ScriptureSet - 1].record);
    return records::scriptureColorSlot(67);
}

void ScriptureWindow::resetActivityState()
{
    m_game = ScriptureGame{};
    m_game.scores.PlayerCount = 0;
    m_game.scores.CurrentPlayer = 0;
    m_round.reset();
    for (QuestionBank& b : m_banks)
        b.resetMarks();
    m_discussions.resetMarks();
    ActivityFrame::resetActivityState();
}

bool ScriptureWindow::windowKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const bool command = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (key >= Qt::Key_A && key <= Qt::Key_D && !command) {
        const int index = key - Qt::Key_A;
        if (m_round.selfGraded() && index != 3)
            return true;
        evaluateChoice(index);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !command) {
        // Enter presses the button that has the focus, or else the default button Start / Next.
        if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            focused && focused->window() == this && focused != Command2 &&
            !qobject_cast<OptionButton*>(focused)) {
            if (focused->isEnabled())
                focused->click();
            return true;
        }
        if (Command3->isEnabled() && !Command3->isHidden())
            Command3->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Option groups -------------------------------------------------------------------------

void ScriptureWindow::clearPlayerChecks()
{
    for (QAction* a : m_actions.playerCounts)
        a->setChecked(false);
}

void ScriptureWindow::clearDiscussionChecks()
{
    for (QAction* a : m_actions.discussions)
        a->setChecked(false);
    if (m_actions.both->isVisible())
        m_actions.both->setChecked(false);
    else
        m_actions.allDiscussions->setChecked(false);
}

void ScriptureWindow::hideGameMenus()
{
    for (QAction* a :
         {m_actions.players, m_actions.playerOption, m_actions.gameSeparator, m_actions.difficulty})
        a->setVisible(false);
}

void ScriptureWindow::onPlayersChosen(int index)
{
    clearPlayerChecks();
    Panel3D6[0]->setEnabled(true);
    Panel3D15->hide();
    Panel3D15->setFloodPercent(0);
    Command3->setText(kStart);
    m_nextShown = false;
    m_game.scores.choosePlayers(index + 1);
    const bool several = m_game.scores.PlayerCount >= 2;
    Frame3D6->setEnabled(several);
    m_actions.playerOption->setEnabled(several);
    for (OptionButton* o : Option3D6)
        o->setEnabled(several);
    for (int j = 0; j < 4; ++j) {
        Panel3D6[std::size_t(j)]->show();
        Panel3D6[std::size_t(j)]->setEnabled(j == 0);
        Panel3D6[std::size_t(j)]->setCaption(QStringLiteral("Player ") + QString::number(j + 1));
        Label1[std::size_t(j)]->show();
        Label1[std::size_t(j)]->clear();
    }
    Option3D2[std::size_t(index)]->setForeColor(paletteColor(0));
    switch (m_game.scores.PlayerCount) {
    case 1:
        m_actions.playerCounts[0]->setChecked(true);
        Panel3D6[1]->setEnabled(true);
        Panel3D6[2]->setEnabled(true);
        Panel3D15->show();
        Panel3D6[3]->hide();
        Label1[3]->hide();
        Panel3D6[0]->setCaption(QStringLiteral("Points Earned"));
        Panel3D6[1]->setCaption(QStringLiteral("Total Points"));
        Panel3D6[2]->setCaption(QStringLiteral("Percentage"));
        break;
    case 2:
        m_actions.playerCounts[1]->setChecked(true);
        Panel3D6[2]->hide();
        Panel3D6[3]->hide();
        Label1[2]->hide();
        Label1[3]->hide();
        break;
    case 3:
        m_actions.playerCounts[2]->setChecked(true);
        Panel3D6[3]->hide();
        Label1[3]->hide();
        break;
    default:
        m_actions.playerCounts[3]->setChecked(true);
        break;
    }
}

void ScriptureWindow::onPlayerOptionChosen(int index)
{
    m_game.playerOption = PlayerOption(index);
    Option3D6[std::size_t(index)]->setForeColor(paletteColor(0));
    focusStart();
    m_actions.untilWrong->setChecked(index == 0);
    m_actions.nextPlayer->setChecked(index == 1);
}

void ScriptureWindow::onDifficultyChosen(int index)
{
    m_round.setDifficulty(index);
    const bool selfGraded = m_round.selfGraded();
    m_actions.checkDifficulty(selfGraded);
    Option3D3[std::size_t(selfGraded ? 1 : 0)]->setForeColor(paletteColor(0));
    m_question->showDifficulty(selfGraded,
                               QStringLiteral("Questions Will Be Displayed in This Panel"));
}

void ScriptureWindow::onLevelChosen(int index)
{
    m_round.chooseLevel(index + 1);
    m_actions.checkLevel(index);
}

void ScriptureWindow::resetScores()
{
    m_round.setComputerChoosesLevel(false);
    m_game.standardWorksBook = 0;
    m_game.questionPoints = 0;
    m_game.scores.TotalPoints = 0;
    m_game.scores.PointsEarned = 0;
    m_game.scores.CurrentPlayer = 1;
    m_game.scores.PlayerCount = 1;
    Option3D2[0]->select();
    for (int j = 1; j < 4; ++j) {
        Label1[std::size_t(j)]->hide();
        m_game.scores.PlayerScores[std::size_t(j)] = 0;
    }
    Option3D3[0]->select();
    Option3D6[0]->select();
    m_round.setDifficulty(0);
}

void ScriptureWindow::enableOptionFrames(bool enabled)
{
    Frame3D2->setEnabled(enabled);
    Frame3D3->setEnabled(enabled);
    if (m_game.scores.PlayerCount >= 2) {
        Frame3D6->setEnabled(enabled);
        m_actions.playerOption->setEnabled(enabled);
    }
}

void ScriptureWindow::freeOptions()
{
    if (m_ctx.state.DiscussionMode != 1)
        Frame3D1->setEnabled(true);
    else
        Frame3D4->setEnabled(true);
    for (QAction* a :
         {m_actions.players, m_actions.difficulty, m_actions.level, m_actions.discussion})
        a->setEnabled(true);
    enableOptionFrames(true);
}

void ScriptureWindow::warnNext()
{
    shared::messageBox(m_ctx, QStringLiteral("Activity Directions"),
                       QStringLiteral("Please Click Next to Resume Activity"),
                       MessageIcon::Exclamation);
}

// ---- The question cycle --------------------------------------------------------------------

void ScriptureWindow::showAllDisplayedNotice(int number)
{
    const ProgramState& s = m_ctx.state;
    QString words;
    if (s.DiscussionMode == 1) {
        if (s.ReviewMode > Review::Off)
            return;
        words = QStringLiteral("Scriptures for Discussion ") + QString::number(number);
    } else if (s.ScriptureSet == 5) {
        words = QStringLiteral("Questions from the ") + bookTitle(m_game.standardWorksBook) +
                QStringLiteral(" with a ") + QString::number(number) +
                QStringLiteral(" point value");
    } else {
        words = QStringLiteral("Questions with a ") + QString::number(number) +
                QStringLiteral(" point value");
    }
    shared::showAllDisplayed(m_ctx, words);
}

ScriptureWindow::DrawOutcome ScriptureWindow::drawSource(int source)
{
    if (source == 6) {
        if (!m_game.discussionTitleShown) {
            Panel3D2->setCaption(QStringLiteral("Discussion Scriptures"));
            m_game.discussionTitleShown = true;
        }
        const DrawOutcome outcome = pickDiscussionScripture();
        if (outcome == DrawOutcome::Drawn)
            prepareChoices(*m_ctx.services.random, m_round.current(), m_round.difficulty());
        return outcome;
    }
    if (source < 1 || source > 4)
        return DrawOutcome::Nothing;
    return drawPreparedQuestion(m_ctx, m_banks[std::size_t(source - 1)], m_round.level(), m_round,
                                [this](int level) { showAllDisplayedNotice(10 * level); });
}

int ScriptureWindow::discussionDrawBound() const
{
    int total = 0;
    for (int d = 1; d <= m_discussions.poolCount(); ++d)
        total += m_discussions.pool(d).n();
    return 2 * total + 2 * DiscussionCount + 2;
}

void ScriptureWindow::startNextQuestion()
{
    // A draw that finds nothing leaves the question and its value as they were.
    const QuizRound roundBefore = m_round;
    const ScriptureGame gameBefore = m_game;
    Frame3D6->setEnabled(false);
    m_actions.playerOption->setEnabled(false);
    m_game.placeholdersShown = false;
    Command2->setFocus();
    if (!m_nextShown) {
        m_nextShown = true;
        Panel3D15->setFloodPercent(0);
        Command3->setText(kNext);
        m_actions.start->setVisible(false);
        m_actions.next->setVisible(true);
    }
    m_actions.next->setEnabled(false);

    switch (drawNextQuestion()) {
    case DrawOutcome::Closed:
        // The bank could not be read again: the window closes as it would at its load.
        closeIfLoadFailed();
        return;
    case DrawOutcome::Nothing:
        restoreAfterEmptyDraw(roundBefore, gameBefore);
        return;
    case DrawOutcome::Drawn:
        showDrawnQuestion();
        return;
    }
}

// Locks the options for the draw and settles the question's book, level and value. Returns the
// source to draw from: a book 1..4 or 6 for the discussions.
int ScriptureWindow::prepareDrawPass()
{
    ProgramState& s = m_ctx.state;
    m_actions.players->setEnabled(false);
    m_actions.difficulty->setEnabled(false);
    m_actions.level->setEnabled(false);
    if (reviewState() != Review::Reading)
        m_actions.discussion->setEnabled(false);
    if (s.DiscussionMode != 1)
        Frame3D1->setEnabled(false);
    else if (reviewState() == Review::Off)
        Frame3D4->setEnabled(false);
    enableOptionFrames(false);
    if (s.ScriptureSet == 5)
        m_game.standardWorksBook = qint16(shared::randomItem(m_ctx, 4));
    if (m_round.computerChoosesLevel())
        m_round.setLevel(shared::randomItem(m_ctx, 4));
    if (s.DiscussionMode == 1)
        m_round.setLevel(2);
    m_round.setLevel(qBound(1, m_round.level(), 4));
    m_game.setQuestionLevel(m_round.level());
    if (s.DiscussionMode == 1) {
        s.ScriptureSet = 6;
        m_game.standardWorksBook = 0;
    }
    return s.ScriptureSet == 5 ? m_game.standardWorksBook : s.ScriptureSet;
}

ScriptureWindow::DrawOutcome ScriptureWindow::drawNextQuestion()
{
    // Only the discussions draw again here; the banks' picker draws again itself.
    const int bound = m_ctx.state.DiscussionMode == 1 ? discussionDrawBound() : 1;
    int discussionDraws = 0;
    int source = 0;
    do {
        source = prepareDrawPass();
        const DrawOutcome outcome = drawSource(source);
        if (outcome != DrawOutcome::Drawn)
            return outcome;
        if (reviewState() == Review::Reading)
            m_question->reveal()->setCaption(m_round.current().correctAnswer);
        if (m_round.current().QuestionStatus == QuizRound::StatusRejected &&
            ++discussionDraws >= bound) {
            showNoQuestionsAvailable(m_ctx);
            return DrawOutcome::Nothing;
        }
    } while (m_round.current().QuestionStatus == QuizRound::StatusRejected);
    showDrawPass(source);
    return DrawOutcome::Drawn;
}

QString ScriptureWindow::pointInfo() const
{
    const QString points =
        QString::number(m_game.questionPoints) + QStringLiteral(" Point Question");
    if (m_game.scores.PlayerCount <= 1)
        return points;
    return QString(11, QLatin1Char(' ')) + points + QStringLiteral("           For Player ") +
           QString::number(m_game.scores.CurrentPlayer);
}

// What a draw that found its question shows: the question's value and whose turn it is, plain
// answer panels, the title's size, and outside the discussions the book drawn from.
void ScriptureWindow::showDrawPass(int source)
{
    const ProgramState& s = m_ctx.state;
    m_question->info()->setForeColor(paletteColor(0));
    m_question->info()->setCaption(pointInfo());
    if (!m_round.selfGraded()) {
        m_question->setAnswersPlain();
        m_question->showAnswerGrid();
    }
    if (s.DiscussionMode == 1)
        Panel3D2->setFontSize(12);
    if (s.DisplayMode == 9)
        Panel3D2->setFontSize(8);
    if (source >= 1 && source <= 4)
        Panel3D2->setCaption(bookTitle(source));
}

void ScriptureWindow::restoreAfterEmptyDraw(const QuizRound& round, const ScriptureGame& game)
{
    if (m_ctx.state.DiscussionMode != 1)
        showNoQuestionsAvailable(m_ctx);
    m_round = round;
    m_game.questionPoints = game.questionPoints;
    m_game.standardWorksBook = game.standardWorksBook;
    if (reviewState() != Review::Off) {
        // The review found nothing to show: its placeholders stay.
        m_game.placeholdersShown = false;
        resetDiscussionPanels();
    }
    freeOptions();
    allowNext(true);
    focusStart();
}

void ScriptureWindow::showDrawnQuestion()
{
    m_question->showLongQuestion(m_round.current().questionText, m_question->question()->x(),
                                 int(m_question->question()->width() * 0.9));
    if (!m_round.selfGraded())
        m_question->showChoices(m_round.current());
    else if (reviewState() == Review::Off)
        m_question->reveal()->setCaption(QuestionPanel::revealPrompt());
    allowNext(false);
    m_round.questionShown();
    if (reviewState() == Review::Reading) {
        allowNext(true);
        focusStart();
        Frame3D4->setEnabled(true);
    }
}

// Start / Next and its menu item take the next question, or wait for the answer.
void ScriptureWindow::allowNext(bool allowed)
{
    m_nextAllowed = allowed;
    Command3->setEnabled(allowed);
    m_actions.next->setEnabled(allowed);
}

void ScriptureWindow::showScore(int player)
{
    Label1[std::size_t(player - 1)]->setText(
        QString::number(m_game.scores.PlayerScores[std::size_t(player - 1)]));
}

void ScriptureWindow::evaluateChoice(int index)
{
    const AnswerOutcome outcome = m_round.choose(index);
    if (outcome == AnswerOutcome::Ignored)
        return;
    if (outcome == AnswerOutcome::RevealRequested) {
        revealAnswer();
        return;
    }
    if (outcome == AnswerOutcome::NotAnswerable) {
        warnNext();
        return;
    }
    allowNext(true);
    focusStart();
    if (m_game.scores.PlayerCount >= 2) {
        Frame3D6->setEnabled(true);
        m_actions.playerOption->setEnabled(true);
    }

    m_game.answerWasRight = outcome == AnswerOutcome::Right;
    if (m_game.answerWasRight) {
        m_question->markRight(index);
    } else {
        shared::pointerNoDrop(m_ctx);
        m_question->markWrong(index, m_round.current());
    }
    scoreAnswer(m_game.answerWasRight);

    if (m_game.scores.PlayerCount == 1)
        showOnePlayerScore();
    else
        showScore(m_game.scores.CurrentPlayer);
    freeOptions();

    playJudgedSound(m_ctx, m_game.answerWasRight);
    shared::pauseAfterWrongAnswer(m_ctx);
}

// A right answer scores for the player on turn; the turn passes after a wrong one, and after
// every answer under "Next Player".
void ScriptureWindow::scoreAnswer(bool right)
{
    if (right) {
        m_game.scores.scoreRight(m_game.questionPoints);
        if (m_game.scores.PlayerCount >= 2)
            showScore(m_game.scores.CurrentPlayer);
    }
    if (m_game.turnPasses(right))
        passTurn();
}

void ScriptureWindow::passTurn()
{
    if (m_game.scores.PlayerCount <= 1)
        return;
    m_game.scores.passTurn();
    for (int j = 0; j < 4; ++j)
        Panel3D6[std::size_t(j)]->setEnabled(j == m_game.scores.CurrentPlayer - 1);
}

void ScriptureWindow::showOnePlayerScore()
{
    if (m_game.scores.TotalPoints <= 40) {
        Panel3D6[1]->setEnabled(true);
        Panel3D6[2]->setEnabled(true);
        Label1[1]->show();
        Label1[2]->show();
    }
    Label1[0]->setText(QString::number(m_game.scores.PointsEarned));
    m_game.scores.addToTotal(m_game.questionPoints);
    Label1[1]->setText(QString::number(m_game.scores.TotalPoints));
    Panel3D15->setFloodPercent(m_game.scores.PercentCorrect);
}

void ScriptureWindow::revealAnswer()
{
    if (m_nextAllowed) {
        warnNext();
        return;
    }
    if (m_round.reveal() == RevealOutcome::AwaitingVerdict) {
        showSelectYesNo(m_ctx);
        return;
    }
    if (m_round.selfGraded())
        m_actions.showVerdictItems(true);
    m_question->askVerdict(m_round.current().correctAnswer);
    Command3->hide();
}

void ScriptureWindow::selfScoreAnswer(int index)
{
    if (m_round.selfGraded())
        m_actions.showVerdictItems(false);
    if (!m_round.takeVerdict())
        return;
    scoreAnswer(index == 0);
    if (m_game.scores.PlayerCount == 1)
        showOnePlayerScore();
    m_question->closeVerdict(m_round.current().correctAnswer, QString());
    freeOptions();
    allowNext(true);
    Command3->show();
    playJudgedSound(m_ctx, index == 0);
    focusStart();
}

// ---- The discussions -----------------------------------------------------------------------

// Settles on a discussion with scriptures to draw; the review moves on past used-up ones. False
// when there is none.
bool ScriptureWindow::settleDiscussion()
{
    int moves = 0;
    while (true) {
        if (!m_game.validDiscussion())
            return false;
        LevelPool& pool = m_discussions.pool(m_game.currentDiscussion);
        const int n = pool.n();
        if (reviewState() == Review::Off && n == 0) {
            showNoQuestionsAvailable(m_ctx);
            return false;
        }
        const bool usedUp =
            reviewState() == Review::Off ? pool.marks.exhausted() : pool.marks.usedCount >= n;
        if (usedUp) {
            pool.marks.clear();
            showAllDisplayedNotice(m_game.currentDiscussion);
            if (reviewState() == Review::Reading)
                reviewState() = Review::Moved;
        }
        if (reviewState() == Review::Moved) {
            // Six moves bring the review back where it began: nothing anywhere to show.
            if (++moves > DiscussionCount) {
                reviewState() = Review::Reading;
                resetDiscussionPanels();
                shared::messageBox(m_ctx, QStringLiteral("Activity Information"),
                                   QStringLiteral("No scriptures are available for this "
                                                  "review."),
                                   MessageIcon::Information);
                return false;
            }
            reviewState() = Review::Reading;
            m_game.currentDiscussion = qint16(m_game.currentDiscussion % DiscussionCount + 1);
            m_round.drawnIndex() = 0;
            fillPrincipleList();
            continue;
        }
        return true;
    }
}

ScriptureWindow::DrawOutcome ScriptureWindow::pickDiscussionScripture()
{
    bool reloaded = false;
    // Every pass either shows an entry, moves the review on by one entry or one discussion, or
    // marks an entry in the activity; the bound ends a file with nothing to show.
    for (int pass = 0; pass < discussionDrawBound(); ++pass) {
        m_round.current().clearTexts();
        if (m_game.allDiscussions && reviewState() == Review::Off) {
            m_game.currentDiscussion = qint16(shared::randomItem(m_ctx, DiscussionCount));
            fillPrincipleList();
        }
        if (!settleDiscussion())
            return DrawOutcome::Nothing;

        LevelPool& pool = m_discussions.pool(m_game.currentDiscussion);
        if (reviewState() != Review::Off) {
            ++m_round.drawnIndex();
            ++pool.marks.usedCount;
        } else {
            const int i = pool.marks.draw(*m_ctx.services.random);
            if (i == 0)
                return DrawOutcome::Nothing;
            m_round.drawnIndex() = qint16(i);
        }
        if (m_round.drawnIndex() < 1 || m_round.drawnIndex() > pool.n())
            continue;
        const QuestionEntry& entry = pool.entry(m_round.drawnIndex());
        m_round.current().questionText = entry.questionText;
        m_round.current().choiceList = entry.choiceList;

        const QList<DiscussionPrinciple> principles =
            discussionPrincipleTable(m_game.currentDiscussion);
        const int k = principleHoldingEntry(m_game.currentDiscussion, m_round.drawnIndex());
        if (reviewState() == Review::Reading && k >= 1 &&
            m_round.drawnIndex() == principles.at(k - 1).firstEntry) {
            reviewState() = Review::AtPrinciple;
            m_game.currentPrinciple = qint16(k - 1);
        }
        Panel3D2->setCaption(QStringLiteral("DISCUSSION ") +
                             QString::number(m_game.currentDiscussion) + CR +
                             (k >= 1 ? principles.at(k - 1).title : QString()));
        if (reviewState() == Review::AtPrinciple) {
            fillPrincipleList();
            reviewState() = Review::Reading;
        }

        if (isUsableEntry(m_round.current().questionText, m_round.current().choiceList))
            return DrawOutcome::Drawn;
        if (!reloaded) {
            reloaded = true;
            if (!loadBank(m_discussions)) {
                m_round.current().clearTexts();
                return DrawOutcome::Closed;
            }
        }
    }
    m_round.current().clearTexts();
    if (reviewState() == Review::Off)
        showNoQuestionsAvailable(m_ctx);
    return DrawOutcome::Nothing;
}

void ScriptureWindow::selectDiscussion(int index)
{
    clearDiscussionChecks();
    m_game.currentDiscussion = qint16(index + 1);
    m_game.allDiscussions = index == 6;
    m_round.drawnIndex() = 0;
    if (reviewState() == Review::Reading)
        reviewState() = Review::Chosen;
    m_game.currentPrinciple = 0;
    fillPrincipleList();
    m_game.placeholdersShown = false;
    if (reviewState() == Review::Reading || reviewState() == Review::Chosen)
        resetDiscussionPanels();
    if (index >= 0 && index < 6)
        m_actions.discussions[std::size_t(index)]->setChecked(true);
    else if (index == 6)
        m_actions.allDiscussions->setChecked(true);
    OptionButton* o = Option3D4[std::size_t(qBound(0, index, 6))];
    if (!o->isHidden() && o->isVisible())
        o->setFocus();
}

void ScriptureWindow::jumpToPrinciple(int index)
{
    if (reviewState() == Review::AtPrinciple)
        return;
    resetDiscussionPanels();
    if (m_game.validDiscussion()) {
        const int start = jumpToPrincipleStart(m_game.currentDiscussion, index);
        m_round.drawnIndex() = qint16(start);
        m_discussions.pool(m_game.currentDiscussion).marks.usedCount = qint16(start);
    }
    reviewState() = Review::Moved;
    fillPrincipleList();
}

void ScriptureWindow::fillPrincipleList()
{
    auto loadTitles = [this] {
        if (m_game.validDiscussion())
            m_game.principleTitles = scripture::principleTitles(m_game.currentDiscussion);
    };
    if (reviewState() == Review::Off) {
        loadTitles();
        return;
    }
    if (reviewState() != Review::AtPrinciple) {
        m_game.currentPrinciple = 0;
        if (reviewState() == Review::Reading && m_game.currentDiscussion >= 1 &&
            m_game.currentDiscussion <= 7)
            Option3D4[std::size_t(m_game.currentDiscussion - 1)]->select();
        loadTitles();
    }
    while (m_game.principleTitles.size() < MaxPrinciples)
        m_game.principleTitles.append(QString());
    for (int i = 0; i < MaxPrinciples; ++i) {
        OptionButton* o = Option3D5[std::size_t(i)];
        o->setText(m_game.principleTitles.at(i));
        o->setForeColor(paletteColor(i == m_game.currentPrinciple ? 0 : 15));
        o->setHidden(m_game.principleTitles.at(i).isEmpty());
    }
    // The queued events are left alone here: a click let in now would run in the middle of the
    // list's own selection.
    const qint16 state = reviewState();
    if ((state == Review::Reading || state == Review::Chosen || state == Review::AtPrinciple) &&
        m_game.currentPrinciple >= 0 && m_game.currentPrinciple < MaxPrinciples)
        Option3D5[std::size_t(m_game.currentPrinciple)]->select();
    if (reviewState() == Review::Moved || reviewState() == Review::Chosen)
        reviewState() = Review::Reading;
}

void ScriptureWindow::resetDiscussionPanels()
{
    if (m_game.placeholdersShown)
        return;
    for (Panel3D* p : m_question->answers())
        p->setCaption(QString());
    Panel3D2->setCaption(QStringLiteral("DISCUSSION NUMBER AND PRINCIPLE"));
    m_question->overflow()->hide();
    m_question->question()->setCaption(QStringLiteral("Scripture Will Be Displayed In This Panel"));
    m_question->reveal()->setCaption(
        QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
    m_game.placeholdersShown = true;
}
} // namespace korvel::scripture
