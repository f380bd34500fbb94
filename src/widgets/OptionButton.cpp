#include "OptionButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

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
        if (element == PE_IndicatorRadioButton) {
            const QPixmap circle = keptCircle(option, painter, widget);
            if (!circle.isNull()) {
                painter->drawPixmap(option->rect.topLeft(), circle);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    QPixmap keptCircle(const QStyleOption* option, const QPainter* painter,
                       const QWidget* widget) const
    {
        const QSize size = option->rect.size();
        const QPaintDevice* device = painter->device();
        if (size.isEmpty() || size.width() > 64 || size.height() > 64 || !device ||
            device->devicePixelRatioF() != 1.0 ||
            painter->transform().type() > QTransform::TxTranslate)
            return {};
        // Keyed on the look itself: the state and every colour the circle may take, so a
        // window's own palette finds the circles another window of the same colours drew.
        QString key = QStringLiteral("OptionCircle|%1|%2x%3|%4")
                          .arg(baseStyle()->name())
                          .arg(size.width())
                          .arg(size.height())
                          .arg(uint(option->state), 0, 16);
        for (const QPalette::ColorRole role :
             {QPalette::Base, QPalette::Window, QPalette::WindowText, QPalette::Text,
              QPalette::Highlight, QPalette::Button, QPalette::ButtonText, QPalette::Light,
              QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
            const QBrush& brush = option->palette.brush(role);
            if (brush.style() != Qt::SolidPattern)
                return {};
            key += QLatin1Char('|') + QString::number(brush.color().rgba(), 16);
        }
        QPixmap circle;
        if (QPixmapCache::find(key, &circle))
            return circle;
        circle = QPixmap(size);
        circle.fill(Qt::transparent);
        {
            QPainter p(&circle);
            QStyleOption at(*option);
            at.rect = QRect(QPoint(0, 0), size);
            QProxyStyle::drawPrimitive(PE_IndicatorRadioButton, &at, &p, widget);
        }
        QPixmapCache::insert(key, circle);
        return circle;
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
