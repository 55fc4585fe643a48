#pragma once

#include "core/gamedefinition.h"
#include "digitgame/digitlayout.h"

#include <QtGlobal>

#include <vector>

namespace numora {

// What one simulated drawing consists of, taken from the game and (digit games) its layout.
struct SimShape {
    GameFamily Family = GameFamily::BallGame;
    int Picks = 0;     // ball games: distinct main balls per drawing
    int PoolMax = 0;   // ball games: main pool 1..PoolMax
    int BonusMax = 0;  // ball games: bonus pool 1..BonusMax, 0 for none
    int Digits = 0;    // digit games: digits per drawing
    int Straights = 0; // digit games: straight numbers 0..Straights-1
};

SimShape ShapeOf(const GameDefinition& game, const DigitLayout& layout);

// The counters of one run since its last reset. Counters are 32-bit: none can pass the run's
// limit, which lies below the 32-bit maximum. Sums of them need 64 bits.
struct SimTallies {
    qint32 Count = 0;              // simulated drawings
    std::vector<qint32> Main;      // ball games: by number (index 0 unused); digit games: by digit 0..9
    std::vector<qint32> Bonus;     // ball games with a bonus ball: by number (index 0 unused)
    std::vector<qint32> Straights; // digit games: by straight number

    void Clear();
};

// Zeroed tallies sized for the shape.
SimTallies MakeTallies(const SimShape& shape);

qint64 TallySum(const std::vector<qint32>& counters);

} // namespace numora
