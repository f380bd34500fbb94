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
const QString kGospelCaption = QStringLiteral("Vivadu Vuru Zuvadodav");
const QString kOtherCaption = QStringLiteral("Word Scrambler");

// The help and information lines as designed, and the least size a long line shrinks to.
constexpr double kLineWidthTwips = 8010;
constexpr double kLineHeightTwips = 935;
constexpr double kLinePoints = 18;
constexpr double kLineFloorPoints = 10;

// The scrambled word and the attempts as designed. A word may have 30 characters, which the
// design sizes fit only up to about 14: longer ones take smaller letters, on one line, since
// every blank of a scramble counts.
constexpr double kWordWidthTwips = 4950;
constexpr double kWordHeightTwips = 1037;
constexpr double kWordPoints = 24;
constexpr double kAttemptWidthTwips = 4715;
constexpr double kAttemptHeightTwips = 601;
constexpr double kAttemptPoints = 18;
constexpr double kWordFloorPoints = 6;

// How much larger than designed the window's elastic scaling shows `w` in this display.
double displayScale(const QWidget* w, double designWidthTwips, double designHeightTwips)
{
    const QSize design = twipsSize(designWidthTwips, designHeightTwips);
    return std::min(std::max(1.0, double(w->width()) / design.width()),
                    std::max(1.0, double(w->height()) / design.height()));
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

void ScramblerWindow::wireControls()
{
    countdownTimer = new QTimer(this);
    countdownTimer->setObjectName(QStringLiteral("Timer1"));
    connect(countdownTimer, &QTimer::timeout, this, &ScramblerWindow::timerTick);

    connect(startButton, &QPushButton::clicked, this, &ScramblerWindow::startNext);
    connect(checkButton, &QPushButton::clicked, this, &ScramblerWindow::checkAttempt);
    connect(exitCommand, &QPushButton::clicked, this, &ActivityFrame::exitActivity);
    for (Command3D* c : {firstAttemptButton, secondAttemptButton})
        connect(c, &QPushButton::clicked, this, [this] {
            if (m_round.wordInPlay())
                checkAttempt();
        });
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
        m_actions.helpDisplay->setChecked(on);
        m_round.setHelpDisplay(on);
        showHelpLine(m_round.helpDisplayText());
        focusAfterCheckBox();
    });
    connect(viewPanelsBox, &QCheckBox::clicked, this, [this](bool on) {
        m_actions.viewPanels->setChecked(on);
        wordsUsedPanel->setVisible(on);
        markerPanel->setVisible(on);
        if (!on)
            picturePanel->hide();
        m_round.setPanelsShown(on);
        focusAfterCheckBox();
    });
}

void ScramblerWindow::load()
{
    loadFrameStart();
    disableLauncherButtons(
        {launch::WordScrambler, launch::FamilyNamesEntry, launch::NewPresidentEntry});
    statusBar1()->setPanelText(1, QStringLiteral("Click Start to begin this activity"));
    m_round.chooseWordFile(ScramblerRound::WordFile::Gospel);
    setWindowTitle(kGospelCaption);
    loadScrambleWords(true);
    m_round.setHelpDisplay(false);
    m_round.setPanelsShown(true);
    viewPanelsBox->setChecked(true);
    m_actions.viewPanels->setChecked(true);
    wordsUsedPanel->show();
    markerPanel->show();
    // The game and the options are set up a second time, from the words already read; a file
    // that did not load reports its error again.
    loadScrambleWords(false);
    const QColor face = turnFrame->palette().color(QPalette::Window);
    for (Panel3D* p : groupPanels)
        p->setBackColor(face);
    loadPanelColor();
    // An unusable record colours only the inner panel; the band keeps its design colour.
    if (PanelColorSetting::parse(m_ctx.settings.readString(colorSlot())).kind ==
        PanelColorSetting::Kind::Fallback)
        contentPanel->setBackColor(colorFromVb(0xB8C088));
    scrambledPanel->setBackColor(defaultColor());
    optionsPanel->setBackColor(defaultColor());
    for (Panel3D* p : {timerPanel, wordsUsedPanel, accuracyBar, markerPanel, typeMarker})
        p->setBackColor(face);
    for (int i = 0; i < 4; ++i) {
        scoreValues[std::size_t(i)]->setBackColor(face);
        scoreBoxes[std::size_t(i)]->setBackColor(face);
    }
    redockSideToolbars();
}

