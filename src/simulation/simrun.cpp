#include "simulation/simrun.h"

#include "simulation/simbatch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace numora {

struct SimulationRun::Worker {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopRequested = false;
    int holds = 0;
    bool held = false;
    std::atomic<bool> ended{false};
    std::thread thread;

    // Asks the loop to end and waits for it: a worker never outlives its owner.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopRequested = true;
        }
        changed.notify_all();
        if (thread.joinable())
            thread.join();
    }
};

SimulationRun::SimulationRun(const SimShape& shape, qint32 limit, bool limitEveryDrawing, std::uint64_t seed)
    : shape_(shape), limit_(limit), limitEveryDrawing_(limitEveryDrawing), random_(seed),
      tallies_(MakeTallies(shape)) {}

SimulationRun::~SimulationRun() = default;

int SimulationRun::NextBatch() const {
    const qint32 count = tallies_.Count;
    int batch = SimBatchSize - int(count % SimBatchSize);
    if (limitEveryDrawing_ && count < limit_)
        batch = int(std::min<qint64>(batch, qint64(limit_) - count));
    return batch;
}

bool SimulationRun::AtLimit() const {
    const qint32 count = tallies_.Count;
    if (limitEveryDrawing_)
        return count >= limit_;
    return count % SimBatchSize == 0 && count >= limit_;
}

void SimulationRun::Draw(Worker& worker) {
    for (;;) {
        DrawBatch(shape_, random_, tallies_, NextBatch());
        published_.store(tallies_.Count, std::memory_order_release);
        if (AtLimit()) {
            limitHit_.store(true, std::memory_order_release);
            break;
        }
        std::unique_lock lock(worker.mutex);
        if (worker.holds > 0 && !worker.stopRequested) {
            worker.held = true;
            worker.changed.notify_all();
            worker.changed.wait(lock, [&] { return worker.holds == 0 || worker.stopRequested; });
            worker.held = false;
        }
        if (worker.stopRequested)
            break;
    }
    std::lock_guard lock(worker.mutex);
    worker.ended.store(true, std::memory_order_release);
    worker.changed.notify_all();
}

void SimulationRun::Start(bool holdAtFirstBoundary) {
    if (worker_ && !worker_->ended.load(std::memory_order_acquire))
        return;
    worker_.reset();
    limitHit_.store(false);
    worker_ = std::make_unique<Worker>();
    Worker* worker = worker_.get();
    worker->holds = holdAtFirstBoundary ? 1 : 0;
    worker->thread = std::thread([this, worker] { Draw(*worker); });
}

SimStop SimulationRun::Stop() {
    // Destroying the worker asks it to stop and joins it; after that the tallies are ours to read.
    worker_.reset();
    SimStop stop{tallies_, limitHit_.exchange(false)};
    return stop;
}

void SimulationRun::Reset() {
    if (worker_)
        Stop();
    tallies_.Clear();
    published_.store(0, std::memory_order_release);
}

void SimulationRun::Pause() {
    if (!worker_)
        return;
    std::unique_lock lock(worker_->mutex);
    ++worker_->holds;
    Worker* worker = worker_.get();
    worker->changed.wait(lock, [worker] { return worker->held || worker->ended.load(); });
}

void SimulationRun::Resume() {
    if (!worker_)
        return;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->holds = std::max(0, worker_->holds - 1);
    }
    worker_->changed.notify_all();
}

bool SimulationRun::Drawing() const {
    return worker_ && !worker_->ended.load(std::memory_order_acquire);
}

bool SimulationRun::LimitReached() const {
    return limitHit_.load(std::memory_order_acquire);
}

void SimulationRun::SetCountForTest(qint32 count) {
    if (worker_)
        Stop();
    tallies_.Count = count;
    published_.store(count, std::memory_order_release);
}

} // namespace numora
