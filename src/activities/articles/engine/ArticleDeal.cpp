/*
 * Splits an article's words into boxes, deals them out and places the boxes. groupWords joins
 * words k at a time. shuffleGroups puts each group into a random free box. separateBoxes then
 * moves groups that landed on their own box. layoutBoxes turns an option, a box count and the
 * panel sizes into rows of rectangles in twips.
 */
#include "ArticleDeal.h"

#include <cmath>

#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "files/RandomSource.h"

namespace korvel::articles {

QStringList groupWords(const QStringList& words, int k)
{
    // Out-of-range k is clamped, so 0 acts as 1 and 9 as 4.
    k = qBound(MinWordsPerBox, k, MaxWordsPerBox);
    // One word per box needs no joining; an empty word list gives no groups for any k.
    if (k == 1)
        return words;
    QStringList groups;
    const int n = int(words.size());
    for (int start = 0; start < n; start += k) {
        QStringList parts;
        for (int w = start; w < start + k; ++w)
            parts.append(w < n ? words.at(w) : QString());
        groups.append(parts.join(QLatin1Char(' ')));
    }
    return groups;
}

QStringList shuffleGroups(const QStringList& groups, RandomSource& random)
{
    random.reseed();
    const int n = int(groups.size());
    QStringList boxes(n);
    QList<bool> taken(n, false);
    for (int pos = 0; pos < n; ++pos) {
        // The predicate reduces each draw with i % n, so a draw equal to n tests box 0, the same
        // box it lands in below.
        const int s = quiz::drawUntilFree(random, n, [&](int i) { return taken.at(i % n); });
        const int box = s % n;
        taken[box] = true;
        boxes[box] = groups.at(pos);
    }
    return boxes;
}

void separateBoxes(QStringList& boxTexts, const QStringList& groups)
{
    // Comparing only up to the shorter list keeps every index valid when the lists differ in
    // length.
    const int n = int(qMin(boxTexts.size(), groups.size()));
    if (n < 2)
        return;
    // The last box is checked before the forward pass. For groups [a,b,c] dealt as [a,b,c]: c
    // trades with box 0 to give [c,b,a], then box 1 still holds b and trades with box 2, giving
    // [c,a,b].
    if (boxTexts.at(n - 1) == groups.at(n - 1))
        boxTexts.swapItemsAt(n - 1, 0);
    for (int i = 0; i < n - 1; ++i)
        if (boxTexts.at(i) == groups.at(i))
            boxTexts.swapItemsAt(i, i + 1);
}

int roundTwips(double value)
{
    return int(std::nearbyint(value));
}

BoxLayout layoutBoxes(GameOption option, int wordsPerBox, int articleNumber, int boxCount,
                      int panelWidth, int playAreaHeight)
{
    BoxLayout layout;
    int gap = 50;
    if (option == GameOption::WordEntry) {
        layout.boxesPerRow = 5;
        layout.boxWidth = roundTwips(panelWidth / 5.0 - 100);
        layout.rowLeft = 175;
        layout.firstRowTop = 100;
        gap = 15;
    } else {
        static constexpr int PerRow[] = {7, 4, 3, 2};
        const int k = qBound(MinWordsPerBox, wordsPerBox, MaxWordsPerBox);
        // PerRow is indexed by k - 1, which the clamp keeps within 0..3. For example, k = 2 with a
        // 7000-twip panel gives 4 boxes of 7000 / 4 - 100 = 1650.
        layout.boxesPerRow = PerRow[k - 1];
        layout.boxWidth = roundTwips(double(panelWidth) / layout.boxesPerRow - 100);
        layout.rowLeft = 100;
        if (option == GameOption::OnePanel)
            layout.firstRowTop = 2000;
        else if (articleNumber == 13)
            layout.firstRowTop = k == 1 ? -30 : 130;
        else
            layout.firstRowTop = 800;
    }
    // For example, a 6000-twip play area gives boxes 210 twips high.
    layout.boxHeight = roundTwips(playAreaHeight * 0.035);

    int top = layout.firstRowTop;
    int left = layout.rowLeft;
    int inRow = 0;
    for (int i = 0; i < boxCount; ++i) {
        layout.boxes.append(QRect(left, top, layout.boxWidth, layout.boxHeight));
        left += layout.boxWidth + gap;
        // When a row fills, the next box starts at rowLeft again, one box height plus 40 twips
        // lower.
        if (++inRow == layout.boxesPerRow) {
            inRow = 0;
            left = layout.rowLeft;
            top += layout.boxHeight + 40;
        }
    }
    return layout;
}

} // namespace korvel::articles
