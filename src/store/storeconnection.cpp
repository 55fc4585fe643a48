#include "store/storeconnection.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QUrl>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

namespace numora {

namespace {
QString UniqueConnectionName() {
    static std::atomic<quint64> next{0};
    return QStringLiteral("numora-store-%1").arg(next.fetch_add(1));
}

// A URI lets us say "read and write, but never create"; plain paths always create. Percent
// encoding keeps a '?', '#' or '%' in a folder name from being read as part of the URI.
QString OpenUri(const QString& path, bool mayCreate) {
    const QString encoded =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return encoded + (mayCreate ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
}
} // namespace

StoreConnection::StoreConnection(const QString& path, bool mayCreate, int busyTimeoutMs)
    : name_(UniqueConnectionName()) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(OpenUri(path, mayCreate));
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db_.open())
        openError_ = db_.lastError();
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

int PrimaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : 0;
}

bool IsBusy(const QSqlError& error) {
    const int code = PrimaryCode(error);
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

QString Reason(const QSqlError& error) {
    QString plain;
    switch (PrimaryCode(error)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        plain = QStringLiteral("it is in use by another program; please try again in a moment");
        break;
    case SQLITE_NOTADB:
        plain = QStringLiteral("it is not a database file");
        break;
    case SQLITE_CORRUPT:
        plain = QStringLiteral("it is damaged");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        plain = QStringLiteral("it cannot be written to");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
        plain = QStringLiteral("it cannot be opened");
        break;
    case SQLITE_FULL:
        plain = QStringLiteral("the disk is full");
        break;
    case SQLITE_IOERR:
        plain = QStringLiteral("the disk could not be read or written");
        break;
    default:
        break;
    }
    const QString engine = error.text().trimmed();
    if (plain.isEmpty())
        return engine.isEmpty() ? QStringLiteral("an unknown error occurred") : engine;
    return engine.isEmpty() ? plain : QStringLiteral("%1 (%2)").arg(plain, engine);
}

} // namespace numora
