/*
 * Scores the upper panel against the dealt groups, then either finishes the article or waits for
 * Continue. checkArticle colours and counts each box; a full article goes through finishArticle,
 * which sets the accuracy and result text and then calls recordRound. recordRound builds the
 * RoundRecord, takes and clears the clock's time text and turns the check button into the report
 * button. checkOrContinue acts by the check button's caption, and timeOut reads the holder text to
 * tell a finished article from a running one.
 */
#include "ArticleRound.h"

#include "activities/quiz/engine/Accuracy.h"

// The article round's check: Check and Continue, the finished article and its record, the result
// lines, the countdown's end and the report the check button opens.

namespace korvel::articles {

namespace {
// The holder's result texts, chosen by accuracy in finishArticle.
const QString Perfect = QStringLiteral("Perfect!");
const QString WellDone = QStringLiteral("Well Done!");
const QString Correct = QStringLiteral("Correct!");

// Share of `correct` in `attempts`; no attempts count as a clean round only when nothing went
// wrong, and nothing falls below 0.
int finishPercent(int correct, int attempts, int errors)
{
    // With no attempts, finishPercent(0, 0, 0) gives 100 and finishPercent(0, 0, 3) gives 0.
    if (attempts <= 0)
        return errors == 0 ? 100 : 0;
    return qMax(0, quiz::accuracyPercent(correct, attempts));
}
} // namespace

void ArticleRound::checkArticle(ArticleEffects& list)
{
    m_correctCount = 0;
    m_wrongCount = 0;
    m_blankCount = 0;
    const bool wordEntry = m_option == GameOption::WordEntry;
    for (int i = 0; i < m_groupCount; ++i) {
        WordBox& box = m_upper.at(std::size_t(i));
        int& mark = m_entryMarks.at(std::size_t(i));
        // Case is ignored: a box matches its group when both read the same in upper case.
        const bool same = box.text.toUpper() == m_groups.at(i).toUpper();
        // In Word Entry a box confirmed at an earlier check counts as right whatever it shows now.
        if (wordEntry && box.confirmed) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
        } else if (same && !wordEntry) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
        } else if (same && mark != 0) {
            box.foreColor = palette::Blue;
            ++m_correctCount;
            mark = 0;
            box.confirmed = true;
        } else if (same) {
            // a word shown from the start: not part of the score
        } else if (box.text.isEmpty()) {
            ++m_blankCount;
            box.backColor = palette::LightMagenta;
        } else if (wordEntry && box.text.startsWith(QChar(Placeholder))) {
            ++m_blankCount;
            if (m_endingRound) {
                box.foreColor = palette::LightMagenta;
                box.backColor = palette::White;
            } else {
                box.backColor = palette::LightMagenta;
            }
        } else {
            // Mark 1 turns to 2, so a box counts once as an entry error however many checks find
            // it wrong.
            if (wordEntry && mark == 1) {
                ++m_entryErrorCount;
                mark = 2;
            }
            box.foreColor = palette::LightRed;
            ++m_wrongCount;
        }
    }

    // Read before finishArticle overwrites m_accuracy with the percentage.
    const int wrongMoves = m_accuracy; // One Panel: the wrong moves while the article is played
    if (m_option != GameOption::TwoPanels && m_entryErrorCount > 0)
        m_scoreText = QString::number(m_entryErrorCount);

    // Word Entry cannot rely on the first test, since words shown from the start are never counted
    // as correct; no wrong and no blank box is enough there.
    const bool finished =
        m_correctCount == m_groupCount || (wordEntry && m_wrongCount == 0 && m_blankCount == 0);
    if (finished) {
        finishArticle(list, wrongMoves);
    } else {
        // A plain Check keeps the holder text and waits for Continue; a check made while ending
        // the round does not wait, and m_endingRound is cleared.
        if (!m_endingRound) {
            m_savedHolderText = m_holderText;
            m_holderTextSaved = true;
            m_checkCaption = CheckCaption::Continue;
        } else if (m_timedOut && m_wrongCount == 0) {
            list.push_back(effects::Beep{});
        }
        m_resultLinesShown = true;
        m_endingRound = false;
    }
    if (wordEntry)
        highlightFirstEntryBox();
}

