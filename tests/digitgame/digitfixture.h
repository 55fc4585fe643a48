#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "digitgame/digithistory.h"

#include <QDate>
#include <QList>
#include <QString>

namespace numora::testing {

// What the digit-game tests count as today.
inline const QDate DigitToday(2005, 8, 31);

// A digit game by the title its test rows use, "Play 3" or "Play 4".
const GameDefinition& Game(const QString& title);

// The state after a History press over `drawings`: read and sorted; `outcome`, when given, gets
// what the read counted.
DigitGameState Loaded(const GameDefinition& game, const QList<Drawing>& drawings,
                      DigitReadOutcome* outcome = nullptr);

} // namespace numora::testing
