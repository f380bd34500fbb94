#include "OptionButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include "widgets/KeptStylePicture.h"

namespace korvel {

namespace {
// The windows place options at a pitch that leaves a short gap between the circle and the
// caption; the style's wider gap would push a caption onto the next option's circle.
class OptionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The style draws each circle with smoothed outlines and a shaded fill, which costs more than
    // the option's caption; a window shows a dozen circles in two or three looks. Each look is
    // drawn once by the style, kept, and copied after.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto draw = [&](QPainter& p) {
            QProxyStyle::drawPrimitive(element, option, &p, widget);
        };
        if (element == PE_IndicatorRadioButton && option && painter &&
            drawKeptStylePicture(baseStyle()->name(), element, *option, *painter, draw))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

QStyle* optionStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new OptionStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    return style;
}
} // namespace

OptionButton::OptionButton(QWidget* parent) : OptionButton(QString(), parent) {}

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
{
    setStyle(optionStyle());
    // clicked() covers the mouse, the space bar and the arrow keys within a group.
    connect(this, &QAbstractButton::clicked, this, &OptionButton::optionClicked);
}

void OptionButton::select()
{
    setChecked(true);
    emit optionClicked();
}

void OptionButton::setForeColor(const QColor& color)
{
    // The disabled look stays the style's, so a control that cannot be used looks it.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

QColor OptionButton::foreColor() const
{
    return palette().color(QPalette::WindowText);
}

void OptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPoint pos = event->position().toPoint();
    QRadioButton::mouseReleaseEvent(event);
    emit mouseUp(button, pos);
}

} // namespace korvel
