#include "TicTacToeWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "activities/quiz/QuestionPanel.h"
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
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::tictactoe {

namespace {
const QString kNoQuestion = QStringLiteral("Questions Will Be Displayed in This Panel");
const char* const kDesignSquares[SquareCount] = {"QUESTION", "TOPICS", "WILL",     "",      "",
                                                 "",         "APPEAR", "IN THESE", "PANELS"};
constexpr qreal kStatusPoints = 12;
constexpr qreal kTopicPoints = 8;
constexpr qreal kMarkPoints = 24;

const auto panel = makePanel;
const auto frame = makeFrame;
const auto option = makeOption;
const auto command = makeCommand;
constexpr double pw = TicTacToeWindow::DesignPanelWidth;
constexpr double ph = TicTacToeWindow::DesignPanelHeight;
constexpr double margin = TicTacToeWindow::DesignMargin;

QLabel* scoreLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(10);
    l->setFont(f);
    return l;
}

void placeDesign(QWidget* w, double left, double top, double width, double height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

} // namespace

TicTacToeWindow::TicTacToeWindow(AppContext& ctx, const TicTacToeVariant& variant, QWidget* parent)
    : ActivityFrame(ctx, {variant.objectName, QStringLiteral("Frame1"), QStringLiteral("Image1")},
                    parent),
      m_variant(variant), m_round(m_variant.bankWindow, *m_ctx.services.random, m_ctx.folder)
{
    setWindowTitle(m_variant.caption);
    buildControls();
    buildMenus();
    load();
}

TicTacToeWindow::~TicTacToeWindow() = default;

QColor TicTacToeWindow::defaultBack() const
{
    return defaultColor();
}

qreal TicTacToeWindow::fontScale() const
{
    // The elastic scaling enlarges the designed fonts; sizes set during play follow it, measured
    // on the status line, whose font is never changed.
    return statusPanel->font().pointSizeF() / kStatusPoints;
}

QString TicTacToeWindow::topicCaption(int topic) const
{
    return topic >= 1 && topic <= TopicCount ? m_variant.topicCaptions.at(std::size_t(topic - 1))
                                             : QString();
}

// The content panels and the board.
void TicTacToeWindow::buildBoard()
{
    defaultColorHolder = colorHolder();

    cornerPicture = new QLabel(centralWidget());
    cornerPicture->setObjectName(QStringLiteral("Image2"));
    placeDesign(cornerPicture, 0, 0, 480, 480);

    contentPanel = panel(this, QStringLiteral("SSPanel5"));
    contentPanel->setBevelOuter(Bevel::Raised);
    placeDesign(contentPanel, 0, 0, pw + 2 * margin, ph + 2 * margin);
    contentPanel->setVisible(m_variant.contentVisibleBeforeActivation);

    boardPanel = panel(contentPanel, QStringLiteral("Panel3D1"));
    boardPanel->setBevelOuter(Bevel::Raised);
    boardPanel->setBevelInner(Bevel::Inset);
    boardPanel->setBevelWidth(2);
    placeDesign(boardPanel, margin, margin, pw, ph);

    // The board, row by row
    for (int i = 0; i < SquareCount; ++i) {
        Panel3D* square = panel(boardPanel, indexedName("SSPanel1", i));
        square->setCaption(QString::fromLatin1(kDesignSquares[i]));
        square->setFontBold(true);
        square->setFontSize(9);
        square->setWordWrap(true);
        square->setBevelOuter(Bevel::Raised);
        square->setBevelWidth(2);
        placeDesign(square, 120 + (i % 3) * 1380, 120 + (i / 3) * 750, 1350, 720);
        squarePanels[std::size_t(i)] = square;
    }

    statusPanel = panel(boardPanel, QStringLiteral("SSPanel2"));
    statusPanel->setBevelInner(Bevel::Inset);
    statusPanel->setFontBold(true);
    statusPanel->setFontSize(kStatusPoints);
    placeDesign(statusPanel, 4380, 120, 4995, 450);
}

// The scores, Start and Exit.
void TicTacToeWindow::buildScoresAndButtons()
{
    // The scores
    scoresPanel = panel(boardPanel, QStringLiteral("SSPanel3"));
    scoresPanel->setCaption(QStringLiteral("Wins"));
    scoresPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scoresPanel->setFontBold(true);
    scoresPanel->setFontSize(10);
    placeDesign(scoresPanel, 4380, 660, 1900, 960);
    const QString marks[] = {QStringLiteral("X"), QStringLiteral("O"), QStringLiteral("Cat")};
    const QColor scoreColors[] = {colorFromVb(0x800000), paletteColor(Palette::Black),
                                  colorFromVb(0xC000C0)};
    for (int k = 0; k < 3; ++k) {
        scoreNameLabels[std::size_t(k)] =
            scoreLabel(scoresPanel, indexedName("Label3", k), marks[k]);
        placeDesign(scoreNameLabels[std::size_t(k)], 90 + k * 590, 300, 540, 270);
        scoreLabels[std::size_t(k)] =
            scoreLabel(scoresPanel, indexedName("Label1", k), QStringLiteral("0"));
        placeDesign(scoreLabels[std::size_t(k)], 90 + k * 590, 600, 540, 270);
        for (QLabel* l : {scoreNameLabels[std::size_t(k)], scoreLabels[std::size_t(k)]}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, scoreColors[k]);
            l->setPalette(pal);
        }
    }

    startGameButton = command(boardPanel, QStringLiteral("Command2"), QStringLiteral("&Start"));
    startGameButton->setDefault(true);
    placeDesign(startGameButton, 4380, 1680, 1900, 315);
    exitActivityButton = command(boardPanel, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    placeDesign(exitActivityButton, 4380, 2025, 1900, 315);
}

void TicTacToeWindow::buildLevelOptions()
{
    // Question level
    levelPanel = panel(boardPanel, QStringLiteral("Panel3D13"));
    placeDesign(levelPanel, 6400, 660, 2975, 1680);
    levelFrame = frame(levelPanel, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    placeDesign(levelFrame, 60, 30, 2855, 1620);
    const QString levels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("Computer Selects")};
    for (int k = 0; k < 5; ++k) {
        levelOptions[std::size_t(k)] = option(levelFrame, "Option3D1", k, levels[k]);
        if (k < 4)
            placeDesign(levelOptions[std::size_t(k)], 150 + k * 660, 330, 600, 300);
        else
            placeDesign(levelOptions[std::size_t(k)], 150, 780, 2600, 300);
    }
}

void TicTacToeWindow::buildQuestionArea()
{
    // The question area. The answer grid lies above the board panel and is placed at activation;
    // in multiple-choice play it covers the reveal panel of self-graded play.
    quiz::QuestionPanelLayout area;
    area.parent = boardPanel;
    area.gridParent = contentPanel;
    area.question = {120, 2460, 6160, 1080};
    area.questionBold = true;
    area.questionPoints = 10;
    area.questionCaption = kNoQuestion;
    area.overflow = {60, 60, 6040, 960};
    area.overflowPoints = 9;
    area.reveal = {665 - margin, ph * 0.685 - margin, 5600, 1785};
    area.revealPoints = m_variant.revealDesignPoints;
    for (int i = 0; i < 4; ++i)
        area.answers[std::size_t(i)] = {665 + (i % 2) * 4165.0, ph * 0.685 + (i / 2) * 885, 4180,
                                        900};
    area.answerPoints = 10;
    area.info = {120, 3630, 6160, 600};
    area.infoPoints = 10;
    area.yesNo = {QRectF(6400, ph * 0.735, 1350, 450), QRectF(7900, ph * 0.735, 1350, 450)};
    m_question = new quiz::QuestionPanel(
        area, [this] { return defaultBack(); }, this);
}

void TicTacToeWindow::buildDifficultyAndTopicOptions()
{
    // Question difficulty and topic dealing
    difficultyPanel = panel(boardPanel, QStringLiteral("Panel3D12"));
    placeDesign(difficultyPanel, 6400, 2460, 2975, 840);
    difficultyFrame =
        frame(difficultyPanel, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    placeDesign(difficultyFrame, 60, 30, 2855, 780);
    difficultyOptions[0] =
        option(difficultyFrame, "Option3D3", 0, QStringLiteral("Multiple Choice"));
    difficultyOptions[1] = option(difficultyFrame, "Option3D3", 1, QStringLiteral("None"));
    placeDesign(difficultyOptions[0], 120, 330, 1800, 300);
    placeDesign(difficultyOptions[1], 1980, 330, 800, 300);

    dealingPanel = panel(boardPanel, QStringLiteral("SSPanel4"));
    placeDesign(dealingPanel, 6400, 3390, 2975, 840);
    dealingFrame =
        frame(dealingPanel, QStringLiteral("SSFrame1"), QStringLiteral("Question &Topics"));
    placeDesign(dealingFrame, 60, 30, 2855, 780);
    dealingOptions[0] = option(dealingFrame, "Option3D2", 0, QStringLiteral("Once"));
    dealingOptions[1] = option(dealingFrame, "Option3D2", 1, QStringLiteral("Between Players"));
    placeDesign(dealingOptions[0], 120, 330, 780, 300);
    placeDesign(dealingOptions[1], 1020, 330, 1800, 300);
}

void TicTacToeWindow::wireControls()
{
    // Wiring
    connect(startGameButton, &QPushButton::clicked, this, [this] { play(m_round.start()); });
    connect(exitActivityButton, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_question, &quiz::QuestionPanel::verdictGiven, this,
            [this](int verdict) { play(m_round.giveVerdict(verdict == 0)); });
    for (int i = 0; i < SquareCount; ++i)
        connect(squarePanels[std::size_t(i)], &Panel3D::clicked, this,
                [this, i] { play(m_round.chooseSquare(i)); });
    connect(m_question, &quiz::QuestionPanel::answerClicked, this,
            [this](int panel) { play(m_round.chooseAnswer(panel)); });
    connect(m_question, &quiz::QuestionPanel::revealClicked, this,
            [this] { play(m_round.revealAnswer()); });
    for (OptionButton* o : levelOptions)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onLevelChosen(o->index()); });
    for (OptionButton* o : dealingOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onTopicDealingChosen(o->index()); });
    for (OptionButton* o : difficultyOptions)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDifficultyChosen(o->index()); });
}

