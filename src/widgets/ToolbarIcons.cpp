#include "ToolbarIcons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <iterator>

namespace korvel {

namespace {
// Every glyph is laid out in one font at one size and scaled onto its tile: each further size of a
// font costs the font system a new engine, which took longer than drawing all the tiles.
constexpr int kGlyphDesignPx = 48;

// The rounded tile without its glyph, drawn once per colour and size: the launcher's many
// pictures share a handful of colours.
QPixmap tileBackground(const QColor& tile, int size)
{
    static QHash<QPair<QRgb, int>, QPixmap> drawnTiles;
    if (drawnTiles.isEmpty())
        qAddPostRoutine([] { drawnTiles.clear(); });
    const QPair<QRgb, int> key(tile.rgba(), size);
    auto found = drawnTiles.constFind(key);
    if (found != drawnTiles.constEnd())
        return *found;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size / 24.0;
    QLinearGradient fill(0, 0, 0, size);
    fill.setColorAt(0, tile.lighter(135));
    fill.setColorAt(1, tile.darker(115));
    p.setPen(QPen(tile.darker(160), m));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1 * m, 1 * m, 22 * m, 22 * m), 4 * m, 4 * m);
    p.end();
    drawnTiles.insert(key, pixmap);
    return pixmap;
}
} // namespace

QPixmap drawToolbarTile(const QString& glyph, const QColor& tile, int size)
{
    QPixmap pixmap = tileBackground(tile, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = size / 24.0;

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(kGlyphDesignPx);
    const int glyphPx = int((glyph.size() <= 1 ? 15 : glyph.size() == 2 ? 11 : 8) * m);
    const qreal scale = qreal(glyphPx) / kGlyphDesignPx;
    const QFontMetricsF metrics(font, &pixmap);
    // Centred on its advance and on its line, ascent over descent.
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(
        QPointF(-metrics.horizontalAdvance(glyph) / 2, (metrics.ascent() - metrics.descent()) / 2),
        glyph);
    p.end();
    return pixmap;
}

namespace {
const int kTileSizes[] = {16, 24, 32, 48};

// The tile's size a request is served from: the smallest at least as large, else the largest.
int tileSizeFor(const QSize& wanted)
{
    const int area = wanted.width() * wanted.height();
    for (int size : kTileSizes) {
        if (size * size >= area)
            return size;
    }
    return kTileSizes[std::size(kTileSizes) - 1];
}

// Draws each size of the picture when it is first asked for: a toolbar shows one size of each
// button, and the launcher's many buttons come with every framed window. The drawn sizes go into
// an ordinary icon, which scales them and makes the disabled and selected looks as before.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(QString glyph, QColor tile) : m_glyph(std::move(glyph)), m_tile(tile) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("korvel-drawn"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn(size).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int tile = tileSizeFor(size);
        return QSize(tile, tile).scaled(size.boundedTo(QSize(tile, tile)), Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (int size : kTileSizes)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }
    bool isNull() override { return false; }

private:
    const QIcon& drawn(const QSize& wanted)
    {
        const int size = tileSizeFor(wanted);
        if (!m_drawnSizes.contains(size)) {
            m_drawnSizes.append(size);
            m_icon.addPixmap(drawToolbarTile(m_glyph, m_tile, size));
        }
        return m_icon;
    }

    QString m_glyph;
    QColor m_tile;
    QIcon m_icon;
    QList<int> m_drawnSizes;
};
} // namespace

QIcon drawnToolbarIcon(const QString& glyph, const QColor& tile)
{
    // Every framed window asks for the launcher's and the side toolbars' pictures again: one icon
    // per picture serves them all, and goes with the application.
    static QHash<QString, QIcon> drawnIcons;
    if (drawnIcons.isEmpty())
        qAddPostRoutine([] { drawnIcons.clear(); });
    const QString key = glyph + QLatin1Char('/') + tile.name(QColor::HexArgb);
    auto found = drawnIcons.constFind(key);
    if (found == drawnIcons.constEnd())
        found = drawnIcons.insert(key, QIcon(new DrawnIconEngine(glyph, tile)));
    return *found;
}

QIcon ToolbarPictureStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                        const QWidget* widget) const
{
    // Looked up in the icon theme each time otherwise, and windows ask again whenever they open
    // (toolbar extensions, calendar arrows). These pictures differ by layout direction and theme
    // only; the others may depend on the widget and are the style's own as they stand.
    switch (picture) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
    case SP_ArrowUp:
    case SP_ArrowDown:
    case SP_ArrowLeft:
    case SP_ArrowRight:
    case SP_ArrowBack:
    case SP_ArrowForward:
        break;
    default:
        return QProxyStyle::standardIcon(picture, option, widget);
    }
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft
                                    : QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString key = QString::number(int(picture) * 2 + (rightToLeft ? 1 : 0)) +
                        QLatin1Char('|') + QIcon::themeName();
    auto found = m_pictures.constFind(key);
    if (found == m_pictures.constEnd())
        found = m_pictures.insert(key, QProxyStyle::standardIcon(picture, option, widget));
    return *found;
}

void useToolbarPictureStyle()
{
    QApplication::setStyle(new ToolbarPictureStyle);
}

} // namespace korvel
