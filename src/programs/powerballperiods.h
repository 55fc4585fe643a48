#pragma once

#include "core/gameperiod.h"

#include <QList>

namespace numora {

// Powerball's public periods, oldest first: each change of the number ranges starts one. Every
// program of the Powerball game takes its periods from here, so the table is written once.
QList<GamePeriod> PowerballPeriods();

} // namespace numora
