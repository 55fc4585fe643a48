#pragma once

#include "core/gamedefinition.h"
#include "store/storeresult.h"
#include "tickets/ticketcheck.h"

#include <QDir>

namespace numora {

// Reads the game's drawing history in `dir` over a connection of its own, on whatever thread the
// caller runs store work. A missing history is an error: a check never creates an empty store.
StoreResult<QList<Drawing>> ReadHistoryToCheck(const GameDefinition& game, const QDir& dir);

// Reads the history as above and checks the tickets against it. A missing history is an error: a check never
// creates an empty store.
StoreResult<TicketCheckReport> CheckTicketsAgainstHistory(const GameDefinition& game, const QDir& dir,
                                                          const QList<Ticket>& tickets,
                                                          const TicketCheckOptions& options = {});

} // namespace numora
