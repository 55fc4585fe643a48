#pragma once

#include "core/gameperiod.h"
#include "core/prizetable.h"

namespace numora {

// The published prize tables of the compiled games, each naming where its figures come from; a game
// file writes its own. A tier whose amount no source gave stays Unknown; Power Play, Kicker and
// promotions are add-ons and not part of a play's table.
PrizeTable PowerballPrizes5of49();
PrizeTable PowerballPrizes5of53();
PrizeTable PowerballPrizes5of69();
PrizeTable LottoPrizes6of44();
PrizeTable CashFivePrizes5of35();
PrizeTable PlayThreePrizes();
PrizeTable PlayFourPrizes();

} // namespace numora
