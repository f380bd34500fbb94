#include "AppContext.h"

namespace korvel {

AppContext::AppContext(const QString& programFolder, Services services_)
    : services(std::move(services_)), folder(programFolder), settings(folder),
      config(ProgramConfig::load(folder))
{
}

} // namespace korvel
