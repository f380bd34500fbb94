#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace korvel::history {

// One of the eleven places of the map quiz: location number index + 1 of a question, answered by
// its marker. Positions in design twips on the map panel.
struct MapLocation {
    QString markerCaption; // "&1".."&9", "&A", "&B": Alt with the key clicks the marker
    QPoint markerAt;
    QString labelText;
    QRect labelRect;
};

inline constexpr QSize MapMarkerSize{260, 295};

// Index 0..10; an empty place for any other index.
MapLocation mapLocation(int index);

} // namespace korvel::history
