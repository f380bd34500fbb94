// The scripture window's controls and menus, by area.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>

#include "ScriptureWindow.h"
#include "activities/quiz/QuestionPanel.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/MenuBuilder.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"

namespace korvel::scripture {

using namespace quiz;

namespace {
const auto panel = makePanel;
const auto frame = makeFrame;
const auto option = makeOption;
const auto command = makeCommand;
const QString kStart = QStringLiteral("&Start");
const QString kTitleDesign = QStringLiteral("Book Of Scripture");
} // namespace

void ScriptureWindow::placeDesign(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

QColor ScriptureWindow::plainBackColor() const
{
    return m_plainBack;
}

// The content panel, its title and the question area.
void ScriptureWindow::buildTitleAndQuestionArea()
{

    m_plainGround = new QFrame(this);
    m_plainGround->setObjectName(QStringLiteral("Frame1"));
    m_plainGround->hide();
    // The plain ground of the panels, which m_plainGround holds for the design.
    m_plainBack = QApplication::palette().color(QPalette::Button);
    {
        QPalette pal = m_plainGround->palette();
        pal.setColor(QPalette::Window, m_plainBack);
        m_plainGround->setPalette(pal);
    }

    m_contentPanel = panel(this, QStringLiteral("Panel3D1"));
    m_contentPanel->setBevelOuter(Bevel::Raised);
    m_contentPanel->setBevelInner(Bevel::Inset);
    m_contentPanel->setBevelWidth(2);
    placeDesign(m_contentPanel, 0, 0, DesignPanelWidth, DesignPanelHeight);
    {
        QFont f = m_contentPanel->font();
        f.setPointSizeF(8);
        m_contentPanel->setFont(f);
    }
    m_contentPanel->hide();

    m_panelPicture = new QLabel(m_contentPanel);
    m_panelPicture->setObjectName(QStringLiteral("Image1"));
    m_panelPicture->setScaledContents(true);
    placeDesign(m_panelPicture, 30, 30, DesignPanelWidth - 60, DesignPanelHeight - 60);

    m_titlePanel = panel(m_contentPanel, QStringLiteral("Panel3D2"));
    m_titlePanel->setCaption(kTitleDesign);
    m_titlePanel->setBevelInner(Bevel::Inset);
    m_titlePanel->setFontBold(true);
    m_titlePanel->setFontSize(12);
    // "Doc. and Cov.   Pearl of Great Price" takes two lines where one is too short.
    m_titlePanel->setWordWrap(true);
    placeDesign(m_titlePanel, 2530, 120, 4435, 540);

    // The question area; the answer grid covers the reveal panel in multiple-choice play.
    const double gridTop = DesignPanelHeight * 0.351;
    const double gridLeft = DesignPanelWidth * 0.045;
    const double answerWidth = (DesignPanelWidth - 2 * gridLeft + 15) / 2;
    quiz::QuestionPanelLayout area;
    area.parent = m_contentPanel;
    area.gridParent = m_contentPanel;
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
        area, [this] { return plainBackColor(); }, this);
}

void ScriptureWindow::buildScoreBoxes()
{
    // The score boxes
    m_scoreArea = panel(m_contentPanel, QStringLiteral("Panel3D10"));
    placeDesign(m_scoreArea, 120, 4680, 2450, 2100);
    for (int j = 0; j < 4; ++j) {
        Panel3D* box = panel(m_scoreArea, indexedName("Panel3D6", j));
        box->setCaption(QStringLiteral("Player ") + QString::number(j + 1));
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setBevelInner(Bevel::Inset);
        placeDesign(box, 60, 60 + j * 495, 2330, 480);
        m_scoreBoxes[std::size_t(j)] = box;
        auto* label = new QLabel(box);
        label->setObjectName(indexedName("Label1", j));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        placeDesign(label, 1200, 60, 1050, 360);
        m_scoreLabels[std::size_t(j)] = label;
    }
    m_percentGauge = panel(m_scoreBoxes[2], QStringLiteral("Panel3D15"));
    m_percentGauge->setFloodType(Panel3D::Flood::LeftToRight);
    m_percentGauge->setBevelOuter(Bevel::Inset);
    m_percentGauge->setFloodColor(paletteColor(Palette::Navy));
    placeDesign(m_percentGauge, 1200, 75, 1050, 330);
}

// Players, player option, question difficulty, Start and Exit.
void ScriptureWindow::buildPlayerAndDifficultyOptions()
{
    // Players and player option
    m_playersArea = panel(m_contentPanel, QStringLiteral("Panel3D11"));
    placeDesign(m_playersArea, 2690, 4680, 2100, 2100);
    m_playersFrame = frame(m_playersArea, QStringLiteral("Frame3D2"), QStringLiteral("&Players"));
    placeDesign(m_playersFrame, 60, 30, 1980, 720);
    for (int k = 0; k < 4; ++k) {
        m_playerCountOptions[std::size_t(k)] =
            option(m_playersFrame, "Option3D2", k, QString::number(k + 1));
        placeDesign(m_playerCountOptions[std::size_t(k)], 120 + k * 465, 330, 450, 300);
    }
    m_playerOptionFrame =
        frame(m_playersArea, QStringLiteral("Frame3D6"), QStringLiteral("Pla&yer Option"));
    placeDesign(m_playerOptionFrame, 60, 810, 1980, 1230);
    m_playerOptionButtons[0] =
        option(m_playerOptionFrame, "Option3D6", 0, QStringLiteral("Until Wrong Ans."));
    m_playerOptionButtons[1] =
        option(m_playerOptionFrame, "Option3D6", 1, QStringLiteral("Next Player"));
    for (int k = 0; k < 2; ++k)
        placeDesign(m_playerOptionButtons[std::size_t(k)], 120, 360 + k * 390, 1800, 300);

    // Question difficulty
    m_difficultyArea = panel(m_contentPanel, QStringLiteral("Panel3D12"));
    placeDesign(m_difficultyArea, 4910, 4680, 1900, 1020);
    m_difficultyFrame =
        frame(m_difficultyArea, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    placeDesign(m_difficultyFrame, 60, 30, 1780, 960);
    m_difficultyOptions[0] =
        option(m_difficultyFrame, "Option3D3", 0, QStringLiteral("Multiple Choice"));
    m_difficultyOptions[1] = option(m_difficultyFrame, "Option3D3", 1, QStringLiteral("None"));
    for (int k = 0; k < 2; ++k)
        placeDesign(m_difficultyOptions[std::size_t(k)], 120, 300 + k * 300, 1600, 300);

    m_startButton = command(m_contentPanel, QStringLiteral("Command3"), kStart);
    m_startButton->setDefault(true);
    placeDesign(m_startButton, 4910, 5820, 1900, 450);
    m_exitButton = command(m_contentPanel, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    placeDesign(m_exitButton, 4910, 6330, 1900, 450);
    // Out of sight: it holds the focus while a question is drawn.
    m_focusHolder = command(m_contentPanel, QStringLiteral("Command2"), QString());
    placeDesign(m_focusHolder, -3000, -3000, 300, 300);
}

void ScriptureWindow::buildLevelAndDiscussionOptions()
{
    // Question level, or in the discussions the discussion number, in the same place
    m_levelArea = panel(m_contentPanel, QStringLiteral("Panel3D13"));
    placeDesign(m_levelArea, 6930, 4680, 2445, 2100);
    m_levelFrame =
        frame(m_levelArea, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    placeDesign(m_levelFrame, 60, 30, 2325, 2040);
    const QString levelCaptions[] = {QStringLiteral("10 Point"), QStringLiteral("20 Point"),
                                     QStringLiteral("30 Point"), QStringLiteral("40 Point"),
                                     QStringLiteral("Computer Generated")};
    for (int k = 0; k < 5; ++k) {
        m_levelOptions[std::size_t(k)] = option(m_levelFrame, "Option3D1", k, levelCaptions[k]);
        placeDesign(m_levelOptions[std::size_t(k)], 105, 300 + k * 345, 2200, 300);
    }
    m_discussionFrame =
        frame(m_levelArea, QStringLiteral("Frame3D4"), QStringLiteral("&Discussion No."));
    placeDesign(m_discussionFrame, 60, 30, 2325, 2040);
    const QString discussionCaptions[] = {QStringLiteral("One"),   QStringLiteral("Two"),
                                          QStringLiteral("Three"), QStringLiteral("Four"),
                                          QStringLiteral("Five"),  QStringLiteral("Six"),
                                          QStringLiteral("All")};
    for (int k = 0; k < 7; ++k) {
        m_discussionOptions[std::size_t(k)] =
            option(m_discussionFrame, "Option3D4", k, discussionCaptions[k]);
        placeDesign(m_discussionOptions[std::size_t(k)], 150, 270 + k * 245, 1500, 270);
    }

    // The review's principle list, over the places of the panels the review hides
    m_principleArea = panel(m_contentPanel, QStringLiteral("Panel3D14"));
    placeDesign(m_principleArea, 120, 3460, 6690, 2240);
    m_principleFrame =
        frame(m_principleArea, QStringLiteral("Frame3D5"), QStringLiteral("Discussion &Principle"));
    placeDesign(m_principleFrame, 60, 30, 6570, 2180);
    // Unmarked principles are written in white: the list stands on a dark ground to keep them
    // readable.
    {
        QPalette pal = m_principleFrame->palette();
        pal.setColor(QPalette::Window, paletteColor(Palette::Gray));
        m_principleFrame->setPalette(pal);
        m_principleFrame->setAutoFillBackground(true);
    }
    for (int k = 0; k < 7; ++k) {
        m_principleOptions[std::size_t(k)] = option(m_principleFrame, "Option3D5", k, QString());
        placeDesign(m_principleOptions[std::size_t(k)], 150, 300 + k * 265, 6350, 260);
    }
}

void ScriptureWindow::wireControls()
{
    // Wiring
    connect(m_startButton, &QPushButton::clicked, this, &ScriptureWindow::startNextQuestion);
    connect(m_exitButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_question, &QuestionPanel::verdictGiven, this, &ScriptureWindow::selfScoreAnswer);
    connect(m_question, &QuestionPanel::answerClicked, this, &ScriptureWindow::evaluateChoice);
    connect(m_question, &QuestionPanel::revealClicked, this, &ScriptureWindow::revealAnswer);
    for (OptionButton* o : m_playerCountOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onPlayersChosen(o->index()); });
    for (OptionButton* o : m_playerOptionButtons)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onPlayerOptionChosen(o->index()); });
    for (OptionButton* o : m_difficultyOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDifficultyChosen(o->index()); });
    for (OptionButton* o : m_levelOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onLevelChosen(o->index()); });
    for (OptionButton* o : m_discussionOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDiscussionChosen(o->index()); });
    for (OptionButton* o : m_principleOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onPrincipleChosen(o->index()); });
}

