#pragma once

#include <QPointer>

#include "files/ProgramFolder.h"
#include "files/ProgramState.h"
#include "files/SettingsStore.h"
#include "platform/Services.h"
#include "shell/ActivityRegistry.h"
#include "shell/ProgramConfig.h"

class QWidget;

namespace korvel {

// What every window receives: the program-wide state, the platform services, the program folder
// with its settings files, and the program's own configuration.
class AppContext {
public:
    AppContext(const QString& programFolder, Services services);
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    ProgramState state;
    Services services;
    ProgramFolder folder;
    SettingsStore settings;
    ProgramConfig config;
    // The windows behind the launch entries (registered by the application).
    ActivityRegistry activities;
    // The main window, once it exists: dialogs centre over it.
    QPointer<QWidget> mainWindow;
};

} // namespace korvel
