#pragma once

#include "core/gamedefinition.h"
#include "statistics/distribution.h"
#include "statistics/fairness.h"
#include "statistics/rangedrawings.h"
#include "statistics/simulated.h"

#include <QDate>
#include <QList>

#include <optional>
#include <vector>

namespace numora {

// How often each number of one pool was drawn, against an even history.
struct PoolFrequency {
    int FirstNumber = 1;
    std::vector<qint32> Counts; // Counts[i] belongs to number FirstNumber + i
    double Expected = 0;        // drawings × picks ÷ pool size
    CountBand Band;             // the fair band of every number's count
    double OutsideChance = 0;   // a fair number's chance to fall outside the band
    FairnessTest Test;
    std::vector<double> Simulated; // the simulation's counts scaled to the range; empty without one

    int Number(std::size_t index) const { return FirstNumber + static_cast<int>(index); }
    int OutsideBand() const;
};

// How long each number has been waiting at the end of the range.
struct NumberWait {
    int Number = 0;
    qint32 Wait = 0;        // drawings since it was last drawn; all of them when it was not drawn
    QDate LastDrawn;        // null when it was not drawn in the range
    qint32 LongestWait = 0; // the longest run of drawings without it, the present one included

    bool operator==(const NumberWait&) const = default;
};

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

// How often pairs of main numbers were drawn together.
struct PairCounts {
    QList<PairCount> Most;  // the 20 most drawn, most first; ties by the lower numbers first
    QList<PairCount> Least; // the 20 least drawn of the others, least first; ties likewise
    double Expected = 0;    // drawings × picks × (picks − 1) ÷ (pool size × (pool size − 1))
    CountBand Band;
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
    // The game's periods the range's drawings fall in, oldest first, when there are several: their
    // numbers differ, while the fair figures take the game's present numbers for every drawing, so
    // they are only a rough guide and the fairness tests hold no p-value. Empty for one period.
    QList<GamePeriod> Periods;

    bool MixesPeriods() const { return Periods.size() > 1; }
};

constexpr int PairsListed = 20;

BallCharts BuildBallCharts(const GameDefinition& game, const QList<Drawing>& drawings,
                           const DateRange& range);

// Puts the simulation's counts, scaled to the range's drawings, beside the frequencies.
void AddSimulation(BallCharts& charts, const SimulatedDrawings& simulated);

} // namespace numora
