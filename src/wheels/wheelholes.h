#pragma once

#include "wheels/pointsets.h"
#include "wheels/wheelshape.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace numora {

// The drawn sets a set of tickets misses: the sets of Drawn positions among the first Numbers that
// no ticket meets in Matched of them. Tickets may be of any size; positions at or beyond Numbers
// are not looked at.
struct WheelHoles {
    std::uint64_t Draws = 0;      // every set of Drawn positions: C(Numbers, Drawn)
    std::uint64_t Count = 0;      // how many of them no ticket covers
    std::vector<PointSet> Listed; // the first of them in the order 1 2 3 4, 1 2 3 5, ...
    bool Stopped = false;         // cancelled: only the draws walked until then are counted
    double CoveredShare() const { return Draws ? double(Draws - Count) / double(Draws) : 1.0; }
};

// What a long check or repair is told and tells while it runs on a window's job: a flag another
// thread sets to stop it, and the share of its work done (0..1), reported from its own thread.
struct HoleWork {
    const std::atomic<bool>* Cancel = nullptr;
    std::function<void(double done)> Progress;

    bool Cancelled() const { return Cancel && Cancel->load(std::memory_order_relaxed); }
    void Report(double done) const {
        if (Progress)
            Progress(done);
    }
};

// How many holes the tickets leave under the guarantee "Matched if Drawn" on `numbers` positions,
// with the first `listed` of them. Every drawn set is accounted for: the sets are walked number by
// number, carrying the positions that would complete a Matched-set lying on a ticket, so the last
// number of a set is settled for all its choices at once.
// A cancel is looked at every few hundred draws.
WheelHoles FindHoles(int numbers, int drawn, int matched, const std::vector<PointSet>& tickets,
                     std::size_t listed, const HoleWork& work = {});

// Tickets of `shape.TicketSize` positions that close every hole `tickets` leave under the shape's
// guarantee, as few as a greedy choice finds: each covers as many of the remaining holes as any
// ticket tried, and every ticket through the first remaining hole is tried when that is affordable.
// Empty when there is no hole. The caller proves the result. Cancelled, it returns the tickets
// added until then, which close only some of the holes.
std::vector<PointSet> RepairTickets(const WheelShape& shape, const std::vector<PointSet>& tickets,
                                    std::uint64_t seed = 1, const HoleWork& work = {});

} // namespace numora
