/*
 * Runs the window's commands on top of the round's rules. Each command updates m_view through the
 * private show steps and returns an ordered list of effects: Draw snapshots, sounds, focus moves,
 * the seconds prompt and load errors. A word goes through startNext, then AskSeconds and
 * answerSeconds when the countdown needs its seconds, then beginAttempts; after that come pressKey
 * for each key and checkAttempt, which runs from Check or from tick when the countdown reaches
 * zero. The countdown fields are shared: state counts the checks made since the seconds were asked
 * for, and remaining and barSpan drive the bar.
 */
#include "ScramblerRound.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
// The number at the start of an answer, rounded half to even; 0 when there is none.
int leadingNumber(const QString& answer)
{
    // The pattern matches optional spaces, an optional sign, then digits with an optional
    // fraction, or a fraction that begins with a dot. For example, " 12.5s" reads 12.5 and "abc"
    // reads 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = number.match(answer);
    if (!m.hasMatch())
        return 0;
    const double v = m.captured(1).toDouble();
    // Values beyond the 16-bit range are pinned before the int conversion; for example "99999"
    // gives 32767.
    if (v > 32767)
        return 32767;
    if (v < -32768)
        return -32768;
    // Under the default rounding mode nearbyint rounds halves to even, so 12.5 gives 12 and 13.5
    // gives 14.
    return int(std::nearbyint(v));
}
} // namespace

namespace scrambler {
QString describe(const AskSeconds&)
{
    return QStringLiteral("askSeconds");
}
QString describe(const Draw&)
{
    return QStringLiteral("draw");
}
QString describe(const Focus& effect)
{
    switch (effect.to) {
    case KeysTo::FirstAttempt:
        return QStringLiteral("focus(first)");
    case KeysTo::SecondAttempt:
        return QStringLiteral("focus(second)");
    case KeysTo::Start:
        // Start falls through to the final return, which also covers any value outside the enum.
        break;
    }
    return QStringLiteral("focus(start)");
}
} // namespace scrambler

// ---- Commands ----------------------------------------------------------------------------------

ScramblerEffects ScramblerRound::startNext(RandomSource& random)
{
    using namespace scrambler;
    ScramblerEffects list;
    // After a failed load, every Start reports the error again until a file loads.
    if (m_loadFailed) {
        list.push_back(effects::LoadError{m_loadErrorPlace});
        return list;
    }
    if (m_wordInPlay)
        return list;
    random.reseed();
    // The level is kept so that the words-used gauge is rewritten when startWord moves to another
    // level.
    const int levelBefore = m_level;
    const bool drawn = startWord(random);
    clearForWord();
    // With no words in any level, the options reopen and the marker hides, so another file or
    // level can be chosen.
    if (!drawn) {
        openOptions();
        m_view.markerAt = 0;
        return list;
    }
    if (m_level != levelBefore || m_levelAdvanced)
        showWordsUsed();
    showWordDrawn();
    // The seconds are asked for with the first timed word; each word counts down from them again.
    if (m_countdown.option == ScramblerCountdown::Timed && m_countdown.state == 1) {
        list.push_back(AskSeconds{});
        // beginAttempts is left to answerSeconds.
        return list;
    }
    beginAttempts(list);
    return list;
}

// A blank or too short answer stops the countdown.
ScramblerEffects ScramblerRound::answerSeconds(const QString& answer)
{
    ScramblerEffects list;
    const int s = leadingNumber(answer);
    m_countdown.seconds = qint16(std::clamp(s, -32768, 32767));
    m_countdown.barSpan = qint16(std::min(s, 10));
    // A blank answer, or fewer than 3 seconds (for example "2"), turns the timer off, so
    // beginAttempts starts the word untimed.
    if (answer.isEmpty() || s < 3) {
        m_countdown.remaining = 0;
        setTimerOn(false);
        // Not on again for this word.
        m_view.timerItemEnabled = false;
    } else {
        list.push_back(effects::Beep{});
        m_view.countdownPercent = 100;
    }
    beginAttempts(list);
    return list;
}

void ScramblerRound::beginAttempts(ScramblerEffects& list)
{
    const bool timed = m_countdown.state >= 1;
    m_view.countdownText.clear();
    if (timed) {
        // The seconds are capped at 30. An answer of 45 gives 30 seconds, a bar span of 10 and 31
        // remaining; tick subtracts one before showing, so the first second reads 30.
        m_countdown.seconds = std::min<qint16>(m_countdown.seconds, 30);
        m_countdown.barSpan = qint16(std::min<int>(m_countdown.seconds, 10));
        m_countdown.remaining = qint16(m_countdown.seconds + 1);
        m_view.countdownPercent = 100;
        m_view.countdownRunning = true;
    }
    list.push_back(scrambler::Focus{scrambler::KeysTo::FirstAttempt});
    m_view.info = m_playerCount == 1
                      ? QStringLiteral("Please Type First Attempt")
                      : QStringLiteral("Player %1 Please Type First Attempt").arg(m_currentPlayer);
    m_view.infoTone = ScramblerTone::Neutral;
    m_view.startReadsNext = true;
    showWordsUsed();
}

