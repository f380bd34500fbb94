/*
 * Draws a dark rounded plate behind the text of result panels, buttons and labels when their text
 * colour reads poorly on their surface. Each control's plateRect returns an empty rect when it is
 * disabled, has no text or already reaches ReadableContrast, and otherwise the text's measured
 * bounds padded by plateAround. Each paintEvent then lays the plate down and puts the text over
 * it. ResultLabel has no back colour of its own, so setSurfaceColor supplies the colour it is
 * checked against.
 */
#include "ResultControls.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "platform/Colors.h"

namespace korvel::history {

namespace {

// Matches the panel's own caption inset.
constexpr int kPanelTextMargin = 2;

// The plate: the text's bounds with a little room around the letters, kept inside the control.
QRect plateAround(const QRect& text, const QFontMetrics& metrics, const QRect& within)
{
    // Pads by half an average character across (at least 3 pixels) and half the descent down (at
    // least 1); an average width of 8 and a descent of 4 give 4 and 2.
    const int across = qMax(3, metrics.averageCharWidth() / 2);
    const int down = qMax(1, metrics.descent() / 2);
    return text.adjusted(-across, -down, across, down).intersected(within);
}

void drawPlate(QPainter& p, const QRect& plate)
{
    // Saving and restoring keeps the antialiasing, empty pen and brush from reaching the text
    // drawn after the plate.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(resultPlateColor());
    p.drawRoundedRect(QRectF(plate), 3, 3);
    p.restore();
}

bool readsPoorly(const QColor& text, const QColor& surface)
{
    return contrastRatio(text, surface) < ReadableContrast;
}

} // namespace

QColor resultPlateColor()
{
    return QColor(0x1e, 0x2a, 0x3a); // a dark slate, on which yellow reads at about 13 : 1
}

// ---- ResultPanel ---------------------------------------------------------------------------

QRect ResultPanel::textRect() const
{
    return innerRect()
        .marginsRemoved(contentsMargins())
        .adjusted(kPanelTextMargin, 0, -kPanelTextMargin, 0);
}

int ResultPanel::textFlags() const
{
    return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
}

QRect ResultPanel::plateRect() const
{
    if (!isEnabled() || caption().isEmpty() || floodType() != Flood::None ||
        !readsPoorly(foreColor(), backColor()))
        return {};
    // Measures with the same rect, flags and caption that paintEvent draws with, so the plate lies
    // under the drawn text.
    const QRect text = fontMetrics().boundingRect(textRect(), textFlags(), displayedCaption());
    return plateAround(text, fontMetrics(), innerRect().adjusted(1, 1, -1, -1));
}

void ResultPanel::paintEvent(QPaintEvent* event)
{
    // The base draws the panel and its caption first; the caption is drawn again below because the
    // plate covers the first one.
    Panel3D::paintEvent(event);
    const QRect plate = plateRect();
    if (plate.isEmpty())
        return;
    QPainter p(this);
    drawPlate(p, plate);
    p.setFont(font());
    p.setPen(foreColor());
    p.drawText(textRect(), textFlags(), displayedCaption());
}

// ---- ResultButton --------------------------------------------------------------------------

QRect ResultButton::plateRect() const
{
    if (!isEnabled() || text().isEmpty() || !readsPoorly(foreColor(), backColor()))
        return {};
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Measured inside the style's contents rect, so the plate centres where the style puts the
    // label.
    const QRect text =
        fontMetrics().boundingRect(contents, Qt::AlignCenter | Qt::TextShowMnemonic, option.text);
    return plateAround(text, fontMetrics(), contents);
}

void ResultButton::paintEvent(QPaintEvent* event)
{
    const QRect plate = plateRect();
    if (plate.isEmpty()) {
        Command3D::paintEvent(event);
        return;
    }
    // The button as the style draws it, with the plate between its face and its caption.
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Bevel, then plate, then label: the plate must sit between the face and the caption.
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    drawPlate(p, plate);
    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.drawControl(QStyle::CE_PushButtonLabel, label);
    // The focus frame comes last so the plate cannot hide it.
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ---- ResultLabel ---------------------------------------------------------------------------

void ResultLabel::setSurfaceColor(const QColor& color)
{
    m_surface = color;
    // The plate decision depends on the surface, so the label repaints.
    update();
}

QRect ResultLabel::plateRect() const
{
    if (!isEnabled() || text().isEmpty() ||
        !readsPoorly(palette().color(QPalette::WindowText), m_surface))
        return {};
    const QRect shown = fontMetrics().boundingRect(contentsRect(), int(alignment()), text());
    return plateAround(shown, fontMetrics(), rect());
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    // The plate goes down before QLabel paints, leaving the text on top.
    if (const QRect plate = plateRect(); !plate.isEmpty()) {
        QPainter p(this);
        drawPlate(p, plate);
    }
    QLabel::paintEvent(event);
}

} // namespace korvel::history
