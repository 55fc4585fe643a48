#include "store/storebackup.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace numora {

namespace {
QString CopyInto(sqlite3* source, const QString& targetPath) {
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(targetPath).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = finished;
        } else {
            rc = sqlite3_errcode(target);
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            error = QString::fromUtf8(sqlite3_errstr(rc));
    } else {
        error = QString::fromUtf8(target ? sqlite3_errmsg(target) : sqlite3_errstr(rc));
    }
    if (sqlite3_close(target) != SQLITE_OK && error.isEmpty())
        error = QStringLiteral("the copy could not be closed");
    return error;
}
} // namespace

PendingBackup::PendingBackup(sqlite3* source, const QString& backupPath) : backupPath_(backupPath) {
    if (!source) {
        error_ = QStringLiteral("the store is not open");
        return;
    }
    const QFileInfo info(backupPath);
    {
        // Only reserves a fresh name; SQLite writes the file after this handle is closed, so no
        // descriptor of ours is ever closed under SQLite's locks.
        QTemporaryFile reserve(info.absolutePath() + QLatin1Char('/') + info.fileName() +
                               QStringLiteral(".XXXXXX"));
        reserve.setAutoRemove(false);
        if (!reserve.open()) {
            error_ = reserve.errorString();
            return;
        }
        tempPath_ = reserve.fileName();
    }
    // The backup is the player's data as much as the store is: give it the store's permissions.
    if (const char* sourceFile = sqlite3_db_filename(source, "main"); sourceFile && *sourceFile)
        QFile::setPermissions(tempPath_, QFileInfo(QFile::decodeName(sourceFile)).permissions());
    error_ = CopyInto(source, tempPath_);
    if (!error_.isEmpty())
        Discard();
}

PendingBackup::~PendingBackup() {
    Discard();
}

QString PendingBackup::Place() {
    if (!error_.isEmpty())
        return error_;
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(tempPath_).toStdString(),
                            QFile::encodeName(QFileInfo(backupPath_).absoluteFilePath()).toStdString(), ec);
    if (ec) {
        Discard();
        return QString::fromStdString(ec.message());
    }
    tempPath_.clear();
    return {};
}

void PendingBackup::Discard() {
    if (tempPath_.isEmpty())
        return;
    QFile::remove(tempPath_);
    QFile::remove(tempPath_ + QStringLiteral("-journal"));
    tempPath_.clear();
}

} // namespace numora
