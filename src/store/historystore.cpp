#include "store/historystore.h"

#include "store/storetexts.h"

#include "store/rowdecoding.h"
#include "store/storeappend.h"
#include "store/storecheck.h"
#include "store/storeconnection.h"
#include "store/storecorrect.h"
#include "store/storeschema.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <memory>
#include <optional>

namespace numora {

namespace {
// Long enough for another program's append (a lock is held for milliseconds), short enough that
// the window, which waits on its own thread, is not frozen for long by a program that keeps it.
constexpr int DefaultBusyTimeoutMs = 2000;

QString Folder(const QDir& dir) {
    return QDir::toNativeSeparators(dir.absolutePath());
}

// What SQLite tells a connection of the file's contents: the number changes whenever another
// connection has committed a change since this one last looked. None when it cannot be told (the
// store busy past the wait, an error); the read that follows then says why.
std::optional<qint64> DataVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    std::optional<qint64> version;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

} // namespace

struct HistoryStore::Impl {
    Impl(const GameDefinition& game, QDir directory) : Game(game), Directory(std::move(directory)) {}

    GameDefinition Game;
    QDir Directory;
    int BusyTimeoutMs = DefaultBusyTimeoutMs;
    std::unique_ptr<StoreConnection> Reader; // the main window's read connection
    QString Message;
    bool OpenFailed = false;
    // How many drawings the last read found: the next read is sized by it instead of counting
    // the rows in a pass of its own.
    qsizetype LastRead = 0;
    // The drawings of the last whole read and the data version they were read at: a ReadAll that
    // finds the store unchanged since hands them out again instead of reading every row anew.
    QList<Drawing> Kept;
    std::optional<qint64> KeptVersion;

    void ForgetKept() {
        Kept = {};
        KeptVersion.reset();
    }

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
        if (const QString notAFile = NotAStoreFile(path); !notAFile.isEmpty()) {
            *error = CouldNotOpenText(path, notAFile);
            return nullptr;
        }
        auto connection = std::make_unique<StoreConnection>(path, OpenMode::ReadWrite, BusyTimeoutMs);
        if (!connection->IsOpen()) {
            *error = CouldNotOpenText(path, Reason(connection->OpenError()));
            return nullptr;
        }
        return connection;
    }

    // The existing store file a change is written to, or empty with the reason in `error`, worded
    // as a lookup would word it so that opening and changing agree.
    QString WritablePath(QString* error) const {
        const QString path = FindStoreFile(Game, Directory);
        if (path.isEmpty() || !NotAStoreFile(path).isEmpty()) {
            OpenExisting(error);
            return {};
        }
        return path;
    }

    // `choose` picks from the stored rows; without one, `given` are appended and the rows are not
    // read at all (Enter Results on a long history would otherwise read it for nothing).
    StoreResult<StoreDone> Append(const AppendChooser& choose, const QList<Drawing>& given, bool several,
                                  const QString& backupPath) const {
        QString error;
        const QString path = FindStoreFile(Game, Directory);
        if (path.isEmpty() || !NotAStoreFile(path).isEmpty()) {
            // Worded as a lookup would word it, so that opening and appending agree.
            OpenExisting(&error);
            return StoreResult<StoreDone>::Failure(error +
                                                   (several ? QStringLiteral(" The drawings were not added.")
                                                            : QStringLiteral(" The drawing was not added.")));
        }
        const WriteTarget target{Game, path, backupPath, BusyTimeoutMs};
        return choose ? AppendChosenDrawings(target, choose, several) : AppendDrawings(target, given);
    }

