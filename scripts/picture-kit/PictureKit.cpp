#include "PictureKit.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPolygon>
#include <QtEndian>
#include <cmath>
#include <cstdio>

namespace PictureKit {

// ---------------------------------------------------------------- scene pieces

void sky(Canvas& c, double horizon, int skyC, int groundC)
{
    c.rect(0, 0, c.w(), horizon, skyC);
    c.rect(0, horizon, c.w(), c.h() - horizon, groundC);
}

void cloud(Canvas& c, double x, double y, double s)
{
    c.ellipse(x, y, 26 * s, 12 * s, White);
    c.ellipse(x + 22 * s, y - 6 * s, 20 * s, 13 * s, White);
    c.ellipse(x + 42 * s, y, 22 * s, 11 * s, White);
}

void tree(Canvas& c, double x, double base, double s, int leaf, int trunk)
{
    c.rect(x - 4 * s, base - 34 * s, 8 * s, 34 * s, trunk);
    c.ellipse(x, base - 52 * s, 22 * s, 28 * s, leaf);
}

void pine(Canvas& c, double x, double base, double s, int leaf)
{
    c.rect(x - 3 * s, base - 10 * s, 6 * s, 10 * s, DarkBrown);
    c.poly({{x - 16 * s, base - 10 * s}, {x + 16 * s, base - 10 * s}, {x, base - 60 * s}}, leaf);
}

void hills(Canvas& c, double y, int col1, int col2)
{
    c.ellipse(c.w() * 0.25, y + 40, c.w() * 0.45, 70, col1);
    c.ellipse(c.w() * 0.8, y + 50, c.w() * 0.4, 60, col2);
}

void mountains(Canvas& c, double base, int near, int far)
{
    const double w = c.w();
    c.poly({{0, base},
            {w * 0.18, base - 120},
            {w * 0.32, base - 70},
            {w * 0.5, base - 150},
            {w * 0.7, base - 80},
            {w * 0.86, base - 130},
            {w, base - 60},
            {w, base}},
           far);
    c.poly({{w * 0.5, base - 150}, {w * 0.46, base - 128}, {w * 0.54, base - 128}}, White);
    c.poly({{w * 0.86, base - 130}, {w * 0.83, base - 112}, {w * 0.89, base - 112}}, White);
    c.poly({{0, base},
            {w * 0.1, base - 60},
            {w * 0.25, base - 20},
            {w * 0.4, base - 80},
            {w * 0.6, base - 30},
            {w * 0.78, base - 70},
            {w, base - 20},
            {w, base}},
           near);
}

void window(Canvas& c, double x, double y, double ww, double wh, int glass)
{
    c.rect(x, y + ww / 2, ww, wh - ww / 2, glass);
    c.ellipse(x + ww / 2, y + ww / 2, ww / 2, ww / 2, glass);
}

void house(Canvas& c, double x, double base, double hw, double hh, int wall, int roof)
{
    c.rect(x, base - hh, hw, hh, wall);
    c.poly({{x - 6, base - hh}, {x + hw + 6, base - hh}, {x + hw / 2, base - hh - hw * 0.45}},
           roof);
    c.rect(x + hw * 0.4, base - hh * 0.55, hw * 0.2, hh * 0.55, DarkBrown);
    c.rect(x + hw * 0.12, base - hh * 0.8, hw * 0.18, hh * 0.22, Navy);
    c.rect(x + hw * 0.7, base - hh * 0.8, hw * 0.18, hh * 0.22, Navy);
}

void person(Canvas& c, double x, double base, double s, int body, int head)
{
    c.poly({{x - 9 * s, base},
            {x + 9 * s, base},
            {x + 6 * s, base - 26 * s},
            {x - 6 * s, base - 26 * s}},
           body);
    c.ellipse(x, base - 32 * s, 6 * s, 6 * s, head);
}

// ---------------------------------------------------------------- portraits

void bust(Canvas& c, double cx, double top, double s, const Look& look)
{
    const double headY = top + 80 * s;
    // shoulders and coat
    c.ellipse(cx, top + 235 * s, 105 * s, 85 * s, look.coat);
    c.rect(cx - 12 * s, headY + 30 * s, 24 * s, 40 * s, look.skin);
    if (look.woman) {
        c.poly({{cx - 22 * s, top + 148 * s}, {cx + 22 * s, top + 148 * s}, {cx, top + 172 * s}},
               White);
    } else {
        c.poly({{cx - 26 * s, top + 140 * s}, {cx + 26 * s, top + 140 * s}, {cx, top + 196 * s}},
               White);
        c.poly({{cx - 9 * s, top + 142 * s}, {cx + 9 * s, top + 142 * s}, {cx, top + 154 * s}},
               Black);
    }
    // hair behind the face
    if (look.woman) {
        c.ellipse(cx, headY - 6 * s, 46 * s, 50 * s, look.hair);
        c.ellipse(cx, headY - 50 * s, 20 * s, 14 * s, look.hair);
    } else if (look.bald) {
        c.ellipse(cx - 36 * s, headY + 2 * s, 8 * s, 18 * s, look.hair);
        c.ellipse(cx + 36 * s, headY + 2 * s, 8 * s, 18 * s, look.hair);
    } else {
        c.ellipse(cx, headY - 10 * s, 42 * s, 42 * s, look.hair);
    }
    c.ellipse(cx, headY, 36 * s, 46 * s, look.skin);
    if (look.woman) {
        // hair parted in the middle and drawn down over the ears
        c.poly({{cx, headY - 46 * s},
                {cx - 40 * s, headY - 20 * s},
                {cx - 38 * s, headY + 10 * s},
                {cx - 30 * s, headY - 22 * s},
                {cx - 2 * s, headY - 36 * s}},
               look.hair);
        c.poly({{cx, headY - 46 * s},
                {cx + 40 * s, headY - 20 * s},
                {cx + 38 * s, headY + 10 * s},
                {cx + 30 * s, headY - 22 * s},
                {cx + 2 * s, headY - 36 * s}},
               look.hair);
    } else if (!look.bald) {
        c.poly({{cx - 36 * s, headY - 10 * s},
                {cx - 30 * s, headY - 40 * s},
                {cx, headY - 52 * s},
                {cx + 30 * s, headY - 40 * s},
                {cx + 36 * s, headY - 10 * s},
                {cx + 20 * s, headY - 28 * s},
                {cx - 20 * s, headY - 30 * s}},
               look.hair);
    }
    // beard
    if (look.beardStyle == 1) {
        c.poly({{cx - 34 * s, headY + 6 * s},
                {cx - 20 * s, headY + 50 * s},
                {cx + 20 * s, headY + 50 * s},
                {cx + 34 * s, headY + 6 * s},
                {cx + 26 * s, headY + 40 * s},
                {cx - 26 * s, headY + 40 * s}},
               look.beard);
    } else if (look.beardStyle == 2) {
        c.poly({{cx - 36 * s, headY},
                {cx - 30 * s, headY + 44 * s},
                {cx, headY + 60 * s},
                {cx + 30 * s, headY + 44 * s},
                {cx + 36 * s, headY},
                {cx + 24 * s, headY + 20 * s},
                {cx, headY + 24 * s},
                {cx - 24 * s, headY + 20 * s}},
               look.beard);
    } else if (look.beardStyle == 3) {
        c.poly({{cx - 36 * s, headY},
                {cx - 30 * s, headY + 60 * s},
                {cx, headY + 100 * s},
                {cx + 30 * s, headY + 60 * s},
                {cx + 36 * s, headY},
                {cx + 24 * s, headY + 20 * s},
                {cx, headY + 24 * s},
                {cx - 24 * s, headY + 20 * s}},
               look.beard);
    }
    // eyes, brows, nose and mouth
    c.ellipse(cx - 14 * s, headY - 6 * s, 4 * s, 3 * s, Black);
    c.ellipse(cx + 14 * s, headY - 6 * s, 4 * s, 3 * s, Black);
    const int brow = look.hair == HairWhite ? Grey : look.hair;
    c.line(cx - 20 * s, headY - 14 * s, cx - 8 * s, headY - 15 * s, brow, 2 * s);
    c.line(cx + 8 * s, headY - 15 * s, cx + 20 * s, headY - 14 * s, brow, 2 * s);
    c.line(cx, headY - 4 * s, cx - 3 * s, headY + 10 * s, look.skin == Skin ? SkinTan : SkinDark,
           2 * s);
    c.line(cx - 10 * s, headY + 22 * s, cx + 10 * s, headY + 22 * s,
           look.beardStyle >= 2 ? DarkBrown : Brick, 2 * s);
}

// ---------------------------------------------------------------- files

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

bool toIndexes(const QImage& img, std::vector<quint8>& out)
{
    QHash<QRgb, int> index;
    for (int i = 0; i < Palette.size(); ++i)
        index.insert(Palette.at(i).rgb() | 0xFF000000u, i);
    out.assign(std::size_t(img.width()) * std::size_t(img.height()), 0);
    bool ok = true;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y) | 0xFF000000u;
            const auto it = index.constFind(px);
            if (it == index.constEnd()) {
                if (ok)
                    std::fprintf(stderr, "pixel %d,%d is %08x\n", x, y, px);
                ok = false;
                continue;
            }
            out[std::size_t(y) * std::size_t(img.width()) + std::size_t(x)] = quint8(*it);
        }
    return ok;
}

