/*
 * Runs RoundClock. start turns the prompt's answer into a countdown or a count-up. Each tick then
 * moves the clock one second, builds its m:ss text and sets the fill bar during the last ten
 * seconds. The timer prompt's text and its default answer sit beside it.
 */
#include "activities/quiz/engine/RoundClock.h"

#include <cmath>

#include "activities/quiz/engine/ClockTime.h"

namespace korvel::quiz {

void RoundClock::reset()
{
    m_minutes = 0;
    m_seconds = 0;
}

RoundClock::Setup RoundClock::start(const QString& answer)
{
    if (answer.isEmpty()) {
        m_countingDown = false;
        return Setup::NoTimer;
    }
    const double v = leadingValue(answer);
    if (v >= CountdownFrom) {
        m_countingDown = true;
        // The extra second lets the first tick show the answer: 90 sets 1:31 and the first tick
        // shows 1:30; 45 sets 0:46; 60 sets 1:01.
        const double t = std::min(v, double(LongestCountdown));
        double seconds = 0;
        if (t == 60) {
            m_minutes = 1;
            seconds = 1;
        } else if (t < 60) {
            m_minutes = 0;
            seconds = t + 1;
        } else {
            m_minutes = int(std::floor(t / 60));
            seconds = t - 60.0 * m_minutes + 1;
        }
        // A fractional answer rounds to a whole second, halves to the even one.
        m_seconds = int(std::nearbyint(seconds));
        if (m_seconds >= 60) { // 59.5 rounds up into the next minute
            m_seconds -= 60;
            ++m_minutes;
        }
        return Setup::CountDown;
    }
    m_countingDown = false;
    m_minutes = 0;
    m_seconds = 0;
    return Setup::CountUp;
}

RoundClock::Tick RoundClock::tick()
{
    Tick t;
    if (runOut()) {
        t.label = ClockTime{0, 0}.text();
        return t;
    }
    if (m_countingDown) {
        // Borrows a minute, so 1:00 ticks to 0:59.
        if (--m_seconds < 0) {
            m_seconds = 59;
            --m_minutes;
        }
    } else if (++m_seconds == 60) {
        m_seconds = 0;
        ++m_minutes;
    }
    const QString clock = ClockTime{m_minutes, m_seconds}.text();
    m_timeText = QLatin1Char(' ') + clock;
    t.label = clock;
    // The bar moves only while the seconds field is 10 or less, at 10 points a second, whatever
    // the minutes: 0:07 gives 70.
    if (m_seconds <= 10)
        t.fill = 10 * m_seconds;
    t.timedOut = runOut();
    return t;
}

QString timerPromptText()
{
    return QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, "
                          "enter total number of Seconds (From 10 to 300) and click OK or press "
                          "Enter. To just keep track of time enter 0 and click OK or press Enter.");
}

QString timerPromptDefault(const QString& lastAnswer)
{
    if (leadingValue(lastAnswer) <= 9)
        return QStringLiteral("0");
    return lastAnswer;
}

} // namespace korvel::quiz
