#pragma once

#include <QString>
#include <array>

#include "CrosswordPuzzle.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"

namespace korvel::crossword {

enum class CrosswordSubject { GospelRelated = 0, AnySubject = 1 };

// UseButtonsGuard values.
constexpr qint16 PuzzleInUse = 0;
constexpr qint16 NoPuzzleInUse = 1;
constexpr qint16 AllWordsRevealed = 2;
// PuzzlePhase values.
constexpr qint16 PhaseLoaded = 0;
constexpr qint16 PhaseInPlay = 1;
constexpr qint16 PhaseResultsShown = 9;
// DownListIndex when no Down clue was chosen: the Across list then starts over at clue 1.
constexpr qint16 NoDownListIndex = 1111;
constexpr qint16 DefaultWordHelpLimit = 3;
constexpr qint16 MaxWordHelpLimit = 6;
// EnterDownListMark: the Down list's next focus selects its first clue.
constexpr qint16 EnterDownList = 99;
// ListFocusMark after a cell click or a check.
constexpr qint16 FocusFromGridOrCheck = 3;
// RevealAllMark while every answer is written: the writing stays on its clue.
constexpr qint16 RevealingAll = 98;
// ActiveList while every answer is written.
constexpr qint16 RevealListMark = 3;

// The per-level draw pools and the puzzle files of a level that failed since one last opened.
struct PuzzlePools {
    std::array<quiz::DrawWithoutRepeat, 2> builtIn;
    std::array<quiz::DrawWithoutRepeat, 2> file;
    std::array<std::array<bool, PuzzlesPerLevel>, 2> failedFiles{};

    PuzzlePools() { clear(); }
    void clear();
    quiz::DrawWithoutRepeat& pool(CrosswordSubject subject, CrosswordLevel level);
    const quiz::DrawWithoutRepeat& pool(CrosswordSubject subject, CrosswordLevel level) const;
    int failedCount(CrosswordLevel level) const;
};

// The crossword window's own fields that its draw, selection, word help and check share, and the
// puzzle in use.
struct CrosswordWindowState {
    qint16 PuzzleSubject = qint16(CrosswordSubject::AnySubject);
    qint16 PuzzleLevel = 0;
    qint16 PuzzleNumber = 0;
    qint16 GridColumns = 0;
    qint16 LastCellIndex = 0;
    qint16 DownCount = 0;
    qint16 AcrossCount = 0;
    qint16 WordTotal = 0;
    QString PuzzleFileName;
    PuzzlePools Pools; // BuiltInPuzzlePool and FilePuzzlePool of each level
    qint16 WordHelpLimit = 0;
    qint16 WordHelpsLeft = 0;
    qint16 UseButtonsGuard = 0;
    qint16 PuzzlePhase = 0;
    qint16 SelectedEntry = 0;
    qint16 SelectedDirection = 0;
    qint16 ActiveList = 0;
    qint16 SavedActiveList = 0;
    qint16 AcrossListIndex = 0;
    qint16 DownListIndex = 0;
    qint16 HighlightDirection = 0;
    qint16 HighlightStart = 0;
    qint16 HighlightSpan = 0;

    // The answer entry's own fields.
    QString SelectedAnswer;
    QString TypedAnswer;
    qint16 TypedLength = 0;
    qint16 PendingKey = 0;
    QString WrittenAnswer;
    qint16 EnterDownListMark = 0;
    qint16 ListFocusMark = 0;
    qint16 LastCellNumber = 0;
    bool DownNextAtLastCell = false;
    qint16 RevealAllMark = 0;
    // The last check's counts.
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 BlankCount = 0;

    CrosswordPuzzle Puzzle;

    CrosswordLevel level() const
    {
        return PuzzleLevel == 1 ? CrosswordLevel::Level2 : CrosswordLevel::Level1;
    }
    CrosswordSubject subject() const
    {
        return PuzzleSubject == 0 ? CrosswordSubject::GospelRelated : CrosswordSubject::AnySubject;
    }

    // resetActivityState: every field but the subject and the saved list zeroed, the tables and
    // the four pools emptied.
    void reset();
    // The model's part of setPuzzleLevel: the level, its grid size, and no selection.
    void setPuzzleLevel(CrosswordLevel level);
    // Takes D, A and the word total from the puzzle just loaded.
    void takeCounts();
};

// The window's states and what each shows and enables.
enum class CrosswordWindowMode {
    Idle,         // after load
    ChooserShown, // after Start or Next: the drawn puzzle waits behind the chooser
    InPlay,       // after Use Puzzle
    Checked,      // a check found words wrong or blank; still in play
    Solved,       // a check found every word correct; as in play until it returns to idle
    Revealed,     // every answer shown on request; as in play until it returns to idle
    IdleAgain,    // after a solved or revealed puzzle
};

struct CrosswordControlStates {
    QString startCaption;       // Command1
    bool startEnabled;          // Command1
    bool startMenuShown;        // mOS shown (else mON)
    bool nextMenuEnabled;       // mON
    bool checkEnabled;          // Command3, mOChk, side button 1
    bool chooserShown;          // Panel3D16
    bool framesEnabled;         // Frame3D1, Frame1, mOPL
    bool useAndNextPuzzleMenus; // mOUse, mONew
    bool viewWordsEnabled;      // mOEnd, side button 3
    bool wordHelpOptionMenu;    // mOW shown and mOWH hidden (else the reverse)
    QString wordHelpCaption;    // Command4
    bool wordHelpEnabled;       // Command4; in play only while helps are left
    qint16 useButtonsGuard;
    bool scratchMarked; // ScratchText holds "S"
};

CrosswordControlStates crosswordControlStates(CrosswordWindowMode mode);

} // namespace korvel::crossword
