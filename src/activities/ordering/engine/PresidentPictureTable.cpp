/*
 * Holds the fixed facts of the sixteen presidents' pictures and derives what the presidents list
 * shows from them: the years and birth line of each facts pop-up, the intro picture of a list, the
 * size of a held picture and where each picture stands on the three gallery pages. PresidentFacts
 * is built from the entered new president record. Whether his name ends with the sixteenth surname
 * decides if entry 16 is in use, and his year then extends entry 15's years. The gallery functions
 * work in table indexes 0..15.
 */
#include "activities/ordering/engine/PresidentPictureTable.h"

#include <algorithm>

#include "files/RandomSource.h"

namespace korvel::ordering {

const std::array<PresidentPicture, PresidentPictureCount>& presidentPictureTable()
{
    // A function-local static, built on the first call and returned by reference after that, so
    // every caller shares one table indexed 0..15.
    static const std::array<PresidentPicture, PresidentPictureCount> table = {{
        {QStringLiteral("P01"), QStringLiteral("Joseph Smith Jr."), QStringLiteral("1805"),
         QStringLiteral("1832 - 1844")},
        {QStringLiteral("P02"), QStringLiteral("Brigham Young"), QStringLiteral("1801"),
         QStringLiteral("1847 - 1877")},
        {QStringLiteral("P03"), QStringLiteral("John Taylor"), QStringLiteral("1808"),
         QStringLiteral("1880 - 1887")},
        {QStringLiteral("P04"), QStringLiteral("Wilford Woodruff"), QStringLiteral("1807"),
         QStringLiteral("1889 - 1898")},
        {QStringLiteral("P05"), QStringLiteral("Lorenzo Snow"), QStringLiteral("1814"),
         QStringLiteral("1898 - 1901")},
        {QStringLiteral("P06"), QStringLiteral("Joseph Fielding Smith"), QStringLiteral("1838"),
         QStringLiteral("1901 - 1918")},
        {QStringLiteral("P07"), QStringLiteral("Heber Jeddy Grant"), QStringLiteral("1856"),
         QStringLiteral("1918 - 1945")},
        {QStringLiteral("P08"), QStringLiteral("George Albert Smith"), QStringLiteral("1870"),
         QStringLiteral("1945 - 1951")},
        {QStringLiteral("P09"), QStringLiteral("David Oman McKay"), QStringLiteral("1873"),
         QStringLiteral("1951 - 1970")},
        {QStringLiteral("P10"), QStringLiteral("Joseph Fielding Smith"), QStringLiteral("1876"),
         QStringLiteral("1970 - 1972")},
        {QStringLiteral("P11"), QStringLiteral("Harold Bingham Lee"), QStringLiteral("1899"),
         QStringLiteral("1972 - 1973")},
        {QStringLiteral("P12"), QStringLiteral("Spencer Woolley Kimball"), QStringLiteral("1895"),
         QStringLiteral("1973 - 1985")},
        {QStringLiteral("P13"), QStringLiteral("Ezra Taft Benson"), QStringLiteral("1899"),
         QStringLiteral("1985 - 1994")},
        {QStringLiteral("P14"), QStringLiteral("Howard William Hunter"), QStringLiteral("1907"),
         QStringLiteral("1994 - 1995")},
        {QStringLiteral("P15"), QStringLiteral("Gordon Bitner Hinckley"), QStringLiteral("1910"),
         QStringLiteral("1995 -")},
        {QStringLiteral("P16"), QStringLiteral("Thomas Spencer Monson"), QStringLiteral("1927"),
         QString()},
    }};
    return table;
}

QString sixteenthPresidentSurname()
{
    return QStringLiteral("MONSON");
}

bool usesSixteenthEntry(const QString& newPresidentName)
{
    const QString key = sixteenthPresidentSurname();
    // The size check keeps right() within the name; only the name's ending is upper-cased, since
    // the key already is.
    return newPresidentName.size() >= key.size() &&
           newPresidentName.right(key.size()).toUpper() == key;
}

QString newPresidentYear(const QString& newPresidentDetails)
{
    // The year is the four characters starting seven before "AGE": with "AGE" at index 10 the
    // result is characters 3..6. indexOf gives -1 when "AGE" is absent, which the check below also
    // turns into an empty result.
    constexpr int YearBeforeAge = 7;
    const qsizetype age = newPresidentDetails.indexOf(QLatin1String("AGE"));
    if (age < YearBeforeAge)
        return {};
    return newPresidentDetails.mid(age - YearBeforeAge, 4);
}

PresidentFacts PresidentFacts::fromNewPresident(const NewPresidentRecord& record)
{
    PresidentFacts facts;
    facts.sixteenthInUse = usesSixteenthEntry(record.name);
    // The year is looked up only while entry 16 is in use; otherwise newPresidentYear stays empty.
    if (facts.sixteenthInUse)
        facts.newPresidentYear = ordering::newPresidentYear(record.details);
    return facts;
}

QString PresidentFacts::yearsOfOffice(int index) const
{
    if (index < 0 || index >= PresidentPictureCount)
        return {};
    // Index 15 ignores the table's empty years and shows the new president's year followed by "
    // -".
    if (index == 15)
        return newPresidentYear + QStringLiteral(" -");
    QString years = presidentPictureTable()[std::size_t(index)].yearsOfOffice;
    // Entry 15's table years end with " -", so appending the new year closes its term.
    if (index == 14 && sixteenthInUse)
        years += QLatin1Char(' ') + newPresidentYear;
    return years;
}

QString PresidentFacts::subtitle(int index) const
{
    if (index < 0 || index >= PresidentPictureCount)
        return {};
    return yearsOfOffice(index) + QStringLiteral("   Born:  ") +
           presidentPictureTable()[std::size_t(index)].birthYear;
}

IntroPicture presidentsIntroPicture(bool sixteenthInUse)
{
    if (sixteenthInUse)
        return {presidentPictureTable()[15].stem,
                QStringLiteral("Thomas S. Monson, 16th President of the Church"), 0};
    return {presidentPictureTable()[14].stem,
            QStringLiteral("Gordon B. Hinckley, 15th President of the Church"), 0};
}

QList<IntroPicture> booksIntroPictures(OrderingList list)
{
    if (list == OrderingList::BookOfMormon)
        return {{QStringLiteral("sia1"),
                 QStringLiteral("The Savior Visits America (3 Nephi 11 to 26)"), 3500},
                {QStringLiteral("Lai"), QStringLiteral("Lehi finds the Liahona (1 Nephi 16:10)"),
                 1500}};
    if (list == OrderingList::NewTestament)
        return {{QStringLiteral("jes2"), QStringLiteral("The Savior calls fishers of men"), 2500},
                {QStringLiteral("jes3"), QStringLiteral("The Resurrected Savior"), 700}};
    return {};
}

IntroPicture chooseIntroPicture(OrderingList list, bool sixteenthInUse, RandomSource& random)
{
    if (list == OrderingList::Presidents)
        return presidentsIntroPicture(sixteenthInUse);
    const QList<IntroPicture> pictures = booksIntroPictures(list);
    // The first picture is taken when random.next() is below 0.5, the second otherwise.
    return pictures.at(random.next() < 0.5 ? 0 : 1);
}

QSize fitPictureToArea(QSize picture, QSize area)
{
    const int limitH = area.height() + PictureOverhangTwips;
    const int limitW = area.width() + PictureOverhangTwips;
    // d is one change applied to both sides, so the picture grows or shrinks by equal twips rather
    // than keeping its ratio. With a 4000 x 4000 area (limits 4060), a 3000 x 2000 picture gets d
    // = min(2060, 1060) = 1060 and becomes 4060 x 3060; a 5000 x 4500 picture gets d = -940 and
    // becomes 4060 x 3560.
    int d = 0;
    if (picture.height() < limitH && picture.width() < limitW)
        d = std::min(limitH - picture.height(), limitW - picture.width());
    else
        d = -std::max({0, picture.height() - limitH, picture.width() - limitW});
    // Clamped at 0 so a large shrink never yields a negative size.
    return {std::max(0, picture.width() + d), std::max(0, picture.height() + d)};
}

QString galleryPageCaption(GalleryPage page)
{
    switch (page) {
    case GalleryPage::First:
        return QStringLiteral("&First");
    case GalleryPage::Second:
        return QStringLiteral("&Second");
    case GalleryPage::Last:
        return QStringLiteral("&Last");
    }
    return {};
}

GalleryPage nextGalleryPage(GalleryPage page)
{
    switch (page) {
    case GalleryPage::First:
        return GalleryPage::Second;
    case GalleryPage::Second:
        return GalleryPage::Last;
    case GalleryPage::Last:
        // The pages cycle, so the button on the last page leads back to the first.
        return GalleryPage::First;
    }
    return GalleryPage::First;
}

QList<int> galleryPageIndexes(GalleryPage page, int listSize)
{
    // Pages start at 0, 6 and 12; the first two hold six each, and the last runs to listSize - 1
    // but never past 15. For 15 names the last page is 12..14, and for 16 it is 12..15.
    const int from = page == GalleryPage::First ? 0 : page == GalleryPage::Second ? 6 : 12;
    const int to = page == GalleryPage::Last ? listSize - 1 : from + 5;
    QList<int> indexes;
    for (int i = from; i <= std::min(to, PresidentPictureCount - 1); ++i)
        indexes.append(i);
    return indexes;
}

double galleryLeftShare(int index)
{
    // Index 15 is the only picture in the last page's lower row and stands apart at 0.4 of the
    // width.
    if (index == 15)
        return 0.4;
    static constexpr double Columns[] = {0.15, 0.45, 0.75};
    // The double modulo keeps any index in 0..2: index 7 gives column 1 (0.45), and index -1 gives
    // column 2.
    return Columns[((index % 3) + 3) % 3];
}

int galleryDesignTop(int index)
{
    constexpr int FirstRowTop = 166;
    constexpr int SecondRowTop = 3334;
    // Within each page of six, positions 3..5 take the lower row: index 13 (13 % 6 = 1) is on the
    // top row and index 9 on the lower one.
    return index == 15 || index % 6 >= 3 ? SecondRowTop : FirstRowTop;
}

} // namespace korvel::ordering
