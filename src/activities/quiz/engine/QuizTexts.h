#pragma once

#include <QString>

namespace korvel::quiz {

// The tic-tac-toe windows' pool words: "Level " + the first digit of the point value +
// " questions for this Topic".
QString topicLevelPoolWords(int pointValue);

// What a window says when a draw found no question to ask (PickResult EmptyPool or
// NoUsableEntry).
QString noQuestionsText();

// The reminder that a revealed answer waits for its verdict.
QString selectYesNoText();

} // namespace korvel::quiz
