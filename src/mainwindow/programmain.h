#pragma once

#include "core/gamedefinition.h"

namespace numora {

// Runs one program: the splash window, then the main window working in the current folder.
int RunProgram(const GameDefinition& game, int argc, char** argv);

} // namespace numora
