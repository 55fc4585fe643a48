/*
 * Offers and imports the history file named by the game definition. OfferStarterHistory reads the
 * file only to count its drawings and find their first and last dates for the question;
 * StoreStarterHistory opens it anew and passes it to StoreImport, so nothing read for the offer is
 * carried over to the import.
 */
#include "update/starterhistory.h"

#include "core/dates.h"
#include "store/historyio/historyimport.h"

#include <QFile>

namespace numora {

std::optional<StarterOffer> OfferStarterHistory(const GameDefinition& game, const HistoryFileProfile& files,
                                                const QDate& today) {
    if (game.StarterHistory.isEmpty())
        return std::nullopt;
    QFile file(game.StarterHistory);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file that can't be read as a history or holds no drawing gives no offer, just like a
    // missing one: the caller learns only that there is nothing to ask. Past this check the list
    // has at least one entry, which the first() and last() below rely on.
    const HistoryFile history = ReadHistoryFile(game, files, file, today);
    if (!history.Fatal.isEmpty() || history.Drawings.isEmpty())
        return std::nullopt;
    StarterOffer offer;
    offer.Count = history.Drawings.size();
    offer.First = history.Drawings.first().Value.GameDate;
    offer.Last = history.Drawings.last().Value.GameDate;
    // The file's order isn't relied on: a file that lists the newest drawing first still gives
    // First as the earliest date.
    for (const SourceDrawing& drawing : history.Drawings) {
        offer.First = std::min(offer.First, drawing.Value.GameDate);
        offer.Last = std::max(offer.Last, drawing.Value.GameDate);
    }
    // The count is filled in by a call of its own, which replaces %1; the two dates then go
    // together into %2 and %3.
    offer.Question = QStringLiteral("Start with the %1 drawings of %2 to %3 that come with the program?")
                         .arg(offer.Count)
                         .arg(offer.First.toString(QStringLiteral("M/d/yyyy")),
                              offer.Last.toString(QStringLiteral("M/d/yyyy")));
    return offer;
}

UpdateReport StoreStarterHistory(const GameDefinition& game, const HistoryFileProfile& files,
                                 HistoryStore& store, const QDate& today) {
    // A new report has exit code 2, so the early return below counts as nothing stored without
    // setting it.
    UpdateReport report;
    QFile file(game.StarterHistory);
    if (game.StarterHistory.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        report.Lines << QStringLiteral("Nothing was stored: this program comes with no history.");
        return report;
    }
    // The text stands where an import from a file the player picked would have a source name.
    return StoreImport(game, files, file, QStringLiteral("the history that comes with the program"), store,
                       today);
}

} // namespace numora
