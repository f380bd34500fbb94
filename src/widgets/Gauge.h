#pragma once

#include <QWidget>

namespace korvel {

// A needle gauge over a half-circle dial scaled 0 to 100. It takes any value; the needle stays
// within the scale (a value above 100 stands at the end, one below 0 at the start). Each new
// value is painted at once, so a sweep through many values shows every one of them.
class Gauge : public QWidget {
    Q_OBJECT

public:
    static constexpr int ScaleMin = 0;
    static constexpr int ScaleMax = 100;

    explicit Gauge(QWidget* parent = nullptr);

    void setValue(int value);
    int value() const { return m_value; }
    // Where the needle stands: the value within the scale.
    int needleValue() const;

    // The centre of the dial, where the needle turns; a window places its labels below it.
    QPointF pivot() const;

signals:
    // After each paint, with the value it showed.
    void painted(int value);
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double radius() const;

    int m_value = 0;
};

} // namespace korvel
