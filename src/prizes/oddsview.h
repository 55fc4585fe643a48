#pragma once

#include "core/gamedefinition.h"
#include "core/gameperiod.h"
#include "prizes/odds.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// What `--odds` and the Odds and Prizes window show of a period, as plain texts.

// The periods the game keeps that have a prize table, oldest first.
QList<const GamePeriod*> PricedPeriods(const GameDefinition& game);
// Which of `periods` a player asks about first: the one in force on `today`, else the latest; -1
// when there are none.
qsizetype DefaultPeriodIndex(const QList<const GamePeriod*>& periods, const QDate& today);
bool HasJackpot(const GamePeriod& period);

// "Powerball, 5 of 69 + 26 (from 10/7/2015): $2 a play".
QString OddsHeading(const GameDefinition& game, const GamePeriod& period);
// A header row (Tier, Prize, Odds, Exact chance), then a row a tier in the table's order. A tier's
// note follows its prize ("Shared (estimated $2,000)"), or stands in a last column "Note" of its
// own when some tier has one.
enum class TierNotes { InPrize, OwnColumn };
QList<QStringList> TierRows(GameFamily family, const GameOdds& odds, TierNotes notes = TierNotes::InPrize);
// A header row (Play, Odds, Exact chance, Average return), then the chance of any prize of each
// play with what it returns on average where every tier it can win has an amount; ball games end
// with the chance of no prize.
QList<QStringList> PlayRows(GameFamily family, const PrizeTable& table, const GameOdds& odds);
// "Source: ..." and, when the table has one, "Note: ...".
QStringList SourceLines(const PrizeTable& table);

} // namespace numora
