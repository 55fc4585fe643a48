/*
 * Asks SQLite whether a database is sound and sorts the answer into sound, damaged or unknown.
 * QuickCheckFile opens a file read-only and passes the connection to QuickCheck, which does the
 * judging for both.
 */
#include "store/storecheck.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace numora {

StoreHealth QuickCheck(sqlite3* db) {
    StoreHealth health;
    if (!db)
        return health;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            const QString verdict =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                  sqlite3_column_bytes(statement, 0));
            health.Is = verdict == QLatin1String("ok") ? StoreHealth::Sound : StoreHealth::Damaged;
            health.Detail = verdict;
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) {
        health.Code = rc;
        health.Detail = QString::fromUtf8(sqlite3_errmsg(db));
        // Extended codes keep the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
        // & 0xff is 11, SQLITE_CORRUPT.
        const int primary = rc & 0xff;
        // A page the engine cannot even read is damage as plainly as a failed check is.
        health.Is = (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? StoreHealth::Damaged
                                                                            : StoreHealth::Unknown;
    }
    // Finalised at once: an open statement would keep every writer out.
    sqlite3_finalize(statement);
    return health;
}

StoreHealth QuickCheckFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    sqlite3* db = nullptr;
    StoreHealth health;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        // Waits up to 200 ms for a lock; a file still locked after that comes out as Unknown, not
        // Damaged.
        sqlite3_busy_timeout(db, 200);
        health = QuickCheck(db);
    }
    // Runs after a failed open too, since SQLite may have allocated the handle all the same.
    sqlite3_close(db);
    return health;
}

} // namespace numora
