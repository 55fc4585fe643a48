#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace numora {

class BallCommands;
class ChartsWindow;
class DigitCommands;
class MainWindow;
class SimulatorCommands;
struct PrintDocument;

// View > Charts...: opens the Charts window on the stored history once the history has been loaded,
// keeps it told about the simulator's last stopped run, and prints its pages through the window's
// print flow.
class ChartCommands : public QObject {
    Q_OBJECT
public:
    // One of `ball` and `digit` is given, as the window's family has.
    ChartCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit, SimulatorCommands* simulator);

    QAction* ChartsAction = nullptr;
    // The Charts window once it has been opened; null before.
    ChartsWindow* Charts() const;

public slots:
    void ShowCharts();

private:
    bool HistoryLoaded() const;
    void PassSimulation();
    void Print(const PrintDocument& document);

    MainWindow* window_;
    BallCommands* ball_;
    DigitCommands* digit_;
    SimulatorCommands* simulator_;
    QPointer<ChartsWindow> charts_;
};

} // namespace numora
