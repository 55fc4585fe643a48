// Wheel sizes against the best known: the generator runs on every row of the published tables of
// covering and lotto designs with the time budget of the row's class (10 s up to 20 numbers, 30 s
// above), every wheel is proven by the exhaustive check, and the table of size / best-known ratios
// with each class's median and largest is printed at the end. The exhaustive check of a 40-number
// "3 if 6" wheel and the hole count are timed against a plain walk over the same draws.
// usage: bench_wheels [--coverings FILE]... [--seconds S] [--scale F] [Google Benchmark options]
//   --coverings replaces the two tables by the files given; --seconds gives every row the same
//   budget; --scale multiplies the class budgets (short runs while tuning).

#include "wheels/wheelcheck.h"
#include "wheels/wheelholes.h"
#include "wheels/wheelsearch.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace numora;

namespace {

struct Row {
    QString Kind; // C covering, L lotto design
    WheelShape Shape;
    int BestKnown = 0;
};

struct Outcome {
    int Size = 0;
    bool Proven = false;
    double Seconds = 0;
    double Budget = 0;
};

std::map<std::string, Outcome>& Outcomes() {
    static std::map<std::string, Outcome> outcomes;
    return outcomes;
}

// kind,v,k,p,t,best_known_size,lower_bound,source
std::vector<Row> ReadRows(const QString& path) {
    QFile file(path);
    std::vector<Row> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return rows;
    }
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(','));
        if (fields.size() < 6)
            continue;
        rows.push_back({fields[0],
                        {fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()},
                        fields[5].toInt()});
    }
    return rows;
}

std::string RowName(const Row& row) {
    const WheelShape& s = row.Shape;
    const QString name =
        row.Kind == QLatin1String("L")
            ? QStringLiteral("L(%1,%2,%3,%4)").arg(s.Numbers).arg(s.TicketSize).arg(s.Drawn).arg(s.Matched)
            : QStringLiteral("C(%1,%2,%3)").arg(s.Numbers).arg(s.TicketSize).arg(s.Matched);
    return name.toStdString();
}

// The goals: up to 20 numbers a wheel has 10 s, above 20 numbers 30 s.
bool LargeClass(const Row& row) {
    return row.Shape.Numbers > 20;
}
double ClassSeconds(const Row& row) {
    return LargeClass(row) ? 30 : 10;
}

void BM_Wheel(benchmark::State& state, Row row, double seconds) {
    WheelSearchResult result;
    double elapsed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WheelSearchOptions options;
        options.Seconds = seconds;
        result = SearchWheel(row.Shape, options);
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const WheelProof proof = CheckWheel(row.Shape, result.Tickets);
    if (!proof.Holds) {
        state.SkipWithError("the wheel failed its exhaustive check");
        return;
    }
    const int size = int(result.Tickets.size());
    state.counters["size"] = size;
    state.counters["best_known"] = row.BestKnown;
    state.counters["ratio"] = double(size) / row.BestKnown;
    Outcomes()[RowName(row)] = {size, proof.Holds, elapsed, seconds};
}

// A 40-number "3 if 6" wheel to check: a short search's, made once.
const std::vector<PointSet>& FortyWheel() {
    static const std::vector<PointSet> wheel = [] {
        WheelSearchOptions options;
        options.Seed = 1;
        options.Seconds = 0.05;
        return SearchWheel({40, 6, 6, 3}, options).Tickets;
    }();
    return wheel;
}

// The reference: every one of the C(40, 6) drawn sets visited, with nothing done but a count.
void BM_WalkFortyDraws(benchmark::State& state) {
    for (auto _ : state) {
        std::uint64_t seen = 0;
        PointSet drawn = FirstPoints(6);
        for (std::uint64_t i = 0; i < Binomial(40, 6); ++i, drawn = NextSubset(drawn))
            seen += drawn & 1;
        benchmark::DoNotOptimize(seen);
    }
}

void BM_ProveFortyThreeIfSix(benchmark::State& state) {
    const std::vector<PointSet>& wheel = FortyWheel();
    for (auto _ : state) {
        const WheelProof proof = CheckWheel({40, 6, 6, 3}, wheel);
        if (!proof.Holds)
            state.SkipWithError("the wheel failed its exhaustive check");
        benchmark::DoNotOptimize(proof);
    }
}

void BM_HolesFortyThreeIfSix(benchmark::State& state) {
    std::vector<PointSet> wheel = FortyWheel();
    wheel.pop_back();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindHoles(40, 6, 3, wheel, 1000).Count);
}

void Summary(const char* title, const std::vector<double>& ratios, const char* goal) {
    if (ratios.empty())
        return;
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("%s: rows %zu  median ratio %.3f  largest %.3f  (goal: %s)\n", title, n, median,
                sorted.back(), goal);
}

} // namespace

int main(int argc, char** argv) {
    QStringList coverings;
    std::optional<double> seconds;
    double scale = 1;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--coverings") == 0 && i + 1 < argc)
            coverings << QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            scale = std::atof(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    if (coverings.isEmpty())
        coverings << QStringLiteral(NUMORA_COVERINGS_CSV) << QStringLiteral(NUMORA_COVERINGS_LARGE_CSV);
    std::vector<Row> rows;
    for (const QString& path : coverings) {
        const std::vector<Row> read = ReadRows(path);
        rows.insert(rows.end(), read.begin(), read.end());
    }
    if (rows.empty())
        return 2;
    benchmark::RegisterBenchmark("WalkFortyDraws", BM_WalkFortyDraws)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProveFortyThreeIfSix", BM_ProveFortyThreeIfSix)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HolesFortyThreeIfSix", BM_HolesFortyThreeIfSix)
        ->Unit(benchmark::kMillisecond);
    for (const Row& row : rows)
        benchmark::RegisterBenchmark(RowName(row).c_str(), BM_Wheel, row,
                                     seconds.value_or(ClassSeconds(row) * scale))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-16s %8s %10s %8s %9s %8s\n", "design", "size", "best-known", "ratio", "seconds",
                "budget");
    std::vector<double> small;
    std::vector<double> large;
    QStringList records;
    for (const Row& row : rows) {
        const auto found = Outcomes().find(RowName(row));
        if (found == Outcomes().end())
            continue;
        const double ratio = double(found->second.Size) / row.BestKnown;
        (LargeClass(row) ? large : small).push_back(ratio);
        if (found->second.Size <= row.BestKnown)
            records << QString::fromStdString(RowName(row)) +
                           (found->second.Size < row.BestKnown ? QStringLiteral(" (below)") : QString());
        std::printf("%-16s %8d %10d %8.3f %9.2f %8.1f\n", RowName(row).c_str(), found->second.Size,
                    row.BestKnown, ratio, found->second.Seconds, found->second.Budget);
    }
    if (small.empty() && large.empty())
        return 0;
    Summary("up to 20 numbers", small, "median <= 1.02, none above 1.10 with 10 s");
    Summary("21 to 40 numbers", large, "median <= 1.10, none above 1.25 with 30 s");
    std::printf("at or below the best known: %s\n",
                records.isEmpty() ? "none" : qPrintable(records.join(", ")));
    return 0;
}
