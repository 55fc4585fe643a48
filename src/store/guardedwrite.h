#pragma once

#include "core/gamedefinition.h"
#include "store/storeresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>
#include <optional>

namespace numora {

// Where a write goes: the existing store file, its backup (empty for programs without one) and
// how long another program's lock is waited for in all.
struct WriteTarget {
    const GameDefinition& Game;
    QString StorePath;
    QString BackupPath;
    int BusyWaitMs = 0;
};

// Why one step of a write failed: the reason as it completes the write's "could not" sentence,
// and whether the store was busy, which makes the whole write worth trying again.
struct StepFailure {
    QString Reason;
    bool Busy = false;
};
using StepResult = std::optional<StepFailure>; // none: the step succeeded

StepFailure FromSql(const QSqlError& error);

// One caller's own part of a guarded write. Both steps run inside the write lock and the one
// transaction, so what Prepare reads is what Write changes; nobody else can write in between.
class GuardedWork {
public:
    virtual ~GuardedWork() = default;
    // After the store was checked, before the backup is made: reads what the write depends on,
    // decides, and prepares its statements, so that a store that cannot take the write keeps its
    // old backup. Runs again, from the start, when a busy store is tried again.
    virtual StepResult Prepare(QSqlDatabase& db) = 0;
    // After Prepare: true when it decided there is nothing to write. Nothing changes then, not even
    // the backup.
    virtual bool NothingToWrite() const { return false; }
    // After the backup copy was made: writes.
    virtual StepResult Write() = 0;
    // Finishes every statement before the transaction ends either way: an active statement would
    // keep a rollback from ending it.
    virtual void Finish() = 0;
};

// How one kind of write words its failures.
struct WriteTexts {
    // "<what> could not be <done> in <store>: <reason>. Nothing was changed."
    std::function<QString(const QString& storePath, const QString& reason)> CouldNot;
    // The backup copy could not be made, so nothing was written.
    std::function<QString(const QString& backupPath, const QString& reason)> NoBackup;
    // The store could not be opened at all.
    std::function<QString(const QString& storePath, const QString& reason)> NotOpened;
    // The start of the note when the write was committed but the backup copy could not be put in
    // place: "The drawing was changed, but the backup copy".
    QString BackupNotPlaced;
};

// The one way the store is written: takes the write lock, refuses a read-only or damaged store,
// runs work.Prepare, copies the store for the backup (programs that keep one), runs work.Write,
// commits, and puts the copy in place before the lock is let go. Any failure rolls back and
// leaves the store and the old backup as they were. A copy that cannot be put in place leaves the
// write done and says so in the result's BackupNote: the backup is older than the history. A store found busy
// is tried again, whole, until the wait runs out.
StoreResult<StoreDone> GuardedWrite(const WriteTarget& target, const WriteTexts& texts, GuardedWork& work);

} // namespace numora
