#include "store/historystore.h"

#include "core/filenames.h"
#include "store/storebackup.h"
#include "store/storeconnection.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>

namespace numora {

namespace {
constexpr int DefaultBusyTimeoutMs = 5000;

const QString TableSchema = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, Ball3 INTEGER, "
    "Ball4 INTEGER, Ball5 INTEGER, Ball6 INTEGER, PowerBall INTEGER, StrNum TEXT, Instance TEXT)");

// The columns this game reads and writes; any others in the file are left alone.
QStringList GameColumns(const GameDefinition& game) {
    QStringList columns{QStringLiteral("GameDate")};
    for (int i = 1; i <= game.BallCount; ++i)
        columns << QStringLiteral("Ball%1").arg(i);
    if (game.HasBonusBall())
        columns << QStringLiteral("PowerBall");
    if (game.IsDigitGame())
        columns << QStringLiteral("StrNum") << QStringLiteral("Instance");
    return columns;
}

// Only column names from the game's own definition go into the text; every value is bound.
QString SelectText(const GameDefinition& game) {
    return QStringList{QStringLiteral("SELECT"), GameColumns(game).join(QStringLiteral(", ")),
                       QStringLiteral("FROM GameData")}
        .join(QLatin1Char(' '));
}

// A ball is read as a 16-bit whole number; anything else in the cell reads as no value, so a
// damaged row cannot pass for a real 0.
std::optional<int> WholeNumber(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    qint64 number = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = value.toLongLong();
        break;
    case QMetaType::Double: {
        const double real = value.toDouble();
        if (!std::isfinite(real) || real != std::floor(real) || std::fabs(real) > 1e9)
            return std::nullopt;
        number = static_cast<qint64>(real);
        break;
    }
    case QMetaType::QString: {
        bool ok = false;
        number = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        break;
    }
    default:
        return std::nullopt;
    }
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

QString Text(const QVariant& value) {
    return value.isNull() ? QString() : value.toString();
}

QDate IsoDate(const QVariant& value) {
    return value.isNull() ? QDate() : QDate::fromString(value.toString().trimmed(), Qt::ISODate);
}

// One row of a QSqlQuery, for the lookups.
struct QueryRow {
    const QSqlQuery& Query;
    QVariant Value(int column) const { return Query.value(column); }
    QDate Date(int column) const { return IsoDate(Query.value(column)); }
};

// One row read straight from SQLite. The history load reads every row of the table, and the
// generic query layer costs several times what the engine itself does there.
struct StatementRow {
    sqlite3_stmt* Statement;

    QVariant Value(int column) const {
        switch (sqlite3_column_type(Statement, column)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_column_int64(Statement, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(Statement, column));
        case SQLITE_TEXT:
            return QVariant(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(Statement, column)),
                                  sqlite3_column_bytes(Statement, column)));
        case SQLITE_NULL:
            return QVariant();
        default:
            return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(Statement, column)),
                                       sqlite3_column_bytes(Statement, column)));
        }
    }

    // The stored form yyyy-MM-dd is read without building a string; anything else takes the
    // general path, so both read every cell alike.
    QDate Date(int column) const {
        if (sqlite3_column_type(Statement, column) == SQLITE_TEXT &&
            sqlite3_column_bytes(Statement, column) == 10) {
            const auto* t = sqlite3_column_text(Statement, column);
            auto digits = [t](int from, int count) {
                int n = 0;
                for (int i = from; i < from + count; ++i) {
                    if (t[i] < '0' || t[i] > '9')
                        return -1;
                    n = n * 10 + (t[i] - '0');
                }
                return n;
            };
            const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            if (t[4] == '-' && t[7] == '-' && y >= 0 && m >= 0 && d >= 0)
                return QDate(y, m, d);
        }
        return IsoDate(Value(column));
    }
};

template <class Row> Drawing ToDrawing(const GameDefinition& game, const Row& row) {
    Drawing drawing;
    int column = 0;
    drawing.GameDate = row.Date(column++);
    for (int i = 0; i < game.BallCount && i < int(drawing.Ball.size()); ++i)
        drawing.Ball[i] = WholeNumber(row.Value(column++));
    if (game.HasBonusBall())
        drawing.PowerBall = WholeNumber(row.Value(column++));
    if (game.IsDigitGame()) {
        drawing.StrNum = Text(row.Value(column++));
        drawing.Instance = Text(row.Value(column++));
    }
    return drawing;
}

// Runs a prepared or plain query and collects its drawings; the query is finished before it
// returns, because a SELECT left open would keep every writer out.
StoreResult<QList<Drawing>> Collect(const GameDefinition& game, QSqlQuery& query, const QString& failure) {
    QList<Drawing> drawings;
    if (query.exec()) {
        while (query.next())
            drawings << ToDrawing(game, QueryRow{query});
    }
    const QSqlError error = query.lastError();
    query.finish();
    if (error.type() != QSqlError::NoError)
        return StoreResult<QList<Drawing>>::Failure(QStringLiteral("%1: %2.").arg(failure, Reason(error)));
    return StoreResult<QList<Drawing>>::Success(std::move(drawings));
}

QString Quoted(const QString& path) {
    return QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName());
}

QString Folder(const QDir& dir) {
    return QDir::toNativeSeparators(dir.absolutePath());
}

enum class Schema { Usable, Empty, Unusable };

// Tells a store apart from a file that merely carries its name; only an empty database may be
// given the table, so nothing of the player's is ever overwritten.
Schema Inspect(QSqlDatabase& db, const QStringList& columns, QString* problem) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        *problem = Reason(query.lastError());
        return Schema::Unusable;
    }
    if (query.value(0).toLongLong() == 0)
        return Schema::Empty;
    query.finish();
    if (!query.exec(QStringLiteral("SELECT name FROM pragma_table_info('GameData')"))) {
        *problem = Reason(query.lastError());
        return Schema::Unusable;
    }
    QStringList present;
    while (query.next())
        present << query.value(0).toString();
    const QSqlError error = query.lastError();
    query.finish();
    if (error.type() != QSqlError::NoError) {
        *problem = Reason(error);
        return Schema::Unusable;
    }
    if (present.isEmpty()) {
        *problem = QStringLiteral("it has no table GameData");
        return Schema::Unusable;
    }
    QStringList missing;
    for (const QString& column : columns) {
        if (!present.contains(column, Qt::CaseInsensitive))
            missing << column;
    }
    if (!missing.isEmpty()) {
        *problem = QStringLiteral("its table GameData lacks the column%1 %2")
                       .arg(missing.size() > 1 ? QStringLiteral("s") : QString(),
                            missing.join(QStringLiteral(", ")));
        return Schema::Unusable;
    }
    return Schema::Usable;
}

void RollBack(QSqlDatabase& db) {
    QSqlQuery query(db);
    query.exec(QStringLiteral("ROLLBACK"));
}
} // namespace

struct HistoryStore::Impl {
    GameDefinition Game;
    QDir Directory;
    int BusyTimeoutMs = DefaultBusyTimeoutMs;
    std::unique_ptr<StoreConnection> Reader; // the main window's read connection
    QString Message;
    bool OpenFailed = false;

    // A connection to the existing store for one operation; never creates the file.
    std::unique_ptr<StoreConnection> OpenExisting(QString* error, QString* foundPath = nullptr) const {
        const QString path = FindFileIgnoringCase(Directory, Game.StoreFileName());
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
    : impl_(new Impl{game, std::move(directory), DefaultBusyTimeoutMs, nullptr, {}, false}) {}

HistoryStore::~HistoryStore() {
    delete impl_;
}

StoreOpening HistoryStore::Open() {
    impl_->Reader.reset();
    impl_->Message.clear();
    impl_->OpenFailed = false;
    const QString name = impl_->Game.StoreFileName();
    QString path = FindFileIgnoringCase(impl_->Directory, name);
    const bool existed = !path.isEmpty();
    if (!existed)
        path = impl_->Directory.filePath(name);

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
        QSqlQuery create(connection->Database());
        if (!create.exec(TableSchema))
            return impl_->Fail(QStringLiteral("A new drawing history %1 could not be created: %2.")
                                   .arg(Quoted(path), Reason(create.lastError())));
        create.finish();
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
    return PathIgnoringCase(impl_->Directory, impl_->Game.StoreFileName());
}

QString HistoryStore::BackupPath() const {
    if (!impl_->Game.HasBackup())
        return {};
    return PathIgnoringCase(impl_->Directory, impl_->Game.BackupFileName());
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
    using Result = StoreResult<StoreDone>;
    QString error;
    QString path;
    const auto writer = impl_->OpenExisting(&error, &path);
    if (!writer)
        return Result::Failure(error + QStringLiteral(" The drawing was not added."));
    const QString notAdded = QStringLiteral("The drawing could not be added to %1: %2. Nothing was changed.");
    QSqlDatabase& db = writer->Database();

    // The write lock comes first, so that the backup is exactly the store this append extends.
    {
        QSqlQuery lock(db);
        if (!lock.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return Result::Failure(notAdded.arg(Quoted(path), Reason(lock.lastError())));
    }
    const QStringList columns = GameColumns(impl_->Game);
    QSqlQuery insert(db);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // Prepared before the backup, so that a file that cannot take the row keeps its old backup.
    if (!insert.prepare(QStringLiteral("INSERT INTO GameData (%1) VALUES (%2)")
                            .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))))) {
        const QSqlError prepareError = insert.lastError();
        insert.finish();
        RollBack(db);
        return Result::Failure(notAdded.arg(Quoted(path), Reason(prepareError)));
    }
    if (impl_->Game.HasBackup()) {
        // Read through a second connection: SQLite will not back up from the one holding the lock.
        QString backupError;
        {
            const StoreConnection source(path, false, impl_->BusyTimeoutMs);
            backupError =
                source.IsOpen() ? WriteBackup(source.Handle(), BackupPath()) : Reason(source.OpenError());
        }
        if (!backupError.isEmpty()) {
            RollBack(db);
            return Result::Failure(
                QStringLiteral("The backup copy %1 could not be made (%2), so the drawing was not added.")
                    .arg(Quoted(BackupPath()), backupError));
        }
    }

    insert.addBindValue(drawing.GameDate.isValid() ? QVariant(drawing.GameDate.toString(Qt::ISODate))
                                                   : QVariant());
    for (int i = 0; i < impl_->Game.BallCount && i < int(drawing.Ball.size()); ++i)
        insert.addBindValue(drawing.Ball[i] ? QVariant(*drawing.Ball[i]) : QVariant());
    if (impl_->Game.HasBonusBall())
        insert.addBindValue(drawing.PowerBall ? QVariant(*drawing.PowerBall) : QVariant());
    if (impl_->Game.IsDigitGame()) {
        insert.addBindValue(drawing.StrNum);
        insert.addBindValue(drawing.Instance);
    }
    if (!insert.exec()) {
        const QSqlError insertError = insert.lastError();
        insert.finish();
        RollBack(db);
        return Result::Failure(notAdded.arg(Quoted(path), Reason(insertError)));
    }
    insert.finish();
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError commitError = commit.lastError();
        RollBack(db);
        return Result::Failure(notAdded.arg(Quoted(path), Reason(commitError)));
    }
    return Result::Success(StoreDone{});
}

} // namespace numora
