#include "ProgramConfig.h"

#include <QSettings>

#include "shell/ProgramFolder.h"

namespace korvel {

ProgramConfig ProgramConfig::load(const ProgramFolder& folder)
{
    ProgramConfig config;
    const QString path = folder.find(QStringLiteral("KorvelAct.ini"));
    if (path.isEmpty())
        return config;
    QSettings ini(path, QSettings::IniFormat);
    config.webSiteName = ini.value(QStringLiteral("WebSite/Name"), config.webSiteName).toString();
    config.webAddress = ini.value(QStringLiteral("WebSite/Address"), config.webAddress).toString();
    config.accessCode = ini.value(QStringLiteral("About/AccessCode"), config.accessCode).toString();
    return config;
}

} // namespace korvel
