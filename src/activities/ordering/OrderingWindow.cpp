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
    m_hall.list = m_list;
    roundTimer = new QTimer(this);
    roundTimer->setObjectName(QStringLiteral("Timer1"));
    connect(roundTimer, &QTimer::timeout, this, &OrderingWindow::tickTimer);
    buildControls();
    buildMenus();
    buildSideToolbar();
    registerPopupControls();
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
    m_ctx.state.ActivityMode = qint16(m_list);
    disableLauncherButtons({launch::DateFunction, launch::FamilyNamesEntry,
                            launch::NewPresidentEntry, launch::SoundInformation,
                            mode().ownLauncherButton});
    m_ctx.state.PictureSwitch = 0;
    timerOptions[0]->select();
    roundTimer->stop();
    blankPanel->setForeColor(paletteColor(Palette::Fuchsia));
    showResultPanels(false);
    layoutForMode();
    loadIntroPicture();
    if (mode().presidentPictures) {
        pictureCheck->show();
        layoutPictureArea(true);
        pictureCheck->setChecked(false);
        pictureCheck->setChecked(true);
    }
    showInstructions();
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (Panel3D* p : {bottomBar, heldNamePanel, timerGauge, buttonsGroup, timerGroup, movesGroup,
                       movesPanel, accuracyCaption, accuracyGauge, reportPanel, correctPanel,
                       wrongPanel, blankPanel, introPanel, pictureArea})
        p->setBackColor(face);
    loadFrameEnd();
}

void OrderingWindow::layoutForMode()
{
    const OrderingMode& m = mode();
    for (Panel3D* slot : slotPanels)
        slot->setBackColor(colorFromVb(m.slotBackground));
    if (!m.iconFile.isEmpty()) {
        const QIcon icon = readIcon(m_ctx.folder.find(m.iconFile));
        if (!icon.isNull()) {
            setWindowIcon(icon);
            m_iconFile = m.iconFile;
        }
    }
    if (!m.presidentPictures) {
        m_actions.pictures->setEnabled(false);
        m_actions.pictures->setVisible(false);
        m_actions.viewPresidents->setVisible(false);
        return;
    }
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
    m_hall.reload(m_ctx.folder);
    focusStart();
    shared::pointerNormal(m_ctx);
}

void OrderingWindow::resetActivityState()
{
    ActivityFrame::resetActivityState();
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
    stopTimer();
    pictureArea->hide();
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
    PanelColorChanged = 0;
    QTimer::singleShot(0, this, [this] { close(); });
}

