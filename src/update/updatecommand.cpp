/*
 * Runs a whole update from the command line and returns its exit code. It opens and reads the
 * store, settles the sources and the span of dates, lets a FeedUpdate fetch the drawings and hands
 * the outcome to StoreUpdate. The store comes first, so a store that can't be opened or read ends
 * the command before anything is fetched. The fetch is asynchronous, so a local event loop holds
 * the function until Finished has arrived.
 */
#include "update/updatecommand.h"

#include "store/historystore.h"
#include "update/feedupdate.h"
#include "update/updatestore.h"

#include <QEventLoop>

namespace numora {

int RunUpdateCommand(const GameDefinition& game, const HistoryFileProfile& files,
                     const UpdateRequest& request, const QDir& dir, const QDate& today, QTextStream& out,
                     QTextStream& err) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed) {
        err << "Nothing was stored: " << store.OpenMessage() << '\n';
        return 2;
    }
    // All stored drawings are read because SpanToAsk needs their latest date to know where to
    // start asking.
    const StoreResult<QList<Drawing>> stored = store.ReadAll();
    if (!stored.Ok()) {
        err << "Nothing was stored: " << stored.Error << '\n';
        return 2;
    }
    FetchLimits limits;
    limits.InactivityMs = request.InactivitySeconds * 1000;
    QList<FeedSource> sources;
    // A typed URL replaces the program's own sources; they are not tried after it fails. Plain
    // HTTP is allowed in this branch alone.
    if (!request.Url.isEmpty()) {
        sources << TypedSource(request.Url);
        limits.PlainHttpAllowed = true;
    } else {
        // Problems in the sources file are reported but don't end the command; the sources that
        // SourcesFor still returned are used.
        QStringList problems;
        sources = SourcesFor(game, dir, problems);
        for (const QString& problem : problems)
            err << SourcesFileName(game) << ", " << problem << '\n';
    }
    if (sources.isEmpty()) {
        err << "Nothing was stored: there is no source of new drawings for " << game.GameName
            << " (see Help > Keeping the history up to date)\n";
        return 2;
    }

    const UpdateSpan span = SpanToAsk(game, stored.Value.value_or(QList<Drawing>{}), today);
    FeedUpdate update(game, sources, span.From, span.To, limits);
    FeedOutcome outcome;
    bool finished = false;
    QEventLoop loop;
    // The loop is the context object of both connections. Their lambdas hold references to locals
    // of this function, which stay alive because it doesn't return before the loop ends.
    QObject::connect(&update, &FeedUpdate::Progress, &loop, [&err](const QString& text) {
        err << text << '\n';
        err.flush();
    });
    // The outcome is copied out, since the signal's argument is only a reference for the length of
    // the call.
    QObject::connect(&update, &FeedUpdate::Finished, &loop, [&](const FeedOutcome& done) {
        outcome = done;
        finished = true;
        loop.quit();
    });
    // Finished may come while Start is still running. Quitting a loop that hasn't begun has no
    // effect, and exec would then wait for a signal that is already gone; the `finished` flag
    // prevents that.
    update.Start();
    // Without a window there is nothing else the loop could run half-way through.
    if (!finished)
        loop.exec();

    // Failed outcomes go through here as well: StoreUpdate turns them into report lines and exit
    // code 2.
    const UpdateReport report = StoreUpdate(game, files, outcome, store, today);
    // A report of exit code 2 goes to `err` as a whole, so that `out` gets text only when
    // something was read.
    QTextStream& to = report.ExitCode == 2 ? err : out;
    for (const QString& line : report.Lines)
        to << line << '\n';
    return report.ExitCode;
}

} // namespace numora
