#include "PictureFit.h"

#include <cmath>

namespace korvel::history {

namespace {

constexpr int EventBoxWidth = 2310;
constexpr int EventBoxHeight = 2070;
constexpr int EventPictureDrop = 15;
constexpr int MapBoxSide = 1860;
constexpr int FactorTextLength = 5;

// Int of the fitted side; a picture too large for an int stays at the largest.
int scaled(double factor, int side)
{
    const double v = std::floor(factor * side);
    if (!(v < 2147483647.0))
        return v > 0 ? 2147483647 : 0;
    return v < 0 ? 0 : int(v);
}

int centred(int outer, int inner)
{
    return int(std::floor(outer / 2.0 - inner / 2.0));
}

} // namespace

double cutFactor(const QString& factorText)
{
    bool ok = false;
    const double factor = factorText.left(FactorTextLength).toDouble(&ok);
    return ok && std::isfinite(factor) ? factor : 0.0;
}

QSize fitEventPicture(QSize natural)
{
    const int w = qMax(0, natural.width());
    const int h = qMax(0, natural.height());
    if (h >= w) {
        const double ratio =
            h > 0 ? cutFactor(QString::number(double(EventBoxHeight) / h, 'g', 15)) : 0.0;
        return {scaled(ratio, w), EventBoxHeight};
    }
    const double ratio = cutFactor(QString::number(double(EventBoxWidth) / w, 'g', 15));
    int width = EventBoxWidth;
    int height = scaled(ratio, h);
    if (height > EventBoxHeight) {
        width -= height - EventBoxHeight;
        height = EventBoxHeight;
    }
    return {width, height};
}

QPoint placeEventPicture(QSize area, QSize picture)
{
    return {centred(area.width(), picture.width()),
            centred(area.height(), picture.height()) + EventPictureDrop};
}

QSize fitMapPicture(QSize natural)
{
    const int w = qMax(0, natural.width());
    const int h = qMax(0, natural.height());
    const int longer = h >= w ? h : w;
    const float f = longer > 0 ? float(MapBoxSide) / float(longer) : 0.0f;
    const double factor = cutFactor(QString::number(f, 'g', 7));
    if (h >= w)
        return {scaled(factor, w), MapBoxSide};
    return {MapBoxSide, scaled(factor, h)};
}

QPoint placeMapPicture(QSize frame, QSize picture)
{
    return {centred(frame.width(), picture.width()), centred(frame.height(), picture.height())};
}

} // namespace korvel::history
