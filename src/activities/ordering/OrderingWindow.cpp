/*
 * Runs one ordering activity's window. An OrderingRound holds the rules and the round's state.
 * Each click, key or timer tick becomes a call on it, and render() then redraws offers,
 * visibility, texts and places from round.view(). Effects the round returns, such as report rows
 * and hall-of-fame chances, go through play(), which hands each one to an apply() overload. A
 * QTimer drives tickTimer, and a time-out ends the round the same way an all-correct check does.
 * One report panel shows either the session's round report or the list's hall of fame, both drawn
 * into the same table by resetGrid.
 */
#include "activities/ordering/OrderingWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "activities/ordering/OrderingWindowLayout.h"
#include "activities/quiz/QuizPrompts.h"
#include "files/TextFieldFile.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/EffectPlayer.h"
#include "shell/MenuBuilder.h"
#include "shell/PicturePopup.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/CheckBox3D.h"
#include "widgets/FittedCaption.h"
#include "widgets/ImageBox.h"
#include "widgets/NamedControls.h"
#include "widgets/PictureFile.h"
#include "widgets/ScreenText.h"
#include "widgets/StatusBar3.h"
#include "widgets/ToolbarIcons.h"

namespace korvel::ordering {

using namespace layout;

OrderingWindow::OrderingWindow(AppContext& ctx, QWidget* parent)
    : ActivityFrame(ctx,
                    {QStringLiteral("Form5"), QStringLiteral("Label3"), QStringLiteral("Image2")},
                    parent),
      // The main window sets the list before the load; the reset at load clears ActivityMode,
      // so the window keeps its list in its own field.
      m_list(requestedList(ctx.state.ActivityMode)), m_round(m_list)
{
    // The hall takes the window's list, so it reads and writes that list's file.
    m_hall.list = m_list;
    roundTimer = new QTimer(this);
    roundTimer->setObjectName(QStringLiteral("Timer1"));
    connect(roundTimer, &QTimer::timeout, this, &OrderingWindow::tickTimer);
    buildControls();
    buildMenus();
    buildSideToolbar();
    registerPopupControls();
    // Loading comes last, once every control and menu it touches exists.
    load();
}

OrderingWindow::~OrderingWindow() = default;

SettingSlot OrderingWindow::colorSlot() const
{
    return mode().panelColor;
}

int OrderingWindow::helpContextId() const
{
    return mode().helpContextId;
}

QWidget* OrderingWindow::cancelButton() const
{
    return m_cancel;
}

// ---- Load, activation, unload ----------------------------------------------------------------

void OrderingWindow::load()
{
    // The presidents list's taller layout is part of its design: it is laid out before the
    // frame fits the panel to the window.
    if (mode().presidentPictures)
        layOutPresidentsList();
    loadFrameStart();
    // Written back after loadFrameStart, so other code sees the current list while the window is
    // open.
    m_ctx.state.ActivityMode = qint16(m_list);
    disableLauncherButtons({launch::DateFunction, launch::FamilyNamesEntry,
                            launch::NewPresidentEntry, launch::SoundInformation,
                            mode().ownLauncherButton});
    m_ctx.state.PictureSwitch = 0;
    // Option 0 is Off: askTimer selects it when the timer turns off, and timerOptionClicked treats
    // 1 as on.
    timerOptions[0]->select();
    roundTimer->stop();
    blankPanel->setForeColor(paletteColor(Palette::Fuchsia));
    layoutForMode();
    loadIntroPicture();
    if (mode().presidentPictures) {
        layoutPictureArea(true);
        pictureCheck->setChecked(false);
        // Unchecking first means setting it checked always changes its state, so its toggled
        // handler runs even if it was already checked.
        pictureCheck->setChecked(true);
    }
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (Panel3D* p : {bottomBar, heldNamePanel, timerGauge, buttonsGroup, timerGroup, movesGroup,
                       movesPanel, accuracyCaption, accuracyGauge, reportPanel, correctPanel,
                       wrongPanel, blankPanel, introPanel, pictureArea})
        p->setBackColor(face);
    render();
    loadFrameEnd();
}

void OrderingWindow::layoutForMode()
{
    const OrderingMode& m = mode();
    for (Panel3D* slot : slotPanels)
        slot->setBackColor(colorFromVb(m.slotBackground));
    if (!m.iconFile.isEmpty()) {
        // The window icon and m_iconFile change only when the icon file reads as a real icon.
        const QIcon icon = readIcon(m_ctx.folder.find(m.iconFile));
        if (!icon.isNull()) {
            setWindowIcon(icon);
            m_iconFile = m.iconFile;
        }
    }
    if (!m.presidentPictures)
        return;
    // The new president record is reread on each load, and the president facts are built from it.
    m_round.setLastNewPresident(readNewPresidentFile(m_ctx.folder).record);
    m_facts = PresidentFacts::fromNewPresident(m_round.lastNewPresident());
    loadPresidentPictures();
}

void OrderingWindow::activate()
{
    restoreLauncherLayout();
    centerContentPanel();
    wallpaper()->setGeometry(rect());
    shared::runEvents();
    contentPanel->show();
    applyStatusCaption();
    // The hall is read from the folder again on each activation, not just at load.
    m_hall.reload(m_ctx.folder);
    focusStart();
    shared::pointerNormal(m_ctx);
}

void OrderingWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
    // Clears the round, the session report and the hall, including its unsaved and unread flags.
    m_round.clearAll();
    m_report.clear();
    m_hall.entries = HallEntries{};
    m_hall.unsaved = false;
    m_hall.fileUnread = false;
    m_timerAnswer.clear();
    m_ctx.state.PictureStyle = 0;
}

