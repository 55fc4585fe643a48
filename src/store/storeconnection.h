#pragma once

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

struct sqlite3;

namespace numora {

enum class OpenMode { ReadOnly, ReadWrite, Create };

// One SQLite connection of its own, removed again when it goes out of scope. Declare it before
// the queries that use it, so that they are gone when the connection is removed.
//
// While another program holds the lock, the connection waits in short sleeps of random length
// rather than SQLite's own growing ones, which let a program that polls less often lose to one
// that appends in a loop; the whole operation waits at most `busyWaitMs`.
class StoreConnection {
public:
    // Opens the file at `path`; creates it only in Create mode, so a lookup never leaves an empty
    // file behind. A connection that may write makes each commit survive a power cut.
    StoreConnection(const QString& path, OpenMode mode, int busyWaitMs);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    bool IsOpen() const { return db_.isOpen(); }
    QSqlError OpenError() const { return openError_; }
    QSqlDatabase& Database() { return db_; }
    sqlite3* Handle() const;

    // Gives the next operation of a long-lived connection its own full wait.
    void RestartWait();
    // Whether an operation that found the store busy may still try again, and a short pause of
    // random length before it does, so that two programs do not retry in step.
    bool MayRetry() const;
    void PauseBeforeRetry();

    struct Wait;

private:
    QString name_;
    QSqlDatabase db_;
    QSqlError openError_;
    std::unique_ptr<Wait> wait_;
};

// The primary SQLite result code behind an error (extended codes folded), 0 when there is none.
int PrimaryCode(const QSqlError& error);
// Whether the error means that another connection holds the lock we need.
bool IsBusy(const QSqlError& error);
bool IsBusyCode(int code);
// An error built from a SQLite result code and the connection's message, for calls made on the
// handle directly.
QSqlError EngineError(sqlite3* db, int code);
// Why an operation failed, worded for the player. The engine's own text is given only when
// there is no plain wording for it (a trigger's message, for instance); the driver's joined
// texts never are.
QString Reason(const QSqlError& error);

} // namespace numora
