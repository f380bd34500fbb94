// Draws the church history pictures, the map quiz pictures, the portraits and the review's icon
// as flat-colour scenes, writes them as 256-colour RLE8 bitmaps (and one icon), reads every file
// back to check it, and makes a contact sheet to look at.
//
// Usage: make-history-pictures <content folder> <contact sheet .png> [folder for PNG copies]

#include "PictureKit.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace PictureKit;

void wagon(Canvas& c, double x, double base, double s)
{
    c.rect(x, base - 26 * s, 70 * s, 14 * s, Wood);
    QPainterPath cover;
    cover.moveTo(x + 4 * s, base - 26 * s);
    cover.cubicTo(x + 4 * s, base - 70 * s, x + 66 * s, base - 70 * s, x + 66 * s, base - 26 * s);
    cover.closeSubpath();
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(col(Cream));
    c.p.drawPath(cover);
    for (double wx : {x + 14 * s, x + 56 * s}) {
        c.ellipse(wx, base - 8 * s, 11 * s, 11 * s, DarkBrown);
        c.ellipse(wx, base - 8 * s, 7 * s, 7 * s, Wood);
    }
}

void ox(Canvas& c, double x, double base, double s, int body = Brown)
{
    c.rect(x, base - 26 * s, 34 * s, 14 * s, body);
    c.rect(x + 2 * s, base - 12 * s, 4 * s, 12 * s, body);
    c.rect(x + 28 * s, base - 12 * s, 4 * s, 12 * s, body);
    c.rect(x + 32 * s, base - 30 * s, 10 * s, 10 * s, body);
    c.line(x + 34 * s, base - 30 * s, x + 32 * s, base - 36 * s, Cream, 2 * s);
}

// A temple outline: a body with a row of windows, drawn front-on.
void templeBody(Canvas& c, double x, double base, double bw, double bh, int wall, int glass)
{
    c.rect(x, base - bh, bw, bh, wall);
    const int n = std::max(2, int(bw / 34));
    const double step = bw / n;
    for (int i = 0; i < n; ++i) {
        window(c, x + i * step + step * 0.3, base - bh * 0.85, step * 0.4, bh * 0.3, glass);
        window(c, x + i * step + step * 0.3, base - bh * 0.42, step * 0.4, bh * 0.3, glass);
    }
}

void spire(Canvas& c, double cx, double top, double base, double tw, int wall, int roof)
{
    c.rect(cx - tw / 2, top, tw, base - top, wall);
    c.poly({{cx - tw / 2 - 2, top}, {cx + tw / 2 + 2, top}, {cx, top - tw * 1.6}}, roof);
}

void battlement(Canvas& c, double x, double y, double bw, int colr)
{
    const int n = std::max(3, int(bw / 10));
    const double step = bw / n;
    for (int i = 0; i < n; i += 2)
        c.rect(x + i * step, y - 7, step, 7, colr);
}

// ---------------------------------------------------------------- temples and buildings

void kirtlandTemple(Canvas& c, double cx, double base, double s)
{
    const double bw = 190 * s, bh = 120 * s, x = cx - bw / 2;
    c.poly({{x - 8 * s, base - bh}, {x + bw + 8 * s, base - bh}, {cx, base - bh - 60 * s}}, Grey);
    templeBody(c, x, base, bw, bh, White, Blue);
    c.rect(cx - 18 * s, base - 42 * s, 36 * s, 42 * s, DarkBrown);
    // tower: base, belfry with arches, dome and spire
    c.rect(cx - 24 * s, base - bh - 96 * s, 48 * s, 50 * s, White);
    window(c, cx - 9 * s, base - bh - 92 * s, 18 * s, 36 * s, Navy);
    c.rect(cx - 18 * s, base - bh - 128 * s, 36 * s, 32 * s, White);
    window(c, cx - 7 * s, base - bh - 124 * s, 14 * s, 24 * s, Navy);
    c.ellipse(cx, base - bh - 128 * s, 16 * s, 10 * s, White);
    c.poly({{cx - 6 * s, base - bh - 134 * s},
            {cx + 6 * s, base - bh - 134 * s},
            {cx, base - bh - 170 * s}},
           White);
}

void nauvooTemple(Canvas& c, double cx, double base, double s)
{
    const double bw = 200 * s, bh = 130 * s, x = cx - bw / 2;
    c.poly({{x - 8 * s, base - bh}, {x + bw + 8 * s, base - bh}, {cx, base - bh - 50 * s}}, Grey);
    templeBody(c, x, base, bw, bh, Sand, Navy);
    for (int i = 0; i <= 6; ++i)
        c.rect(x + i * (bw - 10 * s) / 6, base - bh, 10 * s, bh, Tan);
    c.rect(cx - 18 * s, base - 46 * s, 36 * s, 46 * s, DarkBrown);
    c.rect(cx - 26 * s, base - bh - 90 * s, 52 * s, 50 * s, White);
    c.ellipse(cx, base - bh - 68 * s, 11 * s, 11 * s, Navy);
    c.rect(cx - 20 * s, base - bh - 124 * s, 40 * s, 34 * s, White);
    window(c, cx - 7 * s, base - bh - 120 * s, 14 * s, 26 * s, Navy);
    c.ellipse(cx, base - bh - 124 * s, 18 * s, 10 * s, Gold);
    c.poly({{cx - 5 * s, base - bh - 130 * s},
            {cx + 5 * s, base - bh - 130 * s},
            {cx, base - bh - 176 * s}},
           Gold);
}

