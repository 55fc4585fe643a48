#pragma once

#include "core/gamedefinition.h"
#include "core/gameperiod.h"
#include "core/prizetable.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <QList>
#include <QString>

namespace numora {

// Exact numbers without expression templates, so every intermediate is a plain value.
using BigInt =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Rational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

// n choose k; 0 outside 0 <= k <= n.
BigInt Choose(int n, int k);

// The chance that one ticket of a ball game's period matches exactly `matched` of the drawn main
// numbers and, in a game with a bonus ball, the bonus number (bonus) or not: hypergeometric for the
// main numbers, times 1 / BonusMax or (BonusMax - 1) / BonusMax for the bonus pool.
Rational BallChance(const GamePeriod& period, int matched, bool bonus);

// Every outcome of a ball game's ticket (matched 0..BallCount, with and without the bonus where the
// game has one), with its chance; together they are certain.
struct BallOutcome {
    int Matched = 0;
    bool Bonus = false;
    Rational Chance;
};
QList<BallOutcome> BallOutcomes(const GamePeriod& period);

// The number of different orders a digit game's number can be drawn in: 6 for 123, 3 for 112, 1
// for 111; 24, 12, 6, 4 and 1 for four digits.
int DigitWays(const QList<int>& digits);
// The ways a number of `digitCount` digits can have, most first.
QList<int> DigitWaysOf(int digitCount);
// The chance that a digit play wins its tier on one drawing, for a number drawable in `ways` orders.
Rational DigitChance(int digitCount, const PrizeTier& tier, int ways);

struct TierOdds {
    PrizeTier Tier;
    Rational Chance;
};

// The chance of any prize of one kind of play (ball games: the one play there is) and, when every
// tier it can win has a set amount, what the play returns on average.
struct PlayOdds {
    QString Label; // "Any prize", "Straight", "Box 6-way", ...
    Rational Chance;
    bool ReturnKnown = false;
    Rational ReturnCents;
};

struct GameOdds {
    QList<TierOdds> Tiers; // in the table's order
    QList<PlayOdds> Plays;
    Rational NoPrize; // ball games: the chance of an outcome the table pays nothing for
};

// The odds of every tier of a period's prize table. Digit tiers that depend on the number's ways
// are given for that number of ways; a Straight tier (ways 0) is the same for every number.
GameOdds OddsOf(GameFamily family, const GamePeriod& period);

} // namespace numora
