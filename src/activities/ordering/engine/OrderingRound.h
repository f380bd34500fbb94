#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "activities/ordering/engine/OrderingLists.h"
#include "activities/ordering/engine/PresidentPictureTable.h"
#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundClock.h"
#include "files/Effects.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::ordering {

// Where a round stands: no round (before the first Start, after an ending, after a Start that
// started nothing), placing names, or showing the marks of a check until Continue.
enum class RoundPhase { None, Placing, Marked };

// The mark a check puts on a position, and the palette colour it is shown in.
enum class Mark { Correct, Wrong, Blank };
QString markText(Mark mark); // "CORRECT", "WRONG", "BLANK"
int markPalette(Mark mark);  // 9, 12, 13

constexpr int HeldNameColorPlaying = 0; // black
constexpr int HeldNameColorAllCorrect = 1;

// The performance report's row of a round that ended: attempt, names, moves, accuracy, time.
struct ReportRow {
    QStringList cells;
};

// A round that ended all correct, timed by the count-up clock: it enters the list's hall of fame
// when it beats an entry or finds an empty place (the window then asks for the name).
struct HallOfFameChance {
    int accuracy = 0;
    quiz::ClockTime time;
};

// Their printable forms: "report(1|15|16|  94%|Timer Not Used)", "hallChance(100|1:05)".
QString describe(const ReportRow& row);
QString describe(const HallOfFameChance& chance);

// What a command of the round asks of the window, in order: sounds, the Continue warning, the
// report row and the hall-of-fame chance of a round that ended.
using OrderingEffects = Effects<ReportRow, HallOfFameChance>;

// What the held-name panel shows: nothing, the instructions of one name at a time, the held name
// (empty once every name is handed out), or the all-correct text of the list.
enum class HeldPanel { Empty, Instructions, Name, AllCorrect };

// The game-option instructions of one name at a time: three lines.
QString orderingInstructions();
// The box a click brings while the marks of a check are shown: a beep, then "Activity Directions".
effects::Notice continueWarning();

struct PositionMark {
    Mark mark;
    QString slotText; // what the slot shows: its name, its name and note after an all-correct
                      // presidents round, or nothing
};

struct CheckOutcome {
    bool marked = false;     // the check step ran (false: the Continue step cleared the marks)
    bool allCorrect = false; // the round ended all correct
    std::vector<PositionMark> positions; // one per position while marked
    OrderingEffects effects;
};

struct PlaceOutcome {
    enum class Kind {
        Ignored,      // no round runs, or the round is complete
        WarnContinue, // the marks are shown: the window shows its WarnContinue box
        Placed,       // the held name went into an empty slot; the next name is held
        Swapped,      // the held name and the slot's name changed places
    };
    Kind kind = Kind::Ignored;
    bool moveCounted = false;
    bool buttonsReset = false; // the ordinal buttons' marks colour goes back to black
    int slot = 0;              // 1-based
    OrderingEffects effects;   // the Continue warning
};

// What the report panel lists while it is open.
enum class ReportView { Closed, Report, Hall };

// What the window shows and offers as the round stands; the window's render step draws it.
struct OrderingView {
    bool startOffered = true;      // Start, its menu item and Game Options
    bool checkOffered = false;     // Check (Continue while marks are shown) and its menu items
    bool sideCheckOffered = false; // the side toolbar's Check, not while marks are shown
    bool marksShown = false;       // the menu offers Continue in place of Check
    bool checkButtonShown = true;  // after a round Perf Rep stands in its place
    bool reportOffered = false;    // the report's menu item
    bool timerFrameOffered = true;
    bool timerMenuOffered = true;
    bool clockShown = false;
    bool panelColorOffered = true;
    bool pictureChoiceShown = false;   // the presidents list's check box and menu items
    bool pictureChoiceOffered = false; // the picture item of the menu and the side toolbar
    bool pictureCheckOffered = true;
    bool viewPresidentsOffered = false; // its menu item
    bool viewPresidentsShown = false;   // its button
    bool resultsShown = false;
    bool sixteenthShown = true;
    bool exitOffered = true;
    bool introShown = false;
    bool pictureAreaShown = false;
    bool galleryShown = false;
    bool factsCovered = false;
    ReportView report = ReportView::Closed;
};

