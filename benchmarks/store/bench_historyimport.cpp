// Importing 32,767 drawings into an empty store, from the public open-data CSV and from the
// lottery's results page saved as HTML: read and check every row, plan against the store inside
// the write lock, append in one transaction with the backup. Each is stated as a ratio to a raw
// SQLite insert of the same rows (one prepared statement, one transaction, the store's own
// durability settings) measured in the same run, so the figure means the same on a faster or
// slower machine.

#include "core/random.h"
#include "programs/definitions.h"
#include "store/historyio/importplan.h"
#include "store/historystore.h"
#include "tests/support/drawings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace numora;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kDrawings = 32767;
const QDate kToday(2026, 12, 15);

// Powerball's rules with one open period: 32,767 drawings of Wednesdays and Saturdays reach back
// three centuries, far past the periods the real program keeps.
const GameDefinition& Game() {
    static const GameDefinition game = [] {
        GameDefinition g = BonusballDefinition();
        g.Periods = {};
        return g;
    }();
    return game;
}

// Wednesdays and Saturdays backwards from today.
QList<Drawing> History() {
    RandomGenerator random(20051);
    QList<QDate> days;
    for (QDate day = kToday; days.size() < kDrawings; day = day.addDays(-1))
        if (Game().IsDrawingDay(day))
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

QByteArray Padded(int n) {
    return QByteArray::number(n).rightJustified(2, '0');
}

// The file as the public open data writes it: Draw Date,Winning Numbers,Multiplier, newest first.
QByteArray OpenDataFile(const QList<Drawing>& drawings) {
    QByteArray bytes = "Draw Date,Winning Numbers,Multiplier\n";
    for (auto d = drawings.crbegin(); d != drawings.crend(); ++d) {
        bytes += d->GameDate.toString(QStringLiteral("MM/dd/yyyy")).toLatin1() + ',';
        for (int i = 0; i < 5; ++i)
            bytes += Padded(*d->Ball[i]) + ' ';
        bytes += Padded(*d->PowerBall) + ",2\n";
    }
    return bytes;
}

// The results page as a browser saves it: a table of Draw Date, Winning Numbers (each number in
// its own element, set apart by dashes) and the jackpot with a link, newest first.
QByteArray ResultsPage(const QList<Drawing>& drawings) {
    QByteArray bytes = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Past results</title></head>"
                       "<body><table class=\"results\"><thead><tr><th>Draw Date</th><th>Winning Numbers</th>"
                       "<th>Jackpot</th></tr></thead><tbody>\n";
    for (auto d = drawings.crbegin(); d != drawings.crend(); ++d) {
        const QByteArray date = d->GameDate.toString(QStringLiteral("M/d/yyyy")).toLatin1();
        bytes += "<tr><td><a href=\"/results?date=" + date + "\">" + date + "</a></td><td>";
        for (int i = 0; i < 5; ++i)
            bytes += "<span class=\"ball\">" + Padded(*d->Ball[i]) + "</span> - ";
        bytes +=
            "<span class=\"powerball\">" + Padded(*d->PowerBall) + "</span></td><td>$40 Million</td></tr>\n";
    }
    return bytes + "</tbody></table></body></html>\n";
}

// Seconds for a plain insert of the drawings into a new file through the SQLite C API: the table
// the store has, one prepared statement, one transaction, commits as durable as the store's.
double RawInsertSeconds(const QList<Drawing>& drawings, const QString& path) {
    QFile::remove(path);
    sqlite3* db = nullptr;
    const auto start = Clock::now();
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=EXTRA", nullptr, nullptr, nullptr);
    sqlite3_exec(
        db,
        "CREATE TABLE GameData (GameDate TEXT, Ball1 INTEGER, Ball2 INTEGER, Ball3 INTEGER, Ball4 INTEGER, "
        "Ball5 INTEGER, Ball6 INTEGER, PowerBall INTEGER, StrNum TEXT, Instance TEXT)",
        nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO GameData (GameDate, Ball1, Ball2, Ball3, Ball4, Ball5, PowerBall) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (const Drawing& d : drawings) {
        const QByteArray date = d.GameDate.toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(insert, 1, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        for (int i = 0; i < 5; ++i)
            sqlite3_bind_int(insert, 2 + i, *d.Ball[i]);
        sqlite3_bind_int(insert, 7, *d.PowerBall);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

enum class Layout { OpenData, ResultsPage };

void BM_ImportIntoEmptyStore(benchmark::State& state, Layout layout) {
    const QList<Drawing> history = History();
    QTemporaryDir files;
    const QString path =
        QDir(files.path()).filePath(layout == Layout::OpenData ? "powerball.csv" : "powerball.htm");
    {
        QFile file(path);
        const QByteArray bytes = layout == Layout::OpenData ? OpenDataFile(history) : ResultsPage(history);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("could not write the file");
            return;
        }
    }
    double seconds = 0;
    double raw = 0;
    std::vector<std::unique_ptr<QTemporaryDir>> dirs; // kept until the end, so no removal is timed
    for (auto _ : state) {
        state.PauseTiming();
        dirs.push_back(std::make_unique<QTemporaryDir>());
        HistoryStore store(Game(), QDir(dirs.back()->path()));
        store.Open(); // the empty store the program makes on its first start
        state.ResumeTiming();
        const auto start = Clock::now();
        ImportPlan plan = PrepareImport(Game(), {}, path, store, kToday);
        const StoreResult<StoreDone> stored = CarryOutImport(Game(), store, plan);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!plan.Fatal.isEmpty() || !stored.Ok() || plan.New.size() != kDrawings) {
            state.SkipWithError(qPrintable(QStringLiteral("import failed: %1 %2 (%3 new)")
                                               .arg(plan.Fatal, stored.Error)
                                               .arg(plan.New.size())));
            return;
        }
        // The reference, in the same run and the same kind of folder.
        state.PauseTiming();
        raw += RawInsertSeconds(history, QDir(dirs.back()->path()).filePath("raw.sqlite"));
        state.ResumeTiming();
    }
    const double perImport = seconds / double(state.iterations());
    const double perRawInsert = raw / double(state.iterations());
    state.counters["import_ms"] = perImport * 1000;
    state.counters["raw_insert_ms"] = perRawInsert * 1000;
    state.counters["ratio_to_raw_insert"] = perImport / perRawInsert;
}
} // namespace

BENCHMARK_CAPTURE(BM_ImportIntoEmptyStore, open_data_csv, Layout::OpenData)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportIntoEmptyStore, results_page_html, Layout::ResultsPage)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