void ArticleRound::finishArticle(ArticleEffects& list, int wrongMoves)
{
    switch (m_option) {
    case GameOption::OnePanel:
        // Correct moves are all moves less the wrong ones that m_accuracy held while playing.
        m_accuracy = finishPercent(m_moveCount - wrongMoves, m_moveCount, wrongMoves);
        break;
    case GameOption::WordEntry:
        // A clean round that did not time out is 100 outright; otherwise the score is the share of
        // entry boxes never counted as an entry error.
        if (m_entryErrorCount == 0 && m_wrongCount == 0 && m_blankCount == 0 && !m_timedOut)
            m_accuracy = 100;
        else
            m_accuracy = finishPercent(m_entryBoxCount - m_entryErrorCount, m_entryBoxCount,
                                       m_entryErrorCount);
        break;
    case GameOption::TwoPanels:
        break; // the live accuracy of the last move stands
    }
    m_holderFontSize = 24;
    m_holderColor = palette::Blue;
    // For example 100 gives Perfect!, 71 gives Well Done! and 70 gives Correct!.
    m_resultText = m_accuracy == 100 ? Perfect : m_accuracy > 70 ? WellDone : Correct;
    if (m_option == GameOption::WordEntry) {
        m_keyboardShown = false;
        if (inPlay(m_currentEntryBox))
            m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::White;
    }
    m_holderText = m_resultText;
    list.push_back(effects::CorrectSound{});
    // The Finished state must be set before recordRound, which reads it to mark the record as
    // finished and then moves the state on to Recorded.
    m_startCaption = StartCaption::Next;
    m_roundState = RoundState::Finished;
    recordRound(list);
    // Only a counted-up Two Panels time may enter the hall of fame; the time comes from m_record
    // because recordRound has already cleared the clock's time text, and trimming drops its
    // leading blank.
    if (m_option == GameOption::TwoPanels && m_timerOn && !m_countingDown) {
        const QString clock = m_record.clockText.trimmed();
        list.push_back(HallOfFameCandidate{m_record.hallOfFameSlot, m_record.accuracy, clock,
                                           quiz::ClockTime::parse(clock)});
    }
    // recordRound has already put the error count in column 3; here it goes to the score panel and
    // is reset for the next round.
    if (m_option == GameOption::WordEntry) {
        m_scoreText = QString::number(m_entryErrorCount);
        m_entryErrorCount = 0;
    }
}

void ArticleRound::recordRound(ArticleEffects& list)
{
    RoundRecord record;
    record.articleNumber = m_picker.number();
    record.option = m_option;
    record.timerOn = m_timerOn;
    record.countingDown = m_countingDown;
    record.hallOfFameSlot = m_hallOfFameSlot;
    switch (m_option) {
    case GameOption::TwoPanels:
        record.column2 = QString::number(m_groupCount);
        record.column3 = QString::number(m_moveCount);
        break;
    case GameOption::OnePanel:
        record.column2 = m_movesText.isEmpty() ? QStringLiteral("0") : m_movesText;
        record.column3 = m_scoreText;
        break;
    case GameOption::WordEntry:
        record.column2 = QString::number(m_entryBoxCount);
        record.column3 = QString::number(m_entryErrorCount);
        break;
    }
    // Only a finished article is Finished; an unfinished one is TimedOut only when a countdown ran
    // out, and DidntFinish otherwise.
    const bool finished = m_roundState == RoundState::Finished;
    if (finished)
        record.end = RoundEnd::Finished;
    else
        record.end = m_countingDown && m_timedOut ? RoundEnd::TimedOut : RoundEnd::DidntFinish;
    // An unfinished round scores 0, and One Panel puts the wrong-box count of the last check in
    // column 3 and the score panel.
    if (!finished) {
        m_accuracy = 0;
        if (m_option == GameOption::OnePanel) {
            record.column3 = QString::number(m_wrongCount);
            m_scoreText = record.column3;
        }
    }
    m_roundState = RoundState::Recorded;
    if (m_option != GameOption::WordEntry && m_moveCount == 0)
        m_accuracy = 0;
    if (m_accuracy >= 0)
        m_scoreFill = m_accuracy;
    record.accuracy = m_accuracy;
    // The time is taken and then cleared, so the next record cannot carry this round's time.
    record.clockText = m_clock.timeText();
    m_clock.clearTimeText();
    m_checkCaption = CheckCaption::Report;
    m_record = record;
    list.push_back(RoundRecorded{record});
}

