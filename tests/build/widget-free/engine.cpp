#include <QString>
#ifdef PLANT_header
#include <QtWidgets/QWidget>
#endif

// Declared as one of the program's headers without Gui types would declare it.
int windowWidth();

// Called by nothing, as most of a library is in a small program: the check must still see it.
int engineRule()
{
#ifdef PLANT_call
    return windowWidth();
#else
    return int(QStringLiteral("rule").size());
#endif
}
