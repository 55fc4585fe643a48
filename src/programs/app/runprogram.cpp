#include "programs/app/runprogram.h"

#include "core/artwork.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/splashwindow.h"
#include "platform/clock.h"
#include "platform/realservices.h"
#include "programs/app/historycommandline.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>

namespace numora {

int RunProgram(const ProgramProfile& profile, int argc, char** argv) {
    const GameDefinition& game = profile.Game;
    {
        // Scripted import or export: no window, no display needed.
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (IsHistoryCommand(arguments)) {
            QCoreApplication app(argc, argv);
            QCoreApplication::setApplicationName(game.ExecutableName);
            QTextStream out(stdout);
            return RunHistoryCommand(profile, arguments, QDir::current(), SystemClock().Today(), out);
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(game.ExecutableName);
    QApplication::setApplicationDisplayName(game.AppTitle);
    QApplication::setWindowIcon(QIcon(ProgramIconPath(game)));

    RealServices services(game.AppTitle);
    SplashWindow splash(game, profile.Window);
    MainWindow* window = nullptr;
    QObject::connect(&splash, &SplashWindow::MainWindowWanted, &app, [&]() {
        window = new MainWindow(profile, services.All(), QDir::current());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->AdoptWindow(&splash);
        window->show();
    });
    splash.Start();
    return app.exec();
}

} // namespace numora