ArticleEffects ArticleRound::checkOrContinue()
{
    ArticleEffects list;
    if (m_viewErrorsOpen) {
        list.push_back(directionsNotice(Warning::CloseErrors));
        return list;
    }
    cancelDrags();
    if (!m_checkEnabled)
        return list;
    m_holderMessageShown = false;
    switch (m_checkCaption) {
    case CheckCaption::Check:
        if (!roundRunning())
            break;
        checkArticle(list);
        if (m_wrongCount > 0)
            list.push_back(effects::IncorrectSound{});
        cancelDrags();
        if (m_option == GameOption::WordEntry)
            m_keyboardShown = false;
        break;
    case CheckCaption::Report:
        m_reportOpen = !m_reportOpen;
        m_hallOfFameShown = false;
        // The report covers the keyboard; only the Start button's focus brings it back.
        if (m_reportOpen && m_option == GameOption::WordEntry)
            m_keyboardShown = false;
        break;
    case CheckCaption::Continue:
        m_checkCaption = CheckCaption::Check;
        m_resultLinesShown = false;
        // Continue undoes the check's marks: blue right marks go back to black, and blank
        // backgrounds go to white in Word Entry or to the empty-box cyan otherwise; red wrong
        // marks stay.
        for (int i = 0; i < m_groupCount; ++i) {
            WordBox& box = m_upper.at(std::size_t(i));
            if (box.foreColor == palette::Blue)
                box.foreColor = palette::Black;
            if (box.backColor == palette::LightMagenta)
                box.backColor =
                    m_option == GameOption::WordEntry ? palette::White : palette::LightCyan;
        }
        // An empty holder brings back the message panel that the button press hid.
        if (m_holderText.isEmpty())
            m_holderMessageShown = true;
        if (m_option == GameOption::WordEntry) {
            // In Word Entry the keyboard returns and the current box is lit again as the entry
            // box.
            m_keyboardShown = true;
            if (inPlay(m_currentEntryBox))
                m_upper.at(std::size_t(m_currentEntryBox)).backColor = palette::LightCyan;
        }
        break;
    }
    return list;
}

QString ArticleRound::correctLine() const
{
    return QStringLiteral("Correct = ") + QString::number(m_correctCount);
}

QString ArticleRound::wrongLine() const
{
    return QStringLiteral("Wrong = ") + QString::number(m_wrongCount);
}

QString ArticleRound::blankLine() const
{
    return QStringLiteral("Blank = ") + QString::number(m_blankCount);
}

bool ArticleRound::timeOut()
{
    m_clockRunOut = true;
    // A finished article leaves one of the three result texts in the holder, which is how it is
    // recognised here.
    const bool finished =
        m_holderText == Perfect || m_holderText == WellDone || m_holderText == Correct;
    m_timedOut = roundRunning() && !finished;
    return m_timedOut;
}

ArticleEffects ArticleRound::closeReport()
{
    ArticleEffects list;
    if (m_viewErrorsOpen) {
        list.push_back(directionsNotice(Warning::CloseErrors));
        return list;
    }
    m_reportOpen = false;
    m_hallOfFameShown = false;
    return list;
}

} // namespace korvel::articles
