#include "tests/store/storefixture.h"

#include <QFile>

#include <sqlite3.h>

RawConnection::RawConnection(const QString& path) {
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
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

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

numora::Drawing BallDrawing(const QDate& date, std::initializer_list<int> balls,
                            std::optional<int> powerBall) {
    numora::Drawing drawing;
    drawing.GameDate = date;
    int i = 0;
    for (int ball : balls)
        drawing.Ball[i++] = ball;
    drawing.PowerBall = powerBall;
    return drawing;
}

numora::Drawing DigitDrawing(const QDate& date, std::initializer_list<int> digits, const QString& instance) {
    numora::Drawing drawing;
    drawing.GameDate = date;
    int i = 0;
    for (int digit : digits) {
        drawing.Ball[i++] = digit;
        drawing.StrNum += QString::number(digit);
    }
    drawing.Instance = instance;
    return drawing;
}
