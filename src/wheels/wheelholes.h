#pragma once

#include "wheels/pointsets.h"
#include "wheels/wheelshape.h"

#include <cstdint>
#include <vector>

namespace numora {

// The drawn sets a set of tickets misses: the sets of Drawn positions among the first Numbers that
// no ticket meets in Matched of them. Tickets may be of any size; positions at or beyond Numbers
// are not looked at.
struct WheelHoles {
    std::uint64_t Draws = 0;      // every set of Drawn positions: C(Numbers, Drawn)
    std::uint64_t Count = 0;      // how many of them no ticket covers
    std::vector<PointSet> Listed; // the first of them in the order 1 2 3 4, 1 2 3 5, ...
    double CoveredShare() const { return Draws ? double(Draws - Count) / double(Draws) : 1.0; }
};

// How many holes the tickets leave under the guarantee "Matched if Drawn" on `numbers` positions,
// with the first `listed` of them. Every drawn set is accounted for: the sets are walked number by
// number, carrying the positions that would complete a Matched-set lying on a ticket, so the last
// number of a set is settled for all its choices at once.
WheelHoles FindHoles(int numbers, int drawn, int matched, const std::vector<PointSet>& tickets,
                     std::size_t listed);

// Tickets of `shape.TicketSize` positions that close every hole `tickets` leave under the shape's
// guarantee, as few as a greedy choice finds: each covers as many of the remaining holes as any
// ticket tried, and every ticket through the first remaining hole is tried when that is affordable.
// Empty when there is no hole. The caller proves the result.
std::vector<PointSet> RepairTickets(const WheelShape& shape, const std::vector<PointSet>& tickets,
                                    std::uint64_t seed = 1);

} // namespace numora
