#include "store/guardedwrite.h"

#include "store/storebackup.h"
#include "store/storecheck.h"
#include "store/storeconnection.h"
#include "store/storetexts.h"
#include "store/storewriting.h"

#include <QFileInfo>

#include <memory>

namespace numora {

using namespace storewriting;

StepFailure FromSql(const QSqlError& error) {
    return {Reason(error), IsBusy(error)};
}

namespace {
Attempt TryWrite(const WriteTarget& target, const WriteTexts& texts, StoreConnection& writer,
                 GuardedWork& work) {
    const QString& path = target.StorePath;
    QSqlDatabase& db = writer.Database();
    const auto failed = [&](const StepFailure& failure) {
        return Failed(texts.CouldNot(path, failure.Reason), failure.Busy);
    };

    // The write lock comes first, so that what the work reads, the check and the backup all see
    // exactly the store that is written, and nobody else uses the backup's temporary name meanwhile.
    QSqlError error;
    if (!Exec(db, QStringLiteral("BEGIN IMMEDIATE"), &error))
        return failed(FromSql(error));
    // Keeps the lock past the commit until the backup copy is in place.
    Exec(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    std::unique_ptr<PendingBackup> backup;
    const auto undo = [&](Attempt attempt) {
        work.Finish();
        backup.reset();
        Exec(db, QStringLiteral("ROLLBACK"));
        ReleaseLock(db);
        return attempt;
    };
    if (IsReadOnly(writer.Handle()))
        return undo(failed({ReadOnlyReason()}));

    const StoreHealth health = QuickCheck(writer.Handle());
    if (health.Is == StoreHealth::Damaged)
        return undo(Failed(texts.CouldNot(path, DamagedReason()) + DamagedNote(path, target.BackupPath)));
    if (health.Is == StoreHealth::Unknown)
        return undo(failed(FromSql(EngineError(writer.Handle(), health.Code))));

    if (const StepResult prepared = work.Prepare(db))
        return undo(failed(*prepared));
    if (work.NothingToWrite())
        return undo({StoreResult<StoreDone>::Success(StoreDone{}), false});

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

    if (const StepResult written = work.Write())
        return undo(failed(*written));
    work.Finish();

    if (!Exec(db, QStringLiteral("COMMIT"), &error))
        return undo(failed(FromSql(error)));
    // Committed, and in exclusive locking mode the lock is still ours: the copy goes in place
    // before anybody else can write, so a failed commit above has left the old backup as it was.
    StoreDone done;
    if (backup)
        done.BackupNote = backup->PlaceAfterCommit(texts.BackupNotPlaced);
    backup.reset();
    ReleaseLock(db);
    return {StoreResult<StoreDone>::Success(std::move(done)), false};
}
} // namespace

StoreResult<StoreDone> GuardedWrite(const WriteTarget& target, const WriteTexts& texts, GuardedWork& work) {
    StoreConnection writer(target.StorePath, OpenMode::ReadWrite, target.BusyWaitMs);
    if (!writer.IsOpen())
        return StoreResult<StoreDone>::Failure(texts.NotOpened(target.StorePath, Reason(writer.OpenError())));
    return WithRetries(writer, [&] { return TryWrite(target, texts, writer, work); });
}

} // namespace numora
