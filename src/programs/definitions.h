#pragma once

#include "core/gamedefinition.h"

namespace numora {

const GameDefinition& BonusballDefinition();
const GameDefinition& FourdigitDefinition();
const GameDefinition& ThreedigitDefinition();
const GameDefinition& SixballDefinition();
const GameDefinition& FiveballDefinition();
const GameDefinition& PowerballDefinition();

} // namespace numora
