/*
 * Grades a puzzle in play against the letters shown in the grid. Each word of both tables is
 * spelled from its cells and compared with its answer, and its grade is counted. Its mark is also
 * OR-ed into every in-grid cell the word covers. A second pass turns each cell's combined marks
 * into one cell grade. checkPercentage turns the counts into the bars' whole percentages.
 */
#include "CrosswordGrading.h"

namespace korvel::crossword {

CrosswordGrading gradeCrossword(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                                const QStringList& letters)
{
    const int cellCount = gridCellCount(level);
    const int columns = gridColumns(level);
    const QString pattern = puzzle.pattern();
    const auto letterAt = [&](int cell) { return letters.value(cell); };
    const auto inGrid = [&](int cell) { return cell >= 0 && cell < cellCount; };

    CrosswordGrading g;
    // Bit flags, so a cell crossed by an Across word and a Down word keeps both words' marks; for
    // example Correct | Wrong is 6.
    enum Mark { None = 0, Blank = 1, Correct = 2, Wrong = 4 };
    QList<int> marks(cellCount, None);
    for (CrosswordDirection d : {CrosswordDirection::Across, CrosswordDirection::Down}) {
        for (int i = 1; i <= puzzle.count(d); ++i) {
            const QList<int> cells = puzzle.wordCells(d, i, columns);
            QString spelled;
            bool blank = false;
            for (int cell : cells) {
                // A cell off the grid reads as empty, which makes its whole word blank.
                const QString letter = inGrid(cell) ? letterAt(cell) : QString();
                blank = blank || letter.isEmpty();
                spelled += letter;
            }
            WordGrade grade = WordGrade::Blank;
            if (!blank)
                grade =
                    spelled == puzzle.entry(d, i).answer ? WordGrade::Correct : WordGrade::Wrong;
            g.words.append({d, i, grade});
            (grade == WordGrade::Blank     ? g.blankCount
             : grade == WordGrade::Correct ? g.correctCount
                                           : g.wrongCount) += 1;
            const int mark = grade == WordGrade::Blank     ? Blank
                             : grade == WordGrade::Correct ? Correct
                                                           : Wrong;
            for (int cell : cells) {
                if (inGrid(cell))
                    marks[cell] |= mark;
            }
        }
    }

    g.cells.reserve(cellCount);
    for (int cell = 0; cell < cellCount; ++cell) {
        const int m = marks.at(cell);
        CellGrade c = CellGrade::Unused;
        // The order sets precedence: blocked before anything else, an empty cell before any letter
        // colour, and one wrong word through a cell outweighs a correct one.
        if (isBlockedCell(pattern, cell))
            c = CellGrade::Blocked;
        else if (m == None)
            c = CellGrade::Unused;
        else if (letterAt(cell).isEmpty())
            c = CellGrade::EmptyInWord;
        else if (m & Wrong)
            c = CellGrade::WrongLetter;
        else if (m & Correct)
            c = CellGrade::CorrectLetter;
        else
            c = CellGrade::BlankLetter;
        g.cells.append(c);
    }
    return g;
}

int checkPercentage(int count, int total)
{
    if (total <= 0)
        return 0;
    // The 0.005 rounds to the nearest whole: 2 of 3 gives (0.6667 + 0.005) x 100 = 67.17, which is
    // truncated to 67.
    return int((double(count) / double(total) + 0.005) * 100.0);
}

} // namespace korvel::crossword
