#include "store/historystore.h"

#include "store/rowdecoding.h"
#include "store/storebackup.h"
#include "store/storeconnection.h"
#include "store/storeschema.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

namespace numora {

namespace {
constexpr int DefaultBusyTimeoutMs = 5000;

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString Folder(const QDir& dir) {
    return QDir::toNativeSeparators(dir.absolutePath());
}

void RollBack(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(QStringLiteral("ROLLBACK"));
}

// The texts of a failed append, worded for one drawing or for several.
struct AppendTexts {
    explicit AppendTexts(qsizetype count) : Several(count > 1) {}
    bool Several;

    QString NotAdded() const {
        return Several ? QStringLiteral(" The drawings were not added.")
                       : QStringLiteral(" The drawing was not added.");
    }
    QString CouldNotAdd(const QString& path, const QString& reason) const {
        return QStringLiteral("The %1 could not be added to %2: %3. Nothing was changed.")
            .arg(Several ? QStringLiteral("drawings") : QStringLiteral("drawing"), Quoted(path), reason);
    }
    QString NoBackup(const QString& backupPath, const QString& reason) const {
        return QStringLiteral("The backup copy %1 could not be made (%2), so the %3 not added.")
            .arg(Quoted(backupPath), reason,
                 Several ? QStringLiteral("drawings were") : QStringLiteral("drawing was"));
    }
};
} // namespace

struct HistoryStore::Impl {
    Impl(const GameDefinition& game, QDir directory) : Game(game), Directory(std::move(directory)) {}

    GameDefinition Game;
    QDir Directory;
    int BusyTimeoutMs = DefaultBusyTimeoutMs;
    std::unique_ptr<StoreConnection> Reader; // the main window's read connection
    QString Message;
    bool OpenFailed = false;

    // A connection to the existing store for one operation; never creates the file.
    std::unique_ptr<StoreConnection> OpenExisting(QString* error, QString* foundPath = nullptr) const {
        const QString path = FindStoreFile(Game, Directory);
        if (foundPath)
            *foundPath = path;
        if (path.isEmpty()) {
            *error = QStringLiteral("The drawing history \"%1\" was not found in %2.")
                         .arg(Game.StoreFileName(), Folder(Directory));
            return nullptr;
        }
        auto connection = std::make_unique<StoreConnection>(path, false, BusyTimeoutMs);
        if (!connection->IsOpen()) {
            *error = QStringLiteral("The drawing history %1 could not be opened: %2.")
                         .arg(Quoted(path), Reason(connection->OpenError()));
            return nullptr;
        }
        return connection;
    }

