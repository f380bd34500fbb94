#include "CheckCrossword.h"

#include <QHash>

namespace korvel::crossword {

namespace {

constexpr CrosswordDirection Directions[] = {CrosswordDirection::Across, CrosswordDirection::Down};

QString label(CrosswordDirection direction, int index, const CrosswordEntry& e)
{
    return QStringLiteral("%1 entry %2 (\"%3\" %4)")
        .arg(directionName(direction))
        .arg(index)
        .arg(e.numberText, e.answer);
}

bool isCapitalWord(const QString& answer)
{
    if (answer.isEmpty())
        return false;
    for (QChar c : answer) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

bool isDecimal(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 6)
        return false;
    for (QChar c : t) {
        if (!c.isDigit() || c.unicode() > '9')
            return false;
    }
    return true;
}

// The cells of every entry whose start cell and answer can be placed at all.
struct PlacedWord {
    CrosswordDirection direction;
    int index;
    int start;
    int length;
};

QList<PlacedWord> placedWords(const CrosswordPuzzle& puzzle)
{
    QList<PlacedWord> words;
    for (CrosswordDirection d : Directions) {
        for (int i = 1; i <= puzzle.count(d); ++i) {
            const CrosswordEntry& e = puzzle.entry(d, i);
            if (isDecimal(e.startCell))
                words.append({d, i, e.start(), int(e.answer.size())});
        }
    }
    return words;
}

// The invariants, entry by entry: each letter's cell, and the letters already placed there.
class InvariantCheck {
public:
    InvariantCheck(const CrosswordPuzzle& puzzle, CrosswordLevel level, QStringList& problems)
        : m_puzzle(puzzle), m_columns(gridColumns(level)), m_last(lastCellIndex(level)),
          m_pattern(puzzle.pattern()), m_marks(puzzle.numberGridCells(m_last)), m_problems(problems)
    {
    }

    void checkTableSizes()
    {
        if (m_puzzle.downCount < 0 || m_puzzle.downCount > MaxDownEntries)
            m_problems << QStringLiteral("%1 Down entries: at most %2 fit")
                              .arg(m_puzzle.downCount)
                              .arg(MaxDownEntries);
        if (m_puzzle.acrossCount < 0 || m_puzzle.acrossCount > MaxAcrossEntries)
            m_problems << QStringLiteral("%1 Across entries: at most %2 fit")
                              .arg(m_puzzle.acrossCount)
                              .arg(MaxAcrossEntries);
    }

    void checkEntry(CrosswordDirection d, int i)
    {
        const CrosswordEntry& e = m_puzzle.entry(d, i);
        const QString who = label(d, i, e);
        if (!isCapitalWord(e.answer))
            m_problems << who + QStringLiteral(": the answer is not a word of capital letters");
        if (!isDecimal(e.startCell)) {
            m_problems << who + QStringLiteral(": start cell \"%1\" is not a cell number")
                                    .arg(e.startCell);
            return;
        }
        const int start = e.start();
        if (start > m_last) {
            m_problems << who + QStringLiteral(": start cell %1 is outside the grid").arg(start);
            return;
        }
        if (m_marks.at(start).number < 1 || m_marks.at(start).number != e.number())
            m_problems << who + QStringLiteral(": number %1 is not the number of cell %2")
                                    .arg(e.number())
                                    .arg(start);
        checkLetters(d, e, who);
    }

    // A cell that starts an Across and a Down word gives both the same number text.
    void checkSharedStarts()
    {
        for (int a = 1; a <= m_puzzle.count(CrosswordDirection::Across); ++a) {
            const CrosswordEntry& across = m_puzzle.entry(CrosswordDirection::Across, a);
            for (int dn = 1; dn <= m_puzzle.count(CrosswordDirection::Down); ++dn) {
                const CrosswordEntry& down = m_puzzle.entry(CrosswordDirection::Down, dn);
                if (isDecimal(across.startCell) && isDecimal(down.startCell) &&
                    across.start() == down.start() && across.numberText != down.numberText)
                    m_problems << QStringLiteral("cell %1 starts %2 and %3 under different numbers")
                                      .arg(across.start())
                                      .arg(label(CrosswordDirection::Across, a, across),
                                           label(CrosswordDirection::Down, dn, down));
            }
        }
    }

private:
    struct Letter {
        QChar letter;
        QString owner;
    };

