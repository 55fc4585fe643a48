#pragma once

#include "core/countsort.h"
#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "core/random.h"

#include <QDate>
#include <QList>

namespace numora {

struct OverdueEntry {
    qint16 Number = 0;
    qint32 Count = 0;
    QDate LastDrawn = ZeroDate();
    bool operator==(const OverdueEntry&) const = default;
};

// The history statistics of a ball game, built from every stored drawing. Pool numbers run
// from 1; NumberStats[n - 1] belongs to number n (likewise BonusStats for the PowerBall).
struct BallStatistics {
    qint32 HistoryDrawings = 0; // drawings counted
    qint32 SkippedDrawings = 0; // stored drawings left out: no date, a missing number or one outside its pool
    QDate FirstGameDate;        // today when nothing was counted
    QDate LastGameDate = ZeroDate();
    QList<NumberStat> NumberStats;
    QList<NumberStat> BonusStats;      // empty when the game has no bonus ball
    QList<NumberCount> FrequencyOrder; // ascending by Count: the most drawn number is last
    QList<NumberCount> BonusFrequencyOrder;
    QList<OverdueEntry> OverdueOrder; // ascending by LastDrawn: the longest undrawn first
    QList<OverdueEntry> BonusOverdueOrder;

    const NumberStat& Stat(int number) const { return NumberStats[number - 1]; }
    const NumberStat& BonusStat(int number) const { return BonusStats[number - 1]; }
};

// Whether every value the game reads from a drawing is there and inside its pool.
bool IsCountableDrawing(const GameDefinition& game, const Drawing& drawing);

// The counting half of the statistics, fed one drawing at a time (in any order), so a history can
// be counted as it is read, on whichever thread reads it, without a list of every drawing.
class BallTally {
public:
    explicit BallTally(const GameDefinition& game);
    void Add(const Drawing& drawing);
    // The statistics of everything added: the orders are made here, with `random` (the caller's
    // thread's generator: a generator is never shared between threads).
    BallStatistics Finish(const QDate& today, RandomGenerator& random = UiRandom()) &&;

private:
    GameDefinition game_;
    BallStatistics s_;
    QDate first_; // the earliest date counted; none before the first drawing
};

// Counts the drawings (in any order) into per-number statistics and the two orders.
BallStatistics BuildBallStatistics(const GameDefinition& game, const QList<Drawing>& drawings,
                                   const QDate& today, RandomGenerator& random = UiRandom());

// Orders the entries by last drawn date with the plain exchange sort the overdue views have always
// shown: among equal dates the order it leaves is part of what the user sees, so it is kept as is.
void ExchangeSortByLastDrawn(QList<OverdueEntry>& entries);

} // namespace numora
