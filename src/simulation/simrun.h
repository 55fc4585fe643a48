#pragma once

#include "core/random.h"
#include "simulation/simtallies.h"

#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <memory>

namespace numora {

// How a run ended when it was stopped.
struct SimStop {
    SimTallies Tallies; // one consistent set, taken after the worker stopped at a boundary
    bool LimitHit = false;
};

// One simulator run: its tallies and the worker thread that draws into them with a generator of
// its own. The worker draws batches of 1000 and looks at its stop and pause requests only between
// batches, so every stop falls on a 1000-drawing boundary (or on the limit). Nothing else touches
// the tallies while the worker is drawing; they are read only once it has stopped.
class SimulationRun {
public:
    SimulationRun(const SimShape& shape, qint32 limit, bool limitEveryDrawing, std::uint64_t seed);
    // Stops the worker at its next boundary and waits for it.
    ~SimulationRun();
    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    // Starts the worker from the current tallies; a run that is already going simply goes on.
    // Held at its first boundary, the worker waits there for a Resume: a Stop that arrives before
    // then ends the run after exactly its first batch, as a Stop pressed right after Start must.
    void Start(bool holdAtFirstBoundary = false);
    // Asks the worker to stop at its next boundary, waits for it and hands out the tallies.
    SimStop Stop();
    // Clears the tallies. Only between runs.
    void Reset();

    // Holds the worker at its next boundary until the matching Resume; returns once it is held
    // (or has ended). Holds nest: the worker goes on when every one has been resumed.
    void Pause();
    void Resume();

    // The worker is drawing or held by a pause, and has not ended at the limit.
    bool Drawing() const;
    // The worker has ended by itself at the limit and waits for Stop.
    bool LimitReached() const;
    // The count at the worker's last boundary.
    qint32 PublishedCount() const { return published_.load(std::memory_order_acquire); }

    // For tests only: the count the next run starts from, so the limit can be reached without
    // drawing two billion games. Only between runs.
    void SetCountForTest(qint32 count);

private:
    struct Worker;
    void Draw(Worker& worker);
    // How many drawings up to the next point where the worker looks at its requests or the limit.
    int NextBatch() const;
    bool AtLimit() const;

    SimShape shape_;
    qint32 limit_;
    bool limitEveryDrawing_;
    RandomGenerator random_; // used only by the worker while it runs
    SimTallies tallies_;     // likewise
    std::atomic<qint32> published_{0};
    std::atomic<bool> limitHit_{false};
    std::unique_ptr<Worker> worker_;
};

} // namespace numora
