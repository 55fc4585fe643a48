#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"
#include "store/storeresult.h"

#include <QList>
#include <QString>

#include <functional>

namespace numora {

// Where an append goes: the existing store file, its backup (empty for programs without one), how
// long another program's lock is waited for in all, and which drawings go in: those `Choose` picks
// from the rows the store holds once the lock is ours. `Several` words the messages for more than
// one drawing.
struct AppendTarget {
    const GameDefinition& Game;
    QString StorePath;
    QString BackupPath;
    int BusyWaitMs = 0;
    std::function<QList<Drawing>(const QList<Drawing>& stored)> Choose;
    bool Several = false;
};

// Appends the chosen drawings in one transaction: takes the write lock, checks the store, reads it
// for the choice, copies it for the backup, inserts, commits and only then puts the copy in place,
// all before the lock is let go. A store found busy is tried again, whole, until the wait runs
// out. Choosing none changes nothing, not even the backup. When the copy cannot be put in place
// the drawings stay stored and the result says so in its BackupNote.
StoreResult<StoreDone> AppendDrawings(const AppendTarget& target);

// What the player is told about a damaged store: the backup still holds the last good copy and
// how to go back to it, when there is a sound backup to go back to.
QString DamagedNote(const QString& storePath, const QString& backupPath);

} // namespace numora
