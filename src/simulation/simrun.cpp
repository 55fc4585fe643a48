#include "simulation/simrun.h"

#include "simulation/simbatch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace numora {

// The workers of one run and what they share. The requests and the held and ended counts are
// guarded by the mutex; `attention` mirrors "a stop or a hold is pending", so a worker need not
// take the lock between batches when nothing is asked of it.
struct SimulationRun::Crew {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopRequested = false;
    int holds = 0;
    int held = 0;
    int ended = 0;
    std::atomic<bool> attention{false};
    std::atomic<int> live{0};
    // The count up to which batches have been handed out, and the count the run ends at.
    std::atomic<qint64> claimed{0};
    qint64 end = 0;
    // Where the first batch ends: the first thousand, or the end if that comes first.
    qint64 firstBoundary = 0;
    std::vector<SimTallies> tallies; // one per worker, merged once all have stopped
    std::vector<std::thread> threads;

    // Asks every worker to end and waits for them: no worker outlives its owner.
    void Halt() {
        {
            std::lock_guard lock(mutex);
            stopRequested = true;
            attention.store(true, std::memory_order_release);
        }
        changed.notify_all();
        for (std::thread& thread : threads)
            if (thread.joinable())
                thread.join();
    }
    ~Crew() { Halt(); }
};

