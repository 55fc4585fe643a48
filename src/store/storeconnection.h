#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct sqlite3;

namespace numora {

// One SQLite connection of its own, removed again when it goes out of scope. Declare it before
// the queries that use it, so that they are gone when the connection is removed.
class StoreConnection {
public:
    // Opens the file at `path`; creates it only when `mayCreate`, so a lookup never leaves an
    // empty file behind. `busyTimeoutMs` is how long a lock held by another program is waited for.
    StoreConnection(const QString& path, bool mayCreate, int busyTimeoutMs);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    bool IsOpen() const { return db_.isOpen(); }
    QSqlError OpenError() const { return openError_; }
    QSqlDatabase& Database() { return db_; }
    sqlite3* Handle() const;

private:
    QString name_;
    QSqlDatabase db_;
    QSqlError openError_;
};

// The primary SQLite result code behind an error (extended codes folded), 0 when there is none.
int PrimaryCode(const QSqlError& error);
// Whether the error means that another connection holds the lock we need.
bool IsBusy(const QSqlError& error);
// Why an operation failed, worded for the player, with the engine's own text for reference.
QString Reason(const QSqlError& error);

} // namespace numora
