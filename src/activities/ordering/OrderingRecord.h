#pragma once

#include <QString>

#include "activities/ordering/OrderingHallOfFame.h"

namespace korvel {
class AppContext;
}
namespace korvel::quiz {
class RoundReport;
}

namespace korvel::ordering {

class OrderingRound;

// The report keeps the first 50 rounds of an opening of the window.
constexpr int OrderingReportRows = 50;

// The hall of fame of the window's list as the window holds it. A change the file could not take
// is kept for the rest of the opening: reading the file again then leaves the entries alone.
struct OrderingHall {
    OrderingList list = OrderingList::BookOfMormon;
    HallEntries entries;
    bool unsaved = false;

    // Reads the file over the entries (every activation of the window).
    void reload(const ProgramFolder& folder);
    // The report panel's view button is enabled while the first entry has a name.
    bool canBeViewed() const { return !entries[0].name.isEmpty(); }
};

QString hallOfFameSentence();

// What entering a round into the hall of fame came to.
struct HallOfFameOffer {
    int position = 0;     // the place taken, 1..10; 0 when the round entered nothing
    bool written = false; // the file holds the new hall
};

// Offers a round just ended to the list's hall of fame: only an all-correct round timed by the
// count-up clock, and only when it beats an entry or finds an empty place, brings the name prompt.
// A name enters `entries` and the whole hall is written; when the file cannot be written one box
// says so and the entry stays, shown, for this opening of the window (later writes take it along).
HallOfFameOffer enterHallOfFame(AppContext& ctx, const OrderingRound& round, OrderingHall& hall);

// Records a round that ended: its report row, then the hall-of-fame offer; the clock's text is
// emptied afterwards.
HallOfFameOffer recordRound(AppContext& ctx, OrderingRound& round, quiz::RoundReport& report,
                            OrderingHall& hall);

// Asks first; on Yes writes the ten empty places and then empties the hall. When the file cannot
// be written one box says so and the hall stays as it was. True when the hall was emptied.
bool clearHallOfFame(AppContext& ctx, OrderingHall& hall);

// The game-option instructions of one name at a time: three lines.
QString orderingInstructions();
// Beep, then the "Activity Directions" box: a click while the marks of a check are shown.
void warnContinue(AppContext& ctx);

} // namespace korvel::ordering
