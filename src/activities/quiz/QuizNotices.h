#pragma once

#include <QString>

namespace korvel {
class AppContext;
}

namespace korvel::quiz {

// The tic-tac-toe windows' pool words: "Level " + the first digit of the point value +
// " questions for this Topic".
QString TopicLevelPoolWords(int pointValue);
// Their notice: the all-displayed box without a beep.
void ShowTopicLevelAllDisplayed(AppContext& ctx, int pointValue);

// What a window shows when a draw found no question to ask (PickResult EmptyPool or
// NoUsableEntry): the "Activity Information" box, with a beep unless `quiet`.
QString NoQuestionsText();
void ShowNoQuestionsAvailable(AppContext& ctx, bool quiet = false);

// The sound of a judged answer: the correct or the incorrect sound.
void PlayJudgedSound(AppContext& ctx, bool right);

// The reminder that a revealed answer waits for its verdict, with a beep when `beep`.
void ShowSelectYesNo(AppContext& ctx, bool beep = false);

} // namespace korvel::quiz
