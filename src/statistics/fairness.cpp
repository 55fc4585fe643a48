#include "statistics/fairness.h"

#include "core/dates.h"
#include "statistics/distribution.h"

#include <algorithm>
#include <cmath>

namespace numora {

FairnessTest EvenCountsTest(const QList<std::span<const qint32>>& groups, qint32 drawings, int picks) {
    FairnessTest test;
    if (drawings <= 0 || groups.isEmpty())
        return test;
    bool enough = true;
    for (const std::span<const qint32>& counts : groups) {
        const auto n = static_cast<qint64>(counts.size());
        if (n < 2 || picks < 1 || picks >= n)
            return FairnessTest{};
        const double expected = static_cast<double>(drawings) * picks / static_cast<double>(n);
        double sum = 0;
        for (const qint32 count : counts) {
            const double d = count - expected;
            sum += d * d / expected;
        }
        test.ChiSquare += sum * static_cast<double>(n - 1) / static_cast<double>(n - picks);
        test.DegreesOfFreedom += static_cast<int>(n - 1);
        test.Expected = expected;
        enough = enough && expected >= MinimumExpectedForTest;
    }
    if (enough)
        test.PValue = ChiSquareUpperTail(test.ChiSquare, test.DegreesOfFreedom);
    return test;
}

QString FairnessVerdict(const FairnessTest& test, qint32 drawings) {
    if (drawings <= 0)
        return QStringLiteral("No drawings in this range, so there is nothing to test.");
    if (!test.PValue)
        return QStringLiteral("Too few drawings to judge how even the counts are: that needs every value "
                              "expected at least %1 times, and here it is %2.")
            .arg(MinimumExpectedForTest)
            .arg(AppLocale().toString(test.Expected, 'f', 1));
    // The verdict first, then how often a fair drawing is at least this uneven, rounded to the
    // nearest whole number of histories.
    const double p = *test.PValue;
    if (p < 0.001)
        return QStringLiteral("Uneven: a fair drawing gives counts this uneven less than once in 1,000 "
                              "histories.");
    if (p < 0.01)
        return QStringLiteral("Uneven: a fair drawing gives counts this uneven less than once in 100 "
                              "histories.");
    if (p < 0.05)
        return QStringLiteral("Uneven: a fair drawing gives counts this uneven in only %1 of 100 histories.")
            .arg(std::max(1, static_cast<int>(std::lround(p * 100))));
    if (p < 0.095)
        return QStringLiteral("Nothing unusual: a fair drawing gives counts at least this uneven in %1 of "
                              "100 histories.")
            .arg(static_cast<int>(std::lround(p * 100)));
    if (p >= 0.95)
        return QStringLiteral("Nothing unusual: a fair drawing gives counts at least this uneven in "
                              "almost every history.");
    return QStringLiteral("Nothing unusual: a fair drawing gives counts at least this uneven in %1 of 10 "
                          "histories.")
        .arg(static_cast<int>(std::lround(p * 10)));
}

QString FairnessFigures(const FairnessTest& test) {
    const QLocale locale = AppLocale();
    const QString statistic = QStringLiteral("Chi-square %1 with %2 degrees of freedom")
                                  .arg(locale.toString(test.ChiSquare, 'f', 2))
                                  .arg(test.DegreesOfFreedom);
    if (!test.PValue)
        return statistic + QStringLiteral("; no p-value.");
    const QString p = *test.PValue < 0.001
                          ? QStringLiteral("p < %1").arg(locale.toString(0.001, 'f', 3))
                          : QStringLiteral("p = %1").arg(locale.toString(*test.PValue, 'f', 3));
    return statistic + QStringLiteral(", ") + p + QStringLiteral(".");
}

} // namespace numora
