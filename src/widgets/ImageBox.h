#pragma once

#include <QPixmap>
#include <QWidget>

namespace korvel {

// An image box: shows a picture at its own size (the box takes it) or stretched to the box, with
// an optional one-pixel border.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Unless the box stretches, it takes the picture's size (plus its border).
    void setPicture(const QPixmap& picture);
    void clearPicture();
    const QPixmap& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

    void setStretch(bool on);
    bool stretch() const { return m_stretch; }
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }

    // The picture's own size with the border.
    QSize naturalSize() const;

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, const QPoint& pos);
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_border = false;
};

} // namespace korvel
