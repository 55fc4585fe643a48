/*
 * Finds a game's store and backup files, judges whether a path may be used as a store, and builds
 * the SQL for the table GameData. GameColumns is the centre of the SQL half: SelectText and
 * InsertText take their columns and order from it, and its names are among those TableSchema
 * creates. Inspect tells an empty database from a usable or unusable one, and CreateGameTable
 * makes the table.
 */
#include "store/storeschema.h"

#include "core/filenames.h"
#include "store/storeconnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numora {

namespace {
// Every store of the six numbers' games has this table, whatever it draws; a game of more numbers
// gets its further ball columns after Ball6 when its table is made, so no store ever needs a
// column added to it later.
constexpr int BallColumnsOfEveryStore = 6;

// A game of three balls still gets Ball1 to Ball6, as max(6, 3) is 6; one of seven gets Ball7 too.
// PowerBall, StrNum and Instance are made for every game, used or not.
QString TableSchema(const GameDefinition& game) {
    QStringList columns{QStringLiteral("GameDate TEXT")};
    for (int i = 1; i <= std::max<int>(BallColumnsOfEveryStore, game.BallCount); ++i)
        columns << QStringLiteral("Ball%1 INTEGER").arg(i);
    columns << QStringLiteral("PowerBall INTEGER") << QStringLiteral("StrNum TEXT")
            << QStringLiteral("Instance TEXT");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS GameData (%1)").arg(columns.join(QStringLiteral(", ")));
}
} // namespace

// Returns an empty text when nothing has the name. The exact spelling wins over one that differs
// only in case, and folders and dangling links count as found, so that NotAStoreFile can say what
// is wrong with them.
QString FindStoreFile(const GameDefinition& game, const QDir& directory) {
    const QString name = game.StoreFileName();
    const QFileInfo exact(directory.filePath(name));
    if (exact.exists() || exact.isSymLink())
        return exact.filePath();
    const QStringList entries =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    }
    return {};
}

namespace {
// The owner of a link, when it is one.
std::optional<uid_t> LinkOwner(const QString& path) {
    // lstat describes the link itself; stat would follow it and give the owner of the target.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return std::nullopt;
    return status.st_uid;
}

// An account may have been deleted while its files remain, so the number stands in for a missing
// name.
QString UserName(uid_t uid) {
    if (const passwd* user = ::getpwuid(uid))
        return QString::fromLocal8Bit(user->pw_name);
    return QStringLiteral("user %1").arg(uid);
}
} // namespace

// An empty text means the path may be used. The link's owner is checked first because isFile
// follows links and would accept another user's link to a regular file. With a player of uid 1000,
// a link owned by 1001 is refused, while one owned by 1000 or 0 goes on to the checks below.
QString NotAStoreFile(const QString& path) {
    const QFileInfo info(path);
    // A link someone else planted in a shared folder would have us write through it to a file of
    // their choosing; the kernel's protected-symlinks rule refuses it the same way. A link the
    // player (or the administrator) made to keep the history elsewhere is followed.
    if (const std::optional<uid_t> owner = LinkOwner(path); owner && *owner != ::geteuid() && *owner != 0)
        return QStringLiteral(
                   "it is a link that another user (%1) made, and only links of your own or of the "
                   "administrator are followed")
            .arg(UserName(*owner));
    if (info.isFile())
        return {};
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("it is a link to a file that does not exist");
    return QStringLiteral("it is not a regular file");
}

// When no store exists yet, this gives the path where one would be created, so the result alone
// does not show that the file is there.
QString StorePathOf(const GameDefinition& game, const QDir& directory) {
    const QString found = FindStoreFile(game, directory);
    return found.isEmpty() ? directory.filePath(game.StoreFileName()) : found;
}

// An empty path means that the game keeps no backup.
QString BackupPathOf(const GameDefinition& game, const QDir& directory) {
    if (!game.HasBackup())
        return {};
    return PathIgnoringCase(directory, game.BackupFileName());
}

// Lists only the columns this game uses, in the order that values are bound and selected. Changing
// that order means changing whatever reads or binds by position.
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

QString SelectText(const GameDefinition& game) {
    return QStringList{QStringLiteral("SELECT"), GameColumns(game).join(QStringLiteral(", ")),
                       QStringLiteral("FROM GameData")}
        .join(QLatin1Char(' '));
}

// One question mark for each column, so the values bound must be as many and in the same order.
// Columns left out stay NULL, such as Ball4 to Ball6 in a game of three balls.
QString InsertText(const GameDefinition& game) {
    const QStringList columns = GameColumns(game);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO GameData (%1) VALUES (%2)")
        .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// `problem` must not be null, while `engineError` may be. Both are left alone for Empty and
// Usable, and `engineError` also when the database was read but its table does not fit.
Schema Inspect(QSqlDatabase& db, const QStringList& columns, QString* problem, QSqlError* engineError) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The first read of the file, so a lock or a file that is no database shows up here.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        *problem = Reason(query.lastError());
        if (engineError)
            *engineError = query.lastError();
        return Schema::Unusable;
    }
    if (query.value(0).toLongLong() == 0)
        return Schema::Empty;
    query.finish();
    if (!query.exec(QStringLiteral("SELECT name FROM pragma_table_info('GameData')"))) {
        *problem = Reason(query.lastError());
        if (engineError)
            *engineError = query.lastError();
        return Schema::Unusable;
    }
    QStringList present;
    while (query.next())
        present << query.value(0).toString();
    // Taken before finish(), which clears the query's error.
    const QSqlError error = query.lastError();
    query.finish();
    if (error.type() != QSqlError::NoError) {
        *problem = Reason(error);
        if (engineError)
            *engineError = error;
        return Schema::Unusable;
    }
    if (present.isEmpty()) {
        *problem = QStringLiteral("it has no table GameData");
        return Schema::Unusable;
    }
    QStringList missing;
    // SQLite ignores case in column names, so a column spelled "gamedate" serves as well. Further
    // columns are no obstacle.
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

// A table that exists already is left as it is and counts as success; the returned error then has
// the type NoError.
QSqlError CreateGameTable(QSqlDatabase& db, const GameDefinition& game) {
    QSqlQuery create(db);
    if (!create.exec(TableSchema(game)))
        return create.lastError();
    create.finish();
    return {};
}

} // namespace numora
