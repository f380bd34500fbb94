/*
 * Settles answer-panel clicks for QuizRound and, in self-graded play, the wait for the Yes/No
 * verdict that reveal opens and takeVerdict closes once per question.
 */
#include "QuizRound.h"

namespace korvel::quiz {

AnswerOutcome QuizRound::choose(int index)
{
    if (index < 0 || index > 3)
        return AnswerOutcome::Ignored;
    // D reveals only while the question is unanswered; marking it answered sends a repeated D on
    // to Ignored or NotAnswerable.
    if (selfGraded() && index == 3 && !m_answered) {
        m_answered = true;
        return AnswerOutcome::RevealRequested;
    }
    if (selfGraded() && m_awaitingVerdict)
        return AnswerOutcome::Ignored;
    if (m_answered || !m_shown)
        return AnswerOutcome::NotAnswerable;
    m_answered = true;
    return isCorrectPanel(m_current, index) ? AnswerOutcome::Right : AnswerOutcome::Wrong;
}

RevealOutcome QuizRound::reveal()
{
    if (m_awaitingVerdict)
        return RevealOutcome::AwaitingVerdict;
    m_awaitingVerdict = true;
    return RevealOutcome::Shown;
}

bool QuizRound::takeVerdict()
{
    // The question's status, not m_awaitingVerdict, stops a second verdict.
    if (m_current.QuestionStatus == StatusVerdictTaken)
        return false;
    m_current.QuestionStatus = StatusVerdictTaken;
    m_awaitingVerdict = false;
    return true;
}

} // namespace korvel::quiz