// A bottom-up 8-bit bitmap compressed with run-length encoding: each row as runs of one palette
// index (at most 255 long), an end-of-line mark after each row and an end-of-bitmap mark.
QByteArray rle8Bitmap(int w, int h, const std::vector<quint8>& px)
{
    QByteArray data;
    for (int y = h - 1; y >= 0; --y) {
        const quint8* row = px.data() + std::size_t(y) * std::size_t(w);
        int x = 0;
        while (x < w) {
            int n = 1;
            while (x + n < w && n < 255 && row[x + n] == row[x])
                ++n;
            data.append(char(n));
            data.append(char(row[x]));
            x += n;
        }
        data.append('\0');
        data.append('\0');
    }
    data.append('\0');
    data.append('\1');

    QByteArray info;
    info += le32(40) + le32(quint32(w)) + le32(quint32(h)) + le16(1) + le16(8) + le32(1) +
            le32(quint32(data.size())) + le32(2835) + le32(2835) + le32(256) + le32(0);
    QByteArray colours;
    for (int i = 0; i < 256; ++i) {
        const QColor c = i < Palette.size() ? Palette.at(i) : QColor(0, 0, 0);
        colours.append(char(c.blue()));
        colours.append(char(c.green()));
        colours.append(char(c.red()));
        colours.append('\0');
    }
    const quint32 offset = 14 + quint32(info.size() + colours.size());
    QByteArray file = "BM" + le32(offset + quint32(data.size())) + le32(0) + le32(offset);
    return file + info + colours + data;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage writePicture(const QDir& dir, const Picture& pic, double minLineWidth, qint64& bytes,
                    bool& ok, double letterSpacing)
{
    Canvas c(pic.w, pic.h);
    c.minLineWidth = minLineWidth;
    c.letterSpacing = letterSpacing;
    pic.draw(c);
    c.p.end();
    std::vector<quint8> px;
    if (!toIndexes(c.img, px)) {
        std::fprintf(stderr, "%s: a colour outside the palette\n", qPrintable(pic.stem));
        ok = false;
    }
    const QByteArray file = rle8Bitmap(pic.w, pic.h, px);
    const QString path = dir.filePath(pic.stem + ".bmp");
    ok = writeFile(path, file) && ok;
    bytes += file.size();

    // read it back as the program will, and compare with what was drawn
    const QImage back(path);
    if (back.isNull() || back.size() != c.img.size()) {
        std::fprintf(stderr, "%s: does not read back\n", qPrintable(pic.stem));
        ok = false;
        return QImage();
    }
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            if ((back.pixel(x, y) | 0xFF000000u) !=
                (Palette.at(px[std::size_t(y) * std::size_t(pic.w) + std::size_t(x)]).rgb() |
                 0xFF000000u)) {
                std::fprintf(stderr, "%s: pixel %d,%d differs\n", qPrintable(pic.stem), x, y);
                ok = false;
                return back;
            }
    return back;
}

void saveContactSheet(const Sheet& sheet, int cols, int cellW, int thumbW, int thumbH, bool smooth,
                      const QString& path)
{
    const int cellH = 250;
    const int rows = int((sheet.size() + std::size_t(cols) - 1) / std::size_t(cols));
    QImage sheetImg(cols * cellW, rows * cellH, QImage::Format_RGB32);
    sheetImg.fill(Qt::white);
    QPainter sp(&sheetImg);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    sp.setFont(f);
    for (std::size_t i = 0; i < sheet.size(); ++i) {
        const int cx = int(i % std::size_t(cols)) * cellW, cy = int(i / std::size_t(cols)) * cellH;
        const QImage t =
            sheet[i].first.scaled(thumbW, thumbH, Qt::KeepAspectRatio,
                                  smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        sp.drawImage(cx + (cellW - t.width()) / 2, cy + 4, t);
        sp.setPen(Qt::black);
        sp.drawText(QRect(cx + 4, cy + thumbH + 6, cellW - 8, cellH - thumbH - 8),
                    Qt::AlignHCenter | Qt::TextWordWrap, sheet[i].second);
    }
    sp.end();
    sheetImg.save(path);
}

} // namespace PictureKit
