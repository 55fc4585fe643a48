#include "widgets/readablecolours.h"

#include <QLabel>

#include <cmath>

namespace numora {

namespace {
double Channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Channel(rgb.redF()) + 0.7152 * Channel(rgb.greenF()) + 0.0722 * Channel(rgb.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double minimum) {
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    // Towards white on a dark ground, towards black on a light one, in small steps of lightness.
    const bool darkGround = Luminance(background) < 0.18;
    const QColor hsl = wanted.toHsl();
    for (int step = 1; step <= 100; ++step) {
        const double lightness = darkGround ? hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 100.0
                                            : hsl.lightnessF() * (1 - step / 100.0);
        const QColor candidate = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness).toRgb();
        if (ContrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return darkGround ? QColor(Qt::white) : QColor(Qt::black);
}

QColor LogoPlateColour() {
    return QColor(0xee, 0xf2, 0xf6);
}

void PutOnLogoPlate(QLabel* logo) {
    logo->setStyleSheet(
        QStringLiteral("QLabel { background: %1; border: 1px solid #c5ced8; border-radius: 6px; }")
            .arg(LogoPlateColour().name()));
}

} // namespace numora
