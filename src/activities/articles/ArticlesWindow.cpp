#include "ArticlesWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include "ArticlesWindowLayout.h"
#include "activities/articles/engine/ArticleHallOfFame.h"
#include "activities/quiz/QuizPrompts.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/PendingPaints.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/PanelColorSetting.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/NamedControls.h"
#include "widgets/StatusBar3.h"

namespace korvel::articles {

using namespace layout;

ArticlesWindow::ArticlesWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form64"), QStringLiteral("Label3"), QStringLiteral("Image5")},
                    parent)
{
    setWindowTitle(QStringLiteral("Articles of Faith"));
    buildControls();
    buildMenus();
    connectControls();
    load();
}

ArticlesWindow::~ArticlesWindow() = default;

void ArticlesWindow::load()
{
    loadFrameStart();
    disableLauncherButtons({launch::ArticlesOfFaith, launch::FamilyNamesEntry,
                            launch::NewPresidentEntry, launch::SoundInformation});
    m_roundTimer->stop();
    chooseOnePanel();
    loadFrameEnd();
    m_loaded = true;
    m_frame.restoresLauncherOnResize = true;
    render();
}

void ArticlesWindow::activate()
{
    centerContentPanel();
    if (m_twoPanelUpperHeight == 0) {
        // The upper container covers both panels from now on, as One Panel needs.
        m_twoPanelUpperHeight = UpperDesignHeight;
        m_onePanelUpperHeight = UpperDesignHeight + LowerDesignHeight - 15;
    }
    if (wallpaper()->isVisibleTo(this) || !wallpaper()->pixmap().isNull())
        wallpaper()->setGeometry(rect());
    shared::runEvents();
    m_contentPanel->show();
    render();
    if (m_round.startCaption() == StartCaption::Start)
        focusStart();
    shared::pointerNormal(m_ctx);
}

void ArticlesWindow::launcherRestoredAfterResize()
{
    if (m_round.startCaption() == StartCaption::Start && isActiveWindow())
        focusStart();
}

// --- Geometry ---

double ArticlesWindow::scaleX() const
{
    return double(m_contentPanel->width()) / twipsToPx(PlayWidth);
}

double ArticlesWindow::scaleY() const
{
    return double(m_contentPanel->height()) / twipsToPx(PlayHeight);
}

void ArticlesWindow::placeScaled(QWidget* w, int left, int top, int width, int height) const
{
    const QRect r = twipsRect(left, top, width, height);
    const double sx = scaleX();
    const double sy = scaleY();
    w->setGeometry(qRound(r.x() * sx), qRound(r.y() * sy), qRound(r.width() * sx),
                   qRound(r.height() * sy));
}

void ArticlesWindow::placeUpperPanel()
{
    const bool onePanel = m_round.option() != GameOption::TwoPanels;
    int height = UpperDesignHeight;
    if (onePanel && m_onePanelUpperHeight > 0)
        height = m_onePanelUpperHeight;
    else if (!onePanel && m_twoPanelUpperHeight > 0)
        height = m_twoPanelUpperHeight;
    placeScaled(m_upperPanelFrame, 60, 60, WordPanelWidth + 30, height);
    placeScaled(m_upperWordPanel, 15, 15, WordPanelWidth, height - 30);
}

DealGeometry ArticlesWindow::dealGeometry() const
{
    return {WordPanelWidth, PlayHeight};
}

// --- Game options ---

void ArticlesWindow::resetArticleGame()
{
    resetActivityState();
    m_orderOptions[0]->setChecked(true);
    m_report.clear();
    // The timer's last answer belongs to the game that ends here.
    m_timerAnswer.clear();
}

void ArticlesWindow::setupGameOption()
{
    const GameOption option = m_round.option();
    m_ctx.state.ActivityMode = qint16(option);
    m_round.clearClock();
    m_clockLabel->clear();
    m_timerGauge->setFloodPercent(0);
    if (m_round.timerChosen())
        m_timerOptions[0]->select();
    m_report.clear();
}

