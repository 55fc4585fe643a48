/*
 * Decides which dates an update asks for, stores what came back and words the result. StoreUpdate
 * reports on the sources and passes the drawings to StoreImport, which plans the import, carries
 * it out and builds its own report; StoreUpdate then merges the two. Reports start at exit code 2
 * and Carried false, so a path that returns early counts as a failure unless it sets the code
 * itself. StatusLine shortens a finished report to one line.
 */
#include "update/updatestore.h"

#include "core/dates.h"
#include "store/historyio/counttext.h"

#include <QBuffer>

namespace numora {

UpdateSpan SpanToAsk(const GameDefinition& game, const QList<Drawing>& stored, const QDate& today) {
    QDate last;
    // Looks for the latest valid date without relying on the order of `stored`. Invalid dates are
    // skipped, so `last` stays invalid only if no drawing has a usable one.
    for (const Drawing& drawing : stored)
        if (drawing.GameDate.isValid() && (!last.isValid() || drawing.GameDate > last))
            last = drawing.GameDate;
    if (last.isValid())
        return {last, today};
    // With nothing stored, the first kept period that has a valid first day decides. A period that
    // begins after today would give a span running backwards, so its start is held to today.
    for (const GamePeriod& period : game.Periods.Known)
        if (game.Periods.Keeps(period) && period.First.isValid())
            return {std::min(period.First, today), today};
    return {today.addYears(-1), today};
}

UpdateReport StoreUpdate(const GameDefinition& game, const HistoryFileProfile& files,
                         const FeedOutcome& outcome, HistoryStore& store, const QDate& today) {
    UpdateReport report;
    // Tested before Answered, so a cancelled update is reported as such and not as sources that
    // failed.
    if (outcome.Cancelled) {
        report.Lines << QStringLiteral("The update was cancelled; nothing was stored.");
        return report;
    }
    if (!outcome.Answered()) {
        report.Lines << QStringLiteral("Nothing was stored: no source of new drawings could be read.");
        for (const QString& failure : outcome.Failures)
            report.Lines << QStringLiteral("  ") + failure;
        return report;
    }
    // A source answered, but those tried before it may have failed; they are named so that the
    // player sees why another one was used.
    for (const QString& failure : outcome.Failures)
        report.Lines << QStringLiteral("Not read: ") + failure;
    report.Lines << QStringLiteral("%1 answered (%2).")
                        .arg(outcome.Source,
                             CountText(outcome.Pages, QStringLiteral("page"), QStringLiteral("pages")));
    if (!outcome.Rejected.isEmpty()) {
        report.Lines << QStringLiteral("%1 of the answer gave no drawing:")
                            .arg(CountText(outcome.Rejected.size(), QStringLiteral("item"),
                                           QStringLiteral("items")));
        // The heading gives the full count, while the list stops at ListedRejections entries.
        for (qsizetype i = 0; i < outcome.Rejected.size() && i < HistoryFile::ListedRejections; ++i)
            report.Lines << QStringLiteral("  %1 - %2")
                                .arg(Printable(outcome.Rejected.at(i).Item), outcome.Rejected.at(i).Reason);
    }
    // An answer without drawings is not a failure. With no rejected item the exit code is 0, as
    // when nothing new was drawn; if items were rejected it is 1. The import isn't run, so Carried
    // stays false in both cases.
    if (outcome.ImportBytes.trimmed().isEmpty()) {
        report.Lines << QStringLiteral("It holds no drawings; nothing was stored.");
        report.ExitCode = outcome.Rejected.isEmpty() ? 0 : 1;
        return report;
    }
    // QBuffer works on a QByteArray it can change, and `outcome` is const, so it gets a copy. The
    // copy is declared first because it has to outlive the buffer.
    QByteArray bytes = outcome.ImportBytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const UpdateReport stored = StoreImport(game, files, buffer, outcome.ImportName, store, today);
    report.Lines << stored.Lines;
    report.Stored = stored.Stored;
    report.LastStored = stored.LastStored;
    report.Carried = stored.Carried;
    // Once stored, an update ends 0 or 1: items of the answer that gave no drawing count as left out.
    if (stored.Carried)
        report.ExitCode = stored.ExitCode == 0 && outcome.Rejected.isEmpty() ? 0 : 1;
    return report;
}

UpdateReport StoreImport(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& source,
                         const QString& sourceName, HistoryStore& store, const QDate& today) {
    UpdateReport report;
    // Planning and storing are separate steps. A Fatal plan ends here with the store not asked to
    // change; otherwise CarryOutImport does the writing, and the lines below describe the same
    // plan.
    ImportPlan plan = PrepareImport(game, files, source, sourceName, store, today);
    if (!plan.Fatal.isEmpty()) {
        report.Lines << QStringLiteral("Nothing was stored: ") + plan.Fatal;
        return report;
    }
    const StoreResult<StoreDone> stored = CarryOutImport(game, store, plan);
    // The summary and the rows left out are reported before the result of the storing is looked
    // at, so they also appear when it failed.
    report.Lines << ImportSummary(plan, game);
    report.Lines << OtherPeriodsText(plan, game);
    const QList<RejectedRow> rows = ListedRows(plan);
    if (!rows.isEmpty())
        report.Lines << QStringLiteral("Drawings not stored:");
    for (const RejectedRow& row : rows)
        report.Lines << RejectedRowText(row);
    if (const QString more = MoreRejectedText(plan); !more.isEmpty())
        report.Lines << more;
    if (!stored.Ok()) {
        report.Lines << QStringLiteral("Nothing was stored: ") + stored.Error;
        return report;
    }
    report.Lines << ImportedText(plan);
    // Set only after the storing succeeded. Stored can still be 0 here, if the plan had no new
    // drawings, and LastStored then stays invalid.
    report.Carried = true;
    report.Stored = plan.New.size();
    // Takes the latest date of the new drawings, whatever order the plan lists them in.
    for (const Drawing& drawing : plan.New)
        if (!report.LastStored.isValid() || drawing.GameDate > report.LastStored)
            report.LastStored = drawing.GameDate;
    report.ExitCode = ImportExitCode(plan, false);
    return report;
}

QString StatusLine(const UpdateReport& report) {
    // The exit code has to be looked at first: a failed update also has Stored at 0 and would
    // otherwise read as "No new drawings". Past both checks something was stored, so LastStored
    // has a date to show.
    if (report.ExitCode == 2)
        return QStringLiteral(
            "New drawings: the source could not be reached or read (Update History tells why)");
    if (report.Stored == 0)
        return QStringLiteral("No new drawings");
    return QStringLiteral("%1 stored (to %2)")
        .arg(CountText(report.Stored, QStringLiteral("new drawing"), QStringLiteral("new drawings")),
             report.LastStored.toString(QStringLiteral("M/d/yyyy")));
}

} // namespace numora
