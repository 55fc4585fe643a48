#include "store/historyio/importplan.h"

#include "core/dates.h"
#include "core/drawingcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace numora {

namespace {
// One drawing of a date: its day, and its drawing of the two daily ones in the digit games.
qint64 DrawingKey(const GameDefinition& game, const Drawing& drawing) {
    qint64 instance = 0;
    if (game.IsDigitGame()) {
        instance = 2;
        for (int i = 0; i < game.Instances.size(); ++i)
            if (game.Instances.at(i).compare(drawing.Instance, Qt::CaseInsensitive) == 0)
                instance = i;
    }
    return drawing.GameDate.toJulianDay() * 4 + instance;
}

QString NumbersText(const GameDefinition& game, const Drawing& drawing) {
    if (game.IsDigitGame())
        return drawing.StrNum;
    QStringList numbers;
    for (int i = 0; i < game.BallCount; ++i)
        numbers << (drawing.Ball[i] ? QString::number(*drawing.Ball[i]) : QStringLiteral("?"));
    QString text = numbers.join(QLatin1Char('-'));
    if (game.HasBonusBall())
        text += QStringLiteral(" PB-") +
                (drawing.PowerBall ? QString::number(*drawing.PowerBall) : QStringLiteral("?"));
    return text;
}

QString DrawingName(const GameDefinition& game, const Drawing& drawing) {
    return game.IsDigitGame()
               ? QStringLiteral("the %1 drawing of %2").arg(drawing.Instance, DateText(drawing.GameDate))
               : QStringLiteral("the drawing of %1").arg(DateText(drawing.GameDate));
}
} // namespace

ImportPlan PlanImport(const GameDefinition& game, HistoryFile file, const QList<Drawing>& stored) {
    ImportPlan plan;
    plan.Fatal = file.Fatal;
    QHash<qint64, QList<Drawing>> storedByKey;
    for (const Drawing& drawing : stored)
        storedByKey[DrawingKey(game, drawing)].append(drawing);
    // The first line of the file that brought each new drawing.
    QHash<qint64, int> newByKey;

    QList<SourceDrawing> fresh;
    for (const SourceDrawing& source : std::as_const(file.Drawings)) {
        const Drawing& drawing = source.Value;
        ++plan.Found;
        if (!plan.First.isValid() || drawing.GameDate < plan.First)
            plan.First = drawing.GameDate;
        if (!plan.Last.isValid() || drawing.GameDate > plan.Last)
            plan.Last = drawing.GameDate;
        const qint64 key = DrawingKey(game, drawing);
        if (const auto it = storedByKey.constFind(key); it != storedByKey.cend()) {
            const bool same = std::any_of(it->cbegin(), it->cend(), [&](const Drawing& kept) {
                return SameNumbers(game, kept, drawing);
            });
            if (same) {
                ++plan.AlreadyStored;
            } else {
                file.Reject(source.Line, QString(),
                            QStringLiteral("the store holds %1 with other numbers (%2)")
                                .arg(DrawingName(game, drawing), NumbersText(game, it->first())));
            }
            continue;
        }
        if (const auto it = newByKey.constFind(key); it != newByKey.cend()) {
            const Drawing& earlier = fresh.at(*it).Value;
            if (SameNumbers(game, earlier, drawing))
                ++plan.AlreadyStored;
            else
                file.Reject(source.Line, QString(),
                            QStringLiteral("line %1 gives %2 with other numbers (%3)")
                                .arg(fresh.at(*it).Line)
                                .arg(DrawingName(game, drawing), NumbersText(game, earlier)));
            continue;
        }
        newByKey.insert(key, int(fresh.size()));
        fresh.append(source);
    }
    std::stable_sort(fresh.begin(), fresh.end(), [&](const SourceDrawing& a, const SourceDrawing& b) {
        return DrawingKey(game, a.Value) < DrawingKey(game, b.Value);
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

} // namespace numora
