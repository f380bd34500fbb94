#pragma once

#include <QCheckBox>

namespace korvel {

// The 3-D check box.
class CheckBox3D : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox3D(QWidget* parent = nullptr);
    explicit CheckBox3D(const QString& caption, QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    QColor foreColor() const;

signals:
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvel
