/*
 * Keeps the eleven map places in a fixed table of marker captions, marker positions and label
 * rectangles, and turns one row at a time into a MapLocation built from Qt strings, points and
 * rectangles.
 */
#include "MapLocations.h"

#include "MapQuestions.h"

namespace korvel::history {

namespace {

// One table row as plain constants, so the whole table can be constexpr; the QString, QPoint and
// QRect values are built only when a row is asked for.
struct Row {
    const char* caption;
    int markerX, markerY;
    const char* label;
    int labelX, labelY, labelWidth, labelHeight;
};

// The label texts are the map's own, spelt as they are shown.
constexpr Row Rows[MapLocationCount] = {
    {"&1", 7815, 978, "Sharon, Windsor, VT", 6990, 725, 1875, 238},
    {"&2", 7020, 1134, "Palmyra, NY", 6575, 1444, 1130, 238},
    {"&3", 6030, 1439, "Kirtland, OH", 5545, 1755, 1200, 233},
    {"&4", 4485, 1776, "Nauvoo, IL", 4275, 1527, 1050, 238},
    {"&5", 4770, 1853, "Carthage, IL", 4400, 2164, 1140, 238},
    {"&6", 4110, 2164, "Independence, MO. Area", 3315, 2475, 2215, 238},
    {"&7", 4005, 1491, "Council Bluffs, Area", 3460, 1243, 1815, 238},
    {"&8", 3060, 2671, "Route of Mormon Battalion", 1975, 2982, 2385, 238},
    {"&9", 2730, 1538, "Pioneer Trail", 2260, 1289, 1170, 238},
    {"&A", 1890, 1677, "Salt Lake City, UT", 1200, 1988, 1605, 238},
    {"&B", 1760, 2413, "St. George, UT", 1175, 2723, 1410, 238},
};

} // namespace

MapLocation mapLocation(int index)
{
    // The range is checked before indexing, so -1 or 11 returns a default-constructed MapLocation
    // with empty texts.
    if (index < 0 || index >= MapLocationCount)
        return {};
    const Row& r = Rows[index];
    return {QString::fromLatin1(r.caption), QPoint(r.markerX, r.markerY),
            QString::fromLatin1(r.label), QRect(r.labelX, r.labelY, r.labelWidth, r.labelHeight)};
}

} // namespace korvel::history
