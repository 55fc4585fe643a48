#include "gamefiles/gamelibrary.h"
#include "programs/app/runprogram.h"
#include "programs/numora/gamechoice.h"
#include "programs/numora/gameprofile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextStream>

#include <cstdio>

using namespace numora;

namespace {
QString ProgramFolder(const char* argv0) {
    return QFileInfo(QFile::decodeName(argv0)).absolutePath();
}
} // namespace

// numora runs any game described in a game file, with every feature of the suite.
int main(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    const QStringList folders = GameFolders(ProgramFolder(argv[0]));
    const GameChoice choice = ChooseFromArguments(arguments, folders);
    QTextStream err(stderr);
    if (const auto* error = std::get_if<GameChoiceError>(&choice)) {
        err << error->Message << '\n';
        return 2;
    }
    if (std::holds_alternative<ListGames>(choice)) {
        QTextStream(stdout) << NumoraUsage(folders);
        return 0;
    }
    if (std::holds_alternative<ChooseGame>(choice)) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("numora"));
        QStringList names;
        const QList<FoundGame> games = FindGames(folders);
        for (const FoundGame& game : games) {
            const QString label = GameLabel(game, folders);
            // Two files may name the same game; their names tell them apart.
            names << (names.contains(label) ? QStringLiteral("%1 (%2)").arg(label, game.Key) : label);
        }
        if (names.isEmpty()) {
            QMessageBox::information(
                nullptr, QStringLiteral("numora"),
                QStringLiteral("No game file was found.\n\n%1").arg(NumoraUsage(folders)));
            return 2;
        }
        bool ok = false;
        const QString chosen = QInputDialog::getItem(nullptr, QStringLiteral("Numora"),
                                                     QStringLiteral("Choose a &game:"), names, 0, false, &ok);
        if (!ok)
            return 0;
        const GameFileReading reading = ReadCheckedGame(games[names.indexOf(chosen)].Path, folders);
        if (const auto* error = std::get_if<GameFileError>(&reading)) {
            QMessageBox::warning(nullptr, QStringLiteral("numora"), error->Text());
            return 2;
        }
        static const ProgramProfile profile = GameFileProfile(std::get<GameFile>(reading));
        return RunWindow(profile);
    }
    const auto& chosen = std::get<ChosenGame>(choice);
    // A bad game file is refused before any window opens.
    const GameFileReading reading = ReadCheckedGame(chosen.Path, folders);
    if (const auto* error = std::get_if<GameFileError>(&reading)) {
        err << "numora: " << error->Text() << '\n';
        return 2;
    }
    GameFile file = std::get<GameFile>(reading);
    if (chosen.ByPath)
        file.Game.CommandName = QStringLiteral("numora --game ") + chosen.Spelled;
    static const ProgramProfile profile = GameFileProfile(file);
    return RunProgram(profile, argc, argv, chosen.Rest);
}
