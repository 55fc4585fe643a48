// Drawing speed of the simulators against the bound the generator sets: raw fractions per second
// divided by the fractions one drawing uses (about 6.2 for bonusball, 4 for Play 4).
#include "programs/profiles.h"
#include "simulation/simbatch.h"
#include "simulation/simrun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace numora;

namespace {

using Clock = std::chrono::steady_clock;

// The generator in a tight loop: 24-bit fractions summed, state in registers.
double RawFractionsPerSecond() {
    static const double rate = [] {
        RandomGenerator g(1);
        constexpr std::int64_t n = std::int64_t(1) << 29;
        // Four sums keep the float adds off the generator's critical path.
        float a = 0, b = 0, c = 0, d = 0;
        const auto start = Clock::now();
        for (std::int64_t i = 0; i < n; i += 4) {
            a += g.NextFraction();
            b += g.NextFraction();
            c += g.NextFraction();
            d += g.NextFraction();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(a + b + c + d);
        return double(n) / seconds;
    }();
    return rate;
}

struct Game {
    const ProgramProfile& profile;
    double fractionsPerDrawing;
};

Game Bonusball() {
    return {BonusballProfile(), 6.2};
}
Game Fourdigit() {
    return {FourdigitProfile(), 4.0};
}

void Report(benchmark::State& state, double drawings, double fractionsPerDrawing) {
    state.SetItemsProcessed(std::int64_t(drawings));
    state.counters["drawings_per_s"] = benchmark::Counter(drawings, benchmark::Counter::kIsRate);
    state.counters["bound_per_s"] = RawFractionsPerSecond() / fractionsPerDrawing;
}

void BM_RawFractions(benchmark::State& state) {
    RandomGenerator g(7);
    float a = 0, b = 0, c = 0, d = 0;
    for (auto _ : state) {
        RandomGenerator local = g;
        for (int i = 0; i < 1 << 20; i += 4) {
            a += local.NextFraction();
            b += local.NextFraction();
            c += local.NextFraction();
            d += local.NextFraction();
        }
        g = local;
    }
    benchmark::DoNotOptimize(a + b + c + d);
    state.SetItemsProcessed(state.iterations() * (1 << 20));
    state.counters["fractions_per_s"] =
        benchmark::Counter(double(state.iterations()) * (1 << 20), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawFractions);

void BatchBench(benchmark::State& state, const Game& game) {
    const SimShape shape = ShapeOf(game.profile.Game, game.profile.Digit);
    SimTallies tallies = MakeTallies(shape);
    RandomGenerator g(11);
    const auto start = Clock::now();
    for (auto _ : state) {
        DrawBatch(shape, g, tallies, SimBatchSize);
        if (tallies.Count > 2000000000)
            tallies.Clear();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double drawings = double(state.iterations()) * SimBatchSize;
    Report(state, drawings, game.fractionsPerDrawing);
    state.counters["ratio_to_bound"] =
        (drawings / seconds) / (RawFractionsPerSecond() / game.fractionsPerDrawing);
}

void BM_BatchBonusball(benchmark::State& state) {
    BatchBench(state, Bonusball());
}
void BM_BatchFourdigit(benchmark::State& state) {
    BatchBench(state, Fourdigit());
}
BENCHMARK(BM_BatchBonusball);
BENCHMARK(BM_BatchFourdigit);

// A real run: the controller starts its workers (the argument: how many, 0 for one per core), the
// caller waits as the window's timer would, and Stop ends it at a boundary. Reports the drawing
// rate over the run in total and per worker, and how long Stop took. The bound is one core's.
void RunBench(benchmark::State& state, const Game& game) {
    const SimulatorProfile& sim = game.profile.Simulator;
    double drawings = 0;
    double seconds = 0;
    double worstStopMs = 0;
    int workers = 1;
    for (auto _ : state) {
        SimulationRun run(ShapeOf(game.profile.Game, game.profile.Digit), sim.Limit, sim.LimitEveryDrawing, 3,
                          int(state.range(0)));
        workers = run.WorkerCount();
        const auto start = Clock::now();
        run.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto stopAsked = Clock::now();
        const SimStop stop = run.Stop();
        const auto stopped = Clock::now();
        drawings += stop.Tallies.Count;
        seconds += std::chrono::duration<double>(stopped - start).count();
        worstStopMs =
            std::max(worstStopMs, std::chrono::duration<double, std::milli>(stopped - stopAsked).count());
    }
    Report(state, drawings, game.fractionsPerDrawing);
    const double bound = RawFractionsPerSecond() / game.fractionsPerDrawing;
    state.counters["workers"] = workers;
    state.counters["per_worker_per_s"] = drawings / seconds / workers;
    state.counters["ratio_to_bound"] = (drawings / seconds) / bound;
    state.counters["per_worker_ratio"] = (drawings / seconds) / workers / bound;
    state.counters["stop_ms_worst"] = worstStopMs;
}

void BM_RunBonusball(benchmark::State& state) {
    RunBench(state, Bonusball());
}
void BM_RunFourdigit(benchmark::State& state) {
    RunBench(state, Fourdigit());
}
BENCHMARK(BM_RunBonusball)->Arg(1)->Arg(0)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunFourdigit)->Arg(1)->Arg(0)->Iterations(4)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