ScramblerEffects ScramblerRound::pressKey(char16_t key)
{
    ScramblerEffects list;
    // A key with no word in play, or a backspace on an empty attempt, returns an empty list.
    if (!m_wordInPlay || (key == u'\b' && m_typed.isEmpty()))
        return list;
    // The first key of the second attempt takes the verdict of the first away.
    const bool infoCleared = m_attemptState == 2 && key != u'\b';
    if (infoCleared)
        m_view.info.clear();
    if (typeKey(key) == Key::Full) {
        // A space at full length stays silent. Another key beeps, and the line cleared just above
        // is drawn first so it is on screen for the beep.
        if (key != u' ') {
            if (infoCleared)
                drawNow(list);
            list.push_back(effects::Beep{});
        }
        return list;
    }
    // States other than 1 type into the second attempt.
    showAttempt(m_attemptState == 1 ? 1 : 2, m_typed);
    return list;
}

ScramblerEffects ScramblerRound::checkAttempt()
{
    using namespace scrambler;
    ScramblerEffects list;
    if (!m_wordInPlay)
        return list;
    // The check count stops at the qint16 limit.
    if (m_countdown.state > 0 && m_countdown.state < 32767)
        ++m_countdown.state;
    // The player and the attempt are read before check, because check can pass the turn and
    // advance the attempt state.
    const int player = m_currentPlayer;
    const bool first = m_attemptState == 1;
    const Check result = check();
    if (result == Check::RightFirst || result == Check::RightSecond) {
        m_view.attempts[first ? 0 : 1].tone = ScramblerTone::Right;
        if (!m_panelsHidden)
            m_view.pictureShown = true;
        m_view.info = QStringLiteral("Very Good - That is CORRECT!");
        m_view.infoTone = ScramblerTone::Right;
        if (m_playerCount > 1 && m_playerOption == 0)
            m_view.playersCaption = QStringLiteral("Player %1 Again").arg(player);
        showWordOver();
        showScore(player);
        // The right-answer view is drawn before the focus and the sound; any turn change is
        // applied to the view only after them.
        drawNow(list);
        list.push_back(Focus{KeysTo::Start});
        list.push_back(effects::CorrectSound{});
        // The turn moves on once the sound has told the verdict.
        if (m_playerOption == 1)
            showTurnPassed();
        else if (m_playerCount > 1)
            showPlayerOptionOpen();
        return list;
    }
    if (result == Check::WrongFirst) {
        m_view.info = QStringLiteral("Incorrect - Please Type Second Attempt");
        m_view.infoTone = ScramblerTone::Wrong;
        m_view.attempts[0].tone = ScramblerTone::Wrong;
        m_view.litAttempt = 2;
        drawNow(list);
        list.push_back(effects::IncorrectSound{});
        if (m_helpDisplayOn)
            m_view.help = m_hint;
        if (m_countdown.state > 0) {
            // The second attempt gets a full countdown of its own.
            m_countdown.remaining = qint16(m_countdown.seconds + 1);
            m_view.countdownPercent = 100;
        }
        showAttempt(2, QString());
        m_view.markerAt = 2;
        list.push_back(Focus{KeysTo::SecondAttempt});
        return list;
    }
    // A word lost on both attempts adds no score but has already added possible points, so
    // one-player accuracy falls.
    if (m_playerCount == 1 && m_possible > 0)
        m_view.accuracyPercent = accuracy();
    m_view.attempts[1].tone = ScramblerTone::Wrong;
    m_view.litAttempt = 0;
    m_view.info = QStringLiteral("SORRY - Both Attempts Incorrect");
    m_view.infoTone = ScramblerTone::Wrong;
    m_view.help = QStringLiteral("Correct word is: ") + m_word;
    drawNow(list);
    list.push_back(effects::IncorrectSound{});
    showWordOver();
    showTurnPassed();
    // Start must be on screen, enabled, before it can take the keys.
    drawNow(list);
    list.push_back(Focus{KeysTo::Start});
    return list;
}

