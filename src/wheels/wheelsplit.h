#pragma once

#include "wheels/pointsets.h"
#include "wheels/wheelshape.h"

#include <vector>

namespace numora {

// A lotto wheel made of two smaller wheels on two groups of the numbers. However the drawn
// numbers fall, enough of them fall into one group for that group's wheel to hold: the first
// group's wheel holds when `First.Drawn` or more are drawn in it, the second's when
// `Second.Drawn` or more are, and the two counts add up to at most one more than the drawn
// numbers. For "3 if 6" on 40 numbers that is "3 if 3" on one group and "3 if 4" on the other.
// The first group is positions 0..First.Numbers - 1, the second the positions after it.
struct WheelSplit {
    WheelShape First;
    WheelShape Second;
};

// The ways to split a shape, the most promising first (by the parts' lower bounds); none for a covering
// design or when the guarantee asks too much of one group (2 Matched > Drawn + 1, as "4 if 6").
std::vector<WheelSplit> WheelSplits(const WheelShape& shape);

// The tickets of both parts on the positions of the whole.
std::vector<PointSet> JoinSplit(const WheelSplit& split, const std::vector<PointSet>& first,
                                const std::vector<PointSet>& second);

} // namespace numora
