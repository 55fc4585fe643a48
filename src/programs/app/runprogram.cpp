#include "programs/app/runprogram.h"

#include "core/artwork.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/splashwindow.h"
#include "mainwindow/updatecommands.h"
#include "platform/clock.h"
#include "platform/realservices.h"
#include "programs/app/commandline.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTextStream>

namespace numora {

int RunProgram(const ProgramProfile& profile, int argc, char** argv) {
    // The arguments stay bytes: a file name need not be valid UTF-8.
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return RunProgram(profile, argc, argv, arguments);
}

int RunProgram(const ProgramProfile& profile, int argc, char** argv, const QList<QByteArray>& arguments) {
    const GameDefinition& game = profile.Game;
    const QString version = QStringLiteral("%1.%2").arg(game.VersionMajor).arg(game.VersionMinor);
    if (!OpensWindow(arguments)) {
        // A command: no window, no display needed.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(game.ExecutableName);
        QCoreApplication::setApplicationVersion(version);
        QTextStream out(stdout);
        QTextStream err(stderr);
        QFile in;
        const bool hasInput = in.open(stdin, QIODevice::ReadOnly);
        return RunCommandLine(profile, arguments, QDir::current(), SystemClock().Today(),
                              CommandStreams{out, err, hasInput ? &in : nullptr});
    }
    QApplication app(argc, argv);
    return RunWindow(profile);
}

int RunWindow(const ProgramProfile& profile) {
    const GameDefinition& game = profile.Game;
    QApplication::setApplicationName(game.ExecutableName);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2").arg(game.VersionMajor).arg(game.VersionMinor));
    QApplication::setApplicationDisplayName(game.AppTitle);
    QApplication::setWindowIcon(QIcon(ProgramIconPath(game)));

    RealServices services(game.AppTitle);
    SplashWindow splash(game, profile.Window);
    MainWindow* window = nullptr;
    QObject::connect(&splash, &SplashWindow::MainWindowWanted, qApp, [&]() {
        window = new MainWindow(profile, services.All(), QDir::current());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->AdoptWindow(&splash);
        window->show();
        // The starter history or Update History for a new folder, else the check on start.
        window->Updates()->AfterStart(window->StoreCreated());
    });
    splash.Start();
    return QApplication::exec();
}

} // namespace numora
