#pragma once

namespace korvel::quiz {

// The share of `correct` in `attempts` as a whole percentage, halves rounded up, computed in
// integers: (200 x correct + attempts) div (2 x attempts). 15 items placed in 16 moves give 94,
// 23 in 40 give 58. No attempts at all count as a clean round: 100.
int accuracyPercent(int correct, int attempts);

} // namespace korvel::quiz
