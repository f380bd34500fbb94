#include <QWidget>

int windowWidth()
{
    return QWidget().width();
}
