#pragma once

#include "core/gameperiod.h"
#include "core/prizetable.h"

namespace numora {

// The published prize tables of the games this suite knows, each naming where its figures come
// from. A tier whose amount no source gave stays Unknown; Power Play, Megaplier, Kicker and
// promotions are add-ons and not part of a play's table.
PrizeTable PowerballPrizes5of49();
PrizeTable PowerballPrizes5of53();
PrizeTable PowerballPrizes5of69();
PrizeTable MegaMillionsPrizes5of70Plus25();
PrizeTable MegaMillionsPrizes5of70Plus24();
PrizeTable LottoPrizes6of44();
PrizeTable CashFivePrizes5of35();
PrizeTable PlayThreePrizes();
PrizeTable PlayFourPrizes();

// Mega Millions' periods since 10/31/2017 with their tables, for a game definition to take over.
QList<GamePeriod> MegaMillionsPeriods();

} // namespace numora
