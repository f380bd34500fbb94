/*
 * Fills one shared grid with either the round report or the hall of fame, and fills a separate
 * View Errors grid. Each finished round is appended to m_report by apply(RoundRecorded), and
 * buildReportGrid later copies it below a header row. showHallOfFame flips the round's hall flag
 * and rebuilds the same grid to match, and renderReport then sets the caption, button text and
 * visibility from that flag. Most actions end in render() so the controls follow the round state.
 */
#include "ArticlesWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include "ArticlesWindowLayout.h"
#include "activities/quiz/QuizPrompts.h"
#include "shell/AppContext.h"
#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"

// The Articles of Faith window's performance report, hall of fame and View Errors grid.

namespace korvel::articles {

using namespace layout;

namespace {
// Every grid row as high as its text needs; columns a fifth of the visible width each.
void sizeGridCells(QTableWidget* grid, bool besideScrollBar)
{
    // Row height is the font height plus 6 pixels. Column width is a fifth of the inner width,
    // minus the scroll bar when asked, but never under 10; an inner width of 500 gives columns of
    // 100.
    const QFontMetrics metrics(grid->font());
    grid->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    int visible = grid->width() - 2 * grid->frameWidth();
    if (besideScrollBar)
        visible -= grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    const int width = qMax(10, int(visible * 0.2));
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, width);
}

void setCell(QTableWidget* grid, int row, int column, const QString& text, Qt::Alignment align)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    grid->setItem(row, column, item);
}
} // namespace

void ArticlesWindow::renderReport(const ArticleControls& c)
{
    const bool hall = m_round.hallOfFameShown();
    m_reportPanel->setVisible(c.reportPanel);
    if (c.reportPanel)
        m_reportPanel->raise();
    m_reportPanel->setCaption(hall ? QStringLiteral("Hall of Fame")
                                   : QStringLiteral("Performance Report"));
    m_hallOfFameButton->setText(hall ? QStringLiteral("&View Perf. Report")
                                     : QStringLiteral("&View Hall of Fame"));
    m_hallOfFameButton->setVisible(c.hallOfFameButton);
    m_clearHallButton->setVisible(c.clearHallButton);
}

void ArticlesWindow::closeArticleReport()
{
    // Read before closeReport, which may change it. When closing yields effects they are played
    // and render is skipped; otherwise the window redraws only if a report was actually open.
    const bool wasOpen = m_round.reportOpen();
    const ArticleEffects list = m_round.closeReport();
    if (!list.empty()) {
        play(list);
        return;
    }
    if (wasOpen)
        render();
}

