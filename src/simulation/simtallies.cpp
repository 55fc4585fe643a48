/*
 * Turns a game into the sizes its simulation needs and those sizes into zeroed counters. ShapeOf
 * fills only the fields of the game's own family, and MakeTallies allocates from them.
 */
#include "simulation/simtallies.h"

#include <algorithm>
#include <numeric>

namespace numora {

SimShape ShapeOf(const GameDefinition& game, const DigitLayout& layout) {
    SimShape shape;
    shape.Family = game.Family;
    if (game.IsBallGame()) {
        shape.Picks = game.BallCount;
        shape.PoolMax = game.NumberMax;
        shape.BonusMax = game.BonusMax;
    } else {
        shape.Digits = layout.Digits;
        shape.Straights = layout.Straights;
    }
    return shape;
}

void SimTallies::Clear() {
    Count = 0;
    // Fills in place, so the vectors keep the sizes MakeTallies gave them.
    for (std::vector<qint32>* counters : {&Main, &Bonus, &Straights})
        std::fill(counters->begin(), counters->end(), 0);
}

SimTallies MakeTallies(const SimShape& shape) {
    SimTallies tallies;
    if (shape.Family == GameFamily::BallGame) {
        // One slot more than the pool, so that a number is its own index.
        tallies.Main.assign(std::size_t(shape.PoolMax) + 1, 0);
        if (shape.BonusMax > 0)
            tallies.Bonus.assign(std::size_t(shape.BonusMax) + 1, 0);
    } else {
        tallies.Main.assign(10, 0);
        tallies.Straights.assign(std::size_t(shape.Straights), 0);
    }
    return tallies;
}

qint64 TallySum(const std::vector<qint32>& counters) {
    // The 64-bit start value makes the whole addition 64-bit.
    return std::accumulate(counters.begin(), counters.end(), qint64(0));
}

} // namespace numora
