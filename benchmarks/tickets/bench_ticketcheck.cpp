// Checking 1,000 tickets against 32,767 drawings, for a ball game with a bonus ball and for a digit
// game, stated as a ratio to a plain loop over the same data measured in the same run: for each
// ticket and drawing, compare every number of the ticket with every number drawn and count the
// levels the same way.

#include "core/random.h"
#include "programs/definitions.h"
#include "tests/support/drawings.h"
#include "tickets/ticketcheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace numora;
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kDrawings = 32767;
constexpr int kTickets = 1000;

QList<int> Distinct(RandomGenerator& random, int count, int max) {
    QList<int> numbers;
    while (numbers.size() < count) {
        const int n = random.InRange(1, max);
        if (!numbers.contains(n))
            numbers << n;
    }
    return numbers;
}

QString Digits(RandomGenerator& random, int count) {
    QString digits;
    for (int i = 0; i < count; ++i)
        digits += QString::number(random.InRange(0, 9));
    return digits;
}

struct Data {
    QList<Drawing> Drawings;
    QList<Ticket> Tickets;
};

Data BallData() {
    const GameDefinition& game = BonusballDefinition();
    RandomGenerator random(22);
    Data data;
    for (int i = 0; i < kDrawings; ++i)
        data.Drawings << testing::BallDrawing(QDate(1950, 1, 1).addDays(i),
                                              Distinct(random, 5, game.NumberMax),
                                              random.InRange(1, game.BonusMax));
    for (int i = 0; i < kTickets; ++i) {
        QList<int> numbers = Distinct(random, 5, game.NumberMax);
        std::sort(numbers.begin(), numbers.end());
        data.Tickets << Ticket{numbers, random.InRange(1, game.BonusMax)};
    }
    return data;
}

Data DigitData() {
    RandomGenerator random(23);
    Data data;
    for (int i = 0; i < kDrawings; ++i)
        data.Drawings << testing::DigitDrawing(QDate(1950, 1, 1).addDays(i / 2), Digits(random, 4),
                                               i % 2 ? QStringLiteral("Evening") : QStringLiteral("MidDay"));
    for (int i = 0; i < kTickets; ++i) {
        Ticket ticket;
        for (const QChar c : Digits(random, 4))
            ticket.Numbers << c.digitValue();
        data.Tickets << ticket;
    }
    return data;
}

// The reference: every pair compared number by number, levels counted as CheckTickets counts them.
std::vector<qint64> PlainBallLoop(const Data& data) {
    std::vector<qint64> levels(12);
    for (const Ticket& ticket : data.Tickets)
        for (const Drawing& drawing : data.Drawings) {
            int matched = 0;
            for (const int number : ticket.Numbers)
                for (int i = 0; i < 5; ++i)
                    matched += drawing.Ball[std::size_t(i)] == number ? 1 : 0;
            ++levels[std::size_t(matched * 2 + (drawing.PowerBall == ticket.Bonus ? 1 : 0))];
        }
    return levels;
}

std::vector<qint64> PlainDigitLoop(const Data& data) {
    std::vector<qint64> levels(3);
    for (const Ticket& ticket : data.Tickets) {
        QList<int> box = ticket.Numbers;
        std::sort(box.begin(), box.end());
        for (const Drawing& drawing : data.Drawings) {
            QList<int> drawn;
            for (int i = 0; i < 4; ++i)
                drawn << drawing.Ball[std::size_t(i)].value_or(-1);
            if (drawn == ticket.Numbers) {
                ++levels[2];
                continue;
            }
            std::sort(drawn.begin(), drawn.end());
            ++levels[drawn == box ? 1 : 0];
        }
    }
    return levels;
}

template <typename Plain>
void Compare(benchmark::State& state, const GameDefinition& game, const Data& data, Plain plain) {
    double seconds = 0;
    TicketCheckReport report;
    for (auto _ : state) {
        const auto start = Clock::now();
        report = CheckTickets(game, data.Tickets, data.Drawings);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    double plainSeconds = 1e9;
    std::vector<qint64> plainLevels;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        plainLevels = plain(data);
        plainSeconds = std::min(plainSeconds, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (plainLevels != report.Totals) {
        state.SkipWithError("the check and the plain loop count differently");
        return;
    }
    const double perCheck = seconds / double(state.iterations());
    state.counters["check_ms"] = perCheck * 1000;
    state.counters["plain_loop_ms"] = plainSeconds * 1000;
    state.counters["ratio_to_plain_loop"] = perCheck / plainSeconds;
}
} // namespace

static void BM_CheckBallTickets(benchmark::State& state) {
    static const Data data = BallData();
    Compare(state, BonusballDefinition(), data, PlainBallLoop);
}
BENCHMARK(BM_CheckBallTickets)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

static void BM_CheckDigitTickets(benchmark::State& state) {
    static const Data data = DigitData();
    Compare(state, FourdigitDefinition(), data, PlainDigitLoop);
}
BENCHMARK(BM_CheckDigitTickets)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
