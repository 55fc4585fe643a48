#pragma once

#include <QFileDevice>
#include <QString>

struct sqlite3;

namespace numora {

// A copy of the store for its backup file, made before an append and put in place only once the
// append it guards has been committed, so that a failed append leaves the old backup as it was.
// The copy is made with SQLite's online backup under one fixed temporary name beside the backup
// (TemporaryBackupPath), so a program killed half-way leaves at most that one file, which the next
// copy removes first. The caller holds the write lock meanwhile, so that nobody changes the store
// or uses the temporary name, and `source` must be a connection without a write transaction.
class PendingBackup {
public:
    // `permissions` are the store's: the backup is the player's data as much as the store is.
    PendingBackup(sqlite3* source, const QString& backupPath, QFileDevice::Permissions permissions);
    // Removes the copy unless it was put in place.
    ~PendingBackup();
    PendingBackup(const PendingBackup&) = delete;
    PendingBackup& operator=(const PendingBackup&) = delete;

    // Why the copy could not be made or failed its check; empty when it was made and is sound.
    QString Error() const { return error_; }
    // Replaces the old backup with the complete copy and syncs the folder, so that the new name
    // survives a power cut; returns why it failed, or an empty text.
    QString Place();
    // Place, for a change already committed: empty when the copy is in place, else what the
    // player is told, beginning with `notPlaced` ("The drawing was stored, but the backup copy").
    QString PlaceAfterCommit(const QString& notPlaced);

private:
    void Discard();

    QString backupPath_;
    QString tempPath_;
    bool renamed_ = false;
    QString error_;
};

// The one name the copy has until it is put in place.
QString TemporaryBackupPath(const QString& backupPath);
// Removes what a program killed during an append left of its copies: the fixed temporary name and
// the random names ("<backup>.XXXXXX") earlier versions used. Returns why one could not be removed.
QString SweepStaleCopies(const QString& backupPath);

} // namespace numora
