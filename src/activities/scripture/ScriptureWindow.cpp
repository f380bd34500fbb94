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

void ScriptureWindow::apply(const ScriptureEffects& fx)
{
    draw();
    applyEffects(*this, fx, [this](const auto& own) { applyOwn(own); });
}

void ScriptureWindow::applyOwn(const show::Placeholders&)
{
    for (Panel3D* p : m_question->answers())
        p->setCaption(QString());
    m_question->overflow()->hide();
    m_question->question()->setCaption(QStringLiteral("Scripture Will Be Displayed In This Panel"));
    m_question->reveal()->setCaption(
        QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
}

void ScriptureWindow::applyOwn(const show::Reference& reference)
{
    m_question->reveal()->setCaption(reference.text);
}

void ScriptureWindow::applyOwn(const show::DrawPass&)
{
    m_question->info()->setForeColor(paletteColor(0));
    m_question->info()->setCaption(m_round.pointInfo());
    if (!m_round.selfGraded()) {
        m_question->setAnswersPlain();
        m_question->showAnswerGrid();
    }
    if (m_round.discussionMode())
        m_titlePanel->setFontSize(12);
    if (m_ctx.state.DisplayMode == 9)
        m_titlePanel->setFontSize(8);
}

void ScriptureWindow::applyOwn(const show::Question& question)
{
    m_question->showLongQuestion(m_round.quiz().current().questionText, m_question->question()->x(),
                                 int(m_question->question()->width() * 0.9));
    if (question.choices)
        m_question->showChoices(m_round.quiz().current());
    else if (question.revealPrompt)
        m_question->reveal()->setCaption(QuestionPanel::revealPrompt());
}

void ScriptureWindow::applyOwn(const show::AnswerMarked& marked)
{
    if (marked.right)
        m_question->markRight(marked.index);
    else
        m_question->markWrong(marked.index, m_round.quiz().current());
}

void ScriptureWindow::applyOwn(const show::VerdictAsked&)
{
    m_question->askVerdict(m_round.quiz().current().correctAnswer);
}

void ScriptureWindow::applyOwn(const show::VerdictClosed&)
{
    m_question->closeVerdict(m_round.quiz().current().correctAnswer, QString());
}

void ScriptureWindow::applyOwn(const show::FocusStart&)
{
    focusStart();
}

void ScriptureWindow::applyOwn(const show::FocusDiscussion& focus)
{
    OptionButton* o = m_discussionOptions[std::size_t(focus.index)];
    if (!o->isHidden() && o->isVisible())
        o->setFocus();
}

void ScriptureWindow::applyOwn(const show::CloseAfterLoadError&)
{
    closeIfLoadFailed();
}

void ScriptureWindow::draw()
{
    // The review's state is the program's while the window is open.
    m_ctx.state.ReviewMode = m_round.reviewState();
    m_titlePanel->setCaption(m_round.title());
    drawScoreBoard();
    drawOptionAccess();
    drawDiscussions();

    m_startButton->setEnabled(m_round.nextAllowed());
    m_startButton->setText(m_round.buttonSaysNext() ? kNext : kStart);
    m_startButton->setHidden(m_round.startHidden());
    m_actions.next->setEnabled(m_round.nextItemEnabled());
    m_actions.start->setVisible(!m_round.nextItemShown());
    m_actions.next->setVisible(m_round.nextItemShown());
    m_actions.showVerdictItems(m_round.verdictItemsShown());
}

void ScriptureWindow::drawScoreBoard()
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

void ScriptureWindow::drawOptionAccess()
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

void ScriptureWindow::drawDiscussions()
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
            o->setForeColor(paletteColor(i == list.marked ? 0 : 15));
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
        apply(m_round.loadBanks(m_ctx.folder));
        if (*mode.icon)
            loadIcon(QString::fromLatin1(mode.icon));
    } else if (set == DiscussionSet) {
        disableLauncherButtons({launch::DiscussionScripturesActivity});
        apply(m_round.loadBanks(m_ctx.folder));
        loadIcon(QStringLiteral("45.ico"));
    }
}

