#pragma once

#include <QString>

struct sqlite3;

namespace numora {

// A copy of the store for its backup file, made before an append and put in place only once the
// append it guards has gone through, so that a failed append leaves the old backup as it was.
// The copy is made with SQLite's online backup under a temporary name beside the backup; the
// caller holds the write lock meanwhile so that nobody changes the file, and `source` must be a
// connection that has no write transaction of its own open.
class PendingBackup {
public:
    PendingBackup(sqlite3* source, const QString& backupPath);
    // Removes the copy unless it was put in place.
    ~PendingBackup();
    PendingBackup(const PendingBackup&) = delete;
    PendingBackup& operator=(const PendingBackup&) = delete;

    // Why the copy could not be made; empty when it was.
    QString Error() const { return error_; }
    // Replaces the old backup with the complete copy; returns why it failed, or an empty text.
    QString Place();

private:
    void Discard();

    QString backupPath_;
    QString tempPath_;
    QString error_;
};

} // namespace numora
