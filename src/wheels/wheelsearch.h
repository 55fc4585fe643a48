#pragma once

#include "wheels/pointsets.h"
#include "wheels/wheelshape.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace numora {

struct WheelSearchProgress {
    double Done = 0;              // share of the budget used, 0..1
    int BestTickets = 0;          // the smallest complete wheel so far, 0 before the first
    std::uint64_t LowerBound = 0; // no wheel of the shape is smaller
};

struct WheelSearchOptions {
    double Seconds = 10;
    // A seeded search is repeatable: it measures its budget in steps of work (about as many as
    // the clock allows on the machine it was tuned on) instead of in clock time, so the same seed
    // and budget give the same wheel on any machine and under any load.
    std::optional<std::uint64_t> Seed;
    // Set from another thread to stop at the next check (every few milliseconds).
    const std::atomic<bool>* Cancel = nullptr;
    // Called from the searching thread a few times a second and once at the end.
    std::function<void(const WheelSearchProgress&)> Progress;
};

struct WheelSearchResult {
    // The smallest complete wheel found; empty only when cancelled before the first one.
    std::vector<PointSet> Tickets;
    bool ReachedLowerBound = false; // so no smaller wheel exists
    bool Cancelled = false;
};

// Steps of work a seeded search does per second of its budget.
constexpr double WheelWorkPerSecond = 20e6;

// Makes a wheel of the shape (which must have no WheelShapeProblem) on both cores: each runner
// starts from the wheels of two groups of the numbers when the shape can be split (WheelSplits;
// each runner its own split, the groups' wheels searched first), else greedily; then it anneals
// on the count of uncovered drawn sets, taking a ticket away each time it has covered them all,
// until the budget is used, the lower bound is reached or it is cancelled; the smallest wheel of
// the runners is kept. The tickets are sets of positions 0..Numbers-1; the caller proves the
// result with CheckWheel.
WheelSearchResult SearchWheel(const WheelShape& shape, const WheelSearchOptions& options);

} // namespace numora
