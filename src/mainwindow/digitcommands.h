#pragma once

#include "digitgame/digitgamestate.h"
#include "digitgame/digitlayout.h"
#include "jobs/progressrelay.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace numora {

class DigitPanel;
class MainWindow;
class ViewDetails;

// The history, details, Check #, Past Year, Overdue and print commands of a digit-game window. It
// holds the window's DigitGameState and only shows what the digit-game functions compute.
//
// Long sorts run straight through: the window is repainted before them but no events are
// processed, and every command passes the window's CommandGate, so no other command can run
// half-way through one of these.
class DigitCommands : public QObject {
    Q_OBJECT
public:
    explicit DigitCommands(MainWindow* window);

    DigitGameState& State() { return state_; }
    const DigitGameState& State() const { return state_; }

    void LoadDigitHistory();
    void ShowStraightDetails();
    void CheckNumber();
    void ShowPastYear();
    void ShowOverdue();
    void PrintTopStraights();

    // Shared with the simulator's Stop, which fills the same boxes and list.
    void SetDigitBoxes(const QStringList& texts);
    void ShowLines(const QStringList& lines);
    // Runs a long sort that moves the progress bar through `tick`, then hides the bar.
    void RunWithProgress(const std::function<void(const numora::SortProgressTick&)>& sort);
    // What a sort running on the worker reports: the steps taken so far, or a value for the bar.
    class SortFeed {
    public:
        // The Total of a post that sets the bar rather than counting steps.
        static constexpr qint64 BarValue = -1;
        explicit SortFeed(ProgressRelay& relay) : relay_(relay) {}
        SortProgressTick Tick() {
            return [this] { relay_.Post({++steps_, 0}); };
        }
        std::function<void(int)> Set() {
            return [this](int value) { relay_.Post({value, BarValue}); };
        }

    private:
        ProgressRelay& relay_;
        qint64 steps_ = 0; // the worker's own
    };
    // Runs `sort` on the window's worker thread while this one goes on repainting; what the sort
    // reports reaches the progress bar by the relay's signal.
    void SortAway(const std::function<void(SortFeed&)>& sort);
    // The simulator says whether a run goes on; History leaves Start alone then (Play 4).
    void SetSimulatorRunning(bool running) { simulatorRunning_ = running; }
    // A stopped run ends any progress a sort inside it was showing.
    void StopSortProgress() { sortProgressOn_ = false; }

private:
    void OnDrawingAppended();
    void FillHistoryList();
    void ClearDigitBoxes();
    // Shows the please-wait lines and paints the window once before a long sort.
    void ShowPleaseWait();
    void SortProgressTick(int steps = 1);
    void SetProgress(int value);
    void BuildOverdue();

    MainWindow* window_;
    DigitPanel* panel_;
    const DigitLayout& layout_;
    DigitGameState state_;
    QPointer<ViewDetails> details_;
    int progressPainted_ = 0;
    bool sortProgressOn_ = false;
    int sortProgressCount_ = 0;
    bool simulatorRunning_ = false;
};

} // namespace numora
