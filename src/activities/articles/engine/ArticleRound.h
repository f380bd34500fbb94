#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <optional>

#include "ArticleDeal.h"
#include "ArticleText.h"
#include "WordEntry.h"
#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundClock.h"
#include "files/Effects.h"

namespace korvel {
class RandomSource;
}

namespace korvel::articles {

// Palette indexes of the word boxes and the holder.
namespace palette {
constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int LightGreen = 10;   // the box being dragged
constexpr int LightCyan = 11;    // an empty box; the current entry box
constexpr int LightRed = 12;     // wrong
constexpr int LightMagenta = 13; // blank at a check
constexpr int White = 15;
} // namespace palette

enum class MoveMode { Click = 0, Drag = 1 };

// The Start button's caption is the state of the round cycle.
enum class StartCaption { Start, End, Next };
QString startCaptionText(StartCaption caption); // "&Start", "&End", "&Next"

// The check button's caption is the state of the check.
enum class CheckCaption { Check, Continue, Report };
QString checkCaptionText(CheckCaption caption); // "&Check", "&Cont.", "Perf &Rep"

// Played (0), finished by a check (1), recorded in the report (9).
enum class RoundState { Playing = 0, Finished = 1, Recorded = 9 };

enum class DragSource { None = 0, Upper = 1, Lower = 2 };

enum class Warning { None, Continue, Next, CloseErrors };
// The "Activity Directions" texts.
QString warningText(Warning warning);

// The directions a word panel shows before the first deal of a game option ("" for none).
QString upperPanelDirections(GameOption option);
QString lowerPanelDirections(GameOption option);
// The performance report's header row.
QStringList reportHeaders(GameOption option);

// One word box: what the window shows in Label1(i) or Label2(i).
struct WordBox {
    QString text;
    int foreColor = palette::Black;
    int backColor = palette::White;
    bool visible = false;
    bool confirmed = false; // an entry box found right; later checks take it as right
};

// How a recorded round ended, for the report's time column.
enum class RoundEnd { Finished, TimedOut, DidntFinish };

// One round as the performance report takes it (the time text comes from the clock).
struct RoundRecord {
    int articleNumber = 0;
    QString column2; // word boxes, moves or entry boxes, by option
    QString column3; // moves, errors or entry errors, by option
    int accuracy = 0;
    RoundEnd end = RoundEnd::DidntFinish;
    bool countingDown = false;
    bool timerOn = false;
    GameOption option = GameOption::OnePanel;
    int hallOfFameSlot = 0;
    QString clockText; // the clock as the round ended: a blank, then m:ss; empty if it never ran
};

// The articles' own effects, besides the common ones of files/Effects.h.
// Start found a deal due: the window runs the timer prompt, then deal() or refuseDeal().
struct DealReady {};
// The round went into the performance report as `record`.
struct RoundRecorded {
    RoundRecord record;
};
// A finished Two Panels round timed counting up: it may enter the hall of fame at `slot`.
struct HallOfFameCandidate {
    int slot = 0;
    int accuracy = 0;
    QString clockText;                   // the round's time as the hall writes it, m:ss
    std::optional<quiz::ClockTime> time; // absent when the clock showed no time to compare
};

// Their printable forms (effects::describe finds them here).
QString describe(const DealReady&);
QString describe(const RoundRecorded& effect);
QString describe(const HallOfFameCandidate& effect);

using ArticleEffects = Effects<DealReady, RoundRecorded, HallOfFameCandidate>;

// The "Activity Directions" box of a warning: a beep, then the exclamation box.
effects::Notice directionsNotice(Warning warning);

// What the window shows and enables, as the round's state decides it; the comments give the
// controls' designer names.
struct ArticleControls {
    // The play area and its overlays
    bool lowerPanel = false;          // Panel3D20: Two Panels only
    bool holderMessage = false;       // Panel3D23
    bool resultLines = false;         // Panel3D16..18
    bool displayOptionsPanel = false; // Panel3D25
    bool articleSelect = false;       // Panel3D26, Command7, Command8: the Select order
    bool keyboard = false;            // Panel3D6: Word Entry
    bool viewErrorsButton = false;    // Command19
    bool viewErrorsPanel = false;     // Panel3D7
    bool reportPanel = false;         // Panel3D12
    bool hallOfFameButton = false;    // Command9: Two Panels only
    bool clearHallButton = false;     // Command10: while the hall of fame shows
    bool dragImage = false;           // the box that follows the pointer
    // The control bar
    bool checkButton = false;          // Command3
    bool displayOptionsButton = false; // Command5
    bool timerGauge = false;           // Panel3D5
    bool timerFrame = false;           // Frame3D1, mOT
    bool wordsFrame = false;           // Frame3D2, mOW
    bool modeFrame = false;            // Frame3D3
    bool modeOptions = false;          // Option3D3_0..1, mOMClick
    // The Options menu and the side buttons
    bool gameOptionsMenu = false;     // mOOpt
    bool displayOptionItem = false;   // mODOpt
    bool lowerColorItem = false;      // mOPLow
    bool modeMenu = false;            // mOM
    bool checkItemShown = false;      // mOChk
    bool checkItem = false;           // mOChk
    bool continueItemShown = false;   // mOCon
    bool checkCommand = false;        // side button 2: Check or Continue
    bool reportItem = false;          // mORep
    bool showErrorsItemShown = false; // mOEr: One Panel only
    bool showErrorsCommand = false;   // side button 3
    bool startItemShown = false;      // mOS
    bool nextItemShown = false;       // mON
    bool endItemShown = false;        // mOE
};

// What the window measures for a deal: the upper word panel's width and the play area's height.
struct DealGeometry {
    int panelWidth = 0;
    int playAreaHeight = 0;
};

// The Articles of Faith round without widgets: game option, words per box, article order, the
// deal, the boxes of both panels with their texts and colours, the holder, moves and drags,
// accuracy, the check, End, and the Word Entry boxes and keys. The window renders it and carries
// out the effects its commands return, in order.
class ArticleRound {
public:
    ArticleRound();