namespace {

int WorkersFor(int requested) {
    if (requested > 0)
        return requested;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void AddInto(std::vector<qint32>& into, const std::vector<qint32>& from) {
    for (std::size_t i = 0; i < from.size(); ++i)
        into[i] += from[i];
}

} // namespace

SimulationRun::SimulationRun(const SimShape& shape, qint32 limit, bool limitEveryDrawing, std::uint64_t seed,
                             int workers)
    : shape_(shape), limit_(limit), limitEveryDrawing_(limitEveryDrawing), tallies_(MakeTallies(shape)) {
    const int count = WorkersFor(workers);
    generators_.reserve(std::size_t(count));
    generators_.emplace_back(seed);
    // The other workers' seeds come from a generator of their own, so no two streams start alike.
    RandomGenerator seeder(~seed);
    for (int i = 1; i < count; ++i)
        generators_.emplace_back(seeder.Next());
}

SimulationRun::~SimulationRun() {
    crew_.reset();
}

int SimulationRun::ClaimBatch(Crew& crew, qint64& from) {
    from = crew.claimed.load(std::memory_order_relaxed);
    for (;;) {
        if (from >= crew.end)
            return 0;
        // Batches end on thousands, so whatever the workers have finished when they stop adds up
        // to a whole number of thousands; the last one ends exactly on the run's end.
        const qint64 batch = std::min<qint64>(SimBatchSize - from % SimBatchSize, crew.end - from);
        if (crew.claimed.compare_exchange_weak(from, from + batch, std::memory_order_relaxed))
            return int(batch);
    }
}

void SimulationRun::WaitForPublished(qint64 count) const {
    // Short: the batches before `count` are already being drawn by the other workers.
    while (published_.load(std::memory_order_acquire) < count)
        std::this_thread::yield();
}

void SimulationRun::Draw(Crew& crew, int index, bool drawFirstBatch) {
    RandomGenerator& random = generators_[std::size_t(index)];
    SimTallies& tallies = crew.tallies[std::size_t(index)];
    bool skipRequests = drawFirstBatch;
    bool firstClaim = true;
    for (;;) {
        if (!skipRequests && crew.attention.load(std::memory_order_acquire)) {
            std::unique_lock lock(crew.mutex);
            if (crew.holds > 0 && !crew.stopRequested) {
                ++crew.held;
                crew.changed.notify_all();
                crew.changed.wait(lock, [&] { return crew.holds == 0 || crew.stopRequested; });
                --crew.held;
            }
            if (crew.stopRequested)
                break;
        }
        // A run started between thousands (only the test seam does that) lets worker 0 reach the
        // first thousand before the others draw, so the count then moves in whole thousands.
        if (firstClaim && !drawFirstBatch)
            WaitForPublished(crew.firstBoundary);
        firstClaim = false;
        skipRequests = false;
        qint64 from = 0;
        const int batch = ClaimBatch(crew, from);
        if (batch == 0)
            break;
        DrawBatch(shape_, random, tallies, batch);
        // A batch ending between thousands is bonusball's last drawing at the limit: it is counted
        // only after every thousand before it, so the count never leaves the thousands early.
        if ((from + batch) % SimBatchSize != 0)
            WaitForPublished(from);
        published_.fetch_add(batch, std::memory_order_acq_rel);
    }
    {
        std::lock_guard lock(crew.mutex);
        ++crew.ended;
    }
    crew.changed.notify_all();
    // The last worker to end tells whether the run used up its budget: every batch handed out has
    // been drawn by then.
    if (crew.live.fetch_sub(1, std::memory_order_acq_rel) == 1 &&
        published_.load(std::memory_order_acquire) >= crew.end)
        limitHit_.store(true, std::memory_order_release);
}

void SimulationRun::Start(bool holdAtFirstBoundary) {
    if (Drawing())
        return;
    Join();
    limitHit_.store(false);
    const qint64 count = tallies_.Count;
    qint64 end = limit_;
    if (!limitEveryDrawing_)
        end = (end + SimBatchSize - 1) / SimBatchSize * SimBatchSize;
    // A run started at or past its end (only the test seam does that) still draws to the next
    // thousand, as it would have before looking at the limit.
    if (count >= end)
        end = count - count % SimBatchSize + SimBatchSize;

    crew_ = std::make_unique<Crew>();
    Crew* crew = crew_.get();
    crew->claimed.store(count);
    crew->end = end;
    crew->firstBoundary =
        count % SimBatchSize == 0 ? count : std::min(end, count - count % SimBatchSize + SimBatchSize);
    const int workers = WorkerCount();
    crew->tallies.assign(std::size_t(workers), MakeTallies(shape_));
    crew->holds = holdAtFirstBoundary ? 1 : 0;
    crew->attention.store(holdAtFirstBoundary);
    crew->live.store(workers);
    published_.store(count, std::memory_order_release);
    // Worker 0 draws its first batch before it looks at any request, so a run always gets at least
    // that far; the others look first, so a hold at the first boundary keeps them from drawing.
    for (int i = 0; i < workers; ++i)
        crew->threads.emplace_back([this, crew, i] { Draw(*crew, i, i == 0); });
}

void SimulationRun::Join() {
    if (!crew_)
        return;
    crew_->Halt();
    for (const SimTallies& drawn : crew_->tallies) {
        tallies_.Count += drawn.Count;
        AddInto(tallies_.Main, drawn.Main);
        AddInto(tallies_.Bonus, drawn.Bonus);
        AddInto(tallies_.Straights, drawn.Straights);
    }
    crew_.reset();
}

SimStop SimulationRun::Stop() {
    Join();
    return SimStop{tallies_, limitHit_.exchange(false)};
}

void SimulationRun::Reset() {
    Join();
    tallies_.Clear();
    published_.store(0, std::memory_order_release);
}

void SimulationRun::Pause() {
    if (!crew_)
        return;
    Crew* crew = crew_.get();
    const int workers = int(crew->threads.size());
    std::unique_lock lock(crew->mutex);
    ++crew->holds;
    crew->attention.store(true, std::memory_order_release);
    crew->changed.wait(lock, [crew, workers] { return crew->held + crew->ended == workers; });
}

void SimulationRun::Resume() {
    if (!crew_)
        return;
    Crew* crew = crew_.get();
    {
        std::lock_guard lock(crew->mutex);
        crew->holds = std::max(0, crew->holds - 1);
        crew->attention.store(crew->stopRequested || crew->holds > 0, std::memory_order_release);
    }
    crew->changed.notify_all();
}

bool SimulationRun::Drawing() const {
    return crew_ && crew_->live.load(std::memory_order_acquire) > 0;
}

bool SimulationRun::LimitReached() const {
    return limitHit_.load(std::memory_order_acquire);
}

void SimulationRun::SetCountForTest(qint32 count) {
    Join();
    tallies_.Count = count;
    published_.store(count, std::memory_order_release);
}

} // namespace numora
