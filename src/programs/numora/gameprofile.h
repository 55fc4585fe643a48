#pragma once

#include "gamefiles/gamefile.h"
#include "mainwindow/programprofile.h"

namespace numora {

// The profile of a game described in a file: its definition, and texts made from the game's name
// and numbers ("Mega Millions — 5 of 70 + 1 of 25"), the same for every such game.
ProgramProfile GameFileProfile(const GameFile& file);

} // namespace numora
