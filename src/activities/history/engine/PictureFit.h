#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace korvel::history {

// A picture of the history windows: its file is the stem + ".bmp" in the program folder.
struct PictureEntry {
    QString stem;
    QString caption;
};

// The scale factor as the fits use it: its decimal text cut to the first five characters
// (0.5175 is used as 0.517, 1.507293 as 1.507).
double cutFactor(const QString& factorText);

// The event pictures' box: an upright (or square) picture is made 2070 high, a wide one 2310 wide;
// a wide one whose height would then pass 2070 loses that excess from its width as well. Sizes
// in twips.
QSize fitEventPicture(QSize natural);
// Centred in the picture area, 15 twips lower.
QPoint placeEventPicture(QSize area, QSize picture);

// The map pictures' square of 1860 twips, the factor figured in single precision.
QSize fitMapPicture(QSize natural);
// Centred in the picture frame.
QPoint placeMapPicture(QSize frame, QSize picture);

} // namespace korvel::history
