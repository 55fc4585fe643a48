#pragma once

#include "core/gamedefinition.h"

#include <QDir>
#include <QStringList>
#include <QTextStream>

namespace numora {

// The command-line modes of the wheels (--wheel) and the ticket check (--check-tickets), in one
// place for the program's command-line dispatch.
bool IsWheelOrTicketCommand(const QStringList& arguments);
int RunWheelOrTicketCommand(const GameDefinition& game, const QStringList& arguments, const QDir& dir,
                            QTextStream& out, QTextStream& err);

} // namespace numora
