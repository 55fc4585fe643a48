#include "programs/numora/gamechoice.h"

#include "gamefiles/gamelibrary.h"
#include "programs/definitions.h"

#include <QFile>
#include <QFileInfo>

namespace numora {

GameChoice ChooseFromArguments(const QList<QByteArray>& arguments, const QStringList& folders) {
    if (arguments.isEmpty())
        return ChooseGame{};
    const QByteArray& first = arguments.first();
    if (first == "--list" || first == "--help" || first == "-h")
        return ListGames{};
    if (first == "--game" || first.startsWith("--game=")) {
        const bool joined = first.startsWith("--game=");
        const QByteArray path = joined ? first.mid(7) : arguments.value(1);
        if (path.isEmpty())
            return GameChoiceError{QStringLiteral("numora: --game needs a game file")};
        return ChosenGame{QFile::decodeName(path), arguments.mid(joined ? 1 : 2), true,
                          QFile::decodeName(path)};
    }
    if (first.startsWith('-'))
        return GameChoiceError{
            QStringLiteral("numora: first name the game: numora NAME %1, or numora --game FILE %1")
                .arg(QString::fromLocal8Bit(first))};
    const QString key = QString::fromLocal8Bit(first);
    for (const FoundGame& game : FindGames(folders)) {
        if (game.Key == key)
            return ChosenGame{game.Path, arguments.mid(1), false, {}};
    }
    return GameChoiceError{
        QStringLiteral("numora: there is no game \"%1\"; numora --list shows the games").arg(key)};
}

GameFileReading ReadCheckedGame(const QString& path, const QStringList& folders) {
    GameFileReading reading = ReadGameFile(path);
    auto* file = std::get_if<GameFile>(&reading);
    if (!file)
        return reading;
    QList<const GameDefinition*> others{&BonusballDefinition(),  &FourdigitDefinition(),
                                        &ThreedigitDefinition(), &SixballDefinition(),
                                        &FiveballDefinition(),   &PowerballDefinition()};
    QList<GameFile> games;
    for (const FoundGame& found : FindGames(folders)) {
        if (QFileInfo(found.Path) == QFileInfo(path))
            continue;
        const GameFileReading other = ReadGameFile(found.Path);
        if (const auto* game = std::get_if<GameFile>(&other))
            games << *game;
    }
    for (const GameFile& other : games)
        others << &other.Game;
    if (std::optional<GameFileError> shared = SharedDataFile(*file, others))
        return *shared;
    return reading;
}

QString NumoraUsage(const QStringList& folders) {
    QString text =
        QStringLiteral("Usage: numora NAME [options]       a game found in the folders below\n"
                       "       numora --game FILE [options] the game described in FILE\n"
                       "       numora --list                this text\n"
                       "Without arguments numora lets you choose a game in a window. The options are\n"
                       "those of every program of the suite: numora NAME --help lists them.\n\nGames:\n");
    const QList<FoundGame> games = FindGames(folders);
    for (const FoundGame& game : games)
        text += QStringLiteral("  %1  (%2)\n").arg(game.Key, game.Path);
    if (games.isEmpty())
        text += QStringLiteral("  none yet\n");
    text += QStringLiteral("\nFolders looked in:\n");
    for (const QString& folder : folders)
        text += QStringLiteral("  %1\n").arg(folder);
    return text;
}

} // namespace numora
