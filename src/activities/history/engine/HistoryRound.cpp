/*
 * Runs one round of the year-guessing activity. load takes the timeline's events and draws a
 * random order of record numbers, and next moves through that order, drawing a fresh order when it
 * runs out. Scrolling, stepping and typed digits move the chosen year, and checkYear judges that
 * year against the shown event. A judgement counts the outcome, works out the percentages and
 * score again, and gives effects for the window to carry out in order. After a judgement, any
 * input other than Next is met with a request to click Next.
 */
#include "HistoryRound.h"

#include "activities/quiz/engine/Accuracy.h"
#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "files/RandomSource.h"

namespace korvel::history {

namespace {

// Indexed by stepYear's index: 0 and 1 move one year down or up, while 2 and 3 move five.
constexpr int StepChanges[] = {-1, 1, -5, 5};
// A percentage bar above 45 gets white text, and 45 itself still gets black.
constexpr int WhiteTextAbove = 45;

QString correctYearText(int year)
{
    return QStringLiteral("The Correct Year was ") + QString::number(year);
}

} // namespace

QString historyeffects::describe(const EmptyEventTexts&)
{
    return QStringLiteral("empty");
}

QString historyeffects::describe(const ShowJudgement&)
{
    return QStringLiteral("judgement");
}

QString historyeffects::describe(const FocusNext&)
{
    return QStringLiteral("focusNext");
}

void HistoryRound::load(const QList<HistoryEvent>& events, RandomSource& random)
{
    *this = HistoryRound(m_mode);
    // mid takes at most the first MaxHistoryEvents events, and fewer when there are fewer.
    m_events = events.mid(0, MaxHistoryEvents);
    buildOrder(random);
}

HistoryEffects HistoryRound::loadFile(const ProgramFolder& folder, RandomSource& random)
{
    const HistoryEventsRead read = readTimelineFile(folder);
    if (!read.ok())
        return {effects::LoadError{read.problem->place(QLatin1String(TimelineFileName))}};
    load(read.events, random);
    return {};
}

const HistoryEvent& HistoryRound::event(int record) const
{
    static const HistoryEvent empty;
    if (record < 1 || record > eventCount())
        return empty;
    return m_events.at(record - 1);
}

void HistoryRound::buildOrder(RandomSource& random)
{
    random.reseed();
    const int n = eventCount();
    m_used = QList<bool>(n, false);
    m_order.clear();
    for (int fill = 0; fill < n; ++fill) {
        // The lambda reports record i (counted from 1) as taken once it has been placed, so the
        // draw is repeated until it gives a record not yet in the order.
        const int r = quiz::drawUntilFree(random, n, [&](int i) { return m_used.at(i - 1); });
        m_used[r - 1] = true;
        m_order.append(r);
    }
    m_position = 0;
}

HistoryEffects HistoryRound::next(RandomSource& random)
{
    HistoryEffects list;
    m_typingState = 0;
    m_judged = false;
    m_started = true;
    // When the whole order has been shown, the texts are emptied, the window is told every
    // question has been displayed, and a new order is drawn before moving on.
    if (m_position >= m_order.size()) {
        m_used.fill(false);
        list.push_back(historyeffects::EmptyEventTexts{});
        list.push_back(effects::AllDisplayed{QStringLiteral("Questions")});
        buildOrder(random);
    }
    // With no events the order is empty and the position stays at 0.
    if (!m_order.isEmpty())
        ++m_position;
    return list;
}

int HistoryRound::shownYear() const
{
    // In review, once the round has started, the event's own year is shown instead of the chosen
    // year.
    return review() && m_started ? int(currentEvent().year) : m_chosenYear;
}

HistoryEffects HistoryRound::askForNext()
{
    return {effects::Notice{QStringLiteral("Activity Directions"),
                            QStringLiteral("Please click Next to continue activity!"), true},
            historyeffects::FocusNext{}};
}

HistoryEffects HistoryRound::typeDigitOnNext() const
{
    if (m_judged)
        return askForNext();
    return {};
}

ScrollResult HistoryRound::scrollYear(int value)
{
    // Before the first Next, scrolling snaps back to StartYear and is refused.
    if (!m_started)
        return {StartYear, false};
    if (m_judged)
        return {m_chosenYear, false};
    m_chosenYear = value;
    return {value, true};
}

bool HistoryRound::stepYear(int index)
{
    if (!waitingForCheck() || index < 0 || index > 3)
        return false;
    m_chosenYear += StepChanges[index];
    // Steps wrap across the range's ends instead of being clamped: 1898 + 5 gives 1800, not 1803,
    // and 1801 - 5 gives 1900.
    if (m_chosenYear < FirstHistoryYear)
        m_chosenYear = LastHistoryYear;
    else if (m_chosenYear > LastHistoryYear)
        m_chosenYear = FirstHistoryYear;
    return true;
}

HistoryEffects HistoryRound::typeDigit(int digit)
{
    if (!m_started || digit < 0 || digit > 9)
        return {};
    if (m_judged)
        return askForNext();
    // Typing takes two keystrokes: the first sets the decade, the second the single year. From
    // 1847, typing 6 gives 1800 + 60 + 7 = 1867, and typing 2 next gives 1862.
    if (m_typingState == 1) {
        // 1900 has no year of the range in its decade after it: the year stays.
        if (m_chosenYear < LastHistoryYear)
            m_chosenYear = 10 * (m_chosenYear / 10) + digit;
        m_typingState = 0;
    } else {
        m_typingState = 1;
        m_chosenYear = FirstHistoryYear + 10 * digit + m_chosenYear % 10;
    }
    return {};
}

HistoryEffects HistoryRound::checkYear()
{
    if (!m_started)
        return {};
    if (m_judged)
        return askForNext();
    const HistoryEvent& shown = currentEvent();
    // d is positive when the guess is too late: guessing 1846 for 1847 gives -1, judged Very
    // Close.
    const int d = m_chosenYear - shown.year;
    YearJudgement j;
    if (d == 0) {
        j = {YearOutcome::Exact, Palette::Navy, QStringLiteral("Correct!"), shown.info, {}};
        ++m_correct;
    } else if (d == 1 || d == -1) {
        j = {YearOutcome::WithinOne,
             Palette::Yellow,
             QStringLiteral("Very Close!"),
             QStringLiteral("Very Close!    You are Within 1 Year.") + QChar(13) +
                 correctYearText(shown.year),
             {}};
        ++m_withinOne;
    } else if (d == 2 || d == -2) {
        j = {YearOutcome::WithinTwo,
             Palette::Purple,
             QStringLiteral("Close!"),
             QStringLiteral("You Are Close!   Within 2 Years.") + QChar(13) +
                 correctYearText(shown.year),
             {}};
        ++m_withinTwo;
    } else {
        j = {YearOutcome::Wrong,
             Palette::Maroon,
             QStringLiteral("Sorry Incorrect!"),
             QStringLiteral("Sorry!   ") + correctYearText(shown.year),
             {}};
        ++m_wrong;
    }
    ++m_answered;
    m_judged = true;
    updatePercentages();

    // The gauge walks one step at a time from its old score to the new one, both included: from 40
    // to 37 the steps are 40, 39, 38 and 37, and an unchanged score gives one step.
    const int step = m_score < m_gaugeScore ? -1 : 1;
    for (int v = m_gaugeScore;; v += step) {
        j.gaugeSteps.append(v);
        if (v == m_score)
            break;
    }
    m_gaugeScore = m_score;
    m_judgement = j;

    // The no-drop pointer stands while the result shows and the wrong-answer sound plays; the
    // pause after it is taken only for a wrong answer, which the pointer marks.
    HistoryEffects list;
    const bool wrong = j.outcome == YearOutcome::Wrong;
    if (wrong)
        list.push_back(effects::Pointer{effects::PointerShape::NoDrop});
    list.push_back(historyeffects::ShowJudgement{});
    if (wrong)
        list.push_back(effects::IncorrectSound{});
    else
        list.push_back(effects::CorrectSound{});
    list.push_back(effects::PauseAfterWrongAnswer{});
    return list;
}

void HistoryRound::updatePercentages()
{
    m_correctPercent = quiz::accuracyPercent(m_correct, m_answered);
    m_withinOnePercent = quiz::accuracyPercent(m_withinOne, m_answered);
    m_withinTwoPercent = quiz::accuracyPercent(m_withinTwo, m_answered);
    // The score adds the three percentages of answers within two years; m_noPercent is what the
    // score leaves of 100, never below 0.
    m_score = m_correctPercent + m_withinOnePercent + m_withinTwoPercent;
    m_noPercent = qMax(0, 100 - m_score);
}

int HistoryRound::count(YearOutcome outcome) const
{
    switch (outcome) {
    case YearOutcome::Exact:
        return m_correct;
    case YearOutcome::WithinOne:
        return m_withinOne;
    case YearOutcome::WithinTwo:
        return m_withinTwo;
    case YearOutcome::Wrong:
        return m_wrong;
    }
    return 0;
}

QString countPanelText(YearOutcome outcome, int count)
{
    const QString n = QString::number(count);
    // A count of 100 or more takes the place of the two spaces: " Within 1 Year:  99" but " Within
    // 1 Year:100".
    const QString gap = count >= 100 ? QString() : QStringLiteral("  ");
    switch (outcome) {
    case YearOutcome::Exact:
        return QStringLiteral(" Correct:  ") + n;
    case YearOutcome::WithinOne:
        return QStringLiteral(" Within 1 Year:") + gap + n;
    case YearOutcome::WithinTwo:
        return QStringLiteral(" Within 2 Years:") + gap + n;
    case YearOutcome::Wrong:
        return QStringLiteral(" No:  ") + n;
    }
    return QString();
}

QString ratingMessage(int score)
{
    // Each band is checked from the top down, so 85 is "Outstanding!", and 0 or a negative score
    // gives an empty message.
    if (score == 100)
        return QStringLiteral("Perfect!");
    if (score >= 90)
        return QStringLiteral("Exceptional!");
    if (score >= 80)
        return QStringLiteral("Outstanding!");
    if (score >= 70)
        return QStringLiteral("Very Good!");
    if (score >= 60)
        return QStringLiteral("Good!");
    if (score >= 50)
        return QStringLiteral("Not Too Bad!");
    if (score >= 40)
        return QStringLiteral("You Can Do Better!");
    if (score >= 30)
        return QStringLiteral("Don't Give Up!");
    if (score >= 20)
        return QStringLiteral("Hang In There!");
    if (score >= 10)
        return QStringLiteral("Keep Trying!");
    if (score >= 1)
        return QStringLiteral("Just Do It!");
    return QString();
}

Palette percentBarTextColor(int percent)
{
    return percent > WhiteTextAbove ? Palette::White : Palette::Black;
}

bool pausesAfterWrongAnswer(const QString& incorrectSound)
{
    // Only the incorrect-sound settings "10" and "99" are followed by a pause.
    return incorrectSound == QLatin1String("10") || incorrectSound == QLatin1String("99");
}

} // namespace korvel::history
