#pragma once

#include "simulation/simrun.h"
#include "simulation/simulatorprofile.h"

#include <QObject>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;

namespace numora {

class BallCommands;
class DigitCommands;
class MainWindow;

// Start, Stop and Continue of the simulator of either family. The drawings run on the run's worker
// thread; this class only shows: the counter label on a timer, and the results once a Stop has the
// worker's tallies. Each button press passes the window's CommandGate, but a run holds no pass while
// it draws, so the other commands stay usable during a run.
class SimulatorCommands : public QObject {
    Q_OBJECT
public:
    // One of `ball` and `digit` is given: the commands that own the views the results go into.
    SimulatorCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit);
    ~SimulatorCommands() override;

    // Set while a run goes on, in the programs that keep the flag (their picks read it).
    bool SimRunning() const { return simRunning_; }
    // A run has been started and not stopped yet, in every program.
    bool RunGoing() const { return going_; }

    // For the picks: hold the run at its next boundary, and let it go on afterwards. The counter
    // shows the count the run is held at.
    void PauseRun();
    void ResumeRun();

    // For tests only: the count the next run starts from (between runs only).
    void SetCountForTest(qint32 count);

    // The tallies of the last run that stopped; none before the first Stop and while a run goes on.
    const std::optional<SimTallies>& StoppedTallies() const { return stopped_; }

signals:
    // A run started or stopped, so StoppedTallies changed.
    void RunChanged();

public slots:
    void Start();
    void Stop();
    void Continue();

private:
    void RefreshCount();
    void EndRun();
    void SetSimRunning(bool running);
    void ShowBallResults(const SimTallies& tallies);
    void ShowDigitResults(const SimTallies& tallies);

    MainWindow* window_;
    BallCommands* ball_;
    DigitCommands* digit_;
    const SimulatorProfile& sim_;
    QPushButton* command1_;
    QPushButton* quit_;
    QPushButton* continue_;
    QPushButton* history_;
    QLabel* games_;
    QTimer* refresh_;
    std::unique_ptr<SimulationRun> run_;
    bool simStopped_ = false;
    bool simRunning_ = false;
    bool going_ = false;     // a run has been started and not yet stopped
    bool firstHold_ = false; // the worker waits at its first boundary for the window's next turn
    qint32 shownCount_ = 0;
    std::optional<SimTallies> stopped_;
};

} // namespace numora