void OrderingWindow::unload()
{
    // The timer stops first, so no tick runs against the pictures being cleared.
    stopTimer();
    hideIntroPicture();
    introImage->clearPicture();
    for (ImageBox* box : presidentImages)
        box->clearPicture();
    ActivityFrame::unload();
    m_ctx.state.ActivityMode = 0;
    m_ctx.state.PictureSwitch = 99;
}

void OrderingWindow::closeOnLoadError()
{
    // After a list failed to load, the window closes as soon as Exit gets the focus, asking
    // nothing about the colour.
    if (!m_round.loadFailed())
        return;
    m_panelColorUnsaved = false;
    // Closing is posted to the event loop, so the window does not close inside its own focus
    // event.
    QTimer::singleShot(0, this, [this] { close(); });
}

bool OrderingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exitCommand && event->type() == QEvent::FocusIn)
        closeOnLoadError();
    // A left-button release on a president's caption shows that president's facts, and the click
    // goes no further.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < PresidentPictureCount; ++i)
            if (watched == presidentCaptions[std::size_t(i)]) {
                showPresidentFacts(i);
                return true;
            }
    }
    return ActivityFrame::eventFilter(watched, event);
}

bool OrderingWindow::windowKeyDown(QKeyEvent* event)
{
    applyStatusCaption();
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // Enter clicks the focused push button if it is enabled. Otherwise, including when no push
        // button has focus, it clicks Start.
        QPushButton* target = focused && focused->isEnabled() ? focused : startCommand;
        // Only a plain Enter on an enabled, visible target is consumed. Anything else returns
        // false and the key is not handled here.
        if (target->isEnabled() && !target->isHidden() && event->modifiers() == Qt::NoModifier) {
            target->click();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape && m_round.view().introShown) {
        // Esc on the intro picture takes it away; it does not close the window.
        hideIntroPicture();
        return true;
    }
    if (key == Qt::Key_F2) {
        showEnlargedPicture();
        return true;
    }
    return ActivityFrame::windowKeyDown(event);
}

// ---- Drawing -------------------------------------------------------------------------------

// Everything the round decides, drawn as it stands.
void OrderingWindow::render()
{
    // One view snapshot feeds every step, so all of them draw the same state.
    const OrderingView v = m_round.view();
    drawOffers(v);
    drawShown(v);
    drawTexts(v);
    drawPlaces();
}

