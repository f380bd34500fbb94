#include "activities/ordering/OrderingRecord.h"

#include "activities/ordering/OrderingRound.h"
#include "activities/quiz/QuizPrompts.h"
#include "activities/quiz/engine/RoundReport.h"
#include "shell/AppContext.h"

namespace korvel::ordering {

QString hallOfFameSentence()
{
    return QStringLiteral(
        "You have established yourself as a Hall of Fame Inductee for this Activity!");
}

void OrderingHall::reload(const ProgramFolder& folder)
{
    if (!unsaved)
        readHallOfFameFile(folder, list, entries);
}

HallOfFameOffer enterHallOfFame(AppContext& ctx, const OrderingRound& round, OrderingHall& hall)
{
    HallEntries& entries = hall.entries;
    HallOfFameOffer offer;
    if (!round.hallOfFameCandidate())
        return offer;
    const std::optional<quiz::ClockTime> time = quiz::ClockTime::parse(round.reportTimeText());
    if (!time)
        return offer;
    const int position = hallPosition(entries, round.accuracy(), *time);
    if (position == 0)
        return offer;
    const std::optional<QString> name = quiz::askHallOfFameName(ctx, hallOfFameSentence());
    if (!name)
        return offer;
    insertHallEntry(entries, position,
                    {hallDateText(ctx.services.clock->today()), *name,
                     hallAccuracyText(round.accuracy()), time->text()});
    offer.position = position;
    hall.unsaved = !writeHallOfFameFile(ctx.folder, hall.list, hall.entries);
    if (hall.unsaved)
        quiz::showHallOfFameWriteError(ctx, hallOfFameFileName(hall.list),
                                       quiz::HallChange::NewEntry);
    offer.written = !hall.unsaved;
    return offer;
}

HallOfFameOffer recordRound(AppContext& ctx, OrderingRound& round, quiz::RoundReport& report,
                            OrderingHall& hall)
{
    report.add(round.reportRow());
    const HallOfFameOffer offer = enterHallOfFame(ctx, round, hall);
    round.clock().clearTimeText();
    return offer;
}

bool clearHallOfFame(AppContext& ctx, OrderingHall& hall)
{
    if (!quiz::confirmClearHallOfFame(ctx))
        return false;
    if (!writeHallOfFameFile(ctx.folder, hall.list, HallEntries{})) {
        quiz::showHallOfFameWriteError(ctx, hallOfFameFileName(hall.list),
                                       quiz::HallChange::DeleteAll);
        return false;
    }
    hall.entries = HallEntries{};
    hall.unsaved = false;
    return true;
}

QString orderingInstructions()
{
    return QStringLiteral("A name will appear in this Panel.\rSelect correct location by Button or "
                          "Panel to move\rName(s) to that location");
}

void warnContinue(AppContext& ctx)
{
    ctx.services.sound->beep();
    MessageBoxRequest request;
    request.title = QStringLiteral("Activity Directions");
    request.text = QStringLiteral("Please Click Continue to Resume Activity");
    request.icon = MessageIcon::Exclamation;
    ctx.services.messageBox->show(request);
}

} // namespace korvel::ordering
