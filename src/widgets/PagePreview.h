#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace korvel {

class PagePreviewView;

// One printed page built in twips from the top left corner of the paper: a font and a text
// colour, a current position, margins, paragraphs that wrap inside the margins and move the
// position to the next line, and the page's orientation. The page is shown in an embedded print
// preview (whole page or page width), drawn onto a printer to print, and onto an image to copy.
// Guide lines (the margins, dashed) are drawn in the preview only. The preview itself comes from
// the print module when the page is first shown.
class PagePreview : public QWidget {
    Q_OBJECT

public:
    // One paragraph as it lies on the page.
    struct Paragraph {
        QString text;
        QRectF rect; // twips
        QFont font;  // sized in points
        QColor color;
    };
    enum Zoom { WholePage = 3, PageWidth = 4 };
    static constexpr double kDefaultMargin = 1440;

    explicit PagePreview(QWidget* parent = nullptr);
    ~PagePreview() override;

    void startDoc();
    // The page is complete: the preview shows it.
    void endDoc();
    const QList<Paragraph>& paragraphs() const { return m_paragraphs; }
    // True once a page has been ended.
    bool hasPage() const { return m_hasPage; }

    void setTextFont(const QFont& font); // sized in points
    QFont textFont() const { return m_font; }
    void setTextColor(const QColor& color) { m_color = color; }
    QColor textColor() const { return m_color; }

    // The paper, its orientation and the margins (in points).
    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout& layout);
    QPageLayout::Orientation orientation() const { return m_layout.orientation(); }
    void setOrientation(QPageLayout::Orientation orientation);
    double pageWidth() const;
    double pageHeight() const;

    double marginLeft() const { return m_margins.left(); }
    double marginTop() const { return m_margins.top(); }
    double marginRight() const { return m_margins.right(); }
    double marginBottom() const { return m_margins.bottom(); }
    void setMargins(double left, double top, double right, double bottom);

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double twips) { m_x = twips; }
    void setCurrentY(double twips) { m_y = twips; }

    // Width of one line of text in the current font, twips.
    double textWidth(const QString& text) const;
    // Height of the text laid out as one paragraph between the margins, twips; CR or LF break
    // lines, an empty line is one line high.
    double paragraphHeight(const QString& text) const;
    // Puts the text at the current position as one paragraph (wrapping before the right
    // margin); the position moves to the start of the line below it.
    void addParagraph(const QString& text);

    void setGuideLines(bool shown);
    bool guideLines() const { return m_guideLines; }
    void setZoom(Zoom zoom);
    Zoom zoom() const { return m_zoom; }
    // The preview, once the page has been shown and the print module loaded; else null.
    QWidget* previewWidget() const;

    // Draws the page as last ended onto a printer set to full page, in the page's layout.
    bool printTo(QPagedPaintDevice& printer) const;
    // The page as last ended at screen resolution (15 twips a pixel), on white, without guides;
    // a null image before the first page.
    QImage pageImage() const;
    // Draws the page as last ended with `painter` scaled to `dotsPerTwip`.
    void render(QPainter& painter, double dotsPerTwip, bool withGuideLines) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFont deviceFont(const QFont& font) const;
    void updatePreview();
    double wrapWidth() const;

    QPageLayout m_layout;
    QMarginsF m_margins{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    QFont m_font;
    QColor m_color = Qt::black;
    double m_x = 0;
    double m_y = 0;
    bool m_guideLines = false;
    bool m_hasPage = false;
    Zoom m_zoom = WholePage;
    QList<Paragraph> m_building;
    QList<Paragraph> m_paragraphs;
    std::unique_ptr<PagePreviewView> m_view;
};

} // namespace korvel
