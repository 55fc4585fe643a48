#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace numora {

// Pearson's chi-square test of counts against an even drawing.
struct FairnessTest {
    double ChiSquare = 0;
    int DegreesOfFreedom = 0;
    double Expected = 0;          // the count of every value in an even history
    std::optional<double> PValue; // none without drawings or with too few for the test to hold

    bool operator==(const FairnessTest&) const = default;
};

// The test needs every value expected this often; below it the chi-square law is a poor guide.
constexpr double MinimumExpectedForTest = 5.0;

// Tests groups of counts, each the counts of its values 1..n over `drawings` drawings in each of
// which `picks` distinct values of the group are drawn (a lotto drawing, or one digit position).
// The groups are taken as independent, so their statistics and degrees of freedom add up. A group
// drawn `picks` at a time without replacement has counts less spread than a multinomial one; its
// statistic is scaled by (n - 1) / (n - picks), which makes it chi-square with n - 1 degrees.
FairnessTest EvenCountsTest(const QList<std::span<const qint32>>& groups, qint32 drawings, int picks);

// The test in a plain sentence for the player, and the figures behind it in a second one.
QString FairnessVerdict(const FairnessTest& test, qint32 drawings);
QString FairnessFigures(const FairnessTest& test);

} // namespace numora
