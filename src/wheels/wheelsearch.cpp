#include "wheels/wheelsearch.h"

#include "core/random.h"
#include "wheels/wheelsplit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

namespace numora {

namespace {

using Clock = std::chrono::steady_clock;

// The state of a wheel in the making, seen through its Matched-sets: how many tickets hold each
// of them, and for each (Matched - 1)-set the positions that would complete it to a Matched-set
// no ticket holds. A drawn set is uncovered exactly when none of its Matched-sets lies on a
// ticket, so every question the search asks (what a ticket would cover, what a change of one of
// its numbers would cost) is a walk over those masks from a few Matched-sets of the ticket
// outwards, counted at the last number with a population count, instead of a visit to every
// drawn set the ticket meets.
class Coverage {
public:
    explicit Coverage(const WheelShape& shape)
        : shape_(shape), all_(FirstPoints(shape.Numbers)), held_(Binomial(shape.Numbers, shape.Matched), 0),
          open_(Binomial(shape.Numbers, shape.Matched - 1), 0), where_(DrawnSetCount(shape), 0) {
        ForEachSubset(all_, shape.Matched - 1,
                      [&](PointSet part) { open_[SubsetRank(part)] = all_ & ~part; });
        uncovered_.reserve(where_.size());
        PointSet drawn = FirstPoints(shape.Drawn);
        for (std::size_t i = 0; i < where_.size(); ++i, drawn = NextSubset(drawn)) {
            where_[i] = std::int32_t(i);
            uncovered_.push_back(drawn);
        }
    }

    const WheelShape& Shape() const { return shape_; }
    PointSet All() const { return all_; }
    std::size_t UncoveredCount() const { return uncovered_.size(); }
    PointSet Uncovered(std::size_t i) const { return uncovered_[i]; }
    std::uint32_t Held(PointSet matchedSet) const { return held_[SubsetRank(matchedSet)]; }
    std::uint64_t Work() const { return work_; }

    // Calls visit(drawn set) for every drawn set made of `base` and Drawn - |base| positions of
    // `pool` whose Matched-sets, those within `base` aside, lie on no ticket.
    template <typename Visit> void ForEachOpenExtension(PointSet base, PointSet pool, Visit&& visit) {
        const int t = shape_.Matched;
        PointSet candidates = pool;
        ForEachSubset(base, t - 1, [&](PointSet part) { candidates &= open_[SubsetRank(part)]; });
        work_ += Binomial(PointCount(base), t - 1);
        Extend(base, candidates, shape_.Drawn - PointCount(base), visit);
    }

    std::uint64_t CountOpenExtensions(PointSet base, PointSet pool) {
        const int t = shape_.Matched;
        const int left = shape_.Drawn - PointCount(base);
        if (left == 0)
            return 1;
        PointSet candidates = pool;
        ForEachSubset(base, t - 1, [&](PointSet part) { candidates &= open_[SubsetRank(part)]; });
        work_ += Binomial(PointCount(base), t - 1);
        return Count(base, candidates, left);
    }

    // The drawn sets that a ticket would cover and that no ticket covers now.
    std::uint64_t GainOfAdding(PointSet ticket) {
        std::uint64_t gain = 0;
        ForEachBase(ticket, 0, [&](PointSet base) { gain += CountOpenExtensions(base, all_ & ~ticket); });
        return gain;
    }
    // The drawn sets that only this ticket covers.
    std::uint64_t LossOfRemoving(PointSet ticket) {
        std::uint64_t loss = 0;
        ForEachBase(ticket, 1, [&](PointSet base) { loss += CountOpenExtensions(base, all_ & ~ticket); });
        return loss;
    }

    // How many more drawn sets are uncovered after the ticket's `out` is exchanged for `in`.
    std::int64_t RiseOfExchange(PointSet ticket, PointSet out, PointSet in) {
        const PointSet rest = ticket & ~out;
        const PointSet pool = all_ & ~ticket & ~in;
        std::int64_t rise = 0;
        ForEachSubset(rest, shape_.Matched - 1, [&](PointSet part) {
            if (Held(out | part) == 1)
                rise += std::int64_t(CountOpenExtensions(out | part, pool));
            if (Held(in | part) == 0)
                rise -= std::int64_t(CountOpenExtensions(in | part, pool));
        });
        return rise;
    }

