/*
 * Runs the word scrambler window: it loads the word file, wires its controls and turns each
 * command into a call on the ScramblerRound, whose returned effects play() carries out before
 * redrawing. Construction builds the controls, then the menus, whose side buttons need the menu
 * actions, then loads. The option buttons share a guard: guardedSelect marks ScratchText with "1"
 * while it selects, and consumeGuard makes a click signalled under that mark skip the option's
 * setter. Typing reaches the round through the event filter on the two attempt buttons, and a
 * QTimer drives the countdown.
 */
#include "ScramblerWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/PanelColorSetting.h"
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

void ScramblerWindow::wireControls()
{
    countdownTimer = new QTimer(this);
    countdownTimer->setObjectName(QStringLiteral("Timer1"));
    // Each timeout is one second of the countdown, handed to the round as a tick.
    connect(countdownTimer, &QTimer::timeout, this, &ScramblerWindow::timerTick);

    connect(startButton, &QPushButton::clicked, this, &ScramblerWindow::startNext);
    connect(checkButton, &QPushButton::clicked, this, &ScramblerWindow::checkAttempt);
    connect(exitCommand, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    for (Command3D* c : {firstAttemptButton, secondAttemptButton})
        connect(c, &QPushButton::clicked, this, [this] {
            if (m_round.wordInPlay())
                checkAttempt();
        });
    // Option buttons pass their 0-based index to the setter, unless the click comes from
    // guardedSelect.
    auto guarded = [this](auto& options, void (ScramblerWindow::*setter)(int)) {
        for (OptionButton* o : options)
            connect(o, &OptionButton::optionClicked, this, [this, o, setter] {
                if (!consumeGuard())
                    (this->*setter)(o->index());
            });
    };
    guarded(playerOptions, &ScramblerWindow::setPlayers);
    guarded(timerOptions, &ScramblerWindow::setScramblerTimer);
    guarded(levelOptions, &ScramblerWindow::setDifficultyLevel);
    guarded(turnOptions, &ScramblerWindow::setPlayerOption);
    connect(helpDisplayBox, &QCheckBox::clicked, this, [this](bool on) {
        m_round.setHelpDisplay(on);
        render();
        // Focus returns to the attempt being typed, so keys keep reaching the event filter.
        focusAfterCheckBox();
    });
    connect(viewPanelsBox, &QCheckBox::clicked, this, [this](bool on) {
        m_round.setPanelsShown(on);
        render();
        focusAfterCheckBox();
    });
}

void ScramblerWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({launch::WordScrambler});
    statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
    m_round.chooseWordFile(ScramblerRound::WordFile::Gospel);
    // The first pass reads the Gospel file just chosen from the application's folder.
    loadScrambleWords(true);
    m_round.setHelpDisplay(false);
    m_round.setPanelsShown(true);
    // The game and the options are set up a second time, from the words already read; a file
    // that did not load reports its error again.
    loadScrambleWords(false);
    // The group, timer, gauge, marker and score panels take the window colour of the player option
    // frame; the scrambled word and the options panel take the default colour.
    const QColor face = turnFrame->palette().color(QPalette::Window);
    for (Panel3D* p : groupPanels)
        p->setBackColor(face);
    scrambledPanel->setBackColor(defaultColor());
    optionsPanel->setBackColor(defaultColor());
    for (Panel3D* p : {timerPanel, wordsUsedPanel, accuracyBar, markerPanel, typeMarker})
        p->setBackColor(face);
    for (int i = 0; i < 4; ++i) {
        scoreValues[std::size_t(i)]->setBackColor(face);
        scoreBoxes[std::size_t(i)]->setBackColor(face);
    }
    loadFrameEnd();
    // An unusable record colours only the inner panel; the band keeps its design colour.
    if (PanelColorSetting::parse(m_ctx.settings.readString(colorSlot())).kind ==
        PanelColorSetting::Kind::Fallback)
        contentPanel->setBackColor(colorFromVb(0xB8C088));
}

void ScramblerWindow::activate()
{
    centerContentPanel();
    // The gauge is centred in its panel and nudged 30 twips right. The label goes just under it,
    // at 96.5% of the gauge's height, so a 50 px gauge puts the label 48 px below the gauge's top,
    // slightly over its lower edge.
    wordsUsedGauge->move(wordsUsedPanel->width() / 2 - wordsUsedGauge->width() / 2 + twipsToPx(30),
                         wordsUsedGauge->y());
    wordsUsedLabel->setGeometry(wordsUsedGauge->x(),
                                wordsUsedGauge->y() + qRound(0.965 * wordsUsedGauge->height()),
                                wordsUsedGauge->width(), wordsUsedLabel->height());
    wallpaper()->setGeometry(rect());
    m_round.windowActivated();
    render();
    // The content panel, hidden when built, is shown only after the round is drawn.
    contentPanel->show();
    focusStart();
    shared::pointerNormal(m_ctx);
    closeIfLoadFailed();
}

void ScramblerWindow::resetActivityState()
{
    // A switch of the word file runs this too: a panel colour chosen before it is still asked
    // about when the window closes, so the frame's reset of the colour marks is left out.
    m_ctx.state.ActivityMode = 0;
    // Clearing ScratchText also drops any guard mark that guardedSelect left.
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_round.reset();
    if (countdownTimer)
        countdownTimer->stop();
}

void ScramblerWindow::unload()
{
    // The countdown is stopped before the frame's own unload runs.
    countdownTimer->stop();
    ActivityFrame::unload();
    m_round.forgetDisplayOptions();
}

