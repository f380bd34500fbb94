#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

#include "files/LaunchEntries.h"
#include "widgets/ButtonToolbar.h"

namespace korvel {

struct ProgramState;

// One entry per button of the launcher toolbar Toolbar1 (1..31).
struct LaunchEntry {
    int index;
    QString toolTip;
    QString menuName; // the main window's menu item that runs the same launch, if any
    QString menuCaption;
    QString caption;        // given to the target before it is shown; empty: it keeps its own
    QString pendingCaption; // the main window's caption while it launches the entry as pending
    // Sets the launch variables, in the table's order, before the target loads.
    std::function<void(ProgramState&)> setVariables;
};

const QList<LaunchEntry>& launchTable();
const LaunchEntry* findLaunchEntry(int index);

// The launcher's 31 buttons with their tool tips and pictures.
QList<ToolbarButton> launcherButtons();

} // namespace korvel
