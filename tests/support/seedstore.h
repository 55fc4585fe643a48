#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QVariant>

#include <thread>

struct sqlite3;

namespace numora::testing {

// The table GameData with every column of every game, as the store creates it; for files a test
// builds by hand.
extern const QString GameDataTable;

// Puts the drawings into the game's store in `dir` through the store itself (creating the store
// when there is none), all in one append. Returns the store's message, empty when it worked, so
// that QCOMPARE(SeedStore(...), QString()) shows why it failed.
QString SeedStore(const GameDefinition& game, const QDir& dir, const QList<Drawing>& drawings);

// Plain SQLite beside the store, for rows the store would never write and to see what it really
// wrote.
class RawConnection {
public:
    explicit RawConnection(const QString& path);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // Runs fixed test SQL; returns the engine's message, empty on success.
    QString Exec(const QString& sql);
    // Every row of a query, cells as qlonglong, double, QString or a null QVariant.
    QList<QVariantList> Rows(const QString& sql);

private:
    sqlite3* db_ = nullptr;
};

QString RawExec(const QString& path, const QString& sql);

// Another connection that holds the store's exclusive lock for `holdMs` from a thread of its own,
// as a second program would. The constructor returns once the lock is taken (Locked() says
// whether it was); the destructor waits until it was let go.
class StoreLockHolder {
public:
    StoreLockHolder(const QString& path, int holdMs);
    ~StoreLockHolder();
    StoreLockHolder(const StoreLockHolder&) = delete;
    StoreLockHolder& operator=(const StoreLockHolder&) = delete;
    bool Locked() const { return locked_; }
    // Waits until the lock was let go.
    void Join();

private:
    std::thread thread_;
    bool locked_ = false;
};

// Makes an existing file immutable while it lives, so that renaming another file over it fails
// even for root, as on a folder where the player may no longer replace files. Active() is false
// where the file system or the user's rights do not allow it (the test then skips).
class UnreplaceableFile {
public:
    explicit UnreplaceableFile(const QString& path);
    ~UnreplaceableFile();
    UnreplaceableFile(const UnreplaceableFile&) = delete;
    UnreplaceableFile& operator=(const UnreplaceableFile&) = delete;
    bool Active() const { return active_; }

private:
    bool SetImmutable(bool on);
    QString path_;
    bool active_ = false;
};
QList<QVariantList> RawRows(const QString& path, const QString& sql);

} // namespace numora::testing
