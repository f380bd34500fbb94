#include "HistoryWindow.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "HistoryPictures.h"
#include "HistoryWindowControls.h"
#include "ResultControls.h"
#include "engine/EventPictureTable.h"
#include "engine/HistoryEvents.h"
#include "engine/PictureFit.h"
#include "files/SettingsRecords.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Gauge.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/OptionButton.h"
#include "widgets/Panel3D.h"
#include "widgets/PictureFile.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::history {

using namespace historyui;

HistoryWindow::HistoryWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form8a"), QStringLiteral("Label5"), QStringLiteral("Image2")},
                    parent)
{
    setWindowTitle(QStringLiteral("Church History Activity"));
    buildControls();
    buildMenus();
    wireControls();
    setFrameParameters();
    load();
}

HistoryWindow::~HistoryWindow() = default;

// ---- Load and activation -------------------------------------------------------------------

void HistoryWindow::load()
{
    ProgramState& s = m_ctx.state;
    m_round =
        HistoryRound(s.ReviewMode == 1 ? HistoryRound::Mode::Review : HistoryRound::Mode::Activity);
    // The review leaves the sound settings to the main window.
    m_frame.servesSoundDialog = !isReview();
    // Before the wallpaper is read: it is decoded at its own size, not the window's.
    wallpaper()->setScaledContents(false);
    loadFrameStart();
    keepWallpaperDesignSize();
    s.PictureSwitch = 0;
    disableLauncherButtons(
        {isReview() ? launch::ChurchHistoryReview : launch::ChurchHistoryActivity});
    m_noPicturePanel->setCaption(noPictureText());
    if (isReview())
        layoutHistoryReview();
    // Displays on, and no event to check before the first Start.
    setDisplays(1);
    play(m_round.loadFile(m_ctx.folder, *m_ctx.services.random));
    if (s.ActivityMode == ProgramState::LoadError)
        return;
    layoutModePanels();
    giveNeutralColor();
    loadFrameEnd();
}

void HistoryWindow::layoutHistoryReview()
{
    m_displaysFrame->setTitle(QStringLiteral("&Display"));
    moveDown(m_yearPanel, 550);
    moveDown(m_stepPanel, 520);
}

void HistoryWindow::layoutModePanels()
{
    if (isReview()) {
        m_stepPanel->setCaption(QStringLiteral("Review"));
        loadIcon(QStringLiteral("12.Ico"));
        return;
    }
    m_yearScroll->setValue(HistoryRound::StartYear);
    m_yearScroll->setSingleStep(1);
    m_yearScroll->setPageStep(1);
}

QColor HistoryWindow::neutralColor() const
{
    return m_displaysFrame->palette().color(QPalette::Window);
}

void HistoryWindow::giveNeutralColor()
{
    const QColor neutral = neutralColor();
    QList<Panel3D*> panels{m_eventPanel,     m_yearPanel,     m_infoPanel,   m_stepPanel,
                           m_checkPanel,     m_scrollPanel,   m_gaugePanel,  m_countBar,
                           m_percentPanel,   m_commandPanel,  m_ratingPanel, m_pictureArea,
                           m_noPicturePanel, m_pictureMessage};
    for (Panel3D* p : m_countPanels)
        panels.append(p);
    for (Panel3D* p : m_percentBars)
        panels.append(p);
    for (Panel3D* p : panels)
        p->setBackColor(neutral);
    for (ResultLabel* label : m_barLabels)
        label->setSurfaceColor(neutral);
}

void HistoryWindow::keepWallpaperDesignSize()
{
    // This window's wallpaper stands at its own size in the top left corner, not stretched.
    QLabel* paper = wallpaper();
    paper->setScaledContents(false);
    const QPixmap picture = paper->pixmap();
    if (!picture.isNull())
        paper->setGeometry(QRect(QPoint(0, 0), picture.size()));
}

void HistoryWindow::resizeEvent(QResizeEvent* event)
{
    ActivityFrame::resizeEvent(event);
    keepWallpaperDesignSize();
}

void HistoryWindow::loadIcon(const QString& name)
{
    const QIcon icon = readIcon(m_ctx.folder.find(name));
    if (icon.isNull())
        return;
    setWindowIcon(icon);
    m_iconFileName = name;
}

void HistoryWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    shared::runEvents();
    const double gaugeWidth = pxToTwips(m_gauge->width());
    const double gaugeHeight = pxToTwips(m_gauge->height());
    const double labelWidth = pxToTwips(m_gaugeFigure->width());
    m_gaugeFigure->move(twipsToPx(gaugeWidth / 2 - labelWidth / 2 + 30),
                        twipsToPx(gaugeHeight / 2 + 75));
    shared::pointerNormal(m_ctx);
    if (closeIfLoadFailed())
        return;
    m_contentPanel->show();
    focusStart();
    historyui::setPoints(m_infoPanel, m_ctx.state.DisplayMode == 0 ? 14 : 10, true);
}

int HistoryWindow::helpContextId() const
{
    return isReview() ? 4016 : 4015;
}

SettingSlot HistoryWindow::colorSlot() const
{
    return isReview() ? records::HistoryReviewColorSlot : records::HistoryActivityColorSlot;
}

void HistoryWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    m_round = HistoryRound(m_round.mode());
    m_pictureStem.clear();
    m_ctx.state.ScratchText.clear();
    m_ctx.state.PictureName.clear();
}

void HistoryWindow::unload()
{
    releasePicture(m_ctx, m_picture);
    ActivityFrame::unload();
    m_ctx.state.PictureSwitch = 99;
}

double HistoryWindow::scaleX() const
{
    return double(m_contentPanel->width()) / twipsToPx(DesignPanelWidth);
}

double HistoryWindow::scaleY() const
{
    return double(m_contentPanel->height()) / twipsToPx(DesignPanelHeight);
}

void HistoryWindow::moveDown(QWidget* control, double twips)
{
    control->move(control->x(), control->y() + twipsToPx(twips * scaleY()));
}

// ---- Keys ----------------------------------------------------------------------------------

bool HistoryWindow::handlesPictureKey(QWidget* focused) const
{
    if (!focused)
        return false;
    if (focused == m_startButton || focused == m_exitButton || focused == m_checkButton ||
        focused == m_pictureButton)
        return true;
    for (Command3D* c : m_stepButtons)
        if (focused == c)
            return true;
    for (OptionButton* o : m_displaysOptions)
        if (focused == o)
            return true;
    return false;
}

