/*
 * Runs one ordering round for the window: beginStart clears the old round and counts an attempt,
 * startClock or cancelStart answer the timer prompt, and dealFrom reads the list and deals it so
 * that no name sits at its own index. place moves the held name into 1-based slots, checkClick
 * alternates between marking every slot and clearing the marks, and tick runs the clock. An
 * all-correct check or a countdown reaching zero ends the round, which emits its report row and
 * perhaps a hall-of-fame chance.
 */
#include "activities/ordering/engine/OrderingRound.h"

#include <algorithm>

#include "activities/quiz/engine/Accuracy.h"
#include "activities/quiz/engine/ClockTime.h"
#include "activities/quiz/engine/RoundReport.h"
#include "files/RandomSource.h"
#include "files/TextFieldFile.h"

namespace korvel::ordering {

QString markText(Mark mark)
{
    switch (mark) {
    case Mark::Correct:
        return QStringLiteral("CORRECT");
    case Mark::Wrong:
        return QStringLiteral("WRONG");
    case Mark::Blank:
        return QStringLiteral("BLANK");
    }
    return {};
}

int markPalette(Mark mark)
{
    switch (mark) {
    case Mark::Correct:
        return 9;
    case Mark::Wrong:
        return 12;
    case Mark::Blank:
        return 13;
    }
    return 0;
}

QString describe(const ReportRow& row)
{
    return QStringLiteral("report(%1)").arg(row.cells.join(QLatin1Char('|')));
}

QString describe(const HallOfFameChance& chance)
{
    return QStringLiteral("hallChance(%1|%2)").arg(chance.accuracy).arg(chance.time.text());
}

QString orderingInstructions()
{
    return QStringLiteral("A name will appear in this Panel.\rSelect correct location by Button or "
                          "Panel to move\rName(s) to that location");
}

effects::Notice continueWarning()
{
    return {QStringLiteral("Activity Directions"),
            QStringLiteral("Please Click Continue to Resume Activity"), true, true};
}

OrderingRound::OrderingRound(OrderingList list) : m_list(list) {}

void OrderingRound::clearAll()
{
    // Only the list kind survives; the fresh round returns every other field, including the last
    // new-president record and the load-failed flag, to its initializer.
    const OrderingList list = m_list;
    *this = OrderingRound(list);
}

bool OrderingRound::setAllNamesDisplayed(bool all)
{
    // No change returns false so the caller can skip redrawing; with all names displayed every
    // name already sits in a slot, so the panel stays empty.
    if (m_allNamesDisplayed == all)
        return false;
    m_allNamesDisplayed = all;
    m_heldPanel = all ? HeldPanel::Empty : HeldPanel::Instructions;
    return true;
}

void OrderingRound::setTimerOn(bool on)
{
    m_timerOn = on;
    m_clock.setCountingDown(false);
}

void OrderingRound::clearRoundArrays()
{
    // Every cell is cleared, including scratch index 0 and the hand cell past the list.
    m_shuffledNames.fill(QString());
    m_shuffledPositions.fill(0);
    m_slotNames.fill(QString());
    m_slotPositions.fill(0);
}

int OrderingRound::beginStart()
{
    // The size is kept so the window can restore the old buttons' captions; the names stay until
    // the next deal.
    const int previousSize = m_listSize;
    m_phase = RoundPhase::None;
    m_starting = true;
    m_ended = false;
    m_resultsShown = false;
    m_viewPresidentsShown = false;
    m_viewPresidentsOffered = false;
    m_notesShown = false;
    m_roundRecorded = false;
    ++m_attemptNumber;
    m_accuracy = 0;
    m_timedOut = false;
    m_clock.reset();
    m_moveCount = 0;
    m_buttonsMarked = false;
    m_correctCount = m_wrongCount = m_blankCount = 0;
    clearRoundArrays();
    clearSlotsShown();
    m_heldIndex = 0;
    if (m_timerOn)
        m_heldPanel = HeldPanel::Empty;
    return previousSize;
}

quiz::RoundClock::Setup OrderingRound::startClock(const QString& answer)
{
    return m_clock.start(answer);
}

void OrderingRound::cancelStart()
{
    m_phase = RoundPhase::None;
    m_starting = false;
    setTimerOn(false);
    // The hand parks on the cleared cell past the old list, so heldName is empty.
    if (m_allNamesDisplayed)
        m_heldIndex = m_listSize + 1;
}

OrderingEffects OrderingRound::dealFrom(const ProgramFolder& folder, RandomSource& random)
{
    // The stored record lets the presidents list fall back on it when the new-president file
    // cannot be read.
    const OrderingListData list = readOrderingList(folder, m_list, &m_newPresident);
    if (!list.ok()) {
        m_starting = false;
        // The error names the failing entry, or 0 for the whole file, within the list's file name.
        m_loadFailed = true;
        return {effects::LoadError{
            RecordProblem{list.error->entry, list.error->describe()}.place(listFileName(m_list))}};
    }
    deal(list, random);
    return {};
}

void OrderingRound::deal(const OrderingListData& list, RandomSource& random)
{
    // At most 16 names are kept, and the notes are padded to the same length so endAllCorrect can
    // index a note for every name.
    m_names = list.names.mid(0, MaxListSize);
    m_notes = list.notes.mid(0, MaxListSize);
    while (m_notes.size() < m_names.size())
        m_notes.append(QString());
    m_listSize = int(m_names.size());
    m_starting = false;
    clearRoundArrays();
    // A single name cannot be dealt away from its own index, so fewer than two names starts no
    // round.
    if (!list.ok() || m_listSize < 2) {
        m_phase = RoundPhase::None;
        return;
    }
    derange(random);
    m_heldIndex = 1;
    m_correctCount = 0;
    m_heldNameColor = HeldNameColorPlaying;
    m_heldPanel = HeldPanel::Name;
    m_phase = RoundPhase::Placing;
    // With all names displayed, the deal goes straight into the slots and the hand parks on the
    // empty cell past the list, so place only swaps through that cell.
    if (m_allNamesDisplayed) {
        for (int k = 1; k <= m_listSize; ++k) {
            m_slotNames[k] = m_shuffledNames[k];
            m_slotPositions[k] = m_shuffledPositions[k];
        }
        m_heldIndex = m_listSize + 1;
    }
    clearSlotsShown();
    for (int k = 1; k <= m_listSize; ++k)
        m_slotTexts[k] = m_slotNames[k];
}

void OrderingRound::clearSlotsShown()
{
    m_slotTexts.fill(QString());
    m_slotMarks.fill(std::nullopt);
    m_buttonMarks.fill(std::nullopt);
}

void OrderingRound::derange(RandomSource& random)
{
    // Names are dealt in list order to random free indexes other than their own; when the last
    // name is left only its own index, the deal starts over. A random source that keeps repeating
    // one value could do that for ever, so after this many draws a rotation by one is dealt.
    constexpr int DrawLimit = 200000;
    const int n = m_listSize;
    std::array<bool, Cells> taken{};
    int draws = 0;
    int p = 1;
    random.reseed();
    while (p <= n) {
        if (++draws > DrawLimit) {
            // Name k goes to index k % n + 1: with n = 15, name 1 goes to 2 and name 15 goes to 1,
            // so no name stays at its own index.
            for (int k = 1; k <= n; ++k) {
                const int to = k % n + 1;
                m_shuffledNames[to] = m_names[k - 1];
                m_shuffledPositions[to] = k - 1;
            }
            return;
        }
        // The draw is floor(n * r) + 1, kept within 1..n; for example, n = 15 and r = 0.5 give 8.
        const float product = float(n) * float(random.next());
        const int draw = std::clamp(int(product) + 1, 1, n);
        // The last name drawing the last index would stay at its own index, so the deal restarts
        // with a fresh seed.
        if (draw == n && p == n) {
            taken.fill(false);
            p = 1;
            random.reseed();
            continue;
        }
        if (taken[draw] || draw == p)
            continue;
        taken[draw] = true;
        m_shuffledNames[draw] = m_names[p - 1];
        m_shuffledPositions[draw] = p - 1;
        ++p;
    }
}

QString OrderingRound::slotName(int k) const
{
    if (k < 1 || k > MaxListSize)
        return {};
    return m_slotNames[k];
}

QString OrderingRound::slotText(int k) const
{
    if (k < 1 || k > MaxListSize)
        return {};
    return m_slotTexts[k];
}

std::optional<Mark> OrderingRound::slotMark(int k) const
{
    if (k < 1 || k > MaxListSize)
        return {};
    return m_slotMarks[k];
}

std::optional<Mark> OrderingRound::buttonMark(int k) const
{
    if (k < 1 || k > MaxListSize)
        return {};
    return m_buttonMarks[k];
}

QString OrderingRound::shuffledName(int index) const
{
    if (index < 0 || index >= Cells)
        return {};
    return m_shuffledNames[index];
}

QString OrderingRound::heldName() const
{
    return shuffledName(m_heldIndex);
}

QString OrderingRound::heldPanelText() const
{
    switch (m_heldPanel) {
    case HeldPanel::Empty:
        return {};
    case HeldPanel::Instructions:
        return orderingInstructions();
    case HeldPanel::Name:
        return heldName();
    case HeldPanel::AllCorrect:
        return allCorrectText(m_list);
    }
    return {};
}

int OrderingRound::heldPosition() const
{
    if (m_heldIndex < 0 || m_heldIndex >= Cells)
        return 0;
    return m_shuffledPositions[m_heldIndex];
}

void OrderingRound::updateLiveAccuracy()
{
    if (m_moveCount <= 0)
        return;
    m_accuracy = quiz::accuracyPercent(m_listSize, m_moveCount);
    // Fewer moves than names (all names displayed) count the other way round.
    if (m_accuracy > 100)
        m_accuracy = quiz::accuracyPercent(m_moveCount, m_listSize);
}

PlaceOutcome OrderingRound::place(int index)
{
    PlaceOutcome out;
    const int k = index + 1;
    out.slot = k;
    if (m_phase == RoundPhase::Marked) {
        out.kind = PlaceOutcome::Kind::WarnContinue;
        out.effects.push_back(continueWarning());
        return out;
    }
    // Clicks are ignored outside placing, once every slot is correct, outside 1..listSize, or
    // after the countdown has run out.
    if (m_phase != RoundPhase::Placing || m_correctCount == m_listSize || k < 1 || k > m_listSize ||
        m_clock.runOut())
        return out;
    // Only the first placement after a check that gave a correct mark asks for the button reset.
    if (m_buttonsMarked) {
        m_buttonsMarked = false;
        out.buttonsReset = true;
    }
    // Picking up from a slot with an empty hand, which can happen with all names displayed, does
    // not count as a move.
    if (!heldName().isEmpty()) {
        ++m_moveCount;
        out.moveCounted = true;
    }
    // An occupied slot, or a hand past the list, swaps: the held name goes in and the slot's name
    // becomes the held one, or the slot empties into an empty hand. Otherwise the name fills the
    // empty slot and the next dealt name is held.
    if (!m_slotNames[k].isEmpty() || m_heldIndex > m_listSize) {
        std::swap(m_slotNames[k], m_shuffledNames[m_heldIndex]);
        std::swap(m_slotPositions[k], m_shuffledPositions[m_heldIndex]);
        out.kind = PlaceOutcome::Kind::Swapped;
    } else {
        m_slotNames[k] = m_shuffledNames[m_heldIndex];
        m_slotPositions[k] = m_shuffledPositions[m_heldIndex];
        ++m_heldIndex;
        out.kind = PlaceOutcome::Kind::Placed;
    }
    m_slotTexts[k] = m_slotNames[k];
    // The new occupant loses the last check's colour; other slots keep theirs.
    m_slotMarks[k].reset();
    updateLiveAccuracy();
    return out;
}

QString OrderingRound::allCorrectText(OrderingList list)
{
    QString word;
    switch (list) {
    case OrderingList::Presidents:
        word = QStringLiteral("Well Done");
        break;
    case OrderingList::BookOfMormon:
        word = QStringLiteral("Way To Go");
        break;
    case OrderingList::NewTestament:
        word = QStringLiteral("Carry On");
        break;
    }
    return QStringLiteral("ALL CORRECT") + QChar(13) + word;
}

QString OrderingRound::correctLine() const
{
    return QStringLiteral("Correct = %1").arg(m_correctCount);
}

QString OrderingRound::wrongLine() const
{
    return QStringLiteral("Wrong = %1").arg(m_wrongCount);
}

QString OrderingRound::blankLine() const
{
    return QStringLiteral("Blank = %1").arg(m_blankCount);
}

CheckOutcome OrderingRound::checkStep()
{
    CheckOutcome outcome;
    outcome.marked = true;
    m_correctCount = m_wrongCount = m_blankCount = 0;
    for (int k = 1; k <= m_listSize; ++k) {
        const QString& name = m_slotNames[k];
        if (name == m_names[k - 1]) {
            outcome.positions.push_back({Mark::Correct, name});
            markPosition(k, outcome.positions.back());
            m_buttonsMarked = true;
            // The count can reach the list size only at the last slot, so the early return skips
            // no slot.
            if (++m_correctCount == m_listSize) {
                endAllCorrect(outcome);
                return outcome;
            }
        } else if (name.isEmpty()) {
            outcome.positions.push_back({Mark::Blank, QString()});
            markPosition(k, outcome.positions.back());
            ++m_blankCount;
        } else {
            outcome.positions.push_back({Mark::Wrong, name});
            markPosition(k, outcome.positions.back());
            ++m_wrongCount;
        }
    }
    // This is reached only when some slot is wrong or blank; the all-correct ending has already
    // left the phase at None.
    m_phase = RoundPhase::Marked;
    m_resultsShown = true;
    return outcome;
}

void OrderingRound::markPosition(int k, const PositionMark& mark)
{
    m_buttonMarks[k] = mark.mark;
    m_slotMarks[k] = mark.mark;
    m_slotTexts[k] = mark.slotText;
}

void OrderingRound::endAllCorrect(CheckOutcome& outcome)
{
    outcome.allCorrect = true;
    m_phase = RoundPhase::None;
    m_heldNameColor = HeldNameColorAllCorrect;
    m_heldPanel = HeldPanel::AllCorrect;
    if (m_list == OrderingList::Presidents && m_pictureOption == PictureOption::On)
        m_viewPresidentsShown = m_viewPresidentsOffered = true;
    if (m_list == OrderingList::Presidents) {
        m_notesShown = true;
        // Presidents slots then show the name, a carriage return and the note; positions already
        // holds one entry per slot.
        for (int k = 1; k <= m_listSize; ++k) {
            outcome.positions[std::size_t(k - 1)].slotText =
                m_names[k - 1] + QChar(13) + m_notes[k - 1];
            m_slotTexts[k] = outcome.positions[std::size_t(k - 1)].slotText;
        }
    }
    // Unlike the live figure, the final accuracy is clamped to 0..100 rather than flipped.
    if (m_moveCount > 0)
        m_accuracy = std::clamp(quiz::accuracyPercent(m_listSize, m_moveCount), 0, 100);
    // Set before recording so that timeOut does not record this round again.
    m_roundRecorded = true;
    // A timed-out round gets its correct sound from timeOut instead, so the sound plays once.
    if (!m_timedOut)
        outcome.effects.push_back(effects::CorrectSound{});
    recordRound(outcome.effects);
    // Slot texts and marks are not cleared, so the board keeps showing the result.
    clearRoundArrays();
}

void OrderingRound::continueStep()
{
    // The correct count and the slot colours stay: place still tests the count, and a slot's
    // colour goes only when a name is placed there.
    m_wrongCount = m_blankCount = 0;
    m_buttonMarks.fill(std::nullopt);
    m_phase = RoundPhase::Placing;
    m_resultsShown = false;
}

CheckOutcome OrderingRound::checkClick()
{
    CheckOutcome outcome;
    if (m_phase == RoundPhase::Placing) {
        outcome = checkStep();
        if (m_wrongCount > 0)
            outcome.effects.push_back(effects::IncorrectSound{});
    } else if (m_phase == RoundPhase::Marked) {
        continueStep();
    }
    return outcome;
}

CheckOutcome OrderingRound::timeOut()
{
    m_timedOut = true;
    m_heldPanel = HeldPanel::Empty;
    CheckOutcome outcome;
    // While placing, the slots are checked as they stand; while marked, the marks clear but the
    // correct count stays.
    if (m_phase == RoundPhase::Placing)
        outcome = checkStep();
    else
        continueStep();
    if (m_wrongCount > 0)
        outcome.effects.push_back(effects::IncorrectSound{});
    // The counts are equal only after a check that ended all correct; otherwise accuracy drops to
    // 0 and an incorrect sound is added after any from wrong slots.
    if (m_correctCount == m_listSize) {
        outcome.effects.push_back(effects::CorrectSound{});
    } else {
        m_accuracy = 0;
        outcome.effects.push_back(effects::IncorrectSound{});
    }
    m_phase = RoundPhase::None;
    // The window still owes the time-out's prompts unless the round ended all correct.
    m_timeOutPending = !outcome.allCorrect;
    if (!m_roundRecorded)
        recordRound(outcome.effects);
    clearRoundArrays();
    return outcome;
}

TickOutcome OrderingRound::tick()
{
    TickOutcome out;
    if (m_phase == RoundPhase::None || !m_timerOn)
        return out;
    out.tick = m_clock.tick();
    if (out.tick.timedOut)
        out.timeOut = timeOut();
    return out;
}

QString OrderingRound::reportTimeText() const
{
    quiz::RoundTiming timing;
    timing.timerOn = m_timerOn;
    timing.countingDown = m_clock.countingDown();
    timing.finished = m_roundRecorded;
    timing.timedOut = m_timedOut;
    timing.clockText = m_clock.timeText();
    // A round finished before the clock's first tick still has a time: 0:00.
    if (timing.clockText.isEmpty())
        timing.clockText = quiz::ClockTime{m_clock.minutes(), m_clock.seconds()}.text();
    return quiz::reportTimeText(timing);
}

QStringList OrderingRound::reportRow() const
{
    return {QString::number(m_attemptNumber), QString::number(m_listSize),
            QString::number(m_moveCount), quiz::reportAccuracyText(m_accuracy), reportTimeText()};
}

bool OrderingRound::hallOfFameCandidate() const
{
    return m_roundRecorded && m_timerOn && !m_clock.countingDown();
}

// The report row, then the hall-of-fame chance; the clock's text is emptied afterwards.
void OrderingRound::recordRound(OrderingEffects& effects)
{
    effects.push_back(ReportRow{reportRow()});
    if (hallOfFameCandidate()) {
        // The chance carries the report's time text, parsed; a text that is not a clock time gives
        // no chance.
        if (const auto time = quiz::ClockTime::parse(reportTimeText()))
            effects.push_back(HallOfFameChance{m_accuracy, *time});
    }
    // Later reportTimeText calls then fall back to the clock's minutes and seconds.
    m_clock.clearTimeText();
}

} // namespace korvel::ordering
