// The Play 4 History press on the largest history the list fill was made for: 32,767 drawings.
// "Counted" starts from drawings in memory; "FromStore/1" reads them from a SQLite store first.
// Both fill a real List1 (a QListWidget) with the lines.

#include "digitgame/digithistory.h"
#include "programs/definitions.h"
#include "programs/profiles.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace numora;

namespace {

constexpr int kDrawings = 32767;

QList<Drawing> RandomDrawings() {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> digit(0, 9);
    QList<Drawing> drawings;
    QDate date(1980, 1, 1);
    for (int i = 0; i < kDrawings; ++i) {
        QString digits;
        for (int p = 0; p < 4; ++p)
            digits += QString::number(digit(random));
        drawings << testing::DigitDrawing(date.addDays(i / 2), digits,
                                          i % 2 ? QStringLiteral("Evening") : QStringLiteral("MidDay"));
    }
    return drawings;
}

void LoadAndFill(const QList<Drawing>& drawings, QListWidget& list, benchmark::State& state) {
    const GameDefinition& game = FourdigitDefinition();
    DigitGameState digits;
    int ticks = 0;
    const auto tick = [&ticks] { ++ticks; };
    ReadDigitHistory(digits, game, FourdigitProfile().Digit, drawings, QDate(1995, 1, 1), tick);
    SortStraightFrequencyOrder(digits, game, tick);
    list.clear();
    list.addItems(HistoryListLines(digits, FourdigitProfile().Digit));
    benchmark::DoNotOptimize(ticks);
    if (list.count() != 113)
        state.SkipWithError("wrong number of lines");
}

void Counted(benchmark::State& state) {
    const QList<Drawing> drawings = RandomDrawings();
    QListWidget list;
    for (auto _ : state)
        LoadAndFill(drawings, list, state);
}
BENCHMARK(Counted)->Unit(benchmark::kMillisecond);

void FromStore(benchmark::State& state) {
    QTemporaryDir dir;
    const GameDefinition& game = FourdigitDefinition();
    // In one append; one by one would take minutes.
    if (const QString error = testing::SeedStore(game, QDir(dir.path()), RandomDrawings());
        !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    HistoryStore store(game, QDir(dir.path()));
    store.Open();
    QListWidget list;
    const bool fill = state.range(0) != 0;
    for (auto _ : state) {
        const StoreResult<QList<Drawing>> read = store.ReadAll();
        if (!read.Ok() || read.Value->size() != kDrawings) {
            state.SkipWithError("store not read");
            break;
        }
        if (fill)
            LoadAndFill(*read.Value, list, state);
    }
}
// Argument 0: the store read alone, to see what the read costs apart from the rest.
BENCHMARK(FromStore)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
