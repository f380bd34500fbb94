#include "ScriptureWindow.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>

#include "activities/quiz/QuestionPanel.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"

namespace korvel::scripture {

using namespace quiz;

namespace {
const QString kStart = QStringLiteral("&Start");
const QString kNext = QStringLiteral("&Next");

struct ModeRow {
    const char* icon;
    launch::Entry button;
    int record;
};
// ScriptureSet 1..5: icon, own launcher button, colour record.
constexpr ModeRow kModes[] = {
    {"39.ico", launch::NewTestament, 69},      {"Book02.ico", launch::OldTestament, 70},
    {"Book01b.ico", launch::BookOfMormon, 68}, {"", launch::DoctrineAndCovenants, 71},
    {"44.ico", launch::StandardWorks, 67},
};
} // namespace

ScriptureWindow::ScriptureWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form9a"), QStringLiteral("Label3"), QStringLiteral("Image2")},
                    parent),
      m_round(ctx.state.ScriptureSet, ctx.state.DiscussionMode == 1, ctx.state.ReviewMode)
{
    buildControls();
    buildMenus();
    load();
}

ScriptureWindow::~ScriptureWindow() = default;

// ---- Effects and drawing -------------------------------------------------------------------

// Draws the round as the command left it, then carries out what must happen in order.
void ScriptureWindow::play(const ScriptureEffects& fx)
{
    render();
    applyEffects(*this, fx, [this](const auto& effect) { apply(effect); });
}

void ScriptureWindow::apply(const show::Placeholders&)
{
    for (Panel3D* p : m_question->answers())
        p->setCaption(QString());
    m_question->overflow()->hide();
    m_question->question()->setCaption(QStringLiteral("Scripture Will Be Displayed In This Panel"));
    m_question->reveal()->setCaption(
        QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
}

void ScriptureWindow::apply(const show::Reference& reference)
{
    m_question->reveal()->setCaption(reference.text);
}

void ScriptureWindow::apply(const show::Question& question)
{
    m_question->info()->setForeColor(paletteColor(Palette::Black));
    m_question->info()->setCaption(m_round.pointInfo());
    if (!m_round.selfGraded()) {
        m_question->setAnswersPlain();
        m_question->showAnswerGrid();
    }
    if (m_round.discussionMode())
        m_titlePanel->setFontSize(12);
    if (m_ctx.state.DisplayMode == 9)
        m_titlePanel->setFontSize(8);

    m_question->showLongQuestion(m_round.quiz().current().questionText, m_question->question()->x(),
                                 int(m_question->question()->width() * 0.9));
    if (question.choices)
        m_question->showChoices(m_round.quiz().current());
    else if (question.revealPrompt)
        m_question->reveal()->setCaption(QuestionPanel::revealPrompt());
}

void ScriptureWindow::apply(const show::AnswerMarked& marked)
{
    if (marked.right)
        m_question->markRight(marked.index);
    else
        m_question->markWrong(marked.index, m_round.quiz().current());
}

void ScriptureWindow::apply(const show::VerdictAsked&)
{
    m_question->askVerdict(m_round.quiz().current().correctAnswer);
}

void ScriptureWindow::apply(const show::VerdictClosed&)
{
    m_question->closeVerdict(m_round.quiz().current().correctAnswer, QString());
}

void ScriptureWindow::apply(const show::FocusStart&)
{
    focusStart();
}

void ScriptureWindow::apply(const show::FocusDiscussion& focus)
{
    OptionButton* o = m_discussionOptions[std::size_t(focus.index)];
    if (!o->isHidden() && o->isVisible())
        o->setFocus();
}

void ScriptureWindow::render()
{
    // The review's state is the program's while the window is open.
    m_ctx.state.ReviewMode = m_round.reviewState();
    renderModeLayout();
    m_titlePanel->setCaption(m_round.title());
    renderScoreBoard();
    renderOptionAccess();
    renderDiscussions();

    m_startButton->setEnabled(m_round.nextAllowed());
    m_startButton->setText(m_round.buttonSaysNext() ? kNext : kStart);
    m_startButton->setHidden(m_round.startHidden());
    m_actions.next->setEnabled(m_round.nextItemEnabled());
    m_actions.start->setVisible(!m_round.nextItemShown());
    m_actions.next->setVisible(m_round.nextItemShown());
    m_actions.showVerdictItems(m_round.verdictItemsShown());

    const int count = m_round.scores().playerCount();
    for (std::size_t k = 0; k < m_actions.playerCounts.size(); ++k)
        m_actions.playerCounts[k]->setChecked(int(k) == count - 1);
    m_actions.untilWrong->setChecked(m_round.playerOption() == PlayerOption::UntilWrong);
    m_actions.nextPlayer->setChecked(m_round.playerOption() == PlayerOption::NextPlayer);
    m_actions.checkDifficulty(m_round.selfGraded());
}

void ScriptureWindow::renderModeLayout()
{
    const ModeLayout layout = m_round.layout();
    m_levelFrame->setHidden(!layout.levelOptions);
    m_discussionFrame->setHidden(!layout.discussionOptions);
    m_discussionOptions[6]->setHidden(!layout.allDiscussions);
    m_actions.allDiscussions->setVisible(layout.allDiscussions);
    m_principleArea->setHidden(!layout.principleList);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_question->info(), m_scoreArea, m_playersArea,
                                         m_difficultyArea, m_playersFrame, m_difficultyFrame})
        w->setHidden(!layout.playOptions);
    for (QAction* a :
         {m_actions.players, m_actions.playerOption, m_actions.gameSeparator, m_actions.difficulty})
        a->setVisible(layout.playOptions);
    m_actions.level->setVisible(layout.levelItem);
    m_actions.discussion->setVisible(layout.discussionItem);
    // Neither the menu nor the side button offers the sound dialog in the review.
    m_actions.sound->setEnabled(layout.soundItem);
    m_actions.sound->setVisible(layout.soundItem);
    m_actions.exitSeparator->setVisible(layout.soundItem);
}

