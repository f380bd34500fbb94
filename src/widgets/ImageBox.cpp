#include "ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "PictureFile.h"

namespace korvel {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(const QPixmap& picture)
{
    setPicture(picture,
               (QSizeF(picture.size()) / qMax<qreal>(1.0, picture.devicePixelRatio())).toSize());
}

void ImageBox::setPicture(const QPixmap& picture, const QSize& ownSize)
{
    m_picture = picture;
    m_ownSize = ownSize.isValid() ? ownSize : QSize(0, 0);
    if (!m_stretch)
        resize(naturalSize());
    update();
}

bool ImageBox::showPictureFile(PictureFile& file)
{
    const QImage picture = file.read(shownPixels());
    if (picture.isNull()) {
        clearPicture();
        return false;
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    const QSize place = size();
    setPicture(pixmap, file.size());
    resize(place);
    return true;
}

void ImageBox::clearPicture()
{
    m_picture = QPixmap();
    m_ownSize = QSize(0, 0);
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
    if (!m_stretch && !m_ownSize.isEmpty())
        resize(naturalSize());
    update();
}

QSize ImageBox::naturalSize() const
{
    const int frame = m_border ? 2 : 0;
    return m_ownSize + QSize(frame, frame);
}

QSize ImageBox::shownPixels() const
{
    const int frame = m_border ? 2 : 0;
    const QSize inner = (size() - QSize(frame, frame)).expandedTo(QSize(1, 1));
    return (QSizeF(inner) * devicePixelRatioF()).toSize();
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
        p.drawPixmap(QRect(inner.topLeft(), m_ownSize), m_picture);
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
