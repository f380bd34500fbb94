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
#include "shell/EffectPlayer.h"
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

} // namespace

QListWidget* CrosswordWindow::clueList(int list) const
{
    return list == 1 ? m_acrossList : m_downList;
}

void CrosswordWindow::paintCell(int cell, const QColor& back)
{
    if (cell < 0 || cell >= MaxGridCells)
        return;
    m_cells[std::size_t(cell)]->setBackColor(back);
    QLabel* l = m_cellLetters[std::size_t(cell)];
    l->setAutoFillBackground(false);
    l->setProperty("backColor", back);
}

void CrosswordWindow::setLetterColor(int cell, const QColor& color)
{
    if (cell < 0 || cell >= MaxGridCells)
        return;
    QLabel* l = m_cellLetters[std::size_t(cell)];
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
}

void CrosswordWindow::drawGrid()
{
    for (int i = 0; i < MaxGridCells; ++i) {
        const CrosswordCell& c = m_round.cell(i);
        const QString number = c.number > 0 ? QString::number(c.number) : QString();
        m_cells[std::size_t(i)]->setCaption(number);
        paintCell(i, shadeColor(c.shade));
        m_cellLetters[std::size_t(i)]->setText(c.letter);
        setLetterColor(i, letterColor(c.letterShade));
    }
}

QColor CrosswordWindow::shadeColor(CellShade shade)
{
    switch (shade) {
    case CellShade::Plain:
        break;
    case CellShade::Highlighted:
        return paletteColor(Palette::Aqua);
    case CellShade::Blocked:
        return colorFromVb(BlockedColor);
    case CellShade::EmptyInWord:
        return paletteColor(Palette::Fuchsia);
    }
    return paletteColor(Palette::White);
}

QColor CrosswordWindow::letterColor(LetterShade shade)
{
    switch (shade) {
    case LetterShade::Normal:
        break;
    case LetterShade::Wrong:
        return paletteColor(Palette::Red);
    case LetterShade::Blank:
        return paletteColor(Palette::Fuchsia);
    }
    return paletteColor(Palette::Navy);
}

void CrosswordWindow::playEffects(const CrosswordEffects& list)
{
    applyEffects(*this, list, [this](const auto& own) { apply(own); });
}

// Both boxes leave the window open: Next Puzzle tries again.
void CrosswordWindow::apply(const PuzzleLoadError& effect)
{
    shared::showLoadingError(m_ctx, effect.place);
}

void CrosswordWindow::apply(const PuzzleFilesSkipped& effect)
{
    shared::showLoadingError(m_ctx, effect.place);
}

void CrosswordWindow::selectListRow(int list, int row)
{
    QListWidget* l = clueList(list);
    if (row >= 0 && row < l->count())
        l->setCurrentRow(row);
}

// Selects the row and runs the list's click handling, also where the row was selected already.
void CrosswordWindow::reselectListRow(int list, int row)
{
    QListWidget* l = clueList(list);
    if (row < 0 || row >= l->count())
        return;
    if (l->currentRow() == row)
        clueListClick(list);
    else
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
    if (m_acrossList->count() == 0)
        return;
    deselectListRow(1, m_acrossList->currentRow());
    deselectListRow(2, m_downList->currentRow());
}

void CrosswordWindow::clueListClick(int list)
{
    QListWidget* l = clueList(list);
    const ClueChoice choice = m_round.chooseClue(list, l->currentRow());
    // A press that brought the warning selects nothing while no puzzle is in use.
    if (choice.refused) {
        deselectListRow(list, l->currentRow());
        return;
    }
    if (!choice.hasClue) {
        setInfo(QString());
        m_clueLabel->clear();
        render();
        return;
    }
    setInfo(choice.info);
    const QString clueText = QStringLiteral(" ") + choice.clue + QStringLiteral(":");
    m_clueLabel->setText(clueText);
    // The box follows the clue text, inside the strip.
    const double textTwips =
        pxToTwips(QFontMetrics(m_clueLabel->font()).horizontalAdvance(clueText)) * 1.0;
    double width =
        choice.answerLetters * (list == 1 ? AnswerLetterTwipsAcross : AnswerLetterTwipsDown);
    if (width < 600)
        width = 700;
    if (m_ctx.state.DisplayMode == 0)
        width += FullScreenExtraTwips;
    const double stripWidth = pxToTwips(m_clueStrip->width());
    const double labelLeft = pxToTwips(m_clueLabel->x());
    double left = labelLeft + textTwips + 100;
    left = std::min(left, stripWidth - width - 60);
    m_answerBox->setGeometry(twipsToPx(left), m_answerBox->y(), twipsToPx(width),
                             m_answerBox->height());
    render();
}

