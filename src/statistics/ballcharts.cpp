/*
 * Builds the figures behind a ball game's charts from the drawings of a date range.
 * BuildBallCharts walks the drawings once and fills the count, pair and last-seen tables, while
 * SpanList groups the drawings by the pool they came from. Those spans are the shared basis of the
 * rest: FrequencyOf and PairsOf use them to judge a number or pair by the drawings that could hold
 * it, and waits are counted in the same drawings. AddSimulation has to come afterwards, since it
 * scales to the totals already in the charts.
 */
#include "statistics/ballcharts.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace numora {

int PoolFrequency::OutsideBand() const {
    int outside = 0;
    for (std::size_t i = 0; i < Counts.size() && i < Laws.size(); ++i)
        outside += Laws[i].Band.Contains(Counts[i]) ? 0 : 1;
    return outside;
}

double PoolFrequency::OutsideExpected() const {
    // Chances add up to an average number even though the counts depend on each other: 69 numbers
    // with a chance of 0.04 each give 2.76.
    return std::accumulate(Laws.begin(), Laws.end(), 0.0,
                           [](double sum, const CountLaw& law) { return sum + law.OutsideChance; });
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

// Builds the mask that identifies a group of pairs. With spans 1..59 and 1..69 in that order, 10
// and 20 give 3, while 10 and 65 give 2. The mask has 32 bits, so spans from the 33rd on are not
// represented.
quint32 SpansHolding(const QList<PoolSpan>& spans, int first, int second) {
    quint32 mask = 0;
    for (qsizetype i = 0; i < spans.size() && i < 32; ++i) {
        if (spans[i].Holds(first) && spans[i].Holds(second))
            mask |= quint32(1) << i;
    }
    return mask;
}

// The chance that one drawing holds two given numbers: Picks of Size for the first, then Picks - 1
// of the Size - 1 left for the second. For 5 of 69 that is 20 / 4692, about 0.0043. A pool of one
// number has no pairs and gives 0 instead of a division by zero.
double PairChance(const PoolSpan& span) {
    const int size = span.Size();
    return size > 1
               ? static_cast<double>(span.Picks) * (span.Picks - 1) / (static_cast<double>(size) * (size - 1))
               : 0.0;
}

} // namespace

CountLaw PairCounts::Law(int first, int second) const {
    const quint32 mask = SpansHolding(Spans, first, second);
    for (const PairGroup& group : Groups) {
        if (group.Spans == mask)
            return group.Law;
    }
    return {};
}

std::pair<std::size_t, std::size_t> PairCounts::SpreadShown() const {
    // Only the two ends are trimmed, so an uninteresting count between two shown ones stays in the
    // range. An empty spread gives {0, 0}, so a caller must still check the size before using the
    // result as indexes.
    const auto shown = [this](std::size_t c) { return Spread[c] > 0 || FairSpread[c] >= 0.05; };
    std::size_t first = 0;
    while (first + 1 < Spread.size() && !shown(first))
        ++first;
    std::size_t last = Spread.empty() ? 0 : Spread.size() - 1;
    while (last > first && !shown(last))
        --last;
    return {first, last};
}

