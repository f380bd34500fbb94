#pragma once

#include <QString>

#include "activities/ordering/engine/OrderingLists.h"
#include "files/LaunchEntries.h"
#include "files/SettingsStore.h"
#include "files/VbColor.h"

namespace korvel::ordering {

// What differs between the three lists of the ordering window.
struct OrderingMode {
    OrderingList list;
    QString caption;                 // set by the main window
    SettingSlot panelColor;          // GColor1.Fil record 61, 62 or 63
    int helpContextId;               // 4001 presidents, 4010 books
    QString iconFile;                // empty: the window's own icon
    launch::Entry ownLauncherButton; // disabled while the window is open
    VbColor slotBackground;          // the sixteen name slots
    bool presidentPictures;          // picture check box, picture menus and side button 2
};

// The panel colour when its record holds neither "Default" nor a colour: dark green.
constexpr VbColor OrderingFallbackPanelColor = 0x8000;

// The mode of an ActivityMode value 1, 2 or 3.
const OrderingMode& orderingMode(OrderingList list);

} // namespace korvel::ordering
