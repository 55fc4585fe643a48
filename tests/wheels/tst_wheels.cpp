#include "core/random.h"
#include "programs/app/commandline.h"
#include "tests/support/games.h"
#include "tickets/ticket.h"
#include "wheels/wheel.h"
#include "wheels/wheelcheck.h"
#include "wheels/wheelsearch.h"

#include <QSet>
#include <QTest>

#include <atomic>

using namespace numora;
using numora::testing::GameNamed;

namespace {

// Every drawn set, looked at the plain way: some ticket shares Matched numbers with it.
bool PlainCheck(const WheelShape& shape, const std::vector<PointSet>& tickets,
                PointSet* uncovered = nullptr) {
    for (PointSet drawn = FirstPoints(shape.Drawn); drawn <= FirstPoints(shape.Numbers);
         drawn = NextSubset(drawn)) {
        bool met = false;
        for (const PointSet ticket : tickets)
            met = met || PointCount(ticket & drawn) >= shape.Matched;
        if (!met) {
            if (uncovered)
                *uncovered = drawn;
            return false;
        }
    }
    return true;
}

PointSet Points(std::initializer_list<int> points) {
    PointSet set = 0;
    for (const int point : points)
        set |= PointBit(point);
    return set;
}

// The Fano plane: 7 lines of 3 points, each pair of points on exactly one line, so C(7, 3, 2) = 7
// and no line can be spared.
std::vector<PointSet> FanoPlane() {
    return {Points({0, 1, 2}), Points({0, 3, 4}), Points({0, 5, 6}), Points({1, 3, 5}),
            Points({1, 4, 6}), Points({2, 3, 6}), Points({2, 4, 5})};
}

WheelSearchOptions Seeded(std::uint64_t seed, double seconds) {
    WheelSearchOptions options;
    options.Seed = seed;
    options.Seconds = seconds;
    return options;
}

struct CommandRun {
    int Code = 0;
    QString Out;
    QString Err;
};

CommandRun RunWheel(const QString& program, const QStringList& arguments) {
    CommandRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    run.Code = RunCommandLine(testing::ProfileNamed(program), bytes, QDir::current(), QDate(2005, 8, 31),
                              CommandStreams{out, err, nullptr});
    out.flush();
    err.flush();
    return run;
}

} // namespace

class WheelTests : public QObject {
    Q_OBJECT
private slots:
    void lowerBounds_data();
    void lowerBounds();
    void checkFindsTheFanoPlaneAndEveryMissingLine();
    void checkAgreesWithAPlainCount_data();
    void checkAgreesWithAPlainCount();
    void checkRefusesMalformedTickets();
    void knownOptimaAreFound_data();
    void knownOptimaAreFound();
    void searchedWheelsHoldAndMissATicketEach_data();
    void searchedWheelsHoldAndMissATicketEach();
    void aSeedRepeatsTheRun();
    void cancelKeepsTheBestWheelSoFar();
    void requestProblems_data();
    void requestProblems();
    void ticketsUseThePlayersNumbersAndRotateTheBonus();
    void guaranteeSentence();
    void parseGuarantee_data();
    void parseGuarantee();
    void commandLinePrintsAProvenWheel();
    void commandLineWithASeedRepeats();
    void commandLineRefuses_data();
    void commandLineRefuses();
};

void WheelTests::lowerBounds_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<qulonglong>("bound");
    // Schönheim for coverings; the values of the published table where it is exact.
    QTest::newRow("C(7,3,2)") << 7 << 3 << 2 << 2 << 7ull;
    QTest::newRow("C(9,3,2)") << 9 << 3 << 2 << 2 << 12ull;
    QTest::newRow("C(8,4,3)") << 8 << 4 << 3 << 3 << 14ull;
    QTest::newRow("C(12,6,5)") << 12 << 6 << 5 << 5 << 132ull;
    QTest::newRow("C(18,5,4)") << 18 << 5 << 4 << 4 << 659ull;
    // Every 5-set of 7 numbers is a ticket of its own.
    QTest::newRow("C(7,5,5)") << 7 << 5 << 5 << 5 << 21ull;
    // A lotto design: C(18,4) = 3060 drawn sets, 135 on each ticket.
    QTest::newRow("L(18,5,4,3)") << 18 << 5 << 4 << 3 << 23ull;
}

void WheelTests::lowerBounds() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(qulonglong, bound);
    QCOMPARE(WheelLowerBound({v, k, p, t}), std::uint64_t(bound));
}

