#include "FreeSlotDraw.h"

#include <algorithm>

#include "files/RandomSource.h"

namespace korvel::wordgames {

namespace {
constexpr int kMaxRedraws = 1000;
}

int drawFreeSlot(int n, RandomSource& random, const std::function<bool(int)>& taken)
{
    if (n <= 0)
        return 0;
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const double r = std::clamp(random.next(), 0.0, 0.999999);
        const int k = std::min(int(r * n) + 1, n);
        if (!taken(k))
            return k;
    }
    for (int k = 1; k <= n; ++k) {
        if (!taken(k))
            return k;
    }
    return 0;
}

} // namespace korvel::wordgames
