#pragma once

#include <QList>
#include <functional>

namespace korvel {
class RandomSource;
}

namespace korvel::quiz {

// An item 1..n from one random number r in [0, 1): Int(n x r + 1), kept inside 1..n even if a
// generator ever returned 1.0. 0 when n is 0.
int randomIndex(RandomSource& random, int n);

// The used marks and used count of one pool. Items are numbered 1..n as the files number them.
struct DrawWithoutRepeat {
    QList<bool> used;
    qint16 usedCount = 0;

    int size() const { return int(used.size()); }
    // A pool that changed its size keeps the marks of the items it still has.
    void resize(int n);
    void clear();
    bool isUsed(int i) const { return i >= 1 && i <= size() && used.at(i - 1); }
    void mark(int i);
    // True when the used count has reached the size, or no item is left without a mark.
    bool exhausted() const;

    // Takes Int(n x r + 1) and draws again while that item is marked or `skip` refuses it, then
    // marks it and counts it. Returns 0 (drawing nothing) when no item qualifies. A generator that
    // keeps missing the free items (a scripted one) falls back to the next free item after
    // many misses, so the draw always ends.
    int draw(RandomSource& random, const std::function<bool(int)>& skip = {});
};

// Draws again while `taken(i)` over 1..n; the same bounded fallback as above. 0 when every item
// is taken.
int drawUntilFree(RandomSource& random, int n, const std::function<bool(int)>& taken);

} // namespace korvel::quiz