void WheelTests::checkFindsTheFanoPlaneAndEveryMissingLine() {
    const WheelShape shape{7, 3, 2, 2};
    const std::vector<PointSet> fano = FanoPlane();
    const WheelProof proof = CheckWheel(shape, fano);
    QVERIFY(proof.Holds);
    QCOMPARE(proof.SetsChecked, std::uint64_t(21));
    for (std::size_t missing = 0; missing < fano.size(); ++missing) {
        std::vector<PointSet> short_ = fano;
        short_.erase(short_.begin() + std::ptrdiff_t(missing));
        const WheelProof refuted = CheckWheel(shape, short_);
        QVERIFY2(!refuted.Holds, qPrintable(QStringLiteral("line %1 taken away").arg(missing)));
        QVERIFY(refuted.Uncovered);
        // The pair it names lies on the missing line only.
        QCOMPARE(*refuted.Uncovered & fano[missing], *refuted.Uncovered);
    }
}

void WheelTests::checkAgreesWithAPlainCount_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("tickets");
    QTest::newRow("C(7,3,2) of 12") << 7 << 3 << 2 << 2 << 12;
    QTest::newRow("L(10,5,4,2) of 3") << 10 << 5 << 4 << 2 << 3;
    QTest::newRow("L(10,5,4,3) of 12") << 10 << 5 << 4 << 3 << 12;
    QTest::newRow("L(12,6,5,3) of 5") << 12 << 6 << 5 << 3 << 5;
    QTest::newRow("L(12,6,6,2) of 3") << 12 << 6 << 6 << 2 << 3;
}

void WheelTests::checkAgreesWithAPlainCount() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(int, tickets);
    const WheelShape shape{v, k, p, t};
    RandomGenerator random(std::uint64_t(v * 1000 + tickets));
    int held = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<PointSet> wheel;
        for (int i = 0; i < tickets; ++i) {
            PointSet ticket = 0;
            while (PointCount(ticket) < k)
                ticket |= PointBit(random.InRange(0, v - 1));
            wheel.push_back(ticket);
        }
        const WheelProof proof = CheckWheel(shape, wheel);
        QCOMPARE(proof.Holds, PlainCheck(shape, wheel));
        if (proof.Holds) {
            ++held;
            QCOMPARE(proof.SetsChecked, DrawnSetCount(shape));
        } else {
            QVERIFY(proof.Uncovered);
            QCOMPARE(PointCount(*proof.Uncovered), p);
            QVERIFY(!PlainCheck(shape, wheel));
            for (const PointSet ticket : wheel)
                QVERIFY(PointCount(ticket & *proof.Uncovered) < t);
        }
    }
    // The rows are sized so that random wheels fall on both sides.
    QVERIFY2(held > 0 && held < 60, qPrintable(QStringLiteral("%1 of 60 held").arg(held)));
}

void WheelTests::checkRefusesMalformedTickets() {
    const WheelShape shape{7, 3, 2, 2};
    std::vector<PointSet> wheel = FanoPlane();
    wheel.push_back(Points({0, 1}));
    QCOMPARE(CheckWheel(shape, wheel).BadTicket, std::optional<int>(7));
    wheel.back() = Points({0, 1, 7});
    const WheelProof outside = CheckWheel(shape, wheel);
    QVERIFY(!outside.Holds);
    QCOMPARE(outside.BadTicket, std::optional<int>(7));
}

void WheelTests::knownOptimaAreFound_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("optimum");
    QTest::newRow("C(7,3,2) Fano plane") << 7 << 3 << 2 << 2 << 7;
    QTest::newRow("C(9,3,2) affine plane") << 9 << 3 << 2 << 2 << 12;
    QTest::newRow("C(8,4,3) quadruple system") << 8 << 4 << 3 << 3 << 14;
    QTest::newRow("C(10,5,2)") << 10 << 5 << 2 << 2 << 6;
    QTest::newRow("C(7,5,5) every 5-set") << 7 << 5 << 5 << 5 << 21;
}

void WheelTests::knownOptimaAreFound() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(int, optimum);
    const WheelShape shape{v, k, p, t};
    const WheelSearchResult result = SearchWheel(shape, Seeded(1, 30));
    QCOMPARE(int(result.Tickets.size()), optimum);
    QVERIFY(result.ReachedLowerBound);
    QVERIFY(CheckWheel(shape, result.Tickets).Holds);
    QVERIFY(PlainCheck(shape, result.Tickets));
}

