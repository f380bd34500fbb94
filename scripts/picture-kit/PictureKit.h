// The flat-colour drawing kit the picture tools share: the palette every picture is drawn in,
// a canvas with plain drawing helpers, a few scene pieces and a bust, the 256-colour RLE8 bitmap
// writer with its read-back check, and the contact sheet.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace PictureKit {

// ---------------------------------------------------------------- palette

inline const QList<QColor> Palette = {
    QColor(0, 0, 0),       // 0 black
    QColor(255, 255, 255), // 1 white
    QColor(135, 196, 235), // 2 sky
    QColor(196, 226, 245), // 3 pale sky
    QColor(60, 140, 60),   // 4 green
    QColor(30, 90, 40),    // 5 dark green
    QColor(140, 200, 110), // 6 light green
    QColor(120, 80, 40),   // 7 brown
    QColor(80, 50, 25),    // 8 dark brown
    QColor(210, 180, 130), // 9 tan
    QColor(235, 215, 170), // 10 sand
    QColor(245, 238, 215), // 11 cream
    QColor(150, 150, 155), // 12 grey
    QColor(90, 90, 95),    // 13 dark grey
    QColor(205, 205, 210), // 14 light grey
    QColor(200, 40, 40),   // 15 red
    QColor(160, 70, 50),   // 16 brick
    QColor(220, 180, 40),  // 17 gold
    QColor(255, 240, 120), // 18 light
    QColor(255, 252, 205), // 19 pale light
    QColor(40, 90, 170),   // 20 blue
    QColor(25, 40, 90),    // 21 navy
    QColor(70, 130, 190),  // 22 water
    QColor(240, 200, 170), // 23 skin
    QColor(200, 150, 110), // 24 skin, tanned
    QColor(120, 80, 55),   // 25 skin, dark
    QColor(60, 40, 30),    // 26 hair, dark
    QColor(130, 90, 50),   // 27 hair, brown
    QColor(225, 225, 225), // 28 hair, white
    QColor(40, 40, 45),    // 29 coat, black
    QColor(110, 60, 120),  // 30 purple
    QColor(230, 140, 50),  // 31 orange
    QColor(180, 120, 60),  // 32 bronze
    QColor(170, 130, 90),  // 33 wood
    QColor(250, 250, 240), // 34 marble
    QColor(120, 160, 90),  // 35 olive
    QColor(190, 210, 230), // 36 snow shade
    QColor(100, 110, 150), // 37 mountain
    QColor(160, 165, 185), // 38 far mountain
    QColor(240, 228, 200), // 39 paper
};

enum C {
    Black,
    White,
    Sky,
    PaleSky,
    Green,
    DarkGreen,
    LightGreen,
    Brown,
    DarkBrown,
    Tan,
    Sand,
    Cream,
    Grey,
    DarkGrey,
    LightGrey,
    Red,
    Brick,
    Gold,
    Light,
    PaleLight,
    Blue,
    Navy,
    Water,
    Skin,
    SkinTan,
    SkinDark,
    HairDark,
    HairBrown,
    HairWhite,
    Coat,
    Purple,
    Orange,
    Bronze,
    Wood,
    Marble,
    Olive,
    SnowShade,
    Mountain,
    FarMountain,
    Paper
};

inline QColor col(int c)
{
    return Palette.at(c);
}

// ---------------------------------------------------------------- drawing helpers

class Canvas {
public:
    Canvas(int w, int h) : img(w, h, QImage::Format_RGB32), p(&img)
    {
        img.fill(col(White));
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
    }
    int w() const { return img.width(); }
    int h() const { return img.height(); }

