#pragma once

#include "core/gamedefinition.h"
#include "statistics/distribution.h"
#include "statistics/fairness.h"
#include "statistics/rangedrawings.h"
#include "statistics/simulated.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace numora {

using DigitCounts = std::array<qint32, 10>;

// How often each digit was drawn in each position: one row per position, first digit first.
struct DigitHeatMap {
    std::vector<DigitCounts> Positions;
    double Expected = 0; // drawings ÷ 10 for every cell
    CountBand Band;
    double OutsideChance = 0;
    FairnessTest Test; // all positions together
    std::vector<std::array<double, 10>> Simulated;

    int OutsideBand() const;
};

struct DigitSum {
    int Sum = 0;
    qint32 Count = 0;
    double Expected = 0; // drawings × the exact chance of this sum in a fair drawing
    CountBand Band;
};

struct StraightCount {
    int Value = 0;
    QString Text; // with its leading zeros, "0042"
    qint32 Count = 0;
    QDate LastDrawn;
};

// Every digit-game chart of one range.
struct DigitCharts {
    qint32 Drawings = 0;
    qint32 Unreadable = 0;
    QDate First, Last;
    int Digits = 0;
    DigitHeatMap HeatMap;
    std::vector<DigitSum> Sums;        // every sum 0 .. 9 × Digits
    std::vector<double> SimulatedSums; // empty without a simulation
    QList<StraightCount> Top;          // the most drawn straight numbers, ties by the lower number
    double StraightExpected = 0;       // drawings ÷ 10^Digits
    CountBand StraightBand;
    std::vector<double> SimulatedTop;
    qint64 SimulatedDrawings = 0;
};

constexpr int TopStraightsListed = 20;

// The shades of a heat map: its counts from the least to the most in at most `shades` runs of whole
// counts of equal width (the last may be shorter), lightest first.
QList<CountBand> HeatMapShades(const DigitHeatMap& map, int shades = 5);

// The chance of each digit sum 0 .. 9 × digits when every digit is drawn evenly and independently.
std::vector<double> FairDigitSumChances(int digits);

DigitCharts BuildDigitCharts(const GameDefinition& game, const QList<Drawing>& drawings,
                             const DateRange& range);

// Puts the simulation's straight-number tallies, scaled to the range's drawings, beside the charts.
void AddSimulation(DigitCharts& charts, const SimulatedDrawings& simulated);

} // namespace numora