void CrosswordWindow::clueListFocus(int list)
{
    m_round.focusList(list);
    if (list == 1)
        deselectListRow(2, m_round.downListIndex());
    else
        deselectListRow(1, m_round.acrossListIndex());
    if (m_round.useButtonsGuard() == NoPuzzleInUse) {
        warnUseButtons();
        return;
    }
    clueListClick(list);
    if (list == 1) {
        if (m_round.entersAcrossAfresh()) {
            selectListRow(1, 0);
            // The player lands in the answer box on Across clue 1, nothing typed.
            m_round.enterAcrossAfresh();
            focusAnswerBox();
        }
        m_round.settleListFocus(1);
        disableTabStops();
    } else {
        if (m_round.settleListFocus(2))
            selectListRow(2, 0);
        enableListTabStops();
    }
    render();
}

void CrosswordWindow::clueListKey(int list, int code)
{
    if (list == 1 && code == 9) {
        enableListTabStops();
        m_round.markDownListEntry();
        m_downList->setFocus(Qt::TabFocusReason);
        return;
    }
    m_round.queueKey(code);
    focusAnswerBox();
}

void CrosswordWindow::focusAnswerBox()
{
    if (m_answerBox->isHidden())
        return;
    if (m_answerBox->hasFocus())
        typeAnswerKey(0);
    else
        m_answerBox->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::gridCellClick(int cell)
{
    const CellChoice choice = m_round.chooseCell(cell);
    if (choice.refused) {
        warnUseButtons();
        return;
    }
    if (!choice.numbered)
        return;
    render();
    if (choice.list == 0)
        return;
    selectListRow(choice.list, choice.row);
    render();
    clueList(choice.list)->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::typeAnswerKey(int code)
{
    playEffects(m_round.typeKey(code));
    render();
}

void CrosswordWindow::answerBoxShiftArrow(bool down)
{
    const int list = m_round.selectedDirection() == 1 ? 1 : 2;
    QListWidget* l = clueList(list);
    l->setFocus(Qt::OtherFocusReason);
    const int row = l->currentRow();
    if (down && row + 1 < l->count())
        selectListRow(list, row + 1);
    else if (!down && row - 1 >= 0)
        selectListRow(list, row - 1);
}

void CrosswordWindow::answerBoxClick()
{
    if (!m_round.answerBoxText().isEmpty()) {
        writeAnswerToGrid();
        return;
    }
    clueList(m_round.selectedDirection() == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
    m_round.clearTyping();
}

int CrosswordWindow::selectedListRow() const
{
    return clueList(m_round.selectedDirection() == 1 ? 1 : 2)->currentRow();
}

void CrosswordWindow::writeAnswerToGrid()
{
    moveOn(m_round.writeAnswer(selectedListRow()));
}

void CrosswordWindow::moveOn(MoveOn move)
{
    render();
    switch (move) {
    case MoveOn::Stay:
        break;
    case MoveOn::NextAcross:
        selectListRow(1, m_acrossList->currentRow() + 1);
        m_acrossList->setFocus(Qt::OtherFocusReason);
        break;
    case MoveOn::EnterDownList:
        m_downList->setFocus(Qt::OtherFocusReason);
        break;
    case MoveOn::NextDown:
        selectListRow(2, m_downList->currentRow() + 1);
        m_downList->setFocus(Qt::OtherFocusReason);
        break;
    case MoveOn::FirstAcross:
        selectListRow(1, 0);
        m_acrossList->setFocus(Qt::OtherFocusReason);
        break;
    }
    render();
}

// Word help

void CrosswordWindow::openWordHelpPanel(bool fromWordHelpButton)
{
    if (m_round.wordHelpPanelOpen()) {
        // A second Word Help Opt closes the panel as OK does.
        if (!fromWordHelpButton) {
            closeWordHelpPanel();
        } else {
            m_round.flipWordHelpOptionCheck();
            render();
        }
        return;
    }
    // While the panel is open nothing else can be done: a puzzle drawn or taken into use under
    // it would change what its OK gives back.
    m_round.openWordHelpPanel();
    render();
    disableTabStops();
    for (QWidget* w : {m_wordHelpOkButton, m_increaseButton, m_decreaseButton})
        setTabStop(w, true);
    if (fromWordHelpButton)
        statusBar1()->setPanelText(1, windowTitle());
}

void CrosswordWindow::wordHelpButtonClick()
{
    if (!m_round.playing())
        openWordHelpPanel(true);
    else
        useWordHelp();
}

void CrosswordWindow::changeWordHelpLimit(int step)
{
    m_round.changeWordHelpLimit(step);
    render();
}

void CrosswordWindow::closeWordHelpPanel()
{
    if (!m_round.wordHelpPanelOpen())
        return;
    enableMainTabStops();
    setTabStop(m_usePuzzleButton, true);
    setTabStop(m_nextPuzzleButton, true);
    // Every command gets back what the round gives it: nothing could change the window
    // meanwhile. So a drawn puzzle keeps its subject and level locked, and Use Puzzle stays
    // disabled after a failed draw.
    m_round.closeWordHelpPanel();
    render();
    if (m_round.choosing())
        m_usePuzzleButton->setFocus(Qt::OtherFocusReason);
    else
        m_wordHelpButton->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::moveDownListOn()
{
    const int row = m_downList->currentRow();
    if (row >= 0 && row + 1 < m_downList->count())
        selectListRow(2, row + 1);
}

void CrosswordWindow::useWordHelp()
{
    const QString title = QStringLiteral("Word Help");
    const auto backToList = [&] {
        clueList(m_round.activeList() == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
    };
    switch (m_round.askWordHelp()) {
    case WordHelpAsk::NoneLeft:
        shared::messageBox(m_ctx, title,
                           QStringLiteral("Sorry!  All of your Word Helps") + CR +
                               QStringLiteral("have been used for this puzzle!"),
                           MessageIcon::Critical);
        backToList();
        render();
        return;
    case WordHelpAsk::NothingSelected:
        backToList();
        return;
    case WordHelpAsk::Ask:
        break;
    }
    statusBar1()->setPanelText(1, title);
    const int left = m_round.wordHelpsLeft();
    const MessageAnswer answer = shared::messageBox(
        m_ctx, title,
        QStringLiteral("Are you sure you really") + CR + QStringLiteral("want to see this word?") +
            CR + QStringLiteral("You have ") + QString::number(left) +
            (left == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!")),
        MessageIcon::Critical, MessageButtons::YesNo, 1);
    if (answer != MessageAnswer::Yes) {
        backToList();
        if (m_round.activeList() != 1)
            moveDownListOn();
        statusBar1()->setPanelText(1, windowTitle());
        return;
    }
    moveOn(m_round.revealSelectedWord(selectedListRow()));
    if (m_round.selectedDirection() == 2)
        moveDownListOn();
    statusBar1()->setPanelText(1, windowTitle());
}

// The check

void CrosswordWindow::setResultLine(Panel3D* line, const QString& text)
{
    line->setCaption(QString());
    line->show();
    line->setCaption(text);
}

void CrosswordWindow::showCheckBars()
{
    const int total = m_round.wordTotal();
    if (total <= 0)
        return;
    const int correct = m_round.correctCount();
    m_checkBars[2]->setFloodPercent(checkPercentage(m_round.blankCount(), total));
    m_checkBars[1]->setFloodPercent(checkPercentage(m_round.wrongCount(), total));
    const int correctPercent = checkPercentage(correct, total);
    // The percentage turns white only over a mostly filled bar; kept from the last check when no
    // word is correct.
    if (correct > 0)
        m_checkBars[0]->setForeColor(
            paletteColor(correctPercent > 50 ? Palette::White : Palette::Black));
    m_checkBars[0]->setFloodPercent(correctPercent);
}

// The check's steps between its sounds and waits; the round holds what stays afterwards.
void CrosswordWindow::apply(const CheckShown& effect)
{
    switch (effect.stage) {
    case CheckStage::Bars:
        for (Panel3D* line : {m_correctLine, m_wrongLine, m_blankLine})
            line->hide();
        m_infoPanel->setFontSize(m_ctx.state.DisplayMode == 0 ? 14 : 11);
        m_infoPanel->setForeColor(paletteColor(Palette::Black));
        m_infoPanel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        setInfo(QStringLiteral("Correct Wrong Blank"));
        for (Panel3D* bar : m_checkBars) {
            bar->setFloodPercent(0);
            bar->show();
        }
        drawGrid();
        showCheckBars();
        // The bars are painted before the window waits.
        m_infoPanel->repaint();
        break;
    case CheckStage::Results:
        showCheckResults();
        break;
    case CheckStage::Face:
        m_successPanel->hide();
        m_successPanel->show();
        m_successPanel->setCaption(QStringLiteral("       "));
        m_grid->hide();
        shared::runEvents();
        repaint();
        break;
    case CheckStage::FaceGone:
        shared::runEvents();
        m_grid->show();
        m_successPanel->hide();
        shared::runEvents();
        break;
    }
}

void CrosswordWindow::showCheckResults()
{
    for (Panel3D* bar : m_checkBars)
        bar->hide();
    // In the full-screen display the panel keeps the check's large letters.
    if (m_ctx.state.DisplayMode == 9)
        m_infoPanel->setFont(m_fontBeforeCheck);
    m_infoPanel->setForeColor(paletteColor(Palette::Navy));
    m_infoPanel->setAlignment(Qt::AlignCenter);
    setInfo(QString());
    shared::runEvents();
    setResultLine(m_correctLine,
                  QStringLiteral("Correct = ") + QString::number(m_round.correctCount()));
    if (m_round.wrongCount() != 0 || m_round.blankCount() != 0) {
        m_wrongLine->setForeColor(paletteColor(Palette::Red));
        m_blankLine->setForeColor(paletteColor(Palette::Fuchsia));
        setResultLine(m_wrongLine,
                      QStringLiteral("Wrong = ") + QString::number(m_round.wrongCount()));
        setResultLine(m_blankLine,
                      QStringLiteral("Blank = ") + QString::number(m_round.blankCount()));
        m_infoPanel->repaint();
        return;
    }
    m_clueLabel->clear();
    m_wrongLine->setForeColor(colorFromVb(0xFF0000));
    m_blankLine->setForeColor(colorFromVb(0xFF0000));
    setResultLine(m_wrongLine, QStringLiteral("Puzzle Is Correct"));
    setResultLine(m_blankLine, QStringLiteral("Very Well Done"));
    m_ctx.state.ScratchText.clear();
}

void CrosswordWindow::checkPuzzle()
{
    // The word help panel holds Check with every other command while it is open.
    const bool checkEnabled = m_round.playing() && !m_round.wordHelpPanelOpen();
    if (!checkEnabled && m_round.puzzlePhase() != PhaseLoaded)
        return;
    const BusyScope busy(*this);
    if (!m_round.checkable()) {
        statusBar1()->setPanelText(1, windowTitle());
        return;
    }
    statusBar1()->setPanelText(1, QStringLiteral("Checking Puzzle"));
    m_fontBeforeCheck = m_infoPanel->font();
    playEffects(m_round.check());
    if (m_round.wrongCount() != 0 || m_round.blankCount() != 0)
        showCheckErrors();
    else
        showSolved();
    statusBar1()->setPanelText(1, windowTitle());
}

void CrosswordWindow::showCheckErrors()
{
    playEffects(m_round.settleCheckErrors());
    render();
    if (m_round.selectedDirection() == 0)
        return;
    if (m_round.selectedDirection() == 2) {
        m_downList->setFocus(Qt::OtherFocusReason);
        const int row = m_round.downListIndex();
        if (row >= 0 && row <= MaxListIndex)
            reselectListRow(2, row);
        // The Down-arrow key the check queues for the Down list: one clue on.
        moveDownListOn();
    } else {
        m_acrossList->setFocus(Qt::OtherFocusReason);
        // Selecting the clue goes on with the puzzle, as a player's selection does, whether or
        // not the focus moved: the result lines go.
        if (m_round.acrossListIndex() >= 0)
            reselectListRow(1, m_round.acrossListIndex());
    }
    shared::pointerNormal(m_ctx);
}

void CrosswordWindow::showSolved()
{
    const CrosswordEffects ended = m_round.finishSolved();
    render();
    playEffects(ended);
    afterPuzzleEnds();
}

// A solved or revealed puzzle leaves the window idle, ready for the next one.
void CrosswordWindow::afterPuzzleEnds()
{
    enableMainTabStops();
    setTabStop(m_acrossList, false);
    setTabStop(m_downList, false);
    m_startButton->setFocus(Qt::OtherFocusReason);
}

void CrosswordWindow::viewPuzzleWords()
{
    if (!m_round.playing() || m_round.wordHelpPanelOpen())
        return;
    const BusyScope busy(*this);
    checkPuzzle();
    bool ask = false;
    playEffects(m_round.offerReveal(ask));
    if (!ask)
        return;
    const MessageAnswer answer = shared::messageBox(
        m_ctx, QStringLiteral("View Puzzle Words"),
        QStringLiteral("Are you giving up and") + CR + QStringLiteral("do you really want to see") +
            CR + QStringLiteral("all of the puzzle words?"),
        MessageIcon::Critical, MessageButtons::YesNo, 1);
    if (answer != MessageAnswer::Yes) {
        m_round.declineReveal();
        clueList(m_round.savedActiveList() == 1 ? 1 : 2)->setFocus(Qt::OtherFocusReason);
        return;
    }
    shared::pointerBusy(m_ctx);
    m_ctx.state.ScratchText.clear();
    m_round.revealAll();
    render();
    shared::runEvents();
    afterPuzzleEnds();
    shared::pointerNormal(m_ctx);
}

} // namespace korvel::crossword
