/*
 * Maps map-quiz records and answered places to the picture to show. Question records map to a stem
 * and caption, taken either from the named table or from a portrait. Answers map to one of
 * thirteen place-picture rows. mapQuestionPictureRows joins the named rows with one row per
 * portrait, mapQuestionPicture searches that joined list, and mapLocationPictureRow picks the row
 * that mapLocationPicture then reads.
 */
#include "MapPictureTables.h"

#include "HistoryPortraits.h"

namespace korvel::history {

namespace {

constexpr int MapLocations = 11;
// These rows lie past the eleven places in locationRows: row 11 is the Nauvoo picture and row 12
// the Sacred Grove.
constexpr int NauvooCityRow = 11;
constexpr int SacredGroveRow = 12;

struct NamedRow {
    const char* stem;
    const char* caption;
    QList<int> records;
};

const QList<NamedRow>& namedQuestionRows()
{
    static const QList<NamedRow> rows = {
        {"st1", "The Standard Works", {2, 14}},
        {"msi", "The Saints driven from their homes", {6}},
        {"hct", "Hand-cart Monument", {9}},
        {"am1", "Angel Moroni", {15}},
        {"fv1", "The First Vision", {16}},
        {"tbf", "Today, this work is done in the Temples", {25}},
        {"nv3", "Work Began 1840", {26}},
        {"nav1", "Nauvoo (1846)", {27}},
        {"hmm", "Haun's Mill, Missouri", {30}},
        {"mt2", "Pioneer Wagon Train", {43, 44}},
        {"sea1", "Sea Gull Monument", {50}},
        {"tbn2", "A Great Tabernacle", {53}},
    };
    return rows;
}

const QList<QList<int>>& portraitRecords()
{
    // Entry i lists the records shown with portrait i of mapPortrait, so this order must follow
    // the portraits' order.
    static const QList<QList<int>> records = {
        {5, 12},
        {4, 10, 11, 35, 36, 38, 45, 47, 48, 51},
        {1, 3, 13, 19, 20, 21, 22, 28, 29, 31},
        {24},
        {55},
    };
    return records;
}

const PictureEntry locationRows[MapLocationPictureRows] = {
    {"Vm1", "Visitors Center and Monument near Sharon, Vermont"},
    {"HC1", "Hill Cumorah near Palmyra, New York"},
    {"krt1", "The Kirtland Temple"},
    {"nav1", "Nauvoo (1846)"},
    {"CJ1", "Carthage Jail, Carthage, Illinois"},
    {"IM1", "Temple Site, Independence, MO."},
    {"WQ1", "Winter Quarters Cemetery"},
    {"mb1", "Route of the Mormon Battalion (1846 - 1847)"},
    {"MT1", "The Pioneer Trail"},
    {"slc1", "The Salt Lake Temple"},
    {"sg1", "The St. George Temple"},
    {"nv2", "Nauvoo, Illinois"},
    {"sgr1", "The Sacred Grove"},
};

} // namespace

QList<MapQuestionPictureRow> mapQuestionPictureRows()
{
    QList<MapQuestionPictureRow> rows;
    for (const NamedRow& row : namedQuestionRows())
        rows.append(
            {{QString::fromLatin1(row.stem), QString::fromLatin1(row.caption)}, row.records});
    const QList<QList<int>>& portraits = portraitRecords();
    for (int i = 0; i < portraits.size(); ++i) {
        const Portrait p = mapPortrait(i);
        rows.append({{p.stem, p.caption}, portraits.at(i)});
    }
    return rows;
}

std::optional<PictureEntry> mapQuestionPicture(int record)
{
    // The list is rebuilt on every call and scanned in order, so named rows are tried before
    // portraits and the first row listing the record wins; record 99 matches no row and gives
    // none.
    for (const MapQuestionPictureRow& row : mapQuestionPictureRows()) {
        if (row.records.contains(record))
            return row.picture;
    }
    return std::nullopt;
}

std::optional<PictureEntry> mapLocationPicture(int row)
{
    if (row < 0 || row >= MapLocationPictureRows)
        return std::nullopt;
    return locationRows[row];
}

int mapLocationPictureRow(int record, int marker)
{
    // Three records keep their own picture whatever the marker is: record 16 with marker 1 gives
    // row 12, not row 1.
    if (record == 16)
        return SacredGroveRow;
    if (record == 25 || record == 27)
        return NauvooCityRow;
    // Otherwise the marker itself is the row, so marker 0..10 shows its own place's picture.
    return marker >= 0 && marker < MapLocations ? marker : -1;
}

} // namespace korvel::history