namespace {

// The spans of a range in the order met; a drawing's span is looked up by its pool.
class SpanList {
public:
    // Finds a span by its pool and picks or appends it with no drawings yet. Spans are only
    // appended, so an index handed out stays valid, and two periods with the same pool and picks
    // share one span.
    int SpanOf(int numberMin, int numberMax, int picks) {
        for (qsizetype i = 0; i < spans_.size(); ++i) {
            const PoolSpan& s = spans_[i];
            if (s.NumberMin == numberMin && s.NumberMax == numberMax && s.Picks == picks)
                return static_cast<int>(i);
        }
        spans_.append({numberMin, numberMax, picks, 0});
        return static_cast<int>(spans_.size() - 1);
    }
    void Count(int span) { ++spans_[span].Drawings; }
    // How many drawings so far could hold `number`.
    qint32 DrawingsHolding(int number) const {
        qint32 drawings = 0;
        for (const PoolSpan& s : spans_)
            drawings += s.Holds(number) ? s.Drawings : 0;
        return drawings;
    }
    QList<Trials> TrialsOf(int number) const {
        QList<Trials> trials;
        // One entry per span, because the chance differs between pools: 5/59 before a change and
        // 5/69 after it, for example.
        for (const PoolSpan& s : spans_) {
            if (s.Holds(number) && s.Drawings > 0)
                trials.append({s.Drawings, static_cast<double>(s.Picks) / s.Size()});
        }
        return trials;
    }
    const QList<PoolSpan>& Spans() const { return spans_; }

private:
    QList<PoolSpan> spans_;
};

PoolFrequency FrequencyOf(std::vector<qint32> counts, int firstNumber, const SpanList& spans) {
    PoolFrequency f;
    f.FirstNumber = firstNumber;
    std::map<std::pair<qint32, int>, CountLaw> known; // numbers of the same spans share a law
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const int number = f.Number(i);
        const qint32 drawings = spans.DrawingsHolding(number);
        // The mask is part of the key because two numbers can have equal totals that come from
        // different pools, with different chances.
        quint32 mask = 0;
        for (qsizetype s = 0; s < spans.Spans().size() && s < 32; ++s)
            mask |= spans.Spans()[s].Holds(number) ? quint32(1) << s : 0;
        const auto key = std::pair(drawings, static_cast<int>(mask));
        auto law = known.find(key);
        if (law == known.end())
            law = known.emplace(key, LawOf(spans.TrialsOf(number))).first;
        f.Drawings.push_back(drawings);
        f.Laws.push_back(law->second);
    }
    const QList<PoolSpan>& met = spans.Spans();
    f.OnePool = met.size() <= 1;
    if (met.size() == 1) {
        // Only the numbers the pool holds: a pool smaller than the game's present one has no even
        // share for the others.
        const PoolSpan& pool = met.first();
        // The pool's numbers as the half-open index range [from, to), cut to what counts holds. A
        // pool of 1..59 in counts for 1..69 gives 0 to 59.
        const auto from = static_cast<std::size_t>(std::max(pool.NumberMin - firstNumber, 0));
        const auto to = std::min(counts.size(), static_cast<std::size_t>(pool.NumberMax - firstNumber + 1));
        if (from < to)
            f.Test = EvenCountsTest({std::span<const qint32>(counts.data() + from, to - from)}, pool.Drawings,
                                    pool.Picks);
    }
    // Moved only now, since the test above reads counts in place.
    f.Counts = std::move(counts);
    return f;
}