    void fill(int c) { img.fill(col(c)); }
    void rect(double x, double y, double rw, double rh, int c)
    {
        p.fillRect(QRectF(x, y, rw, rh), col(c));
    }
    void poly(std::initializer_list<QPointF> pts, int c) { poly(QPolygonF(pts), c); }
    void poly(const QPolygonF& pts, int c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(col(c));
        p.drawPolygon(pts);
    }
    void ellipse(double cx, double cy, double rx, double ry, int c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(col(c));
        p.drawEllipse(QPointF(cx, cy), rx, ry);
    }
    void line(double x1, double y1, double x2, double y2, int c, double width = 1)
    {
        QPen pen(col(c));
        pen.setWidthF(std::max(minLineWidth, width));
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void text(const QRectF& r, const QString& s, int c, int size, bool bold = true,
              int flags = Qt::AlignCenter | Qt::TextWordWrap)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(size);
        f.setBold(bold);
        f.setStyleStrategy(QFont::NoAntialias);
        if (letterSpacing > 0) {
            f.setHintingPreference(QFont::PreferNoHinting);
            f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
        }
        p.setFont(f);
        p.setPen(col(c));
        p.drawText(r, flags, s);
    }
    // The title strip along the bottom edge.
    void title(const QString& s, int back = Navy, int fore = White)
    {
        const int band = 40;
        rect(0, h() - band, w(), band, back);
        text(QRectF(4, h() - band, w() - 8, band), s, fore, s.size() > 34 ? 14 : 17);
    }

    QImage img;
    QPainter p;
    double minLineWidth = 0; // a tool drawing at small scales raises it so thin lines do not blend
    // A tool whose pictures are shown at 1:1 sets it: hinting thins small bold letters to one
    // pixel and runs them together ("rn" reads "m"); unhinted letters this far apart (pixels)
    // keep their weight and stand clear of each other.
    double letterSpacing = 0;
};

// ---------------------------------------------------------------- scene pieces

void sky(Canvas& c, double horizon, int skyC = Sky, int groundC = Green);
void cloud(Canvas& c, double x, double y, double s = 1);
void tree(Canvas& c, double x, double base, double s, int leaf = Green, int trunk = Brown);
void pine(Canvas& c, double x, double base, double s, int leaf = DarkGreen);
void hills(Canvas& c, double y, int col1, int col2);
void mountains(Canvas& c, double base, int near = Mountain, int far = FarMountain);
void window(Canvas& c, double x, double y, double ww, double wh, int glass = Navy);
void house(Canvas& c, double x, double base, double hw, double hh, int wall, int roof);
void person(Canvas& c, double x, double base, double s, int body, int head = Skin);

// ---------------------------------------------------------------- portraits

struct Look {
    int skin = Skin;
    int hair = HairBrown;
    int beard = -1;     // colour, -1 none
    int beardStyle = 0; // 0 none, 1 chin fringe, 2 full, 3 long
    bool bald = false;
    bool woman = false;
    int coat = Coat;
};

void bust(Canvas& c, double cx, double top, double s, const Look& look);

// ---------------------------------------------------------------- pictures and files

struct Picture {
    QString stem;
    QString caption; // what the picture shows, for the contact sheet
    int w, h;
    std::function<void(Canvas&)> draw;
};

QByteArray le16(quint16 v);
QByteArray le32(quint32 v);
// Indexes every pixel in the palette; a colour outside it is a drawing mistake.
bool toIndexes(const QImage& img, std::vector<quint8>& out);
QByteArray rle8Bitmap(int w, int h, const std::vector<quint8>& px);
bool writeFile(const QString& path, const QByteArray& bytes);

// Draws one picture, writes it into dir as <stem>.bmp and reads it back as the program will,
// comparing every pixel with what was drawn. Gives the picture as read back (null on failure)
// and adds the file's size to bytes; ok turns false on any fault.
QImage writePicture(const QDir& dir, const Picture& pic, double minLineWidth, qint64& bytes,
                    bool& ok, double letterSpacing = 0);

using Sheet = std::vector<std::pair<QImage, QString>>;

// A contact sheet to look at: cols to a row, each picture fitted into thumbW x thumbH with its
// caption below, in cells cellW wide and 250 high.
void saveContactSheet(const Sheet& sheet, int cols, int cellW, int thumbW, int thumbH, bool smooth,
                      const QString& path);

} // namespace PictureKit