// Controls are enabled before others are disabled, so that a focused control that goes off hands
// the focus to one already on.
void OrderingWindow::drawOffers(const OrderingView& v)
{
    std::vector<std::pair<QWidget*, bool>> widgets{
        {startCommand, v.startOffered},         {checkButton, v.checkOffered},
        {timerFrame, v.timerFrameOffered},      {exitCommand, v.exitOffered},
        {pictureCheck, v.pictureCheckOffered},  {galleryCloseButton, v.galleryShown},
        {hallViewButton, m_hall.canBeViewed()},
    };
    // stable_partition moves the enabled entries first and keeps each group's order, so every
    // enable happens before any disable.
    std::stable_partition(widgets.begin(), widgets.end(), [](const auto& w) { return w.second; });
    for (const auto& [widget, on] : widgets)
        widget->setEnabled(on);
    const std::pair<QAction*, bool> actions[]{
        {m_actions.start, v.startOffered},
        {m_actions.gameOptions, v.startOffered},
        {m_actions.check, v.checkOffered},
        {m_sideCheck, v.sideCheckOffered},
        {m_actions.report, v.reportOffered},
        {m_actions.timer, v.timerMenuOffered},
        {m_actions.panelColor, v.panelColorOffered},
        {m_actions.pictures, v.pictureChoiceOffered},
        {m_actions.viewPresidents, v.viewPresidentsOffered},
    };
    for (const auto& [action, on] : actions)
        action->setEnabled(on);
    // The sixteenth slot only accepts input while it is shown.
    slotPanels[MaxListSize - 1]->setEnabled(v.sixteenthShown);
}

// Controls are shown before others are hidden, for the same reason.
void OrderingWindow::drawShown(const OrderingView& v)
{
    // Check and Resume share one menu place: only one of them is visible at a time, chosen by
    // whether marks are shown.
    m_actions.check->setVisible(!v.marksShown);
    m_actions.resume->setVisible(v.marksShown);
    m_actions.pictures->setVisible(v.pictureChoiceShown);
    m_actions.viewPresidents->setVisible(v.pictureChoiceShown);
    std::vector<std::pair<QWidget*, bool>> shown{
        {checkButton, v.checkButtonShown},
        {reportButton, !v.checkButtonShown},
        {timerGauge, v.clockShown},
        {correctPanel, v.resultsShown},
        {wrongPanel, v.resultsShown},
        {blankPanel, v.resultsShown},
        {ordinalButtons[MaxListSize - 1], v.sixteenthShown},
        {slotPanels[MaxListSize - 1], v.sixteenthShown},
        {pictureCheck, v.pictureChoiceShown},
        {viewPresidentsButton, v.viewPresidentsShown},
        {introPanel, v.introShown},
        {pictureArea, v.pictureAreaShown},
        {galleryPageButton, v.galleryShown},
        {galleryCloseButton, v.galleryShown},
        {factsCover, v.factsCovered},
        {reportPanel, v.report != ReportView::Closed},
        {hallClearButton, v.report == ReportView::Hall},
    };
    std::stable_partition(shown.begin(), shown.end(), [](const auto& w) { return w.second; });
    for (const auto& [widget, on] : shown)
        widget->setVisible(on);
}

void OrderingWindow::drawTexts(const OrderingView& v)
{
    m_actions.allNames->setChecked(m_round.allNamesDisplayed());
    m_actions.oneName->setChecked(!m_round.allNamesDisplayed());
    m_actions.timer->setChecked(m_round.timerOn());
    m_actions.report->setChecked(v.report != ReportView::Closed);
    reportPanel->setCaption(v.report == ReportView::Hall ? HallCaption : ReportCaption);
    hallViewButton->setText(v.report == ReportView::Hall ? ViewReportCaption : ViewHallCaption);

    checkButton->setText(v.marksShown ? ContinueCaption : CheckCaption);
    drawHeldName();
    if (v.resultsShown) {
        correctPanel->setCaption(m_round.correctLine());
        wrongPanel->setCaption(m_round.wrongLine());
        blankPanel->setCaption(m_round.blankLine());
    }
    // No moves leaves the counter blank instead of showing 0.
    movesPanel->setCaption(m_round.moveCount() > 0 ? QString::number(m_round.moveCount())
                                                   : QString());
    accuracyGauge->setFloodPercent(m_round.accuracy());
}