struct TickOutcome {
    quiz::RoundClock::Tick tick;
    CheckOutcome timeOut; // the time-out ending, when tick.timedOut
};

// One ordering round and what lasts between rounds while the window is open: the list, the
// deal, the slots, moves, accuracy, the check and both endings, the timer's clock, what the
// held-name panel shows. The window renders it and carries out the effects of its commands.
class OrderingRound {
public:
    explicit OrderingRound(OrderingList list = OrderingList::BookOfMormon);

    // The window's reset at load and unload.
    void clearAll();

    OrderingList list() const { return m_list; }

    // Game option; true when it changed (the held-name panel then shows the instructions, or
    // nothing with all names displayed).
    bool setAllNamesDisplayed(bool all);
    bool allNamesDisplayed() const { return m_allNamesDisplayed; }

    // Timer option: On or Off. Either choice counts up until the next prompt answer.
    void setTimerOn(bool on);
    bool timerOn() const { return m_timerOn; }
    const quiz::RoundClock& clock() const { return m_clock; }

    // Start, first part: counts the attempt and clears the previous round's moves, accuracy,
    // marks and slots; with the timer On the held-name panel empties for the timer prompt.
    // Returns the previous round's size (its buttons get their captions back).
    int beginStart();
    // Start with the timer On: the prompt's answer sets the clock up.
    quiz::RoundClock::Setup startClock(const QString& answer);
    // Start with the timer On and the prompt answered empty: no round, the timer turns Off.
    void cancelStart();
    // Start, last part: reads the list from the program folder and deals it, or gives the
    // load error that names where the list failed.
    OrderingEffects dealFrom(const ProgramFolder& folder, RandomSource& random);
    // Deals the list (which must be ok) and begins placing. The deal leaves no name at its own
    // index.
    void deal(const OrderingListData& list, RandomSource& random);
    // The list could not be read at the last Start: the window closes when Exit takes the focus.
    bool loadFailed() const { return m_loadFailed; }

    // The new president's record as last read: it stands in when the file cannot be read again.
    void setLastNewPresident(const NewPresidentRecord& record) { m_newPresident = record; }
    const NewPresidentRecord& lastNewPresident() const { return m_newPresident; }

    // A click on ordinal button or slot index 0..15.
    PlaceOutcome place(int index);

    // Check or Continue, by the phase.
    CheckOutcome checkClick();
    // One second of the clock; a countdown reaching 0:00 runs the time-out ending.
    TickOutcome tick();
    // After an ending's sounds and prompts: the report's button takes the Check button's place.
    void finishEnding();

    // What the window shows and offers now.
    OrderingView view() const;
    // The intro picture shows from the load until it is put away.
    void showIntro() { m_introShown = true; }
    void hideIntro() { m_introShown = false; }
    // The report panel, listing the report or the hall of fame. Closing it without a round
    // starting offers the presidents' gallery again.
    void openReport();
    void closeReport(bool roundStarting);
    void showReportView(ReportView view);
    // The presidents list's pictures: on or off by its check box; View Presidents comes with
    // pictures on after an all-correct round.
    void setPictureOption(PictureOption option);
    PictureOption pictureOption() const { return m_pictureOption; }
    // The gallery covers the content; pictures are on when it closes.
    void openGallery() { m_galleryShown = true; }
    void closeGallery();
    // A facts pop-up opened from the gallery covers the page while it is open.
    void coverFacts(bool covered) { m_factsCovered = covered; }

    RoundPhase phase() const { return m_phase; }
    int listSize() const { return m_listSize; }
    const QStringList& names() const { return m_names; }
    const QStringList& notes() const { return m_notes; }
    // The name in slot k (1-based); empty for a blank slot.
    QString slotName(int k) const;
    // What slot k shows: its name; after a check, what the check wrote there, which stays after
    // the round's end.
    QString slotText(int k) const;
    // The mark whose colour slot k shows: the last check's, until a name is placed there.
    std::optional<Mark> slotMark(int k) const;
    // The mark ordinal button k shows while the marks of a check are shown.
    std::optional<Mark> buttonMark(int k) const;
    // The name held for placing; empty when none is.
    QString heldName() const;
    HeldPanel heldPanel() const { return m_heldPanel; }
    // The held-name panel's text.
    QString heldPanelText() const;
    // The correct position (from 0) of the held name: it picks the president's picture.
    int heldPosition() const;
    int heldIndex() const { return m_heldIndex; }
    QString shuffledName(int index) const;

