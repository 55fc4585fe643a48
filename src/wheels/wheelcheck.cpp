#include "wheels/wheelcheck.h"

namespace numora {

WheelProof CheckWheel(const WheelShape& shape, const std::vector<PointSet>& tickets) {
    const auto [v, k, p, t] = shape;
    WheelProof proof;
    if (WheelShapeProblem(shape))
        return proof;
    const PointSet all = FirstPoints(v);
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        if ((tickets[i] & ~all) != 0 || PointCount(tickets[i]) != k) {
            proof.BadTicket = int(i);
            return proof;
        }
    }
    // A drawn set meets a ticket in t positions exactly when one of its t-subsets lies on the ticket.
    std::vector<bool> onATicket(Binomial(v, t), false);
    for (const PointSet ticket : tickets)
        ForEachSubset(ticket, t, [&](PointSet part) { onATicket[SubsetRank(part)] = true; });

    const std::uint64_t count = Binomial(v, p);
    PointSet drawn = FirstPoints(p);
    // Past the last set the mask merely grows beyond v bits: v <= 40 leaves room in 64.
    for (std::uint64_t i = 0; i < count; ++i, drawn = NextSubset(drawn)) {
        bool met = false;
        if (t == p) {
            met = onATicket[SubsetRank(drawn)];
        } else {
            ForEachSubset(drawn, t, [&](PointSet part) { met = met || onATicket[SubsetRank(part)]; });
        }
        ++proof.SetsChecked;
        if (!met) {
            proof.Uncovered = drawn;
            return proof;
        }
    }
    proof.Holds = true;
    return proof;
}

} // namespace numora
