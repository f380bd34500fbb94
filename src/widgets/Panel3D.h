#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <optional>

namespace korvel {

enum class Bevel { None, Raised, Inset };

// The 3-D panel: a captioned surface with an outer and an inner bevel, which doubles as a flood
// gauge. It paints itself, so a window can colour, underline or fill it.
// A caption's CR (character 13) is a line break; "&" is shown as it stands. The caption keeps
// clear of the widget's contents margins.
class Panel3D : public QWidget {
    Q_OBJECT

public:
    enum class Flood { None, LeftToRight, RightToLeft, TopToBottom, BottomToTop };

    explicit Panel3D(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // The caption as painted: CR and CR LF become line feeds.
    QString displayedCaption() const;

    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return m_alignment; }
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wordWrap; }

    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const { return m_bevelOuter; }
    void setBevelInner(Bevel bevel);
    Bevel bevelInner() const { return m_bevelInner; }
    // Widths in pixels: of each bevel, and of the band between the outer and the inner bevel.
    void setBevelWidth(int px);
    int bevelWidth() const { return m_bevelWidth; }
    void setBorderWidth(int px);
    int borderWidth() const { return m_borderWidth; }

    // Unset colours follow the palette (button face, window text).
    void setBackColor(const QColor& color);
    QColor backColor() const;
    void setForeColor(const QColor& color);
    QColor foreColor() const;

    void setFontBold(bool on);
    bool fontBold() const { return font().bold(); }
    void setFontUnderline(bool on);
    bool fontUnderline() const { return font().underline(); }
    void setFontSize(qreal points);

    // The flood gauge: the area inside the bevels is filled to `percent` in the flood colour and
    // the percentage is shown in place of the caption.
    void setFloodType(Flood type);
    Flood floodType() const { return m_floodType; }
    void setFloodPercent(int percent); // clamped to 0..100
    int floodPercent() const { return m_floodPercent; }
    void setFloodColor(const QColor& color);
    QColor floodColor() const { return m_floodColor; }
    void setFloodShowPercent(bool on);
    bool floodShowPercent() const { return m_floodShowPercent; }

    // The area inside both bevels, where the caption or the gauge is drawn.
    QRect innerRect() const;

signals:
    void clicked();
    void mouseDown(Qt::MouseButton button, const QPoint& pos);
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The panel as paintEvent draws it: background, bevels and caption or flood.
    void paintPanel(QPainter& p) const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int textFlags() const;
    QPixmap captionedPicture() const;

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_wordWrap = false;
    Bevel m_bevelOuter = Bevel::Raised;
    Bevel m_bevelInner = Bevel::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 3;
    std::optional<QColor> m_backColor;
    std::optional<QColor> m_foreColor;
    Flood m_floodType = Flood::None;
    int m_floodPercent = 0;
    QColor m_floodColor = QColor(0, 0, 255);
    bool m_floodShowPercent = true;
    bool m_pressedLeft = false;
};

} // namespace korvel