void WheelTests::searchedWheelsHoldAndMissATicketEach_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::newRow("3 if 4 on 12 of 5") << 12 << 5 << 4 << 3;
    QTest::newRow("3 if 3 on 10 of 6") << 10 << 6 << 3 << 3;
    QTest::newRow("4 if 5 on 11 of 5") << 11 << 5 << 5 << 4;
    QTest::newRow("2 if 6 on 16 of 6") << 16 << 6 << 6 << 2;
}

void WheelTests::searchedWheelsHoldAndMissATicketEach() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    const WheelShape shape{v, k, p, t};
    const WheelSearchResult result = SearchWheel(shape, Seeded(3, 0.3));
    QVERIFY(!result.Tickets.empty());
    QVERIFY(CheckWheel(shape, result.Tickets).Holds);
    QVERIFY(PlainCheck(shape, result.Tickets));
    // Whatever a wheel without one of its tickets is worth, the check says what a plain count says.
    int spare = 0;
    for (std::size_t missing = 0; missing < result.Tickets.size(); ++missing) {
        std::vector<PointSet> short_ = result.Tickets;
        short_.erase(short_.begin() + std::ptrdiff_t(missing));
        const bool holds = CheckWheel(shape, short_).Holds;
        QCOMPARE(holds, PlainCheck(shape, short_));
        spare += holds ? 1 : 0;
    }
    // The search takes away every ticket it can spare.
    QCOMPARE(spare, 0);
}

void WheelTests::aSeedRepeatsTheRun() {
    // Too large to reach its lower bound, so the run goes to the end of its budget.
    const WheelShape shape{14, 5, 3, 3};
    const WheelSearchResult first = SearchWheel(shape, Seeded(42, 0.2));
    const WheelSearchResult second = SearchWheel(shape, Seeded(42, 0.2));
    QVERIFY(!first.ReachedLowerBound);
    QVERIFY(!first.Tickets.empty());
    QVERIFY(first.Tickets == second.Tickets);
}

void WheelTests::cancelKeepsTheBestWheelSoFar() {
    const WheelShape shape{20, 6, 4, 4};
    std::atomic<bool> cancel{false};
    WheelSearchOptions options;
    options.Seconds = 60;
    options.Cancel = &cancel;
    int reports = 0;
    options.Progress = [&](const WheelSearchProgress& progress) {
        ++reports;
        if (progress.BestTickets > 0)
            cancel = true;
    };
    const WheelSearchResult result = SearchWheel(shape, options);
    QVERIFY(result.Cancelled);
    QVERIFY(reports > 0);
    QVERIFY(!result.Tickets.empty());
    QVERIFY(CheckWheel(shape, result.Tickets).Holds);
}

void WheelTests::requestProblems_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("matched");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QList<int>>("bonus");
    QTest::addColumn<QString>("problem");
    const QList<int> twelve{3, 7, 12, 19, 23, 31, 34, 40, 41, 45, 48, 52};
    const QList<int> eight{1, 2, 3, 4, 5, 6, 7, 8};
    QList<int> fortyOne;
    for (int n = 1; n <= 41; ++n)
        fortyOne << n;
    QTest::newRow("good") << "bonusball" << twelve << 3 << 4 << QList<int>{5, 9} << QString();
    QTest::newRow("out of range") << "fiveball" << QList<int>{1, 2, 3, 4, 5, 36} << 3 << 3 << QList<int>{}
                                  << "36 is not within 1 - 35.";
    QTest::newRow("repeated") << "fiveball" << QList<int>{1, 2, 3, 4, 5, 2} << 3 << 3 << QList<int>{}
                              << "The number 2 is chosen twice.";
    QTest::newRow("too few") << "sixball" << QList<int>{1, 2, 3, 4, 5, 6} << 3 << 3 << QList<int>{}
                             << "Choose at least 7 numbers: a wheel of 6 or fewer is a single ticket.";
    QTest::newRow("too many for the pool")
        << "fiveball" << fortyOne.mid(0, 36) << 3 << 3 << QList<int>{} << "36 is not within 1 - 35.";
    QTest::newRow("too many") << "bonusball" << fortyOne << 3 << 3 << QList<int>{}
                              << "Choose at most 40 numbers.";
    QTest::newRow("t above p")
        << "fiveball" << eight << 4 << 3 << QList<int>{}
        << "There is no guarantee \"4 if 3\" in a game of 5 numbers: it must be t if p "
           "with 1 <= t <= p <= 5.";
    QTest::newRow("p above the draw")
        << "fiveball" << eight << 6 << 6 << QList<int>{}
        << "There is no guarantee \"6 if 6\" in a game of 5 numbers: it must be t "
           "if p with 1 <= t <= p <= 5.";
    QTest::newRow("nothing matched")
        << "fiveball" << eight << 0 << 3 << QList<int>{}
        << "There is no guarantee \"0 if 3\" in a game of 5 numbers: it must be t "
           "if p with 1 <= t <= p <= 5.";
    QTest::newRow("too large a wheel")
        << "sixball" << fortyOne.mid(0, 40) << 6 << 6 << QList<int>{}
        << "The guarantee 6 if 6 on 40 numbers needs at least 3,838,380 tickets; at most 20,000 can be made. "
           "Choose fewer numbers or a lower guarantee.";
    QTest::newRow("bonus without a bonus ball")
        << "fiveball" << eight << 3 << 3 << QList<int>{4} << "Cash 5 has no bonus ball.";
    QTest::newRow("bonus out of range")
        << "bonusball" << twelve << 3 << 3 << QList<int>{43} << "The bonus number 43 is not within 1 - 42.";
    QTest::newRow("bonus repeated") << "bonusball" << twelve << 3 << 3 << QList<int>{4, 4}
                                    << "The bonus number 4 is chosen twice.";
}

