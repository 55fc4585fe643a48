// Wheel sizes against the best known: the generator runs on every row of the published table of
// covering and lotto designs with its time budget, every wheel is proven by the exhaustive check,
// and the table of size / best-known ratios with their median and largest is printed at the end.
// usage: bench_wheels [--coverings FILE] [--seconds S] [Google Benchmark options]

#include "wheels/wheelcheck.h"
#include "wheels/wheelsearch.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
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
    Outcomes()[RowName(row)] = {size, proof.Holds, elapsed};
}

} // namespace

int main(int argc, char** argv) {
    QString coverings = QStringLiteral(NUMORA_COVERINGS_CSV);
    double seconds = 10;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--coverings") == 0 && i + 1 < argc)
            coverings = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    const std::vector<Row> rows = ReadRows(coverings);
    if (rows.empty())
        return 2;
    for (const Row& row : rows)
        benchmark::RegisterBenchmark(RowName(row).c_str(), BM_Wheel, row, seconds)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    int restCount = int(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-16s %8s %10s %8s %9s\n", "design", "size", "best-known", "ratio", "seconds");
    std::vector<double> ratios;
    for (const Row& row : rows) {
        const auto found = Outcomes().find(RowName(row));
        if (found == Outcomes().end())
            continue;
        const double ratio = double(found->second.Size) / row.BestKnown;
        ratios.push_back(ratio);
        std::printf("%-16s %8d %10d %8.3f %9.2f\n", RowName(row).c_str(), found->second.Size, row.BestKnown,
                    ratio, found->second.Seconds);
    }
    if (ratios.empty())
        return 1;
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("rows %zu  median ratio %.3f  largest %.3f  (goal: median <= 1.05, none above 1.25)\n", n,
                median, sorted.back());
    return 0;
}
