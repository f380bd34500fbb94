#include "TicTacToeWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "activities/quiz/BankDraw.h"
#include "activities/quiz/QuestionPanel.h"
#include "activities/quiz/QuizNotices.h"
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
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::tictactoe {

using quiz::QuestionBank;

namespace {
const QChar CR(13);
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
      m_variant(variant), m_game([this] { return m_ctx.services.random->next(); })
{
    setWindowTitle(m_variant.caption);
    for (int topic = 1; topic <= 4; ++topic)
        m_banks[std::size_t(topic - 1)] =
            QuestionBank(quiz::ticTacToeBankLayout(m_variant.bankWindow, topic));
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
    return SSPanel2->font().pointSizeF() / kStatusPoints;
}

QString TicTacToeWindow::topicCaption(int topic) const
{
    return topic >= 1 && topic <= TopicCount ? m_variant.topicCaptions.at(std::size_t(topic - 1))
                                             : QString();
}

// The content panels and the board.
void TicTacToeWindow::buildBoard()
{
    Frame1 = colorHolder();

    Image2 = new QLabel(centralWidget());
    Image2->setObjectName(QStringLiteral("Image2"));
    placeDesign(Image2, 0, 0, 480, 480);

    SSPanel5 = panel(this, QStringLiteral("SSPanel5"));
    SSPanel5->setBevelOuter(Bevel::Raised);
    placeDesign(SSPanel5, 0, 0, pw + 2 * margin, ph + 2 * margin);
    SSPanel5->setVisible(m_variant.contentVisibleBeforeActivation);

    Panel3D1 = panel(SSPanel5, QStringLiteral("Panel3D1"));
    Panel3D1->setBevelOuter(Bevel::Raised);
    Panel3D1->setBevelInner(Bevel::Inset);
    Panel3D1->setBevelWidth(2);
    placeDesign(Panel3D1, margin, margin, pw, ph);

    // The board, row by row
    for (int i = 0; i < SquareCount; ++i) {
        Panel3D* square = panel(Panel3D1, indexedName("SSPanel1", i));
        square->setCaption(QString::fromLatin1(kDesignSquares[i]));
        square->setFontBold(true);
        square->setFontSize(9);
        square->setWordWrap(true);
        square->setBevelOuter(Bevel::Raised);
        square->setBevelWidth(2);
        placeDesign(square, 120 + (i % 3) * 1380, 120 + (i / 3) * 750, 1350, 720);
        SSPanel1[std::size_t(i)] = square;
    }

    SSPanel2 = panel(Panel3D1, QStringLiteral("SSPanel2"));
    SSPanel2->setBevelInner(Bevel::Inset);
    SSPanel2->setFontBold(true);
    SSPanel2->setFontSize(kStatusPoints);
    placeDesign(SSPanel2, 4380, 120, 4995, 450);
}

// The scores, Start and Exit.
void TicTacToeWindow::buildScoresAndButtons()
{
    // The scores
    SSPanel3 = panel(Panel3D1, QStringLiteral("SSPanel3"));
    SSPanel3->setCaption(QStringLiteral("Wins"));
    SSPanel3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel3->setFontBold(true);
    SSPanel3->setFontSize(10);
    placeDesign(SSPanel3, 4380, 660, 1900, 960);
    const QString marks[] = {QStringLiteral("X"), QStringLiteral("O"), QStringLiteral("Cat")};
    const QColor scoreColors[] = {colorFromVb(0x800000), paletteColor(0), colorFromVb(0xC000C0)};
    for (int k = 0; k < 3; ++k) {
        Label3[std::size_t(k)] = scoreLabel(SSPanel3, indexedName("Label3", k), marks[k]);
        placeDesign(Label3[std::size_t(k)], 90 + k * 590, 300, 540, 270);
        Label1[std::size_t(k)] =
            scoreLabel(SSPanel3, indexedName("Label1", k), QStringLiteral("0"));
        placeDesign(Label1[std::size_t(k)], 90 + k * 590, 600, 540, 270);
        for (QLabel* l : {Label3[std::size_t(k)], Label1[std::size_t(k)]}) {
            QPalette pal = l->palette();
            pal.setColor(QPalette::WindowText, scoreColors[k]);
            l->setPalette(pal);
        }
    }

    Command2 = command(Panel3D1, QStringLiteral("Command2"), QStringLiteral("&Start"));
    Command2->setDefault(true);
    placeDesign(Command2, 4380, 1680, 1900, 315);
    Command1 = command(Panel3D1, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    placeDesign(Command1, 4380, 2025, 1900, 315);
}

void TicTacToeWindow::buildLevelOptions()
{
    // Question level
    Panel3D13 = panel(Panel3D1, QStringLiteral("Panel3D13"));
    placeDesign(Panel3D13, 6400, 660, 2975, 1680);
    Frame3D1 = frame(Panel3D13, QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"));
    placeDesign(Frame3D1, 60, 30, 2855, 1620);
    const QString levels[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("Computer Selects")};
    for (int k = 0; k < 5; ++k) {
        Option3D1[std::size_t(k)] = option(Frame3D1, "Option3D1", k, levels[k]);
        if (k < 4)
            placeDesign(Option3D1[std::size_t(k)], 150 + k * 660, 330, 600, 300);
        else
            placeDesign(Option3D1[std::size_t(k)], 150, 780, 2600, 300);
    }
}

void TicTacToeWindow::buildQuestionArea()
{
    // The question area. The answer grid lies above the board panel and is placed at activation;
    // in multiple-choice play it covers the reveal panel of self-graded play.
    quiz::QuestionPanelLayout area;
    area.parent = Panel3D1;
    area.gridParent = SSPanel5;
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
    Panel3D12 = panel(Panel3D1, QStringLiteral("Panel3D12"));
    placeDesign(Panel3D12, 6400, 2460, 2975, 840);
    Frame3D3 = frame(Panel3D12, QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"));
    placeDesign(Frame3D3, 60, 30, 2855, 780);
    Option3D3[0] = option(Frame3D3, "Option3D3", 0, QStringLiteral("Multiple Choice"));
    Option3D3[1] = option(Frame3D3, "Option3D3", 1, QStringLiteral("None"));
    placeDesign(Option3D3[0], 120, 330, 1800, 300);
    placeDesign(Option3D3[1], 1980, 330, 800, 300);

    SSPanel4 = panel(Panel3D1, QStringLiteral("SSPanel4"));
    placeDesign(SSPanel4, 6400, 3390, 2975, 840);
    SSFrame1 = frame(SSPanel4, QStringLiteral("SSFrame1"), QStringLiteral("Question &Topics"));
    placeDesign(SSFrame1, 60, 30, 2855, 780);
    Option3D2[0] = option(SSFrame1, "Option3D2", 0, QStringLiteral("Once"));
    Option3D2[1] = option(SSFrame1, "Option3D2", 1, QStringLiteral("Between Players"));
    placeDesign(Option3D2[0], 120, 330, 780, 300);
    placeDesign(Option3D2[1], 1020, 330, 1800, 300);
}

void TicTacToeWindow::wireControls()
{
    // Wiring
    connect(Command2, &QPushButton::clicked, this, &TicTacToeWindow::startGame);
    connect(Command1, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    connect(m_question, &quiz::QuestionPanel::verdictGiven, this, &TicTacToeWindow::takeVerdict);
    for (int i = 0; i < SquareCount; ++i)
        connect(SSPanel1[std::size_t(i)], &Panel3D::clicked, this, [this, i] { chooseSquare(i); });
    connect(m_question, &quiz::QuestionPanel::answerClicked, this,
            &TicTacToeWindow::answerPanelClicked);
    connect(m_question, &quiz::QuestionPanel::revealClicked, this, &TicTacToeWindow::revealAnswer);
    for (OptionButton* o : Option3D1)
        connect(o, &OptionButton::optionClicked, this, [this, o] { onLevelChosen(o->index()); });
    for (OptionButton* o : Option3D2)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onTopicDealingChosen(o->index()); });
    for (OptionButton* o : Option3D3)
        connect(o, &OptionButton::optionClicked, this,
                [this, o] { onDifficultyChosen(o->index()); });
}

void TicTacToeWindow::registerPopupControls()
{
    // Right-button releases over these pop up the Options menu; the margin of SSPanel5 does so in
    // both windows.
    QList<QWidget*> popups{Command1,
                           Command2,
                           Frame1,
                           Frame3D1,
                           Frame3D3,
                           wallpaper(),
                           Image2,
                           m_question->overflow(),
                           Panel3D1,
                           m_question->question(),
                           m_question->info(),
                           m_question->reveal(),
                           Panel3D12,
                           Panel3D13,
                           SSFrame1,
                           SSPanel2,
                           SSPanel3,
                           SSPanel4,
                           SSPanel5};
    addPopupControls(popups, m_question->yesNo(), Label1, Label3, Option3D1, Option3D2, Option3D3,
                     m_question->answers(), SSPanel1);
}

void TicTacToeWindow::setFrameParameters()
{
    setSideButtons({panelColorButton(), soundButton(), helpButton(), exitButton()});

    m_frame.contentPanel = SSPanel5;
    m_frame.startButton = Command2;
    m_frame.cancelButton = Command1;
    m_frame.helpContextId = 2008;
    m_frame.launchVariables = {&ProgramState::DiscussionMode, &ProgramState::ReviewMode,
                               &ProgramState::CorrectSoundForce};
    m_frame.panelTopOffset = 0;
    m_frame.statusShowsCaption = false;
    m_frame.servesSoundDialog = true;
    m_frame.soundStatusText = true;
    m_frame.keepsActivityMode = true;
    m_frame.coloredPanels = {Panel3D1, SSPanel5};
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
    mO = b.menu(menuBar(), "mO", QStringLiteral("&Options"));
    a.panelColor = b.add(mO, "mOC", QStringLiteral("Panel C&olor"), [this] { changePanelColor(); });
    a.panelColor->setEnabled(false);
    mO->addSeparator();
    a.addDifficultyMenu(b, mO, Option3D3);
    a.multipleChoice->setChecked(true);
    mO->addSeparator();
    a.addLevelMenu(b, mO,
                   {QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"),
                    QStringLiteral("&4"), m_variant.computerLevelItem},
                   Option3D1);
    a.levels[0]->setChecked(true);
    mO->addSeparator();
    QMenu* topics = b.sub(mO, "mOT", QStringLiteral("Question &Topics"));
    a.topicsOnce = b.add(
        topics, "mOTO", QStringLiteral("&Once"), [this] { Option3D2[0]->select(); }, true);
    a.topicsOnce->setChecked(true);
    a.topicsBetween = b.add(
        topics, "mOTB", QStringLiteral("&Between Players"), [this] { Option3D2[1]->select(); },
        true);
    mO->addSeparator();
    a.start = b.add(mO, "mOS", QStringLiteral("&Start"), [this] { Command2->click(); });
    a.addVerdictItems(b, mO, [this](int verdict) { takeVerdict(verdict); });
    mO->addSeparator();
    b.add(mO, "mOSO", QStringLiteral("So&und"), [this] { showSoundSettings(); });
    mO->addSeparator();
    b.add(mO, "mOExit", QStringLiteral("E&xit"), [this] { exitActivity(); });
    b.barItem(menuBar(), "mH", QStringLiteral("&Help"), [this] { showActivityHelp(); });
}

void TicTacToeWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({m_variant.ownLauncherButton});
    loadPanelColor();
    for (QuestionBank& b : m_banks) {
        if (!quiz::loadBankOrReport(m_ctx, b))
            break;
    }
    for (QuestionBank& b : m_banks)
        b.resetMarks();
    m_round.setLevel(1);
    Option3D1[0]->select();
    Option3D2[0]->select();
    const QColor plain = defaultBack();
    for (Panel3D* p : m_question->answers())
        p->setBackColor(plain);
    setDefaultDifficulty();
    m_actions.panelColor->setEnabled(true);
    for (Panel3D* p : {SSPanel2, SSPanel3, SSPanel4, m_question->question(), m_question->info(),
                       m_question->reveal(), Panel3D12, Panel3D13})
        p->setBackColor(plain);
    for (Panel3D* p : SSPanel1)
        p->setBackColor(plain);
    drawScores();
    redockSideToolbars();
}

void TicTacToeWindow::activate()
{
    if (closeIfLoadFailed())
        return;
    centerContentPanel();

    const double pw = pxToTwips(Panel3D1->width());
    const double ph = pxToTwips(Panel3D1->height());
    m_question->placeAtActivation(0.07 * pw, 0.685 * ph, 0.735 * ph);

    wallpaper()->setGeometry(rect());
    shared::runEvents();
    if (m_ctx.state.BackgroundSetting.isWallpaper())
        wallpaper()->show();
    SSPanel5->show();
    shared::pointerNormal(m_ctx);
}

void TicTacToeWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    // The restore lets queued events run, which may bring another resize.
    if (m_restoringLayout)
        return;
    m_restoringLayout = true;
    restoreLauncherLayout();
    m_restoringLayout = false;
}

void TicTacToeWindow::resetActivityState()
{
    m_round.reset();
    for (QuestionBank& b : m_banks)
        b = QuestionBank(b.layout());
    m_ctx.state.ActivityMode = 0;
}

void TicTacToeWindow::unload()
{
    resetActivityState();
    resetLaunchVariables();
    if (PanelColorChanged == 1)
        askSavePanelColor();
    PanelColorChanged = 0;
}

bool TicTacToeWindow::windowKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    const bool command = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    // The answer keys belong to the Exit button, which holds the focus while a question shows.
    if (key >= Qt::Key_A && key <= Qt::Key_D && !command && focusWidget() == Command1) {
        if (!m_round.selfGraded() || key == Qt::Key_D)
            answerPanelClicked(key - Qt::Key_A);
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Drawing the board ---------------------------------------------------------------------

void TicTacToeWindow::drawSquares()
{
    const bool started = m_game.status() != GameStatus::NotStarted;
    const auto line = m_game.winningLine();
    for (int i = 0; i < SquareCount; ++i) {
        Panel3D* square = SSPanel1[std::size_t(i)];
        const Mark mark = m_game.mark(i);
        if (!started) {
            square->setCaption(QString::fromLatin1(kDesignSquares[i]));
        } else if (mark == Mark::None) {
            square->setCaption(topicCaption(m_game.topic(i)));
            square->setForeColor(paletteColor(0));
            square->setFontSize(kTopicPoints * fontScale());
        } else {
            square->setCaption(mark == Mark::X ? QStringLiteral("X") : QStringLiteral("O"));
            square->setForeColor(paletteColor(mark == Mark::X ? 1 : 0));
            square->setFontSize(kMarkPoints * fontScale());
        }
        const bool pending = m_game.questionPending() && m_game.pendingSquare() == i;
        QColor back = defaultBack();
        if (pending)
            back = paletteColor(11);
        else if (line && std::find(line->begin(), line->end(), i) != line->end())
            back = paletteColor(12);
        else if (m_game.catGame())
            back = paletteColor(13);
        square->setBackColor(back);
        if (pending)
            square->setBevelInner(Bevel::Inset);
        else if (m_game.wasAsked(i))
            square->setBevelInner(Bevel::Raised);
    }
}

void TicTacToeWindow::drawStatus()
{
    switch (m_game.status()) {
    case GameStatus::NotStarted:
        SSPanel2->setCaption(QString());
        break;
    case GameStatus::XToMove:
        SSPanel2->setCaption(QStringLiteral("Player X Select A Topic"));
        break;
    case GameStatus::OToMove:
        SSPanel2->setCaption(QStringLiteral("Player O Select A Topic"));
        break;
    case GameStatus::XWon:
        SSPanel2->setCaption(QStringLiteral("Player X Wins This Game!"));
        SSPanel2->setForeColor(paletteColor(1));
        break;
    case GameStatus::OWon:
        SSPanel2->setCaption(QStringLiteral("Player O Wins This Game!"));
        SSPanel2->setForeColor(paletteColor(0));
        break;
    case GameStatus::CatWon:
        SSPanel2->setCaption(QStringLiteral("Sorry! The Cat Wins This Game!"));
        SSPanel2->setForeColor(paletteColor(5));
        break;
    }
    if (m_game.inProgress())
        updateTurnColor();
    const bool over = !m_game.inProgress();
    Command2->setEnabled(over);
    m_actions.start->setEnabled(over);
}

void TicTacToeWindow::updateTurnColor()
{
    SSPanel2->setForeColor(paletteColor(m_game.status() == GameStatus::XToMove ? 1 : 0));
}

void TicTacToeWindow::drawScores()
{
    Label1[0]->setText(QString::number(m_game.xWins()));
    Label1[1]->setText(QString::number(m_game.oWins()));
    Label1[2]->setText(QString::number(m_game.catGames()));
}

void TicTacToeWindow::afterClaimRules()
{
    drawSquares();
    drawStatus();
    drawScores();
    enableQuestionOptions(true);
}

// ---- The game ------------------------------------------------------------------------------

void TicTacToeWindow::startGame()
{
    if (m_game.inProgress())
        return;
    applyStatusCaption();
    for (Panel3D* p : m_question->answers()) {
        p->setCaption(QString());
        p->setBackColor(defaultBack());
    }
    // A long question of the last game would otherwise stay over the empty question panel.
    m_question->overflow()->clear();
    m_question->showNoQuestion(kNoQuestion);
    m_round.withdraw();
    m_question->reveal()->setCaption(QString());
    m_game.startGame();
    drawSquares();
    drawStatus();
    m_round.resetClicks();
}

void TicTacToeWindow::chooseSquare(int index)
{
    if (m_game.refusal(index) != Refusal::None) {
        warnClickToContinue();
        return;
    }
    m_game.chooseSquare(index);
    m_round.resetClicks();
    drawSquares();

    switch (drawQuestion()) {
    case DrawOutcome::Closed:
        // The bank could not be read again: the window closes as it would at its load.
        closeIfLoadFailed();
        return;
    case DrawOutcome::Nothing:
        // No question to ask on this topic and level: the square is free again and the same
        // player chooses once more.
        quiz::showNoQuestionsAvailable(m_ctx, true);
        m_game.abandonQuestion();
        m_round.withdraw();
        m_question->showNoQuestion(kNoQuestion);
        afterClaimRules();
        return;
    case DrawOutcome::Drawn:
        showQuestion();
        return;
    }
}

TicTacToeWindow::DrawOutcome TicTacToeWindow::drawQuestion()
{
    m_actions.difficulty->setEnabled(false);
    m_actions.level->setEnabled(false);
    Frame3D1->setEnabled(false);
    lockDifficultyFrame();
    m_question->info()->setCaption(QString());
    if (!m_round.selfGraded())
        m_question->setAnswersPlain();
    const int topic = m_game.drawQuestionTopic();
    if (m_round.computerChoosesLevel())
        m_round.setLevel(shared::randomItem(m_ctx, 4));
    m_question->info()->setForeColor(paletteColor(0));
    if (!m_round.selfGraded())
        m_question->showAnswerGrid();
    if (topic < 1 || topic > BankTopicCount)
        return DrawOutcome::Nothing;
    return quiz::drawPreparedQuestion(m_ctx, m_banks[std::size_t(topic - 1)],
                                      qBound(1, m_round.level(), 4), m_round,
                                      [this](int pool) { showAllDisplayedNotice(10 * pool); });
}

void TicTacToeWindow::showQuestion()
{
    const QString& text = m_round.current().questionText;
    if (text.size() >= 255) {
        m_question->showLongQuestion(text, m_question->overflow()->x(),
                                     m_question->question()->width() -
                                         2 * m_question->overflow()->x());
    } else {
        m_question->overflow()->clear();
        m_question->overflow()->hide();
        m_question->question()->setCaption(text);
    }
    if (!m_round.selfGraded())
        m_question->showChoices(m_round.current());
    else
        m_question->reveal()->setCaption(quiz::QuestionPanel::revealPrompt());
    m_round.questionShown();
    Command1->setFocus();
}

void TicTacToeWindow::enableQuestionOptions(bool enabled)
{
    Frame3D1->setEnabled(enabled);
    Frame3D3->setEnabled(enabled);
    m_actions.difficulty->setEnabled(enabled);
    m_actions.level->setEnabled(enabled);
}

void TicTacToeWindow::lockDifficultyFrame()
{
    Frame3D3->setEnabled(false);
}

// ---- Answers -------------------------------------------------------------------------------

void TicTacToeWindow::answerPanelClicked(int index)
{
    if (!m_round.shown()) {
        warnClickToContinue();
        return;
    }
    m_round.countClick();
    evaluateTopicChoice(index);
}

void TicTacToeWindow::evaluateTopicChoice(int index)
{
    const quiz::AnswerOutcome outcome = m_round.choose(index);
    if (outcome == quiz::AnswerOutcome::Ignored)
        return;
    if (outcome == quiz::AnswerOutcome::RevealRequested) {
        revealAnswer();
        return;
    }
    if (m_round.clicks() > 1)
        warnClickToContinue();
    if (outcome == quiz::AnswerOutcome::NotAnswerable)
        return;

    const bool right = outcome == quiz::AnswerOutcome::Right;
    if (right) {
        m_question->markRight(index);
        m_game.answer(true);
    } else {
        shared::pointerNoDrop(m_ctx);
        m_question->markWrong(index, m_round.current());
        m_game.answer(false);
    }
    afterClaimRules();

    quiz::playJudgedSound(m_ctx, right);
    shared::pauseAfterWrongAnswer(m_ctx);
}

void TicTacToeWindow::revealAnswer()
{
    if (!m_round.shown() || !m_game.inProgress()) {
        warnClickToContinue();
        return;
    }
    if (m_round.awaitingVerdict()) {
        quiz::showSelectYesNo(m_ctx, true);
        return;
    }
    if (m_round.current().QuestionStatus == quiz::QuizRound::StatusVerdictTaken)
        return;
    m_round.reveal();
    m_actions.showVerdictItems(true);
    if (m_variant.revealFontPoints > 0)
        m_question->reveal()->setFontSize(m_variant.revealFontPoints * fontScale());
    m_question->askVerdict(m_round.current().correctAnswer);
}

void TicTacToeWindow::takeVerdict(int index)
{
    m_actions.showVerdictItems(false);
    if (!m_round.takeVerdict())
        return;
    m_question->closeVerdict(m_round.current().correctAnswer, QStringLiteral(" "));
    // The verdict sounds before the board changes.
    quiz::playJudgedSound(m_ctx, index == 0);
    m_game.answer(index == 0);
    afterClaimRules();
}

void TicTacToeWindow::warnClickToContinue()
{
    m_ctx.services.sound->beep();
    shared::messageBox(
        m_ctx, QStringLiteral("Activity Directions"),
        QStringLiteral("Please Click ") +
            (m_game.inProgress() ? QStringLiteral("Topic") : QStringLiteral("Start")) +
            QStringLiteral(" to Continue"),
        MessageIcon::Exclamation);
}

void TicTacToeWindow::showAllDisplayedNotice(int points)
{
    quiz::showTopicLevelAllDisplayed(m_ctx, points);
}

// ---- Options -------------------------------------------------------------------------------

void TicTacToeWindow::setDefaultDifficulty()
{
    m_round.setComputerChoosesLevel(false);
    Option3D3[0]->select();
    m_round.setDifficulty(0);
}

void TicTacToeWindow::onLevelChosen(int index)
{
    m_round.chooseLevel(index + 1);
    m_actions.checkLevel(index);
}

void TicTacToeWindow::onTopicDealingChosen(int index)
{
    m_actions.topicsOnce->setChecked(index == 0);
    m_actions.topicsBetween->setChecked(index == 1);
    m_game.setDealing(index == 1 ? TopicDealing::BetweenPlayers : TopicDealing::Once);
}

void TicTacToeWindow::onDifficultyChosen(int index)
{
    m_round.setDifficulty(index);
    const bool selfGraded = m_round.selfGraded();
    m_actions.checkDifficulty(selfGraded);
    m_question->showDifficulty(selfGraded, kNoQuestion);
}
} // namespace korvel::tictactoe
