#pragma once

#include <QPixmap>
#include <QWidget>

namespace korvel {

class PictureFile;

// An image box: shows a picture at its own size (the box takes it) or stretched to the box, with
// an optional one-pixel border. The picture may be decoded smaller than its own size (at the size
// the box shows it), or not yet at all: the box keeps the picture's own size apart from it.
class ImageBox : public QWidget {
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Unless the box stretches, it takes the picture's size (plus its border).
    void setPicture(const QPixmap& picture);
    // `picture` stands for a picture of `ownSize` pixels (a null one: not decoded yet); unless the
    // box stretches, it takes `ownSize` and draws the picture at that size.
    void setPicture(const QPixmap& picture, const QSize& ownSize);
    // Decodes `file` at the size the box shows it now and shows it (the box keeps its place);
    // false, and the box empty, when it does not decode.
    bool showPictureFile(PictureFile& file);
    void clearPicture();
    // The picture as decoded.
    const QPixmap& picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }
    // The picture's own size, decoded or not.
    QSize ownSize() const { return m_ownSize; }

    void setStretch(bool on);
    bool stretch() const { return m_stretch; }
    void setBorder(bool on);
    bool hasBorder() const { return m_border; }

    // The picture's own size with the border.
    QSize naturalSize() const;
    // The pixels inside the border, on the screen the box is on: the size to decode a picture at.
    QSize shownPixels() const;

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
    QSize m_ownSize{0, 0};
    bool m_stretch = false;
    bool m_border = false;
};

} // namespace korvel
