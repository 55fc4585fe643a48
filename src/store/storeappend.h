#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/storeresult.h"

#include <QList>
#include <QString>

namespace numora {

// Where an append goes: the existing store file, its backup (empty for programs without one) and
// how long another program's lock is waited for in all.
struct AppendTarget {
    const GameDefinition& Game;
    QString StorePath;
    QString BackupPath;
    int BusyWaitMs = 0;
};

// Appends the drawings in one transaction: takes the write lock, checks the store, copies it for
// the backup, inserts, commits and only then puts the copy in place, all before the lock is let
// go. A store found busy is tried again, whole, until the wait runs out.
StoreResult<StoreDone> AppendDrawings(const AppendTarget& target, const QList<Drawing>& drawings);

// What the player is told about a damaged store: the backup still holds the last good copy and
// how to go back to it, when there is a sound backup to go back to.
QString DamagedNote(const QString& storePath, const QString& backupPath);

} // namespace numora
