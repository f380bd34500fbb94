#pragma once

#include <QString>

class QFont;
class QPushButton;

namespace korvel {

class Panel3D;

// Shows `text` in `panel` wrapped between words, at `points` or, where it would not fit, at the
// largest size down to `floorPoints` (in half points) at which it does.
void showFittedCaption(Panel3D* panel, const QString& text, double points, double floorPoints);

// Shows `text` in `panel` wrapped between words, at `points` or, where a line would wrap leaving
// one word alone on a line or the lines would not fit the panel's height, at the largest size down
// to `floorPoints` (in half points) at which neither happens.
void showWithoutLoneWords(Panel3D* panel, const QString& text, double points, double floorPoints);

// Whether `panel`, wrapping between words, shows `text` whole in its own font.
bool captionFits(const Panel3D& panel, const QString& text);

// The largest size from `points` down to `floorPoints` (in half points) at which `text` in `font`
// takes at most `width` pixels on one line; the floor where none does.
double oneLinePoints(QFont font, const QString& text, int width, double points, double floorPoints);

// The width `panel` draws a one-line caption in.
int panelCaptionWidth(const Panel3D& panel);
// The width `button` draws its caption in.
int buttonCaptionWidth(const QPushButton& button);

} // namespace korvel
