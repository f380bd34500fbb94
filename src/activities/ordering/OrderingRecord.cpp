/*
 * Links a finished ordering round to the user. Report rows go into the round report. A
 * hall-of-fame chance that ranks asks for a name, enters it with today's date, the padded accuracy
 * and the time, and reports how the write went through the quiz prompts. Clearing the hall asks
 * first and reports its write the same way.
 */
#include "activities/ordering/OrderingRecord.h"

#include "activities/quiz/QuizPrompts.h"
#include "activities/quiz/engine/RoundReport.h"
#include "shell/AppContext.h"

namespace korvel::ordering {

HallOfFameOffer enterHallOfFame(AppContext& ctx, const HallOfFameChance& chance, OrderingHall& hall)
{
    HallOfFameOffer offer;
    const int position = hallPosition(hall.entries, chance.accuracy, chance.time);
    // A result that ranks nowhere returns position 0 without prompting.
    if (position == 0)
        return offer;
    const std::optional<QString> name = quiz::askHallOfFameName(ctx, hallOfFameSentence());
    // A cancelled name prompt enters nothing and leaves position 0.
    if (!name)
        return offer;
    offer.position = position;
    const quiz::HallWrite written =
        hall.enter(ctx.folder, position,
                   {hallDateText(ctx.services.clock->today()), *name,
                    hallAccuracyText(chance.accuracy), chance.time.text()});
    // written is whatever the report of the write returns for this file and change.
    offer.written = quiz::reportHallWrite(ctx, hallOfFameFileName(hall.list),
                                          quiz::HallChange::NewEntry, written);
    return offer;
}

HallOfFameOffer recordRound(AppContext& ctx, const OrderingEffects& effects,
                            quiz::RoundReport& report, OrderingHall& hall)
{
    HallOfFameOffer offer;
    // Effects are handled in order. If more than one hall-of-fame chance came, only the last one's
    // offer is returned.
    for (const auto& effect : effects) {
        if (const auto* row = std::get_if<ReportRow>(&effect))
            report.add(row->cells);
        else if (const auto* chance = std::get_if<HallOfFameChance>(&effect))
            offer = enterHallOfFame(ctx, *chance, hall);
    }
    return offer;
}

bool clearHallOfFame(AppContext& ctx, OrderingHall& hall)
{
    // Declining the confirmation leaves the hall and file as they were and returns false.
    if (!quiz::confirmClearHallOfFame(ctx))
        return false;
    return quiz::reportHallWrite(ctx, hallOfFameFileName(hall.list), quiz::HallChange::DeleteAll,
                                 hall.clear(ctx.folder));
}

} // namespace korvel::ordering
