#include "store/storeappend.h"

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

namespace numora {

namespace {
using namespace storewriting;

// The texts of a failed append, worded for one drawing or for several.
struct AppendTexts {
    explicit AppendTexts(bool several) : Several(several) {}
    bool Several;

    QString CouldNotAdd(const QString& path, const QString& reason) const {
        return QStringLiteral("The %1 could not be added to %2: %3. Nothing was changed.")
            .arg(Several ? QStringLiteral("drawings") : QStringLiteral("drawing"), Quoted(path), reason);
    }
    QString NoBackup(const QString& backupPath, const QString& reason) const {
        return QStringLiteral("The backup copy %1 could not be made (%2), so the %3 not added.")
            .arg(Quoted(backupPath), reason,
                 Several ? QStringLiteral("drawings were") : QStringLiteral("drawing was"));
    }
};

// The rows the store holds, read through the connection that holds the lock.
StoreResult<QList<Drawing>> StoredRows(const AppendTarget& target, QSqlDatabase& db) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString failure =
        QStringLiteral("The drawing history %1 could not be read").arg(Quoted(target.StorePath));
    if (!query.prepare(SelectText(target.Game) + QStringLiteral(" ORDER BY rowid")))
        return StoreResult<QList<Drawing>>::Failure(
            QStringLiteral("%1: %2.").arg(failure, Reason(query.lastError())));
    return Collect(target.Game, query, failure);
}

Attempt TryAppend(const AppendTarget& target, StoreConnection& writer) {
    const AppendTexts texts(target.Several);
    const QString& path = target.StorePath;
    QSqlDatabase& db = writer.Database();
    const auto fromError = [&](const QSqlError& error) {
        return Failed(texts.CouldNotAdd(path, Reason(error)), IsBusy(error));
    };

    // The write lock comes first, so that the check and the backup see exactly the store these
    // drawings extend, and nobody else uses the backup's temporary name meanwhile.
    QSqlError error;
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error))
        return fromError(error);
    // Keeps the lock past the commit until the backup copy is in place.
    Exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    // Every failure from here on undoes the transaction; `insert` is finished first, because an
    // active statement would keep the rollback from ending it.
    QSqlQuery insert(db);
    std::unique_ptr<PendingBackup> backup;
    const auto undo = [&](Attempt attempt) {
        insert.finish();
        backup.reset();
        Exec(db, QStringLiteral("ROLLBACK"));
        ReleaseLock(db);
        return attempt;
    };
    if (IsReadOnly(writer.Handle()))
        return undo(Failed(texts.CouldNotAdd(path, QStringLiteral("it is read-only"))));

    const StoreHealth health = QuickCheck(writer.Handle());
    if (health.Is == StoreHealth::Damaged) {
        return undo(Failed(texts.CouldNotAdd(path, QStringLiteral("it is damaged")) +
                           DamagedNote(path, target.BackupPath)));
    }
    if (health.Is == StoreHealth::Unknown)
        return undo(fromError(EngineError(writer.Handle(), health.Code)));

    // Chosen against the store as the lock holds it, so that what another program appended a
    // moment ago counts.
    const StoreResult<QList<Drawing>> stored = StoredRows(target, db);
    if (!stored.Ok())
        return undo(Failed(stored.Error));
    const QList<Drawing> drawings = target.Choose(*stored.Value);
    if (drawings.isEmpty())
        return undo({StoreResult<StoreDone>::Success(StoreDone{}), false});

    // Prepared before the backup, so that a file that cannot take the rows keeps its old backup.
    if (!insert.prepare(InsertText(target.Game)))
        return undo(fromError(insert.lastError()));

    if (!target.BackupPath.isEmpty()) {
        // Read through a second, read-only connection: SQLite will not back up from the one
        // holding the lock.
        const StoreConnection source(path, OpenMode::ReadOnly, target.BusyWaitMs);
        if (!source.IsOpen())
            return undo(Failed(texts.NoBackup(target.BackupPath, Reason(source.OpenError()))));
        backup = std::make_unique<PendingBackup>(source.Handle(), target.BackupPath,
                                                 QFileInfo(path).permissions());
        if (!backup->Error().isEmpty())
            return undo(Failed(texts.NoBackup(target.BackupPath, backup->Error())));
    }

    for (qsizetype n = 0; n < drawings.size(); ++n) {
        const QVariantList values = RowValues(target.Game, drawings[n]);
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bindValue(int(i), values[i]);
        if (!insert.exec()) {
            const QSqlError refused = insert.lastError();
            if (IsBusy(refused))
                return undo(fromError(refused));
            // Which one of a long list the store refused, so that it can be found and mended.
            const QString reason = Reason(refused);
            return undo(Failed(texts.CouldNotAdd(
                path, texts.Several
                          ? QStringLiteral("drawing %1 of %2: %3").arg(n + 1).arg(drawings.size()).arg(reason)
                          : reason)));
        }
    }
    insert.finish();

    if (!Exec(db, QStringLiteral("COMMIT"), &error))
        return undo(fromError(error));
    // Committed, and in exclusive locking mode the lock is still ours: the copy goes in place
    // before anybody else can write, so a failed commit above has left the old backup as it was.
    StoreDone done;
    if (backup) {
        const QString placed = backup->Place();
        if (!placed.isEmpty())
            done.BackupNote =
                QStringLiteral("The %1 stored, but the backup copy %2 could not be replaced (%3): it "
                               "is older than the drawing history.")
                    .arg(drawings.size() > 1 ? QStringLiteral("drawings were")
                                             : QStringLiteral("drawing was"),
                         Quoted(target.BackupPath), placed);
    }
    backup.reset();
    ReleaseLock(db);
    return {StoreResult<StoreDone>::Success(std::move(done)), false};
}
} // namespace

QString DamagedNote(const QString& storePath, const QString& backupPath) {
    if (backupPath.isEmpty() || QuickCheckFile(backupPath).Is != StoreHealth::Sound)
        return {};
    return QStringLiteral(" The backup file %1 still holds the last good copy of the drawing history; to go "
                          "back to it, close the program and copy %1 over %2.")
        .arg(Quoted(backupPath), Quoted(storePath));
}

StoreResult<StoreDone> AppendDrawings(const AppendTarget& target) {
    const AppendTexts texts(target.Several);
    StoreConnection writer(target.StorePath, OpenMode::ReadWrite, target.BusyWaitMs);
    if (!writer.IsOpen()) {
        return StoreResult<StoreDone>::Failure(
            QStringLiteral("The drawing history %1 could not be opened: %2.")
                .arg(Quoted(target.StorePath), Reason(writer.OpenError())) +
            (texts.Several ? QStringLiteral(" The drawings were not added.")
                           : QStringLiteral(" The drawing was not added.")));
    }
    return WithRetries(writer, [&] { return TryAppend(target, writer); });
}

} // namespace numora