// The pair table of a pool: pair (a, b), a < b, at a * poolSize + b with 0-based numbers.
PairCounts PairsOf(const std::vector<qint32>& table, int poolSize, int firstNumber, const SpanList& spans) {
    PairCounts pairs;
    pairs.Spans = spans.Spans();
    QList<PairCount> all;
    all.reserve(poolSize * (poolSize - 1) / 2);
    // groupOf and groupOfPair hold indexes into pairs.Groups, so whatever uses them has to come
    // before the groups are sorted.
    std::map<quint32, qsizetype> groupOf;
    std::vector<qsizetype> groupOfPair;
    groupOfPair.reserve(static_cast<std::size_t>(all.capacity()));
    for (int a = 0; a < poolSize; ++a) {
        for (int b = a + 1; b < poolSize; ++b) {
            // Pairs are made in number order, which the stable sort by count relies on for ties.
            // In a pool of 1..69 the pair 3 and 7 has a = 2 and b = 6 and is read at 2 * 69 + 6 =
            // 144.
            all.append({firstNumber + a, firstNumber + b, table[static_cast<std::size_t>(a * poolSize + b)]});
            const quint32 mask = SpansHolding(pairs.Spans, firstNumber + a, firstNumber + b);
            auto group = groupOf.find(mask);
            if (group == groupOf.end()) {
                PairGroup made;
                made.Spans = mask;
                QList<Trials> trials;
                for (qsizetype s = 0; s < pairs.Spans.size() && s < 32; ++s) {
                    if (mask & (quint32(1) << s)) {
                        made.Drawings += pairs.Spans[s].Drawings;
                        trials.append({pairs.Spans[s].Drawings, PairChance(pairs.Spans[s])});
                    }
                }
                made.Law = LawOf(trials);
                pairs.Groups.append(made);
                group = groupOf.emplace(mask, pairs.Groups.size() - 1).first;
            }
            ++pairs.Groups[group->second].Pairs;
            groupOfPair.push_back(group->second);
        }
    }
    pairs.Pairs = all.size();

    // Ends as the larger of the highest count and the highest band end, so that Spread has a slot
    // for each count and also reaches the top of the fair bands.
    qint32 most = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const CountLaw& law = pairs.Groups[groupOfPair[static_cast<std::size_t>(i)]].Law;
        pairs.OutsideBand += law.Band.Contains(all[i].Count) ? 0 : 1;
        most = std::max(most, all[i].Count);
    }
    for (const PairGroup& group : std::as_const(pairs.Groups)) {
        pairs.OutsideExpected += static_cast<double>(group.Pairs) * group.Law.OutsideChance;
        most = std::max(most, group.Law.Band.High);
    }

    // How many pairs have each count, against the spread of a fair drawing.
    pairs.Spread.assign(static_cast<std::size_t>(most) + 1, 0);
    for (const PairCount& pair : std::as_const(all))
        ++pairs.Spread[static_cast<std::size_t>(pair.Count)];
    pairs.FairSpread.assign(pairs.Spread.size(), 0.0);
    for (const PairGroup& group : std::as_const(pairs.Groups)) {
        QList<Trials> trials;
        for (qsizetype s = 0; s < pairs.Spans.size() && s < 32; ++s) {
            if (group.Spans & (quint32(1) << s))
                trials.append({pairs.Spans[s].Drawings, PairChance(pairs.Spans[s])});
        }
        // Each group has its own chance for each count; weighted by the group's number of pairs,
        // they add up to the pairs a fair drawing gives that count.
        const std::vector<double> chances = CountChances(trials, most);
        for (std::size_t c = 0; c < chances.size(); ++c)
            pairs.FairSpread[c] += static_cast<double>(group.Pairs) * chances[c];
    }
    std::stable_sort(pairs.Groups.begin(), pairs.Groups.end(),
                     [](const PairGroup& x, const PairGroup& y) { return x.Pairs > y.Pairs; });

    // Stable sorts keep the pairs of equal counts in number order.
    QList<PairCount> sorted = all;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const PairCount& x, const PairCount& y) { return x.Count > y.Count; });
    pairs.Most = sorted.mid(0, PairsListed);
    // Taken from what Most leaves, so no pair is in both lists. A pool of 20 pairs or fewer leaves
    // nothing for Least.
    QList<PairCount> least = sorted.mid(pairs.Most.size());
    std::stable_sort(least.begin(), least.end(), [](const PairCount& x, const PairCount& y) {
        return x.Count < y.Count ||
               (x.Count == y.Count && std::pair(x.First, x.Second) < std::pair(y.First, y.Second));
    });
    pairs.Least = least.mid(0, PairsListed);
    // Spread covers the whole pool, so the tie can be far longer than the list: without any
    // drawings, all 2346 pairs of a pool of 69 tie at 0.
    if (!pairs.Least.isEmpty())
        pairs.LeastTied = pairs.Spread[static_cast<std::size_t>(pairs.Least.first().Count)];
    return pairs;
}