void WheelTests::requestProblems() {
    QFETCH(QString, program);
    QFETCH(QList<int>, numbers);
    QFETCH(int, matched);
    QFETCH(int, drawn);
    QFETCH(QList<int>, bonus);
    QFETCH(QString, problem);
    const WheelRequest request{numbers, matched, drawn, bonus};
    QCOMPARE(WheelRequestProblem(GameNamed(program), request).value_or(QString()), problem);
}

void WheelTests::ticketsUseThePlayersNumbersAndRotateTheBonus() {
    const WheelRequest request{{40, 3, 12, 7}, 2, 2, {9, 5}};
    const QList<Ticket> tickets =
        WheelTickets(request, {Points({1, 2, 3}), Points({0, 1, 2}), Points({0, 2, 3})});
    // Positions are the numbers in ascending order: 3, 7, 12, 40; tickets come sorted.
    QCOMPARE(tickets.size(), 3);
    QCOMPARE(tickets[0].Numbers, (QList<int>{3, 7, 12}));
    QCOMPARE(tickets[1].Numbers, (QList<int>{3, 12, 40}));
    QCOMPARE(tickets[2].Numbers, (QList<int>{7, 12, 40}));
    // The bonus numbers go round in the order of the search's tickets.
    QCOMPARE(tickets[0].Bonus, std::optional<int>(5));
    QCOMPARE(tickets[1].Bonus, std::optional<int>(9));
    QCOMPARE(tickets[2].Bonus, std::optional<int>(9));
}

void WheelTests::guaranteeSentence() {
    QCOMPARE(
        GuaranteeSentence({12, 5, 4, 3}, 5),
        QStringLiteral("If 4 of the 5 numbers drawn are among your 12, at least one ticket has 3 of them"));
}

void WheelTests::parseGuarantee_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("matched");
    QTest::addColumn<int>("drawn");
    QTest::newRow("3if4") << "3if4" << 3 << 4;
    QTest::newRow("spaced") << " 4 if 6 " << 4 << 6;
    QTest::newRow("upper case") << "5IF5" << 5 << 5;
    QTest::newRow("no if") << "34" << -1 << -1;
    QTest::newRow("words") << "three if four" << -1 << -1;
    QTest::newRow("sign") << "-3if4" << -1 << -1;
}

void WheelTests::parseGuarantee() {
    QFETCH(QString, text);
    QFETCH(int, matched);
    QFETCH(int, drawn);
    const std::optional<std::pair<int, int>> parsed = ParseGuarantee(text);
    QCOMPARE(parsed.has_value(), matched >= 0);
    if (parsed) {
        QCOMPARE(parsed->first, matched);
        QCOMPARE(parsed->second, drawn);
    }
}

