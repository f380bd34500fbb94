/*
 * Makes random draws over items 1..n. randomIndex maps one generator value into that range, and
 * drawUntilFree draws again until it hits an item that is not taken. DrawWithoutRepeat keeps the
 * used marks of one pool, so its draws do not repeat until the pool is cleared.
 */
#include "DrawWithoutRepeat.h"

#include "files/RandomSource.h"

namespace korvel::quiz {

namespace {
// With a uniform generator the chance to miss this often is negligible; the bound only keeps a
// degenerate generator from hanging the window.
constexpr int MissesPerItem = 64;
} // namespace

int randomIndex(RandomSource& random, int n)
{
    if (n <= 0)
        return 0;
    // With n = 4 and r = 0.6, int(3.4) is 3, and qBound clamps a value of 1.0 back to n.
    const int i = int(n * random.next() + 1);
    return qBound(1, i, n);
}

int drawUntilFree(RandomSource& random, int n, const std::function<bool(int)>& taken)
{
    bool anyFree = false;
    // The first scan finds any free item, so a fully taken range returns 0 instead of drawing
    // forever.
    for (int i = 1; i <= n && !anyFree; ++i)
        anyFree = !taken(i);
    if (!anyFree)
        return 0;

    int i = randomIndex(random, n);
    for (int misses = 0; taken(i); ++misses) {
        // After MissesPerItem x n misses, the draw walks forward from i until it finds a free
        // item, and i % n + 1 wraps n back to 1. The first scan guarantees the walk finds one.
        if (misses >= MissesPerItem * n) {
            while (taken(i))
                i = i % n + 1;
            break;
        }
        i = randomIndex(random, n);
    }
    return i;
}

void DrawWithoutRepeat::resize(int n)
{
    // Shrinking drops the trailing marks and growing adds unmarked items, while usedCount is left
    // as it was. exhausted() therefore also checks the marks themselves.
    used.resize(qMax(0, n), false);
}

void DrawWithoutRepeat::clear()
{
    used.fill(false);
    usedCount = 0;
}

void DrawWithoutRepeat::mark(int i)
{
    // Indexes outside 1..size are ignored.
    if (i < 1 || i > size())
        return;
    used[i - 1] = true;
    ++usedCount;
}

bool DrawWithoutRepeat::exhausted() const
{
    // An empty pool counts as exhausted, since 0 >= 0.
    return usedCount >= size() || !used.contains(false);
}

int DrawWithoutRepeat::draw(RandomSource& random, const std::function<bool(int)>& skip)
{
    const int i =
        drawUntilFree(random, size(), [&](int k) { return isUsed(k) || (skip && skip(k)); });
    if (i > 0)
        mark(i);
    return i;
}

} // namespace korvel::quiz
