#pragma once

#include "core/gamedefinition.h"
#include "wheels/wheel.h"

#include <QTextStream>

#include <cstdint>
#include <optional>

namespace numora {

// `--wheel NUMBERS --guarantee TifP [--seconds S] [--seed N] [--bonus NUMBERS]`, as the command
// line's front end has read it.
struct WheelCommand {
    WheelRequest Request;
    std::optional<double> Seconds;
    std::optional<std::uint64_t> Seed;
};

// The longest a command-line search may take.
constexpr double MostWheelSeconds = 3600;

// Prints one ticket a line, then a line with the count and the guarantee, which the exhaustive
// check has proven. A seed makes the run repeatable. Returns 0 with the wheel printed; 2 with the
// reason on `err` for numbers out of range, repeated, too few or too many, or a guarantee the game
// cannot have; 1 if no proven wheel came out of the search.
int RunWheelCommand(const GameDefinition& game, const WheelCommand& command, QTextStream& out,
                    QTextStream& err);

} // namespace numora