std::vector<double> Scaled(const std::vector<qint32>& tallies, int firstNumber, std::size_t count,
                           qint64 simulated, qint32 drawings) {
    std::vector<double> scaled(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        // Tallies are indexed by the number itself, the result from firstNumber. Numbers past the
        // end of the tallies stay 0.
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
    // Where each number was last seen (among the drawings that could hold it: 1 for the first of
    // them, 0 for not yet) and its longest wait so far.
    std::vector<qint32> seenAt(static_cast<std::size_t>(poolSize), 0);
    std::vector<qint32> longest(static_cast<std::size_t>(poolSize), 0);
    std::vector<QDate> lastDrawn(static_cast<std::size_t>(poolSize));

    SpanList mainSpans;
    SpanList bonusSpans;
    int mainSpan = -1;
    int bonusSpan = -1;
    std::array<int, MaxDrawnNumbers> balls{};
    // The periods met, looked up only when a drawing leaves the one before.
    const GamePeriod* period = nullptr;
    bool looked = false;
    QList<const GamePeriod*> periods;
    for (const Drawing* drawing : inRange.Drawings) {
        // The first drawing looks up its pool, later ones only when the current period does not
        // contain their date. Without periods the first look-up serves the whole range.
        if (!looked || (!game.Periods.IsEmpty() && !(period && period->Contains(drawing->GameDate)))) {
            looked = true;
            period = game.Periods.IsEmpty() ? nullptr : game.Periods.PeriodOf(drawing->GameDate);
            if (period && !periods.contains(period))
                periods << period;
            // A drawing of no known period is taken with the game's present numbers.
            mainSpan = period ? mainSpans.SpanOf(period->NumberMin, period->NumberMax, period->BallCount)
                              : mainSpans.SpanOf(game.NumberMin, game.NumberMax, picks);
            const int bonusMax = period ? period->BonusMax : game.BonusMax;
            bonusSpan = bonusMax > 0 ? bonusSpans.SpanOf(1, bonusMax, 1) : -1;
        }
        // Counted before the balls are read, because DrawingsHolding must already include this
        // drawing for positions to start at 1.
        mainSpans.Count(mainSpan);
        if (bonusSpan >= 0)
            bonusSpans.Count(bonusSpan);
        for (int i = 0; i < picks; ++i) {
            // The ball's index in the tables, so it must be present and lie within the game's
            // present pool.
            const int n = *drawing->Ball[static_cast<std::size_t>(i)] - first;
            balls[static_cast<std::size_t>(i)] = n;
            const auto at = static_cast<std::size_t>(n);
            const qint32 index = mainSpans.DrawingsHolding(first + n);
            ++counts[at];
            // The wait this ball ends: seen at 3 and again at 8 makes 4 drawings without it, and a
            // first time at 5 also makes 4, as seenAt is still 0. The drawings have to run oldest
            // first for this to hold. A number repeated within one drawing gives -1, which max
            // ignores.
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
        // A number last seen at 97 of the 100 drawings that could hold it has waited 3. One that
        // was not drawn still has seenAt 0 and gets all 100.
        const qint32 wait = std::max(mainSpans.DrawingsHolding(first + n) - seenAt[at], 0);
        charts.Waits.Numbers.push_back({first + n, wait, lastDrawn[at], std::max(longest[at], wait)});
    }
    // mainSpan still names the pool of the last drawing read; without drawings the game's present
    // pool takes its place.
    const PoolSpan lastPool =
        mainSpan >= 0 ? mainSpans.Spans()[mainSpan] : PoolSpan{game.NumberMin, game.NumberMax, picks, 0};
    // For 5 of 69, p is about 0.0725 and the average wait is 64 / 5 = 12.8 drawings.
    const double p = static_cast<double>(lastPool.Picks) / lastPool.Size();
    charts.Waits.FairAverage = (1 - p) / p;
    charts.Waits.LongWait = LongWait(p);

    charts.Pairs = PairsOf(pairTable, poolSize, first, mainSpans);
    charts.Main = FrequencyOf(std::move(counts), first, mainSpans);
    if (!bonusCounts.empty())
        charts.Bonus = FrequencyOf(std::move(bonusCounts), 1, bonusSpans);
    if (periods.size() > 1) {
        std::sort(periods.begin(), periods.end(),
                  [](const GamePeriod* a, const GamePeriod* b) { return a->First < b->First; });
        for (const GamePeriod* met : std::as_const(periods))
            charts.Periods << *met;
    }
    return charts;
}

void AddSimulation(BallCharts& charts, const SimulatedDrawings& simulated) {
    charts.SimulatedDrawings = simulated.Drawings;
    // An empty list is what tells that there is no simulation, so scaled counts left from an
    // earlier one have to go.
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
