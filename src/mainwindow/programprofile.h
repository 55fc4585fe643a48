#pragma once

#include "ballgame/balltexts.h"
#include "core/dialogtexts.h"
#include "core/gamedefinition.h"
#include "digitgame/digitlayout.h"
#include "mainwindow/windowtexts.h"
#include "picks/picktexts.h"
#include "simulation/simulatorprofile.h"
#include "store/historyio/historyformats.h"

namespace numora {

// Everything that makes one program differ from the others, as plain data: its game and the
// texts, sizes and switches of its windows, panels, dialogs and printouts. Each program builds its
// own in src/programs/<name>/ and hands it down by reference; code reads it and never asks which
// program it runs in. Only the part of the program's family (Ball or Digit) is filled in.
struct ProgramProfile {
    GameDefinition Game;
    WindowTexts Window;
    BallGameTexts Ball;
    DigitLayout Digit;
    EntryDialogTexts Entry;
    SearchDialogTexts Search;
    SimulatorProfile Simulator;
    PickTexts Picks;
    HistoryFileProfile Files;
};

} // namespace numora