    // --- Game options (between rounds) ---
    GameOption option() const { return m_option; }
    // Every choice of One Panel starts the option afresh; Two Panels over Two Panels does
    // nothing (false).
    void chooseOnePanel();
    bool chooseTwoPanels();
    // Enters Word Entry afresh with this filter; it counts from the next deal.
    void chooseEntryFilter(EntryFilter filter);
    EntryFilter entryFilter() const { return m_entryFilter; }
    // The filter item that shows the check mark: the last chosen, kept when the option is left.
    EntryFilter checkedFilterItem() const { return m_checkedFilterItem; }

    void setWordsPerBox(int k); // 1..4, between rounds, not in Word Entry
    int wordsPerBox() const { return m_wordsPerBox; }

    void setArticleOrder(ArticleOrder order, RandomSource& random);
    const ArticlePicker& picker() const { return m_picker; }
    // Increase and Decrease of the Select order; the number panel follows them and each deal.
    void increaseArticle();
    void decreaseArticle();
    const QString& articleNumberText() const { return m_articleNumberText; }

    // The Display Option panel, open only between rounds. Check is disabled while it is open;
    // closing it enables Check again only when Check opens the report of the last round.
    // Showing it while it is open closes it.
    void showDisplayOptions();
    void closeDisplayOptions();
    bool displayOptionsOpen() const { return m_displayOptionsOpen; }

    void setMoveMode(MoveMode mode);
    MoveMode moveMode() const { return m_moveMode; }
    bool moveModeSelectable() const { return m_option != GameOption::WordEntry; }

    // The Mode menu: not in Word Entry nor while the Display Option panel is open; opening the
    // panel locks it, closing it frees it again in Two Panels only.
    bool modeMenuEnabled() const
    {
        return m_option != GameOption::WordEntry && !m_displayOptionsOpen && !m_modeMenuLocked;
    }
    // The Show Errors side button: off from a choice of Two Panels or Word Entry to the next Start.
    bool showErrorsButtonEnabled() const { return m_showErrorsButtonEnabled; }
    // The word panels show their directions from a choice of option to the first deal.
    bool directionsShown() const { return m_directionsShown; }

