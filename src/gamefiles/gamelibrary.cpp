#include "gamefiles/gamelibrary.h"

#include "core/helppage.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace numora {

QStringList GameFolders(const QString& programFolder) {
    QStringList folders;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!own.isEmpty())
        folders << QDir(own).filePath(QStringLiteral("numora/games"));
    for (const QString& folder : HelpPageFolders(programFolder))
        folders << QDir(folder).filePath(QStringLiteral("games"));
    folders.removeDuplicates();
    return folders;
}

QList<FoundGame> FindGames(const QStringList& folders) {
    QList<FoundGame> games;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.toml")}, QDir::Files | QDir::Readable)) {
            const QString key = name.chopped(5);
            const bool known =
                std::any_of(games.begin(), games.end(), [&](const FoundGame& g) { return g.Key == key; });
            if (!known)
                games << FoundGame{key, dir.filePath(name)};
        }
    }
    std::sort(games.begin(), games.end(),
              [](const FoundGame& a, const FoundGame& b) { return a.Key < b.Key; });
    return games;
}

} // namespace numora
