#include "Colors.h"

#include <array>

namespace korvel {

QColor colorFromVb(VbColor value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

VbColor vbFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return VbColor(rgb.red()) | (VbColor(rgb.green()) << 8) | (VbColor(rgb.blue()) << 16);
}

QColor paletteColor(int index)
{
    static constexpr std::array<QRgb, 16> palette = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    if (index < 0 || index >= int(palette.size()))
        return QColor(Qt::black);
    return QColor(palette[std::size_t(index)]);
}

} // namespace korvel
