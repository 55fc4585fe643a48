#include "wheels/wheelsplit.h"

#include <algorithm>

namespace numora {

std::vector<WheelSplit> WheelSplits(const WheelShape& shape) {
    const auto [v, k, p, t] = shape;
    std::vector<WheelSplit> splits;
    // Each group's guarantee needs Matched drawn in it; the second group's part must hold once the
    // first has fewer than its own Drawn, so the two parts' Drawn add up to at most p + 1.
    const int firstDrawn = t;
    const int secondDrawn = p + 1 - t;
    if (t < 2 || t == p || secondDrawn < t)
        return splits;
    for (int first = k + 1; v - first > k; ++first) {
        const WheelSplit split{{first, k, firstDrawn, t}, {v - first, k, secondDrawn, t}};
        if (!WheelShapeProblem(split.First) && !WheelShapeProblem(split.Second))
            splits.push_back(split);
    }
    // What the search reaches, roughly: near the Schönheim bound for a covering design, about twice
    // the counting bound for a lotto design (measured on the parts of "3 if 6" up to 40 numbers).
    auto estimate = [](const WheelShape& part) {
        return WheelLowerBound(part) * (part.Drawn > part.Matched ? 2 : 1);
    };
    auto sum = [&](const WheelSplit& split) { return estimate(split.First) + estimate(split.Second); };
    std::stable_sort(splits.begin(), splits.end(),
                     [&](const WheelSplit& a, const WheelSplit& b) { return sum(a) < sum(b); });
    return splits;
}

std::vector<PointSet> JoinSplit(const WheelSplit& split, const std::vector<PointSet>& first,
                                const std::vector<PointSet>& second) {
    std::vector<PointSet> tickets = first;
    for (const PointSet ticket : second)
        tickets.push_back(ticket << split.First.Numbers);
    return tickets;
}

} // namespace numora
