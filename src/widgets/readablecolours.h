#pragma once

#include <QColor>

class QLabel;

namespace numora {

// Contrast of two colours as the web's accessibility guidelines measure it: from 1 (the same
// luminance) to 21 (black on white). Text needs 4.5 to be read comfortably.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour nearest to `wanted` that reads on `background` with at least `minimum` contrast: on a
// dark background it is lightened, on a light one darkened, keeping its hue.
QColor ReadableOn(const QColor& wanted, const QColor& background, double minimum = 4.5);

// The light plate the game logos sit on: their coloured names are drawn for a light ground, which a
// dark desktop palette would otherwise take away.
QColor LogoPlateColour();
void PutOnLogoPlate(QLabel* logo);

} // namespace numora
