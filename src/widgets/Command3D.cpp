#include "Command3D.h"

#include <QMouseEvent>

namespace korvel {

Command3D::Command3D(QWidget* parent) : QPushButton(parent) {}

Command3D::Command3D(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void Command3D::setForeColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, color);
    setPalette(pal);
}

QColor Command3D::foreColor() const
{
    return palette().color(QPalette::ButtonText);
}

void Command3D::setBackColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, color);
    setPalette(pal);
}

QColor Command3D::backColor() const
{
    return palette().color(QPalette::Button);
}

void Command3D::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    QPushButton::mouseReleaseEvent(event);
    emit mouseUp(button, pos);
}

} // namespace korvel
