#include "support/engine/TestRegistry.h"

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>

namespace korvel::test {

namespace {
std::map<std::string, TestFactory>& registry()
{
    static std::map<std::string, TestFactory> classes;
    return classes;
}
} // namespace

int registerTestClass(const char* name, TestFactory factory)
{
    registry().emplace(name, std::move(factory));
    return 0;
}

int runTestClasses()
{
    // argv[1], when it names a registered class, selects it; the remaining arguments go to QTest.
    QStringList args = QCoreApplication::arguments();
    std::string selected;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        selected = args.at(1).toStdString();
        args.removeAt(1);
        if (!registry().count(selected)) {
            std::fprintf(stderr, "unknown test class %s\n", selected.c_str());
            return 2;
        }
    }
    int failures = 0;
    for (auto& [name, factory] : registry()) {
        if (!selected.empty() && name != selected)
            continue;
        std::unique_ptr<QObject> testObject = factory();
        failures += QTest::qExec(testObject.get(), args);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace korvel::test