void saltLakeTemple(Canvas& c, double cx, double base, double s, bool flag = false)
{
    const double bw = 230 * s, bh = 120 * s, x = cx - bw / 2;
    templeBody(c, x + 50 * s, base, bw - 100 * s, bh, Grey, Navy);
    for (int side = 0; side < 2; ++side) {
        const double tx = side == 0 ? x : x + bw - 50 * s;
        c.rect(tx, base - bh - 30 * s, 50 * s, bh + 30 * s, Grey);
        window(c, tx + 17 * s, base - bh * 0.8, 16 * s, 40 * s, Navy);
        battlement(c, tx, base - bh - 30 * s, 50 * s, Grey);
        // the two side spires and the taller middle one
        spire(c, tx + 8 * s, base - bh - 52 * s, base - bh - 30 * s, 12 * s, Grey, DarkGrey);
        spire(c, tx + 42 * s, base - bh - 52 * s, base - bh - 30 * s, 12 * s, Grey, DarkGrey);
        const double mid = side == 1 ? 26 : 14;
        spire(c, tx + 25 * s, base - bh - 30 * s - (60 + mid) * s, base - bh - 30 * s, 20 * s, Grey,
              DarkGrey);
        if (side == 1) {
            // the gilded statue on the east centre spire
            const double top = base - bh - 30 * s - (60 + mid) * s - 32 * s;
            c.rect(tx + 23 * s, top - 14 * s, 4 * s, 14 * s, Gold);
            c.ellipse(tx + 25 * s, top - 17 * s, 3 * s, 3 * s, Gold);
            c.line(tx + 25 * s, top - 14 * s, tx + 33 * s, top - 20 * s, Gold, 2 * s);
        }
    }
    battlement(c, x + 50 * s, base - bh, bw - 100 * s, Grey);
    c.rect(cx - 14 * s, base - 40 * s, 28 * s, 40 * s, DarkBrown);
    if (flag) {
        // a large United States flag hung down the side of the temple
        const double fx = x + 60 * s, fy = base - bh + 6 * s, fw = bw - 120 * s, fh = 76 * s;
        for (int i = 0; i < 13; ++i)
            c.rect(fx, fy + i * fh / 13, fw, fh / 13 + 1, i % 2 == 0 ? Red : White);
        c.rect(fx, fy, fw * 0.4, fh * 7 / 13, Navy);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 6; ++k)
                c.rect(fx + 5 * s + k * fw * 0.4 / 6.5, fy + 5 * s + r * fh * 7 / 13 / 4.5, 2 * s,
                       2 * s, White);
    }
}

void stGeorgeTemple(Canvas& c, double cx, double base, double s)
{
    const double bw = 200 * s, bh = 110 * s, x = cx - bw / 2;
    templeBody(c, x, base, bw, bh, White, Navy);
    battlement(c, x, base - bh, bw, White);
    c.rect(cx - 26 * s, base - bh - 60 * s, 52 * s, 60 * s, White);
    window(c, cx - 8 * s, base - bh - 52 * s, 16 * s, 34 * s, Navy);
    battlement(c, cx - 26 * s, base - bh - 60 * s, 52 * s, White);
    c.rect(cx - 16 * s, base - bh - 92 * s, 32 * s, 32 * s, White);
    c.ellipse(cx, base - bh - 92 * s, 16 * s, 14 * s, White);
    c.line(cx, base - bh - 106 * s, cx, base - bh - 122 * s, Gold, 3 * s);
    c.rect(cx - 14 * s, base - 36 * s, 28 * s, 36 * s, DarkBrown);
}

void loganTemple(Canvas& c, double cx, double base, double s)
{
    const double bw = 220 * s, bh = 110 * s, x = cx - bw / 2;
    c.poly({{x + 30 * s, base - bh}, {x + bw - 30 * s, base - bh}, {cx, base - bh - 30 * s}}, Grey);
    templeBody(c, x + 40 * s, base, bw - 80 * s, bh, Cream, Navy);
    for (double tx : {x, x + bw - 46 * s}) {
        c.rect(tx, base - bh - 60 * s, 46 * s, bh + 60 * s, Cream);
        window(c, tx + 15 * s, base - bh * 0.9, 16 * s, 36 * s, Navy);
        window(c, tx + 15 * s, base - bh - 45 * s, 16 * s, 30 * s, Navy);
        battlement(c, tx, base - bh - 60 * s, 46 * s, Cream);
        c.rect(tx + 2 * s, base - bh - 88 * s, 8 * s, 22 * s, Cream);
        c.rect(tx + 36 * s, base - bh - 88 * s, 8 * s, 22 * s, Cream);
    }
    c.rect(cx - 14 * s, base - 36 * s, 28 * s, 36 * s, DarkBrown);
}

void mantiTemple(Canvas& c, double cx, double base, double s)
{
    const double bw = 220 * s, bh = 110 * s, x = cx - bw / 2;
    templeBody(c, x + 44 * s, base, bw - 88 * s, bh, Cream, Navy);
    for (double tx : {x, x + bw - 50 * s}) {
        c.rect(tx, base - bh - 50 * s, 50 * s, bh + 50 * s, Cream);
        window(c, tx + 17 * s, base - bh * 0.9, 16 * s, 36 * s, Navy);
        window(c, tx + 17 * s, base - bh - 40 * s, 16 * s, 30 * s, Navy);
        // mansard roofs
        c.poly({{tx - 4 * s, base - bh - 50 * s},
                {tx + 54 * s, base - bh - 50 * s},
                {tx + 44 * s, base - bh - 84 * s},
                {tx + 6 * s, base - bh - 84 * s}},
               DarkGrey);
        c.rect(tx + 20 * s, base - bh - 100 * s, 10 * s, 16 * s, Cream);
    }
    c.rect(cx - 14 * s, base - 36 * s, 28 * s, 36 * s, DarkBrown);
}