void ArticlesWindow::buildReportGrid()
{
    const QStringList headers = reportHeaders(m_round.option());
    m_reportGrid->clearContents();
    m_reportGrid->clearSpans();
    // Row 0 holds the headers and each report row follows it. The grid keeps at least 14 rows, so
    // 3 report rows still give 14.
    m_reportGrid->setRowCount(qMax(14, m_report.rowCount() + 1));
    for (int c = 0; c < 5; ++c)
        setCell(m_reportGrid, 0, c, headers.at(c), Qt::AlignCenter);
    for (int r = 0; r < m_report.rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(m_reportGrid, r + 1, c, m_report.rows().at(r).value(c), Qt::AlignCenter);
    sizeGridCells(m_reportGrid, true);
}

void ArticlesWindow::showHallOfFame()
{
    m_round.toggleHallOfFame();
    // The toggle comes first, so a false flag here means the view has just switched back to the
    // performance report.
    if (!m_round.hallOfFameShown())
        buildReportGrid();
    else
        fillHallOfFameGrid();
    render();
}

void ArticlesWindow::fillHallOfFameGrid()
{
    const QList<QStringList> rows = m_hall.listing(m_ctx.folder);
    m_reportGrid->clearSpans();
    // Old rows from row 1 on are blanked before the row count changes, so a shorter listing leaves
    // no stale text. Only header columns 1 and 2 are rewritten.
    for (int r = 1; r < m_reportGrid->rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(m_reportGrid, r, c, QString(), Qt::AlignCenter);
    m_reportGrid->setRowCount(qMax(HallViewRows, int(rows.size()) + 1));
    setCell(m_reportGrid, 0, 1, QStringLiteral("Words"), Qt::AlignCenter);
    setCell(m_reportGrid, 0, 2, QStringLiteral("Name"), Qt::AlignCenter);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            setCell(m_reportGrid, r + 1, c, rows.at(r).value(c), Qt::AlignCenter);
    // Only this opening's entries: the view says why the stored ones are missing.
    if (m_ctx.folder.cannotBeRead(HallOfFameFile)) {
        const QStringList note = quiz::hallOfFameNotReadLines(HallOfFameFile);
        // The note starts on the row after the last listing row, and the grid grows if the note
        // would run past its end. Each note line spans all five columns.
        int row = int(rows.size()) + 1;
        m_reportGrid->setRowCount(qMax(m_reportGrid->rowCount(), row + int(note.size())));
        for (const QString& line : note) {
            m_reportGrid->setSpan(row, 0, 1, 5);
            setCell(m_reportGrid, row++, 0, line, Qt::AlignCenter);
        }
    }
}

void ArticlesWindow::clearHallOfFame()
{
    if (quiz::confirmClearHallOfFame(m_ctx)) {
        if (quiz::reportHallWrite(m_ctx, HallOfFameFile, quiz::HallChange::DeleteAll,
                                  m_hall.clear(m_ctx.folder))) {
            // Shrinking to 1 row drops every data row, and growing back to 14 leaves empty rows
            // under the header.
            m_reportGrid->setRowCount(1);
            m_reportGrid->setRowCount(14);
            m_reportGrid->setCurrentCell(1, 0);
        }
    }
    // Focus moves to the close button whether or not the user confirmed the clear.
    m_reportCloseButton->setFocus();
}

void ArticlesWindow::apply(const RoundRecorded& recorded)
{
    const RoundRecord& record = recorded.record;
    quiz::RoundTiming timing;
    timing.timerOn = record.timerOn;
    timing.countingDown = record.countingDown;
    timing.finished = record.end == RoundEnd::Finished;
    timing.timedOut = record.end == RoundEnd::TimedOut;
    timing.clockText = record.clockText;
    m_report.add({QString::number(record.articleNumber), record.column2, record.column3,
                  quiz::reportAccuracyText(record.accuracy), quiz::reportTimeText(timing)});
}

void ArticlesWindow::apply(const HallOfFameCandidate& candidate)
{
    // A candidate without a time cannot enter the hall.
    if (!candidate.time)
        return;
    const int slot = candidate.slot;
    const int accuracy = candidate.accuracy;
    const quiz::ClockTime time = *candidate.time;
    const std::optional<QString> stored = m_hall.record(m_ctx.folder, slot);
    // A slot with no stored record is parsed from an empty string, and admitsRound decides whether
    // this accuracy and time qualify.
    if (!admitsRound(parseHallRecord(stored.value_or(QString())), accuracy, time))
        return;
    const auto name = quiz::askHallOfFameName(
        m_ctx, QStringLiteral("You have established yourself as a Hall of Fame Inductee for "
                              "this Quote and   Word Grouping."));
    if (!name)
        return;
    QString cleanName = *name;
    cleanName.remove(QLatin1Char('#'));
    // Names that are empty after '#' is removed, such as "##" or spaces, are not entered.
    if (cleanName.trimmed().isEmpty())
        return;
    const QString text = hallRecordText(cleanName, accuracy, candidate.clockText);
    quiz::reportHallWrite(m_ctx, HallOfFameFile, quiz::HallChange::NewEntry,
                          m_hall.enter(m_ctx.folder, slot, text));
}

void ArticlesWindow::showViewErrors()
{
    m_round.openViewErrors();
    const auto& rows = m_round.viewErrorsRows();
    // The column count comes from the first row, and only rows 0 and 1 are written. Column 0 is
    // right-aligned as a row label, and the cells are sized without room for a scroll bar.
    const int columns = int(rows[0].size());
    m_viewErrorsGrid->setColumnCount(columns);
    sizeGridCells(m_viewErrorsGrid, false);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < 2; ++r)
            setCell(m_viewErrorsGrid, r, c, rows[std::size_t(r)].value(c),
                    c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    render();
}

void ArticlesWindow::closeViewErrors()
{
    m_round.closeViewErrors();
    render();
    // Focus returns to Start, whose focus handler lets a new round begin from the keyboard.
    m_startButton->setFocus();
}

} // namespace korvel::articles