bool ScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == firstAttemptButton || watched == secondAttemptButton) &&
        event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab pass on unfiltered, so focus can still move between controls.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        if (key->key() == Qt::Key_Backspace) {
            // Backspace is sent as code 8, the backspace character the game's typeKey removes a
            // letter on.
            typeAttemptKey(8);
            return true;
        }
        const QString text = key->text();
        // Only a single printable character (code 32 or above) is typed and consumed; other keys
        // fall through to the frame's filter.
        if (text.size() == 1 && text.at(0).unicode() >= 32) {
            typeAttemptKey(text.at(0).unicode());
            return true;
        }
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool ScramblerWindow::consumeGuard()
{
    // The mark is one-shot: the first click that finds it clears it, so only one handler is
    // skipped.
    if (m_ctx.state.ScratchText != QLatin1String("1"))
        return false;
    m_ctx.state.ScratchText.clear();
    return true;
}

void ScramblerWindow::guardedSelect(OptionButton* option)
{
    // The mark is held only for the duration of select() and is cleared afterwards even if no
    // click consumed it.
    m_ctx.state.ScratchText = QStringLiteral("1");
    option->select();
    m_ctx.state.ScratchText.clear();
}

void ScramblerWindow::showSelected(OptionButton* option)
{
    // An option that is already selected is left alone, so nothing is signalled.
    if (!option->isChecked())
        guardedSelect(option);
}

// ---- Words --------------------------------------------------------------------------------

// The game and the options reset, then the levels filled from the word file (read afresh when
// `readFile`) or its load error reported.
void ScramblerWindow::loadScrambleWords(bool readFile)
{
    // The reset comes first, so the words go into a cleared round with the timer stopped.
    resetActivityState();
    if (readFile)
        m_round.readWordFile(m_ctx.folder);
    play(m_round.loadWords());
}

void ScramblerWindow::switchWordFile(int choice)
{
    // Menu choice 1 is Other Words; any other value means Gospel Words.
    const auto file =
        choice == 1 ? ScramblerRound::WordFile::Other : ScramblerRound::WordFile::Gospel;
    if (m_round.chooseWordFile(file))
        loadScrambleWords(true);
    else
        render(); // the menu item's own check mark undone
}

// ---- Commands -------------------------------------------------------------------------------

void ScramblerWindow::startNext()
{
    // The status caption is applied before the round's effects play.
    applyStatusCaption();
    play(m_round.startNext(*m_ctx.services.random));
}

void ScramblerWindow::typeAttemptKey(char16_t key)
{
    play(m_round.pressKey(key));
}

void ScramblerWindow::checkAttempt()
{
    play(m_round.checkAttempt());
}

void ScramblerWindow::timerTick()
{
    play(m_round.tick());
}

void ScramblerWindow::play(const ScramblerEffects& list)
{
    // Effects of the window's own kinds go to the apply overloads; the final render then draws the
    // round as it stands after all of them.
    applyEffects(*this, list, [this](const auto& own) { apply(own); });
    render();
}

void ScramblerWindow::apply(const scrambler::AskSeconds&)
{
    // The word is on screen while the box asks.
    render();
    const QString answer = m_ctx.services.inputBox->ask(
        {QStringLiteral("Timer will count down to Zero(0) and then check your Word, please "
                        "enter number of Seconds (Between 3 and 30)."),
         QStringLiteral("Timer Option"), QString(), std::nullopt});
    // The round receives the answer text as it came back, and its effects play like any command's,
    // nested inside the current play.
    play(m_round.answerSeconds(answer));
}

void ScramblerWindow::apply(const scrambler::Draw& effect)
{
    render(effect.view);
}

void ScramblerWindow::apply(const scrambler::Focus& effect)
{
    switch (effect.to) {
    case scrambler::KeysTo::FirstAttempt:
        firstAttemptButton->setFocus();
        break;
    case scrambler::KeysTo::SecondAttempt:
        secondAttemptButton->setFocus();
        break;
    case scrambler::KeysTo::Start:
        focusStart();
        break;
    }
}

// ---- Options ------------------------------------------------------------------------------

void ScramblerWindow::setPlayers(int index)
{
    // Indexes 0..3 from the option buttons or the Players menu become 1..4 players; the "&3" item,
    // for example, passes 2.
    m_round.setPlayers(std::clamp(index, 0, 3) + 1);
    render();
}

void ScramblerWindow::setPlayerOption(int option)
{
    m_round.setPlayerOption(option);
    render();
    focusStart();
}

void ScramblerWindow::setDifficultyLevel(int index)
{
    // Levels use the same mapping: index 0..5 becomes level 1..6, and out-of-range indexes are
    // clamped.
    m_round.setLevel(std::clamp(index, 0, 5) + 1);
    render();
}

void ScramblerWindow::setScramblerTimer(int index)
{
    // Only index 1, the On button, switches the countdown on.
    m_round.setTimerOn(index == 1);
    render();
}

void ScramblerWindow::focusAfterCheckBox()
{
    // An attemptTyping of 1 or 2 names the first or second attempt; any other value sends focus to
    // Start.
    if (m_round.attemptTyping() == 1)
        firstAttemptButton->setFocus();
    else if (m_round.attemptTyping() == 2)
        secondAttemptButton->setFocus();
    else
        focusStart();
}

} // namespace korvel::wordgames
