#pragma once

#include "core/gamedefinition.h"
#include "core/historytexts.h"
#include "core/services.h"
#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"

#include <QString>

namespace numora {

// Page 1: the 50 most drawn straight numbers (fewer when the history has fewer positions). Play 3
// adds page 2 from the overdue table: the first 67 records last drawn before the printed cut-off.
PrintDocument TopStraightsDocument(const DigitGameState& state, const GameDefinition& game,
                                   const DigitLayout& layout);

} // namespace numora
