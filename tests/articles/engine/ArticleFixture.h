#pragma once

#include <QList>
#include <random>

#include "activities/articles/engine/ArticleRound.h"
#include "support/engine/FakeRandom.h"

namespace korvel::articles::test {

// A generator with a fixed seed, for properties that must hold over many deals.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    void reseed() override {}

private:
    std::mt19937 m_engine;
};

// The draw that sends a group into `box` of n: s = Int(n x r + 1), s = n standing for box 0.
inline double drawForBox(int box, int n)
{
    const int s = box == 0 ? n : box;
    return (s - 0.5) / n;
}

// Scripts the shuffle so that group p lands in box boxes[p].
inline void scriptShuffle(korvel::test::FakeRandom& random, const QList<int>& boxes)
{
    random.script.clear();
    for (int box : boxes)
        random.script.enqueue(drawForBox(box, int(boxes.size())));
}

// A panel 7000 twips wide in a play area of 8000: boxes of 900 x 280.
inline DealGeometry testGeometry()
{
    return {7000, 8000};
}

// The warning of an "Activity Directions" box among `list`, or None.
inline Warning warningIn(const ArticleEffects& list)
{
    for (const auto& effect : list) {
        const auto* notice = std::get_if<effects::Notice>(&effect);
        if (!notice || notice->title != QStringLiteral("Activity Directions"))
            continue;
        for (Warning w : {Warning::Continue, Warning::Next, Warning::CloseErrors})
            if (notice->text == warningText(w) && notice->warning && notice->beepFirst)
                return w;
    }
    return Warning::None;
}

// Selects article `number` and deals it; a scripted shuffle when `boxes` is given.
inline ArticleEffects dealArticle(ArticleRound& round, int number, korvel::test::FakeRandom& random,
                                  const QList<int>& boxes = {})
{
    round.setArticleOrder(ArticleOrder::Select, random);
    while (round.picker().number() != number)
        round.increaseArticle();
    round.pressStart();
    scriptShuffle(random, boxes);
    return round.deal(random, testGeometry());
}

// Article 1 in threes, Two Panels: six different groups.
inline void startTwoPanels(ArticleRound& round, korvel::test::FakeRandom& random)
{
    round.chooseTwoPanels();
    dealArticle(round, 1, random, {1, 2, 0, 4, 5, 3});
}

// Article 2 in fours, One Panel, dealt as two swapped pairs (box 0 holds group 1, and so on);
// both pairs are put right by one drop.
inline void startOnePanelPairs(ArticleRound& round, korvel::test::FakeRandom& random)
{
    round.setWordsPerBox(4);
    dealArticle(round, 2, random, {1, 0, 3, 2});
}

// The lower box that holds `text` and is shown, or -1.
inline int lowerHolding(const ArticleRound& round, const QString& text)
{
    for (int i = 0; i < round.groupCount(); ++i)
        if (round.lowerBox(i).visible && round.lowerBox(i).text == text)
            return i;
    return -1;
}

// Two Panels: drags the group that belongs in upper box i up from the lower panel.
inline ArticleEffects bringUp(ArticleRound& round, int i, const QString& group)
{
    round.pressLower(lowerHolding(round, group));
    return round.dropOnUpper(i);
}

inline ArticleEffects drag(ArticleRound& round, int from, int to)
{
    round.pressUpper(from);
    return round.dropOnUpper(to);
}

} // namespace korvel::articles::test
