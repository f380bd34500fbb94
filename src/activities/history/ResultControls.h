#pragma once

#include <QColor>
#include <QLabel>

#include "widgets/Command3D.h"
#include "widgets/Panel3D.h"

class QPainter;

namespace korvel::history {

// Text that reaches this ratio against its surface reads well enough as it stands.
inline constexpr double ReadableContrast = 3.0;

// The dark plate a result text stands on where its colour reads poorly on its surface: the
// yellow of a near answer on the light face colour.
QColor resultPlateColor();

// The result displays of the church history window. Each shows its text in the colour the play
// gives it; where that colour does not stand out from the surface, the text is drawn on a dark
// plate, so that "Very Close!" reads as well as the other results.
class ResultPanel : public Panel3D {
    Q_OBJECT
public:
    using Panel3D::Panel3D;
    // Where the text stands on its plate; empty while it needs none.
    QRect plateRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
    int textFlags() const;
};

class ResultButton : public Command3D {
    Q_OBJECT
public:
    using Command3D::Command3D;
    QRect plateRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption drawn straight on a panel's surface, as the labels under the percentage bars are.
class ResultLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The colour of what the label stands on.
    void setSurfaceColor(const QColor& color);
    QRect plateRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_surface = Qt::white;
};

} // namespace korvel::history
