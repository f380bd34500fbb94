#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <array>

#include "activities/ordering/engine/OrderingLists.h"

namespace korvel {
class RandomSource;
}

namespace korvel::ordering {

// One president of the presidents list: his picture (stem + ".bmp" in the program folder) and
// the facts its pop-up shows.
struct PresidentPicture {
    QString stem;
    QString fullName;
    QString birthYear;
    QString yearsOfOffice; // entry 15: its first year and " -"; entry 16: empty (from Nametxt.Fil)
};

constexpr int PresidentPictureCount = 16;

// The picture check box of the presidents list: pictures on or off; the books lists never have
// the choice.
enum class PictureOption { NotOffered, On, Off };
const std::array<PresidentPicture, PresidentPictureCount>& presidentPictureTable();

// Entry 16 belongs to the new president whose name ends with this surname.
QString sixteenthPresidentSurname(); // "MONSON"
// True when the entered new president's last six characters, in upper case, are that surname.
bool usesSixteenthEntry(const QString& newPresidentName);
// The year the new president was sustained: the four characters that begin seven before the
// first "AGE" of his details; empty when there is no "AGE" or it begins within the first seven.
QString newPresidentYear(const QString& newPresidentDetails);

// What the pictures of one opening of the presidents list know of the new president.
struct PresidentFacts {
    bool sixteenthInUse = false;
    QString newPresidentYear;

    static PresidentFacts fromNewPresident(const NewPresidentRecord& record);

    // Pictures loaded: 16 while entry 16 is in use, else 15.
    int pictureCount() const { return sixteenthInUse ? 16 : 15; }
    // The years of office of table index 0..15: entry 15 runs on to the new president's year.
    QString yearsOfOffice(int index) const;
    // The pop-up's caption panel: years of office, "   Born:  ", birth year.
    QString subtitle(int index) const;
    // The facts pop-up of index 15 opens only while entry 16 is in use.
    bool hasFacts(int index) const { return index >= 0 && index < pictureCount(); }
};

// The intro picture of a list: the file stem, its caption and the twips its size shrinks by.
struct IntroPicture {
    QString stem;
    QString caption;
    int shrinkTwips = 0;
};
// The presidents list shows entry 16's picture while it is in use, else entry 15's; each books
// list one of its two pictures, drawn with equal chance.
IntroPicture presidentsIntroPicture(bool sixteenthInUse);
QList<IntroPicture> booksIntroPictures(OrderingList list);
IntroPicture chooseIntroPicture(OrderingList list, bool sixteenthInUse, RandomSource& random);

// The held picture fitted to the picture area: both sides change by the same number of twips
// until the limiting side reaches the area's side + 60 (the area clips the overhang).
QSize fitPictureToArea(QSize picture, QSize area);
constexpr int PictureOverhangTwips = 60;

// The gallery shows six pictures a page; its page button names the page it shows next.
enum class GalleryPage { First, Second, Last };
QString galleryPageCaption(GalleryPage page); // "&First", "&Second", "&Last"
// The table indexes a page shows for a list of `listSize` names.
QList<int> galleryPageIndexes(GalleryPage page, int listSize);
GalleryPage nextGalleryPage(GalleryPage page);
// Where picture box i stands in the gallery: its left as a share of the content panel's width,
// and its designed top in twips.
double galleryLeftShare(int index);
int galleryDesignTop(int index);

} // namespace korvel::ordering