// The places of the round dealt last; before the first, they stand as built.
void OrderingWindow::drawPlaces()
{
    for (int i = 0; i < m_round.listSize(); ++i) {
        // The round numbers its buttons and slots from 1, the widget arrays from 0.
        const std::optional<Mark> mark = m_round.buttonMark(i + 1);
        // An unmarked button falls back to its ordinal caption in black and is drawn unpressed.
        setButtonMark(i, mark ? markText(*mark) : ordinalCaption(i),
                      mark ? Palette(markPalette(*mark)) : Palette::Black, mark.has_value());
        const std::optional<Mark> slotMark = m_round.slotMark(i + 1);
        Panel3D* slot = slotPanels[std::size_t(i)];
        slot->setForeColor(
            paletteColor(slotMark ? Palette(markPalette(*slotMark)) : Palette::Black));
        slot->setCaption(m_round.slotText(i + 1));
    }
}

void OrderingWindow::drawHeldName()
{
    switch (m_round.heldPanel()) {
    case HeldPanel::Empty:
        // Only the caption is cleared. The colour and size stay for the next text.
        heldNamePanel->setCaption(QString());
        return;
    case HeldPanel::Instructions:
        heldNamePanel->setForeColor(paletteColor(Palette::Black));
        // Beside the president's picture the panel is narrower than the longest line at the
        // instruction size: a word broken off onto a line of its own reads badly.
        showWithoutLoneWords(heldNamePanel, m_round.heldPanelText(), InstructionPoints,
                             MinInstructionPoints);
        return;
    case HeldPanel::Name:
    case HeldPanel::AllCorrect:
        heldNamePanel->setForeColor(paletteColor(m_round.heldNameColor()));
        heldNamePanel->setFontSize(HeldNamePoints);
        heldNamePanel->setCaption(m_round.heldPanelText());
        return;
    }
}

// ---- The round -----------------------------------------------------------------------------

void OrderingWindow::startRound()
{
    hideIntroPicture();
    // From the first round on, F2 in the presidents list enlarges the held president.
    m_introMarked = false;
    // Rebuilding the grid also takes the panel back from the hall view to the round report.
    buildReportGrid();
    m_round.beginStart();
    if (m_round.view().report != ReportView::Closed)
        closePerformanceReport(true);
    render();
    // If the timer is on and its prompt is cancelled, no round is dealt.
    if (m_round.timerOn() && !askTimer())
        return;

    const OrderingEffects dealt = m_round.dealFrom(m_ctx.folder, *m_ctx.services.random);
    play(dealt);
    // A failed list load stops here after one redraw. closeOnLoadError then closes the window once
    // Exit gets the focus.
    if (m_round.loadFailed()) {
        render();
        return;
    }
    for (int i = 0; i < PresidentPictureCount; ++i)
        presidentCaptions[std::size_t(i)]->setText(
            screenText(m_round.names().value(i) + CR + m_round.notes().value(i)));
    render();
    if (m_round.pictureOption() == PictureOption::On)
        fitPresidentPicture();
    if (m_round.timerOn())
        roundTimer->start(TimerIntervalMs);
    else
        stopTimer();
    checkButton->setFocus();
}

bool OrderingWindow::askTimer()
{
    clockLabel->clear();
    timerGauge->setFloodPercent(0);
    const QString answer = quiz::askTimerAnswer(m_ctx, m_timerAnswer);
    // An empty answer is a cancelled prompt.
    if (answer.isEmpty()) {
        // No round: the timer turns Off.
        m_round.cancelStart();
        timerOptions[0]->select();
        render();
        startCommand->setFocus();
        return false;
    }
    m_round.startClock(answer);
    // The gauge starts at the fill the clock computes from the answer, not at zero.
    timerGauge->setFloodPercent(m_round.clock().startFill());
    return true;
}

void OrderingWindow::placeClick(int index)
{
    const PlaceOutcome outcome = m_round.place(index);
    switch (outcome.kind) {
    // An ignored click changes nothing, so nothing is redrawn.
    case PlaceOutcome::Kind::Ignored:
        return;
    case PlaceOutcome::Kind::WarnContinue:
        // A warning plays its effects and leaves the board as it was, without a redraw.
        play(outcome.effects);
        return;
    case PlaceOutcome::Kind::Placed:
    case PlaceOutcome::Kind::Swapped:
        break;
    }
    render();
    if (m_round.pictureOption() == PictureOption::On)
        fitPresidentPicture();
}