bool OrderingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == exitCommand && event->type() == QEvent::FocusIn)
        closeOnLoadError();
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
        QPushButton* target = focused && focused->isEnabled() ? focused : startCommand;
        if (target->isEnabled() && !target->isHidden() && event->modifiers() == Qt::NoModifier) {
            target->click();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape && !introPanel->isHidden()) {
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

// ---- The round -----------------------------------------------------------------------------

void OrderingWindow::startRound()
{
    hideIntroPicture();
    // From the first round on, F2 in the presidents list enlarges the held president.
    m_introMarked = false;
    buildReportGrid();
    m_actions.start->setEnabled(false);
    m_actions.gameOptions->setEnabled(false);
    startCommand->setEnabled(false);
    setCheckEnabled(true);
    viewPresidentsButton->hide();
    m_actions.viewPresidents->setEnabled(false);
    const int previousSize = m_round.beginStart();
    reportButton->hide();
    m_actions.report->setEnabled(false);
    checkButton->show();
    if (m_reportView != ReportView::Closed)
        closePerformanceReport(true);
    accuracyGauge->setFloodPercent(0);
    checkButton->setText(CheckCaption);
    clearPreviousRound(previousSize);
    if (m_round.timerOn() && !askTimer())
        return;

    const OrderingEffects dealt = m_round.dealFrom(m_ctx.folder, *m_ctx.services.random);
    play(dealt);
    if (m_round.loadFailed()) {
        m_actions.start->setEnabled(false);
        m_actions.gameOptions->setEnabled(false);
        setCheckEnabled(false);
        return;
    }
    const int size = m_round.listSize();
    for (int i = 0; i < PresidentPictureCount; ++i)
        presidentCaptions[std::size_t(i)]->setText(
            screenText(m_round.names().value(i) + CR + m_round.notes().value(i)));
    ordinalButtons[MaxListSize - 1]->setVisible(size == MaxListSize);
    slotPanels[MaxListSize - 1]->setVisible(size == MaxListSize);
    slotPanels[MaxListSize - 1]->setEnabled(size == MaxListSize);
    for (int i = 0; i < size; ++i) {
        slotPanels[std::size_t(i)]->setEnabled(true);
        slotPanels[std::size_t(i)]->setForeColor(paletteColor(Palette::Black));
        slotPanels[std::size_t(i)]->setCaption(m_round.slotName(i + 1));
        ordinalButtons[std::size_t(i)]->setEnabled(true);
    }
    setCheckEnabled(true);
    heldNamePanel->setForeColor(paletteColor(m_round.heldNameColor()));
    heldNamePanel->setFontSize(HeldNamePoints);
    drawHeldText();
    if (m_pictureOption == PictureOption::On)
        fitPresidentPicture();
    m_actions.timer->setEnabled(false);
    timerFrame->setEnabled(false);
    if (m_round.timerOn()) {
        timerGauge->show();
        roundTimer->start(TimerIntervalMs);
    } else {
        stopTimer();
    }
    checkButton->setFocus();
}

void OrderingWindow::clearPreviousRound(int previousSize)
{
    for (int i = 0; i < previousSize && i < MaxListSize; ++i) {
        setButtonMark(i, ordinalCaption(i), Palette::Black, false);
        slotPanels[std::size_t(i)]->setCaption(QString());
    }
    showResultPanels(false);
    movesGroup->setCaption(QStringLiteral("# Moves"));
    movesPanel->setCaption(QString());
}

bool OrderingWindow::askTimer()
{
    clockLabel->clear();
    drawHeldText();
    timerGauge->setFloodPercent(0);
    const QString answer = quiz::askTimerAnswer(m_ctx, m_timerAnswer);
    if (answer.isEmpty()) {
        // No round: the timer turns Off.
        m_round.cancelStart();
        timerOptions[0]->select();
        setCheckEnabled(false);
        m_actions.start->setEnabled(true);
        m_actions.gameOptions->setEnabled(true);
        startCommand->setEnabled(true);
        startCommand->setFocus();
        return false;
    }
    m_round.startClock(answer);
    timerGauge->setFloodPercent(m_round.clock().startFill());
    return true;
}

void OrderingWindow::placeClick(int index)
{
    const PlaceOutcome outcome = m_round.place(index);
    switch (outcome.kind) {
    case PlaceOutcome::Kind::Ignored:
        return;
    case PlaceOutcome::Kind::WarnContinue:
        applyEffects(*this, outcome.effects);
        return;
    case PlaceOutcome::Kind::Placed:
    case PlaceOutcome::Kind::Swapped:
        break;
    }
    if (outcome.buttonsReset)
        resetButtonColors();
    if (outcome.moveCounted)
        movesPanel->setCaption(QString::number(m_round.moveCount()));
    Panel3D* slot = slotPanels[std::size_t(outcome.slot - 1)];
    slot->setForeColor(paletteColor(Palette::Black));
    slot->setCaption(m_round.slotName(outcome.slot));
    drawHeldText();
    accuracyGauge->setFloodPercent(m_round.accuracy());
    if (m_pictureOption == PictureOption::On)
        fitPresidentPicture();
}

void OrderingWindow::checkClick()
{
    hideIntroPicture();
    const bool marked = m_round.phase() == RoundPhase::Marked;
    if (m_round.phase() == RoundPhase::None)
        return;
    const CheckOutcome outcome = m_round.checkClick();
    if (marked)
        clearMarks();
    else
        showMarks(outcome);
    play(outcome.effects);
    if (outcome.allCorrect)
        endRoundControls();
}

void OrderingWindow::showMarks(const CheckOutcome& outcome)
{
    for (std::size_t i = 0; i < outcome.positions.size(); ++i) {
        const PositionMark& p = outcome.positions[i];
        setButtonMark(int(i), markText(p.mark), Palette(markPalette(p.mark)), true);
        slotPanels[i]->setForeColor(paletteColor(markPalette(p.mark)));
        slotPanels[i]->setCaption(p.slotText);
    }
    if (outcome.allCorrect) {
        showAllCorrect();
        return;
    }
    showResultPanels(true);
    correctPanel->setCaption(m_round.correctLine());
    wrongPanel->setCaption(m_round.wrongLine());
    blankPanel->setCaption(m_round.blankLine());
    checkButton->setText(ContinueCaption);
    if (!m_round.timedOut()) {
        m_actions.resume->setVisible(true);
        m_actions.check->setVisible(false);
        m_sideCheck->setEnabled(false);
    }
}

void OrderingWindow::clearMarks()
{
    m_actions.check->setVisible(true);
    m_actions.resume->setVisible(false);
    m_sideCheck->setEnabled(true);
    checkButton->setText(CheckCaption);
    showResultPanels(false);
    for (int i = 0; i < m_round.listSize(); ++i)
        setButtonMark(i, ordinalCaption(i), Palette::Black, false);
}

void OrderingWindow::showAllCorrect()
{
    m_actions.start->setEnabled(true);
    m_actions.gameOptions->setEnabled(true);
    startCommand->setEnabled(true);
    setCheckEnabled(false);
    timerFrame->setEnabled(true);
    m_actions.timer->setEnabled(true);
    stopTimer();
    heldNamePanel->setForeColor(paletteColor(m_round.heldNameColor()));
    drawHeldText();
    accuracyGauge->setFloodPercent(m_round.accuracy());
    if (m_list == OrderingList::Presidents) {
        hidePresidentPictures();
        if (m_pictureOption == PictureOption::On) {
            showViewPresidents();
            m_actions.viewPresidents->setEnabled(true);
        }
    }
}

// The controls after either ending of a round.
void OrderingWindow::endRoundControls()
{
    m_actions.start->setEnabled(true);
    m_actions.gameOptions->setEnabled(true);
    startCommand->setEnabled(true);
    setCheckEnabled(false);
    checkButton->setText(CheckCaption);
    checkButton->hide();
    reportButton->show();
    m_actions.report->setEnabled(true);
    m_actions.check->setVisible(true);
    m_actions.resume->setVisible(false);
    timerFrame->setEnabled(true);
    m_actions.timer->setEnabled(true);
    focusStart();
}

void OrderingWindow::play(const OrderingEffects& list)
{
    applyEffects(*this, list, [this](const auto& effect) { apply(effect); });
    if (hasEffect<ReportRow>(list))
        focusStart();
}

void OrderingWindow::apply(const ReportRow& row)
{
    stopTimer();
    m_report.add(row.cells);
}

void OrderingWindow::apply(const HallOfFameChance& chance)
{
    enterHallOfFame(m_ctx, chance, m_hall);
}

void OrderingWindow::tickTimer()
{
    const TickOutcome out = m_round.tick();
    if (out.tick.label.isEmpty())
        return;
    timerGauge->setFontSize(ClockPoints);
    clockLabel->setText(out.tick.label);
    if (out.tick.fill)
        timerGauge->setFloodPercent(*out.tick.fill);
    if (!out.tick.timedOut)
        return;
    // The time-out: the timer stops first, so no tick runs inside the boxes that follow.
    stopTimer();
    const CheckOutcome& outcome = out.timeOut;
    drawHeldText();
    if (outcome.marked)
        showMarks(outcome);
    else
        clearMarks();
    if (!outcome.allCorrect)
        accuracyGauge->setFloodPercent(m_round.accuracy());
    checkButton->setText(CheckCaption);
    play(outcome.effects);
    endRoundControls();
}

void OrderingWindow::stopTimer()
{
    if (roundTimer)
        roundTimer->stop();
}

void OrderingWindow::drawHeldText()
{
    heldNamePanel->setCaption(m_round.heldPanelText());
}

void OrderingWindow::showResultPanels(bool show)
{
    for (Panel3D* p : {correctPanel, wrongPanel, blankPanel})
        p->setVisible(show);
}

void OrderingWindow::showInstructions()
{
    if (m_round.allNamesDisplayed()) {
        drawHeldText();
        return;
    }
    heldNamePanel->setForeColor(paletteColor(Palette::Black));
    // Beside the president's picture the panel is narrower than the longest line at the
    // instruction size: a word broken off onto a line of its own reads badly.
    showWithoutLoneWords(heldNamePanel, m_round.heldPanelText(), InstructionPoints,
                         MinInstructionPoints);
}

void OrderingWindow::setAllNamesDisplayed(bool all)
{
    if (m_round.setAllNamesDisplayed(all))
        showInstructions();
    m_actions.allNames->setChecked(all);
    m_actions.oneName->setChecked(!all);
}

void OrderingWindow::setCheckEnabled(bool enabled)
{
    checkButton->setEnabled(enabled);
    m_actions.check->setEnabled(enabled);
    m_sideCheck->setEnabled(enabled);
}

void OrderingWindow::resetButtonColors()
{
    for (int i = 0; i < m_round.listSize(); ++i)
        ordinalButtons[std::size_t(i)]->setForeColor(paletteColor(Palette::Black));
}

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
    m_round.setTimerOn(index == 1);
    if (index == 1) {
        timerGauge->show();
        timerGauge->setFloodPercent(0);
    } else {
        timerGauge->hide();
    }
    m_actions.timer->setChecked(m_round.timerOn());
}

