#include "wheels/wheelsearch.h"

#include "core/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace numora {

namespace {

using Clock = std::chrono::steady_clock;

// How many tickets cover each drawn set, and the list of the sets no ticket covers, kept so that
// a random uncovered set can be picked and a set can leave or join the list in constant time.
class Coverage {
public:
    explicit Coverage(const WheelShape& shape)
        : shape_(shape), all_(FirstPoints(shape.Numbers)), times_(DrawnSetCount(shape), 0),
          where_(DrawnSetCount(shape), 0) {
        uncovered_.reserve(times_.size());
        PointSet drawn = FirstPoints(shape.Drawn);
        for (std::size_t i = 0; i < times_.size(); ++i, drawn = NextSubset(drawn)) {
            where_[i] = std::int32_t(i);
            uncovered_.push_back(drawn);
        }
    }

    const WheelShape& Shape() const { return shape_; }
    PointSet All() const { return all_; }
    std::size_t UncoveredCount() const { return uncovered_.size(); }
    PointSet Uncovered(std::size_t i) const { return uncovered_[i]; }
    std::uint32_t Times(std::uint64_t rank) const { return times_[rank]; }

    void Cover(std::uint64_t rank) {
        if (times_[rank]++ == 0)
            Leave(rank);
    }
    void Uncover(std::uint64_t rank, PointSet drawn) {
        if (--times_[rank] == 0) {
            where_[rank] = std::int32_t(uncovered_.size());
            uncovered_.push_back(drawn);
        }
    }

    // Calls visit(set, rank) for every drawn set the ticket covers.
    template <typename Visit> void ForEachCovered(PointSet ticket, Visit&& visit) {
        const auto [v, k, p, t] = shape_;
        for (int on = t; on <= std::min(k, p); ++on) {
            outside_.clear();
            ForEachSubset(all_ & ~ticket, p - on, [&](PointSet part) { outside_.push_back(part); });
            ForEachSubset(ticket, on, [&](PointSet inside) {
                for (const PointSet part : outside_) {
                    const PointSet drawn = inside | part;
                    visit(drawn, SubsetRank(drawn));
                }
            });
        }
    }

private:
    void Leave(std::uint64_t rank) {
        const std::int32_t at = where_[rank];
        const PointSet last = uncovered_.back();
        uncovered_[std::size_t(at)] = last;
        where_[SubsetRank(last)] = at;
        uncovered_.pop_back();
    }

    WheelShape shape_;
    PointSet all_;
    std::vector<std::uint16_t> times_; // MaxWheelTickets keeps every count below 2^16
    std::vector<std::int32_t> where_;  // place in uncovered_ while a set is uncovered
    std::vector<PointSet> uncovered_;
    std::vector<PointSet> outside_;
};

// The annealing schedule.
constexpr double Hottest = 0.3;
constexpr double Coldest = 0.05;
constexpr double Cooling = 0.99;
constexpr std::uint64_t StepsPerTemperature = 50000;

// Work is counted in ticket comparisons; looking up a drawn set (enumerate it, rank it, read its
// count) costs about as much as this many of them.
constexpr std::uint64_t SetVisit = 4;

// How many drawn sets the greedy start may weigh for each ticket it adds.
constexpr std::uint64_t GreedyWorkPerTicket = 200000;

class Annealer {
public:
    Annealer(const WheelShape& shape, std::uint64_t seed)
        : coverage_(shape), random_(seed), work_(SetVisit * DrawnSetCount(shape)) {}

    const std::vector<PointSet>& Tickets() const { return tickets_; }
    std::size_t Uncovered() const { return coverage_.UncoveredCount(); }
    std::uint64_t Work() const { return work_; }

    void Add(PointSet ticket) {
        coverage_.ForEachCovered(ticket, [&](PointSet, std::uint64_t rank) { coverage_.Cover(rank); });
        work_ += SetVisit * SetsPerTicket(coverage_.Shape());
        tickets_.push_back(ticket);
    }

    void RemoveAt(std::size_t i) {
        const PointSet ticket = tickets_[i];
        coverage_.ForEachCovered(ticket,
                                 [&](PointSet drawn, std::uint64_t rank) { coverage_.Uncover(rank, drawn); });
        work_ += SetVisit * SetsPerTicket(coverage_.Shape());
        tickets_[i] = tickets_.back();
        tickets_.pop_back();
    }

