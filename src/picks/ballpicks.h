#pragma once

#include "ballgame/ballstatistics.h"
#include "ballgame/ballview.h"
#include "core/gamedefinition.h"
#include "core/random.h"
#include "picks/picktexts.h"

#include <QList>

#include <optional>

namespace numora {

// A suggested ball-game play: the main numbers in the order they were chosen, and the PowerBall
// in the games that have one.
struct BallPick {
    QList<qint16> Main;
    std::optional<qint16> Bonus;
};

// `count` distinct numbers of 1..max in the order drawn: a number equal to an earlier one is
// drawn again and compared again from the first.
QList<qint16> DrawDistinct(RandomGenerator& random, int count, int max);

// A purely random play: the main numbers first, then the PowerBall from its own pool, which may
// repeat a main number.
BallPick QuickBallPick(const GameDefinition& game, RandomGenerator& random);

// The candidates a Super Pick chooses from; the same number may stand in more than one place.
struct SuperPools {
    QList<qint16> Main;  // 18 candidates, position 1 first
    QList<qint16> Bonus; // 9 PowerBall candidates; empty when the game has none
};

// Fills the pools in pairs: most drawn and most overdue, then a number of the middle band and a
// further candidate. The random numbers are drawn in that order, the PowerBall pool's last.
SuperPools BuildSuperPools(const GameDefinition& game, const PickTexts& rules, const BallStatistics& stats,
                           RandomGenerator& random);

// `count` pool positions (0-based) in the order chosen; a position is drawn again until its number
// differs from every number chosen so far. The pool must hold at least `count` distinct numbers.
QList<int> ChoosePoolPositions(const QList<qint16>& pool, int count, RandomGenerator& random);

// A whole Super Pick: the pools, the main numbers chosen from the first, then the PowerBall
// drawn from the second.
BallPick SuperBallPick(const GameDefinition& game, const PickTexts& rules, const BallStatistics& stats,
                       RandomGenerator& random);

// What the counter label shows while a ball-game pick runs: during a simulation run in a program
// that marks it, the run's counter `shown` with the pause suffix; otherwise the pick's own caption.
QString PickCounterText(const PickTexts& texts, bool super, const QString& shown, bool runGoing);

// One list row per number, in the order given: the number, its times drawn as a plain decimal and
// its last-date text ("Never" as the cut-off says). `stats[n - 1]` belongs to number n.
QList<ListRow> PickRows(const QList<qint16>& numbers, const QList<NumberStat>& stats,
                        const NeverCutoff& cutoff);

} // namespace numora