void OrderingWindow::checkClick()
{
    hideIntroPicture();
    // Check does nothing when no round is in play.
    if (m_round.phase() == RoundPhase::None)
        return;
    const CheckOutcome outcome = m_round.checkClick();
    // Stopping the timer here means no tick can fire while the marks and sounds below play out.
    if (outcome.allCorrect)
        showAllCorrect();
    // The marks show while the sounds play.
    render();
    play(outcome.effects);
    if (outcome.allCorrect)
        endRound();
}

// The pictures give way to the names' notes, and View Presidents takes the picture's place.
void OrderingWindow::showAllCorrect()
{
    stopTimer();
    // Only the presidents list has pictures to swap.
    if (m_list != OrderingList::Presidents)
        return;
    hidePresidentPictures();
    if (m_round.view().viewPresidentsShown)
        placeViewPresidents();
}

// After either ending's sounds and prompts.
void OrderingWindow::endRound()
{
    m_round.finishEnding();
    render();
    focusStart();
}

void OrderingWindow::play(const OrderingEffects& list)
{
    // Each effect goes, in order, to the apply() overload for its type. A report row means a round
    // ended, so the focus then returns to Start.
    applyEffects(*this, list, [this](const auto& effect) { apply(effect); });
    if (hasEffect<ReportRow>(list))
        focusStart();
}

void OrderingWindow::apply(const ReportRow& row)
{
    // The clock stops before the round's row joins the report.
    stopTimer();
    m_report.add(row.cells);
}

void OrderingWindow::apply(const HallOfFameChance& chance)
{
    // The returned offer is not used here: enterHallOfFame reports its own result to the user.
    enterHallOfFame(m_ctx, chance, m_hall);
}

void OrderingWindow::tickTimer()
{
    const TickOutcome out = m_round.tick();
    // An empty label means this tick has nothing to show.
    if (out.tick.label.isEmpty())
        return;
    timerGauge->setFontSize(ClockPoints);
    clockLabel->setText(out.tick.label);
    // The fill is optional: some ticks change only the label.
    if (out.tick.fill)
        timerGauge->setFloodPercent(*out.tick.fill);
    if (!out.tick.timedOut)
        return;
    // The time-out: the timer stops first, so no tick runs inside the boxes that follow.
    stopTimer();
    if (out.timeOut.allCorrect)
        showAllCorrect();
    render();
    play(out.timeOut.effects);
    endRound();
}

void OrderingWindow::stopTimer()
{
    if (roundTimer)
        roundTimer->stop();
}

void OrderingWindow::setAllNamesDisplayed(bool all)
{
    m_round.setAllNamesDisplayed(all);
    render();
}

// Draws one ordinal button. setFlat(false) keeps it raised, and setDown shows a marked button
// pressed in.
void OrderingWindow::setButtonMark(int index, const QString& caption, Palette color, bool marked)
{
    Command3D* b = ordinalButtons[std::size_t(index)];
    b->setText(caption);
    b->setForeColor(paletteColor(color));
    // A marked button stands out: bold and pressed in.
    QFont f = b->font();
    f.setBold(marked);
    b->setFont(f);
    b->setFlat(false);
    b->setDown(marked);
}

// ---- Timer option --------------------------------------------------------------------------

void OrderingWindow::timerOptionClicked(int index)
{
    hideIntroPicture();
    // Index 1 is On, and turning it on empties the gauge for the coming round.
    m_round.setTimerOn(index == 1);
    if (index == 1)
        timerGauge->setFloodPercent(0);
    render();
}

// ---- Report and hall of fame ---------------------------------------------------------------

void OrderingWindow::resetGrid(const QStringList& headers, int rows)
{
    // clear() drops the items and header labels, and clearSpans() removes the merged rows left by
    // the hall's unread note.
    reportGrid->clear();
    reportGrid->clearSpans();
    reportGrid->setColumnCount(int(headers.size()));
    reportGrid->setRowCount(rows);
    reportGrid->setHorizontalHeaderLabels(headers);
    // The header and ten rows fit the grid without scrolling; more rows scroll.
    const int width = reportGrid->width() - 4;
    // The header takes 10% of the height and each row 8.5%. The header plus ten rows is 95%, which
    // is why ten rows fit without scrolling.
    reportGrid->horizontalHeader()->setFixedHeight(std::max(1, int(reportGrid->height() * 0.1)));
    reportGrid->verticalHeader()->setMinimumSectionSize(1);
    reportGrid->verticalHeader()->setDefaultSectionSize(
        std::max(1, int(reportGrid->height() * 0.085)));
    for (int c = 0; c < int(headers.size()); ++c)
        reportGrid->setColumnWidth(c, int(width * (c == 4 ? 0.225 : 0.185)));
    // The last column takes what the rounded widths leave, so no bare header shows beside it.
    reportGrid->horizontalHeader()->setStretchLastSection(true);
}

