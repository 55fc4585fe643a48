/*
 * Turns the drawings of a digit game into counts per position and digit, per digit sum and per
 * straight number, each set beside what a fair game would give. One pass over the drawings in
 * range fills all three tallies, and the expected counts, bands and top list are derived from
 * them. A simulation can be added afterwards: it needs the finished charts, because it reads their
 * digit count, drawings and top list. A straight number is held as an int that doubles as the
 * index into its tally.
 */
#include "statistics/digitcharts.h"

#include <algorithm>
#include <limits>

namespace numora {

// Counts cells, not drawings, over all positions together.
int DigitHeatMap::OutsideBand() const {
    int outside = 0;
    for (const DigitCounts& position : Positions)
        outside += static_cast<int>(
            std::count_if(position.begin(), position.end(), [this](qint32 c) { return !Band.Contains(c); }));
    return outside;
}

namespace {

// The result fits a 32-bit int up to 9 digits.
int PowerOfTen(int digits) {
    int value = 1;
    for (int i = 0; i < digits; ++i)
        value *= 10;
    return value;
}

// Restores the leading zeros that the int form loses: 42 with 4 digits becomes "0042".
QString Padded(int value, int digits) {
    return QString::number(value).rightJustified(digits, QLatin1Char('0'));
}

int DigitSumOf(int value) {
    int sum = 0;
    for (; value > 0; value /= 10)
        sum += value % 10;
    return sum;
}

} // namespace

// Each round adds one digit by spreading every sum's ways over the ten sums it can lead to, so the
// table grows by 9. With two digits, sum 9 is reached in 10 ways of 100, a chance of 0.1.
std::vector<double> FairDigitSumChances(int digits) {
    // Ways to reach each sum with the digits so far, one more digit at a time.
    std::vector<double> ways{1.0};
    for (int d = 0; d < digits; ++d) {
        std::vector<double> next(ways.size() + 9, 0.0);
        for (std::size_t s = 0; s < ways.size(); ++s) {
            for (std::size_t digit = 0; digit < 10; ++digit)
                next[s + digit] += ways[s];
        }
        ways = std::move(next);
    }
    const double all = PowerOfTen(digits);
    for (double& w : ways)
        w /= all;
    return ways;
}

DigitCharts BuildDigitCharts(const GameDefinition& game, const QList<Drawing>& drawings,
                             const DateRange& range) {
    const RangeDrawings inRange = DrawingsInRange(game, drawings, range);
    DigitCharts charts;
    charts.Drawings = static_cast<qint32>(inRange.Drawings.size());
    charts.Unreadable = inRange.Unreadable;
    charts.First = inRange.First;
    charts.Last = inRange.Last;
    const int digits = game.BallCount;
    charts.Digits = digits;

    DigitHeatMap& map = charts.HeatMap;
    map.Positions.assign(static_cast<std::size_t>(digits), DigitCounts{});
    std::vector<qint32> straights(static_cast<std::size_t>(PowerOfTen(digits)), 0);
    std::vector<QDate> lastDrawn(straights.size());
    const std::vector<double> sumChances = FairDigitSumChances(digits);
    std::vector<qint32> sums(sumChances.size(), 0);
    for (const Drawing* drawing : inRange.Drawings) {
        int value = 0;
        int sum = 0;
        for (int p = 0; p < digits; ++p) {
            // The ball must be set and lie in 0 to 9, since the digit is used as an index here and
            // builds the index of the straight number.
            const int digit = *drawing->Ball[static_cast<std::size_t>(p)];
            ++map.Positions[static_cast<std::size_t>(p)][static_cast<std::size_t>(digit)];
            // Drawn 0, 0, 4, 2 gives value 42 and sum 6.
            value = value * 10 + digit;
            sum += digit;
        }
        ++straights[static_cast<std::size_t>(value)];
        // A later drawing in the list overwrites an earlier one with the same number.
        lastDrawn[static_cast<std::size_t>(value)] = drawing->GameDate;
        ++sums[static_cast<std::size_t>(sum)];
    }

    map.Expected = charts.Drawings / 10.0;
    map.Band = BinomialBand(charts.Drawings, 0.1);
    map.OutsideChance = OutsideBandChance(charts.Drawings, 0.1, map.Band);
    // The spans only point into `map.Positions`, which must not be resized before the test has
    // run.
    QList<std::span<const qint32>> groups;
    for (const DigitCounts& position : map.Positions)
        groups.append(std::span<const qint32>(position));
    map.Test = EvenCountsTest(groups, charts.Drawings, 1);

    for (std::size_t s = 0; s < sums.size(); ++s) {
        charts.Sums.push_back({static_cast<int>(s), sums[s], charts.Drawings * sumChances[s],
                               BinomialBand(charts.Drawings, sumChances[s])});
    }

    // Numbers never drawn are left out, so the top list can be shorter than its limit.
    std::vector<int> drawn;
    for (std::size_t v = 0; v < straights.size(); ++v) {
        if (straights[v] > 0)
            drawn.push_back(static_cast<int>(v));
    }
    const auto listed = std::min<std::size_t>(drawn.size(), TopStraightsListed);
    // Only the listed front part needs sorting. The tie rule makes the order definite: with equal
    // counts, 0042 comes before 0107.
    std::partial_sort(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(listed), drawn.end(),
                      [&](int a, int b) {
                          const qint32 ca = straights[static_cast<std::size_t>(a)];
                          const qint32 cb = straights[static_cast<std::size_t>(b)];
                          return ca > cb || (ca == cb && a < b);
                      });
    for (std::size_t i = 0; i < listed; ++i) {
        const auto v = static_cast<std::size_t>(drawn[i]);
        charts.Top.append({drawn[i], Padded(drawn[i], digits), straights[v], lastDrawn[v]});
    }
    // With 4 digits the chance is 1 in 10,000, so 5,000 drawings make 0.5 expected per number.
    const double straightChance = 1.0 / static_cast<double>(straights.size());
    charts.StraightExpected = charts.Drawings * straightChance;
    charts.StraightBand = BinomialBand(charts.Drawings, straightChance);
    return charts;
}

QList<CountBand> HeatMapShades(const DigitHeatMap& map, int shades) {
    qint32 least = std::numeric_limits<qint32>::max();
    qint32 most = 0;
    for (const DigitCounts& position : map.Positions) {
        for (const qint32 count : position) {
            least = std::min(least, count);
            most = std::max(most, count);
        }
    }
    if (map.Positions.empty() || shades < 1)
        return {};
    // Rounds the width up so that the runs never exceed `shades`. Counts 80 to 121 in 5 shades
    // give 41 / 5 + 1 = 9: 80–88, 89–97, 98–106, 107–115 and 116–121. If all counts are equal,
    // there is a single run.
    const qint32 width = (most - least) / shades + 1;
    QList<CountBand> runs;
    for (qint32 low = least; low <= most; low += width)
        runs.append({low, std::min(most, low + width - 1)});
    return runs;
}

// Earlier simulated values are cleared first, so a repeated call replaces them, and an empty
// simulation leaves the lists empty.
void AddSimulation(DigitCharts& charts, const SimulatedDrawings& simulated) {
    charts.SimulatedDrawings = simulated.Drawings;
    charts.HeatMap.Simulated.clear();
    charts.SimulatedSums.clear();
    charts.SimulatedTop.clear();
    if (simulated.IsEmpty())
        return;
    const int digits = charts.Digits;
    const auto scale = [&](qint64 tally) { return ScaledTally(tally, simulated.Drawings, charts.Drawings); };
    std::vector<std::array<qint64, 10>> byPosition(static_cast<std::size_t>(digits),
                                                   std::array<qint64, 10>{});
    std::vector<qint64> sums(static_cast<std::size_t>(9 * digits + 1), 0);
    // Bounds the loop by both sizes, so every value read has a tally and no more than `digits`
    // digits.
    const auto straights =
        std::min<std::size_t>(simulated.Straights.size(), static_cast<std::size_t>(PowerOfTen(digits)));
    for (std::size_t v = 0; v < straights; ++v) {
        const qint32 tally = simulated.Straights[v];
        if (tally == 0)
            continue;
        int rest = static_cast<int>(v);
        // Takes digits from the last position backwards: 42 with 4 digits gives 2, 4, 0, 0.
        // Looping over positions rather than until `rest` is 0 counts the leading zeros too.
        for (int p = digits - 1; p >= 0; --p, rest /= 10)
            byPosition[static_cast<std::size_t>(p)][static_cast<std::size_t>(rest % 10)] += tally;
        sums[static_cast<std::size_t>(DigitSumOf(static_cast<int>(v)))] += tally;
    }
    for (const std::array<qint64, 10>& position : byPosition) {
        std::array<double, 10> scaled{};
        for (std::size_t d = 0; d < 10; ++d)
            scaled[d] = scale(position[d]);
        charts.HeatMap.Simulated.push_back(scaled);
    }
    for (const qint64 sum : sums)
        charts.SimulatedSums.push_back(scale(sum));
    // Runs in the order of `charts.Top`, so the same index in both lists means the same number.
    for (const StraightCount& straight : charts.Top) {
        const auto v = static_cast<std::size_t>(straight.Value);
        charts.SimulatedTop.push_back(v < simulated.Straights.size() ? scale(simulated.Straights[v]) : 0.0);
    }
}

} // namespace numora
