#pragma once

#include <functional>

namespace korvel {
class RandomSource;
}

namespace korvel::wordgames {

// Draws a slot 1..n that is not taken: random draws, as many as a sound generator could need,
// then the first free slot, so that a scripted or faulty generator cannot hold the draw in a loop.
// 0 when every slot is taken (or n is 0).
int drawFreeSlot(int n, RandomSource& random, const std::function<bool(int)>& taken);

} // namespace korvel::wordgames