    StoreOpening Fail(const QString& message) {
        Reader.reset();
        Message = message;
        OpenFailed = true;
        return StoreOpening::Failed;
    }
};

HistoryStore::HistoryStore(const GameDefinition& game, QDir directory)
    : impl_(std::make_unique<Impl>(game, std::move(directory))) {}

HistoryStore::~HistoryStore() = default;

StoreOpening HistoryStore::Open() {
    impl_->Reader.reset();
    impl_->Message.clear();
    impl_->OpenFailed = false;
    QString path = FindStoreFile(impl_->Game, impl_->Directory);
    const bool existed = !path.isEmpty();
    if (!existed)
        path = impl_->Directory.filePath(impl_->Game.StoreFileName());

    auto connection = std::make_unique<StoreConnection>(path, !existed, impl_->BusyTimeoutMs);
    if (!connection->IsOpen())
        return impl_->Fail(QStringLiteral("The drawing history %1 could not be opened: %2.")
                               .arg(Quoted(path), Reason(connection->OpenError())));
    QString problem;
    const Schema schema = Inspect(connection->Database(), GameColumns(impl_->Game), &problem);
    if (schema == Schema::Unusable)
        return impl_->Fail(
            QStringLiteral("The drawing history %1 cannot be used: %2. The file has been left as it is.")
                .arg(Quoted(path), problem));
    if (schema == Schema::Empty) {
        const QSqlError created = CreateGameTable(connection->Database());
        if (created.type() != QSqlError::NoError)
            return impl_->Fail(QStringLiteral("A new drawing history %1 could not be created: %2.")
                                   .arg(Quoted(path), Reason(created)));
    }
    impl_->Reader = std::move(connection);
    if (schema == Schema::Usable)
        return StoreOpening::Opened;
    impl_->Message = existed
                         ? QStringLiteral("The drawing history %1 was empty; it is ready for new drawings.")
                               .arg(Quoted(path))
                         : QStringLiteral("No drawing history was found in %1, so a new, empty one was "
                                          "created: %2.")
                               .arg(Folder(impl_->Directory), Quoted(path));
    return StoreOpening::Created;
}

QString HistoryStore::OpenMessage() const {
    return impl_->Message;
}

QString HistoryStore::FilePath() const {
    return StorePathOf(impl_->Game, impl_->Directory);
}

QString HistoryStore::BackupPath() const {
    return BackupPathOf(impl_->Game, impl_->Directory);
}

void HistoryStore::SetBusyTimeout(int milliseconds) {
    impl_->BusyTimeoutMs = milliseconds;
}

StoreResult<QList<Drawing>> HistoryStore::ReadAll() {
    // A store that was locked or damaged at start may have been freed or replaced since; the
    // player's next History press should not need a restart to find out.
    if (!impl_->Reader && impl_->OpenFailed)
        Open();
    if (!impl_->Reader) {
        return StoreResult<QList<Drawing>>::Failure(
            impl_->Message.isEmpty() ? QStringLiteral("The drawing history has not been opened.")
                                     : impl_->Message);
    }
    const QString failure =
        QStringLiteral("The drawing history %1 could not be read").arg(Quoted(FilePath()));
    const QString select = SelectText(impl_->Game) + QStringLiteral(" ORDER BY rowid");
    if (sqlite3* db = impl_->Reader->Handle()) {
        QList<Drawing> drawings;
        // Sized once: growing a list of tens of thousands of drawings step by step costs more
        // than reading them.
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM GameData", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            drawings.reserve(qsizetype(sqlite3_column_int64(statement, 0)));
        sqlite3_finalize(statement);
        statement = nullptr;
        int rc = sqlite3_prepare_v2(db, select.toUtf8().constData(), -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
                drawings << ToDrawing(impl_->Game, StatementRow{statement});
        }
        // Finalised at once: an open read would keep every writer out.
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) {
            const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                                  QString::number(rc));
            return StoreResult<QList<Drawing>>::Failure(
                QStringLiteral("%1: %2.").arg(failure, Reason(error)));
        }
        return StoreResult<QList<Drawing>>::Success(std::move(drawings));
    }
    QSqlQuery query(impl_->Reader->Database());
    query.setForwardOnly(true);
    if (!query.prepare(select))
        return StoreResult<QList<Drawing>>::Failure(
            QStringLiteral("%1: %2.").arg(failure, Reason(query.lastError())));
    return Collect(impl_->Game, query, failure);
}

StoreResult<std::optional<Drawing>> HistoryStore::FindByDate(const QDate& date, const QString& instance) {
    using Result = StoreResult<std::optional<Drawing>>;
    QString error;
    const auto connection = impl_->OpenExisting(&error);
    if (!connection)
        return Result::Failure(error);
    QSqlQuery query(connection->Database());
    query.setForwardOnly(true);
    QString text = SelectText(impl_->Game) + QStringLiteral(" WHERE GameDate = ?");
    // The original engine compared text without regard to case; so does this lookup.
    if (!instance.isEmpty())
        text += QStringLiteral(" AND Instance = ? COLLATE NOCASE");
    text += QStringLiteral(" ORDER BY rowid LIMIT 1");
    const QString failure = QStringLiteral("The drawing history could not be searched");
    if (!query.prepare(text))
        return Result::Failure(QStringLiteral("%1: %2.").arg(failure, Reason(query.lastError())));
    query.addBindValue(date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant());
    if (!instance.isEmpty())
        query.addBindValue(instance);
    const auto found = Collect(impl_->Game, query, failure);
    if (!found.Ok())
        return Result::Failure(found.Error);
    if (found.Value->isEmpty())
        return Result::Success(std::nullopt);
    return Result::Success(found.Value->first());
}