// The discussions' review shows the principle list in place of the play's options and scores.
void ScriptureWindow::setUpReview()
{
    toolbar1()->setButtonEnabled(23, true);
    m_frame.servesSoundDialog = false;
    disableLauncherButtons({launch::DiscussionScripturesReview, launch::SoundInformation});
    // Neither the menu nor the side button offers the sound dialog.
    m_actions.sound->setEnabled(false);
    loadIcon(QStringLiteral("43.ico"));
    m_actions.allDiscussions->setVisible(false);
    hideGameMenus();
    m_difficultyOptions[1]->select();
    m_question->info()->hide();
    m_scoreArea->hide();
    m_playersArea->hide();
    m_difficultyArea->hide();
    m_discussionOptions[6]->hide();
    m_playersFrame->hide();
    m_difficultyFrame->hide();
    apply(m_round.beginReview());
}

void ScriptureWindow::load()
{
    ProgramState& s = m_ctx.state;
    loadFrameStart();

    if (s.DiscussionMode == 1) {
        m_titlePanel->setGeometry(twipsRect(2030, 100, 5435, 580));
        s.ScriptureSet = DiscussionSet;
        m_actions.level->setVisible(false);
        m_actions.discussion->setVisible(true);
    }

    loadModeBanks();

    if (s.DiscussionMode == 1) {
        m_levelFrame->hide();
        m_discussionOptions[0]->select();
    } else {
        m_discussionFrame->hide();
        m_levelOptions[0]->select();
    }

    resetScores();

    const bool review = m_round.inReview() && m_round.discussionMode();
    if (review)
        setUpReview();
    else
        m_principleArea->hide();

    if (review) {
        apply(m_round.showPlaceholders());
        m_actions.sound->setVisible(false);
        m_actions.exitSeparator->setVisible(false);
    }

    m_actions.panelPicture->setVisible(false);
    m_actions.panelColor->setEnabled(true);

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

void ScriptureWindow::hideGameMenus()
{
    for (QAction* a :
         {m_actions.players, m_actions.playerOption, m_actions.gameSeparator, m_actions.difficulty})
        a->setVisible(false);
}

// The Players option `index` and its menu item show the choice.
void ScriptureWindow::showPlayersChosen(int index)
{
    m_playerCountOptions[std::size_t(index)]->setForeColor(paletteColor(0));
    const int count = m_round.scores().playerCount();
    for (std::size_t k = 0; k < m_actions.playerCounts.size(); ++k)
        m_actions.playerCounts[k]->setChecked(int(k) == count - 1);
}

void ScriptureWindow::onPlayersChosen(int index)
{
    m_round.choosePlayers(index);
    showPlayersChosen(index);
    draw();
}

void ScriptureWindow::onPlayerOptionChosen(int index)
{
    m_round.choosePlayerOption(index);
    m_playerOptionButtons[std::size_t(index)]->setForeColor(paletteColor(0));
    focusStart();
    m_actions.untilWrong->setChecked(index == 0);
    m_actions.nextPlayer->setChecked(index == 1);
}

void ScriptureWindow::onDifficultyChosen(int index)
{
    m_round.chooseDifficulty(index);
    const bool selfGraded = m_round.selfGraded();
    m_actions.checkDifficulty(selfGraded);
    m_difficultyOptions[std::size_t(selfGraded ? 1 : 0)]->setForeColor(paletteColor(0));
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
    apply(m_round.selectDiscussion(index));
}

void ScriptureWindow::onPrincipleChosen(int index)
{
    apply(m_round.jumpToPrinciple(index));
}

void ScriptureWindow::resetScores()
{
    m_round.resetScores();
    m_playerCountOptions[0]->setChecked(true);
    showPlayersChosen(0);
    draw();
    m_difficultyOptions[0]->select();
    m_playerOptionButtons[0]->select();
}

// ---- The play ------------------------------------------------------------------------------

void ScriptureWindow::startNextQuestion()
{
    m_focusHolder->setFocus();
    apply(m_round.startNextQuestion(*m_ctx.services.random, m_ctx.folder));
}

void ScriptureWindow::evaluateChoice(int index)
{
    apply(m_round.choose(index));
}

void ScriptureWindow::revealAnswer()
{
    apply(m_round.revealAnswer());
}

void ScriptureWindow::selfScoreAnswer(int index)
{
    apply(m_round.giveVerdict(index));
}

} // namespace korvel::scripture
