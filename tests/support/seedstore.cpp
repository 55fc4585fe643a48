/*
 * Prepares and inspects history files for tests, partly through the store itself and partly around
 * it with SQLite and Linux file calls. RawExec and RawRows open a RawConnection for one call, and
 * StoreLockHolder keeps one open in a thread of its own while it holds the exclusive lock. The
 * lock holder and the immutable file clean up in their destructors, by joining the thread and by
 * clearing the flag.
 */
#include "tests/support/seedstore.h"

#include "store/historystore.h"

#include <QFile>

#include <sqlite3.h>

#include <chrono>
#include <future>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace numora::testing {

const QString GameDataTable = QStringLiteral(
    "CREATE TABLE GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, Ball3 INTEGER, Ball4 INTEGER, "
    "Ball5 INTEGER, Ball6 INTEGER, PowerBall INTEGER, StrNum TEXT, Instance TEXT)");

QString SeedStore(const GameDefinition& game, const QDir& dir, const QList<Drawing>& drawings) {
    HistoryStore store(game, dir);
    if (store.Open() == StoreOpening::Failed)
        return store.OpenMessage();
    return store.AppendAll(drawings).Error;
}

RawConnection::RawConnection(const QString& path) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it has to be closed.
        // The null left here is what Exec and Rows test for.
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

RawConnection::~RawConnection() {
    sqlite3_close(db_);
}

QString RawConnection::Exec(const QString& sql) {
    if (!db_)
        return QStringLiteral("not open");
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    // The message is SQLite's memory, so it is copied before it is freed.
    const QString error = QString::fromUtf8(message ? message : "failed");
    sqlite3_free(message);
    return error;
}

QList<QVariantList> RawConnection::Rows(const QString& sql) {
    QList<QVariantList> rows;
    sqlite3_stmt* statement = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row << QVariant(qlonglong(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
                row << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))));
                break;
            // NULL and blob cells both become a null QVariant.
            default:
                row << QVariant();
                break;
            }
        }
        rows << row;
    }
    sqlite3_finalize(statement);
    return rows;
}

QString RawExec(const QString& path, const QString& sql) {
    return RawConnection(path).Exec(sql);
}

QList<QVariantList> RawRows(const QString& path, const QString& sql) {
    return RawConnection(path).Rows(sql);
}

StoreLockHolder::StoreLockHolder(const QString& path, int holdMs) {
    std::promise<bool> taken;
    std::future<bool> isTaken = taken.get_future();
    thread_ = std::thread([path, holdMs, taken = std::move(taken)]() mutable {
        RawConnection holder(path);
        const bool locked = holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")).isEmpty();
        // The constructor waits for this value, so it is set whether or not the lock was taken,
        // and before the sleep.
        taken.set_value(locked);
        if (!locked)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        holder.Exec(QStringLiteral("COMMIT"));
    });
    locked_ = isTaken.get();
}

StoreLockHolder::~StoreLockHolder() {
    Join();
}

void StoreLockHolder::Join() {
    // After an explicit Join the thread is no longer joinable, so the destructor's call does
    // nothing.
    if (thread_.joinable())
        thread_.join();
}

UnreplaceableFile::UnreplaceableFile(const QString& path) : path_(path) {
    active_ = SetImmutable(true);
}

UnreplaceableFile::~UnreplaceableFile() {
    // Left immutable, the file could not be deleted, not even with its temporary folder.
    if (active_)
        SetImmutable(false);
}

bool UnreplaceableFile::SetImmutable(bool on) {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // The flags are written back as a whole, so the others are carried over unchanged.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

} // namespace numora::testing
