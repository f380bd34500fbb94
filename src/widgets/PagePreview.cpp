#include "PagePreview.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/PrintModule.h"

namespace korvel {

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPixel = 15;
constexpr int kUnbounded = 1 << 24;

QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

PagePreview::PagePreview(QWidget* parent)
    : QWidget(parent), m_layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())
{
    m_font.setPointSizeF(12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

PagePreview::~PagePreview() = default;

void PagePreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Made when first seen: the print module is loaded with it, and a window that never shows
    // its page never loads it.
    if (m_view)
        return;
    if (const PrintModule* module = printModule()) {
        m_view = module->pagePreview(this, m_layout, [this](QPainter& painter, double dotsPerTwip) {
            render(painter, dotsPerTwip, m_guideLines);
        });
        layout()->addWidget(m_view->widget());
        m_view->widget()->show();
        setZoom(m_zoom);
    }
}

QWidget* PagePreview::previewWidget() const
{
    return m_view ? m_view->widget() : nullptr;
}

void PagePreview::updatePreview()
{
    if (m_view)
        m_view->updatePreview();
}

void PagePreview::startDoc()
{
    m_building.clear();
}

void PagePreview::endDoc()
{
    m_paragraphs = m_building;
    m_hasPage = true;
    updatePreview();
}

void PagePreview::setTextFont(const QFont& font)
{
    m_font = font;
}

QPageLayout PagePreview::pageLayout() const
{
    QPageLayout layout = m_layout;
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(m_margins / kTwipsPerPoint);
    return layout;
}

void PagePreview::setPageLayout(const QPageLayout& layout)
{
    m_layout = layout;
    m_margins = layout.margins(QPageLayout::Point) * kTwipsPerPoint;
    m_layout.setMinimumMargins(QMarginsF());
    m_layout.setMargins(QMarginsF());
    if (m_view)
        m_view->setPageLayout(m_layout);
}

void PagePreview::setOrientation(QPageLayout::Orientation orientation)
{
    QPageLayout layout = pageLayout();
    layout.setOrientation(orientation);
    setPageLayout(layout);
}

double PagePreview::pageWidth() const
{
    return m_layout.fullRectPoints().width() * kTwipsPerPoint;
}

double PagePreview::pageHeight() const
{
    return m_layout.fullRectPoints().height() * kTwipsPerPoint;
}

void PagePreview::setMargins(double left, double top, double right, double bottom)
{
    m_margins = QMarginsF(left, top, right, bottom);
    updatePreview();
}

QFont PagePreview::deviceFont(const QFont& font) const
{
    // Laid out in twips: one pixel of this font is one twip of the page.
    QFont twips = font;
    twips.setPixelSize(std::max(1, qRound(font.pointSizeF() * kTwipsPerPoint)));
    return twips;
}

double PagePreview::wrapWidth() const
{
    return std::max(1.0, pageWidth() - m_margins.right() - std::max(m_x, 0.0));
}

double PagePreview::textWidth(const QString& text) const
{
    return QFontMetricsF(deviceFont(m_font)).horizontalAdvance(text);
}

double PagePreview::paragraphHeight(const QString& text) const
{
    const QFontMetricsF metrics(deviceFont(m_font));
    const double width = std::max(1.0, pageWidth() - m_margins.left() - m_margins.right());
    double height = 0;
    for (const QString& line : withLineFeeds(text).split(QChar(10))) {
        height += line.isEmpty() ? metrics.lineSpacing()
                                 : metrics
                                       .boundingRect(QRectF(0, 0, width, kUnbounded),
                                                     Qt::TextWordWrap | Qt::AlignLeft, line)
                                       .height();
    }
    return height;
}

void PagePreview::addParagraph(const QString& text)
{
    const QFontMetricsF metrics(deviceFont(m_font));
    const QString lines = withLineFeeds(text);
    const double width = wrapWidth();
    double height = lines.isEmpty() ? metrics.lineSpacing()
                                    : metrics
                                          .boundingRect(QRectF(0, 0, width, kUnbounded),
                                                        Qt::TextWordWrap | Qt::AlignLeft, lines)
                                          .height();
    m_building.append({lines, QRectF(m_x, m_y, width, height), m_font, m_color});
    m_x = m_margins.left();
    m_y += height;
}

void PagePreview::setGuideLines(bool shown)
{
    m_guideLines = shown;
    updatePreview();
}

void PagePreview::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    if (!m_view)
        return;
    if (zoom == PageWidth)
        m_view->fitToWidth();
    else
        m_view->fitInView();
}

void PagePreview::render(QPainter& painter, double dotsPerTwip, bool withGuideLines) const
{
    painter.save();
    painter.scale(dotsPerTwip, dotsPerTwip);
    if (withGuideLines) {
        QPen pen(QColor(0x80, 0x80, 0x80), 0, Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_margins.left(), m_margins.top(),
                                pageWidth() - m_margins.left() - m_margins.right(),
                                pageHeight() - m_margins.top() - m_margins.bottom()));
    }
    for (const Paragraph& p : m_paragraphs) {
        if (p.text.isEmpty())
            continue;
        painter.setFont(deviceFont(p.font));
        painter.setPen(p.color);
        painter.drawText(p.rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, p.text);
    }
    painter.restore();
}

bool PagePreview::printTo(QPagedPaintDevice& printer) const
{
    printer.setPageLayout(m_layout);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    render(painter, printer.logicalDpiX() / kTwipsPerInch, false);
    return painter.end();
}

QImage PagePreview::pageImage() const
{
    if (!m_hasPage)
        return {};
    QImage image(qRound(pageWidth() / kTwipsPerPixel), qRound(pageHeight() / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    render(painter, 1 / kTwipsPerPixel, false);
    return image;
}

} // namespace korvel