void ScriptureWindow::renderScoreBoard()
{
    const ScoreBoard& board = m_round.scoreBoard();
    for (std::size_t j = 0; j < board.boxes.size(); ++j) {
        const ScoreBox& box = board.boxes[j];
        m_scoreBoxes[j]->setCaption(box.caption);
        m_scoreBoxes[j]->setHidden(!box.shown);
        m_scoreBoxes[j]->setEnabled(box.enabled);
        m_scoreLabels[j]->setHidden(!box.labelShown);
        m_scoreLabels[j]->setText(box.label);
    }
    m_percentGauge->setHidden(!board.gaugeShown);
    m_percentGauge->setFloodPercent(board.gaugePercent);
}

void ScriptureWindow::renderOptionAccess()
{
    const OptionAccess& access = m_round.access();
    m_levelFrame->setEnabled(access.levelFrame);
    m_discussionFrame->setEnabled(access.discussionFrame);
    m_playersFrame->setEnabled(access.playersFrame);
    m_difficultyFrame->setEnabled(access.difficultyFrame);
    m_playerOptionFrame->setEnabled(access.playerOptionFrame);
    for (OptionButton* o : m_playerOptionButtons)
        o->setEnabled(access.playerOptionButtons);
    m_actions.players->setEnabled(access.playersItem);
    m_actions.difficulty->setEnabled(access.difficultyItem);
    m_actions.level->setEnabled(access.levelItem);
    m_actions.discussion->setEnabled(access.discussionItem);
    m_actions.playerOption->setEnabled(access.playerOptionItem);
}

void ScriptureWindow::renderDiscussions()
{
    const int chosen = m_round.discussionOption();
    if (chosen >= 0 && chosen < int(m_discussionOptions.size()))
        m_discussionOptions[std::size_t(chosen)]->setChecked(true);
    for (std::size_t k = 0; k < m_actions.discussions.size(); ++k)
        m_actions.discussions[k]->setChecked(int(k) == chosen);
    m_actions.allDiscussions->setChecked(chosen == DiscussionCount);

    const PrincipleList& list = m_round.principleList();
    if (list.written) {
        for (int i = 0; i < MaxPrinciples; ++i) {
            OptionButton* o = m_principleOptions[std::size_t(i)];
            o->setText(list.titles.at(i));
            // Unmarked principles in white on the list's dark ground.
            o->setForeColor(paletteColor(i == list.marked ? Palette::Black : Palette::White));
            o->setHidden(list.titles.at(i).isEmpty());
        }
    }
    const int principle = m_round.principleOption();
    if (principle >= 0 && principle < MaxPrinciples)
        m_principleOptions[std::size_t(principle)]->setChecked(true);
}

// ---- Load ----------------------------------------------------------------------------------

void ScriptureWindow::loadIcon(const QString& name)
{
    const QIcon icon = readIcon(m_ctx.folder.find(name));
    if (icon.isNull())
        return;
    setWindowIcon(icon);
    m_iconFileName = name;
}

// The banks, icon and own launcher button of the mode the launch chose.
void ScriptureWindow::loadModeBanks()
{
    const int set = m_round.scriptureSet();
    if (set >= 1 && set <= 5) {
        const ModeRow& mode = kModes[set - 1];
        disableLauncherButtons({mode.button});
        play(m_round.loadBanks(m_ctx.folder));
        if (*mode.icon)
            loadIcon(QString::fromLatin1(mode.icon));
    } else if (set == DiscussionSet) {
        disableLauncherButtons({launch::DiscussionScripturesActivity});
        play(m_round.loadBanks(m_ctx.folder));
        loadIcon(QStringLiteral("45.ico"));
    }
}

