#pragma once

#include "ballgame/ballstatistics.h"
#include "ballgame/balltexts.h"
#include "core/gamedefinition.h"
#include "core/historytexts.h"
#include "core/services.h"

#include <QString>

namespace numora {

// The winning number summary of the history statistics: one page for the main numbers and, with a
// bonus ball, a second page for the PowerBall. Items stand at 0-based character columns.
PrintDocument WinningNumberSummary(const GameDefinition& game, const BallGameTexts& texts,
                                   const BallStatistics& stats);

} // namespace numora
