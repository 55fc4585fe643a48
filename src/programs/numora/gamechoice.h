#pragma once

#include "gamefiles/gamefile.h"
#include "gamefiles/gamelibrary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace numora {

// What `numora`'s first arguments ask for: a game (by name or --game FILE) with the arguments that
// follow it, the list of games, or the game to be chosen in a window.
struct ChosenGame {
    QString Path;
    QList<QByteArray> Rest;
    bool ByPath = false; // --game FILE rather than a name
    QString Spelled;     // the file as given
};
struct ListGames {};
struct ChooseGame {};
struct GameChoiceError {
    QString Message; // for standard error
};
using GameChoice = std::variant<ChosenGame, ListGames, ChooseGame, GameChoiceError>;

GameChoice ChooseFromArguments(const QList<QByteArray>& arguments, const QStringList& folders);

// Reads the game file and checks that its data file is its own: not a compiled program's, nor
// another game file's in `folders`.
GameFileReading ReadCheckedGame(const QString& path, const QStringList& folders);

// How a player sees a game found in the folders, in the list and the chooser: its name and numbers
// ("Mega Millions — 5 of 70 + 1 of 25"), or why its file cannot be used.
QString GameLabel(const FoundGame& game, const QStringList& folders);

// "numora NAME [options] | numora --game FILE [options] | numora --list", and the games found.
QString NumoraUsage(const QStringList& folders);

} // namespace numora
