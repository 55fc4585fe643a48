#pragma once

#include "core/gamedefinition.h"

#include <QString>

namespace numora::testing {

// The five programs' definitions, for tests that cover every game.
const GameDefinition& GameFor(ProgramId program);
// By the program's executable name ("bonusball", ...); tests name their data rows so.
const GameDefinition& GameNamed(const QString& executableName);

} // namespace numora::testing
