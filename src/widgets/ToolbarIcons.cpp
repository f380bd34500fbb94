#include "ToolbarIcons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QStyleOption>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace korvel {

namespace {
// How far, in parts of the letters' size, the second fill that makes them bold lies to the side.
constexpr qreal kBoldShift = 0.05;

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

namespace {
// Symbols are drawn as shapes on the tile's 24-unit grid; letters and digits come from the face
// the windows' captions already use, so the pictures open no font file of their own.
using SymbolPainter = void (*)(QPainter&);

void polyline(QPainter& p, std::initializer_list<QPointF> points)
{
    p.drawPolyline(std::data(points), int(points.size()));
}

void arrowHead(QPainter& p, QPointF tip, QPointF back, qreal half)
{
    const QPointF along = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
    const QPointF across(-along.y(), along.x());
    polyline(p, {tip - along * half + across * half, tip, tip - along * half - across * half});
}

void house(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{7.5, 17}, {7.5, 11.5}, {12, 7}, {16.5, 11.5}, {16.5, 17}}));
}
void heavyCross(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(10.4, 6.5, 3.2, 11));
    p.drawRect(QRectF(6.5, 10.4, 11, 3.2));
}
void flag(QPainter& p)
{
    p.drawLine(QPointF(8.5, 6.5), QPointF(8.5, 18));
    p.drawPolygon(QPolygonF({{8.5, 6.5}, {16.5, 6.5}, {14.5, 9.5}, {16.5, 12.5}, {8.5, 12.5}}));
}
void smile(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 6, 6);
    p.drawArc(QRectF(9, 9, 6, 5.5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(10, 10.3), 0.9, 0.9);
    p.drawEllipse(QPointF(14, 10.3), 0.9, 0.9);
}
void note(QPainter& p)
{
    p.drawLine(QPointF(12.6, 16), QPointF(12.6, 6.5));
    QPainterPath tail(QPointF(12.6, 6.5));
    tail.cubicTo(QPointF(13, 9), QPointF(16.5, 9), QPointF(15.5, 12.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.save();
    p.translate(10.4, 16.2);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 2.5, 1.8);
    p.restore();
}
void cross(QPainter& p)
{
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}
void hatchedSquare(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    const QRectF box(7, 7, 10, 10);
    p.save();
    p.setClipRect(box);
    p.setPen(QPen(Qt::white, 1));
    for (qreal d = -7; d <= 7; d += 2.5)
        p.drawLine(QPointF(7 + d, 7), QPointF(17 + d, 17));
    p.restore();
    p.drawRect(box);
}
void framedSquare(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(7, 7, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.6, 9.6, 4.8, 4.8));
}
void arrowToCorner(QPainter& p)
{
    polyline(p, {{17, 9}, {17, 17}, {9, 17}});
    p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    arrowHead(p, {14.5, 14.5}, {7.5, 7.5}, 3.5);
}
void threeBars(QPainter& p)
{
    p.setPen(Qt::NoPen);
    for (qreal y : {7.5, 11.2, 14.9})
        p.drawRect(QRectF(7, y, 10, 1.7));
}
void upDownArrows(QPainter& p)
{
    p.drawLine(QPointF(9.5, 17.5), QPointF(9.5, 7));
    arrowHead(p, {9.5, 7}, {9.5, 17.5}, 3);
    p.drawLine(QPointF(14.5, 6.5), QPointF(14.5, 17));
    arrowHead(p, {14.5, 17}, {14.5, 6.5}, 3);
}
void doubleArrow(QPainter& p)
{
    p.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(8.5, 10.6), QPointF(15.5, 10.6));
    p.drawLine(QPointF(8.5, 13.4), QPointF(15.5, 13.4));
    polyline(p, {{10.2, 8.2}, {6.4, 12}, {10.2, 15.8}});
    polyline(p, {{13.8, 8.2}, {17.6, 12}, {13.8, 15.8}});
}
void checkMark(QPainter& p)
{
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    polyline(p, {{7, 12.5}, {10.5, 16}, {17, 7.5}});
}

struct Symbol {
    char16_t code;
    SymbolPainter paint;
};
constexpr Symbol kSymbols[] = {
    {u'\u2302', house},         {u'\u271a', heavyCross},   {u'\u2691', flag},
    {u'\u263a', smile},         {u'\u266a', note},         {u'\u2715', cross},
    {u'\u25a7', hatchedSquare}, {u'\u25a3', framedSquare}, {u'\u21f2', arrowToCorner},
    {u'\u2630', threeBars},     {u'\u21c5', upDownArrows}, {u'\u21d4', doubleArrow},
    {u'\u2713', checkMark},
};

SymbolPainter symbolFor(const QString& glyph)
{
    if (glyph.size() != 1)
        return nullptr;
    for (const Symbol& symbol : kSymbols) {
        if (glyph.at(0).unicode() == symbol.code)
            return symbol.paint;
    }
    return nullptr;
}

// The application's face at the size the captions use: every tile's letters are its outlines,
// scaled. Another size or face would cost the font system a new engine, and outlines read
// straight from the face need no text layout.
const QRawFont& letterFace()
{
    static QRawFont face;
    if (!face.isValid()) {
        face = QRawFont::fromFont(QGuiApplication::font());
        qAddPostRoutine([] { face = QRawFont(); });
    }
    return face;
}

// Each letter's outline is read once: reading one costs more than filling it.
QPainterPath letterOutline(quint32 index)
{
    static QHash<quint32, QPainterPath> outlines;
    if (outlines.isEmpty())
        qAddPostRoutine([] { outlines.clear(); });
    auto found = outlines.constFind(index);
    if (found == outlines.constEnd())
        found = outlines.insert(index, letterFace().pathForGlyph(index));
    return *found;
}

void drawLetters(QPainter& p, const QString& glyph, int size)
{
    const QRawFont& face = letterFace();
    const QList<quint32> indexes = face.glyphIndexesForString(glyph);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(indexes);
    QPainterPath outline;
    qreal x = 0;
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        outline.addPath(letterOutline(indexes.at(i)).translated(x, 0));
        x += advances.value(i).x();
    }
    // Centred on its advance and on its line, ascent over descent, as a caption sits.
    outline.translate(-x / 2, (face.ascent() - face.descent()) / 2);
    const qreal m = size / 24.0;
    const int glyphPx = int((glyph.size() <= 1 ? 15 : glyph.size() == 2 ? 11 : 8) * m);
    const qreal scale = glyphPx / face.pixelSize();
    p.translate(size / 2.0, size / 2.0);
    p.scale(scale, scale);
    // The face's regular weight, made bold by a second copy a little to the side, in one fill.
    outline.setFillRule(Qt::WindingFill);
    outline.addPath(outline.translated(face.pixelSize() * kBoldShift, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(outline);
}
} // namespace

QPixmap drawToolbarTile(const QString& glyph, const QColor& tile, int size)
{
    QPixmap pixmap = tileBackground(tile, size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (SymbolPainter paint = symbolFor(glyph)) {
        p.scale(size / 24.0, size / 24.0);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        paint(p);
    } else {
        drawLetters(p, glyph, size);
    }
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
