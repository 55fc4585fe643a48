/*
 * Does the arithmetic behind a wheel shape and turns guarantees into text and back. A shape is
 * first checked for its ranges, then refused if its lower bound exceeds the ticket limit. That
 * bound rests on dividing the count of drawn sets by the sets one ticket covers.
 */
#include "wheels/wheelshape.h"

#include "wheels/pointsets.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace numora {

std::optional<QString> WheelShapeProblem(const WheelShape& shape) {
    // The names bind in declaration order, so reordering WheelShape's fields would silently swap
    // them here and in the functions below.
    const auto [v, k, p, t] = shape;
    if (k < 1)
        return QStringLiteral("A ticket needs at least one number.");
    if (v <= k)
        return QStringLiteral("Choose at least %1 numbers: a wheel of %2 or fewer is a single ticket.")
            .arg(k + 1)
            .arg(k);
    if (v > MaxWheelNumbers)
        return QStringLiteral("Choose at most %1 numbers.").arg(MaxWheelNumbers);
    if (t < 1 || t > p || p > k)
        return QStringLiteral("There is no guarantee \"%1\" in a game of %2 numbers: it must be "
                              "t if p with 1 <= t <= p <= %2.")
            .arg(GuaranteeText(t, p))
            .arg(k);
    // Must follow the range checks: WheelLowerBound returns 0 for a shape out of range, which
    // would pass this test.
    if (const std::uint64_t least = WheelLowerBound(shape); least > std::uint64_t(MaxWheelTickets))
        return QStringLiteral("The guarantee %1 on %2 numbers needs at least %3 tickets; at most %4 "
                              "can be made. Choose fewer numbers or a lower guarantee.")
            .arg(GuaranteeText(t, p))
            .arg(v)
            .arg(QLocale(QLocale::English).toString(qulonglong(least)),
                 QLocale(QLocale::English).toString(MaxWheelTickets));
    return std::nullopt;
}

std::uint64_t DrawnSetCount(const WheelShape& shape) {
    return Binomial(shape.Numbers, shape.Drawn);
}

std::uint64_t SetsPerTicket(const WheelShape& shape) {
    const auto [v, k, p, t] = shape;
    std::uint64_t sets = 0;
    // `on` is how many drawn numbers lie on the ticket, the rest coming from the v - k others. For
    // v = 12, k = 6, p = 4, t = 3: 20 * 6 + 15 * 1 = 135.
    for (int on = t; on <= std::min(k, p); ++on)
        sets += Binomial(k, on) * Binomial(v - k, p - on);
    return sets;
}

std::uint64_t WheelLowerBound(const WheelShape& shape) {
    const auto [v, k, p, t] = shape;
    // With t > p the sum in SetsPerTicket is empty, and the division below would be by zero.
    if (t < 1 || t > p || p > k || k >= v)
        return 0;
    const std::uint64_t perTicket = SetsPerTicket(shape);
    const std::uint64_t counting = (DrawnSetCount(shape) + perTicket - 1) / perTicket;
    if (t != p)
        return counting;
    // Schönheim: L(v, k, t) >= ceil(v / k * L(v - 1, k - 1, t - 1)), down to ceil((v-t+1)/(k-t+1)).
    std::uint64_t bound = 1;
    // Works from the innermost factor outwards, rounding up at each level. C(10, 6, 3) gives 2, 4,
    // then 7, where counting alone gives 120 / 20 = 6.
    for (int i = t - 1; i >= 0; --i) {
        const std::uint64_t n = std::uint64_t(v - i);
        const std::uint64_t r = std::uint64_t(k - i);
        bound = (n * bound + r - 1) / r;
    }
    return std::max(bound, counting);
}

QString GuaranteeSentence(const WheelShape& shape, int drawnPerGame) {
    return QStringLiteral(
               "If %1 of the %2 numbers drawn are among your %3, at least one ticket has %4 of them")
        .arg(shape.Drawn)
        .arg(drawnPerGame)
        .arg(shape.Numbers)
        .arg(shape.Matched);
}

std::optional<std::pair<int, int>> ParseGuarantee(const QString& text) {
    // Two digits at most keep toInt from overflowing; the values' ranges are left unchecked, so "9
    // if 2" parses too.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\s*if\\s*(\\d{1,2})\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

QString GuaranteeText(int matched, int drawn) {
    return QStringLiteral("%1 if %2").arg(matched).arg(drawn);
}

} // namespace numora
