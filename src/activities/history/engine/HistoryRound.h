#pragma once

#include <QList>
#include <QString>

#include "HistoryEvents.h"
#include "files/Effects.h"
#include "files/Palette.h"

namespace korvel {
class ProgramFolder;
class RandomSource;
} // namespace korvel

namespace korvel::history {

enum class YearOutcome { Exact, WithinOne, WithinTwo, Wrong };

struct YearJudgement {
    YearOutcome outcome = YearOutcome::Wrong;
    Palette color = Palette::Black; // the check button's and the result panels' colour
    QString caption;                // the check button's caption
    QString infoText;               // the info panel's text
    QList<int> gaugeSteps;          // every value the gauge takes on its way to the new score
};

// The window's own effects of a command: drawings that must come between two of the common ones.
namespace historyeffects {
// The event and information panels empty, before the notice that the pass is used up.
struct EmptyEventTexts {};
// The judgement goes on show before its sound and pause: the round drawn, with the gauge's sweep
// (lastJudgement()).
struct ShowJudgement {};
// The Start / Next button takes the focus, after the notice that asks for it.
struct FocusNext {};

QString describe(const EmptyEventTexts&);
QString describe(const ShowJudgement&);
QString describe(const FocusNext&);
} // namespace historyeffects

using HistoryEffects = Effects<historyeffects::EmptyEventTexts, historyeffects::ShowJudgement,
                               historyeffects::FocusNext>;

// What the scroll bar must show after a move: the value taken, or the one it springs back to.
struct ScrollResult {
    int value = 0;
    bool taken = false;
};

// The church history round in the activity and the review, without widgets: the timeline, the
// passes over it, the offered year and its typing, the judgement, the running counts, the
// percentages and the gauge, and which commands are open. Record numbers run from 1 as the file
// numbers them. Commands return what the window must do besides drawing, in order.
class HistoryRound {
public:
    static constexpr int StartYear = 1840;
    enum class Mode { Activity, Review };

    explicit HistoryRound(Mode mode = Mode::Activity) : m_mode(mode) {}

    // A fresh opening in the round's mode: takes the timeline, clears every count and lays out
    // the first pass.
    void load(const QList<HistoryEvent>& events, RandomSource& random);
    // The same from the timeline file; a file that does not read wholly is a load error naming
    // the record, and nothing of it is played.
    HistoryEffects loadFile(const ProgramFolder& folder, RandomSource& random);
    Mode mode() const { return m_mode; }
    bool review() const { return m_mode == Mode::Review; }

    int eventCount() const { return int(m_events.size()); }
    // Record 1..count; any other number is the empty record (year 0, empty texts).
    const HistoryEvent& event(int record) const;

    // Start/Next: once the pass is used up, the panels empty and the notice says so, and a new
    // pass is laid out; then the next event of the pass is the one on show.
    HistoryEffects next(RandomSource& random);
    int position() const { return m_position; }
    const QList<int>& order() const { return m_order; }
    int currentRecord() const { return m_position > 0 ? m_order.value(m_position - 1) : 0; }
    const HistoryEvent& currentEvent() const { return event(currentRecord()); }
    bool started() const { return m_started; }
    bool judged() const { return m_judged; }
    bool waitingForCheck() const { return m_started && !m_judged; }
    // Start / Next is open, except while the activity waits for the check.
    bool nextOpen() const { return review() || !waitingForCheck(); }
    // The check command and the year steps are open only while the activity waits for the check;
    // the check button stays open after its judgement, which it shows (a digit typed on it then
    // asks for Next).
    bool checkOpen() const { return !review() && waitingForCheck(); }
    bool checkButtonOpen() const { return !review() && m_started; }
    // The year panel's figure: the year offered, or in the review the event's own year.
    int shownYear() const;

    // The displays (the score panels, the picture): on or off, as the family chooses.
    void setDisplays(bool on) { m_displaysOn = on; }
    bool displaysOn() const { return m_displaysOn; }
    // The gauge and the percentages show while the displays are on, and never in the review.
    bool scoreShown() const { return m_displaysOn && !review(); }

    int chosenYear() const { return m_chosenYear; }
    int typingState() const { return m_typingState; }
    ScrollResult scrollYear(int value);
    // Index 0..3: -1, +1, -5, +5 years; past either end the year jumps to the other end. False
    // (nothing changed) outside the wait for the check.
    bool stepYear(int index);
    // A digit of the main keyboard typed on the check button: two in a row give 18 and the two.
    // After the judgement it asks for Next instead; before the first Start it does nothing.
    HistoryEffects typeDigit(int digit);
    // A digit typed on Start / Next: after the judgement it asks for Next.
    HistoryEffects typeDigitOnNext() const;

    // Judges the year offered; after the judgement it asks for Next.
    HistoryEffects checkYear();
    const YearJudgement& lastJudgement() const { return m_judgement; }

    int answered() const { return m_answered; }
    int count(YearOutcome outcome) const;
    int correctPercent() const { return m_correctPercent; }
    int withinOnePercent() const { return m_withinOnePercent; }
    int withinTwoPercent() const { return m_withinTwoPercent; }
    int noPercent() const { return m_noPercent; }
    // The sum of the three percentages; rounding can make it 101.
    int score() const { return m_score; }
    int gaugeScore() const { return m_gaugeScore; }

private:
    void buildOrder(RandomSource& random);
    void updatePercentages();
    static HistoryEffects askForNext();

    Mode m_mode = Mode::Activity;
    QList<HistoryEvent> m_events;
    QList<int> m_order;
    QList<bool> m_used; // per record, index record - 1
    int m_position = 0;
    bool m_started = false;
    bool m_judged = false;
    bool m_displaysOn = true;
    int m_chosenYear = StartYear;
    int m_typingState = 0;
    YearJudgement m_judgement;
    // Counts are wider than the 16 bits a long opening could overflow.
    int m_answered = 0;
    int m_correct = 0;
    int m_withinOne = 0;
    int m_withinTwo = 0;
    int m_wrong = 0;
    int m_correctPercent = 0;
    int m_withinOnePercent = 0;
    int m_withinTwoPercent = 0;
    int m_noPercent = 0;
    int m_score = 0;
    int m_gaugeScore = 0;
};

// The count panels' texts, " Correct:  3"; the two middle ones lose their two blanks at 100.
QString countPanelText(YearOutcome outcome, int count);
// The rating beside the gauge; empty at 0.
QString ratingMessage(int score);
// The text colour of a percentage bar on its dark fill.
Palette percentBarTextColor(int percent);
// A wrong answer pauses a second when no sound file fills the pause ("10" beep, "99" silence).
bool pausesAfterWrongAnswer(const QString& incorrectSound);

} // namespace korvel::history
