#pragma once

#include <QString>

namespace korvel::history {

// Who a portrait of the church history pictures shows: its picture file stem and its caption.
struct Portrait {
    QString stem;
    QString caption;
};

// The portrait rows of the event pictures, 0..13 in table order.
Portrait eventPortrait(int row);
// The portrait rows of the map question pictures, 0..4 in table order.
Portrait mapPortrait(int row);

} // namespace korvel::history
