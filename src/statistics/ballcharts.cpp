#include "statistics/ballcharts.h"

#include <algorithm>
#include <numeric>

namespace numora {

int PoolFrequency::OutsideBand() const {
    return static_cast<int>(
        std::count_if(Counts.begin(), Counts.end(), [this](qint32 count) { return !Band.Contains(count); }));
}

double PoolWaits::Average() const {
    if (Numbers.empty())
        return 0;
    const qint64 sum = std::accumulate(Numbers.begin(), Numbers.end(), qint64(0),
                                       [](qint64 total, const NumberWait& n) { return total + n.Wait; });
    return static_cast<double>(sum) / static_cast<double>(Numbers.size());
}

int PoolWaits::LongerThanLongWait() const {
    return static_cast<int>(std::count_if(Numbers.begin(), Numbers.end(),
                                          [this](const NumberWait& n) { return n.Wait > LongWait; }));
}

namespace {

PoolFrequency FrequencyOf(std::vector<qint32> counts, int firstNumber, qint32 drawings, int picks) {
    PoolFrequency f;
    f.FirstNumber = firstNumber;
    const auto poolSize = static_cast<int>(counts.size());
    const double p = static_cast<double>(picks) / poolSize;
    f.Expected = drawings * p;
    f.Band = BinomialBand(drawings, p);
    f.OutsideChance = OutsideBandChance(drawings, p, f.Band);
    f.Test = EvenCountsTest({std::span<const qint32>(counts)}, drawings, picks);
    f.Counts = std::move(counts);
    return f;
}

// The pair table of a pool: pair (a, b), a < b, at a * poolSize + b with 0-based numbers.
PairCounts PairsOf(const std::vector<qint32>& table, int poolSize, int firstNumber, qint32 drawings,
                   int picks) {
    PairCounts pairs;
    QList<PairCount> all;
    all.reserve(poolSize * (poolSize - 1) / 2);
    for (int a = 0; a < poolSize; ++a) {
        for (int b = a + 1; b < poolSize; ++b)
            all.append({firstNumber + a, firstNumber + b, table[static_cast<std::size_t>(a * poolSize + b)]});
    }
    // Stable sorts keep the pairs of equal counts in number order.
    QList<PairCount> most = all;
    std::stable_sort(most.begin(), most.end(),
                     [](const PairCount& x, const PairCount& y) { return x.Count > y.Count; });
    pairs.Most = most.mid(0, PairsListed);
    QList<PairCount> least = most.mid(pairs.Most.size());
    std::stable_sort(least.begin(), least.end(), [](const PairCount& x, const PairCount& y) {
        return x.Count < y.Count ||
               (x.Count == y.Count && std::pair(x.First, x.Second) < std::pair(y.First, y.Second));
    });
    pairs.Least = least.mid(0, PairsListed);
    const double p = poolSize > 1 ? static_cast<double>(picks) * (picks - 1) /
                                        (static_cast<double>(poolSize) * (poolSize - 1))
                                  : 0.0;
    pairs.Expected = drawings * p;
    pairs.Band = BinomialBand(drawings, p);
    return pairs;
}

std::vector<double> Scaled(const std::vector<qint32>& tallies, int firstNumber, std::size_t count,
                           qint64 simulated, qint32 drawings) {
    std::vector<double> scaled(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t index = static_cast<std::size_t>(firstNumber) + i;
        if (index < tallies.size())
            scaled[i] = ScaledTally(tallies[index], simulated, drawings);
    }
    return scaled;
}

} // namespace

BallCharts BuildBallCharts(const GameDefinition& game, const QList<Drawing>& drawings,
                           const DateRange& range) {
    const RangeDrawings inRange = DrawingsInRange(game, drawings, range);
    BallCharts charts;
    charts.Drawings = static_cast<qint32>(inRange.Drawings.size());
    charts.Unreadable = inRange.Unreadable;
    charts.First = inRange.First;
    charts.Last = inRange.Last;

    const int first = game.NumberMin;
    const int poolSize = game.NumberMax - game.NumberMin + 1;
    const int picks = game.BallCount;
    std::vector<qint32> counts(static_cast<std::size_t>(poolSize), 0);
    std::vector<qint32> bonusCounts(static_cast<std::size_t>(std::max<int>(game.BonusMax, 0)), 0);
    std::vector<qint32> pairTable(static_cast<std::size_t>(poolSize) * static_cast<std::size_t>(poolSize), 0);
    // Where each number was last seen (drawing index + 1, 0 for not yet) and its longest wait so far.
    std::vector<qint32> seenAt(static_cast<std::size_t>(poolSize), 0);
    std::vector<qint32> longest(static_cast<std::size_t>(poolSize), 0);
    std::vector<QDate> lastDrawn(static_cast<std::size_t>(poolSize));

    std::array<int, 6> balls{};
    qint32 index = 0;
    // The periods met, looked up only when a drawing leaves the one before.
    const GamePeriod* period = nullptr;
    QList<const GamePeriod*> periods;
    for (const Drawing* drawing : inRange.Drawings) {
        ++index;
        if (!game.Periods.IsEmpty() && !(period && period->Contains(drawing->GameDate))) {
            period = game.Periods.PeriodOf(drawing->GameDate);
            if (period && !periods.contains(period))
                periods << period;
        }
        for (int i = 0; i < picks; ++i) {
            const int n = *drawing->Ball[static_cast<std::size_t>(i)] - first;
            balls[static_cast<std::size_t>(i)] = n;
            const auto at = static_cast<std::size_t>(n);
            ++counts[at];
            longest[at] = std::max(longest[at], index - 1 - seenAt[at]);
            seenAt[at] = index;
            lastDrawn[at] = drawing->GameDate;
        }
        for (int i = 0; i < picks; ++i) {
            for (int j = i + 1; j < picks; ++j) {
                const int a =
                    std::min(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(j)]);
                const int b =
                    std::max(balls[static_cast<std::size_t>(i)], balls[static_cast<std::size_t>(j)]);
                if (a != b) // a stored drawing that repeats a number makes no pair of it
                    ++pairTable[static_cast<std::size_t>(a * poolSize + b)];
            }
        }
        if (!bonusCounts.empty())
            ++bonusCounts[static_cast<std::size_t>(*drawing->PowerBall - 1)];
    }

