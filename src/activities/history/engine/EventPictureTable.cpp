/*
 * Maps timeline record numbers to the picture shown with each. Named rows pair a file stem and
 * caption with their records. Portrait rows take their stem and caption from eventPortrait by
 * index, and their record lists are kept here in the same order. eventPictureRows lists every
 * named row, then every portrait row. eventPicture searches the two tables in that same order and
 * gives the first row holding the record, so records found in no row get no picture.
 */
#include "EventPictureTable.h"

#include "HistoryPortraits.h"

namespace korvel::history {

namespace {

struct NamedRow {
    const char* stem;
    const char* caption;
    QList<int> records;
};

// Both ends are included: range(6, 8) gives 6, 7 and 8, and a first past the last gives an empty
// list.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

const QList<NamedRow>& namedRows()
{
    // Built once, on the first call; the Latin-1 stems and captions are turned into QString
    // wherever a row is given out.
    static const QList<NamedRow> rows = {
        {"fv1", "The First Vision", {4}},
        {"am1", "The Angel Moroni Monument", {5}},
        {"HC1", "The Hill Cumorah near Palmyra, New York", range(6, 8)},
        {"AP1", "Banks of the Susquehanna River", {11}},
        {"mp1", "Restoration of the Melchizedek Priesthood", {12}},
        {"st1", "The Standard Works", {13, 30, 76, 77}},
        {"pgp", "Pearl of Great Price", {19}},
        {"IM1", "Temple Site, Independence, MO", {22}},
        {"krt1", "The Kirtland Temple", {31, 32}},
        {"hmm", "Haun's Mill, Missouri", {35}},
        {"nav1", "Nauvoo", {40, 49, 60, 62}},
        {"nv3", "The Nauvoo Temple", {42}},
        {"tbf", "Today, this work is done in the Temples", {43}},
        {"Pal1", "The Land of Palestine (Old Jerusalem)", {47, 52}},
        {"shp", "Saints Came by Ship", {48}},
        {"boa", "A Facsimile From The Book of Abraham", {51}},
        {"Rl1", "Relief Society", {53}},
        {"mt2", "Pioneers Entering the Rocky Mountains", {54}},
        {"cj1", "Carthage Jail, Illinois", {58}},
        {"mb1", "Route of the Mormon Battalion", {63, 64, 67}},
        {"nv2", "Nauvoo, Illinois", {65}},
        {"slc1", "The Salt Lake Temple", {68, 69, 78, 99, 100}},
        {"sea1", "Sea Gull Monument on Temple Square", {73}},
        {"hwi", "Early Hawaiian Saints", {74}},
        {"hct", "Monument to Hand-cart Pioneers", {79}},
        {"tbn2", "Building the Salt Lake Tabernacle", {80}},
        {"tbn1", "The Salt Lake Tabernacle", {82, 83, 101}},
        {"rr1", "Driving of the Golden Spike Ceremony", {85}},
        {"sg1", "The St. George Temple", {89}},
        {"pri", "Primary Class", {90}},
        {"lg1", "The Logan Temple", {93}},
        {"mnt1", "The Manti Temple", {96}},
        {"Slc2",
         "Part of celebration: United States Flag hung on side of the Salt Lake Temple ",
         {103}},
    };
    return rows;
}

// The records each portrait is shown for, in the order of the portraits.
const QList<QList<int>>& portraitRecords()
{
    // List i belongs to eventPortrait(i), so inserting or removing a list here moves every later
    // portrait onto other records. For example, list 1, {2, 57, 66, 70, 88}, is shown with
    // eventPortrait(1).
    static const QList<QList<int>> records = {
        {1},
        {2, 57, 66, 70, 88},
        {3, 14, 21, 23, 24, 26, 28, 38, 46, 50, 55, 59, 61},
        {9, 86},
        {10, 16, 39, 72},
        {15},
        {20},
        {25, 105},
        {33, 34},
        {36},
        {56},
        {91, 94},
        {97, 98},
        {104},
    };
    return records;
}

} // namespace

QList<EventPictureRow> eventPictureRows()
{
    QList<EventPictureRow> rows;
    for (const NamedRow& row : namedRows())
        rows.append(
            {{QString::fromLatin1(row.stem), QString::fromLatin1(row.caption)}, row.records});
    const QList<QList<int>>& portraits = portraitRecords();
    // Each index goes to eventPortrait; an index past its table would give a row with an empty
    // stem and caption.
    for (int i = 0; i < portraits.size(); ++i) {
        const Portrait p = eventPortrait(i);
        rows.append({{p.stem, p.caption}, portraits.at(i)});
    }
    return rows;
}

std::optional<PictureEntry> eventPicture(int record)
{
    // Named rows are searched first, so for a record listed in both tables the named picture is
    // the one given.
    for (const NamedRow& row : namedRows()) {
        if (row.records.contains(record))
            return PictureEntry{QString::fromLatin1(row.stem), QString::fromLatin1(row.caption)};
    }
    const QList<QList<int>>& portraits = portraitRecords();
    for (int i = 0; i < portraits.size(); ++i) {
        if (portraits.at(i).contains(record)) {
            const Portrait p = eventPortrait(i);
            return PictureEntry{p.stem, p.caption};
        }
    }
    // For example, record 17 stands in no list of either table, so it has no picture.
    return std::nullopt;
}

} // namespace korvel::history
