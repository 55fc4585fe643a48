#include "statistics/distribution.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>

namespace numora {

namespace {
namespace bm = boost::math;
// A count's quantile is the smallest count whose cumulative chance reaches the level, so the band
// is as narrow as it can be with both tails at most 2.5 %. Errors give NaN rather than throwing.
using Policy = bm::policies::policy<bm::policies::discrete_quantile<bm::policies::integer_round_up>,
                                    bm::policies::domain_error<bm::policies::ignore_error>,
                                    bm::policies::overflow_error<bm::policies::ignore_error>,
                                    bm::policies::evaluation_error<bm::policies::ignore_error>>;
using Binomial = bm::binomial_distribution<double, Policy>;

constexpr double TailChance = 0.025;

qint32 ClampedCount(double value, qint32 trials) {
    if (!std::isfinite(value))
        return trials;
    return static_cast<qint32>(std::clamp(value, 0.0, static_cast<double>(trials)));
}
} // namespace

CountBand BinomialBand(qint32 trials, double p) {
    if (trials <= 0)
        return {};
    if (p <= 0)
        return {0, 0};
    if (p >= 1)
        return {trials, trials};
    const Binomial count(trials, p);
    return {ClampedCount(bm::quantile(count, TailChance), trials),
            ClampedCount(bm::quantile(bm::complement(count, TailChance)), trials)};
}

double OutsideBandChance(qint32 trials, double p, const CountBand& band) {
    if (trials <= 0 || p <= 0 || p >= 1)
        return 0;
    const Binomial count(trials, p);
    const double below = band.Low > 0 ? bm::cdf(count, band.Low - 1) : 0.0;
    const double above = band.High < trials ? bm::cdf(bm::complement(count, band.High)) : 0.0;
    return below + above;
}

std::optional<double> ChiSquareUpperTail(double statistic, int degreesOfFreedom) {
    if (degreesOfFreedom <= 0 || !std::isfinite(statistic) || statistic < 0)
        return std::nullopt;
    const double q = bm::gamma_q(degreesOfFreedom / 2.0, statistic / 2.0, Policy());
    if (!std::isfinite(q))
        return std::nullopt;
    return std::clamp(q, 0.0, 1.0);
}

qint32 LongWait(double p) {
    if (p <= 0 || p >= 1)
        return 0;
    // Boost counts the misses before the first hit: P(misses > x) = 5 % at this x.
    const bm::geometric_distribution<double, Policy> misses(p);
    const double x = bm::quantile(bm::complement(misses, 0.05));
    if (!std::isfinite(x) || x > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    return static_cast<qint32>(std::ceil(x));
}

} // namespace numora
