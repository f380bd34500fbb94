#include "ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvel {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    if (!m_stretch)
        resize(naturalSize());
    update();
}

void ImageBox::clearPicture()
{
    m_picture = QPixmap();
    update();
}

void ImageBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void ImageBox::setBorder(bool on)
{
    m_border = on;
    if (!m_stretch && hasPicture())
        resize(naturalSize());
    update();
}

QSize ImageBox::naturalSize() const
{
    const int frame = m_border ? 2 : 0;
    return m_picture.size() / qMax<qreal>(1.0, m_picture.devicePixelRatio()) + QSize(frame, frame);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect inner = rect();
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    if (m_picture.isNull())
        return;
    if (m_stretch) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(inner, m_picture);
    } else {
        p.drawPixmap(inner.topLeft(), m_picture);
    }
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->position().toPoint());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    emit mouseUp(event->button(), event->position().toPoint());
    if (event->button() == Qt::LeftButton && inside)
        emit clicked();
}

} // namespace korvel
