#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace numora {

// A set of wheel positions 0..63 as a bit mask: a ticket of a wheel, or a set of drawn numbers
// among the player's. Intersections are an AND and a population count, which is what makes an
// exhaustive check over every drawn set affordable.
using PointSet = std::uint64_t;

constexpr int MaxWheelPoints = 64;

constexpr PointSet PointBit(int point) {
    return PointSet(1) << point;
}

// A branch-free count: the builds target the x86-64 baseline, where std::popcount is a library
// call, and the counts below run in the innermost loops of the search.
constexpr int PointCount(PointSet set) {
    set = set - ((set >> 1) & 0x5555555555555555ull);
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((set * 0x0101010101010101ull) >> 56);
}

// The set {0, ..., n - 1}.
constexpr PointSet FirstPoints(int n) {
    return n >= MaxWheelPoints ? ~PointSet(0) : PointBit(n) - 1;
}

namespace detail {
// Pascal's triangle up to 64; entries with r > n are 0. Every value fits: C(64, 32) < 2^61.
using BinomialRows = std::array<std::array<std::uint64_t, MaxWheelPoints + 1>, MaxWheelPoints + 1>;
constexpr BinomialRows MakeBinomials() {
    BinomialRows rows{};
    for (int n = 0; n <= MaxWheelPoints; ++n) {
        rows[std::size_t(n)][0] = 1;
        for (int r = 1; r <= n; ++r)
            rows[std::size_t(n)][std::size_t(r)] =
                rows[std::size_t(n - 1)][std::size_t(r - 1)] + rows[std::size_t(n - 1)][std::size_t(r)];
    }
    return rows;
}
inline constexpr BinomialRows Binomials = MakeBinomials();
} // namespace detail

// C(n, r) for 0 <= n <= 64; 0 when r < 0 or r > n.
constexpr std::uint64_t Binomial(int n, int r) {
    if (n < 0 || n > MaxWheelPoints || r < 0 || r > n)
        return 0;
    return detail::Binomials[std::size_t(n)][std::size_t(r)];
}

// The place of an r-set among all r-sets of {0, 1, ...} in colexicographic order, which is the
// order of the masks as numbers: sum over its members c_0 < c_1 < ... of C(c_i, i + 1).
constexpr std::uint64_t SubsetRank(PointSet set) {
    std::uint64_t rank = 0;
    for (std::size_t i = 1; set; ++i, set &= set - 1)
        rank += detail::Binomials[std::size_t(std::countr_zero(set))][i];
    return rank;
}

// The next larger mask with as many members (Gosper's hack); walks every r-set of {0..n-1} in
// rank order starting from FirstPoints(r).
constexpr PointSet NextSubset(PointSet set) {
    const PointSet lowest = set & (~set + 1);
    const PointSet ripple = set + lowest;
    return ripple | (((set ^ ripple) >> 2) / lowest);
}

// Calls visit(subset) for every r-subset of `pool`, for r up to the pool's size.
template <typename Visit> void ForEachSubset(PointSet pool, int r, Visit&& visit) {
    const int n = PointCount(pool);
    if (r < 0 || r > n)
        return;
    if (r == 0) {
        visit(PointSet(0));
        return;
    }
    // Left uninitialised on purpose: only the first n and r entries are written and read, and
    // this runs for every step of the search.
    std::array<PointSet, MaxWheelPoints> members;
    for (int i = 0; pool; ++i, pool &= pool - 1)
        members[std::size_t(i)] = pool & (~pool + 1);
    std::array<int, MaxWheelPoints> index;
    for (int i = 0; i < r; ++i)
        index[std::size_t(i)] = i;
    for (;;) {
        PointSet subset = 0;
        for (int i = 0; i < r; ++i)
            subset |= members[std::size_t(index[std::size_t(i)])];
        visit(subset);
        int i = r - 1;
        while (i >= 0 && index[std::size_t(i)] == n - r + i)
            --i;
        if (i < 0)
            return;
        ++index[std::size_t(i)];
        for (int j = i + 1; j < r; ++j)
            index[std::size_t(j)] = index[std::size_t(j - 1)] + 1;
    }
}

} // namespace numora
