#pragma once

#include "wheels/pointsets.h"
#include "wheels/wheelshape.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace numora {

// The outcome of the exhaustive check of a wheel.
struct WheelProof {
    bool Holds = false;
    std::uint64_t SetsChecked = 0; // drawn sets looked at, all of them when the guarantee holds
    // When it does not hold: a set of Drawn positions no ticket meets in Matched of them, or, with
    // `BadTicket`, the first ticket that is not TicketSize positions among the Numbers.
    std::optional<PointSet> Uncovered;
    std::optional<int> BadTicket;
};

// Proves or refutes the guarantee by looking at every set of Drawn positions among the Numbers. It
// shares nothing with the generator: every Matched-subset of every ticket is marked in a table,
// then each drawn set must contain a marked one.
WheelProof CheckWheel(const WheelShape& shape, const std::vector<PointSet>& tickets);

} // namespace numora
