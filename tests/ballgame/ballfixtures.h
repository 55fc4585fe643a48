#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QList>

#include <initializer_list>
#include <optional>

namespace numora::testing {

// A drawing of the given balls (in order) and, when given, PowerBall.
inline Drawing MakeDrawing(QDate date, std::initializer_list<int> balls, std::optional<int> powerBall = {}) {
    Drawing d;
    d.GameDate = date;
    int i = 0;
    for (int b : balls)
        d.Ball[i++] = b;
    d.PowerBall = powerBall;
    return d;
}

// A valid drawing of any ball game: the first BallCount numbers from `first`, PowerBall `bonus`.
inline Drawing Consecutive(const GameDefinition& game, QDate date, int first, int bonus = 1) {
    Drawing d;
    d.GameDate = date;
    for (int i = 0; i < game.BallCount; ++i)
        d.Ball[i] = first + i;
    if (game.HasBonusBall())
        d.PowerBall = bonus;
    return d;
}

} // namespace numora::testing
