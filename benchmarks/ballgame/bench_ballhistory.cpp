// History load of the Powerball program on 32,767 stored drawings: the statistics and list texts
// alone, and the whole History press of a real main window (store read, build, display).

#include "ballgame/ballstatistics.h"
#include "ballgame/ballview.h"
#include "core/random.h"
#include "mainwindow/ballcommands.h"
#include "mainwindow/ballpanel.h"
#include "mainwindow/mainwindow.h"
#include "programs/definitions.h"
#include "programs/profiles.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/seedstore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace numora;

namespace {
constexpr int kDrawings = 32767;

Drawing RandomDrawing(RandomGenerator& random, QDate date) {
    QList<int> balls;
    while (balls.size() < 5) {
        const int n = random.InRange(1, 53);
        if (!balls.contains(n))
            balls << n;
    }
    return testing::BallDrawing(date, balls, random.InRange(1, 42));
}

QList<Drawing> History() {
    RandomGenerator random(20051);
    QList<Drawing> drawings;
    drawings.reserve(kDrawings);
    for (int i = 0; i < kDrawings; ++i)
        drawings << RandomDrawing(random, QDate(1997, 11, 1).addDays(i));
    return drawings;
}

// Writes the drawings in one append, so that the store is backed up once, not once a drawing.
bool WriteStore(const QString& dir, const QList<Drawing>& drawings) {
    return testing::SeedStore(BonusballDefinition(), QDir(dir), drawings).isEmpty();
}
} // namespace

static void BM_StatisticsAndListTexts(benchmark::State& state) {
    const QList<Drawing> drawings = History();
    const GameDefinition& game = BonusballDefinition();
    for (auto _ : state) {
        const BallStatistics stats = BuildBallStatistics(game, drawings, QDate(2100, 1, 1));
        const BallView view = HistoryView(game, BonusballProfile().Ball, stats);
        benchmark::DoNotOptimize(view.Rows.size());
    }
}
BENCHMARK(BM_StatisticsAndListTexts)->Unit(benchmark::kMillisecond);

static void BM_StoreReadAll(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteStore(dir.path(), History())) {
        state.SkipWithError("could not write the store");
        return;
    }
    HistoryStore store(BonusballDefinition(), QDir(dir.path()));
    store.Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadAll().Value->size());
}
BENCHMARK(BM_StoreReadAll)->Unit(benchmark::kMillisecond);

// Every press is a full rebuild: the window is told a drawing was appended before each one.
static void BM_HistoryPressInWindow(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteStore(dir.path(), History())) {
        state.SkipWithError("could not write the store");
        return;
    }
    testing::FakeServices services;
    MainWindow window(BonusballProfile(), services.All(), QDir(dir.path()));
    window.show();
    QApplication::processEvents();
    BallPanel* panel = window.Ball();
    for (auto _ : state) {
        emit window.DrawingAppended();
        panel->History->setEnabled(true);
        panel->History->click();
        QApplication::processEvents(); // the repaint of the refilled window
    }
    if (panel->Games->text() != QStringLiteral("History Games: %1").arg(kDrawings))
        state.SkipWithError(qPrintable(QStringLiteral("unexpected counter: ") + panel->Games->text()));
}
BENCHMARK(BM_HistoryPressInWindow)->Unit(benchmark::kMillisecond);

// A press without a new drawing: no reading, only the texts, the two lists and the repaint.
static void BM_HistoryShowAgainInWindow(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteStore(dir.path(), History())) {
        state.SkipWithError("could not write the store");
        return;
    }
    testing::FakeServices services;
    MainWindow window(BonusballProfile(), services.All(), QDir(dir.path()));
    window.show();
    BallPanel* panel = window.Ball();
    panel->History->click();
    QApplication::processEvents();
    for (auto _ : state) {
        panel->History->setEnabled(true);
        panel->History->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryShowAgainInWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
