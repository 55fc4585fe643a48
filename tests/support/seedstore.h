#pragma once

#include "core/drawing.h"
#include "core/gamedefinition.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QVariant>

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
QList<QVariantList> RawRows(const QString& path, const QString& sql);

} // namespace numora::testing