void ScramblerWindow::activate()
{
    centerContentPanel();
    wordsUsedGauge->move(wordsUsedPanel->width() / 2 - wordsUsedGauge->width() / 2 + twipsToPx(30),
                         wordsUsedGauge->y());
    wordsUsedLabel->setGeometry(wordsUsedGauge->x(),
                                wordsUsedGauge->y() + qRound(0.965 * wordsUsedGauge->height()),
                                wordsUsedGauge->width(), wordsUsedLabel->height());
    wallpaper()->setGeometry(rect());
    placePlayerPanels();
    turnFrame->setEnabled(m_round.playerCount() > 1);
    contentPanel->show();
    focusStart();
    shared::pointerNormal(m_ctx);
    closeIfLoadFailed();
}

void ScramblerWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_round.reset();
    if (countdownTimer)
        countdownTimer->stop();
}

void ScramblerWindow::unload()
{
    countdownTimer->stop();
    ActivityFrame::unload();
    m_round.forgetDisplayOptions();
}

bool ScramblerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == firstAttemptButton || watched == secondAttemptButton) &&
        event->type() == QEvent::KeyPress) {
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

// The game and the options reset, then the levels filled from the word file (read afresh when
// `readFile`) or its load error reported.
void ScramblerWindow::loadScrambleWords(bool readFile)
{
    resetActivityState();
    guardedSelect(playerOptions[0]);
    setPlayers(0);
    guardedSelect(timerOptions[0]);
    setScramblerTimer(0);
    guardedSelect(levelOptions[0]);
    setDifficultyLevel(0);
    guardedSelect(turnOptions[0]);
    setPlayerOption(0);
    countdownTimer->stop();
    if (readFile)
        m_round.readWordFile(m_ctx.folder);
    play(m_round.loadWords());
    if (!m_round.loadFailed())
        updateWordsUsedGauge();
}

void ScramblerWindow::switchWordFile(int choice)
{
    const auto file =
        choice == 1 ? ScramblerRound::WordFile::Other : ScramblerRound::WordFile::Gospel;
    const bool changed = m_round.chooseWordFile(file);
    m_actions.gospelWords->setChecked(m_round.wordFile() == ScramblerRound::WordFile::Gospel);
    m_actions.otherWords->setChecked(m_round.wordFile() == ScramblerRound::WordFile::Other);
    if (!changed)
        return;
    setWindowTitle(choice == 0 ? kGospelCaption : kOtherCaption);
    m_actions.next->setVisible(false);
    m_actions.start->setVisible(true);
    startButton->setText(QStringLiteral("&Start"));
    m_actions.check->setEnabled(false);
    picturePanel->hide();
    loadScrambleWords(true);
}

void ScramblerWindow::updateWordsUsedGauge()
{
    wordsUsedLabel->setText(m_round.wordsUsedText());
    wordsUsedGauge->setValue(m_round.wordsUsedPercent());
}

// ---- Lines and attempts --------------------------------------------------------------------

void ScramblerWindow::setInfo(const QString& text, int paletteIndex)
{
    infoLine->setForeColor(paletteColor(paletteIndex));
    showFittedLine(infoLine, text);
}

void ScramblerWindow::showHelpLine(const QString& text)
{
    showFittedLine(helpLine, text);
}

void ScramblerWindow::showFittedLine(Panel3D* panel, const QString& text)
{
    // The line's own size as the window's elastic scaling gives it in this display; from there a
    // text too long for its panel takes a smaller size, down to the floor.
    const double scale = displayScale(panel, kLineWidthTwips, kLineHeightTwips);
    showFittedCaption(panel, text, kLinePoints * scale, kLineFloorPoints * scale);
}

void ScramblerWindow::showScrambled(const QString& text)
{
    const double scale = displayScale(scrambledPanel, kWordWidthTwips, kWordHeightTwips);
    QFont font = scrambledPanel->font();
    font.setPointSizeF(oneLinePoints(font, text, panelCaptionWidth(*scrambledPanel),
                                     kWordPoints * scale, kWordFloorPoints * scale));
    scrambledPanel->setWordWrap(false);
    scrambledPanel->setFont(font);
    scrambledPanel->setCaption(text);
}

void ScramblerWindow::showAttempt(Command3D* button, const QString& text)
{
    // While a word is played both attempts take the size its letters need, and a typed text of
    // wider letters a smaller one still: the right word keeps one size as it is typed.
    const double scale = displayScale(button, kAttemptWidthTwips, kAttemptHeightTwips);
    const int width = buttonCaptionWidth(*button);
    QFont font = button->font();
    double points = kAttemptPoints * scale;
    const double floor = kWordFloorPoints * scale;
    if (m_round.wordInPlay())
        points = oneLinePoints(font, m_round.word(), width, points, floor);
    font.setPointSizeF(oneLinePoints(font, text, width, points, floor));
    button->setFont(font);
    // Every typed character shows as it stands, "&" too.
    button->setText(QString(text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

void ScramblerWindow::resetAttemptButtons()
{
    for (Command3D* c : {firstAttemptButton, secondAttemptButton})
        c->setForeColor(paletteColor(0));
    showAttempt(firstAttemptButton, QStringLiteral("First Attempt"));
    showAttempt(secondAttemptButton, QStringLiteral("Second Attempt"));
}

void ScramblerWindow::startNext()
{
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
    applyEffects(*this, list, [this](const auto& own) { carryOut(own); });
}

// Start/Next, until the word is drawn: the options close while a word is played.
void ScramblerWindow::carryOut(const scrambler::BeginWord& effect)
{
    typeMarker->show();
    typeMarker->move(typeMarker->x(), int(0.11 * markerPanel->height()));
    if (effect.hidePicture)
        picturePanel->hide();
    turnFrame->setEnabled(false);
    setOptionsOpen(false);
    m_actions.playerOption->setEnabled(false);
    m_actions.start->setVisible(false);
    m_actions.next->setVisible(true);
    resetAttemptButtons();
    showAttempt(firstAttemptButton, QString());
    showScrambled(QString());
    infoLine->setCaption(QString());
    helpLine->setCaption(QString());
}

void ScramblerWindow::setOptionsOpen(bool open)
{
    for (Frame3D* f : optionFrames)
        f->setEnabled(open);
    for (QAction* a : {m_actions.files, m_actions.timer, m_actions.players, m_actions.level})
        a->setEnabled(open);
}

void ScramblerWindow::carryOut(const scrambler::NoWords&)
{
    setOptionsOpen(true);
    typeMarker->hide();
}

void ScramblerWindow::carryOut(const scrambler::LevelChanged&)
{
    guardedSelect(levelOptions[std::size_t(m_round.level() - 1)]);
    setDifficultyLevel(m_round.level() - 1);
}

void ScramblerWindow::carryOut(const scrambler::ShowWord& effect)
{
    if (!effect.playersCaption.isEmpty())
        scoresPanel()->setCaption(effect.playersCaption);
    showScrambled(m_round.scrambled());
    carryOut(scrambler::FrameAttempt{1});
    startButton->setEnabled(false);
    m_actions.next->setEnabled(false);
    checkButton->setEnabled(true);
    m_actions.check->setEnabled(true);
    showAttempt(firstAttemptButton, QString());
    showAttempt(secondAttemptButton, QStringLiteral("Second Attempt"));
}

void ScramblerWindow::carryOut(const scrambler::AskSeconds&)
{
    const QString answer = m_ctx.services.inputBox->ask(
        {QStringLiteral("Timer will count down to Zero(0) and then check your Word, please "
                        "enter number of Seconds (Between 3 and 30)."),
         QStringLiteral("Timer Option"), QString(), std::nullopt});
    play(m_round.answerSeconds(answer));
}

void ScramblerWindow::carryOut(const scrambler::TimerRefused&)
{
    timerLabel->clear();
    showTimerOption();
    m_actions.timer->setEnabled(false);
}

void ScramblerWindow::carryOut(const scrambler::BeginAttempts& effect)
{
    firstAttemptButton->setFocus();
    timerLabel->clear();
    if (!effect.timed) {
        optionFrames[TimerFrame]->setEnabled(false);
        return;
    }
    timerPanel->setFloodPercent(100);
    countdownTimer->start(1000);
}

void ScramblerWindow::carryOut(const scrambler::StopTimer&)
{
    countdownTimer->stop();
}

void ScramblerWindow::carryOut(const scrambler::TimerLabel& effect)
{
    timerLabel->setText(effect.text);
}

void ScramblerWindow::carryOut(const scrambler::TimerBar& effect)
{
    timerPanel->setFloodPercent(effect.percent);
}

void ScramblerWindow::carryOut(const scrambler::Info& effect)
{
    setInfo(effect.text, effect.color);
}

void ScramblerWindow::carryOut(const scrambler::HelpLine& effect)
{
    showHelpLine(effect.text);
}

void ScramblerWindow::carryOut(const scrambler::ClearInfo&)
{
    infoLine->setCaption(QString());
}

void ScramblerWindow::carryOut(const scrambler::WordReady&)
{
    startButton->setText(QStringLiteral("&Next"));
    updateWordsUsedGauge();
}

void ScramblerWindow::carryOut(const scrambler::ShowTyped&)
{
    showAttempt(m_round.attemptState() == 1 ? firstAttemptButton : secondAttemptButton,
                m_round.typed());
}

void ScramblerWindow::carryOut(const scrambler::MarkAttempt& effect)
{
    (effect.attempt == 1 ? firstAttemptButton : secondAttemptButton)
        ->setForeColor(paletteColor(effect.color));
}

void ScramblerWindow::carryOut(const scrambler::FrameAttempt& effect)
{
    const QColor white = colorFromVb(0xFFFFFF);
    const QColor grey = colorFromVb(0xC0C0C0);
    firstAttemptFrame->setBackColor(effect.attempt == 1 ? white : grey);
    secondAttemptFrame->setBackColor(effect.attempt == 2 ? white : grey);
}

void ScramblerWindow::carryOut(const scrambler::SecondAttempt&)
{
    showAttempt(secondAttemptButton, QString());
    typeMarker->move(typeMarker->x(), int(0.62 * markerPanel->height()));
    secondAttemptButton->setFocus();
}

void ScramblerWindow::carryOut(const scrambler::ShowPicture&)
{
    picturePanel->setCaption(QString());
    picturePanel->show();
}

void ScramblerWindow::carryOut(const scrambler::PlayersCaption& effect)
{
    scoresPanel()->setCaption(effect.text);
}

void ScramblerWindow::carryOut(const scrambler::Score& effect)
{
    Panel3D* box = scoreValues[std::size_t(effect.player - 1)];
    box->show();
    box->setCaption(QStringLiteral(" ") + QString::number(m_round.score(effect.player)));
    if (m_round.playerCount() == 1 && m_round.possiblePoints() > 0)
        carryOut(scrambler::AccuracyBar{});
}

void ScramblerWindow::carryOut(const scrambler::AccuracyBar&)
{
    accuracyBar->setFloodPercent(m_round.accuracy());
}

void ScramblerWindow::carryOut(const scrambler::EndWord&)
{
    checkButton->setEnabled(false);
    m_actions.check->setEnabled(false);
    countdownTimer->stop();
    setOptionsOpen(true);
    startButton->setEnabled(true);
    m_actions.next->setEnabled(true);
    typeMarker->hide();
    focusStart();
}

void ScramblerWindow::carryOut(const scrambler::PassTurn&)
{
    const int player = m_round.currentPlayer();
    for (int i = 0; i < 4; ++i)
        scoreBoxes[std::size_t(i)]->setEnabled(i == player - 1);
    scoreValues[std::size_t(player - 1)]->setEnabled(true);
}

void ScramblerWindow::carryOut(const scrambler::OpenPlayerOption&)
{
    turnFrame->setEnabled(true);
    m_actions.playerOption->setEnabled(true);
}

// ---- Options ------------------------------------------------------------------------------

void ScramblerWindow::placePlayerPanels()
{
    const double W = pxToTwips(scoresPanel()->width());
    const double H = pxToTwips(scoresPanel()->height());
    auto at = [](Panel3D* p, double l, double t) { p->move(twipsToPx(l), twipsToPx(t)); };
    const double ph = pxToTwips(scoreBoxes[0]->height());
    const double pw = pxToTwips(scoreBoxes[0]->width());
    if (m_round.playerCount() <= 1) {
        at(scoreBoxes[0], 0.27 * W, 0.14 * H);
        at(scoreBoxes[1], 0.27 * W, 0.14 * H + ph + 15);
    } else {
        const double l = 0.045 * W, t = 0.2 * W;
        at(scoreBoxes[0], l, t);
        at(scoreBoxes[1], l + pw - 15, t);
        at(scoreBoxes[2], l, t + ph - 15);
        at(scoreBoxes[3], l + pw - 15, t + ph - 15);
    }
}

void ScramblerWindow::setPlayers(int index)
{
    index = std::clamp(index, 0, 3);
    m_round.setPlayers(index + 1);
    const int count = index + 1;
    picturePanel->hide();
    for (int i = 0; i < 4; ++i)
        m_actions.playerCounts[std::size_t(i)]->setChecked(i == index);
    accuracyBar->setFloodPercent(0);
    startButton->setText(QStringLiteral("&Start"));
    m_actions.next->setVisible(false);
    m_actions.start->setVisible(true);
    showScrambled(QStringLiteral("Scrambled Word"));
    resetAttemptButtons();
    helpLine->setCaption(QString());
    infoLine->setCaption(QString());
    scoreBoxes[0]->setEnabled(true);
    for (int i : {2, 3}) {
        scoreBoxes[std::size_t(i)]->hide();
        scoreValues[std::size_t(i)]->hide();
    }
    scoreValues[0]->setCaption(QString());
    scoreValues[1]->setCaption(QString());
    placePlayerPanels();
    turnFrame->setEnabled(count > 1);
    for (OptionButton* o : turnOptions)
        o->setEnabled(count > 1);
    m_actions.playerOption->setEnabled(count > 1);
    if (count == 1) {
        scoreBoxes[0]->setCaption(QStringLiteral("Score"));
        scoreBoxes[1]->setCaption(QStringLiteral("Accuracy"));
        scoreBoxes[1]->setEnabled(true);
        scoreBoxes[1]->show();
        accuracyBar->show();
        scoreValues[1]->hide();
        scoresPanel()->setCaption(QString());
    } else {
        for (int i = 0; i < count; ++i)
            scoreBoxes[std::size_t(i)]->show();
        scoreBoxes[0]->setCaption(QStringLiteral("Player 1"));
        scoreBoxes[1]->setCaption(QStringLiteral("Player 2"));
        scoreBoxes[1]->setEnabled(false);
        scoreValues[1]->show();
        accuracyBar->hide();
        scoresPanel()->setCaption(QStringLiteral("Player 1 Starts"));
    }
    scoreBoxes[2]->setEnabled(false);
    scoreBoxes[3]->setEnabled(false);
}

void ScramblerWindow::setPlayerOption(int option)
{
    m_round.setPlayerOption(option);
    m_actions.nextPlayer->setChecked(option == 1);
    m_actions.untilWrong->setChecked(option != 1);
    focusStart();
}

void ScramblerWindow::setDifficultyLevel(int index)
{
    index = std::clamp(index, 0, 5);
    m_round.setLevel(index + 1);
    if (!m_round.wordInPlay()) {
        showScrambled(QStringLiteral("Scrambled Word"));
        helpLine->setCaption(QString());
        setInfo(QStringLiteral("Information Panel"), 10);
        resetAttemptButtons();
        picturePanel->hide();
    }
    for (int i = 0; i < 6; ++i)
        m_actions.levels[std::size_t(i)]->setChecked(i == index);
    updateWordsUsedGauge();
    wordsUsedPanel->setCaption(QStringLiteral("Level %1").arg(index + 1) + QChar(13) +
                               QStringLiteral("Words Used"));
}

void ScramblerWindow::setScramblerTimer(int index)
{
    m_round.setTimerOn(index == 1);
    timerLabel->clear();
    showTimerOption();
}

void ScramblerWindow::showTimerOption()
{
    const bool on = m_round.countdown().option == ScramblerCountdown::Timed;
    timerPanel->setVisible(on);
    m_actions.timer->setChecked(on);
    guardedSelect(timerOptions[on ? 1 : 0]);
}

void ScramblerWindow::focusAfterCheckBox()
{
    if (m_round.attemptTyping() == 1)
        firstAttemptButton->setFocus();
    else if (m_round.attemptTyping() == 2)
        secondAttemptButton->setFocus();
    else
        focusStart();
}
} // namespace korvel::wordgames