void TicTacToeWindow::registerPopupControls()
{
    // Right-button releases over these pop up the Options menu; the margin of contentPanel does so
    // in both windows.
    QList<QWidget*> popups{exitActivityButton, startGameButton,
                           defaultColorHolder, levelFrame,
                           difficultyFrame,    wallpaper(),
                           cornerPicture,      m_question->overflow(),
                           boardPanel,         m_question->question(),
                           m_question->info(), m_question->reveal(),
                           difficultyPanel,    levelPanel,
                           dealingFrame,       statusPanel,
                           scoresPanel,        dealingPanel,
                           contentPanel};
    addPopupControls(popups, m_question->yesNo(), scoreLabels, scoreNameLabels, levelOptions,
                     dealingOptions, difficultyOptions, m_question->answers(), squarePanels);
}

void TicTacToeWindow::setFrameParameters()
{
    m_frame.contentPanel = contentPanel;
    m_frame.startButton = startGameButton;
    m_frame.cancelButton = exitActivityButton;
    m_frame.helpContextId = 2008;
    m_frame.launchVariables = {&ProgramState::DiscussionMode, &ProgramState::ReviewMode,
                               &ProgramState::CorrectSoundForce};
    m_frame.panelTopOffset = 0;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.restoresLauncherOnResize = true;
    m_frame.coloredPanels = {boardPanel, contentPanel};
    m_frame.fallbackColor = 0x808000;
    m_frame.colorStatusText = QStringLiteral("Panel Color");
    m_frame.savePrompt = QStringLiteral("Panel and or Text Color?");
}

