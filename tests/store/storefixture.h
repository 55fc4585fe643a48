#pragma once

#include "core/drawing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;

// Plain SQLite access beside the store, to build fixtures and to see what the store really wrote.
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
QList<QVariantList> RawRows(const QString& path, const QString& sql);
QByteArray FileBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

numora::Drawing BallDrawing(const QDate& date, std::initializer_list<int> balls,
                            std::optional<int> powerBall = {});
numora::Drawing DigitDrawing(const QDate& date, std::initializer_list<int> digits, const QString& instance);
