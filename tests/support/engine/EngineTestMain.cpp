#include <QCoreApplication>

#include "support/engine/TestRegistry.h"

// An engine test program's main(): Qt Core only, as the engines it tests.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return korvel::test::runTestClasses();
}
