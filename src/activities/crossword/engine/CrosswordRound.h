#pragma once

#include <QList>
#include <QString>
#include <array>

#include "CrosswordPuzzle.h"
#include "CrosswordPuzzleSources.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::crossword {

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
// ActiveList while every answer is written.
constexpr qint16 RevealListMark = 3;

// The crossword's own effects.
// The "Loading Error" box alone, naming why no puzzle loads: the window stays open with nothing
// to use.
struct PuzzleLoadError {
    QString place;
};
// The "Loading Error" box naming puzzle files that are there and did not load; another puzzle was
// drawn in their place.
struct PuzzleFilesSkipped {
    QString place;
};
// What the check shows while it sounds and waits, drawn before the next sound or wait.
enum class CheckStage {
    Bars,    // the graded grid and the three bars at the check's percentages
    Results, // the result lines with the counts, or the praise of a solved puzzle
    Face,    // the smiling face in the grid's place
    FaceGone // the grid back over the face
};
struct CheckShown {
    CheckStage stage;
};

QString describe(const PuzzleLoadError& effect);
QString describe(const PuzzleFilesSkipped& effect);
QString describe(const CheckShown& effect);

using CrosswordEffects = Effects<PuzzleLoadError, PuzzleFilesSkipped, CheckShown>;

// How a grid cell's background shows.
enum class CellShade {
    Plain,       // white
    Highlighted, // a letter of the selected word: light cyan
    Blocked,     // dark grey
    EmptyInWord, // an empty letter of a word at the last check: light magenta
};

// How a grid cell's letter shows.
enum class LetterShade {
    Normal, // blue
    Wrong,  // in a wrong word at the last check: light red
    Blank,  // only in blank words at the last check: light magenta
};

// Where the selection goes after an answer is written into the grid.
enum class MoveOn {
    Stay,          // every answer is being written at once
    NextAcross,    // the next Across clue
    EnterDownList, // the Down list, at its first clue
    NextDown,      // the next Down clue
    FirstAcross,   // back to Across clue 1
};

// What choosing a clue of a list gives the window to show.
struct ClueChoice {
    bool refused = false; // no puzzle in use: the list selects nothing
    bool hasClue = false;
    QString info;          // "12 - Across"
    QString clue;          // the clue text
    int answerLetters = 0; // letters of the answer, for the width of the answer box
};

// What a click on a grid cell selects.
struct CellChoice {
    bool refused = false;  // no puzzle in use: the window warns
    bool numbered = false; // a numbered cell: the answer box shows
    int list = 0;          // 1 Across, 2 Down; 0 when no word starts there
    int row = -1;          // the clue's row in its list
};

enum class WordHelpAsk { NoneLeft, NothingSelected, Ask };

// One grid cell as the window shows it.
struct CrosswordCell {
    int number = 0; // the clue number the cell shows; 0 for none
    QString letter;
    CellShade shade = CellShade::Plain;
    LetterShade letterShade = LetterShade::Normal;
};

// What the window enables and shows, drawn from the round. While the word help option panel is
// open every command but the panel's own, Exit and Help is held.
struct CrosswordControls {
    bool startEnabled;          // Command1
    bool startMenuShown;        // mOS shown, mON hidden
    bool startMenuEnabled;      // mOS
    bool nextMenuEnabled;       // mON
    bool exitEnabled;           // Command2
    bool checkEnabled;          // Command3, mOChk, side button 1
    bool wordHelpEnabled;       // Command4, mOWH
    bool wordHelpInPlay;        // mOWH shown and mOW hidden
    bool sideWordHelpEnabled;   // side button 2
    bool viewWordsEnabled;      // mOEnd, side button 3
    bool chooserShown;          // Panel3D16
    bool usePuzzleEnabled;      // Command5, mOUse
    bool nextPuzzleMenuEnabled; // mONew
    bool chooserEnabled;        // Command6, Command10, Command11
    bool framesEnabled;         // Frame3D1, Frame1, mOPL
    bool subjectMenuEnabled;    // mOP
    bool wordHelpPanelShown;    // Panel3D23
    bool wordHelpOptionChecked; // mOW
    bool answerBoxShown;        // Command3D1
    bool answerBoxEnabled;      // Command3D1
    bool clueLineShown;         // Label9
    bool resultLinesShown;      // Panel3D19, Panel3D20, Panel3D21
};

// The crossword round without widgets: the subject and level, the puzzle drawn and in use, the
// grid's letters and shades, the selected word and its direction, typing into the answer box,
// writing answers, word help and its limit, the check and its counts, revealing every word, and
// what the window enables. The window renders it and carries out the effects its commands return.
class CrosswordRound {
public:
    CrosswordRound();

