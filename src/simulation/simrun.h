#pragma once

#include "core/random.h"
#include "simulation/simtallies.h"

#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace numora {

// How a run ended when it was stopped.
struct SimStop {
    SimTallies Tallies; // one consistent set, taken after every worker stopped at a boundary
    bool LimitHit = false;
};

// One simulator run: its tallies and the worker threads that draw for it, one per core unless told
// otherwise. Each worker has a generator and tallies of its own and claims batches from one shared
// budget, so together they never draw past the limit. A worker looks at its stop and pause
// requests only between batches of 1000, so every stop falls on a 1000-drawing boundary (or on the
// limit). The workers' tallies are merged into the run's only after all of them have stopped.
class SimulationRun {
public:
    // `workers` 0 means one per core.
    SimulationRun(const SimShape& shape, qint32 limit, bool limitEveryDrawing, std::uint64_t seed,
                  int workers = 0);
    // Stops every worker at its next boundary and waits for them.
    ~SimulationRun();
    SimulationRun(const SimulationRun&) = delete;
    SimulationRun& operator=(const SimulationRun&) = delete;

    // Starts the workers from the current tallies; a run that is already going simply goes on.
    // Held at its first boundary, the run lets one worker draw one batch and then waits for a
    // Resume: a Stop that arrives before then ends the run after exactly its first batch, as a Stop
    // pressed right after Start must.
    void Start(bool holdAtFirstBoundary = false);
    // Asks the workers to stop at their next boundary, waits for them and hands out the tallies.
    SimStop Stop();
    // Clears the tallies. Only between runs.
    void Reset();

    // Holds every worker at its next boundary until the matching Resume; returns once all are held
    // (or have ended). Holds nest: the workers go on when every one has been resumed.
    void Pause();
    void Resume();

    // Some worker is drawing or held by a pause, and the run has not ended at the limit.
    bool Drawing() const;
    // The run has ended by itself at the limit and waits for Stop.
    bool LimitReached() const;
    // The count of drawings finished so far: after a Stop or Pause, the count at the boundary.
    qint32 PublishedCount() const { return qint32(published_.load(std::memory_order_acquire)); }

    int WorkerCount() const { return int(generators_.size()); }

    // For tests only: the count the next run starts from, so the limit can be reached without
    // drawing two billion games. Only between runs.
    void SetCountForTest(qint32 count);

private:
    struct Crew;
    void Draw(Crew& crew, int index, bool drawFirstBatch);
    // Claims the next batch from the shared budget: its size, 0 when the run has reached its end,
    // and where it starts.
    int ClaimBatch(Crew& crew, qint64& from);
    void WaitForPublished(qint64 count) const;
    // Stops and joins the workers, if any, and merges what they drew into the run's tallies.
    void Join();

    SimShape shape_;
    qint32 limit_;
    bool limitEveryDrawing_;
    std::vector<RandomGenerator> generators_; // one per worker, used only by it while it runs
    SimTallies tallies_;                      // the merged tallies; untouched while workers run
    std::atomic<qint64> published_{0};
    std::atomic<bool> limitHit_{false};
    std::unique_ptr<Crew> crew_;
};

} // namespace numora
