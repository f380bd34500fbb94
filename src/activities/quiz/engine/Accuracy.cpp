/*
 * Rounds correct/attempts to a whole percent in integers. The long long operands keep 200 x
 * correct within range even when correct is near the int limit.
 */
#include "activities/quiz/engine/Accuracy.h"

namespace korvel::quiz {

int accuracyPercent(int correct, int attempts)
{
    if (attempts <= 0)
        return 100;
    const long long c = correct;
    const long long a = attempts;
    return int((200 * c + a) / (2 * a));
}

} // namespace korvel::quiz
