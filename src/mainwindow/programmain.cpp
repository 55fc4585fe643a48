#include "mainwindow/programmain.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/splashwindow.h"
#include "platform/realservices.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace numora {

int RunProgram(const ProgramProfile& profile, int argc, char** argv) {
    const GameDefinition& game = profile.Game;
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