// The discussions' review shows the principle list in place of the play's options and scores.
void ScriptureWindow::setUpReview()
{
    toolbar1()->setButtonEnabled(23, true);
    m_frame.servesSoundDialog = false;
    disableLauncherButtons({launch::DiscussionScripturesReview, launch::SoundInformation});
    loadIcon(QStringLiteral("43.ico"));
    m_difficultyOptions[1]->select();
    play(m_round.beginReview());
}

void ScriptureWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();

    if (s.DiscussionMode == 1) {
        m_titlePanel->setGeometry(twipsRect(2030, 100, 5435, 580));
        s.ScriptureSet = DiscussionSet;
    }

    loadModeBanks();

    if (s.DiscussionMode == 1)
        m_discussionOptions[0]->select();
    else
        m_levelOptions[0]->select();

    resetScores();

    const bool review = m_round.inReview() && m_round.discussionMode();
    if (review) {
        setUpReview();
        play(m_round.showPlaceholders());
    }

    const QColor plain = plainBackColor();
    for (Panel3D* p : {m_titlePanel, m_question->question(), m_question->info(),
                       m_question->reveal(), m_scoreArea, m_playersArea, m_difficultyArea,
                       m_levelArea, m_principleArea, m_percentGauge})
        p->setBackColor(plain);
    for (Panel3D* p : m_question->answers())
        p->setBackColor(plain);
    for (Panel3D* p : m_scoreBoxes)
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

    const double pw = pxToTwips(m_contentPanel->width());
    const double ph = pxToTwips(m_contentPanel->height());
    m_question->placeAtActivation(pw * 0.045, ph * 0.351, ph * 0.6);

    applyStatusCaption();
    shared::runEvents();
    if (s.DisplayMode == 9)
        m_titlePanel->setFontSize(8);
    if (s.DisplayMode == 0 && s.DiscussionMode == 1)
        m_titlePanel->resize(twipsToPx(pw * 0.72), twipsToPx(ph * 0.09));
    m_contentPanel->show();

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
    m_round.close();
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
            focused && focused->window() == this && focused != m_focusHolder &&
            !qobject_cast<OptionButton*>(focused)) {
            if (focused->isEnabled())
                focused->click();
            return true;
        }
        if (m_round.nextAllowed() && !m_round.startHidden())
            m_startButton->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Options -------------------------------------------------------------------------------

void ScriptureWindow::onPlayersChosen(int index)
{
    m_round.choosePlayers(index);
    m_playerCountOptions[std::size_t(index)]->setForeColor(paletteColor(Palette::Black));
    render();
}

void ScriptureWindow::onPlayerOptionChosen(int index)
{
    m_round.choosePlayerOption(index);
    m_playerOptionButtons[std::size_t(index)]->setForeColor(paletteColor(Palette::Black));
    render();
    focusStart();
}

void ScriptureWindow::onDifficultyChosen(int index)
{
    m_round.chooseDifficulty(index);
    const bool selfGraded = m_round.selfGraded();
    render();
    m_difficultyOptions[std::size_t(selfGraded ? 1 : 0)]->setForeColor(
        paletteColor(Palette::Black));
    m_question->showDifficulty(selfGraded,
                               QStringLiteral("Questions Will Be Displayed in This Panel"));
}

void ScriptureWindow::onLevelChosen(int index)
{
    m_round.chooseLevel(index);
    m_actions.checkLevel(index);
}

void ScriptureWindow::onDiscussionChosen(int index)
{
    play(m_round.selectDiscussion(index));
}

void ScriptureWindow::onPrincipleChosen(int index)
{
    play(m_round.jumpToPrinciple(index));
}

void ScriptureWindow::resetScores()
{
    m_round.resetScores();
    m_playerCountOptions[0]->setChecked(true);
    m_playerCountOptions[0]->setForeColor(paletteColor(Palette::Black));
    render();
    m_difficultyOptions[0]->select();
    m_playerOptionButtons[0]->select();
}

// ---- The play ------------------------------------------------------------------------------

void ScriptureWindow::startNextQuestion()
{
    m_focusHolder->setFocus();
    play(m_round.startNextQuestion(*m_ctx.services.random, m_ctx.folder));
}

void ScriptureWindow::evaluateChoice(int index)
{
    play(m_round.choose(index));
}

void ScriptureWindow::revealAnswer()
{
    play(m_round.revealAnswer());
}

void ScriptureWindow::selfScoreAnswer(int index)
{
    play(m_round.giveVerdict(index));
}

} // namespace korvel::scripture
