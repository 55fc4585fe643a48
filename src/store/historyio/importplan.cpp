#include "store/historyio/importplan.h"

#include "core/dates.h"
#include "core/drawingcheck.h"
#include "store/historyio/counttext.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace numora {

ImportPlan PlanImport(const GameDefinition& game, HistoryFile file, const QList<Drawing>& stored) {
    ImportPlan plan;
    plan.Fatal = file.Fatal;
    QHash<qint64, QList<Drawing>> storedByKey;
    for (const Drawing& drawing : stored)
        storedByKey[DrawingSlot(game, drawing)].append(drawing);
    QList<SourceDrawing> fresh;
    plan.AlreadyStored = file.Repeated;
    plan.Found = file.Repeated;
    for (const SourceDrawing& source : std::as_const(file.Drawings)) {
        const Drawing& drawing = source.Value;
        ++plan.Found;
        if (!plan.First.isValid() || drawing.GameDate < plan.First)
            plan.First = drawing.GameDate;
        if (!plan.Last.isValid() || drawing.GameDate > plan.Last)
            plan.Last = drawing.GameDate;
        if (const auto it = storedByKey.constFind(DrawingSlot(game, drawing)); it != storedByKey.cend()) {
            const bool same = std::any_of(it->cbegin(), it->cend(), [&](const Drawing& kept) {
                return SameNumbers(game, kept, drawing);
            });
            if (same)
                ++plan.AlreadyStored;
            else
                file.Reject(source.Line, source.Text,
                            QStringLiteral("the store holds %1").arg(DrawingName(game, it->first())));
            continue;
        }
        fresh.append(source);
    }
    // Outside files are often newest first, and the statistics read the store in stored order, so
    // their drawings go in by date. Our own export is the store's stored order already: kept as it
    // is, a store whose drawings were entered out of date order comes back the same.
    if (file.Format != HistoryFormat::OwnExport)
        std::stable_sort(fresh.begin(), fresh.end(), [&](const SourceDrawing& a, const SourceDrawing& b) {
            return DrawingSlot(game, a.Value) < DrawingSlot(game, b.Value);
        });
    plan.New.reserve(fresh.size());
    for (const SourceDrawing& source : std::as_const(fresh))
        plan.New.append(source.Value);
    std::stable_sort(file.Rejected.begin(), file.Rejected.end(),
                     [](const RejectedRow& a, const RejectedRow& b) { return a.Line < b.Line; });
    file.Drawings.clear(); // the plan holds them now
    plan.File = std::move(file);
    return plan;
}

ImportPlan PrepareImport(const GameDefinition& game, const HistoryFileProfile& files, const QString& path,
                         HistoryStore& store, const QDate& today) {
    ImportPlan failed;
    failed.FileName = path;
    QFile device(path);
    if (!QFileInfo(path).isFile() || !device.open(QIODevice::ReadOnly)) {
        failed.Fatal = QStringLiteral("\"%1\" cannot be read: %2")
                           .arg(QFileInfo(path).fileName(), QFileInfo::exists(path)
                                                                ? QStringLiteral("it is not a readable file")
                                                                : QStringLiteral("there is no such file"));
        return failed;
    }
    HistoryFile file = ReadHistoryFile(game, files, device, today);
    if (!file.Fatal.isEmpty()) {
        failed.File = std::move(file);
        failed.Fatal = QStringLiteral("\"%1\": %2").arg(QFileInfo(path).fileName(), failed.File.Fatal);
        return failed;
    }
    if (store.Open() == StoreOpening::Failed) {
        failed.Fatal = store.OpenMessage();
        return failed;
    }
    const StoreResult<QList<Drawing>> stored = store.ReadAll();
    if (!stored.Ok()) {
        failed.Fatal = stored.Error;
        return failed;
    }
    ImportPlan plan = PlanImport(game, std::move(file), *stored.Value);
    plan.FileName = path;
    return plan;
}

StoreResult<StoreDone> CarryOutImport(HistoryStore& store, const ImportPlan& plan) {
    return store.AppendAll(plan.New);
}

QStringList ImportSummary(const ImportPlan& plan) {
    QStringList lines;
    lines << QStringLiteral("File: %1").arg(QFileInfo(plan.FileName).fileName());
    if (plan.File.Format)
        lines << QStringLiteral("Format: %1").arg(FormatName(*plan.File.Format));
    if (plan.Found > 0)
        lines << QStringLiteral("Drawings found: %1, from %2 to %3")
                     .arg(plan.Found)
                     .arg(DateText(plan.First), DateText(plan.Last));
    else
        lines << QStringLiteral("Drawings found: 0");
    lines << QStringLiteral("Already in the store: %1").arg(plan.AlreadyStored);
    lines << QStringLiteral("Rejected: %1").arg(plan.File.RejectedCount);
    lines << QStringLiteral("New drawings to import: %1").arg(plan.New.size());
    return lines;
}

QString MoreRejectedText(const ImportPlan& plan) {
    const qint64 more = plan.File.RejectedCount - plan.File.Rejected.size();
    if (more <= 0)
        return {};
    return QStringLiteral("... and %1")
        .arg(CountText(more, QStringLiteral("more rejected line"), QStringLiteral("more rejected lines")));
}

QString RejectedRowText(const RejectedRow& row) {
    if (row.Text.isEmpty())
        return QStringLiteral("line %1: %2").arg(row.Line).arg(row.Reason);
    return QStringLiteral("line %1: %2 - %3").arg(row.Line).arg(row.Text, row.Reason);
}

int ImportExitCode(const ImportPlan& plan, bool storeFailed) {
    if (storeFailed || !plan.Fatal.isEmpty())
        return 2;
    if (plan.File.RejectedCount == 0)
        return 0;
    return plan.New.isEmpty() && plan.AlreadyStored == 0 ? 2 : 1;
}

QString ImportedText(const ImportPlan& plan, const QString& fileName) {
    const QString count = CountText(plan.New.size(), QStringLiteral("drawing"), QStringLiteral("drawings"));
    return fileName.isEmpty() ? QStringLiteral("Imported %1.").arg(count)
                              : QStringLiteral("Imported %1 from \"%2\".").arg(count, fileName);
}

} // namespace numora
