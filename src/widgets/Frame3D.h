#pragma once

#include <QGroupBox>

namespace korvel {

// The 3-D group frame: a captioned frame around related controls. "&" in the caption marks the
// access key, which moves the focus into the frame.
class Frame3D : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame3D(QWidget* parent = nullptr);
    explicit Frame3D(const QString& caption, QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    QColor foreColor() const;

signals:
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvel
