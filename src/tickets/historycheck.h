#pragma once

#include "core/gamedefinition.h"
#include "store/storeresult.h"
#include "tickets/ticketcheck.h"

#include <QDir>

namespace numora {

// Reads the game's drawing history in `dir` over a connection of its own (so it may run on a
// worker thread) and checks the tickets against it. A missing history is an error: a check never
// creates an empty store.
StoreResult<TicketCheckReport> CheckTicketsAgainstHistory(const GameDefinition& game, const QDir& dir,
                                                          const QList<Ticket>& tickets,
                                                          const TicketCheckOptions& options = {});

} // namespace numora
