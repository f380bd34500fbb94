#pragma once

#include <QString>
#include <optional>

namespace korvel::quiz {

// The one-second round clock of the timed activities: a countdown from the prompt's answer or a
// count-up from 0:00, its m:ss text and the fill bar beside it.
class RoundClock {
public:
    static constexpr int CountdownFrom = 10; // answers from here on count down
    static constexpr int LongestCountdown = 300;
    static constexpr int FullBar = 100;

    enum class Setup { NoTimer, CountDown, CountUp };

    // What one tick shows.
    struct Tick {
        QString label;           // the clock without a leading blank: "0:09", "12:05"
        std::optional<int> fill; // the bar's new value; absent when the bar keeps its value
        bool timedOut = false;   // a countdown reached 0:00: the window ends the round
    };

    // Start's reset before the prompt: the clock at 0:00; counting down or up is kept.
    void reset();
    // Sets the clock up from the prompt's answer: empty gives no timer (counting up, clock
    // untouched); a value of 10 or more counts down from it (at most 300), one second above so
    // that the first tick shows the answer; anything else counts up from 0:00.
    Setup start(const QString& answer);
    // The option buttons: choosing On or Off counts up until the next answer.
    void setCountingDown(bool down) { m_countingDown = down; }

    // One second. Ticks after a countdown has run out change nothing.
    Tick tick();

    bool countingDown() const { return m_countingDown; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    // A countdown standing at 0:00.
    bool runOut() const { return m_countingDown && m_minutes == 0 && m_seconds == 0; }
    // The fill bar as start left it: 100 for a countdown, 0 otherwise.
    int startFill() const { return m_countingDown ? FullBar : 0; }
    // The clock as last built by a tick: a blank, then m:ss; empty before the first tick.
    const QString& timeText() const { return m_timeText; }
    void clearTimeText() { m_timeText.clear(); }

private:
    bool m_countingDown = false;
    int m_minutes = 0;
    int m_seconds = 0;
    QString m_timeText;
};

// The answer the "Timer Options" box offers: the last answer, or "0" when its value is 9 or less.
// The window asks with askTimerAnswer (activities/quiz/QuizPrompts.h).
QString timerPromptDefault(const QString& lastAnswer);
QString timerPromptText();

} // namespace korvel::quiz