    // Adds the ticket that covers the most uncovered sets among those that cover a random uncovered
    // one: all of them when they are few enough to weigh, else a random sample.
    void AddGreedy() {
        const auto [v, k, p, t] = coverage_.Shape();
        const PointSet drawn = coverage_.Uncovered(RandomIndex(coverage_.UncoveredCount()));
        const PointSet outside = coverage_.All() & ~drawn;
        const int fewestInside = std::max(t, k - (v - p));
        const int mostInside = std::min(k, p);
        std::uint64_t candidates = 0;
        for (int inside = fewestInside; inside <= mostInside; ++inside)
            candidates += Binomial(p, inside) * Binomial(v - p, k - inside);
        const std::uint64_t perTicket = SetsPerTicket(coverage_.Shape());
        const std::uint64_t affordable = std::max<std::uint64_t>(3, GreedyWorkPerTicket / perTicket);
        PointSet best = 0;
        std::int64_t bestGain = -1;
        std::size_t ties = 0;
        auto consider = [&](PointSet ticket) {
            std::int64_t gain = 0;
            coverage_.ForEachCovered(
                ticket, [&](PointSet, std::uint64_t rank) { gain += coverage_.Times(rank) == 0 ? 1 : 0; });
            work_ += SetVisit * perTicket;
            if (gain > bestGain) {
                bestGain = gain;
                best = ticket;
                ties = 1;
            } else if (gain == bestGain && RandomIndex(++ties) == 0) {
                best = ticket;
            }
        };
        if (candidates <= affordable) {
            for (int inside = fewestInside; inside <= mostInside; ++inside)
                ForEachSubset(drawn, inside, [&](PointSet part) {
                    ForEachSubset(outside, k - inside, [&](PointSet rest) { consider(part | rest); });
                });
        } else {
            for (std::uint64_t i = 0; i < affordable; ++i) {
                const int inside =
                    fewestInside + int(RandomIndex(std::size_t(mostInside - fewestInside + 1)));
                consider(RandomSubset(drawn, inside) | RandomSubset(outside, k - inside));
            }
        }
        Add(best);
    }

    // Takes away the ticket that alone covers the fewest sets.
    void RemoveLeastUseful() {
        std::size_t chosen = 0;
        std::int64_t fewest = -1;
        std::size_t ties = 0;
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            std::int64_t alone = 0;
            coverage_.ForEachCovered(tickets_[i], [&](PointSet, std::uint64_t rank) {
                alone += coverage_.Times(rank) == 1 ? 1 : 0;
            });
            work_ += SetVisit * SetsPerTicket(coverage_.Shape());
            if (fewest < 0 || alone < fewest) {
                fewest = alone;
                chosen = i;
                ties = 1;
            } else if (alone == fewest && RandomIndex(++ties) == 0) {
                chosen = i;
            }
        }
        RemoveAt(chosen);
    }

    // One step of the annealing: an uncovered set, a ticket that meets it in as many numbers as
    // any does, and a swap of one of the ticket's other numbers for one of the set's, so that the
    // ticket meets it in one more. Kept when it does not raise the count of uncovered sets, or by
    // chance (`accept[rise]`) when it does.
    void Step(const std::vector<double>& accept) {
        const PointSet drawn = coverage_.Uncovered(RandomIndex(coverage_.UncoveredCount()));
        const std::size_t chosen = TicketMeeting(drawn);
        const PointSet ticket = tickets_[chosen];
        const PointSet out = RandomMember(ticket & ~drawn);
        const PointSet in = RandomMember(drawn & ~ticket);

        const auto [v, k, p, t] = coverage_.Shape();
        // The sets whose cover changes meet the ticket in exactly t numbers, one of them `out`
        // (they lose it) or `in` (they gain it): t - 1 from the rest of the ticket, p - t outside.
        onTicket_.clear();
        ForEachSubset(ticket & ~out, t - 1, [&](PointSet part) { onTicket_.push_back(part); });
        offTicket_.clear();
        ForEachSubset(coverage_.All() & ~ticket & ~in, p - t,
                      [&](PointSet part) { offTicket_.push_back(part); });
        lost_.clear();
        gained_.clear();
        std::int64_t rise = 0;
        for (const PointSet a : onTicket_) {
            for (const PointSet b : offTicket_) {
                const PointSet losing = out | a | b;
                const std::uint64_t losingRank = SubsetRank(losing);
                rise += coverage_.Times(losingRank) == 1 ? 1 : 0;
                lost_.push_back({losing, losingRank});
                const PointSet gaining = in | a | b;
                const std::uint64_t gainingRank = SubsetRank(gaining);
                rise -= coverage_.Times(gainingRank) == 0 ? 1 : 0;
                gained_.push_back({gaining, gainingRank});
            }
        }
        work_ += 2 * SetVisit * lost_.size();
        if (rise > 0) {
            const double chance = std::size_t(rise) < accept.size() ? accept[std::size_t(rise)] : 0.0;
            if (random_.NextFraction() >= chance)
                return;
        }
        for (const Changed& set : lost_)
            coverage_.Uncover(set.Rank, set.Drawn);
        for (const Changed& set : gained_)
            coverage_.Cover(set.Rank);
        tickets_[chosen] = (ticket & ~out) | in;
    }

private:
    struct Changed {
        PointSet Drawn;
        std::uint64_t Rank;
    };