void tabernacle(Canvas& c, double cx, double base, double s, bool building)
{
    const double bw = 320 * s, x = cx - bw / 2, wallH = 34 * s;
    if (!building) {
        c.rect(x + 6 * s, base - wallH, bw - 12 * s, wallH, Sand);
        for (int i = 0; i <= 12; ++i)
            c.rect(x + 6 * s + i * (bw - 24 * s) / 12, base - wallH - 4 * s, 12 * s, wallH + 4 * s,
                   Brick);
        QPainterPath roof;
        roof.moveTo(x, base - wallH);
        roof.cubicTo(x + 10 * s, base - wallH - 120 * s, x + bw - 10 * s, base - wallH - 120 * s,
                     x + bw, base - wallH);
        roof.closeSubpath();
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(col(LightGrey));
        c.p.drawPath(roof);
        for (int i = 0; i < 7; ++i)
            c.rect(x + 30 * s + i * 44 * s, base - 24 * s, 14 * s, 24 * s, DarkBrown);
        return;
    }
    // the wooden arches of the roof going up on their piers, with scaffolding
    for (int i = 0; i <= 12; ++i)
        c.rect(x + 6 * s + i * (bw - 24 * s) / 12, base - wallH - 4 * s, 12 * s, wallH + 4 * s,
               Brick);
    for (int k = 0; k < 5; ++k) {
        const double inset = k * 26 * s;
        QPainterPath arch;
        arch.moveTo(x + inset, base - wallH);
        arch.cubicTo(x + inset + 10 * s, base - wallH - (120 - k * 18) * s, x + bw - inset - 10 * s,
                     base - wallH - (120 - k * 18) * s, x + bw - inset, base - wallH);
        QPen pen(col(Wood));
        pen.setWidthF(5 * s);
        c.p.setPen(pen);
        c.p.setBrush(Qt::NoBrush);
        c.p.drawPath(arch);
    }
    for (int i = 0; i < 6; ++i) {
        const double sx = x + 40 * s + i * 48 * s;
        c.line(sx, base, sx, base - 110 * s, DarkBrown, 3 * s);
        c.line(sx + 24 * s, base, sx + 24 * s, base - 110 * s, DarkBrown, 3 * s);
        for (int r = 1; r < 5; ++r)
            c.line(sx, base - r * 24 * s, sx + 24 * s, base - r * 24 * s, DarkBrown, 2 * s);
    }
    for (int i = 0; i < 4; ++i)
        c.rect(cx - 150 * s + i * 90 * s, base + 8 * s, 60 * s, 8 * s, Wood);
    person(c, cx - 120 * s, base + 24 * s, s, Blue, SkinTan);
    person(c, cx + 100 * s, base + 24 * s, s, Brown, SkinTan);
}

void brickStore(Canvas& c, double cx, double base, double s)
{
    const double bw = 170 * s, bh = 120 * s, x = cx - bw / 2;
    c.poly({{x - 6 * s, base - bh}, {x + bw + 6 * s, base - bh}, {cx, base - bh - 45 * s}},
           DarkGrey);
    c.rect(x, base - bh, bw, bh, Brick);
    c.rect(x + 10 * s, base - bh - 60 * s, 14 * s, 40 * s, Brick);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 4; ++i) {
            c.rect(x + 14 * s + i * 40 * s, base - bh + 14 * s + r * 54 * s, 22 * s, 32 * s, White);
            c.rect(x + 17 * s + i * 40 * s, base - bh + 17 * s + r * 54 * s, 16 * s, 26 * s, Navy);
        }
    c.rect(cx - 12 * s, base - 40 * s, 24 * s, 40 * s, DarkBrown);
}

void jail(Canvas& c, double cx, double base, double s)
{
    const double bw = 180 * s, bh = 130 * s, x = cx - bw / 2;
    c.poly({{x - 6 * s, base - bh},
            {x + bw + 6 * s, base - bh},
            {x + bw - 20 * s, base - bh - 40 * s},
            {x + 20 * s, base - bh - 40 * s}},
           DarkGrey);
    c.rect(x + 20 * s, base - bh - 62 * s, 14 * s, 30 * s, Grey);
    c.rect(x + bw - 34 * s, base - bh - 62 * s, 14 * s, 30 * s, Grey);
    c.rect(x, base - bh, bw, bh, Tan);
    for (int r = 0; r < 7; ++r)
        c.line(x, base - bh + r * 19 * s, x + bw, base - bh + r * 19 * s, Sand, 1);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 3; ++i) {
            const double wx = x + 22 * s + i * 56 * s, wy = base - bh + 16 * s + r * 58 * s;
            c.rect(wx, wy, 26 * s, 34 * s, Navy);
            for (int k = 1; k < 4; ++k)
                c.line(wx + k * 6.5 * s, wy, wx + k * 6.5 * s, wy + 34 * s, White, 1);
        }
    c.rect(cx - 12 * s, base - 40 * s, 24 * s, 40 * s, DarkBrown);
}

// ---------------------------------------------------------------- map segments

// A simplified outline of the country in the map panel's twips, with the pioneer trail and the
// battalion's route as the map window draws them.
const QPolygonF Outline = QPolygonF({
    {495, 171},   {4230, 171},  {4600, 250}, {5200, 420}, {5800, 700},  {6500, 900},  {7300, 700},
    {7900, 700},  {8400, 400},  {8800, 47},  {9120, 500}, {8700, 1200}, {8500, 1700}, {8300, 2200},
    {7900, 2700}, {7680, 3246}, {705, 3246}, {300, 2600}, {90, 2000},   {150, 1400},  {300, 700},
});
const std::vector<QLineF> TrailSegments = {
    {3990, 1662, 3735, 1693}, {3765, 1693, 3465, 1833}, {3465, 1833, 3165, 1693},
    {3210, 1708, 2805, 1662}, {2820, 1662, 2460, 1677}, {2475, 1677, 2145, 1786},
};
const std::vector<QLineF> RouteSegments = {
    {4140, 1802, 4185, 2066}, {4170, 2066, 3270, 2703}, {3270, 2703, 3045, 2904},
    {3045, 2904, 2940, 3044}, {2940, 3044, 2850, 3060}, {2820, 3060, 2775, 3200},
};

void mapPicture(Canvas& c, const QRectF& view, const std::vector<QLineF>& path, int pathCol,
                const QString& from, const QString& to)
{
    c.fill(Water);
    const double sx = c.w() / view.width(), sy = (c.h() - 40) / view.height();
    auto at = [&](QPointF q) { return QPointF((q.x() - view.x()) * sx, (q.y() - view.y()) * sy); };
    QPolygonF land;
    for (const QPointF& q : Outline)
        land << at(q);
    c.poly(land, LightGreen);
    // a few state lines for orientation
    for (double gx = 1800; gx < 8000; gx += 1100)
        c.line(at({gx, 171}).x(), at({gx, 171}).y(), at({gx, 3246}).x(), at({gx, 3246}).y(), Grey,
               1);
    for (const QLineF& seg : path) {
        const QPointF a = at(seg.p1()), b = at(seg.p2());
        c.line(a.x(), a.y(), b.x(), b.y(), pathCol, 6);
    }
    const QPointF start = at(path.front().p1()), end = at(path.back().p2());
    c.ellipse(start.x(), start.y(), 7, 7, Navy);
    c.ellipse(end.x(), end.y(), 7, 7, Navy);
    c.text(QRectF(start.x() - 60, start.y() - 34, 150, 24), from, Navy, 14);
    if (end.x() > 180)
        c.text(QRectF(end.x() - 170, end.y() - 30, 160, 24), to, Navy, 14, true,
               Qt::AlignRight | Qt::AlignVCenter);
    else
        c.text(end.y() + 34 < c.h() - 40 ? QRectF(end.x() - 20, end.y() + 10, 160, 24)
                                         : QRectF(end.x() + 12, end.y() - 12, 160, 24),
               to, Navy, 14, true, Qt::AlignLeft | Qt::AlignVCenter);
}
void portrait(Canvas& c, const QString& name, int back, const Look& look)
{
    c.fill(back);
    bust(c, c.w() / 2.0, 40, 1.45, look);
    c.title(name);
}

