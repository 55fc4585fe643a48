#pragma once

#include "core/gamedefinition.h"
#include "mainwindow/windowtexts.h"

#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace numora {

// The built-in artwork of a program: its icon and the picture of its game.
// The window shown while a program starts: the suite's name, the program's title, version and
// artwork. It asks for the main window after five seconds, or at once on a key press or a click,
// and then stays hidden until the program ends.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(const GameDefinition& game, const WindowTexts& texts, QWidget* parent = nullptr);

    // Centres and shows the window and starts the five-second wait.
    void Start();

    QFrame* Frame = nullptr;
    QLabel* GameLogo = nullptr;
    QLabel* SuiteNameLabel = nullptr;
    QLabel* AppNameLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* CopyrightLabel = nullptr;
    QLabel* CompanyLabel = nullptr;
    QLabel* ProgramIcon = nullptr;
    QTimer* WaitTimer = nullptr;

signals:
    // Time to show the main window; emitted once per Start().
    void MainWindowWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Finish();

    bool waiting_ = false;
    bool framePressed_ = false;
};

} // namespace numora
