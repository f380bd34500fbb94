/*
 * Fixed texts the quiz windows show.
 */
#include "QuizTexts.h"

namespace korvel::quiz {

QString topicLevelPoolWords(int pointValue)
{
    // With point values of 10 x level, 30 gives "Level 3 questions for this Topic".
    return QStringLiteral("Level ") + QString::number(pointValue).left(1) +
           QStringLiteral(" questions for this Topic");
}

QString noQuestionsText()
{
    return QStringLiteral("No questions are available for this level.");
}

QString selectYesNoText()
{
    return QStringLiteral("Please select Yes or No to Continue");
}

} // namespace korvel::quiz
