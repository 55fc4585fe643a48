// Importing 32,767 Powerball drawings from a CSV file into an empty store: read and check every
// line, plan against the store, append in one transaction with the backup. Stated as an absolute
// time and as a ratio to a plain SQLite read of the same 32,767 rows measured in the same run, so
// the figure means the same on a faster or slower machine.

#include "core/random.h"
#include "programs/definitions.h"
#include "store/historyio/historyexport.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace numora;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kDrawings = 32767;
const QDate kToday(2026, 12, 15);

// Wednesdays and Saturdays backwards from the last Saturday before today.
QList<Drawing> History() {
    RandomGenerator random(20051);
    QList<QDate> days;
    for (QDate day = kToday; days.size() < kDrawings; day = day.addDays(-1))
        if (BonusballDefinition().IsDrawingDay(day))
            days.prepend(day);
    QList<Drawing> drawings;
    drawings.reserve(kDrawings);
    for (const QDate& day : days) {
        QList<int> balls;
        while (balls.size() < 5) {
            const int n = random.InRange(1, 53);
            if (!balls.contains(n))
                balls << n;
        }
        drawings << testing::BallDrawing(day, balls, random.InRange(1, 42));
    }
    return drawings;
}

// The file as the public open data writes it: Draw Date,Winning Numbers,Multiplier.
QByteArray OpenDataFile(const QList<Drawing>& drawings) {
    QByteArray bytes = "Draw Date,Winning Numbers,Multiplier\n";
    for (const Drawing& d : drawings) {
        bytes += d.GameDate.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + ',';
        for (int i = 0; i < 5; ++i)
            bytes += QByteArray::number(*d.Ball[i]).rightJustified(2, '0') + ' ';
        bytes += QByteArray::number(*d.PowerBall).rightJustified(2, '0') + ",2\n";
    }
    return bytes;
}

// Seconds for one plain read of every row through the SQLite C API, best of five.
double RawReadSeconds(const QString& path) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        sqlite3* db = nullptr;
        const auto start = Clock::now();
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, PowerBall FROM GameData",
                           -1, &statement, nullptr);
        qint64 sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            sum += sqlite3_column_int(statement, 1) + sqlite3_column_bytes(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sum);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}
} // namespace

static void BM_ImportOpenDataIntoEmptyStore(benchmark::State& state) {
    QTemporaryDir files;
    const QString path = QDir(files.path()).filePath("powerball.csv");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(OpenDataFile(History())) <= 0) {
            state.SkipWithError("could not write the file");
            return;
        }
    }
    double seconds = 0;
    double planSeconds = 0; // read, check and plan against the store, apart from the append
    QString lastStore;
    std::vector<std::unique_ptr<QTemporaryDir>> dirs; // kept until the end, so no removal is timed
    for (auto _ : state) {
        state.PauseTiming();
        dirs.push_back(std::make_unique<QTemporaryDir>());
        HistoryStore store(BonusballDefinition(), QDir(dirs.back()->path()));
        store.Open(); // the empty store the program makes on its first start
        state.ResumeTiming();
        const auto start = Clock::now();
        const ImportPlan plan = PrepareImport(BonusballDefinition(), {}, path, store, kToday);
        planSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        const StoreResult<StoreDone> stored = CarryOutImport(store, plan);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!plan.Fatal.isEmpty() || !stored.Ok() || plan.New.size() != kDrawings) {
            state.SkipWithError(qPrintable(QStringLiteral("import failed: %1 %2 (%3 new)")
                                               .arg(plan.Fatal, stored.Error)
                                               .arg(plan.New.size())));
            return;
        }
        lastStore = store.FilePath();
    }
    const double perImport = seconds / double(state.iterations());
    const double raw = RawReadSeconds(lastStore);
    state.counters["import_ms"] = perImport * 1000;
    state.counters["plan_ms"] = planSeconds / double(state.iterations()) * 1000;
    state.counters["raw_read_ms"] = raw * 1000;
    state.counters["ratio_to_raw_read"] = perImport / raw;
}
BENCHMARK(BM_ImportOpenDataIntoEmptyStore)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
