#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace korvel::test {

// The largest difference of any colour channel between two pictures of one size: a picture kept
// and copied may round apart from one drawn directly by a step or two at smoothed edges.
inline int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace korvel::test
