#include "store/storecorrect.h"

#include "core/dates.h"
#include "store/rowdecoding.h"
#include "store/storebackup.h"
#include "store/storecheck.h"
#include "store/storeconnection.h"
#include "store/storeschema.h"
#include "store/storewriting.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace numora {

namespace {
using namespace storewriting;

// The drawing as the player knows it: its date and, in the digit games, which drawing of the day.
QString Named(const Drawing& drawing) {
    const QString date = DateText(drawing.GameDate);
    return drawing.Instance.isEmpty() ? QStringLiteral("The drawing of %1").arg(date)
                                      : QStringLiteral("The %1 drawing of %2").arg(drawing.Instance, date);
}

struct Change {
    const Drawing& Stored;
    std::optional<Drawing> Corrected; // none: the row is deleted

    QString CouldNot(const QString& path, const QString& reason) const {
        return QStringLiteral("%1 could not be %2 in %3: %4. Nothing was changed.")
            .arg(Named(Stored), Corrected ? QStringLiteral("corrected") : QStringLiteral("deleted"),
                 Quoted(path), reason);
    }
    QString NoBackup(const QString& backupPath, const QString& reason) const {
        return QStringLiteral("The backup copy %1 could not be made (%2), so nothing was changed.")
            .arg(Quoted(backupPath), reason);
    }
};

// Every one of the game's columns equal to the stored drawing's value, an empty value matching
// only an empty cell. Only column names from the game's definition go into the text.
QString MatchText(const GameDefinition& game) {
    QStringList terms;
    for (const QString& column : GameColumns(game))
        terms << QStringLiteral("%1 IS ?").arg(column);
    // Identical copies (the same drawing entered twice) are interchangeable; the one entered last
    // is the one changed, so the drawing keeps its first place in stored order.
    return QStringLiteral("SELECT rowid FROM GameData WHERE ") + terms.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY rowid DESC LIMIT 1");
}

QString UpdateText(const GameDefinition& game) {
    QStringList sets;
    for (const QString& column : GameColumns(game))
        sets << QStringLiteral("%1 = ?").arg(column);
    return QStringLiteral("UPDATE GameData SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" WHERE rowid = ?");
}

void BindAll(QSqlQuery& query, const QVariantList& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
}

Attempt TryChange(const AppendTarget& target, StoreConnection& writer, const Change& change) {
    const QString& path = target.StorePath;
    QSqlDatabase& db = writer.Database();
    const auto fromError = [&](const QSqlError& error) {
        return Failed(change.CouldNot(path, Reason(error)), IsBusy(error));
    };

    // The write lock comes first, so that the row found, the check and the backup all see the
    // store this change is made to.
    QSqlError error;
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error))
        return fromError(error);
    // Keeps the lock past the commit until the backup copy is in place.
    Exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    QSqlQuery find(db);
    QSqlQuery write(db);
    std::unique_ptr<PendingBackup> backup;
    const auto undo = [&](Attempt attempt) {
        find.finish();
        write.finish();
        backup.reset();
        Exec(db, QStringLiteral("ROLLBACK"));
        ReleaseLock(db);
        return attempt;
    };
    if (IsReadOnly(writer.Handle()))
        return undo(Failed(change.CouldNot(path, QStringLiteral("it is read-only"))));

    const StoreHealth health = QuickCheck(writer.Handle());
    if (health.Is == StoreHealth::Damaged)
        return undo(Failed(change.CouldNot(path, QStringLiteral("it is damaged")) +
                           DamagedNote(path, target.BackupPath)));
    if (health.Is == StoreHealth::Unknown)
        return undo(fromError(EngineError(writer.Handle(), health.Code)));

    find.setForwardOnly(true);
    if (!find.prepare(MatchText(target.Game)))
        return undo(fromError(find.lastError()));
    BindAll(find, RowValues(target.Game, change.Stored));
    if (!find.exec())
        return undo(fromError(find.lastError()));
    QList<qlonglong> rows;
    while (find.next())
        rows << find.value(0).toLongLong();
    if (find.lastError().type() != QSqlError::NoError)
        return undo(fromError(find.lastError()));
    find.finish();
    if (rows.isEmpty())
        return undo(Failed(change.CouldNot(
            path, QStringLiteral("the history no longer holds it as it was shown; search for it again"))));

    // Prepared before the backup, so that a store that cannot take the change keeps its old backup.
    const bool prepared = change.Corrected
                              ? write.prepare(UpdateText(target.Game))
                              : write.prepare(QStringLiteral("DELETE FROM GameData WHERE rowid = ?"));
    if (!prepared)
        return undo(fromError(write.lastError()));

    if (!target.BackupPath.isEmpty()) {
        // Read through a second, read-only connection: SQLite will not back up from the one
        // holding the lock.
        const StoreConnection source(path, OpenMode::ReadOnly, target.BusyWaitMs);
        if (!source.IsOpen())
            return undo(Failed(change.NoBackup(target.BackupPath, Reason(source.OpenError()))));
        backup = std::make_unique<PendingBackup>(source.Handle(), target.BackupPath,
                                                 QFileInfo(path).permissions());
        if (!backup->Error().isEmpty())
            return undo(Failed(change.NoBackup(target.BackupPath, backup->Error())));
    }

    QVariantList values = change.Corrected ? RowValues(target.Game, *change.Corrected) : QVariantList();
    values << rows.first();
    BindAll(write, values);
    if (!write.exec())
        return undo(fromError(write.lastError()));
    if (write.numRowsAffected() != 1)
        return undo(Failed(change.CouldNot(path, QStringLiteral("the row could not be changed"))));
    write.finish();

    if (!Exec(db, QStringLiteral("COMMIT"), &error))
        return undo(fromError(error));
    StoreDone done;
    if (backup) {
        const QString placed = backup->Place();
        if (!placed.isEmpty())
            done.BackupNote =
                QStringLiteral("The drawing was changed, but the backup copy %1 could not be replaced "
                               "(%2): it is older than the drawing history.")
                    .arg(Quoted(target.BackupPath), placed);
    }
    backup.reset();
    ReleaseLock(db);
    return {StoreResult<StoreDone>::Success(std::move(done)), false};
}

StoreResult<StoreDone> ChangeDrawing(const AppendTarget& target, const Change& change) {
    StoreConnection writer(target.StorePath, OpenMode::ReadWrite, target.BusyWaitMs);
    if (!writer.IsOpen())
        return StoreResult<StoreDone>::Failure(change.CouldNot(target.StorePath, Reason(writer.OpenError())));
    return WithRetries(writer, [&] { return TryChange(target, writer, change); });
}
} // namespace

StoreResult<StoreDone> ReplaceDrawing(const AppendTarget& target, const Drawing& stored,
                                      const Drawing& corrected) {
    return ChangeDrawing(target, Change{stored, corrected});
}

StoreResult<StoreDone> RemoveDrawing(const AppendTarget& target, const Drawing& stored) {
    return ChangeDrawing(target, Change{stored, std::nullopt});
}

} // namespace numora
