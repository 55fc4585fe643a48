// Opening the Charts window on 32,767 stored drawings, against the History press of the same window
// in the same run (the reference the figure is stated against): the whole path of each, store read
// included, in a real main window. Also the figures alone, without a window.

#include "core/random.h"
#include "mainwindow/chartcommands.h"
#include "mainwindow/mainwindow.h"
#include "programs/profiles.h"
#include "statistics/ballcharts.h"
#include "statistics/chartpages.h"
#include "statistics/digitcharts.h"
#include "statistics/ui/chartswindow.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"
#include "tests/support/fakeservices.h"
#include "tests/support/seedstore.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace numora;

namespace {
constexpr int kDrawings = 32767;

QList<Drawing> History(const GameDefinition& game, int count, RandomGenerator& random) {
    QList<Drawing> drawings;
    drawings.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDate date = QDate(1960, 1, 1).addDays(i);
        if (game.IsDigitGame()) {
            QString digits;
            for (int p = 0; p < game.BallCount; ++p)
                digits += QChar(u'0' + random.InRange(0, 9));
            drawings << testing::DigitDrawing(date, digits, game.Instances.last());
            continue;
        }
        QList<int> balls;
        while (balls.size() < game.BallCount) {
            const int n = random.InRange(1, game.NumberMax);
            if (!balls.contains(n))
                balls << n;
        }
        drawings << testing::BallDrawingFor(game, date, balls,
                                            random.InRange(1, std::max<int>(1, game.BonusMax)));
    }
    return drawings;
}

QList<Drawing> History(const GameDefinition& game) {
    RandomGenerator random(20051);
    return History(game, kDrawings, random);
}

const ProgramProfile& Profile(int index) {
    return index == 0 ? BonusballProfile() : FourdigitProfile();
}

// A main window of the program on a store of 32,767 drawings, its history loaded once.
struct Fixture {
    explicit Fixture(const ProgramProfile& profile) {
        ok = testing::SeedStore(profile.Game, QDir(dir.path()), History(profile.Game)).isEmpty();
        window = std::make_unique<MainWindow>(profile, services.All(), QDir(dir.path()));
        window->show();
        history = window->findChild<QPushButton*>(QStringLiteral("History"));
        commands = window->findChild<ChartCommands*>(QStringLiteral("ChartCommands"));
        history->click();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    testing::FakeServices services;
    std::unique_ptr<MainWindow> window;
    QPushButton* history = nullptr;
    ChartCommands* commands = nullptr;
    bool ok = false;
};
} // namespace

// The reference: a History press that reads the store again and refills the window.
static void BM_HistoryPress(benchmark::State& state) {
    Fixture f(Profile(int(state.range(0))));
    if (!f.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    for (auto _ : state) {
        emit f.window->DrawingAppended();
        f.history->setEnabled(true);
        f.history->click();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HistoryPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// View > Charts... with no Charts window yet: read, count, build the window, show and paint it.
static void BM_OpenChartsWindow(benchmark::State& state) {
    Fixture f(Profile(int(state.range(0))));
    if (!f.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    for (auto _ : state) {
        f.commands->ChartsAction->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        delete f.commands->Charts();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChartsWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// View > Charts... again while the window is open: the store read and every figure anew.
static void BM_ReopenChartsWindow(benchmark::State& state) {
    Fixture f(Profile(int(state.range(0))));
    if (!f.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    f.commands->ChartsAction->trigger();
    QApplication::processEvents();
    for (auto _ : state) {
        f.commands->ChartsAction->trigger();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReopenChartsWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The goal as one figure: opening the Charts window against a History press, taken in turns so
// that both meet the same load on a shared machine; the counter is the median of the rounds'
// ratios. As a player does, the press comes first and the charts follow. With `append` set, a
// drawing is stored before each round (not timed) and the charts are opened before the press, so
// they find the store changed and read it themselves.
void ChartsOverHistoryPress(benchmark::State& state, bool append) {
    const ProgramProfile& profile = Profile(int(state.range(0)));
    Fixture f(profile);
    if (!f.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    RandomGenerator random(7);
    QDate next = QDate(1960, 1, 1).addDays(kDrawings);
    QElapsedTimer clock;
    std::vector<double> ratios, presses, opens;
    const auto press = [&f] {
        emit f.window->DrawingAppended();
        f.history->setEnabled(true);
        f.history->click();
        QApplication::processEvents();
    };
    const auto open = [&f] {
        f.commands->ChartsAction->trigger();
        QApplication::processEvents();
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (append) {
            Drawing dated = History(profile.Game, 1, random).first();
            dated.GameDate = next;
            next = next.addDays(1);
            if (!HistoryStore(profile.Game, QDir(f.dir.path())).Append(dated).Ok()) {
                state.SkipWithError("could not append a drawing");
                return;
            }
        }
        state.ResumeTiming();
        double pressed = 0, opened = 0;
        if (append) {
            clock.start();
            open();
            opened = double(clock.nsecsElapsed());
            clock.start();
            press();
            pressed = double(clock.nsecsElapsed());
        } else {
            clock.start();
            press();
            pressed = double(clock.nsecsElapsed());
            clock.start();
            open();
            opened = double(clock.nsecsElapsed());
        }
        state.PauseTiming();
        const bool charted = f.commands->Charts() && !f.commands->Charts()->Pages().isEmpty();
        delete f.commands->Charts();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!charted) {
            state.SkipWithError("the Charts window did not open");
            return;
        }
        presses.push_back(pressed / 1e6);
        opens.push_back(opened / 1e6);
        ratios.push_back(opened / pressed);
    }
    state.counters["press_ms"] = Median(presses);
    state.counters["charts_ms"] = Median(opens);
    state.counters["charts_over_press"] = Median(ratios);
}
} // namespace

static void BM_OpenChartsOverHistoryPress(benchmark::State& state) {
    ChartsOverHistoryPress(state, false);
}
BENCHMARK(BM_OpenChartsOverHistoryPress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(41);
static void BM_OpenChartsAfterAnAppendOverHistoryPress(benchmark::State& state) {
    ChartsOverHistoryPress(state, true);
}
BENCHMARK(BM_OpenChartsAfterAnAppendOverHistoryPress)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(41);

// The figures and tables alone.
static void BM_FiguresOnly(benchmark::State& state) {
    const GameDefinition& game = Profile(int(state.range(0))).Game;
    const QList<Drawing> drawings = History(game);
    for (auto _ : state) {
        if (game.IsBallGame())
            benchmark::DoNotOptimize(
                BallChartPages(BuildBallCharts(game, drawings, {}), QStringLiteral("PB")).size());
        else
            benchmark::DoNotOptimize(DigitChartPages(BuildDigitCharts(game, drawings, {})).size());
    }
}
BENCHMARK(BM_FiguresOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
