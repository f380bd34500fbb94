#pragma once

#include <QColor>
#include <QWidget>

namespace korvel::wordgames {

// One of the window's drawn shapes (gallows, figure parts, tombstone): an outline or a filled
// rectangle or oval over its whole area, shown and hidden as a unit.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Bar, RectOutline, OvalOutline, FilledOval };
    ShapeWidget(Kind kind, const QColor& color, QWidget* parent);
    Kind kind() const { return m_kind; }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QColor m_color;
};

} // namespace korvel::wordgames
