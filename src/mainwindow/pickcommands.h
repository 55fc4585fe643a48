#pragma once

#include "mainwindow/commandgate.h"
#include "mainwindow/pickreveal.h"

#include <QObject>

#include <functional>

class QPushButton;

namespace numora {

class BallCommands;
class DigitCommands;
class MainWindow;
class SimulatorCommands;
struct PickTexts;

// Quick Pick and Super Pick of either family. Each press draws its numbers with the window's
// generator, then hands them to a PickReveal that shows them one by one and lists them. A
// simulation run that is going is held at its next boundary for the pick's life.
class PickCommands : public QObject {
    Q_OBJECT
public:
    // One of `ball` and `digit` is given, as for the simulator commands.
    PickCommands(MainWindow* window, BallCommands* ball, DigitCommands* digit, SimulatorCommands* sim);

public slots:
    void QuickPick();
    void SuperPick();

signals:
    // A pick was revealed to its end and listed: its numbers (digits) in the order drawn, and its
    // bonus number, 0 when it has none.
    void PickShown(const QList<int>& numbers, int bonus);

private:
    void PickBalls(bool super);
    void DigitQuickPick();
    // Holds a run that is going; the returned call lets it go on again.
    std::function<void()> HoldRun();
    void Reveal(CommandGate::Pass pass, QList<RevealStep> steps, PickReveal::Done done);

    MainWindow* window_;
    BallCommands* ball_;
    DigitCommands* digit_;
    SimulatorCommands* sim_;
    const PickTexts& texts_;
};

} // namespace numora
