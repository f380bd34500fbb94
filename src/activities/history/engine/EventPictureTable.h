#pragma once

#include <QList>
#include <optional>

#include "PictureFit.h"

namespace korvel::history {

// One picture of the church history window and the timeline records it is shown for.
struct EventPictureRow {
    PictureEntry picture;
    QList<int> records;
};

// Every picture of the timeline: the pictures of places, objects and events, then the portraits.
QList<EventPictureRow> eventPictureRows();
// The picture of a timeline record; none for the records without one and past 105.
std::optional<PictureEntry> eventPicture(int record);

} // namespace korvel::history
