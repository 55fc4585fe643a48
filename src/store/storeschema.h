#pragma once

#include "core/gamedefinition.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace numora {

// Where a game's store and backup files are, matched without regard to letter case.
// The existing store file, empty when there is none.
QString FindStoreFile(const GameDefinition& game, const QDir& directory);
// The path of the store or its backup in the case it has on disk, or as named when there is none.
QString StorePathOf(const GameDefinition& game, const QDir& directory);
QString BackupPathOf(const GameDefinition& game, const QDir& directory);

// The columns this game reads and writes, in the order of SelectText and InsertText; any others
// in the file are left alone.
QStringList GameColumns(const GameDefinition& game);
// Only column names from the game's own definition go into these texts; every value is bound.
QString SelectText(const GameDefinition& game);
QString InsertText(const GameDefinition& game);

enum class Schema { Usable, Empty, Unusable };

// Tells a store apart from a file that merely carries its name; only an empty database may be
// given the table, so nothing of the player's is ever overwritten. `problem` says what is wrong
// with an unusable file.
Schema Inspect(QSqlDatabase& db, const QStringList& columns, QString* problem);
// Gives an empty database the table GameData; the error is of type NoError when it worked.
QSqlError CreateGameTable(QSqlDatabase& db);

} // namespace numora
