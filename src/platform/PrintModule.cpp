#include "PrintModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace korvel {

const PrintModule* loadPrintModule(const QString& folder)
{
    // By its full path only; the library stays loaded for the run.
    QLibrary library(folder + QStringLiteral("/korvel_print"));
    const auto entry =
        reinterpret_cast<const PrintModule* (*)()>(library.resolve("korvelPrintModule"));
    return entry ? entry() : nullptr;
}

const PrintModule* printModule()
{
    static const PrintModule* const module =
        loadPrintModule(QCoreApplication::applicationDirPath());
    return module;
}

QPageSize printPageSize()
{
    const PrintModule* module = printModule();
    return module && module->defaultPageSize ? module->defaultPageSize() : localePageSize();
}

} // namespace korvel
