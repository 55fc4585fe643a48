#pragma once

#include "core/gamedefinition.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace numora {

// A game described in a file: everything the suite needs to keep and study its drawings, its prize
// tables, colours and update sources among them, in the definition the compiled programs use.
struct GameFile {
    QString Path;
    GameDefinition Game;
};

// What is wrong with a game file, and where.
struct GameFileError {
    QString Path;
    int Line = 0; // 0: the file as a whole
    QString Problem;

    // "megamillions.toml: line 7: numbers = 0: a game draws at least 3 numbers".
    QString Text() const;
};

using GameFileReading = std::variant<GameFile, GameFileError>;

// Reads a game file. `key` is the game's short name ("megamillions"), the file's name without
// ".toml" when not given.
GameFileReading ReadGameFile(const QString& path);
GameFileReading ParseGameFile(const QByteArray& text, const QString& path, const QString& key);

// Two games never share a data file: the error when `file` names the data file of one of `others`
// (compared without regard to letter case, as the store finds its file), or none.
std::optional<GameFileError> SharedDataFile(const GameFile& file, const QList<const GameDefinition*>& others);

} // namespace numora
