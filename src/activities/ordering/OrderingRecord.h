#pragma once

#include "activities/ordering/engine/OrderingHallOfFame.h"
#include "activities/ordering/engine/OrderingRound.h"

namespace korvel {
class AppContext;
}
namespace korvel::quiz {
class RoundReport;
}

namespace korvel::ordering {

// The report keeps the first 50 rounds of an opening of the window.
constexpr int OrderingReportRows = 50;

// What entering a round into the hall of fame came to.
struct HallOfFameOffer {
    int position = 0;     // the place taken, 1..10; 0 when the round entered nothing
    bool written = false; // the file holds the new hall
};

// Offers a round just ended to the list's hall of fame: when it beats an entry or finds an empty
// place, the name prompt. A name enters the hall and the whole hall is written; when the file
// could not be read or written one box says which and the entry stays, shown, for this opening
// of the window.
HallOfFameOffer enterHallOfFame(AppContext& ctx, const HallOfFameChance& chance,
                                OrderingHall& hall);

// Records a round that ended from the effects of the command that ended it: its report row, then
// the hall-of-fame offer.
HallOfFameOffer recordRound(AppContext& ctx, const OrderingEffects& effects,
                            quiz::RoundReport& report, OrderingHall& hall);

// Asks first; on Yes writes the ten empty places and then empties the hall. When the file could
// not be read or written one box says which and the hall stays as it was. True when the hall was
// emptied.
bool clearHallOfFame(AppContext& ctx, OrderingHall& hall);

} // namespace korvel::ordering