    // A random ticket among those that meet the uncovered set in as many numbers as any does. Most
    // often some ticket meets it in t - 1, the most an uncovered set allows, and a few random
    // draws find one; only when they do not are all tickets looked at.
    std::size_t TicketMeeting(PointSet drawn) {
        const int most = coverage_.Shape().Matched - 1;
        for (int attempt = 0; attempt < 64; ++attempt) {
            const std::size_t i = RandomIndex(tickets_.size());
            if (PointCount(tickets_[i] & drawn) == most) {
                work_ += std::uint64_t(attempt) + 1;
                return i;
            }
        }
        int best = -1;
        candidates_.clear();
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            const int meet = PointCount(tickets_[i] & drawn);
            if (meet > best) {
                best = meet;
                candidates_.clear();
            }
            if (meet == best)
                candidates_.push_back(std::uint32_t(i));
        }
        work_ += 64 + tickets_.size();
        return candidates_[RandomIndex(candidates_.size())];
    }

    std::size_t RandomIndex(std::size_t n) {
        return std::size_t(((random_.Next() >> 32) * std::uint64_t(n)) >> 32);
    }
    PointSet RandomMember(PointSet set) {
        for (std::size_t skip = RandomIndex(std::size_t(PointCount(set))); skip > 0; --skip)
            set &= set - 1;
        return set & (~set + 1);
    }
    PointSet RandomSubset(PointSet pool, int count) {
        PointSet chosen = 0;
        for (int i = 0; i < count; ++i) {
            const PointSet member = RandomMember(pool);
            chosen |= member;
            pool &= ~member;
        }
        return chosen;
    }

    Coverage coverage_;
    RandomGenerator random_;
    std::vector<PointSet> tickets_;
    std::vector<std::uint32_t> candidates_;
    std::vector<PointSet> onTicket_;
    std::vector<PointSet> offTicket_;
    std::vector<Changed> lost_;
    std::vector<Changed> gained_;
    std::uint64_t work_ = 0;
};

// Acceptance chances of a rise of 0, 1, 2, ... uncovered sets at temperature `temperature`.
std::vector<double> AcceptanceTable(double temperature) {
    std::vector<double> chances;
    for (int rise = 0; rise < 64; ++rise)
        chances.push_back(std::exp(-rise / temperature));
    return chances;
}

// The budget and the reports of one search.
class Budget {
public:
    explicit Budget(const WheelSearchOptions& options)
        : options_(options), start_(Clock::now()), lastReport_(start_),
          work_(options.Seed ? options.Seconds * WheelWorkPerSecond : 0) {}

    bool Cancelled() const { return options_.Cancel && options_.Cancel->load(std::memory_order_relaxed); }

    double Done(std::uint64_t work) const {
        const double used = options_.Seed ? double(work) / std::max(work_, 1.0)
                                          : std::chrono::duration<double>(Clock::now() - start_).count() /
                                                std::max(options_.Seconds, 1e-9);
        return std::min(used, 1.0);
    }

    void Report(std::uint64_t work, int bestTickets, std::uint64_t lowerBound, bool force = false) {
        if (!options_.Progress)
            return;
        const Clock::time_point now = Clock::now();
        if (!force && now - lastReport_ < std::chrono::milliseconds(100))
            return;
        lastReport_ = now;
        options_.Progress({force ? 1.0 : Done(work), bestTickets, lowerBound});
    }

private:
    const WheelSearchOptions& options_;
    Clock::time_point start_;
    Clock::time_point lastReport_;
    double work_;
};

} // namespace

WheelSearchResult SearchWheel(const WheelShape& shape, const WheelSearchOptions& options) {
    WheelSearchResult result;
    if (WheelShapeProblem(shape))
        return result;
    const std::uint64_t lowerBound = WheelLowerBound(shape);
    Budget budget(options);
    Annealer annealer(shape, options.Seed ? *options.Seed : std::random_device{}());

    while (annealer.Uncovered() > 0) {
        if (budget.Cancelled()) {
            result.Cancelled = true;
            return result;
        }
        annealer.AddGreedy();
        budget.Report(annealer.Work(), 0, lowerBound);
    }
    result.Tickets = annealer.Tickets();

    // Cooling from Hottest to Coldest and heating again: the count of uncovered sets mostly
    // stays within a few of zero, and the low temperatures found the smallest wheels on the
    // published table of covering designs.
    double temperature = Hottest;
    std::vector<double> accept = AcceptanceTable(temperature);
    std::uint64_t atTemperature = 0;
    while (result.Tickets.size() > lowerBound) {
        if (annealer.Uncovered() == 0) {
            result.Tickets = annealer.Tickets();
            if (result.Tickets.size() <= lowerBound)
                break;
            annealer.RemoveLeastUseful();
        }
        for (int i = 0; i < 256 && annealer.Uncovered() > 0; ++i)
            annealer.Step(accept);
        atTemperature += 256;
        if (atTemperature >= StepsPerTemperature) {
            atTemperature = 0;
            temperature *= Cooling;
            if (temperature < Coldest)
                temperature = Hottest;
            accept = AcceptanceTable(temperature);
        }
        if (budget.Cancelled()) {
            result.Cancelled = true;
            break;
        }
        if (budget.Done(annealer.Work()) >= 1.0)
            break;
        budget.Report(annealer.Work(), int(result.Tickets.size()), lowerBound);
    }
    result.ReachedLowerBound = result.Tickets.size() <= lowerBound;
    budget.Report(annealer.Work(), int(result.Tickets.size()), lowerBound, true);
    return result;
}

} // namespace numora
