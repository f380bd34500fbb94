/*
 * Keeps the crossword window's state without widgets and turns its commands into state changes and
 * lists of effects that the window carries out in order. A round goes from open through start (the
 * chooser), clearGrid and drawPuzzle, to usePuzzle (play). Play is picking words by clue or cell,
 * typing and writing answers, word help, and check followed by settleCheckErrors or finishSolved.
 * offerReveal and revealAll write every answer instead. m_guard decides whether list and cell
 * choices are refused, and m_stage decides what controls() enables. The grid is a fixed array of
 * cells whose numbers, letters and shades drawPuzzle, writeAnswer and check each rewrite.
 */
#include "CrosswordRound.h"

#include <QRegularExpression>

#include "CrosswordGrading.h"

namespace korvel::crossword {

namespace {
// Backspace, Enter and the blank as the answer box receives them.
constexpr int BackspaceKey = 8;
// Codes below BlankKey are control characters, and typeKey ignores them all except Backspace.
constexpr int EnterKey = 13;
constexpr int BlankKey = 32;

// List 1 is Across and any other value is Down. Callers pass 1 or 2.
CrosswordDirection direction(int list)
{
    return list == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
}

// cell() returns this default cell, with number 0, for an index outside the grid, so chooseCell
// treats such an index as an unnumbered cell.
const CrosswordCell NoCell{};
} // namespace

CrosswordRound::CrosswordRound() = default;

// The subject is set before reset because reset keeps it. The limit and the flags are set after,
// because reset zeroes them.
void CrosswordRound::open()
{
    m_subject = CrosswordSubject::AnySubject;
    reset();
    m_wordHelpLimit = DefaultWordHelpLimit;
    m_guard = NoPuzzleInUse;
    m_wordHelpEnabled = true;
    m_clueLineShown = true;
}

// Assigning a fresh round also rebuilds m_pools, whose constructor clears them, so every failed
// and named flag is forgotten.
void CrosswordRound::reset()
{
    const CrosswordSubject subject = m_subject;
    const qint16 savedActiveList = m_savedActiveList;
    *this = CrosswordRound();
    m_subject = subject;
    m_savedActiveList = savedActiveList;
}

const CrosswordCell& CrosswordRound::cell(int index) const
{
    if (index < 0 || index >= MaxGridCells)
        return NoCell;
    return m_cells.at(std::size_t(index));
}

void CrosswordRound::setShade(int cell, CellShade shade)
{
    if (cell >= 0 && cell < MaxGridCells)
        m_cells.at(std::size_t(cell)).shade = shade;
}

void CrosswordRound::setLetterShade(int cell, LetterShade shade)
{
    if (cell >= 0 && cell < MaxGridCells)
        m_cells.at(std::size_t(cell)).letterShade = shade;
}

CrosswordDirection CrosswordRound::selectedWordDirection() const
{
    return m_selectedDirection == 1 ? CrosswordDirection::Across : CrosswordDirection::Down;
}

// The chooser's choices

void CrosswordRound::chooseSubject(CrosswordSubject subject)
{
    m_subject = subject;
}

void CrosswordRound::chooseLevel(CrosswordLevel level)
{
    m_level = level;
    // Columns and the last cell index follow the level and bound every later grid loop and
    // word-cell lookup.
    m_gridColumns = qint16(crossword::gridColumns(level));
    m_lastCellIndex = qint16(crossword::lastCellIndex(level));
    m_selectedEntry = 0;
    m_selectedDirection = 0;
    m_highlighted.clear();
    for (CrosswordCell& c : m_cells) {
        c.number = 0;
        c.shade = CellShade::Plain;
        // Level 2 cells keep what they show until the next draw empties the grid.
        if (level == CrosswordLevel::Level1)
            c.letter.clear();
    }
}

// The limit wraps: 6 + 1 gives 7, which becomes 0, and 0 - 1 gives -1, which becomes 6. The helps
// left are refilled to the new limit at once.
void CrosswordRound::changeWordHelpLimit(int step)
{
    int limit = m_wordHelpLimit + step;
    if (limit > MaxWordHelpLimit)
        limit = 0;
    if (limit < 0)
        limit = MaxWordHelpLimit;
    m_wordHelpLimit = qint16(limit);
    m_wordHelpsLeft = qint16(limit);
}

void CrosswordRound::openWordHelpPanel()
{
    m_wordHelpPanelOpen = true;
    flipWordHelpOptionCheck();
}

void CrosswordRound::closeWordHelpPanel()
{
    m_wordHelpPanelOpen = false;
    flipWordHelpOptionCheck();
}

// Drawing and using a puzzle

void CrosswordRound::start()
{
    // Any selection is dropped and word help, the clue line and the result lines go off until
    // usePuzzle. m_started makes the Start button read Next from then on.
    m_selectedEntry = 0;
    m_selectedDirection = 0;
    m_highlighted.clear();
    m_stage = Stage::Choosing;
    m_started = true;
    m_phase = PhaseInPlay;
    m_activeList = 0;
    m_wordHelpEnabled = false;
    m_clueLineShown = false;
    m_resultLinesShown = false;
}

void CrosswordRound::clearGrid()
{
    for (CrosswordCell& c : m_cells) {
        c.number = 0;
        c.shade = CellShade::Plain;
        c.letter.clear();
    }
}

CrosswordEffects CrosswordRound::drawPuzzle(RandomSource& random, const ProgramFolder& folder)
{
    CrosswordEffects out;
    // The draw always writes its own number and file name, so the values passed in are only a
    // starting point.
    DrawnPuzzle drawn{m_puzzleNumber, m_puzzleFileName, CrosswordPuzzle(), {}};
    const PuzzleDrawResult result = loadRandomPuzzle(
        m_pools, m_subject, m_level, drawn, random, folder, [&out](const QString& items) {
            out.push_back(effects::AllDisplayed{items, false});
        });
    m_puzzleNumber = drawn.number;
    m_puzzleFileName = drawn.fileName;
    m_puzzle = drawn.puzzle;
    // Character 13 puts one place on each line of the box.
    const QString places = drawn.problemPlaces.join(QChar(13));
    // After a load error m_puzzle is empty and the grid stays unnumbered, so puzzleReady is false
    // and usePuzzle refuses.
    if (result == PuzzleDrawResult::LoadError) {
        out.push_back(PuzzleLoadError{places});
        return out;
    }
    if (!places.isEmpty())
        out.push_back(PuzzleFilesSkipped{places});
    // Only positive numbers and blocked cells are written, so the grid must be emptied by
    // clearGrid first, or the numbers and blocks of the last puzzle remain.
    const QList<GridCellMark> marks = m_puzzle.numberGridCells(m_lastCellIndex);
    for (int i = 0; i < marks.size() && i < MaxGridCells; ++i) {
        if (marks.at(i).number > 0)
            m_cells.at(std::size_t(i)).number = marks.at(i).number;
        if (marks.at(i).blocked)
            m_cells.at(std::size_t(i)).shade = CellShade::Blocked;
    }
    return out;
}

bool CrosswordRound::usePuzzle()
{
    if (!puzzleReady())
        return false;
    // With a limit of 0 the helps are not refilled and word help stays off, as start left it.
    if (m_wordHelpLimit > 0) {
        m_wordHelpsLeft = m_wordHelpLimit;
        m_wordHelpEnabled = true;
    }
    m_clueLineShown = true;
    m_stage = Stage::Playing;
    m_guard = PuzzleInUse;
    // NoDownListIndex makes entersAcrossAfresh true, so the first visit to the Across list selects
    // clue 1.
    m_downListIndex = NoDownListIndex;
    return true;
}

// Choosing words

void CrosswordRound::focusList(int list)
{
    m_activeList = qint16(list);
}

void CrosswordRound::enterAcrossAfresh()
{
    m_acrossListIndex = 0;
    m_downListIndex = 0;
    // The queued Enter is used up by the next typeKey, which types nothing, so the answer box
    // takes the focus empty.
    m_pendingKey = EnterKey;
}

bool CrosswordRound::settleListFocus(int list)
{
    m_selectedDirection = qint16(list);
    if (m_wordHelpsLeft > 0)
        m_wordHelpEnabled = true;
    // m_enterDownList is used up here, so only the first focus of the Down list after Tab or the
    // end of the Across list selects its first clue.
    if (list != 2 || !m_enterDownList)
        return false;
    m_enterDownList = false;
    return true;
}

void CrosswordRound::hideCheckResults()
{
    // Only a check that ended in settleCheckErrors sets this phase, so nothing is hidden before
    // that.
    if (m_phase != PhaseResultsShown)
        return;
    m_resultLinesShown = false;
    m_phase = PhaseInPlay;
}

ClueChoice CrosswordRound::chooseClue(int list, int row)
{
    ClueChoice choice;
    if (m_guard == NoPuzzleInUse) {
        choice.refused = true;
        return choice;
    }
    hideCheckResults();
    m_answerBoxShown = true;
    m_boxText.clear();
    if (list == 2)
        m_typed.clear();
    // Row -1 asks for entry 0 and an empty item, and such a choice returns without a clue. The box
    // has still been shown and emptied.
    const CrosswordEntry& entry = m_puzzle.entry(direction(list), row >= 0 ? row + 1 : 0);
    const QString item = row >= 0 ? entry.listItem() : QString();
    if (leadingNumber(item) <= 0)
        return choice;
    choice.hasClue = true;
    // Everything before the first non-blank character is cut away. For an item such as "12 - Sea",
    // info becomes "12 - Across" and clue becomes "Sea", since the clue starts two characters
    // after the dash.
    const QString trimmed = item.mid(item.indexOf(QRegularExpression(QStringLiteral("[^ ]"))));
    choice.info =
        trimmed.left(2) + (list == 1 ? QStringLiteral(" - Across") : QStringLiteral(" - Down"));
    if (list == 1)
        m_typed.clear();
    const int dash = item.indexOf(QLatin1Char('-'));
    choice.clue = dash >= 0 ? item.mid(dash + 2) : QString();
    choice.answerLetters = int(entry.answer.trimmed().size());
    // Entries count from 1 and list rows from 0, so row 4 selects entry 5.
    m_selectedEntry = qint16(row + 1);
    (list == 1 ? m_acrossListIndex : m_downListIndex) = qint16(row);
    m_selectedAnswer = entry.answer;
    m_selectedDirection = qint16(list);
    highlightSelectedWord();
    m_activeList = qint16(list);
    return choice;
}

CellChoice CrosswordRound::chooseCell(int cell)
{
    CellChoice choice;
    if (m_guard == NoPuzzleInUse) {
        choice.refused = true;
        return choice;
    }
    const int n = this->cell(cell).number;
    if (n < 1)
        return choice;
    choice.numbered = true;
    hideCheckResults();
    m_answerBoxShown = true;
    m_selectedDirection = 0;
    m_boxText.clear();
    m_typed.clear();
    const int across = m_puzzle.findEntry(CrosswordDirection::Across, n);
    const int down = m_puzzle.findEntry(CrosswordDirection::Down, n);
    // A cell that starts both words gives Across first, Down on the next click.
    int list = across > 0 ? 1 : 0;
    // For example, if cell 9 starts both Across and Down words, the first click selects Across and
    // sets m_downNextAtLastCell. A second click on the same cell selects Down and clears the flag,
    // and a third selects Across again. A click on another cell in between changes
    // m_lastCellNumber and starts the order over.
    if (down > 0 && (across == 0 || (m_lastCellNumber == n && m_downNextAtLastCell)))
        list = 2;
    m_lastCellNumber = qint16(n);
    m_downNextAtLastCell = across > 0 && down > 0 && list == 1;
    // A numbered cell with no word in either list shows the box with nothing selected.
    if (list == 0)
        return choice;
    const int index = list == 1 ? across : down;
    m_selectedEntry = qint16(index);
    m_selectedDirection = qint16(list);
    m_selectedAnswer = m_puzzle.entry(direction(list), index).answer;
    highlightSelectedWord();
    choice.list = list;
    choice.row = index - 1;
    return choice;
}

void CrosswordRound::highlightSelectedWord()
{
    // The previous word's cells are repainted plain first, so only the current word shows
    // highlighted. setShade ignores indexes outside the grid.
    for (int c : m_highlighted)
        setShade(c, CellShade::Plain);
    const CrosswordDirection d = selectedWordDirection();
    m_highlighted =
        CrosswordPuzzle::wordCells(m_puzzle.entry(d, m_selectedEntry), d, m_gridColumns);
    for (int c : m_highlighted)
        setShade(c, CellShade::Highlighted);
}

int CrosswordRound::leaveDownList()
{
    // Gives -1 and changes nothing unless the Down list is active with a row from 0 to 49.
    if (m_activeList != 2 || m_downListIndex < 0 || m_downListIndex > 49)
        return -1;
    const int row = m_downListIndex;
    // Every highlighted cell of the grid is repainted plain, not only those in m_highlighted.
    for (int i = 0; i <= m_lastCellIndex && i < MaxGridCells; ++i) {
        if (m_cells.at(std::size_t(i)).shade == CellShade::Highlighted)
            m_cells.at(std::size_t(i)).shade = CellShade::Plain;
    }
    m_downListIndex = NoDownListIndex;
    m_selectedDirection = 0;
    m_wordHelpEnabled = false;
    return row;
}

void CrosswordRound::startFocused()
{
    // Only a revealed puzzle is released here, to NoPuzzleInUse. A puzzle in play keeps its guard.
    if (m_guard == AllWordsRevealed)
        m_guard = NoPuzzleInUse;
}

// Typing

CrosswordEffects CrosswordRound::typeKey(int code)
{
    CrosswordEffects out;
    // Digits and most punctuation are no part of an answer.
    if (code >= 14 && code <= 64)
        return out;
    hideCheckResults();
    int k = code;
    // A queued key takes the place of the code typed.
    if (m_pendingKey > 0)
        k = m_pendingKey;
    // Enter or no key types nothing, nor does any control character but Backspace.
    const bool control = (k < BlankKey && k != BackspaceKey) || k == 127;
    if (m_pendingKey == EnterKey || k == 0 || control) {
        m_pendingKey = 0;
        return out;
    }
    if (k == BackspaceKey) {
        if (m_typed.isEmpty()) {
            m_pendingKey = 0;
            return out;
        }
        // Backspace takes off the last letter, and on an empty answer it does nothing.
        m_typed = m_typed.left(m_typed.size() - 1);
    } else if (m_typed.size() >= m_selectedAnswer.size()) {
        if (k != BlankKey)
            out.push_back(effects::Beep{});
        m_pendingKey = 0;
        return out;
    } else {
        // Letters are stored in capitals, so code 97 adds "A".
        m_typed += QChar(k).toUpper();
    }
    m_boxText = m_typed;
    // Every path clears the queued key, so a key queued in a list is typed only once.
    m_pendingKey = 0;
    return out;
}

void CrosswordRound::clearTyping()
{
    m_typed.clear();
}

MoveOn CrosswordRound::writeAnswer(int currentRow)
{
    const QString written = m_boxText;
    const CrosswordDirection d = selectedWordDirection();
    const QList<int> cells = m_puzzle.wordCells(d, m_selectedEntry, m_gridColumns);
    // Letters go into the word's cells by position. A box shorter than the word leaves the rest
    // empty: "CA" in a three-letter word gives C, A and an empty cell. Cells outside the grid are
    // skipped.
    for (int k = 0; k < cells.size(); ++k) {
        const int c = cells.at(k);
        if (c < 0 || c >= MaxGridCells)
            continue;
        CrosswordCell& target = m_cells.at(std::size_t(c));
        target.letterShade = LetterShade::Normal;
        target.letter = k < written.size() ? QString(written.at(k)) : QString();
        // During a reveal the active list holds RevealListMark, so each written word loses its
        // highlight.
        if (m_activeList == RevealListMark)
            target.shade = CellShade::Plain;
    }
    MoveOn move = MoveOn::Stay;
    if (!m_revealingAll) {
        if (d == CrosswordDirection::Across) {
            // For example, with 5 Across entries and currentRow 4, 5 < 5 is false, so the
            // selection moves to the Down list. m_enterDownList then makes settleListFocus(2)
            // select the list's first clue.
            if (currentRow + 1 < m_puzzle.count(d)) {
                move = MoveOn::NextAcross;
            } else {
                move = MoveOn::EnterDownList;
                m_enterDownList = true;
            }
        } else {
            move = currentRow + 1 < m_puzzle.count(d) ? MoveOn::NextDown : MoveOn::FirstAcross;
        }
    }
    m_typed.clear();
    m_boxText.clear();
    return move;
}

// Word help

WordHelpAsk CrosswordRound::askWordHelp()
{
    // With no helps left, the word help button is switched off as well.
    if (m_wordHelpsLeft < 1) {
        m_wordHelpEnabled = false;
        return WordHelpAsk::NoneLeft;
    }
    // Only a selected word of a puzzle in play can be revealed.
    if (m_guard != PuzzleInUse || m_selectedDirection == 0 || m_selectedEntry == 0)
        return WordHelpAsk::NothingSelected;
    return WordHelpAsk::Ask;
}

MoveOn CrosswordRound::revealSelectedWord(int currentRow)
{
    // Nothing here checks the count. The window calls this after askWordHelp returned Ask.
    m_wordHelpsLeft -= 1;
    m_typed = m_puzzle.entry(selectedWordDirection(), m_selectedEntry).answer.toUpper();
    m_boxText = m_typed;
    return writeAnswer(currentRow);
}

// The check

CrosswordEffects CrosswordRound::check()
{
    // The Busy pointer comes first. Highlights and the last check's marks are cleared before
    // grading, while blocked cells and empty letters keep their shades.
    CrosswordEffects out{effects::Pointer{effects::PointerShape::Busy}};
    for (int i = 0; i <= m_lastCellIndex && i < MaxGridCells; ++i) {
        CrosswordCell& c = m_cells.at(std::size_t(i));
        if (c.shade != CellShade::Blocked)
            c.shade = CellShade::Plain;
        if (!c.letter.isEmpty())
            c.letterShade = LetterShade::Normal;
    }
    // The letters of every cell, empty ones included, are passed in grid order, so grades map back
    // by index.
    QStringList letters;
    for (const CrosswordCell& c : m_cells)
        letters.append(c.letter);
    const CrosswordGrading g = gradeCrossword(m_puzzle, m_level, letters);
    m_correct = qint16(g.correctCount);
    m_wrong = qint16(g.wrongCount);
    m_blank = qint16(g.blankCount);
    for (int i = 0; i < g.cells.size(); ++i) {
        switch (g.cells.at(i)) {
        case CellGrade::Blocked:
        case CellGrade::Unused:
            break;
        case CellGrade::EmptyInWord:
            setShade(i, CellShade::EmptyInWord);
            break;
        case CellGrade::WrongLetter:
            setLetterShade(i, LetterShade::Wrong);
            break;
        case CellGrade::CorrectLetter:
            setLetterShade(i, LetterShade::Normal);
            break;
        case CellGrade::BlankLetter:
            setLetterShade(i, LetterShade::Blank);
            break;
        }
    }
    // A puzzle is solved only with no wrong and no blank words. The wait after the bars is 1 when
    // it is solved and 2 when it is not, and only a puzzle with wrong words sounds before it.
    const bool solved = m_wrong == 0 && m_blank == 0;
    out.push_back(CheckShown{CheckStage::Bars});
    if (m_wrong > 0)
        out.push_back(effects::IncorrectSound{});
    out.push_back(effects::Wait{solved ? 1 : 2});
    out.push_back(CheckShown{CheckStage::Results});
    m_resultLinesShown = true;
    if (solved) {
        out.push_back(effects::CorrectSound{});
        out.push_back(CheckShown{CheckStage::Face});
        out.push_back(effects::Wait{2});
        out.push_back(effects::Wait{1});
    }
    return out;
}

CrosswordEffects CrosswordRound::settleCheckErrors()
{
    // The phase makes the next key or choice hide the result lines. The selected word is
    // highlighted again because check painted every cell plain.
    CrosswordEffects out{effects::Wait{2}, effects::Pointer{effects::PointerShape::Normal}};
    m_phase = PhaseResultsShown;
    m_pendingKey = 0;
    m_typed.clear();
    if (m_selectedDirection != 0)
        highlightSelectedWord();
    return out;
}

void CrosswordRound::returnToIdle()
{
    m_stage = Stage::Idle;
    m_activeList = 0;
    // Word help is enabled again in the idle state.
    m_wordHelpEnabled = true;
    m_resultLinesShown = false;
}

CrosswordEffects CrosswordRound::finishSolved()
{
    returnToIdle();
    // NoPuzzleInUse makes later list and cell choices refuse until the next puzzle is used.
    m_guard = NoPuzzleInUse;
    return {CheckShown{CheckStage::FaceGone}, effects::Pointer{effects::PointerShape::Normal}};
}

// Revealing every word

CrosswordEffects CrosswordRound::offerReveal(bool& ask)
{
    CrosswordEffects out;
    // The active list is saved so that declineReveal can restore it. RevealListMark makes
    // writeAnswer clear highlights while revealing.
    m_savedActiveList = m_activeList;
    m_activeList = RevealListMark;
    // These counts come from the last check. ask is false only when that check left nothing wrong
    // or blank in a puzzle that has words.
    ask = !(m_wrong == 0 && m_blank == 0 && wordTotal() > 0);
    if (ask)
        out.push_back(effects::IncorrectSound{});
    return out;
}

void CrosswordRound::declineReveal()
{
    m_activeList = m_savedActiveList;
}

void CrosswordRound::revealAll()
{
    // AllWordsRevealed keeps the lists guarded until startFocused. m_revealingAll makes every
    // writeAnswer return Stay, so the row of 0 passed in is never used.
    m_guard = AllWordsRevealed;
    m_revealingAll = true;
    m_answerBoxShown = false;
    m_clueLineShown = false;
    // Across entries are written first and then Down, each from entry 1, so every shared cell ends
    // up with the Down letter.
    for (int d : {1, 2}) {
        m_selectedDirection = qint16(d);
        for (int i = 1; i <= m_puzzle.count(direction(d)); ++i) {
            m_selectedEntry = qint16(i);
            m_typed = m_puzzle.entry(direction(d), i).answer.toUpper();
            m_boxText = m_typed;
            writeAnswer(0);
        }
    }
    m_boxText.clear();
    // returnToIdle also resets the active list from RevealListMark to 0.
    returnToIdle();
    m_revealingAll = false;
    m_selectedEntry = 0;
    m_selectedDirection = 0;
}

// What the window enables and shows

CrosswordControls CrosswordRound::controls() const
{
    // While the word help panel is open, free is false and holds every control that depends on it.
    const bool free = !m_wordHelpPanelOpen;
    const bool idle = m_stage == Stage::Idle;
    return {.startEnabled = idle && free,
            .startMenuShown = !m_started,
            .startMenuEnabled = free,
            .nextMenuEnabled = idle && free,
            .exitEnabled = free,
            .checkEnabled = playing() && free,
            .wordHelpEnabled = m_wordHelpEnabled && free,
            .wordHelpInPlay = playing(),
            .sideWordHelpEnabled = playing() && free,
            .viewWordsEnabled = playing() && free,
            .chooserShown = choosing(),
            .usePuzzleEnabled = puzzleReady() && free,
            .nextPuzzleMenuEnabled = choosing() && free,
            .chooserEnabled = free,
            .framesEnabled = idle && free,
            .subjectMenuEnabled = free,
            .wordHelpPanelShown = m_wordHelpPanelOpen,
            .wordHelpOptionChecked = m_wordHelpOptionChecked,
            .answerBoxShown = m_answerBoxShown,
            .answerBoxEnabled = free,
            .clueLineShown = m_clueLineShown,
            .resultLinesShown = m_resultLinesShown};
}

// The crossword's effects in the printable form of the others

QString describe(const PuzzleLoadError& effect)
{
    return QStringLiteral("puzzleLoadError(%1)").arg(effect.place);
}

QString describe(const PuzzleFilesSkipped& effect)
{
    return QStringLiteral("filesSkipped(%1)").arg(effect.place);
}

// FaceGone leaves the switch and is described as the grid shown again.
QString describe(const CheckShown& effect)
{
    switch (effect.stage) {
    case CheckStage::Bars:
        return QStringLiteral("show(bars)");
    case CheckStage::Results:
        return QStringLiteral("show(results)");
    case CheckStage::Face:
        return QStringLiteral("show(face)");
    case CheckStage::FaceGone:
        break;
    }
    return QStringLiteral("show(grid)");
}

} // namespace korvel::crossword
