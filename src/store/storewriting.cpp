#include "store/storewriting.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace numora::storewriting {

Attempt Failed(const QString& message, bool busy) {
    return {StoreResult<StoreDone>::Failure(message), busy};
}

bool Exec(QSqlDatabase& db, const QString& sql, QSqlError* error) {
    QSqlQuery query(db);
    const bool ok = query.exec(sql);
    if (!ok && error)
        *error = query.lastError();
    query.finish();
    return ok;
}

void ReleaseLock(QSqlDatabase& db) {
    Exec(db, QStringLiteral("PRAGMA locking_mode=NORMAL"));
    Exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

bool IsReadOnly(sqlite3* db) {
    return db && sqlite3_db_readonly(db, "main") == 1;
}

} // namespace numora::storewriting
