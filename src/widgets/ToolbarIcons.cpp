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

#include "widgets/KeptStylePicture.h"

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
    // The tile's shading from top to bottom as a one-pixel column the brush repeats across: a
    // gradient brush would keep a colour table of its own for every colour and size.
    const QColor top = tile.lighter(135);
    const QColor bottom = tile.darker(115);
    QImage column(1, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        const qreal t = (y + 0.5) / size;
        const auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
        column.setPixel(0, y,
                        qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                             mix(top.blue(), bottom.blue())));
    }
    const QBrush fill(column);
    // The border as a filled band half a unit either side of the tile's edge, not as a stroke.
    p.setPen(Qt::NoPen);
    p.setBrush(tile.darker(160));
    p.drawRoundedRect(QRectF(0.5 * m, 0.5 * m, 23 * m, 23 * m), 4.5 * m, 4.5 * m);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5 * m, 1.5 * m, 21 * m, 21 * m), 3.5 * m, 3.5 * m);
    p.end();
    drawnTiles.insert(key, pixmap);
    return pixmap;
}
} // namespace

namespace {
// Symbols are drawn as shapes on the tile's 24-unit grid; letters and digits come from the face
// the windows' captions already use, so the pictures open no font file of their own.
using SymbolPainter = void (*)(QPainter&);

// The signed area of a path's points, with the sign of its winding.
qreal windingArea(const QPainterPath& path)
{
    qreal area = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element a = path.elementAt(i);
        const QPainterPath::Element b = path.elementAt((i + 1) % path.elementCount());
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// A symbol's strokes as one filled outline: lines with round ends and joins, dots and areas, all
// wound one way so that where they overlap they fill once. Filling outlines keeps the painter's
// stroker, and the angle tables of the maths library it reads, out of the pictures.
class Ink {
public:
    explicit Ink(qreal width) : m_half(width / 2) { m_path.setFillRule(Qt::WindingFill); }

    void line(QPointF a, QPointF b)
    {
        const QPointF along = b - a;
        const qreal length = std::sqrt(QPointF::dotProduct(along, along));
        if (length > 0) {
            const QPointF across = QPointF(-along.y(), along.x()) * (m_half / length);
            add(QPolygonF({a + across, b + across, b - across, a - across}));
        }
        dot(a, m_half, m_half);
        dot(b, m_half, m_half);
    }
    void polyline(std::initializer_list<QPointF> points)
    {
        for (auto p = points.begin(); p + 1 < points.end(); ++p)
            line(*p, *(p + 1));
    }
    void outline(const QPolygonF& corners)
    {
        for (qsizetype i = 0; i < corners.size(); ++i)
            line(corners.at(i), corners.at((i + 1) % corners.size()));
    }
    void area(const QPolygonF& corners) { add(corners); }
    void dot(QPointF centre, qreal rx, qreal ry)
    {
        QPainterPath ellipse;
        ellipse.addEllipse(centre, rx, ry);
        add(ellipse);
    }
    // An ellipse's outline as a band the line's width wide.
    void ring(QPointF centre, qreal rx, qreal ry)
    {
        dot(centre, rx + m_half, ry + m_half);
        QPainterPath inside;
        inside.addEllipse(centre, rx - m_half, ry - m_half);
        m_path.addPath(windingArea(inside) * kWinding > 0 ? inside.toReversed() : inside);
    }
    void fill(QPainter& p) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(m_path);
    }

private:
    // The winding of an ellipse as the path makes it; every other piece is turned to match.
    static inline const qreal kWinding = [] {
        QPainterPath ellipse;
        ellipse.addEllipse(QPointF(0, 0), 1, 1);
        return windingArea(ellipse) < 0 ? -1.0 : 1.0;
    }();

    void add(const QPolygonF& corners)
    {
        QPainterPath piece;
        piece.addPolygon(corners);
        piece.closeSubpath();
        add(piece);
    }
    void add(const QPainterPath& piece)
    {
        m_path.addPath(windingArea(piece) * kWinding < 0 ? piece.toReversed() : piece);
    }

    qreal m_half;
    QPainterPath m_path;
};

// The width of the symbols' lines, in grid units.
constexpr qreal kLine = 1.6;

void arrowHead(Ink& ink, QPointF tip, QPointF back, qreal half)
{
    const QPointF along = tip - back;
    const QPointF unit = along / std::sqrt(QPointF::dotProduct(along, along));
    const QPointF across(-unit.y(), unit.x());
    ink.polyline({tip - unit * half + across * half, tip, tip - unit * half - across * half});
}

void house(QPainter& p)
{
    Ink ink(kLine);
    ink.outline(QPolygonF({{7.5, 17}, {7.5, 11.5}, {12, 7}, {16.5, 11.5}, {16.5, 17}}));
    ink.fill(p);
}
void heavyCross(QPainter& p)
{
    Ink ink(kLine);
    ink.area(QRectF(10.4, 6.5, 3.2, 11));
    ink.area(QRectF(6.5, 10.4, 11, 3.2));
    ink.fill(p);
}
void flag(QPainter& p)
{
    Ink ink(kLine);
    ink.line(QPointF(8.5, 6.5), QPointF(8.5, 18));
    const QPolygonF cloth({{8.5, 6.5}, {16.5, 6.5}, {14.5, 9.5}, {16.5, 12.5}, {8.5, 12.5}});
    ink.area(cloth);
    ink.outline(cloth);
    ink.fill(p);
}
void smile(QPainter& p)
{
    Ink ink(kLine);
    ink.ring(QPointF(12, 12), 6, 6);
    // The mouth: the lower part of an ellipse centred at (12, 11.75), 3 by 2.75, from 200 to 340
    // degrees, through points every 20 degrees (cosine and sine worked out ahead).
    constexpr QPointF kTurns[] = {{-0.93969, -0.34202}, {-0.76604, -0.64279}, {-0.5, -0.86603},
                                  {-0.17365, -0.98481}, {0.17365, -0.98481},  {0.5, -0.86603},
                                  {0.76604, -0.64279},  {0.93969, -0.34202}};
    for (auto t = std::begin(kTurns); t + 1 < std::end(kTurns); ++t) {
        ink.line(QPointF(12 + 3 * t->x(), 11.75 - 2.75 * t->y()),
                 QPointF(12 + 3 * (t + 1)->x(), 11.75 - 2.75 * (t + 1)->y()));
    }
    ink.fill(p);
    p.drawEllipse(QPointF(10, 10.3), 0.9, 0.9);
    p.drawEllipse(QPointF(14, 10.3), 0.9, 0.9);
}
void note(QPainter& p)
{
    Ink ink(kLine);
    ink.line(QPointF(12.6, 16), QPointF(12.6, 6.5));
    // The tail's curve through points along it.
    const QPointF a(12.6, 6.5), b(13, 9), c(16.5, 9), d(15.5, 12.5);
    QPointF last = a;
    for (int i = 1; i <= 8; ++i) {
        const qreal t = i / 8.0, u = 1 - t;
        const QPointF next =
            a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
        ink.line(last, next);
        last = next;
    }
    ink.fill(p);
    // The head, tilted 20 degrees back (cosine and sine worked out ahead).
    p.save();
    p.translate(10.4, 16.2);
    p.setTransform(QTransform(0.93969, -0.34202, 0.34202, 0.93969, 0, 0), true);
    p.drawEllipse(QPointF(0, 0), 2.5, 1.8);
    p.restore();
}
void cross(QPainter& p)
{
    Ink ink(kLine);
    ink.line(QPointF(8, 8), QPointF(16, 16));
    ink.line(QPointF(16, 8), QPointF(8, 16));
    ink.fill(p);
}
void hatchedSquare(QPainter& p)
{
    const QRectF box(7, 7, 10, 10);
    Ink hatch(1);
    for (qreal d = -7; d <= 7; d += 2.5)
        hatch.line(QPointF(7 + d, 7), QPointF(17 + d, 17));
    p.save();
    p.setClipRect(box);
    hatch.fill(p);
    p.restore();
    Ink ink(kLine);
    ink.outline(box);
    ink.fill(p);
}
void framedSquare(QPainter& p)
{
    Ink ink(kLine);
    ink.outline(QRectF(7, 7, 10, 10));
    ink.area(QRectF(9.6, 9.6, 4.8, 4.8));
    ink.fill(p);
}
void arrowToCorner(QPainter& p)
{
    Ink ink(kLine);
    ink.polyline({{17, 9}, {17, 17}, {9, 17}});
    ink.line(QPointF(7.5, 7.5), QPointF(14.5, 14.5));
    arrowHead(ink, {14.5, 14.5}, {7.5, 7.5}, 3.5);
    ink.fill(p);
}
void threeBars(QPainter& p)
{
    Ink ink(kLine);
    for (qreal y : {7.5, 11.2, 14.9})
        ink.area(QRectF(7, y, 10, 1.7));
    ink.fill(p);
}
void upDownArrows(QPainter& p)
{
    Ink ink(kLine);
    ink.line(QPointF(9.5, 17.5), QPointF(9.5, 7));
    arrowHead(ink, {9.5, 7}, {9.5, 17.5}, 3);
    ink.line(QPointF(14.5, 6.5), QPointF(14.5, 17));
    arrowHead(ink, {14.5, 17}, {14.5, 6.5}, 3);
    ink.fill(p);
}
void doubleArrow(QPainter& p)
{
    Ink ink(1.2);
    ink.line(QPointF(8.5, 10.6), QPointF(15.5, 10.6));
    ink.line(QPointF(8.5, 13.4), QPointF(15.5, 13.4));
    ink.polyline({{10.2, 8.2}, {6.4, 12}, {10.2, 15.8}});
    ink.polyline({{13.8, 8.2}, {17.6, 12}, {13.8, 15.8}});
    ink.fill(p);
}
void checkMark(QPainter& p)
{
    Ink ink(2.2);
    ink.polyline({{7, 12.5}, {10.5, 16}, {17, 7.5}});
    ink.fill(p);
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
        p.setPen(Qt::NoPen);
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

void ToolbarPictureStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                        QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelButtonCommand) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton kept(*button);
            kept.palette = keptPalette(button->palette);
            QProxyStyle::drawPrimitive(element, &kept, painter, widget);
            return;
        }
    } else if (element == PE_FrameLineEdit && option && painter) {
        // The style draws a box's smoothed outline afresh each time, and a window shows many
        // boxes of one size.
        if (drawKeptStylePicture(baseStyle()->name(), element, *option, *painter, [&](QPainter& p) {
                QProxyStyle::drawPrimitive(element, option, &p, widget);
            }))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

const QPalette& ToolbarPictureStyle::keptPalette(const QPalette& palette) const
{
    // A palette with a brush that is not a plain colour is used as it is.
    const QByteArray colours = paletteColourKey(palette);
    if (colours.isEmpty())
        return palette;
    auto found = m_palettes.constFind(colours);
    if (found != m_palettes.constEnd())
        return *found;
    // A few sets of colours in practice; a flood of them starts the list again.
    if (m_palettes.size() >= 64)
        m_palettes.clear();
    return *m_palettes.insert(colours, palette);
}

void useToolbarPictureStyle()
{
    QApplication::setStyle(new ToolbarPictureStyle);
}

} // namespace korvel