void ScriptureWindow::registerPopupControls()
{
    // Right-button releases over these pop up the Options menu.
    QList<QWidget*> popups{m_exitButton,
                           m_startButton,
                           m_question->yesNo()[0],
                           m_question->yesNo()[1],
                           m_plainGround,
                           m_levelFrame,
                           m_playersFrame,
                           m_difficultyFrame,
                           m_discussionFrame,
                           m_principleFrame,
                           m_playerOptionFrame,
                           m_panelPicture,
                           wallpaper(),
                           m_question->overflow(),
                           m_contentPanel,
                           m_titlePanel,
                           m_question->question(),
                           m_question->info(),
                           m_question->reveal(),
                           m_scoreArea,
                           m_playersArea,
                           m_difficultyArea,
                           m_levelArea,
                           m_principleArea,
                           m_percentGauge};
    addPopupControls(popups, m_question->answers(), m_scoreBoxes, m_scoreLabels, m_levelOptions,
                     m_playerCountOptions, m_difficultyOptions, m_discussionOptions,
                     m_principleOptions, m_playerOptionButtons);
}

void ScriptureWindow::setFrameParameters()
{
    m_frame.contentPanel = m_contentPanel;
    m_frame.startButton = m_startButton;
    m_frame.cancelButton = m_exitButton;
    m_frame.launchVariables = {&ProgramState::DiscussionMode, &ProgramState::ReviewMode,
                               &ProgramState::CorrectSoundForce};
    m_frame.panelTopOffset = 100;
    m_frame.coloredPanels = {m_contentPanel};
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
    QMenu* options = addOptionsMenu();
    a.start = b.add(options, "mOS", QStringLiteral("&Start"), [this] { startNextQuestion(); });
    a.next = b.add(options, "mONext", QStringLiteral("&Next"), [this] { startNextQuestion(); });
    a.next->setVisible(false);
    a.addVerdictItems(b, options, [this](int verdict) { selfScoreAnswer(verdict); });
    b.separator(options, "mO1");

    QMenu* players = b.sub(options, "mOPl", QStringLiteral("&Players"));
    a.players = players->menuAction();
    const char* playerItems[] = {"mOPl1", "mOPl2", "mOPl3", "mOPl4"};
    for (int k = 0; k < 4; ++k)
        a.playerCounts[std::size_t(k)] = b.add(
            players, playerItems[k], QStringLiteral("&") + QString::number(k + 1),
            [this, k] { m_playerCountOptions[std::size_t(k)]->select(); }, true);
    QMenu* playerOption = b.sub(options, "mOPlO", QStringLiteral("Pla&yer Option"));
    a.playerOption = playerOption->menuAction();
    a.untilWrong = b.add(
        playerOption, "mOPlOU", QStringLiteral("&Until Wrong Ans."),
        [this] { m_playerOptionButtons[0]->select(); }, true);
    a.nextPlayer = b.add(
        playerOption, "mOPlON", QStringLiteral("&Next Player"),
        [this] { m_playerOptionButtons[1]->select(); }, true);
    a.gameSeparator = b.separator(options, "mO2");
    a.addDifficultyMenu(b, options, m_difficultyOptions);
    a.addLevelMenu(b, options,
                   {QStringLiteral("&10 Point"), QStringLiteral("&20 Point"),
                    QStringLiteral("&30 Point"), QStringLiteral("&40 Point"),
                    QStringLiteral("&Computer Generated")},
                   m_levelOptions);
    QMenu* discussion = b.sub(options, "mON", QStringLiteral("&Discussion No."));
    a.discussion = discussion->menuAction();
    const char* discussionItems[] = {"mON1", "mON2", "mON3", "mON4", "mON5", "mON6"};
    for (int k = 0; k < 6; ++k)
        a.discussions[std::size_t(k)] = b.add(
            discussion, discussionItems[k], QStringLiteral("&") + QString::number(k + 1),
            [this, k] { m_discussionOptions[std::size_t(k)]->select(); }, true);
    a.allDiscussions = b.add(
        discussion, "mOAll", QStringLiteral("&All"), [this] { m_discussionOptions[6]->select(); },
        true);
    b.separator(options, "mO3");

    // Picture items of the design; the window never offers them.
    b.add(options, "mOBP", QStringLiteral("&Background Picture"), {})->setVisible(false);
    a.panelPicture = b.add(options, "mOI", QStringLiteral("Panel P&icture"), {});
    a.panelPicture->setVisible(false);
    a.both = b.add(options, "mOB", QStringLiteral("&Both"), {}, true);
    a.both->setVisible(false);
    a.panelColor =
        b.add(options, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.sound = b.add(options, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    a.exitSeparator = b.separator(options, "mO5");
    a.exit = b.add(options, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    addHelpItem();

    // The side buttons stand for the menu's commands.
    setSideButtons({panelColorButton(a.panelColor), soundButton(a.sound), helpButton(helpItem()),
                    exitButton(a.exit)});
}

} // namespace korvel::scripture