    void checkLetters(CrosswordDirection d, const CrosswordEntry& e, const QString& who)
    {
        const int start = e.start();
        const QList<int> cells = CrosswordPuzzle::wordCells(e, d, m_columns);
        for (int k = 0; k < cells.size(); ++k) {
            const int cell = cells.at(k);
            if (cell > m_last) {
                m_problems << who + QStringLiteral(": runs out of the grid");
                return;
            }
            if (d == CrosswordDirection::Across && cell / m_columns != start / m_columns) {
                m_problems << who + QStringLiteral(": runs out of its row");
                return;
            }
            if (isBlockedCell(m_pattern, cell))
                m_problems << who + QStringLiteral(": letter %1 lies on blocked cell %2")
                                        .arg(k + 1)
                                        .arg(cell);
            checkCrossing(cell, e.answer.at(k), k, who);
        }
    }

    void checkCrossing(int cell, QChar c, int k, const QString& who)
    {
        const auto found = m_letters.constFind(cell);
        if (found == m_letters.cend())
            m_letters.insert(cell, {c, who});
        else if (found->letter != c)
            m_problems << who + QStringLiteral(": letter %1 \"%2\" in cell %3 does not "
                                               "agree with \"%4\" of %5")
                                    .arg(k + 1)
                                    .arg(c)
                                    .arg(cell)
                                    .arg(found->letter)
                                    .arg(found->owner);
    }

    const CrosswordPuzzle& m_puzzle;
    const int m_columns;
    const int m_last;
    const QString m_pattern;
    const QList<GridCellMark> m_marks;
    QHash<int, Letter> m_letters;
    QStringList& m_problems;
};

// The rules of a finished puzzle beyond the invariants, one rule a step.
class RuleCheck {
public:
    RuleCheck(const CrosswordPuzzle& puzzle, CrosswordLevel level, QStringList& problems)
        : m_puzzle(puzzle), m_columns(gridColumns(level)), m_cellCount(gridCellCount(level)),
          m_pattern(puzzle.pattern()), m_words(placedWords(puzzle)), m_problems(problems)
    {
    }

    // Rule 1: the pattern.
    void checkPattern()
    {
        if (m_pattern.size() != m_cellCount)
            m_problems << QStringLiteral("the pattern has %1 characters, not %2")
                              .arg(m_pattern.size())
                              .arg(m_cellCount);
        for (int i = 0; i < m_pattern.size(); ++i) {
            const QChar c = m_pattern.at(i);
            if (c != NumberedCellMark && c != LetterCellMark && c != BlockedCellMark)
                m_problems << QStringLiteral("pattern character %1 is \"%2\"").arg(i).arg(c);
        }
    }

    // Written forms and order.
    void checkWrittenForms()
    {
        for (CrosswordDirection d : Directions) {
            int previous = 0;
            for (int i = 1; i <= m_puzzle.count(d); ++i) {
                const CrosswordEntry& e = m_puzzle.entry(d, i);
                const QString who = label(d, i, e);
                if (e.numberText != crosswordNumberText(e.number()) || e.number() < 1)
                    m_problems << who + QStringLiteral(": number text \"%1\" is not in its form")
                                            .arg(e.numberText);
                if (e.startCell != QString::number(e.start()))
                    m_problems << who +
                                      QStringLiteral(": start cell text \"%1\" is not in its form")
                                          .arg(e.startCell);
                if (e.answer.size() < 2 || e.answer.size() > 10)
                    m_problems << who + QStringLiteral(": the answer has %1 letters, not 2 to 10")
                                            .arg(e.answer.size());
                if (e.number() <= previous)
                    m_problems << who + QStringLiteral(": not in ascending order of number");
                previous = e.number();
            }
        }
    }

    // Rule 5: the cells before and after each word.
    void checkWordEnds()
    {
        for (const PlacedWord& w : m_words) {
            const int step = stepOf(w.direction);
            const int end = w.start + (w.length - 1) * step;
            const CrosswordEntry& e = m_puzzle.entry(w.direction, w.index);
            const QString who = label(w.direction, w.index, e);
            const bool acrossWord = w.direction == CrosswordDirection::Across;
            const int before = w.start - step;
            const int after = end + step;
            const bool beforeInside = acrossWord ? w.start % m_columns != 0 : before >= 0;
            const bool afterInside =
                acrossWord ? after % m_columns != 0 && after < m_cellCount : after < m_cellCount;
            if (w.length > 0 && beforeInside && letterCell(before))
                m_problems << who + QStringLiteral(": the cell before it, %1, is a letter cell")
                                        .arg(before);
            if (w.length > 0 && afterInside && letterCell(after))
                m_problems
                    << who + QStringLiteral(": the cell after it, %1, is a letter cell").arg(after);
        }
    }

