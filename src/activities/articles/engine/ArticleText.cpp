#include "ArticleText.h"

#include "activities/quiz/engine/DrawWithoutRepeat.h"
#include "files/RandomSource.h"

namespace korvel::articles {

namespace {
// The words must stay exactly as written: the word-entry filters choose by length and
// punctuation, and the deal compares groups as text.
const std::array<ArticleRow, ArticleCount> Rows = {{
    {"18", "*We*believe*in*God,*the*Eternal*Father,*and*in*His*Son,*Jesus*Christ,*and*in*the*Holy*"
           "Ghost.*"},
    {"16", "*We*believe*that*men*will*be*punished*for*their*own*sins,*and*not*for*Adam's*"
           "transgression.*"},
    {"23", "*We*believe*that*through*the*Atonement*of*Christ,*all*mankind*may*be*saved,*by*"
           "obedience*to*the*laws*and*ordinances*of*the*Gospel.*"},
    {"42", "*We*believe*that*the*first*principles*and*ordinances*of*the*Gospel*are:*first,*Faith*"
           "in*the*Lord*Jesus*Christ;*second,*Repentance;*third,*Baptism*by*immersion*for*the*"
           "remission*of*sins;*fourth,*Laying*on*of*hands*for*the*gift*of*the*Holy*Ghost.*"},
    {"35",
     "*We*believe*that*a*man*must*be*called*of*God,*by*prophecy,*and*by*the*laying*on*of*hands*by*"
     "those*who*are*in*authority,*to*preach*the*Gospel*and*administer*in*the*ordinances*thereof.*"},
    {"21", "*We*believe*in*the*same*organization*that*existed*in*the*Primitive*Church,*namely,*"
           "apostles,*prophets,*pastors,*teachers,*evangelists,*and*so*forth.*"},
    {"17", "*We*believe*in*the*gift*of*tongues,*prophecy,*revelation,*visions,*healing,*"
           "interpretation*of*tongues,*and*so*forth.*"},
    {"30", "*We*believe*the*Bible*to*be*the*word*of*God*as*far*as*it*is*translated*correctly;*we*"
           "also*believe*the*Book*of*Mormon*to*be*the*word*of*God.*"},
    {"32",
     "*We*believe*all*that*God*has*revealed,*all*that*He*does*now*reveal,*and*we*believe*that*He*"
     "will*yet*reveal*many*great*and*important*things*pertaining*to*the*Kingdom*of*God.*"},
    {"48", "*We*believe*in*the*literal*gathering*of*Israel*and*in*the*restoration*of*the*Ten*"
           "Tribes;*that*Zion*(the*New*Jerusalem)*will*be*built*upon*the*American*continent;*that*"
           "Christ*will*reign*personally*upon*the*earth;*and,*that*the*earth*will*be*renewed*and*"
           "receive*its*paradisiacal*glory.*"},
    {"32", "*We*claim*the*privilege*of*worshiping*Almighty*God*according*to*the*dictates*of*our*"
           "own*conscience,*and*allow*all*men*the*same*privilege,*let*them*worship*how,*where,*or*"
           "what*they*may.*"},
    {"18", "*We*believe*in*being*subject*to*kings,*presidents,*rulers,*and*magistrates,*in*obeying,"
           "*honoring,*and*sustaining*the*law.*"},
    {"66", "*We*believe*in*being*honest,*true,*chaste,*benevolent,*virtuous,*and*in*doing*good*to*"
           "all*men;*indeed,*we*may*say*that*we*follow*the*admonition*of*Paul-*We*believe*all*"
           "things,*we*hope*all*things,*we*have*endured*many*things,*and*hope*to*be*able*to*endure*"
           "all*things.*If*there*is*anything*virtuous,*lovely,*or*of*good*report*or*praiseworthy,*"
           "we*seek*after*these*things.*"},
}};
} // namespace

const ArticleRow& articleRow(int number)
{
    return Rows.at(std::size_t(qBound(1, number, ArticleCount) - 1));
}

QStringList articleWords(int number)
{
    if (number < 1 || number > ArticleCount)
        return {};
    const ArticleRow& row = articleRow(number);
    const QStringList pieces = QString::fromLatin1(row.text).split(QLatin1Char('*'));
    const int count = QString::fromLatin1(row.wordCount).toInt();
    // pieces[0] is what stands before the first "*" (nothing); word j is pieces[j].
    QStringList words;
    for (int j = 1; j <= count; ++j)
        words.append(j < pieces.size() ? pieces.at(j) : QString());
    return words;
}

QString quoteCaption(int number)
{
    return QStringLiteral("Famous Quotes - Quote ") + QString::number(number);
}

void ArticlePicker::setOrder(ArticleOrder order, RandomSource& random)
{
    m_order = order;
    switch (order) {
    case ArticleOrder::InOrder:
        m_number = 0;
        break;
    case ArticleOrder::Random:
        m_shown.fill(false);
        m_shownCount = 0;
        random.reseed();
        break;
    case ArticleOrder::Select:
        if (m_number == 0)
            m_number = 1;
        break;
    }
}

bool ArticlePicker::increase()
{
    if (m_order != ArticleOrder::Select)
        return false;
    m_number = m_number >= ArticleCount ? 1 : m_number + 1;
    return true;
}

bool ArticlePicker::decrease()
{
    if (m_order != ArticleOrder::Select)
        return false;
    m_number = m_number <= 1 ? ArticleCount : m_number - 1;
    return true;
}

ArticlePicker::Pick ArticlePicker::next(RandomSource& random)
{
    Pick pick;
    if (m_shownCount >= ArticleCount) {
        m_shown.fill(false);
        m_shownCount = 0;
        pick.allShownNotice = m_order == ArticleOrder::Random;
    }
    switch (m_order) {
    case ArticleOrder::Random: {
        const int n =
            quiz::drawUntilFree(random, ArticleCount, [this](int i) { return isShown(i); });
        if (n > 0) {
            m_shown.at(std::size_t(n - 1)) = true;
            ++m_shownCount;
            m_number = n;
        }
        break;
    }
    case ArticleOrder::InOrder:
        ++m_number;
        break;
    case ArticleOrder::Select:
        break;
    }
    if (m_order != ArticleOrder::Select && m_number > ArticleCount)
        m_number = 1;
    if (m_number < 1)
        m_number = 1;
    pick.number = m_number;
    return pick;
}

bool ArticlePicker::isShown(int number) const
{
    return number >= 1 && number <= ArticleCount && m_shown.at(std::size_t(number - 1));
}

void ArticlePicker::reset()
{
    m_order = ArticleOrder::InOrder;
    m_number = 0;
    m_shown.fill(false);
    m_shownCount = 0;
}

} // namespace korvel::articles
