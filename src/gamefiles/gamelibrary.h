#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace numora {

// Where game files are looked for, first match wins: the player's own folder
// (~/.local/share/numora/games), then beside the program (a build tree), then the installation's.
QStringList GameFolders(const QString& programFolder);

struct FoundGame {
    QString Key;  // "megamillions"
    QString Path; // its file
};

// The game files of the folders, one a name (the first folder's wins), sorted by name.
QList<FoundGame> FindGames(const QStringList& folders);

} // namespace numora
