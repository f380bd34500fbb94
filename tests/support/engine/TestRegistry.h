#pragma once

#include <QObject>
#include <functional>
#include <memory>

// Every test program holds several QTest classes; each registers itself here and main() runs the
// one named on the command line (ctest passes the class name), or all of them.
namespace korvel::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

int registerTestClass(const char* name, TestFactory factory);

// Runs the class named by the program's first argument, or every class; 0 when all passed.
int runTestClasses();

} // namespace korvel::test

#define KORVEL_TEST_CLASS(Class)                                                                   \
    static const int korvelTestRegistration_##Class =                                              \
        korvel::test::registerTestClass(#Class, [] { return std::make_unique<Class>(); });