    void Add(PointSet ticket) {
        changed_.clear();
        ForEachBase(ticket, 0, [&](PointSet base) {
            ForEachOpenExtension(base, all_ & ~ticket, [&](PointSet drawn) { changed_.push_back(drawn); });
        });
        ForEachSubset(ticket, shape_.Matched, [&](PointSet part) { Hold(part); });
        for (const PointSet drawn : changed_)
            Leave(drawn);
    }

    void Remove(PointSet ticket) {
        changed_.clear();
        ForEachBase(ticket, 1, [&](PointSet base) {
            ForEachOpenExtension(base, all_ & ~ticket, [&](PointSet drawn) { changed_.push_back(drawn); });
        });
        ForEachSubset(ticket, shape_.Matched, [&](PointSet part) { Release(part); });
        for (const PointSet drawn : changed_)
            Join(drawn);
    }

    void Exchange(PointSet ticket, PointSet out, PointSet in) {
        const PointSet rest = ticket & ~out;
        const PointSet pool = all_ & ~ticket & ~in;
        changed_.clear();
        joining_.clear();
        ForEachSubset(rest, shape_.Matched - 1, [&](PointSet part) {
            if (Held(out | part) == 1)
                ForEachOpenExtension(out | part, pool, [&](PointSet drawn) { joining_.push_back(drawn); });
            if (Held(in | part) == 0)
                ForEachOpenExtension(in | part, pool, [&](PointSet drawn) { changed_.push_back(drawn); });
        });
        ForEachSubset(rest, shape_.Matched - 1, [&](PointSet part) {
            Release(out | part);
            Hold(in | part);
        });
        for (const PointSet drawn : changed_)
            Leave(drawn);
        for (const PointSet drawn : joining_)
            Join(drawn);
    }

private:
    // Calls visit(base) for every subset of the ticket of Matched or more positions, at most Drawn,
    // all of whose Matched-sets are held by `held` tickets.
    template <typename Visit> void ForEachBase(PointSet ticket, std::uint32_t held, Visit&& visit) {
        const auto [v, k, p, t] = shape_;
        for (int size = t; size <= std::min(k, p); ++size)
            ForEachSubset(ticket, size, [&](PointSet base) {
                if (size == t) {
                    ++work_;
                    if (held_[SubsetRank(base)] == held)
                        visit(base);
                    return;
                }
                bool all = true;
                ForEachSubset(base, t, [&](PointSet part) { all = all && held_[SubsetRank(part)] == held; });
                work_ += Binomial(size, t);
                if (all)
                    visit(base);
            });
    }

    // `chosen` already holds the base and the positions picked so far; `candidates` the positions
    // above the last picked that keep every Matched-set through them open.
    template <typename Visit> void Extend(PointSet chosen, PointSet candidates, int left, Visit&& visit) {
        if (left == 0) {
            visit(chosen);
            return;
        }
        for (; candidates; candidates &= candidates - 1) {
            const PointSet bit = candidates & (~candidates + 1);
            Extend(chosen | bit, Narrowed(chosen, bit, candidates & ~(bit | (bit - 1))), left - 1, visit);
        }
    }

    std::uint64_t Count(PointSet chosen, PointSet candidates, int left) {
        if (left == 0)
            return 1;
        if (left == 1) {
            ++work_;
            return std::uint64_t(PointCount(candidates));
        }
        std::uint64_t count = 0;
        for (; candidates; candidates &= candidates - 1) {
            const PointSet bit = candidates & (~candidates + 1);
            count += Count(chosen | bit, Narrowed(chosen, bit, candidates & ~(bit | (bit - 1))), left - 1);
        }
        return count;
    }

    // The candidates that stay open once `bit` joins `chosen`: the Matched-sets made of the new
    // position, Matched - 2 chosen ones and the candidate must lie on no ticket.
    PointSet Narrowed(PointSet chosen, PointSet bit, PointSet candidates) {
        const int t = shape_.Matched;
        if (t < 2)
            return candidates;
        ForEachSubset(chosen, t - 2, [&](PointSet part) { candidates &= open_[SubsetRank(part | bit)]; });
        work_ += Binomial(PointCount(chosen), t - 2);
        return candidates;
    }

