#pragma once

#include <QGroupBox>
#include <QPixmap>

namespace korvel {

// The 3-D group frame: a captioned frame around related controls. "&" in the caption marks the
// access key, which moves the focus into the frame; "&&" shows one "&".
//
// It paints itself as an etched frame with the caption at the top left, over the frame's own
// background; the group box underneath keeps the child margins, the access key and the enabling
// of the controls inside.
class Frame3D : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame3D(QWidget* parent = nullptr);
    explicit Frame3D(const QString& caption, QWidget* parent = nullptr);

    // The caption's colour while the frame is enabled; a disabled frame greys its caption.
    void setForeColor(const QColor& color);
    QColor foreColor() const;

    // Where the caption is drawn; empty without a caption.
    QRect captionRect() const;

signals:
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The caption drawn once for each caption, font and colour: frames are painted far more often
    // than any of them changes.
    const QPixmap& captionPicture() const;
    int borderTop() const;

    mutable QPixmap m_caption;
    mutable QString m_captionTitle;
    mutable QColor m_captionColor;
    mutable qreal m_captionRatio = 0;
    mutable QString m_fontKey; // empty until needed after each font change
};

} // namespace korvel
