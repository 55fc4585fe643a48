#pragma once

#include "core/gamedefinition.h"
#include "core/gameperiod.h"
#include "core/prizetable.h"
#include "gamefiles/tomltable.h"

#include <set>
#include <string>
#include <variant>

namespace numora::gamefile {

// The keys a table of the game file may hold for its prizes: the price of a play, the tiers, the
// sources of the figures and a note on the whole table.
const std::set<std::string>& PrizeKeys();

// True when `table` writes any of the prize keys; the first of them it writes, for messages.
bool HasPrizes(const Table& table);
const char* FirstPrizeKey(const Table& table);

// The prize table that `table` writes for `period` (whose numbers it checks the tiers against);
// empty when it writes none. A table with a price or tiers names its sources; a tier is an amount
// of money or marked "jackpot", "shared" or "unknown" (a digit game's: "unknown" only), never left
// without a prize. A ball game's tier names the main numbers matched and the bonus; a digit game's
// its play ("straight", "box", "straight/box"), the ways of a box and how a straight/box was won.
std::variant<PrizeTable, Failure> ReadPrizeTable(const Table& table, const GamePeriod& period,
                                                 GameFamily family);

} // namespace numora::gamefile