ScramblerEffects ScramblerRound::tick()
{
    ScramblerEffects list;
    if (!m_wordInPlay) {
        m_view.countdownRunning = false;
        return list;
    }
    --m_countdown.remaining;
    // Above 9 seconds the number shows plainly and the bar stays at 100. From 9 down, the text is
    // zero-padded and the bar shrinks; for example, 7 left of a 10-second span gives "07" and 70%.
    if (m_countdown.remaining > 9) {
        m_view.countdownText = QString::number(m_countdown.remaining);
        if (m_countdown.remaining == 10)
            m_view.countdownPercent = 100;
    } else {
        m_view.countdownText =
            QStringLiteral("0") + QString::number(std::max<int>(m_countdown.remaining, 0));
        if (m_countdown.barSpan > 0)
            m_view.countdownPercent =
                int(double(m_countdown.remaining) / m_countdown.barSpan * 100);
    }
    if (m_countdown.remaining <= 0) {
        // At zero the attempt is checked as if Check were pressed, and its effects are appended.
        const ScramblerEffects checked = checkAttempt();
        list.insert(list.end(), checked.begin(), checked.end());
    }
    return list;
}

// ---- The view's steps --------------------------------------------------------------------------

void ScramblerRound::drawNow(ScramblerEffects& list) const
{
    // The snapshot holds the view as it is now; later changes do not alter it.
    list.push_back(scrambler::Draw{m_view});
}

void ScramblerRound::showWordsUsed()
{
    m_view.wordsUsedText = wordsUsedText();
    m_view.wordsUsedPercent = wordsUsedPercent();
}

void ScramblerRound::showAttempt(int attempt, const QString& caption)
{
    m_view.attempts[std::size_t(attempt - 1)].caption = caption;
    // While a word is in play the captions are sized for that word; between words they are sized
    // for nothing.
    m_view.attemptsSizedFor = m_wordInPlay ? m_word : QString();
}

void ScramblerRound::resetAttempts()
{
    for (ScramblerAttemptView& a : m_view.attempts)
        a.tone = ScramblerTone::Neutral;
    showAttempt(1, QStringLiteral("First Attempt"));
    showAttempt(2, QStringLiteral("Second Attempt"));
}

// Start/Next, until the word is drawn: the options close while a word is played; the picture of
// the last right attempt goes unless the panels are hidden.
void ScramblerRound::clearForWord()
{
    m_view.markerAt = 1;
    if (!m_panelsHidden)
        m_view.pictureShown = false;
    m_view.playerOptionFrameEnabled = false;
    closeOptions();
    m_view.playerOptionItemEnabled = false;
    m_view.nextItemShown = true;
    resetAttempts();
    // The first attempt's caption, just reset, is blanked ready for typing.
    showAttempt(1, QString());
    m_view.scrambled.clear();
    m_view.info.clear();
    m_view.help.clear();
}

void ScramblerRound::closeOptions()
{
    m_view.optionsOpen = false;
    m_view.timerItemEnabled = false;
}

void ScramblerRound::openOptions()
{
    m_view.optionsOpen = true;
    m_view.timerItemEnabled = true;
}

// The scrambled word and the first attempt ready for typing.
void ScramblerRound::showWordDrawn()
{
    if (m_playerCount > 1)
        m_view.playersCaption = QStringLiteral("Player %1").arg(m_currentPlayer);
    m_view.scrambled = m_scrambled;
    m_view.litAttempt = 1;
    m_view.startEnabled = false;
    m_view.nextItemEnabled = false;
    m_view.checkEnabled = true;
    showAttempt(1, QString());
    showAttempt(2, QStringLiteral("Second Attempt"));
}

// The word is over: Check closes, the options open, Start/Next can draw the next word.
void ScramblerRound::showWordOver()
{
    m_view.checkEnabled = false;
    m_view.countdownRunning = false;
    openOptions();
    m_view.startEnabled = true;
    m_view.nextItemEnabled = true;
    m_view.markerAt = 0;
}

void ScramblerRound::showScore(int player)
{
    ScramblerScoreBoxView& box = m_view.scoreBoxes[std::size_t(player - 1)];
    box.valueShown = true;
    // The score is written with one leading space.
    box.value = QStringLiteral(" ") + QString::number(score(player));
    if (m_playerCount == 1 && m_possible > 0)
        m_view.accuracyPercent = accuracy();
}

// The turn passed to the current player: their box lights up.
void ScramblerRound::showTurnPassed()
{
    if (m_playerCount <= 1)
        return;
    showPlayerOptionOpen();
    m_view.playersCaption = QStringLiteral("Player %1").arg(m_currentPlayer);
    // Only the current player's box is enabled.
    for (int i = 0; i < 4; ++i)
        m_view.scoreBoxes[std::size_t(i)].enabled = i == m_currentPlayer - 1;
    m_view.scoreBoxes[std::size_t(m_currentPlayer - 1)].valueEnabled = true;
}

void ScramblerRound::showPlayerOptionOpen()
{
    m_view.playerOptionFrameEnabled = true;
    m_view.playerOptionItemEnabled = true;
}

} // namespace korvel::wordgames