void WheelTests::commandLinePrintsAProvenWheel() {
    const QList<int> numbers{3, 7, 12, 19, 23, 31, 34, 40, 41, 45, 48, 52};
    const CommandRun run =
        RunWheel(QStringLiteral("bonusball"), {"--wheel", "3 7 12 19 23 31 34 40 41 45 48 52", "--guarantee",
                                               "3if4", "--seconds", "0.3", "--seed", "5", "--bonus", "8,17"});
    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QString());
    QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString summary = lines.takeLast();
    QCOMPARE(summary,
             QStringLiteral("%1 tickets: If 4 of the 5 numbers drawn are among your 12, at least one "
                            "ticket has 3 of them")
                 .arg(lines.size()));
    // Every printed line is a ticket of the game on the player's numbers, bonus last; together they
    // keep the promise.
    std::vector<PointSet> positions;
    QSet<int> bonuses;
    for (const QString& line : lines) {
        const auto parsed = ParseTicketLine(GameNamed(QStringLiteral("bonusball")), line);
        QVERIFY2(std::holds_alternative<Ticket>(parsed), qPrintable(line));
        const Ticket& ticket = std::get<Ticket>(parsed);
        PointSet set = 0;
        for (const int number : ticket.Numbers) {
            QVERIFY(numbers.contains(number));
            set |= PointBit(int(numbers.indexOf(number)));
        }
        positions.push_back(set);
        bonuses << ticket.Bonus.value_or(0);
    }
    QCOMPARE(bonuses, (QSet<int>{8, 17}));
    QVERIFY(PlainCheck({12, 5, 4, 3}, positions));
}

void WheelTests::commandLineWithASeedRepeats() {
    const QStringList arguments{
        "--wheel", "1 2 3 4 5 6 7 8 9 10 11 12 13 14", "--guarantee", "3if3", "--seconds", "0.2", "--seed",
        "11"};
    const CommandRun first = RunWheel(QStringLiteral("fiveball"), arguments);
    const CommandRun second = RunWheel(QStringLiteral("fiveball"), arguments);
    QCOMPARE(first.Code, 0);
    QCOMPARE(first.Out, second.Out);
}

void WheelTests::commandLineRefuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString eight = QStringLiteral("1 2 3 4 5 6 7 8");
    QTest::newRow("out of range") << QStringList{"--wheel", "1 2 3 4 5 36", "--guarantee", "3if3"}
                                  << "36 is not within 1 - 35.";
    QTest::newRow("repeated") << QStringList{"--wheel", "1 2 3 4 5 5", "--guarantee", "3if3"}
                              << "The number 5 is chosen twice.";
    QTest::newRow("too few") << QStringList{"--wheel", "1 2 3 4 5", "--guarantee", "3if3"}
                             << "Choose at least 6 numbers: a wheel of 5 or fewer is a single ticket.";
    QTest::newRow("not a number") << QStringList{"--wheel", "1 2 x 4 5 6", "--guarantee", "3if3"}
                                  << "fiveball: \"x\" is not a whole number";
    QTest::newRow("guarantee above the draw") << QStringList{"--wheel", eight, "--guarantee", "6if6"}
                                              << "There is no guarantee \"6 if 6\" in a game of 5 numbers: "
                                                 "it must be t if p with 1 <= t <= p <= 5.";
    QTest::newRow("not a guarantee") << QStringList{"--wheel", eight, "--guarantee", "3of4"}
                                     << "fiveball: \"3of4\" is not a guarantee; write it as 3if4";
    QTest::newRow("no guarantee") << QStringList{"--wheel", eight}
                                  << "fiveball: --wheel needs --guarantee TifP";
    QTest::newRow("unknown option") << QStringList{"--wheel", eight, "--guarantee", "3if3", "--fast", "1"}
                                    << "fiveball: unknown option \"--fast\"";
    QTest::newRow("option twice") << QStringList{"--wheel", eight,         "--guarantee",
                                                 "3if3",    "--guarantee", "3if4"}
                                  << "fiveball: give --guarantee once";
    QTest::newRow("no seconds") << QStringList{"--wheel", eight, "--guarantee", "3if3", "--seconds", "0"}
                                << "fiveball: --seconds takes a number of seconds above 0 and up to 3600";
    QTest::newRow("bad seed") << QStringList{"--wheel", eight, "--guarantee", "3if3", "--seed", "-1"}
                              << "fiveball: --seed takes a whole number from 0 to 18446744073709551615";
    QTest::newRow("bonus in a game without")
        << QStringList{"--wheel", eight, "--guarantee", "3if3", "--bonus", "4"}
        << "Cash 5 has no bonus ball.";
}

void WheelTests::commandLineRefuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CommandRun run = RunWheel(QStringLiteral("fiveball"), arguments);
    QCOMPARE(run.Code, 2);
    QCOMPARE(run.Out, QString());
    QCOMPARE(run.Err.section(QLatin1Char('\n'), 0, 0), message);
}

QTEST_GUILESS_MAIN(WheelTests)
#include "tst_wheels.moc"
