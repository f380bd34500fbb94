/*
 * Maps each ordering list to its fixed mode settings, kept in a function-local static table built
 * once on the first call, so the returned reference stays valid for the rest of the program.
 */
#include "activities/ordering/engine/OrderingModes.h"

namespace korvel::ordering {

const OrderingMode& orderingMode(OrderingList list)
{
    constexpr int PresidentsHelp = 4001;
    constexpr int BooksHelp = 4010;
    constexpr VbColor LightCyan = 0xFFFF00; // palette index 11
    // Only the presidents mode uses the window's own icon and offers pictures.
    static const OrderingMode modes[] = {
        {OrderingList::Presidents,
         QStringLiteral("Presidents of the Church"),
         {SettingsFile::GColor1, 61},
         PresidentsHelp,
         QString(),
         launch::PresidentsOfTheChurch,
         LightCyan,
         true},
        {OrderingList::BookOfMormon,
         QStringLiteral("Books of the Book of Mormon"),
         {SettingsFile::GColor1, 62},
         BooksHelp,
         QStringLiteral("Book01b.ico"),
         launch::BookOfMormonBooks,
         vb::LightYellow,
         false},
        {OrderingList::NewTestament,
         QStringLiteral("Books of the New Testament"),
         {SettingsFile::GColor1, 63},
         BooksHelp,
         QStringLiteral("Book02.ico"),
         launch::NewTestamentBooks,
         vb::LightYellow,
         false},
    };
    switch (list) {
    case OrderingList::Presidents:
        return modes[0];
    case OrderingList::BookOfMormon:
        return modes[1];
    case OrderingList::NewTestament:
        return modes[2];
    }
    // A value outside the enum's three, such as one cast from another mode number, falls back to
    // the Book of Mormon mode.
    return modes[1];
}

} // namespace korvel::ordering
