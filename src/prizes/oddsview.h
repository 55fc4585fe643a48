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
// note follows its prize ("Shared (estimated $2,000)"), or is left to TierNoteLines.
enum class TierNotes { InPrize, Apart };
QList<QStringList> TierRows(GameFamily family, const GameOdds& odds, TierNotes notes = TierNotes::InPrize);
// "Box 24-way: the source gives $104 for a 50-cent box of 1234": a line a tier with a note.
QStringList TierNoteLines(GameFamily family, const GameOdds& odds);
// A header row (Play, Odds, Exact chance, and Average return when some play's is known), then the
// chance of any prize of each play with what it returns on average where every tier it can win
// has an amount; ball games end with the chance of no prize.
QList<QStringList> PlayRows(GameFamily family, const PrizeTable& table, const GameOdds& odds);
// "Source: ..." and, when the table has one, "Note: ...".
QStringList SourceLines(const PrizeTable& table);

} // namespace numora
