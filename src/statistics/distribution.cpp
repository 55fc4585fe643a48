#include "statistics/distribution.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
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

std::vector<double> CountChances(const QList<Trials>& trials, qint32 upTo) {
    qint64 total = 0;
    for (const Trials& t : trials)
        total += std::max<qint32>(t.Drawings, 0);
    const auto last = static_cast<std::size_t>(upTo < 0 ? total : std::min<qint64>(upTo, total));
    std::vector<double> chances(last + 1, 0.0);
    chances[0] = 1;
    std::size_t reach = 0; // the highest count the kinds so far can give, within `last`
    for (const Trials& t : trials) {
        if (t.Drawings <= 0 || t.Chance <= 0)
            continue;
        // This kind's own chances, then the sum's by convolution, cut at `last`.
        const auto own = static_cast<std::size_t>(std::min<qint64>(t.Drawings, static_cast<qint64>(last)));
        std::vector<double> kind(own + 1, 0.0);
        if (t.Chance >= 1) {
            if (static_cast<std::size_t>(t.Drawings) <= last)
                kind[static_cast<std::size_t>(t.Drawings)] = 1;
        } else {
            const Binomial count(t.Drawings, t.Chance);
            for (std::size_t k = 0; k <= own; ++k)
                kind[k] = bm::pdf(count, static_cast<double>(k));
        }
        const std::size_t newReach = std::min(last, reach + own);
        std::vector<double> sum(last + 1, 0.0);
        for (std::size_t a = 0; a <= reach; ++a) {
            if (chances[a] == 0)
                continue;
            for (std::size_t b = 0; b <= own && a + b <= newReach; ++b)
                sum[a + b] += chances[a] * kind[b];
        }
        chances = std::move(sum);
        reach = newReach;
    }
    return chances;
}

CountLaw LawOf(const QList<Trials>& trials) {
    CountLaw law;
    QList<Trials> kinds;
    for (const Trials& t : trials) {
        if (t.Drawings > 0) {
            kinds << t;
            law.Expected += t.Drawings * t.Chance;
        }
    }
    if (kinds.isEmpty())
        return law;
    if (kinds.size() == 1) {
        law.Band = BinomialBand(kinds[0].Drawings, kinds[0].Chance);
        law.OutsideChance = OutsideBandChance(kinds[0].Drawings, kinds[0].Chance, law.Band);
        return law;
    }
    // The same rule as the binomial quantiles: the lowest count whose cumulative chance reaches
    // 2.5 %, and the lowest count above which at most 2.5 % remain (summed from the top, so that
    // the tiny tails are not lost to rounding).
    const std::vector<double> chances = CountChances(kinds);
    const auto top = static_cast<qint32>(chances.size()) - 1;
    double below = 0;
    qint32 low = 0;
    while (low < top && below + chances[static_cast<std::size_t>(low)] < TailChance) {
        below += chances[static_cast<std::size_t>(low)];
        ++low;
    }
    double above = 0;
    qint32 high = top;
    while (high > 0 && above + chances[static_cast<std::size_t>(high)] <= TailChance) {
        above += chances[static_cast<std::size_t>(high)];
        --high;
    }
    law.Band = {low, std::max(low, high)};
    law.OutsideChance = below + above;
    return law;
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