void TicTacToeWindow::buildControls()
{
    buildBoard();
    buildScoresAndButtons();
    buildLevelOptions();
    buildQuestionArea();
    buildDifficultyAndTopicOptions();
    wireControls();
    registerPopupControls();
    setFrameParameters();
}

void TicTacToeWindow::buildMenus()
{
    const MenuBuilder b(this);
    TicTacToeActions& a = m_actions;
    QMenu* options = addOptionsMenu();
    a.panelColor =
        b.add(options, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.panelColor->setEnabled(false);
    options->addSeparator();
    a.addDifficultyMenu(b, options, difficultyOptions);
    a.multipleChoice->setChecked(true);
    options->addSeparator();
    a.addLevelMenu(b, options,
                   {QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"),
                    QStringLiteral("&4"), m_variant.computerLevelItem},
                   levelOptions);
    a.levels[0]->setChecked(true);
    options->addSeparator();
    QMenu* topics = b.sub(options, "mOT", QStringLiteral("Question &Topics"));
    a.topicsOnce = b.add(
        topics, "mOTO", QStringLiteral("&Once"), [this] { dealingOptions[0]->select(); }, true);
    a.topicsOnce->setChecked(true);
    a.topicsBetween = b.add(
        topics, "mOTB", QStringLiteral("&Between Players"), [this] { dealingOptions[1]->select(); },
        true);
    options->addSeparator();
    a.start = b.add(options, "mOS", QStringLiteral("&Start"), [this] { startGameButton->click(); });
    a.addVerdictItems(b, options, [this](int verdict) { play(m_round.giveVerdict(verdict == 0)); });
    options->addSeparator();
    QAction* sound =
        b.add(options, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    options->addSeparator();
    QAction* exit = b.add(options, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    addHelpItem();
    // The side buttons stand for these commands and are enabled exactly while they are.
    setSideButtons({panelColorButton(a.panelColor), soundButton(sound), helpButton(helpItem()),
                    exitButton(exit)});
}

void TicTacToeWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({m_variant.ownLauncherButton});
    loadPanelColor();
    play(m_round.load());
    levelOptions[0]->select();
    dealingOptions[0]->select();
    const QColor plain = defaultBack();
    for (Panel3D* p : m_question->answers())
        p->setBackColor(plain);
    difficultyOptions[0]->select();
    m_actions.panelColor->setEnabled(true);
    for (Panel3D* p : {statusPanel, scoresPanel, dealingPanel, m_question->question(),
                       m_question->info(), m_question->reveal(), difficultyPanel, levelPanel})
        p->setBackColor(plain);
    for (Panel3D* p : squarePanels)
        p->setBackColor(plain);
    drawScores();
    redockSideToolbars();
}

void TicTacToeWindow::activate()
{
    if (closeIfLoadFailed())
        return;
    centerContentPanel();

    const double pw = pxToTwips(boardPanel->width());
    const double ph = pxToTwips(boardPanel->height());
    m_question->placeAtActivation(0.07 * pw, 0.685 * ph, 0.735 * ph);

    wallpaper()->setGeometry(rect());
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    contentPanel->show();
    shared::pointerNormal(m_ctx);
}

void TicTacToeWindow::resetActivityState()
{
    m_round.resetQuestions();
    m_ctx.state.ActivityMode = 0;
}

void TicTacToeWindow::unload()
{
    resetActivityState();
    resetLaunchVariables();
    if (m_panelColorUnsaved)
        askSavePanelColor();
    m_panelColorUnsaved = false;
}

bool TicTacToeWindow::windowKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const bool command = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // The answer keys belong to the Exit button, which holds the focus while a question shows.
    if (key >= Qt::Key_A && key <= Qt::Key_D && !command && focusWidget() == exitActivityButton) {
        play(m_round.pressAnswerKey(key - Qt::Key_A));
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Carrying out the round's commands -----------------------------------------------------

void TicTacToeWindow::play(const TicTacToeEffects& effects)
{
    applyEffects(*this, effects, [this](const auto& step) { display(step); });
    m_actions.showVerdictItems(m_round.verdictAwaited());
}

void TicTacToeWindow::display(const show::GameStarted&)
{
    applyStatusCaption();
    for (Panel3D* p : m_question->answers()) {
        p->setCaption(QString());
        p->setBackColor(defaultBack());
    }
    // A long question of the last game would otherwise stay over the empty question panel.
    m_question->overflow()->clear();
    m_question->showNoQuestion(kNoQuestion);
    m_question->reveal()->setCaption(QString());
}

void TicTacToeWindow::display(const show::SquareChosen& chosen)
{
    drawSquares(chosen.square);
    enableQuestionOptions(false);
    m_question->info()->setCaption(QString());
    const bool selfGraded = m_round.question().selfGraded();
    if (!selfGraded)
        m_question->setAnswersPlain();
    m_question->info()->setForeColor(paletteColor(Palette::Black));
    if (!selfGraded)
        m_question->showAnswerGrid();
}

void TicTacToeWindow::display(const show::QuestionShown&)
{
    const quiz::CurrentQuestion& current = m_round.question().current();
    const QString& text = current.questionText;
    if (text.size() >= 255) {
        m_question->showLongQuestion(text, m_question->overflow()->x(),
                                     m_question->question()->width() -
                                         2 * m_question->overflow()->x());
    } else {
        m_question->overflow()->clear();
        m_question->overflow()->hide();
        m_question->question()->setCaption(text);
    }
    if (!m_round.question().selfGraded())
        m_question->showChoices(current);
    else
        m_question->reveal()->setCaption(quiz::QuestionPanel::revealPrompt());
    exitActivityButton->setFocus();
}

void TicTacToeWindow::display(const show::QuestionWithdrawn&)
{
    m_question->showNoQuestion(kNoQuestion);
}

void TicTacToeWindow::display(const show::AnswerJudged& judged)
{
    if (judged.right)
        m_question->markRight(judged.panel);
    else
        m_question->markWrong(judged.panel, m_round.question().current());
}

void TicTacToeWindow::display(const show::AnswerRevealed&)
{
    m_actions.showVerdictItems(true);
    if (m_variant.revealFontPoints > 0)
        m_question->reveal()->setFontSize(m_variant.revealFontPoints * fontScale());
    m_question->askVerdict(m_round.question().current().correctAnswer);
}

void TicTacToeWindow::display(const show::VerdictTaken&)
{
    m_actions.showVerdictItems(false);
    m_question->closeVerdict(m_round.question().current().correctAnswer, QStringLiteral(" "));
}

void TicTacToeWindow::display(const show::BoardChanged&)
{
    drawSquares(m_round.questionPending() ? m_round.pendingSquare() : -1);
    drawStatus();
    drawScores();
    enableQuestionOptions(m_round.questionOptionsEnabled());
}

// ---- Drawing the board ---------------------------------------------------------------------

void TicTacToeWindow::drawSquares(int pendingSquare)
{
    const bool started = m_round.status() != GameStatus::NotStarted;
    const auto line = m_round.winningLine();
    for (int i = 0; i < SquareCount; ++i) {
        Panel3D* square = squarePanels[std::size_t(i)];
        const Mark mark = m_round.mark(i);
        if (!started) {
            square->setCaption(QString::fromLatin1(kDesignSquares[i]));
        } else if (mark == Mark::None) {
            square->setCaption(topicCaption(m_round.topic(i)));
            square->setForeColor(paletteColor(Palette::Black));
            square->setFontSize(kTopicPoints * fontScale());
        } else {
            square->setCaption(mark == Mark::X ? QStringLiteral("X") : QStringLiteral("O"));
            square->setForeColor(paletteColor(mark == Mark::X ? Palette::Navy : Palette::Black));
            square->setFontSize(kMarkPoints * fontScale());
        }
        const bool pending = i == pendingSquare;
        QColor back = defaultBack();
        if (pending)
            back = paletteColor(Palette::Aqua);
        else if (line && std::find(line->begin(), line->end(), i) != line->end())
            back = paletteColor(Palette::Red);
        else if (m_round.catGame())
            back = paletteColor(Palette::Fuchsia);
        square->setBackColor(back);
        if (pending)
            square->setBevelInner(Bevel::Inset);
        else if (m_round.wasAsked(i))
            square->setBevelInner(Bevel::Raised);
    }
}

void TicTacToeWindow::drawStatus()
{
    switch (m_round.status()) {
    case GameStatus::NotStarted:
        statusPanel->setCaption(QString());
        break;
    case GameStatus::XToMove:
        statusPanel->setCaption(QStringLiteral("Player X Select A Topic"));
        statusPanel->setForeColor(paletteColor(Palette::Navy));
        break;
    case GameStatus::OToMove:
        statusPanel->setCaption(QStringLiteral("Player O Select A Topic"));
        statusPanel->setForeColor(paletteColor(Palette::Black));
        break;
    case GameStatus::XWon:
        statusPanel->setCaption(QStringLiteral("Player X Wins This Game!"));
        statusPanel->setForeColor(paletteColor(Palette::Navy));
        break;
    case GameStatus::OWon:
        statusPanel->setCaption(QStringLiteral("Player O Wins This Game!"));
        statusPanel->setForeColor(paletteColor(Palette::Black));
        break;
    case GameStatus::CatWon:
        statusPanel->setCaption(QStringLiteral("Sorry! The Cat Wins This Game!"));
        statusPanel->setForeColor(paletteColor(Palette::Purple));
        break;
    }
    startGameButton->setEnabled(m_round.startEnabled());
    m_actions.start->setEnabled(m_round.startEnabled());
}

void TicTacToeWindow::drawScores()
{
    scoreLabels[0]->setText(QString::number(m_round.xWins()));
    scoreLabels[1]->setText(QString::number(m_round.oWins()));
    scoreLabels[2]->setText(QString::number(m_round.catGames()));
}

void TicTacToeWindow::enableQuestionOptions(bool enabled)
{
    levelFrame->setEnabled(enabled);
    difficultyFrame->setEnabled(enabled);
    m_actions.difficulty->setEnabled(enabled);
    m_actions.level->setEnabled(enabled);
}

// ---- Options -------------------------------------------------------------------------------

void TicTacToeWindow::onLevelChosen(int index)
{
    m_round.chooseLevel(index + 1);
    m_actions.checkLevel(index);
}

void TicTacToeWindow::onTopicDealingChosen(int index)
{
    m_actions.topicsOnce->setChecked(index == 0);
    m_actions.topicsBetween->setChecked(index == 1);
    m_round.chooseDealing(index == 1 ? TopicDealing::BetweenPlayers : TopicDealing::Once);
}

void TicTacToeWindow::onDifficultyChosen(int index)
{
    m_round.chooseDifficulty(index);
    const bool selfGraded = m_round.question().selfGraded();
    m_actions.checkDifficulty(selfGraded);
    m_question->showDifficulty(selfGraded, kNoQuestion);
}

} // namespace korvel::tictactoe