StoreResult<QList<Drawing>> HistoryStore::FindByStrNum(const QString& strNum) {
    QString error;
    const auto connection = impl_->OpenExisting(&error);
    if (!connection)
        return StoreResult<QList<Drawing>>::Failure(error);
    QSqlQuery query(connection->Database());
    query.setForwardOnly(true);
    const QString failure = QStringLiteral("The drawing history could not be searched");
    if (!query.prepare(SelectText(impl_->Game) +
                       QStringLiteral(" WHERE StrNum = ? ORDER BY GameDate, rowid")))
        return StoreResult<QList<Drawing>>::Failure(
            QStringLiteral("%1: %2.").arg(failure, Reason(query.lastError())));
    query.addBindValue(strNum);
    return Collect(impl_->Game, query, failure);
}

StoreResult<StoreDone> HistoryStore::Append(const Drawing& drawing) {
    return AppendAll({drawing});
}

StoreResult<StoreDone> HistoryStore::AppendAll(const QList<Drawing>& drawings) {
    using Result = StoreResult<StoreDone>;
    if (drawings.isEmpty())
        return Result::Success(StoreDone{});
    const AppendTexts texts(drawings.size());
    QString error;
    QString path;
    const auto writer = impl_->OpenExisting(&error, &path);
    if (!writer)
        return Result::Failure(error + texts.NotAdded());
    QSqlDatabase& db = writer->Database();

    // The write lock comes first, so that the backup is exactly the store these drawings extend.
    {
        QSqlQuery lock(db);
        if (!lock.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return Result::Failure(texts.CouldNotAdd(path, Reason(lock.lastError())));
    }
    // Every failure from here on undoes the transaction; `insert` is finished first, because an
    // active statement would keep the rollback from ending it.
    QSqlQuery insert(db);
    const auto fail = [&](const QString& message) {
        insert.finish();
        RollBack(db);
        return Result::Failure(message);
    };
    // Prepared before the backup, so that a file that cannot take the rows keeps its old backup.
    if (!insert.prepare(InsertText(impl_->Game)))
        return fail(texts.CouldNotAdd(path, Reason(insert.lastError())));

    std::unique_ptr<PendingBackup> backup;
    if (impl_->Game.HasBackup()) {
        // Read through a second connection: SQLite will not back up from the one holding the lock.
        const StoreConnection source(path, false, impl_->BusyTimeoutMs);
        if (!source.IsOpen())
            return fail(texts.NoBackup(BackupPath(), Reason(source.OpenError())));
        backup = std::make_unique<PendingBackup>(source.Handle(), BackupPath());
        if (!backup->Error().isEmpty())
            return fail(texts.NoBackup(BackupPath(), backup->Error()));
    }

    for (qsizetype n = 0; n < drawings.size(); ++n) {
        const QVariantList values = RowValues(impl_->Game, drawings[n]);
        for (qsizetype i = 0; i < values.size(); ++i)
            insert.bindValue(int(i), values[i]);
        if (!insert.exec()) {
            const QString reason = Reason(insert.lastError());
            // Which one of a long list the store refused, so that it can be found and mended.
            return fail(texts.CouldNotAdd(
                path, texts.Several
                          ? QStringLiteral("drawing %1 of %2: %3").arg(n + 1).arg(drawings.size()).arg(reason)
                          : reason));
        }
    }
    insert.finish();

    // Put in place only now, so that a drawing the store refused leaves the old backup. From
    // here a failed commit leaves the store as it was and a backup that is a copy of it.
    if (backup) {
        const QString placed = backup->Place();
        if (!placed.isEmpty())
            return fail(texts.NoBackup(BackupPath(), placed));
    }
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError commitError = commit.lastError();
        commit.finish();
        return fail(texts.CouldNotAdd(path, Reason(commitError)));
    }
    return Result::Success(StoreDone{});
}

} // namespace numora
