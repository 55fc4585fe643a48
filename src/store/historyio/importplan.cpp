/*
 * Works out which drawings of a history file go into the store, carries that out, and words the
 * reports about it. The file is read first and then the store; a failure at either step gives a
 * plan that carries little but its Fatal text. PlanImport sorts what was read against what is
 * stored, and can run twice for one import: once for the preview and again inside the append, on
 * the same HistoryFile, which travels within the plan. The reports and the exit code read the
 * plan, so after CarryOutImport they need the plan as it left it.
 */
#include "store/historyio/importplan.h"

#include "core/dates.h"
#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace numora {

// Looks up each drawing of the file by its slot. If the store holds 1 2 3 4 5 there, the same
// numbers raise AlreadyStored, while 1 2 3 4 6 become a conflict; a slot the store lacks makes the
// drawing new. FileName and BackupNote stay empty here, so callers fill them in.
ImportPlan PlanImport(const GameDefinition& game, HistoryFile file, const QList<Drawing>& stored) {
    ImportPlan plan;
    plan.Fatal = file.Fatal;
    QHash<qint64, QList<Drawing>> storedByKey;
    for (const Drawing& drawing : stored)
        storedByKey[DrawingSlot(game, drawing)].append(drawing);
    // These point into file.Drawings, so file has to stay as it is until New holds copies; it is
    // moved into the plan last for that reason.
    QList<const SourceDrawing*> fresh;
    for (const SourceDrawing& source : std::as_const(file.Drawings)) {
        const Drawing& drawing = source.Value;
        if (const auto it = storedByKey.constFind(DrawingSlot(game, drawing)); it != storedByKey.cend()) {
            // A slot may hold several stored drawings: a match with any of them counts as stored,
            // while the conflict message names the first.
            const bool same = std::any_of(it->cbegin(), it->cend(), [&](const Drawing& kept) {
                return SameNumbers(game, kept, drawing);
            });
            if (same)
                ++plan.AlreadyStored;
            else
                plan.StoreConflicts.append(
                    {source.Line, source.Text,
                     QStringLiteral("in conflict: the store holds %1").arg(DrawingName(game, it->first()))});
            continue;
        }
        fresh.append(&source);
    }
    // Outside files are often newest first, and the statistics read the store in stored order, so
    // their drawings go in by date. Our own export is the store's stored order already: kept as it
    // is, a store whose drawings were entered out of date order comes back the same.
    if (file.Format != HistoryFormat::OwnExport)
        std::stable_sort(fresh.begin(), fresh.end(), [&](const SourceDrawing* a, const SourceDrawing* b) {
            // The sort is stable, so drawings of the same slot keep their order in the file.
            return DrawingSlot(game, a->Value) < DrawingSlot(game, b->Value);
        });
    plan.New.reserve(fresh.size());
    for (const SourceDrawing* source : std::as_const(fresh))
        plan.New.append(source->Value);
    plan.File = std::move(file);
    return plan;
}

namespace {
// File keeps its defaults, so the Fatal text alone marks the plan as failed; ImportExitCode turns
// it into 2.
ImportPlan Failed(const QString& fileName, const QString& fatal) {
    ImportPlan failed;
    failed.FileName = fileName;
    failed.Fatal = fatal;
    return failed;
}
} // namespace

// Reads the file before it touches the store, so a file that is refused never causes the store to
// be opened.
ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, QIODevice& device,
                         const QString& fileName, HistoryStore& store, const QDate& today,
                         const RejectionSink& everyRejection) {
    HistoryFile file = ReadHistoryFile(game, files, device, today, everyRejection, fileName);
    // Both texts go into one arg call: with a call for each, a file name such as "a%2.csv" would
    // have its own %2 replaced by the reason.
    if (!file.Fatal.isEmpty())
        return Failed(fileName, QStringLiteral("\"%1\": %2").arg(fileName, file.Fatal));
    // Without a store every drawing is new; the store is made only once there is one to keep.
    if (!QFileInfo::exists(store.FilePath())) {
        ImportPlan plan = PlanImport(game, std::move(file), {});
        plan.FileName = fileName;
        return plan;
    }
    if (store.Open() == StoreOpening::Failed)
        return Failed(fileName, store.OpenMessage());
    const StoreResult<QList<Drawing>> stored = store.ReadAll();
    if (!stored.Ok())
        return Failed(fileName, stored.Error);
    ImportPlan plan = PlanImport(game, std::move(file), *stored.Value);
    plan.FileName = fileName;
    return plan;
}

ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, const QString& path,
                         HistoryStore& store, const QDate& today, const RejectionSink& everyRejection) {
    // Constructing the QFile opens nothing yet; the checks below give a missing file and a folder
    // their own messages before open is tried.
    QFile device(path);
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists())
        return Failed(name, QStringLiteral("\"%1\" cannot be read: there is no such file").arg(name));
    if (!info.isFile())
        return Failed(name, QStringLiteral("\"%1\" cannot be read: it is not a regular file").arg(name));
    if (!device.open(QIODevice::ReadOnly))
        return Failed(name, QStringLiteral("\"%1\" cannot be read: %2").arg(name, device.errorString()));
    return PrepareImport(game, files, device, name, store, today, everyRejection);
}

StoreResult<StoreDone> CarryOutImport(const GameDefinition& game, HistoryStore& store, ImportPlan& plan) {
    // A store that did not exist at planning was left unopened by PrepareImport, so it is opened
    // here, once there is something to append.
    if (!QFileInfo::exists(store.FilePath())) {
        if (plan.New.isEmpty())
            return StoreResult<StoreDone>::Success({}); // nothing to keep: no empty store either
        if (store.Open() == StoreOpening::Failed)
            return StoreResult<StoreDone>::Failure(store.OpenMessage());
    }
    // The lambda is given the drawings stored at that moment and returns those to append. File is
    // moved out of plan, sorted again and comes back with the new plan, so the history file need
    // not be read again. FileName is copied before plan is overwritten, since PlanImport does not
    // set it. A drawing that was new at the preview but has since been stored with the same
    // numbers moves from New to AlreadyStored.
    const StoreResult<StoreDone> done = store.AppendChosen([&](const QList<Drawing>& stored) {
        ImportPlan again = PlanImport(game, std::move(plan.File), stored);
        again.FileName = plan.FileName;
        plan = std::move(again);
        return plan.New;
    });
    // Set after the append, because the lambda replaces the whole plan and would wipe a note set
    // earlier.
    if (done.Ok())
        plan.BackupNote = done.Value->BackupNote;
    return done;
}

QStringList ImportSummary(const ImportPlan& plan, const GameDefinition& game) {
    const HistoryFile& file = plan.File;
    QStringList lines;
    lines << QStringLiteral("File: %1").arg(Printable(plan.FileName));
    if (file.Format)
        lines << QStringLiteral("Format: %1").arg(FormatName(*file.Format));
    if (file.First.isValid())
        lines << QStringLiteral("Drawings found: %1, from %2 to %3")
                     .arg(file.Found)
                     .arg(DateText(file.First), DateText(file.Last));
    else
        lines << QStringLiteral("Drawings found: %1").arg(file.Found);
    lines << QStringLiteral("Already in the store: %1").arg(plan.AlreadyStored);
    lines << QStringLiteral("Repeated in the file: %1").arg(file.Repeated);
    lines << QStringLiteral("New drawings to import: %1").arg(plan.New.size());
    lines << QStringLiteral("Of other periods: %1").arg(file.OtherPeriodCount());
    lines << QStringLiteral("In conflict: %1").arg(plan.Conflicts());
    lines << QStringLiteral("Rejected: %1").arg(file.RejectedCount);
    // Adds nothing when the file has no drawings of other periods, as the list is then empty.
    lines << OtherPeriodsText(plan, game);
    return lines;
}

