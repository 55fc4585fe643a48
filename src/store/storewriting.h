#pragma once

#include "store/storeconnection.h"
#include "store/storeresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <sqlite3.h>

namespace numora::storewriting {

// One try at a write; a busy store is worth trying again, whole, after a pause.
struct Attempt {
    StoreResult<StoreDone> Result;
    bool Busy = false;
};

Attempt Failed(const QString& message, bool busy = false);

bool Exec(QSqlDatabase& db, const QString& sql, QSqlError* error = nullptr);

// Ends the exclusive locking mode an attempt took and lets go of the lock (and of the journal
// SQLite keeps in that mode) at once, so that a waiting program can go on while we pause.
void ReleaseLock(QSqlDatabase& db);

bool IsReadOnly(sqlite3* db);

// Runs `attempt` and tries it again after a pause while the store is busy and the wait allows.
template <typename Try> StoreResult<StoreDone> WithRetries(StoreConnection& writer, Try attempt) {
    Attempt result = attempt();
    while (result.Busy && writer.MayRetry()) {
        writer.PauseBeforeRetry();
        result = attempt();
    }
    return result.Result;
}

} // namespace numora::storewriting
