#pragma once

#include "core/gamedefinition.h"
#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"
#include "digitgame/pastyear.h"

#include <QStringList>

namespace numora {

// Fills OverdueTable with every straight number in ascending order, and OverdueDateTexts.
void BuildOverdueTable(DigitGameState& state, const GameDefinition& game, const DigitLayout& layout);

// Oldest last drawing first (never drawn at the very front) by this exchange procedure, which also
// fixes the order of equal dates: for each position i, every later record with an older date is
// swapped into i. The progress sees the outer index 0, 1, ...
void SortOverdueTable(std::vector<StraightOverdueEntry>& table, const ExchangeProgress& progress = {});

QStringList OverdueLines(const DigitGameState& state, const DigitLayout& layout);

} // namespace numora