    void toggleShowErrors();
    bool errorsShown() const { return !m_errorsHidden; }
    // The tip of the Show Errors side button names what a click will do.
    QString showErrorsTip() const;

    // The Timer option: on, the next deal first asks for the time (the window's prompt). An
    // option change keeps the choice (the window then turns it off) but not the due prompt.
    void chooseTimer(bool on)
    {
        m_timerChosen = on;
        m_timerPromptDue = on;
        m_clock.setCountingDown(false);
    }
    bool timerChosen() const { return m_timerChosen; }
    bool timerPromptDue() const { return m_timerPromptDue; }
    void timerPromptAnswered() { m_timerPromptDue = false; }

    // The round clock, which the window ticks once a second while a timed round runs.
    const quiz::RoundClock& clock() const { return m_clock; }
    // The clock at 0:00 before a deal (counting down or up is kept); clearClock also forgets the
    // last round's time, as a change of game option does.
    void resetClock() { m_clock.reset(); }
    void clearClock()
    {
        m_clock.reset();
        m_clock.clearTimeText();
    }
    // Sets the clock from the timer prompt's answer (see quiz::RoundClock::start).
    quiz::RoundClock::Setup startClock(const QString& answer) { return m_clock.start(answer); }
    quiz::RoundClock::Tick tickClock() { return m_clock.tick(); }

    // --- Start button ---
    // "&Start"/"&Next": prepares a deal (dealReady); "&End": ends the round. Refused while the
    // View Errors panel is open.
    ArticleEffects pressStart();
    // Deals the next article after the timer prompt. `timerOn`/`countingDown` describe the clock
    // that runs for this round.
    ArticleEffects deal(RandomSource& random, const DealGeometry& geometry, bool timerOn = false,
                        bool countingDown = false);
    // The timer prompt was cancelled: nothing is dealt and the button reads "&Next".
    void refuseDeal();
    // A countdown reached 0:00. True when the article is not finished yet: the window then
    // presses Start, which ends the round as timed out.
    bool timeOut();
    // The Start button took the focus: in Word Entry after a round with entry errors the
    // keyboard (which holds the View Errors button) shows again.
    void startFocused();

    StartCaption startCaption() const { return m_startCaption; }
    bool roundRunning() const { return m_startCaption == StartCaption::End; }
    RoundState roundState() const { return m_roundState; }
    bool solutionShown() const { return m_solutionShown; }
    bool timedOut() const { return m_timedOut; }
    int articleNumber() const { return m_picker.number(); }
    int hallOfFameSlot() const { return m_hallOfFameSlot; }
    const RoundRecord& lastRecord() const { return m_record; }

    // --- The boxes ---
    int groupCount() const { return m_groupCount; }
    const QStringList& groups() const { return m_groups; } // group i belongs in box i
    const BoxLayout& layout() const { return m_layout; }
    const WordBox& upperBox(int i) const;
    const WordBox& lowerBox(int i) const;

    // --- Holder, result lines and counters ---
    const QString& holderText() const { return m_holderText; }
    int holderColor() const { return m_holderColor; }
    int holderFontSize() const { return m_holderFontSize; }
    // The message panel over the holder and its text.
    bool holderMessageShown() const { return m_holderMessageShown; }
    const QString& holderMessage() const { return m_holderMessage; }
    bool resultLinesShown() const { return m_resultLinesShown; }
    QString correctLine() const;
    QString wrongLine() const;
    QString blankLine() const;
    const QString& resultText() const { return m_resultText; }