void groupPortrait(Canvas& c, const QString& name, int back, const std::vector<Look>& looks,
                   const QStringList& names)
{
    c.fill(back);
    const int n = int(looks.size());
    const double step = c.w() / double(n);
    const double s = n == 2 ? 1.0 : 0.75;
    for (int i = 0; i < n; ++i) {
        bust(c, step * (i + 0.5), n == 2 ? 40 : 76, s, looks[std::size_t(i)]);
        c.rect(step * i + 4, c.h() - 78, step - 8, 34, Cream);
        c.text(QRectF(step * i + 4, c.h() - 78, step - 8, 34), names.at(i), Navy, n == 2 ? 15 : 12);
    }
    c.title(name);
}

// ---------------------------------------------------------------- the pictures

constexpr int WideW = 440, WideH = 320, UpW = 330, UpH = 440, Sq = 380;

// The pop-up shows the pictures at 1:1: half a pixel between letters keeps a caption's "rn"
// from reading as "m".
constexpr double CaptionLetterSpacing = 0.5;

void grove(Canvas& c, double base, int leaf1, int leaf2)
{
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * (c.w() - 40) / 8.0;
        c.rect(x - 7, base - 210, 14, 210, i % 2 ? Brown : DarkBrown);
        c.ellipse(x, base - 210, 42, 46, i % 2 ? leaf1 : leaf2);
    }
}

