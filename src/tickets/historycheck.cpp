#include "tickets/historycheck.h"

#include "store/historystore.h"

#include <QFileInfo>

namespace numora {

StoreResult<TicketCheckReport> CheckTicketsAgainstHistory(const GameDefinition& game, const QDir& dir,
                                                          const QList<Ticket>& tickets,
                                                          const TicketCheckOptions& options) {
    using Result = StoreResult<TicketCheckReport>;
    HistoryStore store(game, dir);
    if (!QFileInfo::exists(store.FilePath()))
        return Result::Failure(QStringLiteral("there is no drawing history (\"%1\") in %2")
                                   .arg(game.StoreFileName(), QDir::toNativeSeparators(dir.absolutePath())));
    if (store.Open() == StoreOpening::Failed)
        return Result::Failure(store.OpenMessage());
    const StoreResult<QList<Drawing>> drawings = store.ReadAll();
    if (!drawings.Ok())
        return Result::Failure(drawings.Error);
    return Result::Success(CheckTickets(game, tickets, *drawings.Value, options));
}

} // namespace numora