void ArticlesWindow::chooseOnePanel()
{
    resetArticleGame();
    m_round.chooseOnePanel();
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::chooseTwoPanels()
{
    if (m_round.option() == GameOption::TwoPanels) {
        render();
        return;
    }
    resetArticleGame();
    m_round.chooseTwoPanels();
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::enterWordEntryMode(EntryFilter filter)
{
    resetArticleGame();
    m_round.chooseEntryFilter(filter);
    m_ctx.state.ScratchText = QString::fromLatin1(entryFilterItem(filter)->text);
    setupGameOption();
    render();
    focusStart();
}

void ArticlesWindow::onWordsChosen(int index)
{
    m_round.setWordsPerBox(index + 1);
    render();
}

void ArticlesWindow::onModeChosen(int index)
{
    m_round.setMoveMode(index == 0 ? MoveMode::Click : MoveMode::Drag);
    render();
}

void ArticlesWindow::onOrderChosen(int index)
{
    m_round.setArticleOrder(ArticleOrder(index), *m_ctx.services.random);
    render();
}

void ArticlesWindow::showDisplayOptions()
{
    if (m_round.displayOptionsOpen()) {
        closeDisplayOptions();
        return;
    }
    m_round.showDisplayOptions();
    if (!m_round.displayOptionsOpen())
        return;
    render();
    m_displayOptionsOkButton->setFocus();
}

void ArticlesWindow::closeDisplayOptions()
{
    m_round.closeDisplayOptions();
    render();
    focusStart();
}

// --- Rounds ---

void ArticlesWindow::startArticleRound()
{
    statusBar1()->setPanelText(1, windowTitle());
    if (m_round.viewErrorsOpen()) {
        warn(Warning::CloseErrors);
        return;
    }
    closeArticleReport();
    const ArticleEffects list = m_round.pressStart();
    if (hasEffect<effects::Notice>(list) || hasEffect<DealReady>(list)) {
        play(list);
        return;
    }
    stopTimer();
    render();
    play(list);
    render();
}

void ArticlesWindow::dealRound()
{
    shared::pointerBusy(m_ctx);
    m_round.resetClock();
    quiz::RoundClock::Setup setup = quiz::RoundClock::Setup::NoTimer;
    if (m_round.timerChosen()) {
        m_clockLabel->clear();
        m_timerGauge->setFloodPercent(0);
        QString answer = m_timerAnswer;
        if (m_round.timerPromptDue()) {
            // The prompt shows over the emptied panels, not over the round before.
            render();
            paintPendingWindows();
            shared::pointerNormal(m_ctx);
            answer = quiz::askTimerAnswer(m_ctx, m_timerAnswer);
        }
        m_round.timerPromptAnswered();
        if (answer.trimmed().isEmpty()) {
            m_timerOptions[0]->select();
            m_round.refuseDeal();
            render();
            focusStart();
            shared::pointerNormal(m_ctx);
            return;
        }
        setup = m_round.startClock(answer);
        m_timerGauge->setFloodPercent(m_round.clock().startFill());
    }
    const bool countingDown = setup == quiz::RoundClock::Setup::CountDown;
    play(m_round.deal(*m_ctx.services.random, dealGeometry(), m_round.timerChosen(), countingDown));
    setWindowTitle(quoteCaption(m_round.articleNumber()));
    if (m_round.timerChosen())
        m_roundTimer->start(1000);
    render();
    if (m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else
        m_checkButton->setFocus();
    shared::runEvents();
    shared::pointerNormal(m_ctx);
}

void ArticlesWindow::checkOrContinue()
{
    const bool reportWasOpen = m_round.reportOpen();
    const ArticleEffects list = m_round.checkOrContinue();
    if (hasEffect<effects::Notice>(list)) {
        play(list);
        return;
    }
    if (!m_round.roundRunning())
        stopTimer();
    const bool reportOpened = !reportWasOpen && m_round.reportOpen();
    if (reportOpened)
        buildReportGrid();
    render();
    play(list);
    render();
    if (reportOpened)
        m_reportCloseButton->setFocus();
    if (m_round.checkCaption() == CheckCaption::Continue &&
        m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else if (m_round.keyboardShown() && m_round.option() == GameOption::WordEntry)
        focusFirstKey();
    else if (hasEffect<RoundRecorded>(list))
        focusStart();
}

void ArticlesWindow::warn(Warning warning)
{
    applyEffect(*this, directionsNotice(warning));
}

void ArticlesWindow::play(const ArticleEffects& list)
{
    applyEffects(*this, list, [this](const auto& own) { apply(own); });
}

void ArticlesWindow::apply(const DealReady&)
{
    dealRound();
}

// --- Timer ---

bool ArticlesWindow::timerRunning() const
{
    return m_roundTimer->isActive();
}

void ArticlesWindow::stopTimer()
{
    m_roundTimer->stop();
}

void ArticlesWindow::setTimerOption(int index)
{
    m_round.chooseTimer(index == 1);
    m_clockLabel->clear();
    m_timerGauge->setFloodPercent(0);
    render();
}

void ArticlesWindow::tickArticleTimer()
{
    const quiz::RoundClock::Tick tick = m_round.tickClock();
    m_clockLabel->setText(tick.label);
    if (tick.fill)
        m_timerGauge->setFloodPercent(*tick.fill);
    if (!tick.timedOut)
        return;
    stopTimer();
    if (m_round.timeOut())
        startArticleRound(); // the button reads "&End": the round ends as timed out
    render();
    focusStart();
}

// --- Word Entry ---

void ArticlesWindow::focusFirstKey()
{
    if (keyboardOnScreen())
        m_keyButtons[0]->setFocus();
}

void ArticlesWindow::typeKey(int index)
{
    const ArticleEffects list = m_round.typeKey(index);
    render();
    play(list);
    if (keyboardOnScreen())
        m_keyButtons[std::size_t(index)]->setFocus();
}

void ArticlesWindow::entryCommand(ArticleEffects (ArticleRound::*command)())
{
    const ArticleEffects list = (m_round.*command)();
    render();
    play(list);
    focusFirstKey();
}

// --- Colours ---

void ArticlesWindow::choosePanelColor(bool upper)
{
    Panel3D* panel = upper ? m_upperWordPanel : m_lowerWordPanel;
    bool& isDefault = upper ? m_upperDefault : m_lowerDefault;
    const MessageAnswer answer = shared::askColorChoice(m_ctx, QStringLiteral("Panel Color"));
    if (answer == MessageAnswer::Cancel)
        return;
    if (answer == MessageAnswer::Yes) {
        const auto chosen = m_ctx.services.colorDialog->chooseColor(panel->backColor());
        if (!chosen)
            return;
        panel->setBackColor(*chosen);
        isDefault = false;
    } else {
        panel->setBackColor(defaultColor());
        isDefault = true;
    }
    m_panelColorUnsaved = true;
    if (m_round.option() == GameOption::WordEntry)
        m_keyButtons[0]->setFocus();
}

void ArticlesWindow::loadPanelColor()
{
    const PanelColorSetting upper =
        PanelColorSetting::parse(m_ctx.settings.readString(records::ArticlesUpperColorSlot));
    const PanelColorSetting lower =
        PanelColorSetting::parse(m_ctx.settings.readString(records::ArticlesLowerColorSlot));
    m_upperWordPanel->setBackColor(upper.resolve(defaultColor(), UpperFallback));
    m_lowerWordPanel->setBackColor(lower.resolve(defaultColor(), LowerFallback));
    // A panel loaded as "Default" stays "Default" when only the other one changes.
    m_upperDefault = upper.kind == PanelColorSetting::Kind::Default;
    m_lowerDefault = lower.kind == PanelColorSetting::Kind::Default;
}

void ArticlesWindow::savePanelColors()
{
    // Both panels in one write: an interrupted save keeps the old pair whole.
    const bool saved = m_ctx.settings.writeStrings(
        records::ArticlesUpperColorSlot.file,
        {{records::ArticlesUpperColorSlot.record,
          PanelColorSetting::format(m_upperDefault, vbFromColor(m_upperWordPanel->backColor()))},
         {records::ArticlesLowerColorSlot.record,
          PanelColorSetting::format(m_lowerDefault, vbFromColor(m_lowerWordPanel->backColor()))}});
    shared::reportColorsSaved(m_ctx, saved);
}

void ArticlesWindow::resetActivityState()
{
    // The panel colour marks outlive a change of game option.
    m_ctx.state.ScratchText.clear();
    m_ctx.state.ScratchText2.clear();
    m_ctx.state.ActivityMode = 0;
}

void ArticlesWindow::unload()
{
    stopTimer();
    if (m_panelColorUnsaved) {
        const MessageAnswer answer =
            shared::messageBox(m_ctx, QStringLiteral("Color Changes"),
                               QStringLiteral("Save changes made to Panel Colors?"),
                               MessageIcon::Question, MessageButtons::YesNo);
        if (answer == MessageAnswer::Yes)
            savePanelColors();
    }
    resetActivityState();
    m_report.clear();
    m_hall.forget();
    m_twoPanelUpperHeight = 0;
    m_onePanelUpperHeight = 0;
    m_ctx.state.CorrectSoundForce = 0;
    m_panelColorUnsaved = false;
    resetLaunchVariables();
}

// --- Keys ---

QWidget* ArticlesWindow::cancelButton() const
{
    if (m_round.displayOptionsOpen())
        return m_displayOptionsOkButton;
    if (m_round.reportOpen())
        return m_reportCloseButton;
    return m_exitButton;
}

bool ArticlesWindow::windowKeyDown(QKeyEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    const int key = event->key();
    const bool onKeyboard = focus && m_keyboardPanel->isAncestorOf(focus);
    if (onKeyboard && m_round.option() == GameOption::WordEntry) {
        if (key == Qt::Key_Space)
            return true; // a key button's own Space click types nothing
        if (const auto action = mapEntryKey(key, event->modifiers())) {
            if (action->kind == EntryKeyAction::Backspace)
                entryCommand(&ArticleRound::backspace);
            else
                typeKey(action->keyIndex);
            return true;
        }
    }
    if (focus == m_startButton && m_round.option() == GameOption::WordEntry &&
        !keyboardOnScreen() && keyOnStartWarns(key, event->modifiers())) {
        warn(Warning::Continue);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        auto* button = qobject_cast<QPushButton*>(focus);
        if (button && button->isEnabled())
            button->click();
        else if (m_startButton->isEnabled() && !m_startButton->isHidden())
            m_startButton->click();
        return true;
    }
    if (key == Qt::Key_F2)
        return true;
    return ActivityFrame::windowKeyDown(event);
}

// --- Rendering ---

void ArticlesWindow::render()
{
    if (!m_loaded)
        return;
    const ArticleControls c = m_round.controls();
    m_lowerPanelFrame->setVisible(c.lowerPanel);
    placeUpperPanel();
    m_upperWordPanel->setCaption(m_round.directionsShown() ? upperPanelDirections(m_round.option())
                                                           : QString());
    m_lowerWordPanel->setCaption(m_round.directionsShown() ? lowerPanelDirections(m_round.option())
                                                           : QString());
    renderBoxes();
    renderCounts(c);

    m_startButton->setText(startCaptionText(m_round.startCaption()));
    m_checkButton->setText(checkCaptionText(m_round.checkCaption()));
    m_checkButton->setEnabled(c.checkButton);
    m_displayOptionsButton->setEnabled(c.displayOptionsButton);
    for (QWidget* w : std::initializer_list<QWidget*>{m_startButton, m_exitButton, m_checkButton,
                                                      m_reportCloseButton, m_displayOptionsButton})
        w->setFocusPolicy(c.displayOptionsPanel ? Qt::ClickFocus : Qt::StrongFocus);
    m_displayOptionsPanel->setVisible(c.displayOptionsPanel);
    if (c.displayOptionsPanel)
        m_displayOptionsPanel->raise();
    m_articleNumberPanel->setCaption(m_round.articleNumberText());
    m_articleNumberPanel->setEnabled(c.articleSelect);
    m_increaseButton->setEnabled(c.articleSelect);
    m_decreaseButton->setEnabled(c.articleSelect);

    renderReport(c);
    m_keyboardPanel->setVisible(c.keyboard);
    m_viewErrorsButton->setVisible(c.viewErrorsButton);
    if (c.viewErrorsButton)
        m_viewErrorsButton->raise();
    m_viewErrorsPanel->setVisible(c.viewErrorsPanel);
    if (c.viewErrorsPanel)
        m_viewErrorsPanel->raise();
    m_timerGauge->setVisible(c.timerGauge);
    m_dragLabel->setVisible(c.dragImage);
    if (c.dragImage)
        m_dragLabel->raise();
    renderOptionButtons(c);
    renderMenus(c);
}

void ArticlesWindow::renderBox(QLabel* label, const WordBox& box, const QRect& twips)
{
    if (!box.visible) {
        label->hide();
        return;
    }
    placeScaled(label, twips.x(), twips.y(), twips.width(), twips.height());
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, paletteColor(box.backColor));
    pal.setColor(QPalette::WindowText, paletteColor(box.foreColor));
    label->setPalette(pal);
    // The longest words of the longest article must fit their boxes whole, and the rows of the
    // longest article are lower than a line of the full-size font in the smaller display.
    QFont f = label->font();
    const double scale = qMin(scaleX(), scaleY());
    double points = BoxFontPoints * scale;
    f.setPointSizeF(points);
    while (points > MinBoxFontPoints &&
           (QFontMetrics(f).horizontalAdvance(box.text) > label->width() - 4 ||
            QFontMetrics(f).height() > label->contentsRect().height())) {
        points -= 0.5;
        f.setPointSizeF(points);
    }
    label->setFont(f);
    label->setText(box.text);
    label->show();
}

void ArticlesWindow::renderBoxes()
{
    const BoxLayout& layout = m_round.layout();
    // The longest article starts its rows above the panel's top; the whole deal moves down so
    // that the first row clears the panel's bevel.
    const int shift =
        layout.firstRowTop < FirstRowClearance ? FirstRowClearance - layout.firstRowTop : 0;
    for (int i = 0; i < MaxBoxes; ++i) {
        const QRect twips =
            i < layout.boxes.size() ? layout.boxes.at(i).translated(0, shift) : QRect();
        renderBox(m_upperBoxes[std::size_t(i)], m_round.upperBox(i), twips);
        renderBox(m_lowerBoxes[std::size_t(i)], m_round.lowerBox(i), twips);
    }
    m_upperBoxes[MaxBoxes]->hide();
    m_lowerBoxes[MaxBoxes]->hide();
}

void ArticlesWindow::renderCounts(const ArticleControls& c)
{
    const GameOption option = m_round.option();
    const bool twoPanels = option == GameOption::TwoPanels;
    m_holderPanel->setCaption(m_round.holderText());
    m_holderPanel->setForeColor(paletteColor(m_round.holderColor()));
    m_holderPanel->setFontSize(m_round.holderFontSize() * qMin(scaleX(), scaleY()));
    m_holderMessagePanel->setVisible(c.holderMessage);
    m_holderMessagePanel->setCaption(m_round.holderMessage());
    m_correctLinePanel->setVisible(c.resultLines);
    m_wrongLinePanel->setVisible(c.resultLines);
    m_blankLinePanel->setVisible(c.resultLines);
    m_correctLinePanel->setCaption(m_round.correctLine());
    m_wrongLinePanel->setCaption(m_round.wrongLine());
    m_blankLinePanel->setCaption(m_round.blankLine());

    m_countsPanel->setCaption(option == GameOption::WordEntry ? QStringLiteral("# Entries")
                                                              : QStringLiteral("# Moves"));
    m_movesPanel->setCaption(m_round.movesText());
    m_scoreTitlePanel->setCaption(twoPanels ? QStringLiteral("Accuracy")
                                            : QStringLiteral("# Errors"));
    m_scorePanel->setBevelInner(twoPanels ? Bevel::Inset : Bevel::None);
    m_scorePanel->setFloodType(twoPanels ? Panel3D::Flood::LeftToRight : Panel3D::Flood::None);
    m_scorePanel->setFloodShowPercent(twoPanels);
    m_scorePanel->setFloodPercent(m_round.scoreFill());
    m_scorePanel->setCaption(m_round.scoreText());
}

void ArticlesWindow::renderOptionButtons(const ArticleControls& c)
{
    const bool wordEntry = m_round.option() == GameOption::WordEntry;
    m_timerOptions[m_round.timerChosen() ? 1 : 0]->setChecked(true);
    m_timerFrame->setEnabled(c.timerFrame);
    m_wordsOptions[std::size_t(m_round.wordsPerBox() - 1)]->setChecked(true);
    m_wordsFrame->setEnabled(c.wordsFrame);
    for (OptionButton* o : m_modeOptions) {
        o->setAutoExclusive(false);
        o->setChecked(!wordEntry && o->index() == int(m_round.moveMode()));
        o->setAutoExclusive(true);
        o->setEnabled(c.modeOptions);
    }
    m_modeFrame->setEnabled(c.modeFrame);
    m_orderOptions[std::size_t(m_round.picker().order())]->setChecked(true);
}

void ArticlesWindow::renderMenus(const ArticleControls& c)
{
    const GameOption option = m_round.option();
    const bool wordEntry = option == GameOption::WordEntry;
    m_gameOptionsMenu->menuAction()->setEnabled(c.gameOptionsMenu);
    m_onePanelAction->setChecked(option == GameOption::OnePanel);
    m_twoPanelsAction->setChecked(option == GameOption::TwoPanels);
    for (std::size_t k = 0; k < m_wordEntryActions.size(); ++k)
        m_wordEntryActions[k]->setChecked(entryFilterItems()[k].filter ==
                                          m_round.checkedFilterItem());
    m_displayOptionAction->setEnabled(c.displayOptionItem);
    m_displayOptionAction->setChecked(c.displayOptionsPanel);
    m_lowerColorAction->setEnabled(c.lowerColorItem);
    m_modeMenu->menuAction()->setEnabled(c.modeMenu);
    m_clickModeAction->setEnabled(c.modeOptions);
    m_clickModeAction->setChecked(!wordEntry && m_round.moveMode() == MoveMode::Click);
    m_dragModeAction->setChecked(!wordEntry && m_round.moveMode() == MoveMode::Drag);
    m_wordsMenu->menuAction()->setEnabled(c.wordsFrame);
    for (int k = 0; k < 4; ++k)
        m_wordsActions[std::size_t(k)]->setChecked(m_round.wordsPerBox() == k + 1);

    m_checkAction->setVisible(c.checkItemShown);
    m_checkAction->setEnabled(c.checkItem);
    m_continueAction->setVisible(c.continueItemShown);
    m_checkOrContinue->setEnabled(c.checkCommand);
    m_reportAction->setEnabled(c.reportItem);
    m_reportAction->setChecked(c.reportPanel);
    m_showErrorsAction->setVisible(c.showErrorsItemShown);
    m_showErrorsAction->setChecked(m_round.errorsShown());
    m_toggleShowErrors->setEnabled(c.showErrorsCommand);
    if (QAction* tip = toolbar2()->action(ShowErrorsSideButton))
        tip->setToolTip(m_round.showErrorsTip());
    m_timerAction->setEnabled(c.timerFrame);
    m_timerAction->setChecked(m_round.timerChosen());
    m_startAction->setVisible(c.startItemShown);
    m_nextAction->setVisible(c.nextItemShown);
    m_endAction->setVisible(c.endItemShown);
}

} // namespace korvel::articles
