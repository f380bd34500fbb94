#include "Panel3D.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "widgets/ScreenText.h"

namespace korvel {

namespace {
constexpr int kTextMargin = 2;

// Light on the top and left edges for a raised bevel, dark there for an inset one. Each ring is
// four solid one-pixel strips: a window holds hundreds of panels, and filled rectangles are the
// painter's cheapest path.
void drawBevel(QPainter& p, QRect r, Bevel bevel, int width)
{
    if (bevel == Bevel::None || width <= 0)
        return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}
} // namespace

Panel3D::Panel3D(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    update();
}

QString Panel3D::displayedCaption() const
{
    return screenText(m_caption);
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::setWordWrap(bool on)
{
    m_wordWrap = on;
    update();
}

void Panel3D::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

void Panel3D::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

void Panel3D::setBevelWidth(int px)
{
    m_bevelWidth = qMax(0, px);
    update();
}

void Panel3D::setBorderWidth(int px)
{
    m_borderWidth = qMax(0, px);
    update();
}

void Panel3D::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

QColor Panel3D::backColor() const
{
    return m_backColor ? *m_backColor : palette().color(QPalette::Window);
}

void Panel3D::setForeColor(const QColor& color)
{
    m_foreColor = color;
    update();
}

QColor Panel3D::foreColor() const
{
    return m_foreColor ? *m_foreColor : palette().color(QPalette::WindowText);
}

void Panel3D::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

void Panel3D::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void Panel3D::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void Panel3D::setFloodType(Flood type)
{
    m_floodType = type;
    update();
}

void Panel3D::setFloodPercent(int percent)
{
    m_floodPercent = qBound(0, percent, 100);
    update();
}

void Panel3D::setFloodColor(const QColor& color)
{
    m_floodColor = color;
    update();
}

void Panel3D::setFloodShowPercent(bool on)
{
    m_floodShowPercent = on;
    update();
}

QRect Panel3D::innerRect() const
{
    int inset = 0;
    if (m_bevelOuter != Bevel::None)
        inset += m_bevelWidth;
    if (m_bevelInner != Bevel::None)
        inset += m_borderWidth + m_bevelWidth;
    return rect().adjusted(inset, inset, -inset, -inset);
}

int Panel3D::textFlags() const
{
    int flags = int(m_alignment);
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_floodType == Flood::None && !m_caption.isEmpty()) {
        const QPixmap picture = captionedPicture();
        if (!picture.isNull()) {
            p.drawPixmap(0, 0, picture);
            return;
        }
    }
    paintPanel(p);
}

QPixmap Panel3D::captionedPicture() const
{
    // Laying out a caption costs more than the rest of the panel (large type is drawn outline by
    // outline), and windows show the same captioned panels each time they open: each look is
    // drawn once, with the same painting as the panel itself, and kept in the application's
    // bounded picture cache. Huge or translucent panels and scaled screens draw directly.
    const QColor back = backColor();
    constexpr int kLargestCachedArea = 1024 * 768;
    if (back.alpha() != 255 || devicePixelRatioF() != 1.0 ||
        width() * height() > kLargestCachedArea || width() <= 0 || height() <= 0)
        return {};
    const QColor textColor =
        isEnabled() ? foreColor() : palette().color(QPalette::Disabled, QPalette::WindowText);
    const QMargins m = contentsMargins();
    QString key = QStringLiteral("Panel3D");
    for (const qint64 part :
         {qint64(width()), qint64(height()), qint64(back.rgba()), qint64(textColor.rgba()),
          qint64(textFlags()), qint64(m_bevelOuter), qint64(m_bevelInner), qint64(m_bevelWidth),
          qint64(m_borderWidth), qint64(m.left()), qint64(m.top()), qint64(m.right()),
          qint64(m.bottom()), qint64(layoutDirection())})
        key += QLatin1Char('|') + QString::number(part);
    key += QLatin1Char('|') + font().key() + QLatin1Char('|') + m_caption;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(size());
    {
        QPainter p(&picture);
        p.setLayoutDirection(layoutDirection());
        paintPanel(p);
    }
    QPixmapCache::insert(key, picture);
    return picture;
}

void Panel3D::paintPanel(QPainter& p) const
{
    p.fillRect(rect(), backColor());

    QRect r = rect();
    drawBevel(p, r, m_bevelOuter, m_bevelWidth);
    if (m_bevelOuter != Bevel::None)
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    if (m_bevelInner != Bevel::None) {
        r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
        drawBevel(p, r, m_bevelInner, m_bevelWidth);
        r.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }

    if (m_floodType == Flood::None && m_caption.isEmpty())
        return; // most panels are plain frames, and laying out no text is not free

    const QColor textColor =
        isEnabled() ? foreColor() : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setFont(font());

    if (m_floodType == Flood::None) {
        p.setPen(textColor);
        const QRect textRect =
            r.marginsRemoved(contentsMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
        p.drawText(textRect, textFlags(), displayedCaption());
        return;
    }

    QRect filled = r;
    const double part = m_floodPercent / 100.0;
    switch (m_floodType) {
    case Flood::LeftToRight:
        filled.setWidth(int(r.width() * part));
        break;
    case Flood::RightToLeft:
        filled.setLeft(r.right() + 1 - int(r.width() * part));
        break;
    case Flood::TopToBottom:
        filled.setHeight(int(r.height() * part));
        break;
    case Flood::BottomToTop:
        filled.setTop(r.bottom() + 1 - int(r.height() * part));
        break;
    case Flood::None:
        break;
    }
    p.fillRect(filled, m_floodColor);
    if (!m_floodShowPercent)
        return;
    // The figure is drawn twice, clipped: in the text colour over the empty part and in the panel
    // colour over the filled part, so it stays readable wherever the fill edge crosses it.
    const QString percent = QString::number(m_floodPercent) + QLatin1Char('%');
    p.setClipRect(r);
    p.setPen(textColor);
    p.drawText(r, Qt::AlignCenter, percent);
    p.setClipRect(filled);
    p.setPen(backColor());
    p.drawText(r, Qt::AlignCenter, percent);
}

void Panel3D::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressedLeft = true;
    emit mouseDown(event->button(), event->position().toPoint());
}

void Panel3D::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && m_pressedLeft &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressedLeft = false;
    emit mouseUp(event->button(), event->position().toPoint());
    if (click)
        emit clicked();
}

void Panel3D::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click clicks the panel once: its second left press starts no click.
    if (event->button() != Qt::LeftButton)
        mousePressEvent(event);
}

void Panel3D::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace korvel
