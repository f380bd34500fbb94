#include "Frame3D.h"

#include <QMouseEvent>

namespace korvel {

Frame3D::Frame3D(QWidget* parent) : QGroupBox(parent) {}

Frame3D::Frame3D(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame3D::setForeColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor Frame3D::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void Frame3D::mouseReleaseEvent(QMouseEvent* event)
{
    QGroupBox::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->position().toPoint());
}

} // namespace korvel