    // --- Opening and closing the activity ---
    // The state the window opens in: puzzles on any subject, the default word help limit, no
    // puzzle in use.
    void open();
    // Every value but the subject and the saved list zeroed, the grid and the pools emptied.
    void reset();

    // --- The chooser's choices (between puzzles) ---
    void chooseSubject(CrosswordSubject subject);
    // The level, its grid size, an empty grid (Level 2 keeps the letters shown) and no selection.
    void chooseLevel(CrosswordLevel level);
    // The word help option panel's Increase (+1) and Decrease (-1): 0 to 6, wrapping.
    void changeWordHelpLimit(int step);
    // The panel opens over the right column and holds every other command until its OK.
    void openWordHelpPanel();
    void closeWordHelpPanel();
    // Its menu item's check mark, flipped at every opening and closing, and by a second Word
    // Help Op while it is open.
    void flipWordHelpOptionCheck() { m_wordHelpOptionChecked = !m_wordHelpOptionChecked; }

    // --- Drawing and using a puzzle ---
    // Start or Next: the chooser opens with the Start button and word help disabled; a puzzle
    // is drawn afterwards by drawPuzzle.
    void start();
    // Every draw starts from an empty grid.
    void clearGrid();
    // Draws a puzzle of the current subject and level and numbers the grid from it. A full pool
    // gives the all-displayed notice first; a level whose files all fail gives PuzzleLoadError,
    // and puzzle files passed over that are there and do not load give PuzzleFilesSkipped.
    CrosswordEffects drawPuzzle(RandomSource& random, const ProgramFolder& folder);
    // Use Puzzle: play begins on the drawn puzzle; false when there is none.
    bool usePuzzle();

    // --- Choosing words ---
    // A clue list takes the focus: it becomes the active list.
    void focusList(int list);
    // The Across list entered afresh (no Down clue chosen): clue 1 is chosen and the answer box
    // takes the focus with nothing typed. True when the window should select clue 1.
    bool entersAcrossAfresh() const { return m_downListIndex == NoDownListIndex; }
    void enterAcrossAfresh();
    // The list's focus handling ends: its direction is selected. For the Down list, true when
    // its first clue is to be selected (it was entered by Tab or by the end of the Across list).
    // Word help then works again while helps are left.
    bool settleListFocus(int list);
    // Tab from the Across list: the Down list's next focus starts at its first clue.
    void markDownListEntry() { m_enterDownList = true; }
    // A key pressed in a list is typed into the answer box once it has the focus.
    void queueKey(int code) { m_pendingKey = qint16(code); }
    // A choice ends the display of the last check's result lines and shows the answer box.
    ClueChoice chooseClue(int list, int row);
    CellChoice chooseCell(int cell);
    // The focus leaves for Exit while a Down clue is selected: the selection and its highlight
    // go, word help stops, and the Down list starts over. Gives the Down row to deselect, or -1
    // when nothing changed.
    int leaveDownList();
    // The Start button takes the focus: a revealed puzzle stops guarding the lists.
    void startFocused();
    // The Start button loses the focus: the result lines of the last check go.
    void startLeft() { m_resultLinesShown = false; }

    // --- Typing ---
    // A character typed into the answer box (0: the key queued in a list, if any). Backspace
    // takes a letter back; a letter past the answer's length beeps.
    CrosswordEffects typeKey(int code);
    // The answer box pressed with nothing in it: typing starts over.
    void clearTyping();
    // Writes the answer box's text into the selected word's cells. `currentRow` is the row of
    // the selected word's list.
    MoveOn writeAnswer(int currentRow);

    // --- Word help ---
    // With none left the Word Help button stops working.
    WordHelpAsk askWordHelp();
    // Yes to the word help question: one help fewer, the answer in the box and in the grid.
    MoveOn revealSelectedWord(int currentRow);

    // --- The check ---
    // Nothing to check before play or without words.
    bool checkable() const { return m_phase != PhaseLoaded && wordTotal() != 0; }
    // Grades the grid: letters and shades as the check shows them and the counts. The bars, the
    // sound and the wait, then the result lines; a solved puzzle then sounds and shows the face
    // for a while.
    CrosswordEffects check();
    // A check that found words wrong or blank: the result lines stay until the next key or
    // choice, typing starts over and the selected word shows again.
    CrosswordEffects settleCheckErrors();
    // A solved puzzle: the grid comes back, play ends and the window returns to idle.
    CrosswordEffects finishSolved();

    // --- Revealing every word ---
    // The request to view every word: the check has run; true when it left words to reveal.
    CrosswordEffects offerReveal(bool& ask);
    void declineReveal();
    void revealAll();