    charts.Waits.Numbers.reserve(static_cast<std::size_t>(poolSize));
    for (int n = 0; n < poolSize; ++n) {
        const auto at = static_cast<std::size_t>(n);
        const qint32 wait = index - seenAt[at];
        charts.Waits.Numbers.push_back({first + n, wait, lastDrawn[at], std::max(longest[at], wait)});
    }
    const double p = static_cast<double>(picks) / poolSize;
    charts.Waits.FairAverage = (1 - p) / p;
    charts.Waits.LongWait = LongWait(p);

    charts.Pairs = PairsOf(pairTable, poolSize, first, charts.Drawings, picks);
    charts.Main = FrequencyOf(std::move(counts), first, charts.Drawings, picks);
    if (!bonusCounts.empty())
        charts.Bonus = FrequencyOf(std::move(bonusCounts), 1, charts.Drawings, 1);
    if (periods.size() > 1) {
        std::sort(periods.begin(), periods.end(),
                  [](const GamePeriod* a, const GamePeriod* b) { return a->First < b->First; });
        for (const GamePeriod* met : std::as_const(periods))
            charts.Periods << *met;
        charts.Main.Test.PValue.reset();
        if (charts.Bonus)
            charts.Bonus->Test.PValue.reset();
    }
    return charts;
}

void AddSimulation(BallCharts& charts, const SimulatedDrawings& simulated) {
    charts.SimulatedDrawings = simulated.Drawings;
    if (simulated.IsEmpty()) {
        charts.Main.Simulated.clear();
        if (charts.Bonus)
            charts.Bonus->Simulated.clear();
        return;
    }
    charts.Main.Simulated = Scaled(simulated.Main, charts.Main.FirstNumber, charts.Main.Counts.size(),
                                   simulated.Drawings, charts.Drawings);
    if (charts.Bonus)
        charts.Bonus->Simulated = Scaled(simulated.Bonus, charts.Bonus->FirstNumber,
                                         charts.Bonus->Counts.size(), simulated.Drawings, charts.Drawings);
}

} // namespace numora