std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    auto add = [&](QString stem, QString caption, int w, int h, std::function<void(Canvas&)> draw) {
        list.push_back({stem, caption, w, h, std::move(draw)});
    };

    add("fv1", "The First Vision", WideW, WideH, [](Canvas& c) {
        sky(c, 240, DarkGreen, Green);
        grove(c, 250, Green, DarkGreen);
        // a pillar of light coming down into the clearing; no figures are drawn
        c.poly({{170, 0}, {270, 0}, {300, 280}, {140, 280}}, Light);
        c.poly({{195, 0}, {245, 0}, {262, 280}, {178, 280}}, PaleLight);
        c.rect(0, 262, c.w(), 18, Green);
        c.title("The First Vision: a grove in spring, 1820");
    });
    add("sgr1", "The Sacred Grove", WideW, WideH, [](Canvas& c) {
        sky(c, 240, PaleSky, Green);
        grove(c, 250, Green, DarkGreen);
        c.poly({{200, 280}, {240, 280}, {300, 240}, {270, 240}}, Sand);
        c.title("The Sacred Grove, near Palmyra, New York");
    });
    add("am1", "The Angel Moroni Monument", UpW, UpH, [](Canvas& c) {
        sky(c, 300, Sky, Green);
        c.ellipse(165, 420, 240, 130, LightGreen);
        c.rect(135, 300, 60, 20, LightGrey);
        c.rect(150, 120, 30, 180, White);
        c.rect(144, 112, 42, 10, LightGrey);
        // the gilded statue on top of the shaft
        c.rect(160, 60, 10, 52, Gold);
        c.ellipse(165, 52, 7, 8, Gold);
        c.line(168, 64, 188, 46, Gold, 4);
        c.poly({{186, 42}, {196, 40}, {190, 50}}, Gold);
        c.title("The Angel Moroni Monument, Hill Cumorah");
    });
    add("HC1", "The Hill Cumorah near Palmyra, New York", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, LightGreen);
        cloud(c, 60, 50);
        cloud(c, 320, 70, 0.8);
        c.ellipse(220, 300, 260, 130, Green);
        for (int i = 0; i < 8; ++i)
            tree(c, 80 + i * 40, 200 + std::abs(i - 3.5) * 14, 0.6, DarkGreen);
        c.rect(216, 120, 8, 50, White);
        c.rect(217, 110, 6, 10, Gold);
        c.title("The Hill Cumorah near Palmyra, New York");
    });
    add("AP1", "Banks of the Susquehanna River", WideW, WideH, [](Canvas& c) {
        sky(c, 150, Sky, Green);
        c.poly({{0, 190}, {440, 160}, {440, 240}, {0, 280}}, Water);
        c.poly({{0, 200}, {440, 172}, {440, 178}, {0, 206}}, PaleSky);
        for (int i = 0; i < 6; ++i)
            tree(c, 30 + i * 80, 160, 0.9, i % 2 ? Green : DarkGreen);
        c.title("Banks of the Susquehanna River");
    });
    add("mp1", "Restoration of the Melchizedek Priesthood", WideW, WideH, [](Canvas& c) {
        sky(c, 190, PaleLight, Green);
        c.poly({{0, 0}, {440, 0}, {300, 190}, {140, 190}}, Light);
        c.poly({{0, 230}, {440, 210}, {440, 280}, {0, 280}}, Water);
        for (int i = 0; i < 7; ++i)
            pine(c, 20 + i * 68, 200, 1.4, i % 2 ? DarkGreen : Green);
        c.title("Restoration of the Melchizedek Priesthood, 1829");
    });
    add("st1", "The Standard Works", Sq, Sq, [](Canvas& c) {
        c.fill(PaleSky);
        const struct {
            int colr;
            const char* title;
        } books[] = {{Navy, "Holy Bible"},
                     {Blue, "Book of Mormon"},
                     {Brown, "Doctrine and Covenants"},
                     {DarkGreen, "Pearl of Great Price"}};
        for (int i = 0; i < 4; ++i) {
            const double y = 40 + i * 72;
            c.rect(60 - i * 4, y, 260 + i * 8, 60, books[i].colr);
            c.rect(60 - i * 4, y + 6, 10, 48, Gold);
            c.text(QRectF(76 - i * 4, y, 240 + i * 8, 60), books[i].title, Gold, 18);
        }
        c.title("The Standard Works");
    });
    add("pgp", "Pearl of Great Price", Sq, Sq, [](Canvas& c) {
        c.fill(PaleSky);
        c.rect(90, 50, 200, 260, DarkGreen);
        c.rect(100, 60, 180, 240, Green);
        c.text(QRectF(100, 80, 180, 100), "Pearl of Great Price", Gold, 22);
        c.ellipse(190, 230, 30, 30, White);
        c.ellipse(182, 222, 8, 8, LightGrey);
        c.title("Pearl of Great Price");
    });
    add("IM1", "Temple Site, Independence, MO", WideW, WideH, [](Canvas& c) {
        sky(c, 170, Sky, LightGreen);
        cloud(c, 300, 60);
        for (int i = 0; i < 5; ++i)
            tree(c, 40 + i * 90, 175, 0.9, Green);
        c.rect(0, 200, 440, 80, Green);
        c.rect(190, 200, 60, 44, LightGrey);
        c.rect(186, 196, 68, 8, Grey);
        c.text(QRectF(190, 206, 60, 34), "1831", DarkGrey, 14);
        c.title("Temple Site, Independence, Missouri");
    });
    add("krt1", "The Kirtland Temple", UpW, UpH, [](Canvas& c) {
        sky(c, 340, Sky, Green);
        cloud(c, 40, 60, 0.8);
        kirtlandTemple(c, 165, 360, 1.0);
        c.title("The Kirtland Temple");
    });
    add("hmm", "Haun's Mill, Missouri", WideW, WideH, [](Canvas& c) {
        sky(c, 170, PaleSky, Green);
        c.poly({{0, 240}, {440, 210}, {440, 250}, {0, 280}}, Water);
        c.rect(120, 110, 130, 100, Wood);
        c.poly({{112, 110}, {258, 110}, {185, 66}}, DarkBrown);
        c.rect(170, 160, 30, 50, DarkBrown);
        c.ellipse(280, 190, 40, 40, DarkBrown);
        c.ellipse(280, 190, 30, 30, Wood);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            c.line(280, 190, 280 + 38 * std::cos(a), 190 + 38 * std::sin(a), DarkBrown, 3);
        }
        tree(c, 60, 200, 0.9, Green);
        tree(c, 380, 190, 0.8, DarkGreen);
        c.title("Haun's Mill, Missouri");
    });
    add("nav1", "Nauvoo", WideW, WideH, [](Canvas& c) {
        sky(c, 120, Sky, Green);
        c.poly({{0, 200}, {120, 230}, {260, 250}, {440, 240}, {440, 280}, {0, 280}}, Water);
        for (int i = 0; i < 7; ++i)
            house(c, 20 + i * 58, 210 + (i % 2) * 8, 40, 30, i % 3 ? Brick : Cream, DarkGrey);
        nauvooTemple(c, 330, 160, 0.35);
        c.title("Nauvoo, on the Mississippi River");
    });
    add("nv2", "Nauvoo, Illinois", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, LightGreen);
        c.rect(0, 230, 440, 50, Sand);
        house(c, 30, 230, 110, 80, Brick, DarkGrey);
        house(c, 170, 230, 100, 70, Cream, DarkBrown);
        house(c, 300, 230, 110, 86, Brick, DarkGrey);
        tree(c, 155, 230, 0.7, Green);
        tree(c, 285, 230, 0.6, DarkGreen);
        c.title("Nauvoo, Illinois");
    });
    add("nv3", "The Nauvoo Temple", UpW, UpH, [](Canvas& c) {
        sky(c, 350, Sky, Green);
        nauvooTemple(c, 165, 370, 1.0);
        // The map asks when the work on it began; the timeline names the temple.
        c.title("The Nauvoo Temple\nWork Began 1840");
    });
    add("tbf", "Today, this work is done in the Temples", WideW, WideH, [](Canvas& c) {
        c.fill(LightGrey);
        c.rect(0, 236, 440, 44, Tan);
        // a font resting on the backs of oxen
        c.rect(70, 120, 300, 64, White);
        c.rect(60, 110, 320, 14, Cream);
        c.rect(80, 128, 280, 10, Water);
        c.rect(200, 70, 40, 40, Cream);
        for (int i = 0; i < 4; ++i)
            ox(c, 56 + i * 84, 250, 1.9, Cream);
        c.title("Today, this work is done in the Temples");
    });
    add("Pal1", "The Land of Palestine (Old Jerusalem)", WideW, WideH, [](Canvas& c) {
        sky(c, 200, PaleSky, Sand);
        c.ellipse(320, 120, 40, 36, Gold);
        c.rect(280, 120, 80, 60, Tan);
        c.ellipse(140, 140, 26, 22, Grey);
        c.rect(114, 140, 52, 40, Tan);
        c.rect(0, 170, 440, 60, Sand);
        battlement(c, 0, 170, 440, Sand);
        c.rect(200, 190, 40, 40, DarkBrown);
        c.ellipse(220, 190, 20, 16, DarkBrown);
        for (int i = 0; i < 4; ++i)
            tree(c, 40 + i * 120, 276, 0.7, Olive);
        c.title("The Land of Palestine (Old Jerusalem)");
    });
    add("shp", "Saints Came by Ship", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, Water);
        cloud(c, 50, 50);
        c.poly({{90, 200}, {350, 200}, {320, 240}, {120, 240}}, DarkBrown);
        c.rect(90, 196, 260, 8, Wood);
        for (int m = 0; m < 3; ++m) {
            const double mx = 150 + m * 70;
            c.rect(mx - 3, 60, 6, 140, DarkBrown);
            c.rect(mx - 28, 76, 56, 40, White);
            c.rect(mx - 24, 124, 48, 50, White);
        }
        c.rect(148, 52, 14, 10, Red);
        for (int i = 0; i < 11; ++i)
            c.ellipse(20 + i * 40, 250, 24, 6, PaleSky);
        c.title("Saints Came by Ship");
    });
    add("boa", "A Facsimile From The Book of Abraham", Sq, Sq, [](Canvas& c) {
        c.fill(DarkBrown);
        c.rect(40, 60, 300, 230, Paper);
        c.ellipse(40, 175, 16, 115, Sand);
        c.ellipse(340, 175, 16, 115, Sand);
        // rows of simple signs standing for the writing on a papyrus
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 9; ++k) {
                const double x = 70 + k * 28, y = 84 + r * 40;
                switch ((r * 3 + k) % 4) {
                case 0:
                    c.ellipse(x, y + 8, 7, 7, Brown);
                    break;
                case 1:
                    c.rect(x - 2, y, 4, 18, Brown);
                    break;
                case 2:
                    c.poly({{x - 8, y + 16}, {x + 8, y + 16}, {x, y}}, Brown);
                    break;
                default:
                    c.line(x - 8, y + 8, x + 8, y + 8, Brown, 3);
                    break;
                }
            }
        c.title("A Facsimile From The Book of Abraham");
    });
    add("Rl1", "Relief Society", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, LightGreen);
        brickStore(c, 150, 240, 0.95);
        person(c, 300, 250, 1.6, Purple);
        person(c, 340, 250, 1.6, Blue);
        person(c, 380, 250, 1.6, DarkGreen, SkinTan);
        c.title("Relief Society, organized 1842");
    });
    add("mt2", "Pioneers Entering the Rocky Mountains", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, Sand);
        mountains(c, 210);
        c.rect(0, 210, 440, 70, Sand);
        wagon(c, 40, 260, 1.2);
        ox(c, 140, 262, 1.1);
        wagon(c, 220, 250, 1.0);
        ox(c, 300, 252, 0.9);
        person(c, 360, 262, 1.2, Blue);
        // The timeline speaks of pioneers entering the mountains, the map of a wagon train.
        c.title("Pioneer Wagon Train Entering the Rocky Mountains");
    });
    add("cj1", "Carthage Jail, Illinois", WideW, WideH, [](Canvas& c) {
        sky(c, 230, Sky, Green);
        tree(c, 50, 240, 1.0, DarkGreen);
        tree(c, 390, 240, 1.1, Green);
        jail(c, 220, 250, 1.05);
        c.title("Carthage Jail, Carthage, Illinois");
    });
    add("mb1", "Route of the Mormon Battalion", WideW, WideH, [](Canvas& c) {
        mapPicture(c, QRectF(1400, 1200, 3600, 2200), RouteSegments, Red, "Council Bluffs",
                   "To California");
        c.title("Route of the Mormon Battalion (1846 - 1847)");
    });
    add("MT1", "The Pioneer Trail", WideW, WideH, [](Canvas& c) {
        mapPicture(c, QRectF(1300, 900, 3500, 1400), TrailSegments, DarkGreen, "Winter Quarters",
                   "Salt Lake Valley");
        c.title("The Pioneer Trail");
    });
    add("slc1", "The Salt Lake Temple", WideW, WideH, [](Canvas& c) {
        sky(c, 250, Sky, Green);
        mountains(c, 200, FarMountain, PaleSky);
        c.rect(0, 200, 440, 50, LightGreen);
        saltLakeTemple(c, 220, 268, 0.9);
        c.title("The Salt Lake Temple");
    });
    add("Slc2", "United States Flag hung on the Salt Lake Temple", WideW, WideH, [](Canvas& c) {
        sky(c, 250, Sky, Green);
        saltLakeTemple(c, 220, 268, 0.9, true);
        c.title("Statehood, 1896: a flag on the Salt Lake Temple");
    });
    add("sea1", "Sea Gull Monument on Temple Square", UpW, UpH, [](Canvas& c) {
        sky(c, 340, Sky, Green);
        c.rect(95, 320, 140, 40, LightGrey);
        c.rect(135, 140, 60, 180, LightGrey);
        c.rect(125, 130, 80, 12, Grey);
        c.ellipse(165, 108, 24, 24, Gold);
        for (int g = 0; g < 2; ++g) {
            const double gx = 150 + g * 32, gy = 78 - g * 10;
            c.poly({{gx - 22, gy - 10}, {gx, gy}, {gx + 22, gy - 10}, {gx, gy + 5}}, Gold);
        }
        c.title("Sea Gull Monument on Temple Square");
    });
    add("hwi", "Early Hawaiian Saints", WideW, WideH, [](Canvas& c) {
        sky(c, 170, Sky, Water);
        c.poly({{0, 210}, {440, 190}, {440, 280}, {0, 280}}, Sand);
        for (double px : {60.0, 360.0}) {
            c.line(px, 250, px + 16, 120, Brown, 8);
            for (int k = 0; k < 5; ++k) {
                const double a = -M_PI + k * M_PI / 4;
                c.poly({{px + 16, 120},
                        {px + 16 + 50 * std::cos(a), 120 + 30 * std::sin(a) + 18},
                        {px + 16 + 46 * std::cos(a + 0.3), 120 + 28 * std::sin(a + 0.3) + 14}},
                       Green);
            }
        }
        c.rect(170, 190, 100, 50, Wood);
        c.poly({{160, 190}, {280, 190}, {220, 150}}, Olive);
        person(c, 140, 250, 1.4, Orange, SkinDark);
        person(c, 300, 250, 1.4, White, SkinTan);
        c.title("Early Hawaiian Saints");
    });
    add("hct", "Monument to Hand-cart Pioneers", Sq, Sq, [](Canvas& c) {
        sky(c, 290, Sky, Green);
        c.rect(50, 250, 280, 50, LightGrey);
        // a handcart with its load, a man pulling at the crossbar and a woman pushing behind
        c.rect(190, 176, 80, 30, Bronze);
        c.ellipse(230, 168, 36, 14, Bronze);
        c.ellipse(230, 222, 27, 27, Bronze);
        c.ellipse(230, 222, 21, 21, Sky);
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 4;
            c.line(230 - 21 * std::cos(a), 222 - 21 * std::sin(a), 230 + 21 * std::cos(a),
                   222 + 21 * std::sin(a), Bronze, 3);
        }
        c.line(190, 196, 120, 206, Bronze, 5);
        c.line(120, 196, 120, 218, Bronze, 5);
        person(c, 110, 250, 2.2, Bronze, Bronze);
        person(c, 150, 250, 1.4, Bronze, Bronze);
        person(c, 300, 250, 2.0, Bronze, Bronze);
        c.title("Monument to Hand-cart Pioneers");
    });
    add("tbn2", "Building the Salt Lake Tabernacle", WideW, WideH, [](Canvas& c) {
        sky(c, 230, Sky, Sand);
        tabernacle(c, 220, 236, 1.15, true);
        // The timeline tells of its building, the map of a great tabernacle.
        c.title("Building a Great Tabernacle in Salt Lake City");
    });
    add("tbn1", "The Salt Lake Tabernacle", WideW, WideH, [](Canvas& c) {
        sky(c, 230, Sky, Green);
        tabernacle(c, 220, 250, 1.25, false);
        tree(c, 20, 260, 0.9, DarkGreen);
        tree(c, 420, 260, 0.9, DarkGreen);
        c.title("The Salt Lake Tabernacle");
    });
    add("rr1", "Driving of the Golden Spike Ceremony", WideW, WideH, [](Canvas& c) {
        sky(c, 200, Sky, Sand);
        mountains(c, 200, FarMountain, PaleSky);
        c.rect(0, 240, 440, 40, Sand);
        c.rect(0, 236, 440, 4, DarkGrey);
        for (int i = 0; i < 22; ++i)
            c.rect(i * 20, 240, 8, 6, Wood);
        for (int side = 0; side < 2; ++side) {
            const bool left = side == 0;
            const double x = left ? 20 : 270;
            c.rect(x + (left ? 0 : 90), 150, 60, 80, left ? Navy : Red);
            c.rect(x + (left ? 60 : 10), 180, 90, 48, Coat);
            c.rect(x + (left ? 120 : 20), 140, 16, 40, Coat);
            c.poly(left ? QPolygonF({{x + 150, 200}, {x + 150, 232}, {x + 170, 232}})
                        : QPolygonF({{x + 10, 200}, {x + 10, 232}, {x - 10, 232}}),
                   Red);
            for (int k = 0; k < 3; ++k)
                c.ellipse(x + 30 + k * 45, 230, 14, 14, DarkGrey);
        }
        c.poly({{214, 190}, {226, 190}, {222, 232}, {218, 232}}, Gold);
        c.rect(208, 184, 24, 8, Gold);
        c.title("Driving of the Golden Spike, 1869");
    });
    add("sg1", "The St. George Temple", WideW, WideH, [](Canvas& c) {
        sky(c, 230, Sky, Brick);
        c.poly({{0, 230}, {80, 150}, {160, 220}, {260, 140}, {440, 230}}, Brick);
        c.rect(0, 230, 440, 50, Green);
        stGeorgeTemple(c, 220, 250, 1.1);
        c.title("The St. George Temple");
    });
    add("pri", "Primary Class", WideW, WideH, [](Canvas& c) {
        c.fill(Cream);
        c.rect(0, 200, 440, 80, Wood);
        c.rect(30, 30, 180, 110, DarkGreen);
        c.text(QRectF(30, 30, 180, 110), "Primary", White, 26);
        window(c, 300, 40, 60, 100, Sky);
        person(c, 360, 250, 2.8, Purple);
        for (int i = 0; i < 5; ++i)
            person(c, 50 + i * 56, 260, 1.7, i % 2 ? Blue : Red, i == 2 ? SkinTan : Skin);
        c.title("Primary Class");
    });
    add("lg1", "The Logan Temple", WideW, WideH, [](Canvas& c) {
        sky(c, 240, Sky, Green);
        mountains(c, 180, FarMountain, PaleSky);
        c.rect(0, 180, 440, 100, LightGreen);
        loganTemple(c, 220, 262, 1.2);
        c.title("The Logan Temple");
    });
    add("mnt1", "The Manti Temple", WideW, WideH, [](Canvas& c) {
        sky(c, 220, Sky, Green);
        c.ellipse(220, 300, 300, 120, Green);
        c.rect(60, 222, 320, 8, LightGreen);
        c.rect(90, 252, 260, 8, LightGreen);
        mantiTemple(c, 220, 214, 1.0);
        c.title("The Manti Temple");
    });
    add("msi", "The Saints driven from their homes", WideW, WideH, [](Canvas& c) {
        sky(c, 180, SnowShade, White);
        house(c, 340, 190, 70, 50, Wood, DarkBrown);
        for (int i = 0; i < 5; ++i)
            pine(c, 20 + i * 70, 170, 1.0, DarkGreen);
        wagon(c, 90, 250, 1.3);
        ox(c, 200, 252, 1.2);
        person(c, 60, 256, 1.6, Navy);
        person(c, 40, 256, 1.2, Purple);
        person(c, 270, 256, 1.6, Brown);
        c.title("The Saints driven from their homes, winter");
    });
    add("Vm1", "Visitors Center and Monument near Sharon, Vermont", WideW, WideH, [](Canvas& c) {
        sky(c, 220, Sky, Green);
        hills(c, 150, DarkGreen, Green);
        c.rect(0, 230, 440, 50, LightGreen);
        c.rect(270, 190, 130, 60, White);
        c.poly({{262, 190}, {408, 190}, {335, 160}}, DarkGrey);
        window(c, 290, 205, 20, 30, Navy);
        window(c, 360, 205, 20, 30, Navy);
        c.rect(120, 230, 50, 20, Grey);
        c.rect(130, 70, 30, 160, Grey);
        c.poly({{130, 70}, {160, 70}, {145, 40}}, Grey);
        c.title("Visitors Center and Monument near Sharon, Vermont");
    });
    add("WQ1", "Winter Quarters Cemetery", WideW, WideH, [](Canvas& c) {
        sky(c, 170, PaleSky, Green);
        for (int i = 0; i < 4; ++i)
            tree(c, 40 + i * 120, 180, 1.1, i % 2 ? DarkGreen : Green);
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 6; ++i) {
                const double x = 60 + i * 60 + r * 20, y = 210 + r * 36;
                c.rect(x, y, 20, 26, LightGrey);
                c.ellipse(x + 10, y, 10, 8, LightGrey);
            }
        for (int i = 0; i < 23; ++i)
            c.rect(i * 20, 262, 4, 18, White);
        c.rect(0, 266, 440, 4, White);
        c.title("Winter Quarters Cemetery");
    });

    // portraits
    auto person1 = [&](QString stem, QString name, int back, Look look) {
        add(stem, name, UpW, UpH, [=](Canvas& c) { portrait(c, name, back, look); });
    };
    person1("hys", "Hyrum Smith", PaleSky, {Skin, HairDark, -1, 0, false, false, Coat});
    person1("bry", "Brigham Young", Sand, {Skin, HairBrown, HairBrown, 1, false, false, Coat});
    person1("jsm", "Joseph Smith", LightGreen, {Skin, HairBrown, -1, 0, false, false, Navy});
    person1("mhr", "Martin Harris", LightGrey,
            {Skin, HairWhite, HairWhite, 2, false, false, Brown});
    person1("ocw", "Oliver Cowdery", PaleLight, {Skin, HairDark, -1, 0, false, false, Coat});
    person1("ems", "Emma Smith", Cream, {Skin, HairDark, -1, 0, false, true, Purple});
    person1("epa", "Edward Partridge", PaleSky, {Skin, HairBrown, -1, 0, false, false, Brown});
    person1("wwd", "Wilford Woodruff", Tan, {Skin, HairWhite, HairWhite, 1, true, false, Coat});
    person1("hck", "Heber C. Kimball", PaleLight, {Skin, HairDark, HairDark, 2, true, false, Coat});
    person1("dwp", "David W. Patten", LightGreen, {Skin, HairDark, -1, 0, false, false, Navy});
    person1("jmj", "Jane Manning James", Cream, {SkinDark, HairDark, -1, 0, false, true, Blue});
    person1("jtl", "John Taylor", LightGrey, {Skin, HairWhite, HairWhite, 2, false, false, Coat});
    person1("lsn", "Lorenzo Snow", PaleSky, {Skin, HairWhite, HairWhite, 3, true, false, Coat});
    add("wcs", "The First Presidency: Wilford Woodruff, George Q. Cannon and Joseph F. Smith",
        WideW, WideH, [](Canvas& c) {
            groupPortrait(c, "The First Presidency, 1889", Sand,
                          {{Skin, HairBrown, HairWhite, 2, false, false, Coat},
                           {Skin, HairWhite, HairWhite, 1, true, false, Coat},
                           {Skin, HairDark, HairDark, 3, false, false, Coat}},
                          {"George Q. Cannon", "Wilford Woodruff", "Joseph F. Smith"});
        });
    add("jhs", "Joseph Smith and Hyrum Smith", WideW, WideH, [](Canvas& c) {
        groupPortrait(c, "Joseph Smith and Hyrum Smith", PaleSky,
                      {{Skin, HairBrown, -1, 0, false, false, Navy},
                       {Skin, HairDark, -1, 0, false, false, Coat}},
                      {"Joseph Smith", "Hyrum Smith"});
    });
    return list;
}