bool HistoryWindow::windowKeyDown(QKeyEvent* event)
{
    applyStatusCaption();
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool command = mods & (Qt::AltModifier | Qt::ControlModifier);
    QWidget* focused = QApplication::focusWidget();
    if (key == Qt::Key_F2) {
        if (handlesPictureKey(focused))
            showEnlargedPicture();
        return true;
    }
    // Digits of the main keyboard row only: the keypad's are no year digits.
    const bool digit =
        key >= Qt::Key_0 && key <= Qt::Key_9 && !command && !(mods & Qt::KeypadModifier);
    if (digit && focused == m_checkButton) {
        typeYearDigit(key - Qt::Key_0);
        return true;
    }
    if (digit && focused == m_startButton) {
        play(m_round.typeDigitOnNext());
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !command) {
        // Enter presses the button that has the focus, or else Start / Next.
        if (auto* button = qobject_cast<QAbstractButton*>(focused);
            button && button->window() == this && !qobject_cast<OptionButton*>(button)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (m_round.nextOpen())
            m_startButton->click();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- The play ------------------------------------------------------------------------------

void HistoryWindow::nextHistoryQuestion()
{
    const HistoryEffects effects = m_round.next(*m_ctx.services.random);
    // Drawn before the notice that may follow, and again after the panels it empties.
    render();
    play(effects);
    render();
    showEventPicture();
    if (isReview())
        focusStart();
    else
        m_checkButton->setFocus();
}

void HistoryWindow::checkYearAnswer()
{
    play(m_round.checkYear());
}

void HistoryWindow::scrollYear(int value)
{
    const ScrollResult r = m_round.scrollYear(value);
    if (!r.taken) {
        // Set back; the change this raises meets the value in place and stops there.
        if (m_yearScroll->value() != r.value)
            m_yearScroll->setValue(r.value);
        return;
    }
    render();
    if (m_round.checkButtonOpen())
        m_checkButton->setFocus();
}

void HistoryWindow::stepYear(int index)
{
    if (!m_round.stepYear(index))
        return;
    render();
    m_yearScroll->setValue(m_round.chosenYear());
    m_checkButton->setFocus();
}

void HistoryWindow::typeYearDigit(int digit)
{
    const HistoryEffects effects = m_round.typeDigit(digit);
    if (!effects.empty()) {
        play(effects);
        return;
    }
    if (!m_round.started())
        return;
    render();
    m_yearScroll->setValue(m_round.chosenYear());
}

void HistoryWindow::focusCheckButton()
{
    if (m_round.checkOpen())
        m_checkButton->setFocus();
}

void HistoryWindow::play(const HistoryEffects& effects)
{
    applyEffects(*this, effects, [this](const auto& effect) { apply(effect); });
}

void HistoryWindow::apply(const historyeffects::EmptyEventTexts&)
{
    m_eventPanel->setCaption(QString());
    m_infoPanel->setCaption(QString());
}

void HistoryWindow::apply(const historyeffects::ShowJudgement&)
{
    for (int value : m_round.lastJudgement().gaugeSteps)
        m_gauge->setValue(value);
    render();
    focusStart();
}

void HistoryWindow::apply(const historyeffects::FocusNext&)
{
    m_startButton->setFocus();
}

// ---- Drawing -------------------------------------------------------------------------------

void HistoryWindow::render()
{
    renderCommands();
    renderDisplays();
    if (m_round.started())
        renderEvent();
    renderScore();
}

void HistoryWindow::renderCommands()
{
    const bool waiting = m_round.checkOpen();
    m_startButton->setEnabled(m_round.nextOpen());
    m_startButton->setText(m_round.started() ? NextCaption : StartCaption);
    m_actions.start->setVisible(!m_round.started());
    m_actions.next->setVisible(m_round.started());
    m_actions.next->setEnabled(m_round.nextOpen());
    m_actions.check->setEnabled(waiting);
    for (Command3D* c : m_stepButtons)
        c->setEnabled(waiting);
    m_checkButton->setEnabled(m_round.checkButtonOpen());
}

void HistoryWindow::renderDisplays()
{
    const bool on = m_round.displaysOn();
    m_percentPanel->setVisible(m_round.scoreShown());
    m_gaugePanel->setVisible(m_round.scoreShown());
    m_pictureArea->setVisible(on);
    m_pictureButton->setVisible(on);
    // The hidden button keeps its state for when the displays come back.
    if (!on)
        m_actions.picture->setEnabled(false);
    m_actions.displaysOff->setChecked(!on);
    m_actions.displaysOn->setChecked(on);

    // The review shows the year without the means to choose and check it.
    const bool activity = !isReview();
    m_actions.check->setVisible(activity);
    m_actions.checkSeparator->setVisible(activity);
    for (QWidget* w : {static_cast<QWidget*>(m_yearScroll), static_cast<QWidget*>(m_checkPanel),
                       static_cast<QWidget*>(m_scrollPanel), static_cast<QWidget*>(m_countBar),
                       static_cast<QWidget*>(m_checkButton)})
        w->setVisible(activity);
    for (Command3D* c : m_stepButtons)
        c->setVisible(activity);
    for (QFrame* line : m_stepLines)
        line->setVisible(activity);
}

void HistoryWindow::renderEvent()
{
    const HistoryEvent& shown = m_round.currentEvent();
    const YearJudgement& j = m_round.lastJudgement();
    const bool judged = m_round.judged();
    const QColor color = paletteColor(judged ? j.color : Palette::Black);
    m_eventPanel->setCaption(shown.event);
    m_yearPanel->setCaption(QString::number(m_round.shownYear()));
    m_yearPanel->setForeColor(color);
    m_checkButton->setForeColor(color);
    m_checkButton->setText(judged ? j.caption : CheckCaption);
    m_checkPanel->setBackColor(judged && j.color != Palette::Black ? color : neutralColor());
    if (isReview()) {
        m_infoPanel->setCaption(shown.info);
        return;
    }
    if (judged)
        m_infoPanel->setForeColor(color);
    m_infoPanel->setCaption(judged ? j.infoText : QString());
    for (int i = 0; i < 4; ++i) {
        const YearOutcome outcome = CountOutcomes[i];
        Panel3D* p = m_countPanels[std::size_t(i)];
        p->setForeColor(judged && outcome == j.outcome ? color : paletteColor(Palette::Black));
        p->setCaption(countPanelText(outcome, m_round.count(outcome)));
    }
}

void HistoryWindow::renderScore()
{
    const int percents[] = {m_round.correctPercent(), m_round.withinOnePercent(),
                            m_round.withinTwoPercent(), m_round.noPercent()};
    for (int i = 0; i < 4; ++i) {
        Panel3D* bar = m_percentBars[std::size_t(i)];
        bar->setFloodPercent(percents[i]);
        // The yellow bar keeps its black figure.
        if (i != 1)
            bar->setForeColor(paletteColor(percentBarTextColor(percents[i])));
    }
    m_gauge->setValue(m_round.gaugeScore());
    m_gaugeFigure->setCaption(QString::number(m_round.score()) + QLatin1Char('%'));
    m_ratingPanel->setCaption(ratingMessage(m_round.score()));
}

// ---- Pictures ------------------------------------------------------------------------------

void HistoryWindow::pictureCommandsEnabled(bool enabled)
{
    setPictureCommandsEnabled(m_pictureButton, m_actions.picture, enabled);
}

void HistoryWindow::showNoPicture()
{
    m_noPicturePanel->show();
    m_noPicturePanel->raise();
    pictureCommandsEnabled(false);
}

void HistoryWindow::showEventPicture()
{
    if (m_round.currentEvent().event.isEmpty() || !m_round.displaysOn())
        return;
    m_pictureMessage->setCaption(QStringLiteral("Loading Picture"));
    m_pictureMessage->show();
    m_pictureMessage->raise();
    m_pictureMessage->repaint();
    m_pictureStem.clear();
    m_ctx.state.PictureCaption.clear();
    m_picture->clearPicture();
    m_noPicturePanel->hide();
    if (const auto picture = eventPicture(m_round.currentRecord())) {
        m_pictureStem = picture->stem;
        m_ctx.state.PictureCaption = picture->caption;
    }
    if (!m_pictureStem.isEmpty()) {
        shared::pointerBusy(m_ctx);
        pictureCommandsEnabled(true);
        m_picture->hide();
        m_picture->setStretch(false);
        // Fitted by the size its header gives, then decoded at the fitted size.
        PictureFile file = pictureFile(m_ctx.folder, m_pictureStem);
        m_picture->setPicture(QPixmap(), file.size());
        placePicture();
        if (!m_picture->showPictureFile(file))
            showNoPicture(); // the picture stays behind it: F2 still asks for it by its stem
        m_picture->show();
        shared::pointerNormal(m_ctx);
    } else {
        m_picture->hide();
        showNoPicture();
    }
    m_pictureMessage->hide();
}

void HistoryWindow::placePicture()
{
    const QSize natural = m_picture->ownSize() * kTwipsPerPixel;
    const QSize fitted = fitEventPicture(natural);
    const QSize shown(int(fitted.width() * scaleX()), int(fitted.height() * scaleY()));
    const QSize area(int(pxToTwips(m_pictureArea->width())),
                     int(pxToTwips(m_pictureArea->height())));
    QPoint at = placeEventPicture(area, shown);
    // The drop below the centre grows with the panel as the rest does.
    at.ry() += int((scaleY() - 1) * 15);
    m_picture->setStretch(true);
    m_picture->setGeometry(twipsRect(at.x(), at.y(), shown.width(), shown.height()));
}

void HistoryWindow::showEnlargedPicture()
{
    if (!m_picture->isHidden())
        showPicturePopup(*this, m_pictureStem);
}

// ---- Options -------------------------------------------------------------------------------

void HistoryWindow::setDisplays(int on)
{
    m_round.setDisplays(on == 1);
    render();
    if (m_round.displaysOn())
        showEventPicture();
}

void HistoryWindow::onDisplaysOptionClicked(int index)
{
    if (m_ctx.state.ScratchText == QLatin1String("2"))
        m_ctx.state.ScratchText.clear();
    else
        setDisplays(index);
    focusCheckButton();
}

void HistoryWindow::chooseDisplaysFromMenu(int on)
{
    if (m_round.displaysOn() == (on == 1)) {
        // Already chosen: the item's own toggle is undone and nothing else happens.
        render();
        return;
    }
    m_ctx.state.ScratchText = QStringLiteral("2");
    m_displaysOptions[std::size_t(on)]->select();
    setDisplays(on);
}

void HistoryWindow::showSound(bool fromSideToolbar)
{
    // The side button shows its status text and leaves ActivityMode as it is; the menu item
    // parks ActivityMode around the dialog and leaves the status bar alone.
    m_frame.soundStatusText = fromSideToolbar;
    m_frame.keepsActivityMode = !fromSideToolbar;
    showSoundSettings();
    m_frame.soundStatusText = false;
    m_frame.keepsActivityMode = true;
}

} // namespace korvel::history