    // --- The view ---
    CrosswordControls controls() const;
    CrosswordSubject subject() const { return m_subject; }
    CrosswordLevel level() const { return m_level; }
    qint16 puzzleSubject() const { return qint16(m_subject); }
    qint16 puzzleLevel() const { return m_level == CrosswordLevel::Level2 ? 1 : 0; }
    qint16 puzzleNumber() const { return m_puzzleNumber; }
    const QString& puzzleFileName() const { return m_puzzleFileName; }
    const CrosswordPuzzle& puzzle() const { return m_puzzle; }
    const PuzzlePools& pools() const { return m_pools; }
    qint16 gridColumns() const { return m_gridColumns; }
    qint16 lastCellIndex() const { return m_lastCellIndex; }
    qint16 downCount() const { return qint16(m_puzzle.downCount); }
    qint16 acrossCount() const { return qint16(m_puzzle.acrossCount); }
    qint16 wordTotal() const { return qint16(m_puzzle.wordTotal()); }
    const CrosswordCell& cell(int index) const;

    qint16 wordHelpLimit() const { return m_wordHelpLimit; }
    qint16 wordHelpsLeft() const { return m_wordHelpsLeft; }
    qint16 useButtonsGuard() const { return m_guard; }
    qint16 puzzlePhase() const { return m_phase; }

    qint16 selectedEntry() const { return m_selectedEntry; }
    qint16 selectedDirection() const { return m_selectedDirection; }
    const QString& selectedAnswer() const { return m_selectedAnswer; }
    qint16 activeList() const { return m_activeList; }
    qint16 savedActiveList() const { return m_savedActiveList; }
    qint16 acrossListIndex() const { return m_acrossListIndex; }
    qint16 downListIndex() const { return m_downListIndex; }
    // What the answer box shows, and what was typed for the selected word.
    const QString& answerBoxText() const { return m_boxText; }
    const QString& typedAnswer() const { return m_typed; }

    qint16 correctCount() const { return m_correct; }
    qint16 wrongCount() const { return m_wrong; }
    qint16 blankCount() const { return m_blank; }

    // The Start button reads "&Next" once a puzzle was drawn.
    bool started() const { return m_started; }
    // Start works between puzzles; the chooser's buttons while a drawn puzzle waits; Check, the
    // word help of a puzzle and View Puzzle Words while one is in play.
    bool startAvailable() const { return m_stage == Stage::Idle; }
    bool choosing() const { return m_stage == Stage::Choosing; }
    // A drawn puzzle waits behind the chooser to be used.
    bool puzzleReady() const { return choosing() && wordTotal() > 0; }
    bool playing() const { return m_stage == Stage::Playing; }
    bool wordHelpPanelOpen() const { return m_wordHelpPanelOpen; }

private:
    enum class Stage { Idle, Choosing, Playing };

    void hideCheckResults();
    void highlightSelectedWord();
    void setShade(int cell, CellShade shade);
    void setLetterShade(int cell, LetterShade shade);
    CrosswordDirection selectedWordDirection() const;
    void returnToIdle();

    CrosswordSubject m_subject = CrosswordSubject::AnySubject;
    CrosswordLevel m_level = CrosswordLevel::Level1;
    qint16 m_puzzleNumber = 0;
    QString m_puzzleFileName;
    PuzzlePools m_pools;
    CrosswordPuzzle m_puzzle;
    qint16 m_gridColumns = 0;
    qint16 m_lastCellIndex = 0;
    std::array<CrosswordCell, MaxGridCells> m_cells{};

    Stage m_stage = Stage::Idle;
    bool m_started = false;
    qint16 m_wordHelpLimit = 0;
    qint16 m_wordHelpsLeft = 0;
    qint16 m_guard = 0;
    qint16 m_phase = 0;
    bool m_wordHelpPanelOpen = false;
    bool m_wordHelpOptionChecked = false;
    bool m_wordHelpEnabled = false;
    bool m_clueLineShown = false;
    bool m_answerBoxShown = false;
    bool m_resultLinesShown = false;

    qint16 m_selectedEntry = 0;
    qint16 m_selectedDirection = 0;
    QString m_selectedAnswer;
    qint16 m_activeList = 0;
    qint16 m_savedActiveList = 0;
    qint16 m_acrossListIndex = 0;
    qint16 m_downListIndex = 0;
    QList<int> m_highlighted; // the cells the last highlight painted

    QString m_boxText;
    QString m_typed;
    qint16 m_pendingKey = 0;
    bool m_enterDownList = false;
    qint16 m_lastCellNumber = 0;
    bool m_downNextAtLastCell = false;
    bool m_revealingAll = false;

    qint16 m_correct = 0;
    qint16 m_wrong = 0;
    qint16 m_blank = 0;
};

} // namespace korvel::crossword