    int moveCount() const { return m_moveCount; }
    // Two Panels: the live accuracy; One Panel: the wrong moves until the article is finished,
    // then the accuracy; Word Entry: 0 until finished.
    int accuracy() const { return m_accuracy; }
    int correctCount() const { return m_correctCount; }
    int wrongCount() const { return m_wrongCount; }
    int blankCount() const { return m_blankCount; }
    // The count panels: the moves (or entry boxes) caption, the second value's number and, in
    // Two Panels, its fill bar.
    const QString& movesText() const { return m_movesText; }
    const QString& scoreText() const { return m_scoreText; }
    int scoreFill() const { return m_scoreFill; }

    // --- Moves (Click mode: clicks; Drag mode: press, drop) ---
    ArticleEffects clickUpper(int i);
    ArticleEffects clickLower(int i);
    ArticleEffects pressUpper(int i);
    ArticleEffects pressLower(int i);
    ArticleEffects dropOnUpper(int i);
    ArticleEffects dropOnLower(int i);
    ArticleEffects dropOnUpperPanel();
    ArticleEffects dropOnLowerPanel();
    // An upper box dragged over the lower panel: groups never move down.
    ArticleEffects dragOverLowerPanel();
    // Any drag over the holder or the control bar.
    ArticleEffects dragOverHolder();
    // A drag let go over nothing that takes it: the box keeps its mark, nothing moves.
    void dropElsewhere() { cancelDrags(); }
    // The drag in progress (None: no drag): the box that follows the pointer.
    DragSource dragSource() const { return m_dragSource; }
    int dragIndex() const { return m_dragIndex; }

    // --- Check button ---
    // Check, Continue, or (once it reads "Perf &Rep") opening and closing the report.
    ArticleEffects checkOrContinue();
    CheckCaption checkCaption() const { return m_checkCaption; }
    // Enabled by a deal; disabled by an option change and a refused timer prompt.
    bool checkEnabled() const { return m_checkEnabled; }

    // --- Word Entry ---
    ArticleEffects typeKey(int keyIndex);
    ArticleEffects pressEntryKey(int qtKey, Qt::KeyboardModifiers modifiers);
    ArticleEffects backspace();
    ArticleEffects clearWord();
    ArticleEffects previousBox();
    ArticleEffects nextBox();
    int currentEntryBox() const { return m_currentEntryBox; }
    int entryMark(int i) const;
    int entryBoxCount() const { return m_entryBoxCount; }
    int entryErrorCount() const { return m_entryErrorCount; }
    bool keyboardShown() const { return m_keyboardShown; }
    // After an unfinished round with entry errors: the View Errors button and its two rows
    // ("CORRECT:" and the words, "YOUR ENTRIES:" and the boxes as the round ended).
    bool viewErrorsButtonShown() const { return m_viewErrorsButtonShown; }
    const std::array<QStringList, 2>& viewErrorsRows() const { return m_viewErrorsRows; }
    void openViewErrors();
    void closeViewErrors();
    bool viewErrorsOpen() const { return m_viewErrorsOpen; }
    // What the window shows and enables now.
    ArticleControls controls() const;

