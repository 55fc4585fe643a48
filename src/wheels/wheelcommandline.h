#pragma once

#include "core/gamedefinition.h"

#include <QStringList>
#include <QTextStream>

namespace numora {

// Whether the command line asks for a wheel (--wheel NUMBERS), which runs without a window.
bool IsWheelCommand(const QStringList& arguments);

// Runs `--wheel "3 7 12 ..." --guarantee 3if4 [--seconds S] [--seed N] [--bonus "5 9"]`
// (arguments without the program name): prints one ticket a line, then a line with the count and
// the guarantee, which the exhaustive check has proven. A seed makes the run repeatable. Returns
// 0 with the wheel printed; 2 with the reason on `err` for numbers out of range, repeated, too
// few or too many, a guarantee the game cannot have, or a bad option; 1 if no proven wheel came
// out of the search.
int RunWheelCommand(const GameDefinition& game, const QStringList& arguments, QTextStream& out,
                    QTextStream& err);

} // namespace numora