// ---- Report and hall of fame ---------------------------------------------------------------

void OrderingWindow::resetGrid(const QStringList& headers, int rows)
{
    reportGrid->clear();
    reportGrid->clearSpans();
    reportGrid->setColumnCount(int(headers.size()));
    reportGrid->setRowCount(rows);
    reportGrid->setHorizontalHeaderLabels(headers);
    // The header and ten rows fit the grid without scrolling; more rows scroll.
    const int width = reportGrid->width() - 4;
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
    if (m_reportView == ReportView::Hall) {
        m_reportView = ReportView::Report;
        reportPanel->setCaption(ReportCaption);
        hallViewButton->setText(ViewHallCaption);
        hallClearButton->hide();
    }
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
    m_actions.report->setCheckable(true);
    m_actions.report->setChecked(true);
    m_cancel = reportCloseButton;
    hideIntroPicture();
    buildReportGrid();
    hallViewButton->setEnabled(m_hall.canBeViewed());
    m_reportView = ReportView::Report;
    reportPanel->show();
    reportPanel->raise();
    setCheckEnabled(false);
    m_actions.viewPresidents->setEnabled(false);
    reportCloseButton->setFocus();
}

void OrderingWindow::closePerformanceReport(bool keepStartDisabled)
{
    m_actions.report->setChecked(false);
    m_cancel = exitCommand;
    reportPanel->hide();
    const bool hallShown = m_reportView == ReportView::Hall;
    m_reportView = ReportView::Closed;
    if (hallShown) {
        reportPanel->setCaption(ReportCaption);
        hallViewButton->setText(ViewHallCaption);
        hallClearButton->hide();
    }
    if (keepStartDisabled)
        return;
    if (m_list == OrderingList::Presidents)
        m_actions.viewPresidents->setEnabled(true);
    m_pictureState = PictureIdle;
    startCommand->setEnabled(true);
    startCommand->setFocus();
}

