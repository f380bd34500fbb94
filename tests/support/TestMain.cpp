#include "TestMain.h"

#include <QApplication>

#include "platform/DesignFonts.h"
#include "support/engine/TestRegistry.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A point is 20 twips whatever the screen reports, as in the program; Qt reads this only
    // when the application starts.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QApplication app(argc, argv);
    korvel::useDesignFonts();

    return korvel::test::runTestClasses();
}
