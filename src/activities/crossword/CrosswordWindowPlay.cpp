// The crossword window's play: word selection, typing, word help and the check.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>

#include "CrosswordWindow.h"
#include "engine/CrosswordGrading.h"
#include "platform/Colors.h"
#include "platform/Twips.h"
#include "shell/AppContext.h"
#include "shell/SharedProcedures.h"
#include "widgets/ButtonToolbar.h"
#include "widgets/Command3D.h"
#include "widgets/Frame3D.h"
#include "widgets/Panel3D.h"
#include "widgets/StatusBar3.h"

namespace korvel::crossword {

namespace {
const QChar CR(13);
constexpr int AnswerLetterTwipsAcross = 190;
constexpr int AnswerLetterTwipsDown = 200;
constexpr int FullScreenExtraTwips = 300;
constexpr int MaxListIndex = 49;

CrosswordDirection direction(int d)
{
    return d == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
}
} // namespace

QListWidget* CrosswordWindow::clueList(int list) const
{
    return list == 1 ? List1 : List2;
}

void CrosswordWindow::paintCell(int cell, const QColor& back)
{
    if (cell < 0 || cell >= MaxGridCells)
        return;
    Panel3D14[std::size_t(cell)]->setBackColor(back);
    QLabel* l = Label3[std::size_t(cell)];
    l->setAutoFillBackground(false);
    l->setProperty("backColor", back);
}

void CrosswordWindow::setLetterColor(int cell, const QColor& color)
{
    if (cell < 0 || cell >= MaxGridCells)
        return;
    QLabel* l = Label3[std::size_t(cell)];
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
}

QString CrosswordWindow::letterAt(int cell) const
{
    if (cell < 0 || cell >= MaxGridCells)
        return {};
    return Label3[std::size_t(cell)]->text();
}

void CrosswordWindow::selectListRow(int list, int row)
{
    QListWidget* l = clueList(list);
    if (row >= 0 && row < l->count())
        l->setCurrentRow(row);
}

void CrosswordWindow::deselectListRow(int list, int row)
{
    QListWidget* l = clueList(list);
    if (row < 0 || row >= l->count() || l->currentRow() != row)
        return;
    const QSignalBlocker block(l);
    l->setCurrentRow(-1);
    l->clearSelection();
}

void CrosswordWindow::clearClueSelections()
{
    if (List1->count() == 0)
        return;
    deselectListRow(1, List1->currentRow());
    deselectListRow(2, List2->currentRow());
}

void CrosswordWindow::clueListClick(int list)
{
    CrosswordWindowState& s = m_state;
    QListWidget* l = clueList(list);
    // A press that brought the warning selects nothing while no puzzle is in use.
    if (s.UseButtonsGuard == NoPuzzleInUse) {
        deselectListRow(list, l->currentRow());
        return;
    }
    hideCheckResults();
    if (Command3D1->isHidden())
        Command3D1->show();
    Command3D1->setText(QString());
    if (list == 2) {
        s.TypedAnswer.clear();
        s.TypedLength = 0;
    }
    const int row = l->currentRow();
    const QString item = row >= 0 ? l->item(row)->text() : QString();
    if (leadingNumber(item) <= 0) {
        setInfo(QString());
        Label9->clear();
        return;
    }
    const QString trimmed = item.mid(item.indexOf(QRegularExpression(QStringLiteral("[^ ]"))));
    setInfo(trimmed.left(2) +
            (list == 1 ? QStringLiteral(" - Across") : QStringLiteral(" - Down")));
    if (list == 1) {
        s.TypedAnswer.clear();
        s.TypedLength = 0;
    }
    const int dash = item.indexOf(QLatin1Char('-'));
    const QString clue = dash >= 0 ? item.mid(dash + 2) : QString();
    Label9->setText(QStringLiteral(" ") + clue + QStringLiteral(":"));
    // The box follows the clue text, inside the strip.
    const double textTwips =
        pxToTwips(QFontMetrics(Label9->font()).horizontalAdvance(Label9->text())) * 1.0;
    const CrosswordEntry& entry = s.Puzzle.entry(direction(list), row + 1);
    const QString answer = entry.answer.trimmed();
    double width = answer.size() * (list == 1 ? AnswerLetterTwipsAcross : AnswerLetterTwipsDown);
    if (width < 600)
        width = 700;
    if (m_ctx.state.DisplayMode == 0)
        width += FullScreenExtraTwips;
    const double stripWidth = pxToTwips(Panel3D2->width());
    const double labelLeft = pxToTwips(Label9->x());
    double left = labelLeft + textTwips + 100;
    left = std::min(left, stripWidth - width - 60);
    Command3D1->setGeometry(twipsToPx(left), Command3D1->y(), twipsToPx(width),
                            Command3D1->height());
    Command3D1->show();
    s.SelectedEntry = qint16(row + 1);
    (list == 1 ? s.AcrossListIndex : s.DownListIndex) = qint16(row);
    s.SelectedAnswer = entry.answer;
    s.SelectedDirection = qint16(list);
    highlightSelectedWord();
    s.ActiveList = qint16(list);
}

void CrosswordWindow::clueListFocus(int list)
{
    CrosswordWindowState& s = m_state;
    s.ActiveList = qint16(list);
    if (list == 1)
        deselectListRow(2, s.DownListIndex);
    else
        deselectListRow(1, s.AcrossListIndex);
    if (s.UseButtonsGuard == NoPuzzleInUse) {
        warnUseButtons();
        return;
    }
    clueListClick(list);
    if (list == 1) {
        if (s.DownListIndex == NoDownListIndex) {
            selectListRow(1, 0);
            s.AcrossListIndex = 0;
            s.DownListIndex = 0;
            // The player lands in the answer box on Across clue 1, nothing typed.
            s.PendingKey = 13;
            focusAnswerBox();
        }
        s.SelectedDirection = 1;
        if (s.ListFocusMark != FocusFromGridOrCheck)
            s.ListFocusMark = 0;
        disableTabStops();
    } else {
        if (s.EnterDownListMark == EnterDownList) {
            s.EnterDownListMark = 0;
            selectListRow(2, 0);
        }
        s.SelectedDirection = 2;
        enableListTabStops();
    }
    if (s.WordHelpsLeft > 0) {
        Command4->setEnabled(true);
        m_actions.wordHelp->setEnabled(true);
    }
}

void CrosswordWindow::clueListKey(int list, int code)
{
    if (list == 1 && code == 9) {
        enableListTabStops();
        m_state.EnterDownListMark = EnterDownList;
        List2->setFocus(Qt::TabFocusReason);
        return;
    }
    m_state.PendingKey = qint16(code);
    focusAnswerBox();
}

void CrosswordWindow::focusAnswerBox()
{
    if (Command3D1->isHidden())
        return;
    if (Command3D1->hasFocus())
        typeAnswerKey(0);
    else
        Command3D1->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::gridCellClick(int cell)
{
    if (m_state.UseButtonsGuard == NoPuzzleInUse) {
        warnUseButtons();
        return;
    }
    m_state.ListFocusMark = FocusFromGridOrCheck;
    if (leadingNumber(Panel3D14[std::size_t(cell)]->caption()) >= 1)
        selectWordAtCell(cell);
}

void CrosswordWindow::selectWordAtCell(int cell)
{
    CrosswordWindowState& s = m_state;
    hideCheckResults();
    s.SelectedDirection = 0;
    Command3D1->show();
    Command3D1->setText(QString());
    s.TypedAnswer.clear();
    s.TypedLength = 0;
    const int n = leadingNumber(Panel3D14[std::size_t(cell)]->caption());
    const int across = s.Puzzle.findEntry(CrosswordDirection::Across, n);
    const int down = s.Puzzle.findEntry(CrosswordDirection::Down, n);
    int list = across > 0 ? 1 : 0;
    if (down > 0 && (across == 0 || (s.LastCellNumber == n && s.DownNextAtLastCell)))
        list = 2;
    s.LastCellNumber = qint16(n);
    s.DownNextAtLastCell = across > 0 && down > 0 && list == 1;
    if (list == 0)
        return;
    const int index = list == 1 ? across : down;
    s.SelectedEntry = qint16(index);
    s.SelectedDirection = qint16(list);
    s.SelectedAnswer = s.Puzzle.entry(direction(list), index).answer;
    selectListRow(list, index - 1);
    highlightSelectedWord();
    clueList(list)->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::highlightSelectedWord()
{
    CrosswordWindowState& s = m_state;
    const int columns = s.GridColumns;
    if (s.HighlightDirection == 1) {
        for (int c = s.HighlightStart; c <= s.HighlightStart + s.HighlightSpan; ++c)
            paintCell(c, paletteColor(15));
    } else if (s.HighlightDirection == 2 && columns > 0) {
        for (int c = s.HighlightStart; c <= s.HighlightSpan; c += columns)
            paintCell(c, paletteColor(15));
    }
    const CrosswordDirection d =
        s.SelectedDirection == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
    const CrosswordEntry& e = s.Puzzle.entry(d, s.SelectedEntry);
    const int start = e.start();
    const int n = int(e.answer.size());
    s.HighlightStart = qint16(start);
    if (d == CrosswordDirection::Across) {
        s.HighlightSpan = qint16(n - 1);
        s.HighlightDirection = 1;
    } else {
        s.HighlightSpan = qint16(start + (n - 1) * columns);
        s.HighlightDirection = 2;
    }
    for (int c : CrosswordPuzzle::wordCells(e, d, columns))
        paintCell(c, paletteColor(11));
}

void CrosswordWindow::typeAnswerKey(int code)
{
    CrosswordWindowState& s = m_state;
    s.ListFocusMark = 0;
    if (code >= 14 && code <= 64)
        return;
    hideCheckResults();
    int k = code;
    if (s.PendingKey > 0)
        k = s.PendingKey;
    // Enter or no key types nothing, nor does any control character but Backspace.
    const bool control = (k < 32 && k != 8) || k == 127;
    if (s.PendingKey == 13 || k == 0 || control) {
        s.PendingKey = 0;
        return;
    }
    if (k == 8) {
        if (s.TypedAnswer.isEmpty()) {
            s.PendingKey = 0;
            return;
        }
        s.TypedAnswer = s.TypedAnswer.left(s.TypedLength - 1);
    } else if (s.TypedLength >= s.SelectedAnswer.size()) {
        if (k != 32)
            m_ctx.services.sound->beep();
        s.PendingKey = 0;
        return;
    } else {
        s.TypedAnswer += QChar(k).toUpper();
    }
    Command3D1->setText(s.TypedAnswer);
    s.TypedLength = qint16(s.TypedAnswer.size());
    s.PendingKey = 0;
}

void CrosswordWindow::answerBoxShiftArrow(bool down)
{
    QListWidget* l = clueList(m_state.SelectedDirection == 1 ? 1 : 2);
    const int list = l == List1 ? 1 : 2;
    l->setFocus(Qt::OtherFocusReason);
    const int row = l->currentRow();
    if (down && row + 1 < l->count())
        selectListRow(list, row + 1);
    else if (!down && row - 1 >= 0)
        selectListRow(list, row - 1);
}

void CrosswordWindow::answerBoxClick()
{
    if (!Command3D1->text().isEmpty()) {
        writeAnswerToGrid();
        return;
    }
    clueList(m_state.SelectedDirection == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
    m_state.TypedAnswer.clear();
    m_state.WrittenAnswer.clear();
    m_state.TypedLength = 0;
}

void CrosswordWindow::writeAnswerToGrid()
{
    CrosswordWindowState& s = m_state;
    s.WrittenAnswer = Command3D1->text();
    const CrosswordDirection d =
        s.SelectedDirection == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
    const QList<int> cells = s.Puzzle.wordCells(d, s.SelectedEntry, s.GridColumns);
    for (int k = 0; k < cells.size(); ++k) {
        const int c = cells.at(k);
        if (c < 0 || c >= MaxGridCells)
            continue;
        setLetterColor(c, paletteColor(1));
        Label3[std::size_t(c)]->setText(k < s.WrittenAnswer.size() ? QString(s.WrittenAnswer.at(k))
                                                                   : QString());
        if (s.ActiveList == RevealListMark)
            paintCell(c, paletteColor(15));
    }
    if (s.RevealAllMark != RevealingAll) {
        if (d == CrosswordDirection::Across) {
            if (List1->currentRow() + 1 < List1->count()) {
                selectListRow(1, List1->currentRow() + 1);
                List1->setFocus(Qt::OtherFocusReason);
            } else {
                s.EnterDownListMark = EnterDownList;
                List2->setFocus(Qt::OtherFocusReason);
            }
        } else if (List2->currentRow() + 1 < List2->count()) {
            selectListRow(2, List2->currentRow() + 1);
            List2->setFocus(Qt::OtherFocusReason);
        } else {
            selectListRow(1, 0);
            List1->setFocus(Qt::OtherFocusReason);
        }
    }
    s.TypedAnswer.clear();
    s.WrittenAnswer.clear();
    Command3D1->setText(QString());
    s.TypedLength = 0;
}

// Word help

QList<QWidget*> CrosswordWindow::heldControls() const
{
    return {Command1,  Command2,  Command3,   Command4, Command5, Command6,
            Command10, Command11, Command3D1, Frame1,   Frame3D1};
}

QList<QAction*> CrosswordWindow::heldActions() const
{
    const CrosswordActions& a = m_actions;
    return {a.subjects,   a.level, a.check, a.wordHelp, a.usePuzzle,
            a.nextPuzzle, a.start, a.next,  a.viewWords};
}

void CrosswordWindow::holdCommands(QWidget* focus)
{
    m_held.emplace();
    for (QWidget* w : heldControls())
        m_held->controls.append(w->isEnabled());
    for (QAction* a : heldActions())
        m_held->actions.append(a->isEnabled());
    for (int side : HeldSideButtons)
        m_held->sideButtons.append(toolbar2()->isButtonEnabled(side));
    // The focus moves first: a disabled focus would pass itself on to a clue list.
    focus->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : heldControls())
        w->setEnabled(false);
    for (QAction* a : heldActions())
        a->setEnabled(false);
    for (int side : HeldSideButtons)
        toolbar2()->setButtonEnabled(side, false);
}

void CrosswordWindow::releaseCommands()
{
    if (!m_held)
        return;
    const QList<QWidget*> controls = heldControls();
    for (int i = 0; i < controls.size(); ++i)
        controls.at(i)->setEnabled(m_held->controls.at(i));
    const QList<QAction*> actions = heldActions();
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setEnabled(m_held->actions.at(i));
    for (int i = 0; i < int(HeldSideButtons.size()); ++i)
        toolbar2()->setButtonEnabled(HeldSideButtons.at(std::size_t(i)), m_held->sideButtons.at(i));
    m_held.reset();
}

void CrosswordWindow::openWordHelpPanel(bool fromWordHelpButton)
{
    if (!Panel3D23->isHidden()) {
        // A second Word Help Opt closes the panel as OK does.
        if (!fromWordHelpButton)
            closeWordHelpPanel();
        else
            m_actions.wordHelpOption->setChecked(!m_actions.wordHelpOption->isChecked());
        return;
    }
    m_actions.wordHelpOption->setChecked(!m_actions.wordHelpOption->isChecked());
    Panel3D23->show();
    Panel3D23->raise();
    if (fromWordHelpButton)
        m_state.ListFocusMark = 0;
    // While the panel is open nothing else can be done: a puzzle drawn or taken into use under
    // it would change what its OK gives back.
    holdCommands(Command7);
    disableTabStops();
    for (QWidget* w : {Command7, Command8, Command9})
        setTabStop(w, true);
    if (fromWordHelpButton)
        statusBar1()->setPanelText(1, windowTitle());
}

void CrosswordWindow::wordHelpButtonClick()
{
    if (Command4->text() == QLatin1String("&Word Help Op"))
        openWordHelpPanel(true);
    else
        useWordHelp();
}

void CrosswordWindow::changeWordHelpLimit(int step)
{
    int limit = m_state.WordHelpLimit + step;
    if (limit > MaxWordHelpLimit)
        limit = 0;
    if (limit < 0)
        limit = MaxWordHelpLimit;
    m_state.WordHelpLimit = qint16(limit);
    m_state.WordHelpsLeft = qint16(limit);
    Panel3D24->setCaption(QString::number(limit));
}

void CrosswordWindow::closeWordHelpPanel()
{
    if (Panel3D23->isHidden())
        return;
    m_actions.wordHelpOption->setChecked(!m_actions.wordHelpOption->isChecked());
    enableMainTabStops();
    // Every command gets back the state it had when the panel opened: nothing could change the
    // window meanwhile. So a drawn puzzle keeps its subject and level locked, and Use Puzzle
    // stays disabled after a failed draw.
    releaseCommands();
    setTabStop(Command5, true);
    setTabStop(Command6, true);
    Panel3D23->hide();
    if (!Panel3D16->isHidden())
        Command5->setFocus(Qt::OtherFocusReason);
    else
        Command4->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::moveDownListOn()
{
    const int row = List2->currentRow();
    if (row >= 0 && row + 1 < List2->count())
        selectListRow(2, row + 1);
}

void CrosswordWindow::useWordHelp()
{
    CrosswordWindowState& s = m_state;
    s.ListFocusMark = 0;
    const QString title = QStringLiteral("Word Help");
    const auto backToList = [&] {
        clueList(s.ActiveList == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
    };
    if (s.WordHelpsLeft < 1) {
        shared::messageBox(m_ctx, title,
                           QStringLiteral("Sorry!  All of your Word Helps") + CR +
                               QStringLiteral("have been used for this puzzle!"),
                           MessageIcon::Critical);
        backToList();
        Command4->setEnabled(false);
        m_actions.wordHelp->setEnabled(false);
        return;
    }
    // Only a selected word of a puzzle in play can be revealed.
    if (s.UseButtonsGuard != PuzzleInUse || s.SelectedDirection == 0 || s.SelectedEntry == 0) {
        backToList();
        return;
    }
    statusBar1()->setPanelText(1, title);
    const MessageAnswer answer = shared::messageBox(
        m_ctx, title,
        QStringLiteral("Are you sure you really") + CR + QStringLiteral("want to see this word?") +
            CR + QStringLiteral("You have ") + QString::number(s.WordHelpsLeft) +
            (s.WordHelpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!")),
        MessageIcon::Critical, MessageButtons::YesNo, 1);
    if (answer != MessageAnswer::Yes) {
        backToList();
        if (s.ActiveList != 1)
            moveDownListOn();
        statusBar1()->setPanelText(1, windowTitle());
        return;
    }
    s.WordHelpsLeft -= 1;
    Command3D1->setText(QString());
    const CrosswordDirection d =
        s.SelectedDirection == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
    s.TypedAnswer = s.Puzzle.entry(d, s.SelectedEntry).answer.toUpper();
    Command3D1->setText(s.TypedAnswer);
    writeAnswerToGrid();
    if (s.SelectedDirection == 2)
        moveDownListOn();
    statusBar1()->setPanelText(1, windowTitle());
}

// The check

void CrosswordWindow::showResultPanels(bool visible)
{
    for (Panel3D* line : {Panel3D19, Panel3D20, Panel3D21})
        line->setVisible(visible);
}

void CrosswordWindow::hideCheckResults()
{
    if (m_state.PuzzlePhase != PhaseResultsShown)
        return;
    showResultPanels(false);
    m_state.PuzzlePhase = PhaseInPlay;
}

void CrosswordWindow::setResultLine(Panel3D* line, const QString& text)
{
    line->setCaption(QString());
    line->show();
    line->setCaption(text);
}

void CrosswordWindow::gradeAndPaint(int& correctPercent)
{
    CrosswordWindowState& s = m_state;
    QStringList letters;
    for (int i = 0; i < MaxGridCells; ++i)
        letters.append(letterAt(i));
    const CrosswordGrading g = gradeCrossword(s.Puzzle, s.level(), letters);
    s.CorrectCount = qint16(g.correctCount);
    s.WrongCount = qint16(g.wrongCount);
    s.BlankCount = qint16(g.blankCount);
    for (int i = 0; i < g.cells.size(); ++i) {
        switch (g.cells.at(i)) {
        case CellGrade::Blocked:
            break;
        case CellGrade::Unused:
            break;
        case CellGrade::EmptyInWord:
            paintCell(i, paletteColor(13));
            break;
        case CellGrade::WrongLetter:
            setLetterColor(i, paletteColor(12));
            break;
        case CellGrade::CorrectLetter:
            setLetterColor(i, paletteColor(1));
            break;
        case CellGrade::BlankLetter:
            setLetterColor(i, paletteColor(13));
            break;
        }
    }
    const int total = s.WordTotal;
    if (total > 0) {
        Panel3D15[2]->setFloodPercent(checkPercentage(g.blankCount, total));
        Panel3D15[1]->setFloodPercent(checkPercentage(g.wrongCount, total));
        correctPercent = checkPercentage(g.correctCount, total);
        // The percentage turns white only over a mostly filled bar; kept from the last check
        // when no word is correct.
        if (g.correctCount > 0)
            Panel3D15[0]->setForeColor(paletteColor(correctPercent > 50 ? 15 : 0));
        Panel3D15[0]->setFloodPercent(correctPercent);
    }
}

void CrosswordWindow::checkPuzzle()
{
    if (!Command3->isEnabled() && m_state.PuzzlePhase != PhaseLoaded)
        return;
    const BusyScope busy(*this);
    const QFont rememberedFont = Panel3D12->font();
    if (m_state.PuzzlePhase == PhaseLoaded || m_state.WordTotal == 0) {
        statusBar1()->setPanelText(1, windowTitle());
        return;
    }
    statusBar1()->setPanelText(1, QStringLiteral("Checking Puzzle"));
    shared::pointerBusy(m_ctx);
    m_state.ListFocusMark = FocusFromGridOrCheck;
    showResultPanels(false);
    Panel3D12->setFontSize(m_ctx.state.DisplayMode == 0 ? 14 : 11);
    Panel3D12->setForeColor(paletteColor(0));
    Panel3D12->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    setInfo(QStringLiteral("Correct Wrong Blank"));
    for (Panel3D* bar : Panel3D15) {
        bar->setFloodPercent(0);
        bar->show();
    }
    for (int i = 0; i <= m_state.LastCellIndex; ++i) {
        if (Panel3D14[std::size_t(i)]->backColor() != colorFromVb(BlockedColor))
            paintCell(i, paletteColor(15));
        if (!letterAt(i).isEmpty())
            setLetterColor(i, paletteColor(1));
    }
    int correctPercent = 0;
    gradeAndPaint(correctPercent);
    // The bars are painted before the window waits.
    Panel3D12->repaint();
    if (m_state.WrongCount > 0)
        shared::playIncorrectSound(m_ctx);
    if (m_state.WrongCount != 0 || m_state.BlankCount != 0)
        shared::waitTwoSeconds(m_ctx);
    else
        shared::waitOneSecond(m_ctx);
    for (Panel3D* bar : Panel3D15)
        bar->hide();
    if (m_ctx.state.DisplayMode == 9)
        Panel3D12->setFont(rememberedFont);
    Panel3D12->setForeColor(paletteColor(1));
    Panel3D12->setAlignment(Qt::AlignCenter);
    setInfo(QString());
    shared::runEvents();
    setResultLine(Panel3D19, QStringLiteral("Correct = ") + QString::number(m_state.CorrectCount));
    if (m_state.WrongCount != 0 || m_state.BlankCount != 0)
        showCheckErrors();
    else
        showSolved();
    statusBar1()->setPanelText(1, windowTitle());
}

void CrosswordWindow::showCheckErrors()
{
    CrosswordWindowState& s = m_state;
    Panel3D20->setForeColor(paletteColor(12));
    Panel3D21->setForeColor(paletteColor(13));
    setResultLine(Panel3D20, QStringLiteral("Wrong = ") + QString::number(s.WrongCount));
    setResultLine(Panel3D21, QStringLiteral("Blank = ") + QString::number(s.BlankCount));
    Panel3D12->repaint();
    shared::waitTwoSeconds(m_ctx);
    shared::pointerNormal(m_ctx);
    showResultPanels(true);
    s.PuzzlePhase = PhaseResultsShown;
    s.PendingKey = 0;
    s.TypedAnswer.clear();
    s.TypedLength = 0;
    if (s.SelectedDirection == 0)
        return;
    highlightSelectedWord();
    if (s.SelectedDirection == 2) {
        List2->setFocus(Qt::OtherFocusReason);
        if (s.DownListIndex >= 0 && s.DownListIndex <= MaxListIndex)
            selectListRow(2, s.DownListIndex);
        // The Down-arrow key the check queues for the Down list: one clue on.
        moveDownListOn();
    } else {
        List1->setFocus(Qt::OtherFocusReason);
        if (s.AcrossListIndex >= 0)
            selectListRow(1, s.AcrossListIndex);
    }
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::showSolved()
{
    Label9->clear();
    Panel3D20->setForeColor(colorFromVb(0xFF0000));
    Panel3D21->setForeColor(colorFromVb(0xFF0000));
    setResultLine(Panel3D20, QStringLiteral("Puzzle Is Correct"));
    setResultLine(Panel3D21, QStringLiteral("Very Well Done"));
    m_ctx.state.ScratchText.clear();
    shared::playCorrectSound(m_ctx);
    Panel3D27->hide();
    Panel3D27->show();
    Panel3D27->setCaption(QStringLiteral("       "));
    Panel3D7[0]->hide();
    shared::runEvents();
    repaint();
    shared::waitTwoSeconds(m_ctx);
    shared::waitOneSecond(m_ctx);
    shared::runEvents();
    Panel3D7[0]->show();
    returnToIdle();
    m_state.UseButtonsGuard = NoPuzzleInUse;
    for (QWidget* w : {static_cast<QWidget*>(Panel3D19), static_cast<QWidget*>(Panel3D20),
                       static_cast<QWidget*>(Panel3D21), static_cast<QWidget*>(Panel3D27)})
        w->hide();
    shared::runEvents();
    shared::pointerNormal(m_ctx);
    Command1->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::returnToIdle()
{
    Command1->setEnabled(true);
    m_actions.viewWords->setEnabled(false);
    toolbar2()->setButtonEnabled(3, false);
    toolbar2()->setButtonEnabled(2, false);
    m_actions.wordHelpOption->setVisible(true);
    m_actions.wordHelp->setVisible(false);
    m_actions.next->setEnabled(true);
    Command1->setFocus(Qt::OtherFocusReason);
    setFramesEnabled(true);
    Command4->setText(QStringLiteral("&Word Help Op"));
    Command4->setEnabled(true);
    for (QAction* a : {m_actions.wordHelp, m_actions.level, m_actions.wordHelpOption})
        a->setEnabled(true);
    showResultPanels(true);
    m_state.ActiveList = 0;
    enableMainTabStops();
    setTabStop(List1, false);
    setTabStop(List2, false);
    setCheckEnabled(false);
    m_actions.nextPuzzle->setEnabled(false);
    m_actions.usePuzzle->setEnabled(false);
}

void CrosswordWindow::viewPuzzleWords()
{
    CrosswordWindowState& s = m_state;
    if (!m_actions.viewWords->isEnabled())
        return;
    const BusyScope busy(*this);
    checkPuzzle();
    s.SavedActiveList = s.ActiveList;
    s.ActiveList = RevealListMark;
    if (s.WrongCount == 0 && s.BlankCount == 0 && s.WordTotal > 0)
        return;
    shared::playIncorrectSound(m_ctx);
    const MessageAnswer answer = shared::messageBox(
        m_ctx, QStringLiteral("View Puzzle Words"),
        QStringLiteral("Are you giving up and") + CR + QStringLiteral("do you really want to see") +
            CR + QStringLiteral("all of the puzzle words?"),
        MessageIcon::Critical, MessageButtons::YesNo, 1);
    if (answer != MessageAnswer::Yes) {
        s.ActiveList = s.SavedActiveList;
        clueList(s.SavedActiveList == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
        return;
    }
    shared::pointerBusy(m_ctx);
    m_ctx.state.ScratchText.clear();
    s.UseButtonsGuard = AllWordsRevealed;
    s.RevealAllMark = RevealingAll;
    Command3D1->hide();
    Label9->hide();
    for (int d : {1, 2}) {
        s.SelectedDirection = qint16(d);
        for (int i = 1; i <= s.Puzzle.count(direction(d)); ++i) {
            s.SelectedEntry = qint16(i);
            s.TypedAnswer = s.Puzzle.entry(direction(d), i).answer.toUpper();
            Command3D1->setText(s.TypedAnswer);
            writeAnswerToGrid();
        }
    }
    Command3D1->setText(QString());
    shared::runEvents();
    returnToIdle();
    showResultPanels(false);
    s.RevealAllMark = 0;
    s.SelectedEntry = 0;
    s.SelectedDirection = 0;
    shared::pointerNormal(m_ctx);
}

} // namespace korvel::crossword