    void Hold(PointSet matchedSet) {
        if (held_[SubsetRank(matchedSet)]++ == 0)
            Toggle(matchedSet);
    }
    void Release(PointSet matchedSet) {
        if (--held_[SubsetRank(matchedSet)] == 0)
            Toggle(matchedSet);
    }
    // The Matched-set went from open to held or back: each of its (Matched - 1)-subsets gains or
    // loses the remaining position among its open completions.
    void Toggle(PointSet matchedSet) {
        for (PointSet rest = matchedSet; rest; rest &= rest - 1) {
            const PointSet bit = rest & (~rest + 1);
            open_[SubsetRank(matchedSet & ~bit)] ^= bit;
        }
    }

    void Leave(PointSet drawn) {
        const std::uint64_t rank = SubsetRank(drawn);
        const std::int32_t at = where_[rank];
        const PointSet last = uncovered_.back();
        uncovered_[std::size_t(at)] = last;
        where_[SubsetRank(last)] = at;
        uncovered_.pop_back();
        work_ += 4;
    }
    void Join(PointSet drawn) {
        where_[SubsetRank(drawn)] = std::int32_t(uncovered_.size());
        uncovered_.push_back(drawn);
        work_ += 4;
    }

    WheelShape shape_;
    PointSet all_;
    std::vector<std::uint16_t> held_; // MaxWheelTickets keeps every count below 2^16
    std::vector<PointSet> open_;
    std::vector<std::int32_t> where_; // place in uncovered_ while a set is uncovered
    std::vector<PointSet> uncovered_;
    std::vector<PointSet> changed_;
    std::vector<PointSet> joining_;
    std::uint64_t work_ = 0;
};

// The annealing schedule.
constexpr double Hottest = 0.3;
constexpr double Coldest = 0.05;
constexpr double Cooling = 0.99;
constexpr std::uint64_t StepsPerTemperature = 20000;

// How many tickets, and how much work, the greedy start may weigh for each ticket it adds.
constexpr std::uint64_t GreedyCandidates = 200;
constexpr std::uint64_t GreedyWorkPerTicket = 200000;

class Annealer {
public:
    Annealer(const WheelShape& shape, std::uint64_t seed)
        : coverage_(shape), random_(seed), holders_(Binomial(shape.Numbers, shape.Matched - 1)) {}

    const std::vector<PointSet>& Tickets() const { return tickets_; }
    std::size_t Uncovered() const { return coverage_.UncoveredCount(); }
    std::uint64_t Work() const { return coverage_.Work() + work_; }

    void Add(PointSet ticket) {
        coverage_.Add(ticket);
        Enter(tickets_.size(), ticket);
        tickets_.push_back(ticket);
    }

