/*
 * Draws batches of simulated games and adds the outcomes to running tallies. DrawBatch picks a
 * loop by game family and size, with fixed-size versions for five and six picks and for the digit
 * games, and a general one for other ball games. Each loop takes the generator by copy and stores
 * it back at the end, so successive batches continue one random sequence.
 */
#include "simulation/simbatch.h"

namespace numora {

namespace {

// The loops work on a local copy of the generator and on raw counter pointers, so the generator's
// state stays in registers; the pick and digit counts are compile-time constants where they can be.
template <int Picks>
void BallBatch(const SimShape& shape, RandomGenerator& random, SimTallies& tallies, int drawings) {
    RandomGenerator g = random;
    qint32* main = tallies.Main.data();
    qint32* bonus = tallies.Bonus.empty() ? nullptr : tallies.Bonus.data();
    // Picks run from 1 to poolMax and index the tallies directly, so Main needs poolMax + 1
    // entries, with entry 0 left unused.
    const int poolMax = shape.PoolMax;
    const int bonusMax = shape.BonusMax;
    int picks[Picks];
    for (int d = 0; d < drawings; ++d) {
        DrawDistinctPicks(g, Picks, poolMax, picks);
        for (int k = 0; k < Picks; ++k)
            ++main[picks[k]];
        // The bonus ball comes from its own pool and may equal a main pick.
        if (bonus)
            ++bonus[g.InRange(1, bonusMax)];
    }
    // Without this the next batch would start from the old state and repeat the same drawings.
    random = g;
}

void AnyBallBatch(const SimShape& shape, RandomGenerator& random, SimTallies& tallies, int drawings) {
    RandomGenerator g = random;
    // DrawDistinctPicks writes shape.Picks entries here, so at most 64 fit. The pool must also
    // hold at least that many numbers, or its search for an unused one would never end.
    int picks[64];
    for (int d = 0; d < drawings; ++d) {
        DrawDistinctPicks(g, shape.Picks, shape.PoolMax, picks);
        for (int k = 0; k < shape.Picks; ++k)
            ++tallies.Main[std::size_t(picks[k])];
        if (shape.BonusMax > 0)
            ++tallies.Bonus[std::size_t(g.InRange(1, shape.BonusMax))];
    }
    random = g;
}

template <int Digits> void DigitBatch(RandomGenerator& random, SimTallies& tallies, int drawings) {
    RandomGenerator g = random;
    qint32* digits = tallies.Main.data();
    qint32* straights = tallies.Straights.data();
    for (int d = 0; d < drawings; ++d) {
        int straight = 0;
        for (int k = 0; k < Digits; ++k) {
            const int digit = DrawDigit(g);
            ++digits[digit];
            // Builds the index digit by digit: 0, 4, 2 gives 0, then 4, then 42, so the drawing is
            // tallied in straights[42].
            straight = straight * 10 + digit;
        }
        ++straights[straight];
    }
    random = g;
}

} // namespace

void DrawBatch(const SimShape& shape, RandomGenerator& random, SimTallies& tallies, int drawings) {
    // Leaves both the generator and the tallies untouched.
    if (drawings <= 0)
        return;
    if (shape.Family == GameFamily::BallGame) {
        if (shape.Picks == 5)
            BallBatch<5>(shape, random, tallies, drawings);
        else if (shape.Picks == 6)
            BallBatch<6>(shape, random, tallies, drawings);
        else
            AnyBallBatch(shape, random, tallies, drawings);
    } else {
        switch (shape.Digits) {
        case 2:
            DigitBatch<2>(random, tallies, drawings);
            break;
        case 4:
            DigitBatch<4>(random, tallies, drawings);
            break;
        case 5:
            DigitBatch<5>(random, tallies, drawings);
            break;
        // Three digits run here, as does a count without a case above, so a new digit count needs
        // its own case.
        default:
            DigitBatch<3>(random, tallies, drawings);
            break;
        }
    }
    // Counts drawings, not balls: 1000 drawings of five picks add 5000 to Main but 1000 here.
    tallies.Count += drawings;
}

} // namespace numora
