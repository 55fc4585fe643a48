#pragma once

#include "core/gamedefinition.h"
#include "wheels/wheel.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace numora {

// The guarantees a wheel window offers for the game, as {Matched, Drawn}: every "t if p" with
// 2 <= t <= p <= the numbers drawn, by t and then p.
QList<std::pair<int, int>> GuaranteeChoices(const GameDefinition& game);
// The choice a wheel window starts with: 3 if 4 where the game draws four numbers or more.
int DefaultGuaranteeChoice(const GameDefinition& game);

// The player's numbers in ascending order, joined by spaces.
QString NumbersText(QList<int> numbers);
// "12 numbers chosen (6 to 40)".
QString ChosenNumbersText(const GameDefinition& game, int count);
// "Best so far: 15 tickets (none can have fewer than 12)", or that the first wheel is being built.
QString SearchProgressText(const WheelSearchProgress& progress);
// A wheel of at least this many tickets is a real cost to play: the window asks before making one.
constexpr std::uint64_t LargeWheelTickets = 500;
// The question before a wheel whose fewest possible tickets reach LargeWheelTickets; none below.
std::optional<QString> LargeWheelQuestion(std::uint64_t fewestTickets);
// What the window says about a made wheel: its count and guarantee, the proof, and whether it is
// the smallest possible or the best found before a stop.
QString WheelResultText(const Wheel& wheel);

} // namespace numora