    // --- Performance report ---
    // The report panel: opened by the check button once it reads "Perf &Rep"; closed by its
    // Close button, the Start button, the Display Option panel and a change of game option.
    bool reportOpen() const { return m_reportOpen; }
    // The open report shows the hall of fame instead of the rounds.
    bool hallOfFameShown() const { return m_hallOfFameShown; }
    void toggleHallOfFame() { m_hallOfFameShown = m_reportOpen && !m_hallOfFameShown; }
    // The report's Close button: refused while View Errors is open.
    ArticleEffects closeReport();

private:
    // Backspace and Clear Word: the open entry box's text through `edit`.
    ArticleEffects editEntryBox(QString (*edit)(const QString&));
    ArticleEffects moveEntryBox(int direction);
    // A Word Entry command does nothing outside Word Entry, and only warns while Continue is due.
    bool refuseEntry(ArticleEffects& list) const;
    void clearEntryHighlight();
    void startPanelOption(GameOption option);
    void stepArticle(bool (ArticlePicker::*step)());
    // Why a move is refused now: Continue is due, or the round is over (None: it is not).
    Warning moveRefusal() const;
    // A refused click warns; while Continue is due its box also shows by its text again.
    bool refuseClick(WordBox& box, ArticleEffects& list);
    ArticleEffects pressBox(DragSource source, int i);
    ArticleEffects endDrag(bool unmarkUpper, bool unmarkLower);
    struct Blank {};
    explicit ArticleRound(Blank) {}
    void resetGame();
    void setupOption(GameOption option);
    void beginRoundPress();
    void clearWordPanels();
    void buildEntryBoxes();
    void highlightFirstEntryBox();
    void stepEntryBox(int direction);
    ArticleEffects endRound();
    static void setBackByText(WordBox& box);
    void checkArticle(ArticleEffects& feedback);
    void finishArticle(ArticleEffects& feedback, int wrongMoves);
    void recordRound(ArticleEffects& feedback);
    void countMove(int box, ArticleEffects& feedback);
    void undoHeldMove();
    int liveAccuracy() const;
    void exchangeWithHolder(WordBox& box);
    void restoreHolderText();
    bool roundOver() const;
    bool checkWaiting() const { return m_checkCaption == CheckCaption::Continue; }
    bool inPlay(int i) const { return i >= 0 && i < m_groupCount; }
    void unmarkDragSources(bool upper, bool lower);
    void cancelDrags();
    bool currentBoxOpen() const;

    GameOption m_option = GameOption::OnePanel;
    EntryFilter m_entryFilter = EntryFilter::None;
    EntryFilter m_checkedFilterItem = EntryFilter::ThreeOrLess;
    int m_wordsPerBox = 3;
    ArticlePicker m_picker;
    QString m_articleNumberText = QStringLiteral("1");
    bool m_displayOptionsOpen = false;
    MoveMode m_moveMode = MoveMode::Drag;
    bool m_errorsHidden = false;
    bool m_modeMenuLocked = false;
    bool m_showErrorsButtonEnabled = true;
    bool m_directionsShown = true;
    bool m_timerChosen = false;
    bool m_timerPromptDue = false;
    quiz::RoundClock m_clock;

    StartCaption m_startCaption = StartCaption::Start;
    CheckCaption m_checkCaption = CheckCaption::Check;
    bool m_checkEnabled = false;
    RoundState m_roundState = RoundState::Playing;
    bool m_endingRound = false;
    bool m_solutionShown = false;
    bool m_timerOn = false;
    bool m_countingDown = false;
    bool m_timedOut = false;
    bool m_clockRunOut = false;
    int m_hallOfFameSlot = 0;
    RoundRecord m_record;

    int m_groupCount = 0;
    QStringList m_groups;
    BoxLayout m_layout;
    std::array<WordBox, MaxBoxes> m_upper;
    std::array<WordBox, MaxBoxes> m_lower;

    QString m_holderText;
    int m_holderColor = palette::Black;
    int m_holderFontSize = 18;
    bool m_holderMessageShown = false;
    QString m_holderMessage;
    QString m_savedHolderText;
    bool m_holderTextSaved = false;
    bool m_resultLinesShown = false;
    QString m_resultText;

    int m_moveCount = 0;
    int m_accuracy = 0;
    int m_correctCount = 0;
    int m_wrongCount = 0;
    int m_blankCount = 0;
    QString m_movesText;
    QString m_scoreText;
    int m_scoreFill = 0;

    DragSource m_dragSource = DragSource::None;
    int m_dragIndex = 0;

    std::array<int, MaxBoxes> m_entryMarks{};
    int m_entryBoxCount = 0;
    int m_entryErrorCount = 0;
    int m_currentEntryBox = 0;
    bool m_keyboardShown = false;
    bool m_viewErrorsButtonShown = false;
    bool m_viewErrorsOpen = false;
    std::array<QStringList, 2> m_viewErrorsRows;
    bool m_reportOpen = false;
    bool m_hallOfFameShown = false;
};

} // namespace korvel::articles
