#pragma once

#include "ballgame/ballstatistics.h"
#include "ballgame/ballview.h"
#include "core/countsort.h"
#include "core/gamedefinition.h"
#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"
#include "simulation/simtallies.h"
#include "simulation/simulatorprofile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace numora {

// The Games caption while a run goes on: "Simulations: " and the count grouped by thousands.
QString SimulationGamesText(qint32 count);

// What a ball game's Stop shows, and the Last Date texts by order position that it leaves behind.
struct BallSimResult {
    BallView View;
    QStringList LastDrawnTexts;
    QStringList BonusLastDrawnTexts;
};

// The entries {n, tally[n]} of pool 1..counters.size()-1, sorted ascending by count with the
// random-pivot sort (the most frequent number last).
QList<NumberCount> SimOrderOf(const std::vector<qint32>& counters, RandomGenerator& random = UiRandom());

// The ball labels, headline and both lists after Stop: simulated counts beside the real last-drawn
// dates of the history statistics.
BallSimResult BallSimulationResult(const GameDefinition& game, const SimulatorProfile& sim,
                                   const SimTallies& tallies, const BallStatistics& stats,
                                   RandomGenerator& random = UiRandom());

// Digit games. The digit order {digit, tally}, sorted ascending with the program's sort.
std::vector<TextCount> DigitSimOrderOf(const SimTallies& tallies, SortVariant sort);
// The digit boxes from a sorted digit order, most frequent first (`digits` texts).
QStringList DigitSimBoxes(const std::vector<TextCount>& sortedDigits, int digits);
// The straight order {StraightText(i), tally[i]} in straight-number order, not yet sorted.
std::vector<TextCount> StraightSimOrderOf(const SimTallies& tallies, int digits);
// "Never" or the real last-drawn date of each straight number 0..straights-1.
QStringList SimDateTexts(const DigitGameState& state, const NeverCutoff& cutoff, int straights);
// One result line: lead, number, first gap, count, second gap, date text.
QString SimResultLine(const SimulatorProfile& sim, const QString& text, qint32 count, const QString& date);
// The 50 most frequent straight numbers of a sorted order, then the ten least picked.
QStringList SimResultLines(const SimulatorProfile& sim, const std::vector<TextCount>& sortedStraights,
                           const QStringList& dateTexts);
// The two lines shown while Stop sorts.
QStringList SimSortingLines();

} // namespace numora
