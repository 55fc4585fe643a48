#pragma once

#include "core/gamedefinition.h"
#include "tickets/ticket.h"
#include "wheels/wheelcheck.h"
#include "wheels/wheelsearch.h"
#include "wheels/wheelshape.h"

#include <QList>
#include <QString>

#include <optional>

namespace numora {

// What the player asks for: a wheel on their numbers with the guarantee "Matched if Drawn", and
// bonus numbers to hand out over the tickets in turn (games with a bonus ball; may be none).
struct WheelRequest {
    QList<int> Numbers;
    int Matched = 0;
    int Drawn = 0;
    QList<int> Bonus;
};

// The most numbers a wheel of this game can take: the whole pool, up to MaxWheelNumbers.
int MostWheelNumbers(const GameDefinition& game);

// Why the request cannot be wheeled in this game, in a sentence for the player: a number outside
// the pool or chosen twice, too few or too many numbers, a guarantee the game cannot have, bonus
// numbers in a game without a bonus ball or outside its pool.
std::optional<QString> WheelRequestProblem(const GameDefinition& game, const WheelRequest& request);

WheelShape ShapeOf(const GameDefinition& game, const WheelRequest& request);

struct Wheel {
    WheelShape Shape;
    QList<Ticket> Tickets;
    QString Guarantee;             // the sentence, true of these tickets
    std::uint64_t SetsChecked = 0; // the drawn sets the proof looked at: all of them
    bool Smallest = false;         // no wheel of the shape has fewer tickets
    bool Stopped = false;          // cancelled: the best wheel found until then
};

struct WheelOutcome {
    std::optional<Wheel> Made;
    QString Problem; // when nothing is made: the request's problem, or why the search gave nothing
};

// Makes the wheel and proves it: the search's tickets go through the exhaustive check, and only a
// wheel that passes is returned. A wheel that failed would be a defect of the search; it is
// reported as one and never shown.
WheelOutcome MakeWheel(const GameDefinition& game, const WheelRequest& request,
                       const WheelSearchOptions& options);

// The tickets of a wheel on the player's numbers: position i is the i-th smallest number; the
// bonus numbers go to the tickets in turn.
QList<Ticket> WheelTickets(const WheelRequest& request, const std::vector<PointSet>& positions);

// "15 tickets: If 4 of the 5 numbers drawn are among your 12, at least one ticket has 3 of them"
QString WheelSummary(const Wheel& wheel);

} // namespace numora
