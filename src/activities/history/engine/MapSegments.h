#pragma once

#include <QList>

namespace korvel::history {

// How a line of the drawn map is painted.
enum class MapLine {
    Outline,        // the country's coasts and outer borders: black, 3 wide
    StateBorder,    // state borders and Lake Michigan in the middle and the east: red, 1 wide
    WesternBorder,  // state and territory borders in the west: black, dotted
    River,          // the Mississippi from Iowa down: black, 1 wide
    PioneerTrail,   // green, 3 wide
    BattalionRoute, // red, 3 wide
};

// One straight line of the map, in design twips of the map panel (9195 x 3324).
struct MapSegment {
    MapLine kind;
    int x1, y1, x2, y2;
};

// The drawn map: coasts, borders, the pioneer trail and the battalion's route.
const QList<MapSegment>& mapSegments();

} // namespace korvel::history