QStringList OtherPeriodsText(const ImportPlan& plan, const GameDefinition& game) {
    const QList<PeriodCount>& periods = plan.File.OtherPeriods;
    if (periods.isEmpty())
        return {};
    // The periods with drawings by their place in the game's table; a run of them up to the newest
    // reads "... and later".
    const QList<GamePeriod>& known = game.Periods.Known;
    QList<qsizetype> places;
    // A period whose name is not in the table gets no place, and so no name in the heading, though
    // it still has its own line below.
    for (const PeriodCount& period : periods)
        for (qsizetype i = 0; i < known.size(); ++i)
            if (known.at(i).Name == period.Name)
                places << i;
    // Walks back while the places match the end of the table. With 5 known periods and places 1,
    // 3, 4: 4 equals 5 - 0 - 1 and 3 equals 5 - 1 - 1, but 1 is not 5 - 2 - 1, so tail stops at 1.
    // The heading then names place 1, and place 3 with "and later".
    qsizetype tail = places.size();
    while (tail > 0 && places.at(tail - 1) == known.size() - (places.size() - tail) - 1)
        --tail;
    QStringList names;
    for (qsizetype i = 0; i < places.size(); ++i) {
        // A run of one is named plainly, since "and later" would cover nothing more.
        if (i == tail && places.size() - tail > 1) {
            names << QStringLiteral("%1 and later").arg(known.at(places.at(i)).Name);
            break;
        }
        names << known.at(places.at(i)).Name;
    }
    QStringList lines;
    const qsizetype count = plan.File.OtherPeriodCount();
    lines << QStringLiteral("%1 of other %2 periods (%3) %4 left out:")
                 .arg(CountText(count, QStringLiteral("drawing"), QStringLiteral("drawings")),
                      game.Periods.GameName, names.join(QStringLiteral(", ")),
                      count == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    for (const PeriodCount& period : periods) {
        QString line = QStringLiteral("  %1 (%2): %3").arg(period.Name, period.Span).arg(period.Count);
        if (!period.KeptBy.isEmpty())
            line += QStringLiteral(" (the %1 program keeps these)").arg(period.KeptBy);
        lines << line;
    }
    return lines;
}

QList<RejectedRow> ListedRows(const ImportPlan& plan) {
    QList<RejectedRow> rows = plan.File.Rejected;
    rows << plan.StoreConflicts;
    // Stable, so that for the same line number the file's own rows stay ahead of the conflicts
    // with the store.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RejectedRow& a, const RejectedRow& b) { return a.Line < b.Line; });
    return rows;
}

QString MoreRejectedText(const ImportPlan& plan) {
    // Conflicts with the store have no part in this count, because ListedRows takes them all.
    const qint64 more = plan.File.ListedLines - plan.File.Rejected.size();
    if (more <= 0)
        return {};
    return QStringLiteral("... and %1")
        .arg(CountText(more, QStringLiteral("more rejected line"), QStringLiteral("more rejected lines")));
}

QString RejectedRowText(const RejectedRow& row) {
    if (row.Text.isEmpty())
        return QStringLiteral("line %1: %2").arg(row.Line).arg(Printable(row.Reason));
    return QStringLiteral("line %1: %2 - %3").arg(row.Line).arg(Printable(row.Text), Printable(row.Reason));
}

int ImportExitCode(const ImportPlan& plan, bool storeFailed) {
    if (storeFailed || !plan.Fatal.isEmpty())
        return 2;
    const HistoryFile& file = plan.File;
    // Found > 0 keeps a file without drawings out of this case, as 0 rejected of 0 found would
    // match too. With 10 found, 10 rejected give 2, while 3 rejected go on to give 1.
    if (file.Found > 0 && file.RejectedCount == file.Found)
        return 2;
    if (file.RejectedCount > 0 || plan.Conflicts() > 0 || !plan.BackupNote.isEmpty())
        return 1;
    return 0;
}

// The count is the size of New, so it is right for the plan CarryOutImport left behind; a preview
// may still count drawings that were stored meanwhile.
QString ImportedText(const ImportPlan& plan, const QString& fileName) {
    const QString count = CountText(plan.New.size(), QStringLiteral("drawing"), QStringLiteral("drawings"));
    QString text = fileName.isEmpty()
                       ? QStringLiteral("Imported %1.").arg(count)
                       : QStringLiteral("Imported %1 from \"%2\".").arg(count, Printable(fileName));
    if (!plan.BackupNote.isEmpty())
        text += QLatin1Char(' ') + plan.BackupNote;
    return text;
}

} // namespace numora
