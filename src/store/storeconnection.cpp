#include "store/storeconnection.h"

#include "store/storetexts.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace numora {

struct StoreConnection::Wait {
    int LimitMs = 0;
    QDeadlineTimer Deadline;
    QRandomGenerator Random{QRandomGenerator::securelySeeded()};

    // A lock is held for some milliseconds at a time, and a program appending in a loop takes it
    // again within a millisecond of letting go; a waiter that slept longer than that would lose
    // every time. So it asks again within two milliseconds, at a random instant, so that two
    // waiting programs do not ask at the same ones.
    void Pause() {
        const qint64 leftUs = std::max<qint64>(100, Deadline.remainingTimeNSecs() / 1000);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::min<qint64>(Random.bounded(100, 2000), leftUs)));
    }
};

namespace {
QString UniqueConnectionName() {
    static std::atomic<quint64> next{0};
    return QStringLiteral("numora-store-%1").arg(next.fetch_add(1));
}

// A URI lets us say "read and write, but never create"; plain paths always create. Percent
// encoding keeps a '?', '#' or '%' in a folder name from being read as part of the URI.
QString OpenUri(const QString& path, OpenMode mode) {
    const QString encoded =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    switch (mode) {
    case OpenMode::ReadOnly:
        return encoded + QStringLiteral("?mode=ro");
    case OpenMode::Create:
        return encoded + QStringLiteral("?mode=rwc");
    case OpenMode::ReadWrite:
        break;
    }
    return encoded + QStringLiteral("?mode=rw");
}

int WaitFairly(void* context, int tries) {
    auto* wait = static_cast<StoreConnection::Wait*>(context);
    if (wait->Deadline.hasExpired())
        return 0;
    Q_UNUSED(tries);
    wait->Pause();
    return 1;
}
} // namespace

StoreConnection::StoreConnection(const QString& path, OpenMode mode, int busyWaitMs)
    : name_(UniqueConnectionName()), wait_(std::make_unique<Wait>()) {
    wait_->LimitMs = std::max(0, busyWaitMs);
    RestartWait();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(OpenUri(path, mode));
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db_.open()) {
        openError_ = db_.lastError();
        return;
    }
    if (sqlite3* handle = Handle())
        sqlite3_busy_handler(handle, &WaitFairly, wait_.get());
    if (mode != OpenMode::ReadOnly) {
        // EXTRA also syncs the folder once the journal is deleted, so that a drawing reported as
        // added is still there after a power cut.
        QSqlQuery pragma(db_);
        pragma.exec(QStringLiteral("PRAGMA synchronous=EXTRA"));
    }
}

StoreConnection::~StoreConnection() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

sqlite3* StoreConnection::Handle() const {
    if (!db_.isOpen())
        return nullptr;
    const QVariant handle = db_.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void StoreConnection::RestartWait() {
    wait_->Deadline = QDeadlineTimer(wait_->LimitMs);
}

bool StoreConnection::MayRetry() const {
    return !wait_->Deadline.hasExpired();
}

void StoreConnection::PauseBeforeRetry() {
    wait_->Pause();
}

int PrimaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

bool IsBusyCode(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool IsBusy(const QSqlError& error) {
    return IsBusyCode(PrimaryCode(error));
}

QSqlError EngineError(sqlite3* db, int code) {
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code));
    return QSqlError(QString(), text, QSqlError::StatementError, QString::number(code));
}

QString Reason(const QSqlError& error) {
    switch (PrimaryCode(error)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return BusyReason();
    case SQLITE_NOTADB:
        return QStringLiteral("it is not a database file");
    case SQLITE_CORRUPT:
        return DamagedReason();
    case SQLITE_READONLY:
        return ReadOnlyReason();
    case SQLITE_PERM:
        return QStringLiteral("it cannot be written to");
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        // Said without "opened": the callers' sentences already say it could not be opened.
        return QStringLiteral("the system refused access to it or to its folder");
    case SQLITE_FULL:
        return QStringLiteral("the disk is full");
    case SQLITE_IOERR:
        return QStringLiteral("the disk could not be read or written");
    default:
        break;
    }
    // The engine's message alone: the driver adds texts such as "Unable to fetch row" that mean
    // nothing to a player.
    QString engine = error.databaseText().trimmed();
    if (engine.isEmpty())
        engine = error.driverText().trimmed();
    return engine.isEmpty() ? QStringLiteral("an unknown error occurred") : engine;
}

} // namespace numora
