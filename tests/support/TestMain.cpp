#include "TestMain.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>

#include "platform/DesignFonts.h"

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

} // namespace korvel::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A point is 20 twips whatever the screen reports, as in the program; Qt reads this only
    // when the application starts.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    korvel::useDesignFonts();

    // argv[1], when it names a registered class, selects it; the remaining arguments go to QTest.
    QStringList args = QApplication::arguments();
    std::string selected;
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        selected = args.at(1).toStdString();
        args.removeAt(1);
        if (!korvel::test::registry().count(selected)) {
            std::fprintf(stderr, "unknown test class %s\n", selected.c_str());
            return 2;
        }
    }
    int failures = 0;
    for (auto& [name, factory] : korvel::test::registry()) {
        if (!selected.empty() && name != selected)
            continue;
        std::unique_ptr<QObject> testObject = factory();
        failures += QTest::qExec(testObject.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
