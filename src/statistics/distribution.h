#pragma once

#include <QtGlobal>

#include <QList>

#include <optional>
#include <vector>

namespace numora {

// The counts a fair drawing gives one value in at least 95 % of histories: a count below Low
// happens in at most 2.5 % of them, a count above High in at most 2.5 %.
struct CountBand {
    qint32 Low = 0;
    qint32 High = 0;

    bool Contains(qint32 count) const { return count >= Low && count <= High; }
    bool operator==(const CountBand&) const = default;
};

// The band of a binomial count: `trials` drawings, each of which holds the value with chance `p`.
CountBand BinomialBand(qint32 trials, double p);

// The chance that a fair drawing puts such a count outside `band`.
double OutsideBandChance(qint32 trials, double p, const CountBand& band);

// Drawings of one kind for a value: `Drawings` drawings, each of which holds it with chance `Chance`.
// A game whose pool changed gives a number one kind per period it could be drawn in.
struct Trials {
    qint32 Drawings = 0;
    double Chance = 0;
    bool operator==(const Trials&) const = default;
};

// What a fair drawing does with one value over drawings of several kinds: its count on average, the
// band of counts it keeps in at least 95 % of histories, and its chance to leave that band.
struct CountLaw {
    double Expected = 0;
    CountBand Band;
    double OutsideChance = 0;
    bool operator==(const CountLaw&) const = default;
};

// The chance of each count 0 .. `upTo` of a sum of binomial counts (all of them without `upTo`).
std::vector<double> CountChances(const QList<Trials>& trials, qint32 upTo = -1);

// The law of such a count; for a single kind it is the binomial one of BinomialBand.
CountLaw LawOf(const QList<Trials>& trials);

// The chance that a chi-square variable with `degreesOfFreedom` reaches `statistic` or more
// (the regularized upper incomplete gamma function); none for a meaningless input.
std::optional<double> ChiSquareUpperTail(double statistic, int degreesOfFreedom);

// How many drawings in a row a value misses in a fair drawing no more than 1 time in 20: waits
// longer than this have a chance of at most 5 %, when each drawing holds the value with chance `p`.
qint32 LongWait(double p);

} // namespace numora