void OrderingWindow::buildReportGrid()
{
    // Building the report grid always leaves the panel in the report view.
    if (m_round.view().report == ReportView::Hall)
        m_round.showReportView(ReportView::Report);
    const auto& rows = m_report.rows();
    resetGrid({QStringLiteral("Attempt No."), QStringLiteral("No. of Names"),
               QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time")},
              std::max(10, int(rows.size())));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 5 && c < int(rows[r].size()); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            reportGrid->setItem(r, c, item);
        }
}

void OrderingWindow::showPerformanceReport()
{
    // Checked while the report is open, from its first opening on.
    m_actions.report->setCheckable(true);
    // cancelButton() now returns the report's Close button, until closePerformanceReport restores
    // Exit.
    m_cancel = reportCloseButton;
    hideIntroPicture();
    buildReportGrid();
    // The round opens the report only after the grid is built, and render() then shows the panel
    // from that state.
    m_round.openReport();
    reportPanel->raise();
    render();
    reportCloseButton->setFocus();
}

void OrderingWindow::closePerformanceReport(bool roundStarting)
{
    m_cancel = exitCommand;
    m_round.closeReport(roundStarting);
    // A starting round draws the window itself.
    if (roundStarting)
        return;
    // Closing the report returns the picture handling to its idle state before the redraw.
    m_pictureState = PictureIdle;
    render();
    startCommand->setFocus();
}

void OrderingWindow::toggleHallOfFameView()
{
    if (m_round.view().report != ReportView::Hall) {
        m_round.showReportView(ReportView::Hall);
        // When the hall cannot be viewed, only the view state changes and the grid is left as it
        // was.
        if (m_hall.canBeViewed()) {
            resetGrid({QStringLiteral("Date"), QStringLiteral("Ranking"), QStringLiteral("Name"),
                       QStringLiteral("Accuracy"), QStringLiteral("Time")},
                      HallPlaces);
            int row = 0;
            for (int i = 0; i < HallPlaces; ++i) {
                const HallEntry& e = m_hall.entries[std::size_t(i)];
                // Places with no date are skipped, so rows pack together, but the Ranking column
                // still shows the true place number.
                if (e.date.isEmpty())
                    continue;
                const QStringList cells{e.date, QString::number(i + 1), e.name, e.accuracy, e.time};
                for (int c = 0; c < 5; ++c) {
                    auto* item = new QTableWidgetItem(cells[c]);
                    item->setTextAlignment(Qt::AlignCenter);
                    reportGrid->setItem(row, c, item);
                }
                ++row;
            }
            // Only this opening's entries: the view says why the stored ones are missing.
            if (m_hall.fileUnread) {
                const QStringList note = quiz::hallOfFameNotReadLines(hallOfFameFileName(m_list));
                // The row count grows to fit the note below the entries.
                reportGrid->setRowCount(std::max(reportGrid->rowCount(), row + int(note.size())));
                for (const QString& line : note) {
                    // Each note line spans all five columns.
                    reportGrid->setSpan(row, 0, 1, 5);
                    auto* item = new QTableWidgetItem(line);
                    item->setTextAlignment(Qt::AlignCenter);
                    reportGrid->setItem(row++, 0, item);
                }
            }
        }
    } else {
        m_round.showReportView(ReportView::Report);
        buildReportGrid();
    }
    render();
    reportCloseButton->setFocus();
}

void OrderingWindow::clearHallEntries()
{
    // A successful clear switches the panel back to the round report, because buildReportGrid
    // leaves the hall view.
    if (clearHallOfFame(m_ctx, m_hall))
        buildReportGrid();
    // The redraw runs whether or not the hall was cleared.
    render();
    reportCloseButton->setFocus();
}

} // namespace korvel::ordering
