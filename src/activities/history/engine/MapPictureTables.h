#pragma once

#include <QList>
#include <optional>

#include "PictureFit.h"

namespace korvel::history {

// The number that asks the map's picture lookup for the question picture rather than a place's.
inline constexpr int MapQuestionPictureMode = 555;
inline constexpr int MapLocationPictureRows = 13;

struct MapQuestionPictureRow {
    PictureEntry picture;
    QList<int> records;
};

// The question pictures: places, objects and events, then the portraits.
QList<MapQuestionPictureRow> mapQuestionPictureRows();
// The picture of a question record; none for the records without one.
std::optional<PictureEntry> mapQuestionPicture(int record);

// Row 0..12 of the place pictures; none for another row.
std::optional<PictureEntry> mapLocationPicture(int row);
// The place picture's row after an answer to `record` whose right place is marker `marker`
// (location - 1): the three records with a picture of their own take theirs; a marker outside the
// eleven places has no row (-1), so it never borrows one of those three.
int mapLocationPictureRow(int record, int marker);

} // namespace korvel::history
