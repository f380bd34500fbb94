#include "ShapeWidget.h"

#include <QPainter>

namespace korvel::wordgames {

ShapeWidget::ShapeWidget(Kind kind, const QColor& color, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(rect()).adjusted(1, 1, -1, -1);
    switch (m_kind) {
    case Kind::Bar:
        p.fillRect(rect(), m_color);
        break;
    case Kind::RectOutline:
        p.setPen(QPen(m_color, 2));
        p.drawRect(outline);
        break;
    case Kind::OvalOutline:
        p.setPen(QPen(m_color, 2));
        p.drawEllipse(outline);
        break;
    case Kind::FilledOval:
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(rect()));
        break;
    }
}

} // namespace korvel::wordgames
