// History load of the Powerball program on 32,767 stored drawings: the statistics and list texts
// alone, and the whole History press of a real main window (store read, build, display), set
// against a plain SQLite read of the same rows in the same run.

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
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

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

// The reference: the same rows read with SQLite alone into plain values, the least any History
// press must do. Returns the number of rows, 0 on failure.
struct RawRow {
    std::array<char, 10> Date;
    std::array<int, 6> Balls;
};
size_t RawRead(const QString& path, std::vector<RawRow>& rows) {
    rows.clear();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, PowerBall FROM GameData "
                           "ORDER BY rowid",
                           -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            RawRow row{};
            const unsigned char* date = sqlite3_column_text(statement, 0);
            std::copy_n(date, std::min(10, sqlite3_column_bytes(statement, 0)), row.Date.begin());
            for (int i = 0; i < 6; ++i)
                row.Balls[size_t(i)] = sqlite3_column_int(statement, i + 1);
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows.size();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

// A bonusball window over a store of the benchmark's history, shown. Every press is a full
// rebuild: the window is told a drawing was appended before each one.
struct PressWindow {
    PressWindow() {
        ok = WriteStore(dir.path(), History());
        if (!ok)
            return;
        window = std::make_unique<MainWindow>(BonusballProfile(), services.All(), QDir(dir.path()));
        window->show();
        QApplication::processEvents();
    }
    void Press() {
        emit window->DrawingAppended();
        window->Ball()->History->setEnabled(true);
        window->Ball()->History->click();
        QApplication::processEvents(); // the repaint of the refilled window
    }
    // A new drawing stored the way Enter Results stores it, through its own connection; the next
    // press then really has new counts and dates to show.
    bool AppendOne() {
        static RandomGenerator random(7);
        const QDate date = QDate(1997, 11, 1).addDays(kDrawings + appended);
        if (!HistoryStore(BonusballDefinition(), QDir(dir.path())).Append(RandomDrawing(random, date)).Ok())
            return false;
        ++appended;
        return true;
    }
    QString Counter() const { return window->Ball()->Games->text(); }
    bool CountedEveryDrawing() const {
        return Counter() == QStringLiteral("History Games: %1").arg(kDrawings + appended);
    }

    QTemporaryDir dir;
    testing::FakeServices services;
    std::unique_ptr<MainWindow> window;
    bool ok = false;
    int appended = 0;
};

static void BM_HistoryPressInWindow(benchmark::State& state) {
    PressWindow w;
    if (!w.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    for (auto _ : state)
        w.Press();
    if (!w.CountedEveryDrawing())
        state.SkipWithError(qPrintable(QStringLiteral("unexpected counter: ") + w.Counter()));
}
BENCHMARK(BM_HistoryPressInWindow)->Unit(benchmark::kMillisecond);

static void BM_RawSqliteRead(benchmark::State& state) {
    QTemporaryDir dir;
    if (!WriteStore(dir.path(), History())) {
        state.SkipWithError("could not write the store");
        return;
    }
    const QString path = HistoryStore(BonusballDefinition(), QDir(dir.path())).FilePath();
    std::vector<RawRow> rows;
    for (auto _ : state)
        benchmark::DoNotOptimize(RawRead(path, rows));
}
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);

// The goal as one figure: a full History press against the plain read of the same rows, taken in
// turns so that both meet the same load on a shared machine; the counter is the median of the
// rounds' ratios. With `append` set, a drawing is stored before each round (not timed), so the
// press shows changed counts and dates, as it does after Enter Results.
static void HistoryPressOverRawRead(benchmark::State& state, bool append) {
    PressWindow w;
    if (!w.ok) {
        state.SkipWithError("could not write the store");
        return;
    }
    const QString path = w.window->Store().FilePath();
    std::vector<RawRow> rows;
    std::vector<double> ratios, presses, raws;
    QElapsedTimer clock;
    for (auto _ : state) {
        if (append && !w.AppendOne()) {
            state.SkipWithError("could not append a drawing");
            return;
        }
        clock.start();
        w.Press();
        const double press = double(clock.nsecsElapsed());
        clock.start();
        benchmark::DoNotOptimize(RawRead(path, rows));
        const double raw = double(clock.nsecsElapsed());
        presses.push_back(press / 1e6);
        raws.push_back(raw / 1e6);
        ratios.push_back(press / raw);
    }
    if (rows.size() != size_t(kDrawings + w.appended) || !w.CountedEveryDrawing()) {
        state.SkipWithError("the press or the read did not see every drawing");
        return;
    }
    state.counters["press_ms"] = Median(presses);
    state.counters["raw_ms"] = Median(raws);
    state.counters["press_over_raw"] = Median(ratios);
}
static void BM_HistoryPressOverRawRead(benchmark::State& state) {
    HistoryPressOverRawRead(state, false);
}
BENCHMARK(BM_HistoryPressOverRawRead)->Unit(benchmark::kMillisecond)->Iterations(41);
static void BM_HistoryPressAfterAnAppendOverRawRead(benchmark::State& state) {
    HistoryPressOverRawRead(state, true);
}
BENCHMARK(BM_HistoryPressAfterAnAppendOverRawRead)->Unit(benchmark::kMillisecond)->Iterations(41);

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
