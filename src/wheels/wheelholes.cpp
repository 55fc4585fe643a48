#include "wheels/wheelholes.h"

#include "core/random.h"

#include <algorithm>
#include <limits>

namespace numora {

namespace {

class HoleWalk {
public:
    HoleWalk(int numbers, int drawn, int matched, const std::vector<PointSet>& tickets, std::size_t listed,
             const HoleWork& work, WheelHoles& holes)
        : numbers_(numbers), drawn_(drawn), matched_(matched), listed_(listed), work_(work), holes_(holes),
          completing_(Binomial(numbers, matched - 1), 0) {
        const PointSet all = FirstPoints(numbers);
        // completing_[Q] holds the positions z such that Q and z lie on one ticket, for every
        // (Matched - 1)-set Q.
        for (const PointSet ticket : tickets) {
            const PointSet on = ticket & all;
            if (PointCount(on) < matched)
                continue;
            ForEachSubset(on, matched - 1,
                          [&](PointSet part) { completing_[SubsetRank(part)] |= on & ~part; });
        }
    }

    void Run() {
        // Before any number is chosen, only a guarantee of one number has a set to complete.
        Walk(0, 0, 0, matched_ == 1 ? completing_[0] : 0, false);
    }

private:
    // `chosen` holds `depth` positions below `from`; `completes` the positions that would make a
    // Matched-set on a ticket with Matched - 1 of them; `covered` whether they hold one already.
    void Walk(int depth, int from, PointSet chosen, PointSet completes, bool covered) {
        if (depth == drawn_ - 1) {
            if (covered)
                return;
            const PointSet last = FirstPoints(numbers_) & ~FirstPoints(from);
            PointSet missed = last & ~completes;
            holes_.Count += std::uint64_t(PointCount(missed));
            for (; missed && holes_.Listed.size() < listed_; missed &= missed - 1)
                holes_.Listed.push_back(chosen | (missed & (~missed + 1)));
            return;
        }
        // A cancel is looked at and progress told at the first two numbers of a draw only: at most
        // C(40, 2) times, every C(38, 4) draws at most. The draws below a choice are counted at
        // the deeper of the two levels, so none is counted twice.
        const bool outer = depth < 2;
        const bool counted = depth == std::min(1, drawn_ - 2);
        for (int next = from; next <= numbers_ - (drawn_ - depth); ++next) {
            if (outer && work_.Cancelled()) {
                holes_.Stopped = true;
                return;
            }
            const PointSet bit = PointBit(next);
            PointSet grown = completes;
            if (matched_ >= 2 && depth >= matched_ - 2)
                ForEachSubset(chosen, matched_ - 2,
                              [&](PointSet part) { grown |= completing_[SubsetRank(part | bit)]; });
            Walk(depth + 1, next + 1, chosen | bit, grown, covered || (completes & bit) != 0);
            if (holes_.Stopped)
                return;
            if (counted) {
                walked_ += Binomial(numbers_ - next - 1, drawn_ - depth - 1);
                work_.Report(double(walked_) / double(holes_.Draws));
            }
        }
    }

    int numbers_;
    int drawn_;
    int matched_;
    std::size_t listed_;
    const HoleWork& work_;
    WheelHoles& holes_;
    std::uint64_t walked_ = 0; // draws settled, counted at the first two numbers
    std::vector<PointSet> completing_;
};

} // namespace

WheelHoles FindHoles(int numbers, int drawn, int matched, const std::vector<PointSet>& tickets,
                     std::size_t listed, const HoleWork& work) {
    WheelHoles holes;
    if (numbers < 1 || numbers > MaxWheelPoints || drawn < 1 || drawn > numbers || matched < 1 ||
        matched > drawn)
        return holes;
    holes.Draws = Binomial(numbers, drawn);
    HoleWalk(numbers, drawn, matched, tickets, listed, work, holes).Run();
    return holes;
}

std::vector<PointSet> RepairTickets(const WheelShape& shape, const std::vector<PointSet>& tickets,
                                    std::uint64_t seed, const HoleWork& work) {
    const auto [v, k, p, t] = shape;
    std::vector<PointSet> added;
    if (k > v || t > k)
        return added;
    // The count of the holes is the first tenth of the work, closing them the rest.
    HoleWork counting{work.Cancel, [&work](double done) { work.Report(done / 10); }};
    std::vector<PointSet> holes =
        FindHoles(v, p, t, tickets, std::numeric_limits<std::size_t>::max(), counting).Listed;
    const double found = double(holes.size());
    RandomGenerator random(seed);
    auto randomMember = [&](PointSet set) {
        for (int skip = random.InRange(0, PointCount(set) - 1); skip > 0; --skip)
            set &= set - 1;
        return set & (~set + 1);
    };
    auto randomSubset = [&](PointSet pool, int count) {
        PointSet chosen = 0;
        for (int i = 0; i < count; ++i)
            chosen |= randomMember(pool & ~chosen);
        return chosen;
    };
    // About this many ticket-against-hole comparisons go into the choice of each ticket.
    constexpr std::uint64_t WorkPerTicket = 40'000'000;
    while (!holes.empty() && !work.Cancelled()) {
        const PointSet hole = holes.front();
        const PointSet outside = FirstPoints(v) & ~hole;
        const int fewestInside = std::max(t, k - (v - p));
        const int mostInside = std::min(k, p);
        std::uint64_t candidates = 0;
        for (int inside = fewestInside; inside <= mostInside; ++inside)
            candidates += Binomial(p, inside) * Binomial(v - p, k - inside);
        const std::uint64_t affordable = std::max<std::uint64_t>(64, WorkPerTicket / holes.size());
        PointSet best = 0;
        std::int64_t bestGain = -1;
        auto consider = [&](PointSet ticket) {
            std::int64_t gain = 0;
            for (const PointSet other : holes)
                gain += PointCount(ticket & other) >= t ? 1 : 0;
            if (gain > bestGain) {
                bestGain = gain;
                best = ticket;
            }
        };
        if (candidates <= affordable) {
            for (int inside = fewestInside; inside <= mostInside; ++inside)
                ForEachSubset(hole, inside, [&](PointSet part) {
                    ForEachSubset(outside, k - inside, [&](PointSet rest) { consider(part | rest); });
                });
        } else {
            for (std::uint64_t i = 0; i < affordable; ++i) {
                const int inside = random.InRange(fewestInside, mostInside);
                consider(randomSubset(hole, inside) | randomSubset(outside, k - inside));
            }
        }
        added.push_back(best);
        std::erase_if(holes, [&](PointSet other) { return PointCount(best & other) >= t; });
        work.Report(0.1 + 0.9 * (1 - double(holes.size()) / found));
    }
    return added;
}

} // namespace numora