    // Rule 3: every numbered cell starts a word.
    void checkNumberedCells()
    {
        for (int cell = 0; cell < qMin(m_cellCount, int(m_pattern.size())); ++cell) {
            if (!isNumberedCell(m_pattern, cell))
                continue;
            bool starts = false;
            for (const PlacedWord& w : m_words)
                starts = starts || w.start == cell;
            if (!starts)
                m_problems << QStringLiteral("numbered cell %1 starts no word").arg(cell);
        }
    }

    // Rule 7: every letter cell lies in a word.
    void checkLetterCellsCovered()
    {
        QList<bool> inWord(m_cellCount, false);
        for (const PlacedWord& w : m_words) {
            for (int k = 0; k < w.length; ++k) {
                const int cell = w.start + k * stepOf(w.direction);
                if (cell >= 0 && cell < m_cellCount)
                    inWord[cell] = true;
            }
        }
        for (int cell = 0; cell < m_cellCount; ++cell) {
            if (letterCell(cell) && !inWord.at(cell))
                m_problems << QStringLiteral("letter cell %1 lies in no word").arg(cell);
        }
    }

    // Rule 8: every run of two or more letter cells is a word, but for the listed runs.
    void checkRuns(CrosswordDirection d, const QList<QList<int>>& allowed)
    {
        const bool down = d == CrosswordDirection::Down;
        const int lines = down ? m_columns : GridRows;
        const int length = down ? GridRows : m_columns;
        QList<QList<int>> unusedExceptions = allowed;
        for (int line = 0; line < lines; ++line) {
            const int first = down ? line : line * m_columns;
            QList<int> run;
            for (int k = 0; k <= length; ++k) {
                const int cell = first + k * stepOf(d);
                if (k < length && letterCell(cell)) {
                    run.append(cell);
                    continue;
                }
                if (run.size() >= 2)
                    checkRun(d, run, unusedExceptions);
                run.clear();
            }
        }
        for (const QList<int>& run : unusedExceptions) {
            QStringList cells;
            for (int c : run)
                cells << QString::number(c);
            m_problems << QStringLiteral("the listed %1 run %2 is not a run without a word")
                              .arg(directionName(d), cells.join(QLatin1Char(',')));
        }
    }

private:
    int stepOf(CrosswordDirection d) const { return d == CrosswordDirection::Down ? m_columns : 1; }

    bool letterCell(int cell) const
    {
        return cell >= 0 && cell < m_cellCount && !isBlockedCell(m_pattern, cell);
    }

    // A run without its word is a problem unless an exception not used yet lists it.
    void checkRun(CrosswordDirection d, const QList<int>& run, QList<QList<int>>& unusedExceptions)
    {
        for (const PlacedWord& w : m_words) {
            if (w.direction == d && w.start == run.first() && w.length == run.size())
                return;
        }
        const qsizetype listed = unusedExceptions.indexOf(run);
        if (listed >= 0)
            unusedExceptions.removeAt(listed);
        else
            m_problems << QStringLiteral("the %1 run of cells %2 to %3 is no word")
                              .arg(directionName(d))
                              .arg(run.first())
                              .arg(run.last());
    }

    const CrosswordPuzzle& m_puzzle;
    const int m_columns;
    const int m_cellCount;
    const QString m_pattern;
    const QList<PlacedWord> m_words;
    QStringList& m_problems;
};

} // namespace

QStringList crosswordInvariantProblems(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                                       std::optional<CrosswordEntryRef>* firstEntry)
{
    QStringList problems;
    InvariantCheck check(puzzle, level, problems);
    check.checkTableSizes();
    if (firstEntry)
        firstEntry->reset();
    for (CrosswordDirection d : Directions) {
        for (int i = 1; i <= puzzle.count(d); ++i) {
            const bool none = problems.isEmpty();
            check.checkEntry(d, i);
            if (firstEntry && none && !problems.isEmpty())
                *firstEntry = CrosswordEntryRef{d, i};
        }
    }
    check.checkSharedStarts();
    return problems;
}

QStringList checkCrossword(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                           const CrosswordExceptions& exceptions)
{
    QStringList problems = crosswordInvariantProblems(puzzle, level);
    RuleCheck check(puzzle, level, problems);
    check.checkPattern();
    check.checkWrittenForms();
    check.checkWordEnds();
    check.checkNumberedCells();
    check.checkLetterCellsCovered();
    check.checkRuns(CrosswordDirection::Across, exceptions.acrossRunsWithoutEntry);
    check.checkRuns(CrosswordDirection::Down, exceptions.downRunsWithoutEntry);
    return problems;
}

} // namespace korvel::crossword
