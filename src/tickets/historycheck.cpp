#include "tickets/historycheck.h"

#include "store/historystore.h"

#include <QFileInfo>

namespace numora {

StoreResult<QList<Drawing>> ReadHistoryToCheck(const GameDefinition& game, const QDir& dir) {
    using Result = StoreResult<QList<Drawing>>;
    HistoryStore store(game, dir);
    if (!QFileInfo::exists(store.FilePath()))
        return Result::Failure(QStringLiteral("there is no drawing history (\"%1\") in %2")
                                   .arg(game.StoreFileName(), QDir::toNativeSeparators(dir.absolutePath())));
    if (store.Open() == StoreOpening::Failed)
        return Result::Failure(store.OpenMessage());
    return store.ReadAll();
}

StoreResult<TicketCheckReport> CheckTicketsAgainstHistory(const GameDefinition& game, const QDir& dir,
                                                          const QList<Ticket>& tickets,
                                                          const TicketCheckOptions& options) {
    const StoreResult<QList<Drawing>> drawings = ReadHistoryToCheck(game, dir);
    if (!drawings.Ok())
        return StoreResult<TicketCheckReport>::Failure(drawings.Error);
    return StoreResult<TicketCheckReport>::Success(CheckTickets(game, tickets, *drawings.Value, options));
}

} // namespace numora
