#pragma once

#include "core/gamedefinition.h"
#include "statistics/distribution.h"
#include "statistics/fairness.h"
#include "statistics/rangedrawings.h"
#include "statistics/simulated.h"

#include <QDate>
#include <QList>

#include <optional>
#include <utility>
#include <vector>

namespace numora {

// The drawings of a range that share one pool: `Picks` numbers of NumberMin..NumberMax each. A game
// whose pool changed between its periods gives a range across them one span per pool.
struct PoolSpan {
    int NumberMin = 1;
    int NumberMax = 0;
    int Picks = 0;
    qint32 Drawings = 0;

    bool Holds(int number) const { return number >= NumberMin && number <= NumberMax; }
    int Size() const { return NumberMax - NumberMin + 1; }
    bool operator==(const PoolSpan&) const = default;
};

// How often each number of one pool was drawn, against an even history. Each number is judged by
// the drawings that could hold it, with each pool's own chance: a number added when the pool grew
// is not blamed for the drawings before it.
struct PoolFrequency {
    int FirstNumber = 1;
    std::vector<qint32> Counts;   // Counts[i] belongs to number FirstNumber + i
    std::vector<qint32> Drawings; // how many drawings of the range could hold each number
    std::vector<CountLaw> Laws;   // each number's expected count and fair band
    // Over the drawings of one pool only: counts of different pools have no common even share.
    FairnessTest Test;
    bool OnePool = true;           // false: the pool changed within the range, so there is no test
    std::vector<double> Simulated; // the simulation's counts scaled to the range; empty without one

    int Number(std::size_t index) const { return FirstNumber + static_cast<int>(index); }
    int OutsideBand() const;
    // How many numbers a fair drawing leaves outside their bands, on average.
    double OutsideExpected() const;
};

// How long each number has been waiting at the end of the range, counted in the drawings that could
// hold it.
struct NumberWait {
    int Number = 0;
    qint32 Wait = 0;        // drawings since it was last drawn; all of them when it was not drawn
    QDate LastDrawn;        // null when it was not drawn in the range
    qint32 LongestWait = 0; // the longest run of drawings without it, the present one included

    bool operator==(const NumberWait&) const = default;
};

// The fair figures are those of the range's last pool, the one the present waits run in.
struct PoolWaits {
    std::vector<NumberWait> Numbers;
    double FairAverage = 0; // a fair drawing's average wait: (pool size − picks) ÷ picks
    qint32 LongWait = 0;    // a fair drawing makes a number wait longer than this at most 1 time in 20
    double Average() const;
    int LongerThanLongWait() const;
};

struct PairCount {
    int First = 0; // First < Second
    int Second = 0;
    qint32 Count = 0;
    bool operator==(const PairCount&) const = default;
};

// The pairs that the same drawings could hold, and what a fair drawing does with each of them.
struct PairGroup {
    quint32 Spans = 0;   // bit i: the range's span i holds both numbers
    qint64 Pairs = 0;    // how many pairs of the pool are in the group
    qint32 Drawings = 0; // how many drawings could hold them
    CountLaw Law;
};

// How often pairs of main numbers were drawn together.
struct PairCounts {
    QList<PairCount> Most;          // the 20 most drawn, most first; ties by the lower numbers first
    QList<PairCount> Least;         // the 20 least drawn of the others, least first; ties likewise
    qint64 LeastTied = 0;           // how many pairs were drawn together as seldom as the least drawn
    qint64 Pairs = 0;               // every pair of the pool
    int OutsideBand = 0;            // pairs whose count lies outside their own fair band
    double OutsideExpected = 0;     // how many a fair drawing leaves outside, on average, by chance alone
    std::vector<qint64> Spread;     // Spread[c]: how many pairs were drawn together c times
    std::vector<double> FairSpread; // how many pairs a fair drawing gives each count, on average
    QList<PoolSpan> Spans;
    QList<PairGroup> Groups; // the most pairs first

    // The law of a pair of the pool: the group whose drawings could hold both numbers.
    CountLaw Law(int first, int second) const;
    // The counts worth showing of the spread, [first, last]: those that some pair has or that a
    // fair drawing gives at least one pair in 20 histories.
    std::pair<std::size_t, std::size_t> SpreadShown() const;
};

// Every ball-game chart of one range.
struct BallCharts {
    qint32 Drawings = 0;
    qint32 Unreadable = 0; // stored drawings left out, in or out of the range
    QDate First, Last;     // of the range's drawings; null without any
    PoolFrequency Main;
    std::optional<PoolFrequency> Bonus;
    PoolWaits Waits;
    PairCounts Pairs;
    qint64 SimulatedDrawings = 0; // 0 without a simulation
    // The game's periods the range's drawings fall in, oldest first, when there are several; empty
    // for one period.
    QList<GamePeriod> Periods;

    bool MixesPeriods() const { return Periods.size() > 1; }
};

constexpr int PairsListed = 20;

BallCharts BuildBallCharts(const GameDefinition& game, const QList<Drawing>& drawings,
                           const DateRange& range);

// Puts the simulation's counts, scaled to the range's drawings, beside the frequencies.
void AddSimulation(BallCharts& charts, const SimulatedDrawings& simulated);

} // namespace numora
