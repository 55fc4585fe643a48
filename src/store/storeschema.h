#pragma once

#include "core/gamedefinition.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

namespace numora {

// Where a game's store and backup files are, matched without regard to letter case.
// Whatever carries the store's name (exact case first): a file, a folder, a device or a link,
// even a dangling one, so that nothing is ever created beside or through it. Empty when there is
// nothing of that name.
QString FindStoreFile(const GameDefinition& game, const QDir& directory);
// Why what FindStoreFile found cannot be the store (a folder, a device, a link to nothing, a link
// another user made), or an empty text for a regular file or a link of the player's (or the
// administrator's) to one.
QString NotAStoreFile(const QString& path);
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
// with an unusable file; `error`, when given, receives the engine's error behind it, if any.
Schema Inspect(QSqlDatabase& db, const QStringList& columns, QString* problem, QSqlError* error = nullptr);
// Gives an empty database the table GameData with the columns of every game's store (Ball1 to
// Ball6, PowerBall, StrNum, Instance), and Ball7, Ball8 for a game that draws that many; the error
// is of type NoError when it worked.
QSqlError CreateGameTable(QSqlDatabase& db, const GameDefinition& game);

} // namespace numora