// The review's icon: an open book with a timeline, 32 and 16 pixels, 32-bit entries.
QImage iconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const double s = size / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(col(Navy));
    p.drawRect(QRectF(2 * s, 6 * s, 28 * s, 22 * s));
    p.setBrush(col(Paper));
    p.drawRect(QRectF(4 * s, 7 * s, 11.5 * s, 19 * s));
    p.drawRect(QRectF(16.5 * s, 7 * s, 11.5 * s, 19 * s));
    p.setBrush(col(Red));
    p.drawRect(QRectF(6 * s, 16 * s, 20 * s, 2 * s));
    p.setBrush(col(Gold));
    for (double x : {7.0, 12.0, 20.0, 25.0})
        p.drawEllipse(QPointF(x * s, 17 * s), 1.8 * s, 1.8 * s);
    p.setBrush(col(Gold));
    p.drawRect(QRectF(15 * s, 2 * s, 2 * s, 6 * s));
    return img;
}

QByteArray iconFile()
{
    const QList<int> sizes = {32, 16};
    QList<QByteArray> entries;
    for (int size : sizes) {
        const QImage img = iconImage(size);
        QByteArray e = le32(40) + le32(quint32(size)) + le32(quint32(size * 2)) + le16(1) +
                       le16(32) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0) + le32(0);
        for (int y = size - 1; y >= 0; --y)
            for (int x = 0; x < size; ++x) {
                const QRgb px = img.pixel(x, y);
                e.append(char(qBlue(px)));
                e.append(char(qGreen(px)));
                e.append(char(qRed(px)));
                e.append(char(qAlpha(px)));
            }
        // the AND mask: rows of 32-bit aligned bits, clear where the alpha already says so
        const int maskRow = ((size + 31) / 32) * 4;
        e.append(QByteArray(maskRow * size, '\0'));
        entries << e;
    }
    QByteArray file = le16(0) + le16(1) + le16(quint16(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        file.append(char(sizes[i]));
        file.append(char(sizes[i]));
        file.append('\0');
        file.append('\0');
        file += le16(1) + le16(32) + le32(quint32(entries[i].size())) + le32(offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& e : entries)
        file += e;
    return file;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make-history-pictures <content folder> <contact sheet.png> "
                             "[folder for PNG copies]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    qint64 total = 0;
    Sheet sheet;

    for (const Picture& pic : pictures()) {
        const QImage back = writePicture(dir, pic, 0, total, ok, CaptionLetterSpacing);
        if (back.isNull())
            continue;
        if (argc == 4)
            back.save(QDir(QString::fromLocal8Bit(argv[3])).filePath(pic.stem + ".png"));
        sheet.emplace_back(back, pic.stem + ": " + pic.caption);
    }

    const QByteArray icon = iconFile();
    const QString iconPath = dir.filePath(QStringLiteral("12.Ico"));
    ok = writeFile(iconPath, icon) && ok;
    total += icon.size();
    QImageReader iconReader(iconPath); // found by its name and contents, as the window loads it
    const QImage iconBack = iconReader.read();
    if (iconBack.isNull()) {
        std::fprintf(stderr, "12.Ico does not read back: %s\n",
                     qPrintable(iconReader.errorString()));
        ok = false;
    } else {
        sheet.emplace_back(iconBack.scaled(128, 128), QStringLiteral("12.Ico"));
    }

    saveContactSheet(sheet, 6, 230, 220, 200, true, QString::fromLocal8Bit(argv[2]));

    std::printf("%zu pictures and the icon, %lld bytes together\n", sheet.size() - 1,
                static_cast<long long>(total));
    return ok ? 0 : 1;
}