void OrderingWindow::toggleHallOfFameView()
{
    if (m_reportView != ReportView::Hall) {
        m_reportView = ReportView::Hall;
        reportPanel->setCaption(HallCaption);
        hallViewButton->setText(ViewReportCaption);
        hallClearButton->show();
        if (m_hall.canBeViewed()) {
            resetGrid({QStringLiteral("Date"), QStringLiteral("Ranking"), QStringLiteral("Name"),
                       QStringLiteral("Accuracy"), QStringLiteral("Time")},
                      HallPlaces);
            int row = 0;
            for (int i = 0; i < HallPlaces; ++i) {
                const HallEntry& e = m_hall.entries[std::size_t(i)];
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
                reportGrid->setRowCount(std::max(reportGrid->rowCount(), row + int(note.size())));
                for (const QString& line : note) {
                    reportGrid->setSpan(row, 0, 1, 5);
                    auto* item = new QTableWidgetItem(line);
                    item->setTextAlignment(Qt::AlignCenter);
                    reportGrid->setItem(row++, 0, item);
                }
            }
        }
    } else {
        m_reportView = ReportView::Report;
        reportPanel->setCaption(ReportCaption);
        hallViewButton->setText(ViewHallCaption);
        hallClearButton->hide();
        buildReportGrid();
    }
    reportCloseButton->setFocus();
}

void OrderingWindow::clearHallEntries()
{
    if (clearHallOfFame(m_ctx, m_hall)) {
        buildReportGrid();
        hallViewButton->setEnabled(false);
    }
    reportCloseButton->setFocus();
}

} // namespace korvel::ordering
