#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace korvel {
class RandomSource;
}

namespace korvel::articles {

constexpr int ArticleCount = 13;

// One built-in article: its words between "*" marks (a "*" before the first and after the last),
// each word with its punctuation, and its word count in decimal, which the deal trusts.
struct ArticleRow {
    const char* wordCount;
    const char* text;
};

// Rows 1..13; nullptr-free, always valid for 1..13.
const ArticleRow& articleRow(int number);

// The words of article `number` in reading order: word j is the text between the j-th and the
// (j + 1)-th "*", for j up to the row's stated count. Empty for a number outside 1..13.
QStringList articleWords(int number);

// "Famous Quotes - Quote " and the number: the window's caption during play.
QString quoteCaption(int number);

enum class ArticleOrder { InOrder = 0, Random = 1, Select = 2 };

// Which article the next deal takes: in order (1..13 and round again), at random without repeat
// over the 13, or the selected one.
class ArticlePicker {
public:
    // In Order sets the number to 0 (the next deal takes 1); Random clears the shown marks and
    // reseeds; Select keeps the number, 1 when none was dealt yet.
    void setOrder(ArticleOrder order, RandomSource& random);
    ArticleOrder order() const { return m_order; }

    // Select only: 13 follows on to 1, 1 back to 13. False (nothing done) in the other orders.
    bool increase();
    bool decrease();

    struct Pick {
        int number = 0;
        bool allShownNotice = false; // the "Quotes" all-displayed box comes before this deal
    };
    // The article of the next deal. When all 13 were shown at random, the marks are cleared first
    // (with the notice in the Random order).
    Pick next(RandomSource& random);

    int number() const { return m_number; }
    int shownCount() const { return m_shownCount; }
    bool isShown(int number) const;
    void reset(); // In Order, number 0, no marks

private:
    ArticleOrder m_order = ArticleOrder::InOrder;
    int m_number = 0;
    std::array<bool, ArticleCount> m_shown{};
    int m_shownCount = 0;
};

} // namespace korvel::articles
