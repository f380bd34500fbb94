#pragma once

#include <QList>
#include <QStringList>

#include "CrosswordPuzzle.h"

namespace korvel::crossword {

enum class WordGrade { Blank, Wrong, Correct };

// How a check leaves one cell of the grid.
enum class CellGrade {
    Blocked,       // unchanged
    Unused,        // a letter cell in no word: white, its letter (if any) blue
    EmptyInWord,   // light magenta background
    WrongLetter,   // in at least one wrong word: light red letter
    CorrectLetter, // otherwise in at least one correct word: blue letter
    BlankLetter,   // every word through it is blank: light magenta letter
};

struct GradedWord {
    CrosswordDirection direction;
    int index; // entry index in its table
    WordGrade grade;
};

// The check of a puzzle in play: every word graded as blank (a cell without a letter), correct
// (its letters spell the answer exactly) or wrong, Across 1 to A before Down 1 to D, which is the
// order the check's bars count them in.
struct CrosswordGrading {
    QList<GradedWord> words;
    QList<CellGrade> cells; // cells 0 to the last cell of the level
    int correctCount = 0;
    int wrongCount = 0;
    int blankCount = 0;

    bool solved() const { return wrongCount == 0 && blankCount == 0; }
};

// `letters` holds the letter shown in each cell (an empty text for an empty cell); missing
// entries count as empty.
CrosswordGrading gradeCrossword(const CrosswordPuzzle& puzzle, CrosswordLevel level,
                                const QStringList& letters);

// A count as the bars show it: the whole part of (count / total + 0.005) x 100; 0 without words.
int checkPercentage(int count, int total);

} // namespace korvel::crossword