    StoreOpening Fail(const QString& message) {
        Reader.reset();
        ForgetKept();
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
    impl_->ForgetKept();
    impl_->Message.clear();
    impl_->OpenFailed = false;
    QString path = FindStoreFile(impl_->Game, impl_->Directory);
    const bool existed = !path.isEmpty();
    if (!existed)
        path = impl_->Directory.filePath(impl_->Game.StoreFileName());
    // A folder, a device or a dangling link by the store's name is reported, never written through.
    if (const QString notAFile = existed ? NotAStoreFile(path) : QString(); !notAFile.isEmpty())
        return impl_->Fail(CouldNotOpenText(path, notAFile));

    auto connection = std::make_unique<StoreConnection>(
        path, existed ? OpenMode::ReadWrite : OpenMode::Create, impl_->BusyTimeoutMs);
    if (!connection->IsOpen())
        return impl_->Fail(CouldNotOpenText(path, Reason(connection->OpenError())));
    QString problem;
    QSqlError error;
    const Schema schema = Inspect(connection->Database(), GameColumns(impl_->Game), &problem, &error);
    if (schema == Schema::Unusable) {
        if (IsBusy(error))
            return impl_->Fail(BusyText(path));
        return impl_->Fail(
            QStringLiteral("The drawing history %1 cannot be used: %2. The file has been left as it is.")
                .arg(Quoted(path), problem));
    }
    if (schema == Schema::Usable) {
        // Said at once, rather than when a read or an append runs into the damaged page.
        const StoreHealth health = QuickCheck(connection->Handle());
        if (health.Is == StoreHealth::Unknown && IsBusyCode(health.Code))
            return impl_->Fail(BusyText(path));
        if (health.Is == StoreHealth::Damaged)
            return impl_->Fail(
                QStringLiteral("The drawing history %1 is damaged. The file has been left as it is.")
                    .arg(Quoted(path)) +
                DamagedNote(path, BackupPath()));
    }
    if (schema == Schema::Empty) {
        const QSqlError created = CreateGameTable(connection->Database(), impl_->Game);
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
    // Unchanged since the last read (by any program, this one's own writes included, as they go
    // through connections of their own): the drawings read then are the drawings now.
    const StoreResult<qsizetype> read = ReadRows([](const Drawing&) {}, true);
    if (!read.Ok())
        return StoreResult<QList<Drawing>>::Failure(read.Error);
    return StoreResult<QList<Drawing>>::Success(impl_->Kept);
}

StoreResult<qsizetype> HistoryStore::ReadEach(const std::function<void(const Drawing&)>& each) {
    return ReadRows(each, false);
}

StoreResult<qsizetype> HistoryStore::ReadRows(const std::function<void(const Drawing&)>& each,
                                              bool reuseKept) {
    // A store that was locked or damaged at start may have been freed or replaced since; the
    // player's next History press should not need a restart to find out.
    if (!impl_->Reader && impl_->OpenFailed)
        Open();
    if (!impl_->Reader) {
        return StoreResult<qsizetype>::Failure(
            impl_->Message.isEmpty() ? QStringLiteral("The drawing history has not been opened.")
                                     : impl_->Message);
    }
    impl_->Reader->RestartWait();
    const QString failure =
        QStringLiteral("The drawing history %1 could not be read").arg(Quoted(FilePath()));
    const QString select = SelectText(impl_->Game) + QStringLiteral(" ORDER BY rowid");
    if (sqlite3* db = impl_->Reader->Handle()) {
        // Asked before the rows: a change committed in between makes the kept drawings newer than
        // their version, and the next ReadAll reads again, which is only a little waste.
        // Both under the one wait for a busy store: a version that could not be told (the store
        // busy past the wait) leaves the read to fail at once and say why.
        const std::optional<qint64> version = DataVersion(db);
        if (reuseKept && version && version == impl_->KeptVersion)
            return StoreResult<qsizetype>::Success(impl_->Kept.size());
        impl_->ForgetKept();
        QList<Drawing>& kept = impl_->Kept;
        kept.reserve(impl_->LastRead + 64);
        qsizetype count = 0;
        // One drawing for every row: its cells are overwritten, so a row costs no allocation.
        Drawing drawing;
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, select.toUtf8().constData(), -1, &statement, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
                ReadInto(impl_->Game, StatementRow{statement}, drawing);
                each(drawing);
                kept << drawing;
                ++count;
            }
        }
        // Finalised at once: an open read would keep every writer out.
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) {
            impl_->ForgetKept();
            const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                                  QString::number(rc));
            // A page that went bad after the window opened: say where the last good copy is.
            const QString note =
                (rc & 0xff) == SQLITE_CORRUPT ? DamagedNote(FilePath(), BackupPath()) : QString();
            return StoreResult<qsizetype>::Failure(QStringLiteral("%1: %2.").arg(failure, Reason(error)) +
                                                   note);
        }
        impl_->LastRead = count;
        // Without a version the drawings are this read's answer, but never handed out again.
        impl_->KeptVersion = version;
        return StoreResult<qsizetype>::Success(count);
    }
    QSqlQuery query(impl_->Reader->Database());
    query.setForwardOnly(true);
    if (!query.prepare(select))
        return StoreResult<qsizetype>::Failure(
            QStringLiteral("%1: %2.").arg(failure, Reason(query.lastError())));
    const StoreResult<QList<Drawing>> collected = Collect(impl_->Game, query, failure);
    if (!collected.Ok())
        return StoreResult<qsizetype>::Failure(collected.Error);
    for (const Drawing& drawing : *collected.Value)
        each(drawing);
    impl_->ForgetKept();
    impl_->Kept = *collected.Value;
    return StoreResult<qsizetype>::Success(collected.Value->size());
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
    // Stores written by hand or by older tools may spell the instance in another case.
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
    if (drawings.isEmpty())
        return StoreResult<StoreDone>::Success(StoreDone{});
    return impl_->Append({}, drawings, drawings.size() > 1, BackupPath());
}

StoreResult<StoreDone> HistoryStore::AppendChosen(const AppendChooser& choose) {
    return impl_->Append(choose, {}, true, BackupPath());
}

StoreResult<StoreDone> HistoryStore::Replace(const Drawing& stored, const Drawing& corrected) {
    QString error;
    const QString path = impl_->WritablePath(&error);
    if (path.isEmpty())
        return StoreResult<StoreDone>::Failure(error + QStringLiteral(" Nothing was changed."));
    return ReplaceDrawing(WriteTarget{impl_->Game, path, BackupPath(), impl_->BusyTimeoutMs}, stored,
                          corrected);
}

StoreResult<StoreDone> HistoryStore::Remove(const Drawing& stored) {
    QString error;
    const QString path = impl_->WritablePath(&error);
    if (path.isEmpty())
        return StoreResult<StoreDone>::Failure(error + QStringLiteral(" Nothing was changed."));
    return RemoveDrawing(WriteTarget{impl_->Game, path, BackupPath(), impl_->BusyTimeoutMs}, stored);
}

} // namespace numora
