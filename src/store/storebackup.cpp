/*
 * Copies an open store into a temporary file beside its backup, checks the copy and later renames
 * it over the old backup. The PendingBackup constructor sweeps leftovers, copies, checks and sets
 * the permissions; Place renames and syncs the folder, and the destructor removes a copy that was
 * not placed. The first failure stays in error_, and Place then returns it without touching the
 * old backup. tempPath_ is filled only while a temporary file may need removing, which is what
 * Discard goes by.
 */
#include "store/storebackup.h"

#include "store/storecheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace numora {

namespace {
// Returns an empty text on success, else the reason. A failed copy is left on the disk, so the
// caller has to discard it.
QString CopyInto(sqlite3* source, const QString& targetPath) {
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(targetPath).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        // A half-made copy is thrown away whole, so it needs no journal; the default
        // synchronous=FULL still writes it to the disk before it is closed.
        sqlite3_exec(target, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (backup) {
            // -1 copies all the pages in one step, so success is SQLITE_DONE and only then does
            // the result of finish count. After a failed step rc keeps that step's own code.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = finished;
        } else {
            rc = sqlite3_errcode(target);
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            error = QString::fromUtf8(sqlite3_errstr(rc));
        } else {
            // The copy replaces the last good one only if it is sound itself.
            const StoreHealth health = QuickCheck(target);
            if (health.Is != StoreHealth::Sound)
                error = QStringLiteral("the copy failed its check: %1").arg(health.Detail);
        }
    } else {
        // SQLite usually hands back a handle even when opening fails. It carries the message and
        // still has to be closed below.
        error = QString::fromUtf8(target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    }
    if (sqlite3_close(target) != SQLITE_OK && error.isEmpty())
        error = QStringLiteral("the copy could not be closed");
    return error;
}

// A rename is an entry in the folder, not in the file, so syncing the file alone would not make
// the new name last.
QString SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const int synced = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return synced == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

// exists() follows links and is false for a dangling one, so isSymLink is asked as well; without
// it such a link would keep the temporary name occupied.
bool RemoveIfPresent(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}
} // namespace

QString TemporaryBackupPath(const QString& backupPath) {
    return backupPath + QStringLiteral(".new");
}

QString SweepStaleCopies(const QString& backupPath) {
    const QFileInfo backup(backupPath);
    QStringList stale{TemporaryBackupPath(backupPath)};
    // Only names our own earlier versions made: the backup's name, a dot and six letters or digits.
    const QRegularExpression random(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(backup.fileName())));
    const QStringList entries =
        backup.dir().entryList({backup.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        // For a backup named a.bak the wildcard finds both a.bak.new and a.bak.x7Kq2Z. The pattern
        // takes only the second, since "new" has three letters, and the first is in the list
        // already.
        if (random.match(entry).hasMatch())
            stale << backup.dir().filePath(entry);
    }
    for (const QString& path : stale) {
        for (const QString& file : {path, path + QStringLiteral("-journal")}) {
            if (!RemoveIfPresent(file))
                return QStringLiteral("the old temporary copy %1 could not be removed")
                    .arg(QFileInfo(file).fileName());
        }
    }
    return {};
}

// Each step runs only while error_ is empty. The path is made absolute first, so a later change of
// the working directory cannot change which file is replaced.
PendingBackup::PendingBackup(sqlite3* source, const QString& backupPath, QFileDevice::Permissions permissions)
    : backupPath_(QFileInfo(backupPath).absoluteFilePath()) {
    if (!source) {
        error_ = QStringLiteral("the store is not open");
        return;
    }
    // A folder (or anything but a file) in the backup's place could never be replaced; finding it
    // now keeps the append from going in without its backup.
    const QFileInfo existing(backupPath_);
    if (existing.exists() && !existing.isFile()) {
        error_ = QStringLiteral("something other than a file has its name");
        return;
    }
    error_ = SweepStaleCopies(backupPath_);
    if (!error_.isEmpty())
        return;
    tempPath_ = TemporaryBackupPath(backupPath_);
    error_ = CopyInto(source, tempPath_);
    // The mode is set once SQLite has finished writing: a read-only mode set earlier would keep
    // SQLite from writing the copy at all.
    if (error_.isEmpty() && permissions && !QFile::setPermissions(tempPath_, permissions))
        error_ = QStringLiteral("its permissions could not be set");
    if (!error_.isEmpty())
        Discard();
}

PendingBackup::~PendingBackup() {
    Discard();
}

QString PendingBackup::Place() {
    if (!error_.isEmpty())
        return error_;
    // Both names lie in one folder, so the rename swaps the files in one step and no moment passes
    // without a backup. QFile::rename would refuse a target that exists.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(tempPath_).toStdString(),
                            QFile::encodeName(backupPath_).toStdString(), ec);
    if (ec) {
        Discard();
        return QString::fromStdString(ec.message());
    }
    // From here on the copy is the backup: Discard has nothing left to remove, and a failed sync
    // below is told apart from a failed replacement by renamed_.
    tempPath_.clear();
    renamed_ = true;
    return SyncFolder(QFileInfo(backupPath_).absolutePath());
}

// The change is already committed, so a failure here becomes a note rather than an error. The
// wording depends on how far Place got: renamed but not synced, or not replaced at all.
QString PendingBackup::PlaceAfterCommit(const QString& notPlaced) {
    const QString why = Place();
    if (why.isEmpty())
        return {};
    const QFileInfo backup(backupPath_);
    const QString name = QStringLiteral("\"%1\"").arg(backup.fileName());
    if (renamed_)
        return QStringLiteral(
                   "%1 %2 was replaced, but its folder could not be synced (%3): after a power cut "
                   "%2 may still be the previous copy.")
            .arg(notPlaced, name, why);
    const QString previous = backup.isFile() ? QStringLiteral("The previous backup copy is still %1 in %2.")
                                                   .arg(name, QDir::toNativeSeparators(backup.absolutePath()))
                                             : QStringLiteral("There is no earlier backup copy.");
    return QStringLiteral("%1 %2 could not be replaced (%3): it is older than the drawing history. %4")
        .arg(notPlaced, name, why, previous);
}

// May be called repeatedly: the cleared path makes a second call, such as the destructor's after a
// failure, do nothing.
void PendingBackup::Discard() {
    if (tempPath_.isEmpty())
        return;
    QFile::remove(tempPath_);
    QFile::remove(tempPath_ + QStringLiteral("-journal"));
    tempPath_.clear();
}

} // namespace numora
