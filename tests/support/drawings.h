#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace numora::testing {

// A drawing of exactly the balls given, in order, and PowerBall when given; for rows a game
// would reject as well as for good ones.
Drawing BallDrawing(const QDate& date, const QList<int>& balls, std::optional<int> powerBall = {});
// A drawing of `game`: the first BallCount of `balls`, and PowerBall only for a game that has one.
Drawing BallDrawingFor(const GameDefinition& game, const QDate& date, const QList<int>& balls,
                       std::optional<int> powerBall = {});
// A valid drawing of any ball game: the first BallCount numbers from `first`, PowerBall `bonus`.
Drawing Consecutive(const GameDefinition& game, const QDate& date, int first, int bonus = 1);

// A drawing of the digits spelled by `digits` ("0427"), as Enter Results stores it.
Drawing DigitDrawing(const QDate& date, const QString& digits,
                     const QString& instance = QStringLiteral("MidDay"));
// A plain valid drawing of either family: numbers 1..BallCount with PowerBall 7, or every digit 4
// in the game's first drawing of the day.
Drawing SimpleDrawing(const GameDefinition& game, const QDate& date);
// `count` drawings of one straight number, one a day from `first` on.
QList<Drawing> Repeated(const QString& digits, int count, const QDate& first);

} // namespace numora::testing