    void RemoveAt(std::size_t i) {
        coverage_.Remove(tickets_[i]);
        Exit(i, tickets_[i]);
        const std::size_t last = tickets_.size() - 1;
        if (i != last) {
            Exit(last, tickets_[last]);
            Enter(i, tickets_[last]);
            tickets_[i] = tickets_[last];
        }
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
        const std::uint64_t start = Work();
        PointSet best = 0;
        std::uint64_t bestGain = 0;
        std::size_t ties = 0;
        auto consider = [&](PointSet ticket) {
            const std::uint64_t gain = coverage_.GainOfAdding(ticket);
            if (best == 0 || gain > bestGain) {
                bestGain = gain;
                best = ticket;
                ties = 1;
            } else if (gain == bestGain && RandomIndex(++ties) == 0) {
                best = ticket;
            }
        };
        if (candidates <= GreedyCandidates) {
            for (int inside = fewestInside; inside <= mostInside; ++inside)
                ForEachSubset(drawn, inside, [&](PointSet part) {
                    ForEachSubset(outside, k - inside, [&](PointSet rest) { consider(part | rest); });
                });
        } else {
            for (std::uint64_t i = 0; i < GreedyCandidates && (i < 4 || Work() - start < GreedyWorkPerTicket);
                 ++i) {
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
        std::uint64_t fewest = 0;
        std::size_t ties = 0;
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            const std::uint64_t alone = coverage_.LossOfRemoving(tickets_[i]);
            if (i == 0 || alone < fewest) {
                fewest = alone;
                chosen = i;
                ties = 1;
            } else if (alone == fewest && RandomIndex(++ties) == 0) {
                chosen = i;
            }
            if (fewest == 0)
                break;
        }
        RemoveAt(chosen);
    }

    // One step of the annealing: an uncovered set, a ticket that meets it in as many numbers as
    // any does, and the best exchange of one of the ticket's other numbers for one of the set's,
    // so that the ticket meets it in one more. Kept when it does not raise the count of uncovered
    // sets, or by chance when it does.
    void Step(double temperature) {
        const PointSet drawn = coverage_.Uncovered(RandomIndex(coverage_.UncoveredCount()));
        const std::size_t chosen = TicketMeeting(drawn);
        const PointSet ticket = tickets_[chosen];
        std::int64_t best = 0;
        PointSet bestOut = 0;
        PointSet bestIn = 0;
        std::size_t ties = 0;
        for (PointSet outs = ticket & ~drawn; outs; outs &= outs - 1) {
            const PointSet out = outs & (~outs + 1);
            for (PointSet ins = drawn & ~ticket; ins; ins &= ins - 1) {
                const PointSet in = ins & (~ins + 1);
                const std::int64_t rise = coverage_.RiseOfExchange(ticket, out, in);
                if (bestOut == 0 || rise < best) {
                    best = rise;
                    bestOut = out;
                    bestIn = in;
                    ties = 1;
                } else if (rise == best && RandomIndex(++ties) == 0) {
                    bestOut = out;
                    bestIn = in;
                }
            }
        }
        if (best > 0) {
            if (random_.NextFraction() >= std::exp(-double(best) / temperature))
                return;
        }
        coverage_.Exchange(ticket, bestOut, bestIn);
        Exit(chosen, ticket);
        tickets_[chosen] = (ticket & ~bestOut) | bestIn;
        Enter(chosen, tickets_[chosen]);
    }

private:
    // holders_ lists, for each (Matched - 1)-set, the tickets that hold it.
    void Enter(std::size_t i, PointSet ticket) {
        ForEachSubset(ticket, coverage_.Shape().Matched - 1,
                      [&](PointSet part) { holders_[SubsetRank(part)].push_back(std::uint32_t(i)); });
        work_ += Binomial(coverage_.Shape().TicketSize, coverage_.Shape().Matched - 1);
    }
    void Exit(std::size_t i, PointSet ticket) {
        ForEachSubset(ticket, coverage_.Shape().Matched - 1, [&](PointSet part) {
            std::vector<std::uint32_t>& holders = holders_[SubsetRank(part)];
            *std::find(holders.begin(), holders.end(), std::uint32_t(i)) = holders.back();
            holders.pop_back();
        });
        work_ += Binomial(coverage_.Shape().TicketSize, coverage_.Shape().Matched - 1);
    }

    // A random ticket among those that meet the uncovered set in as many numbers as any does. Most
    // often some ticket meets it in t - 1, the most an uncovered set allows, and a few random
    // draws find one; only when they do not are all tickets looked at.
    std::size_t TicketMeeting(PointSet drawn) {
        // A ticket that holds one of the set's (Matched - 1)-sets meets it in Matched - 1.
        parts_.clear();
        ForEachSubset(drawn, coverage_.Shape().Matched - 1, [&](PointSet part) { parts_.push_back(part); });
        const std::size_t first = RandomIndex(parts_.size());
        for (std::size_t j = 0; j < parts_.size(); ++j) {
            const std::vector<std::uint32_t>& holders =
                holders_[SubsetRank(parts_[(first + j) % parts_.size()])];
            work_ += 2;
            if (!holders.empty())
                return holders[RandomIndex(holders.size())];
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
    std::vector<std::vector<std::uint32_t>> holders_;
    std::vector<PointSet> parts_;
    std::uint64_t work_ = 0;
};

// The budget and the reports of one search.
class Budget {
public:
    explicit Budget(const WheelSearchOptions& options)
        : options_(options), start_(Clock::now()), lastReport_(start_),
          work_(options.Seed ? options.Seconds * WheelWorkPerSecond : 0) {}

    bool Cancelled() const { return options_.Cancel && options_.Cancel->load(std::memory_order_relaxed); }

    // Work done outside the runner's own annealer (the parts of a split) counts against it too.
    void Spend(std::uint64_t work) { spent_ += work; }

    double Done(std::uint64_t work) const {
        const double used = options_.Seed ? double(work + spent_) / std::max(work_, 1.0)
                                          : std::chrono::duration<double>(Clock::now() - start_).count() /
                                                std::max(options_.Seconds, 1e-9);
        return std::min(used, 1.0);
    }

    void Report(std::uint64_t work, int bestTickets, std::uint64_t lowerBound) {
        ReportDone(Done(work), bestTickets, lowerBound);
    }

    void ReportDone(double done, int bestTickets, std::uint64_t lowerBound) {
        if (!options_.Progress)
            return;
        const Clock::time_point now = Clock::now();
        if (now - lastReport_ < std::chrono::milliseconds(100))
            return;
        lastReport_ = now;
        options_.Progress({std::min(done, 1.0), bestTickets, lowerBound});
    }

private:
    const WheelSearchOptions& options_;
    Clock::time_point start_;
    Clock::time_point lastReport_;
    double work_;
    std::uint64_t spent_ = 0;
};

// What the runners of one search share: the smallest complete wheel any has made, for the
// reports, and whether one has reached the lower bound, which ends an unseeded search.
struct Shared {
    std::atomic<int> Best{0};
    std::atomic<bool> Done{false};

    void Offer(int size) {
        int best = Best.load();
        while ((best == 0 || size < best) && !Best.compare_exchange_weak(best, size)) {
        }
    }
};

struct RunOutcome {
    WheelSearchResult Result;
    std::uint64_t Work = 0;
};

// How a runner starts and whether it may stop before its start is a complete wheel.
struct RunStart {
    int Runner = 0;      // which split of the numbers it takes, when the shape has more than one
    bool Finish = false; // complete the greedy start even when cancelled
};

RunOutcome Run(const WheelShape& shape, const WheelSearchOptions& options, std::uint64_t seed, Shared& shared,
               bool reports, RunStart how);

// The share of a runner's budget that each part of a split gets; the rest anneals the joined
// wheel as a whole.
constexpr double SplitPartShare = 0.3;

// Both parts of the split searched in turn, on one core, and joined: a complete wheel, or nothing
// when cancelled before both parts had one.
std::vector<PointSet> SplitStart(const WheelSplit& split, const WheelSearchOptions& options,
                                 std::uint64_t seed, Budget& budget, Shared& shared, bool reports,
                                 std::uint64_t lowerBound) {
    std::vector<PointSet> parts[2];
    const WheelShape shapes[2] = {split.First, split.Second};
    for (int part = 0; part < 2; ++part) {
        WheelSearchOptions partOptions;
        partOptions.Seconds = options.Seconds * SplitPartShare;
        partOptions.Seed = options.Seed;
        partOptions.Cancel = options.Cancel;
        if (reports)
            partOptions.Progress = [&, part](const WheelSearchProgress& progress) {
                budget.ReportDone((part + progress.Done) * SplitPartShare,
                                  shared.Best.load(std::memory_order_relaxed), lowerBound);
            };
        // The parts' own runs never stop the whole search at their lower bounds.
        Shared own;
        RandomGenerator mix(seed + std::uint64_t(part) + 1);
        // A cancel during the parts still leaves a wheel: the parts' best so far, joined; a part's
        // greedy start takes a fraction of a second.
        const RunOutcome outcome = Run(shapes[part], partOptions, mix.Next(), own, reports, {0, true});
        budget.Spend(outcome.Work);
        parts[part] = outcome.Result.Tickets;
        if (parts[part].empty())
            return {};
    }
    return JoinSplit(split, parts[0], parts[1]);
}

// One runner: a start (the runner's split of the numbers when the shape has one, else greedy),
// then the anneal at each size, one ticket fewer after each success.
RunOutcome Run(const WheelShape& shape, const WheelSearchOptions& options, std::uint64_t seed, Shared& shared,
               bool reports, RunStart how) {
    WheelSearchResult result;
    const std::uint64_t lowerBound = WheelLowerBound(shape);
    Budget budget(options);
    // A seeded search is repeatable only if each runner ends by its own budget alone.
    auto stopped = [&] {
        if (budget.Cancelled()) {
            result.Cancelled = true;
            return true;
        }
        return !options.Seed && shared.Done.load(std::memory_order_relaxed);
    };

    const std::vector<WheelSplit> splits = WheelSplits(shape);
    std::vector<PointSet> start;
    if (!splits.empty()) {
        start = SplitStart(splits[std::min(std::size_t(how.Runner), splits.size() - 1)], options, seed,
                           budget, shared, reports, lowerBound);
        if (start.empty()) {
            result.Cancelled = true;
            return {result, 0};
        }
    }

    Annealer annealer(shape, seed);
    auto report = [&](int best) {
        if (reports)
            budget.Report(annealer.Work(), best, lowerBound);
    };
    for (const PointSet ticket : start)
        annealer.Add(ticket);
    while (annealer.Uncovered() > 0) {
        if (!how.Finish && stopped())
            return {result, annealer.Work()};
        annealer.AddGreedy();
        report(shared.Best.load(std::memory_order_relaxed));
    }

    // Cooling from Hottest to Coldest and heating again: the count of uncovered sets mostly
    // stays within a few of zero, and the low temperatures found the smallest wheels on the
    // published table of covering designs.
    double temperature = Hottest;
    std::uint64_t atTemperature = 0;
    for (;;) {
        // Every ticket the wheel can spare is taken away before it is kept, so a kept wheel never
        // holds one.
        while (annealer.Uncovered() == 0) {
            result.Tickets = annealer.Tickets();
            shared.Offer(int(result.Tickets.size()));
            if (result.Tickets.size() <= lowerBound)
                break;
            annealer.RemoveLeastUseful();
        }
        if (result.Tickets.size() <= lowerBound) {
            shared.Done = true;
            break;
        }
        // A cancel while the parts were searched still leaves their joined wheel.
        if (stopped() || budget.Done(annealer.Work()) >= 1.0)
            break;
        for (int i = 0; i < 64 && annealer.Uncovered() > 0; ++i)
            annealer.Step(temperature);
        atTemperature += 64;
        if (atTemperature >= StepsPerTemperature) {
            atTemperature = 0;
            temperature *= Cooling;
            if (temperature < Coldest)
                temperature = Hottest;
        }
        report(shared.Best.load(std::memory_order_relaxed));
    }
    result.ReachedLowerBound = result.Tickets.size() <= lowerBound;
    return {result, annealer.Work()};
}

// Each runner has a seed of its own, drawn from the search's.
std::uint64_t RunnerSeed(std::uint64_t seed, int runner) {
    RandomGenerator mix(seed + std::uint64_t(runner));
    return runner == 0 ? seed : mix.Next();
}

} // namespace

WheelSearchResult SearchWheel(const WheelShape& shape, const WheelSearchOptions& options) {
    if (WheelShapeProblem(shape))
        return {};
    const std::uint64_t seed = options.Seed ? *options.Seed : std::random_device{}();
    // Both cores: independent runners from different seeds, the smallest wheel kept (the first
    // runner's on a tie, so a seeded search gives the same wheel each time).
    constexpr int Runners = 2;
    Shared shared;
    std::vector<WheelSearchResult> results(Runners);
    std::vector<std::thread> helpers;
    for (int runner = 1; runner < Runners; ++runner)
        helpers.emplace_back([&, runner] {
            results[std::size_t(runner)] =
                Run(shape, options, RunnerSeed(seed, runner), shared, false, {runner, false}).Result;
        });
    results[0] = Run(shape, options, RunnerSeed(seed, 0), shared, true, {0, false}).Result;
    for (std::thread& helper : helpers)
        helper.join();

    WheelSearchResult result = std::move(results[0]);
    for (std::size_t i = 1; i < results.size(); ++i) {
        if (!results[i].Tickets.empty() &&
            (result.Tickets.empty() || results[i].Tickets.size() < result.Tickets.size())) {
            const bool cancelled = result.Cancelled || results[i].Cancelled;
            result = std::move(results[i]);
            result.Cancelled = cancelled;
        }
    }
    if (options.Progress)
        options.Progress({1.0, int(result.Tickets.size()), WheelLowerBound(shape)});
    return result;
}

} // namespace numora