    int attemptNumber() const { return m_attemptNumber; }
    int moveCount() const { return m_moveCount; }
    int accuracy() const { return m_accuracy; }
    int correctCount() const { return m_correctCount; }
    int wrongCount() const { return m_wrongCount; }
    int blankCount() const { return m_blankCount; }
    bool buttonsMarked() const { return m_buttonsMarked; }
    int heldNameColor() const { return m_heldNameColor; }
    bool roundRecorded() const { return m_roundRecorded; }
    bool notesShown() const { return m_notesShown; }
    bool timedOut() const { return m_timedOut; }

    // "ALL CORRECT", a carriage return and the list's word.
    static QString allCorrectText(OrderingList list);
    // "Correct = 5", "Wrong = 0", "Blank = 10" for the last check.
    QString correctLine() const;
    QString wrongLine() const;
    QString blankLine() const;

    // The recorded round as the report lists it: attempt, names, moves, accuracy, time.
    QStringList reportRow() const;
    // The round's time as the report shows it.
    QString reportTimeText() const;
    // True when the recorded round may enter the hall of fame: timed by the count-up clock.
    bool hallOfFameCandidate() const;

private:
    void derange(RandomSource& random);
    void updateLiveAccuracy();
    CheckOutcome checkStep();
    void continueStep();
    void endAllCorrect(CheckOutcome& outcome);
    CheckOutcome timeOut();
    void clearRoundArrays();
    void clearSlotsShown();
    void markPosition(int k, const PositionMark& mark);
    void recordRound(OrderingEffects& effects);

    static constexpr int Cells = MaxListSize + 2; // index 0 scratch, 1..16, the held cell 17

    OrderingList m_list;
    bool m_allNamesDisplayed = false;
    bool m_timerOn = false;
    quiz::RoundClock m_clock;

    RoundPhase m_phase = RoundPhase::None;
    QStringList m_names;
    QStringList m_notes;
    int m_listSize = 0;
    std::array<QString, Cells> m_shuffledNames;
    std::array<int, Cells> m_shuffledPositions{};
    std::array<QString, Cells> m_slotNames;
    std::array<int, Cells> m_slotPositions{};
    int m_heldIndex = 0;
    // What the slots and ordinal buttons show.
    std::array<QString, Cells> m_slotTexts;
    std::array<std::optional<Mark>, Cells> m_slotMarks;
    std::array<std::optional<Mark>, Cells> m_buttonMarks;

    int m_attemptNumber = 0;
    int m_moveCount = 0;
    int m_accuracy = 0;
    int m_correctCount = 0;
    int m_wrongCount = 0;
    int m_blankCount = 0;
    bool m_buttonsMarked = false;
    int m_heldNameColor = HeldNameColorPlaying;
    bool m_roundRecorded = false;
    bool m_notesShown = false;
    bool m_timedOut = false;
    HeldPanel m_heldPanel = HeldPanel::Instructions;
    bool m_loadFailed = false;
    NewPresidentRecord m_newPresident;

    // What the window shows around the round.
    bool m_starting = false;       // from Start until the deal, the timer's refusal or the error
    bool m_timeOutPending = false; // a time-out's sounds and prompts still run
    bool m_ended = false;          // a round ended; until the next Start
    bool m_resultsShown = false;
    bool m_introShown = false;
    bool m_galleryShown = false;
    bool m_factsCovered = false;
    bool m_viewPresidentsOffered = false;
    bool m_viewPresidentsShown = false;
    ReportView m_reportView = ReportView::Closed;
    PictureOption m_pictureOption = PictureOption::NotOffered;
};

} // namespace korvel::ordering
