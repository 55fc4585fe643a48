#pragma once

#include "core/random.h"
#include "simulation/simtallies.h"

#include <cstdint>

namespace numora {

// Drawings per batch: the worker checks its stop and pause requests, and publishes its count,
// only between batches, so every stop falls on a multiple of 1000.
inline constexpr int SimBatchSize = 1000;

// Draws `picks` distinct numbers of 1..poolMax into `out`, as RandomInRange does. A duplicate is
// drawn again until it differs from every earlier pick; the two-word mask holds the picks so far,
// so a pool may reach 127 numbers (today's Powerball draws from 69).
inline void DrawDistinctPicks(RandomGenerator& random, int picks, int poolMax, int* out) {
    std::uint64_t seen[2] = {0, 0};
    for (int k = 0; k < picks; ++k) {
        int pick;
        std::uint64_t bit;
        do {
            pick = random.InRange(1, poolMax);
            bit = std::uint64_t(1) << (pick & 63);
        } while (seen[pick >> 6] & bit);
        seen[pick >> 6] |= bit;
        out[k] = pick;
    }
}

// One digit: the whole part of 10 x r, the same as InRange(0, 9).
inline int DrawDigit(RandomGenerator& random) {
    return random.InRange(0, 9);
}

// Draws `drawings` simulated games of the shape into the tallies with the given generator.
void DrawBatch(const SimShape& shape, RandomGenerator& random, SimTallies& tallies, int drawings);

} // namespace numora
