#include "Frame3D.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/TextPicture.h"

namespace korvel {

namespace {
// The caption starts a little way in from the frame's left edge, with a small gap in the border
// line on either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;
} // namespace

Frame3D::Frame3D(QWidget* parent) : QGroupBox(parent) {}

Frame3D::Frame3D(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void Frame3D::setForeColor(const QColor& color)
{
    // The disabled look stays the palette's, so a frame that cannot be used looks it.
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, color);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(pal);
}

QColor Frame3D::foreColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

const QPixmap& Frame3D::captionPicture() const
{
    const QColor color = isEnabled() ? palette().color(QPalette::WindowText)
                                     : palette().color(QPalette::Disabled, QPalette::WindowText);
    // setTitle() sends no event, so the caption is compared here; a font change drops the key.
    const qreal ratio = devicePixelRatioF();
    if (!m_fontKey.isEmpty() && m_captionTitle == title() && m_captionColor == color &&
        m_captionRatio == ratio)
        return m_caption;
    if (m_fontKey.isEmpty())
        m_fontKey = font().key();
    m_captionTitle = title();
    m_captionColor = color;
    m_captionRatio = ratio;
    m_caption = textPicture(m_captionTitle, font(), m_fontKey, color, Qt::TextShowMnemonic, ratio);
    return m_caption;
}

QRect Frame3D::captionRect() const
{
    const QPixmap& picture = captionPicture();
    if (picture.isNull())
        return {};
    const QSize size = picture.deviceIndependentSize().toSize();
    // In from the left where the frame is wide enough, never past its right edge.
    const int x = std::max(0, std::min(kCaptionIndent, width() - size.width()));
    return QRect(QPoint(x, 0), size);
}

int Frame3D::borderTop() const
{
    // Through the middle of the caption's line, and above the controls inside in any case.
    const int middle = fontMetrics().height() / 2;
    return std::max(0, std::min(middle, contentsRect().top() - 2));
}

void Frame3D::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int top = borderTop();
    const int h = height() - top;
    if (w < 4 || h < 4)
        return;
    const QRect caption = captionRect();
    const int gapLeft = caption.isEmpty() ? w : caption.left() - kCaptionGap;
    const int gapRight = caption.isEmpty() ? w : caption.right() + 1 + kCaptionGap;

    // An etched border: a sunken ring outside a raised one, in solid one-pixel strips, which
    // are the painter's cheapest path.
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    auto topEdge = [&](int x0, int x1, int y, const QColor& color) {
        if (gapLeft > x0)
            p.fillRect(x0, y, std::min(gapLeft, x1) - x0, 1, color);
        if (gapRight < x1)
            p.fillRect(std::max(gapRight, x0), y, x1 - std::max(gapRight, x0), 1, color);
    };
    topEdge(0, w - 1, top, shadow);
    p.fillRect(0, top, 1, h - 1, shadow);
    p.fillRect(0, top + h - 1, w, 1, light);
    p.fillRect(w - 1, top, 1, h, light);
    topEdge(1, w - 2, top + 1, light);
    p.fillRect(1, top + 1, 1, h - 3, light);
    p.fillRect(1, top + h - 2, w - 2, 1, shadow);
    p.fillRect(w - 2, top + 1, 1, h - 2, shadow);

    if (!caption.isEmpty())
        p.drawPixmap(caption.topLeft(), captionPicture());
}

void Frame3D::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_fontKey.clear();
    QGroupBox::changeEvent(event);
}

void Frame3D::mouseReleaseEvent(QMouseEvent* event)
{
    QGroupBox::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->position().toPoint());
}

} // namespace korvel
