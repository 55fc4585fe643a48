/*
 * Holds the wheel code to answers worked out independently: a slow walk over every possible draw,
 * block designs whose sizes are known, and exact message texts. Tickets and draws are bit masks of
 * points counted from 0, so the tests turn a player's numbers into positions before they compare.
 * The helpers build designs, run the commands in process with their output caught in strings, and
 * walk the draws. The slots then cover the bound, the check, the search, splitting, request and
 * command-line errors, hole listing and repair. Slots keep no state between them, so they can run
 * alone or in another order.
 */
#include "core/random.h"
#include "programs/app/commandline.h"
#include "store/historyio/textlines.h"
#include "tests/support/games.h"
#include "tickets/ticket.h"
#include "wheels/wheel.h"
#include "wheels/wheelcheck.h"
#include "wheels/wheelfilecheck.h"
#include "wheels/wheelholes.h"
#include "wheels/wheelsearch.h"
#include "wheels/wheelsplit.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace numora;
using numora::testing::GameNamed;

namespace {

// Every drawn set, looked at the plain way: some ticket shares Matched numbers with it.
bool PlainCheck(const WheelShape& shape, const std::vector<PointSet>& tickets,
                PointSet* uncovered = nullptr) {
    // Walks the masks with Drawn bits in rising numeric order. With 7 numbers and 2 drawn it goes
    // from binary 11 (3) to binary 1100000 (96); the next such mask is 129, which is above
    // FirstPoints(7) = 127 and ends the loop. The end test works because a mask using a point past
    // the last one is larger than the mask of all valid points.
    for (PointSet drawn = FirstPoints(shape.Drawn); drawn <= FirstPoints(shape.Numbers);
         drawn = NextSubset(drawn)) {
        // A draw counts as met as soon as one ticket shares enough points, and the rest of the
        // tickets are then passed over without counting. With no tickets at all met stays false,
        // so an empty wheel fails at the first draw.
        bool met = false;
        for (const PointSet ticket : tickets)
            met = met || PointCount(ticket & drawn) >= shape.Matched;
        if (!met) {
            // Only the first draw that is not met is handed out, and only when the caller passed a
            // place for it. When the wheel holds, the caller's variable is left as it was, so it
            // has to be initialised there.
            if (uncovered)
                *uncovered = drawn;
            return false;
        }
    }
    return true;
}

// Builds a mask from points counted from 0, not from ticket numbers. A point given twice sets the
// same bit once, so the mask would then hold fewer points than the list has entries.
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

// Sets just the seed and the time budget; the other options keep their defaults. The tests pass
// fixed seeds so that a failing search can be run again with the same random choices.
WheelSearchOptions Seeded(std::uint64_t seed, double seconds) {
    WheelSearchOptions options;
    options.Seed = seed;
    options.Seconds = seconds;
    return options;
}

// What one command left behind. RunWheel and RunCheck both fill it, so the tests can compare the
// exit code and the two output texts apart from each other.
struct CommandRun {
    int Code = 0;
    QString Out;
    QString Err;
};

// Runs the whole command line inside the test process. The arguments go in as UTF-8 bytes, and the
// date is fixed so that the result does not depend on the day the test runs. The streams write
// into the members of run, which is declared before them and so outlives them.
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

// The drawn sets no ticket meets in Matched of them, the plain way, in the order of their numbers.
std::vector<PointSet> PlainHoles(const WheelShape& shape, const std::vector<PointSet>& tickets) {
    // Makes the same walk as PlainCheck but goes on to the end and gathers each draw that is not
    // met. Of the shape it reads Numbers, Drawn and Matched, not the ticket size, so callers may
    // pass 0 for that.
    std::vector<PointSet> holes;
    for (PointSet drawn = FirstPoints(shape.Drawn); drawn <= FirstPoints(shape.Numbers);
         drawn = NextSubset(drawn)) {
        bool met = false;
        for (const PointSet ticket : tickets)
            met = met || PointCount(ticket & drawn) >= shape.Matched;
        if (!met)
            holes.push_back(drawn);
    }
    // Colexicographic as walked; the lowest member first orders them as 1 2 3, 1 2 4, ...
    std::sort(holes.begin(), holes.end(), [](PointSet a, PointSet b) {
        // a & (~a + 1) leaves the lowest set bit alone. The loop drops the lowest members as long
        // as both sets share them, and stops when both are used up. For {0, 3} = 9 and {1, 2} = 6
        // the lowest bits are 1 and 2, so {0, 3} comes first although its mask is the larger
        // number.
        while ((a & (~a + 1)) == (b & (~b + 1)) && a) {
            a &= a - 1;
            b &= b - 1;
        }
        // Two equal sets have both been emptied here, so this compares 0 < 0 and gives false.
        // std::sort needs that: a comparison that called a set smaller than itself would break its
        // ordering rules.
        return (a & (~a + 1)) < (b & (~b + 1));
    });
    return holes;
}

// The 14 planes of the affine space of 8 points: every 3 points lie in exactly one, so a Steiner
// system of blocks of 4 and C(8, 4, 3) = 14.
std::vector<PointSet> AffinePlanes() {
    // A plane is four points whose numbers give 0 when combined with exclusive or. Any three
    // points fix the fourth: 0, 1 and 2 give 3, and 1, 2 and 4 give 7. The 56 triples of 8 points,
    // four to a plane, make 14 planes.
    std::vector<PointSet> planes;
    ForEachSubset(FirstPoints(8), 4, [&](PointSet set) {
        int sum = 0;
        // rest &= rest - 1 clears the lowest set bit, so the loop visits each member once, in
        // ascending order, and ends when the mask is empty.
        for (PointSet rest = set; rest; rest &= rest - 1)
            sum ^= std::countr_zero(rest);
        if (sum == 0)
            planes.push_back(set);
    });
    return planes;
}

// Runs the check of a wheel file from a ready request, without going through the argument parsing
// that RunWheel exercises. The tests that use it therefore see the check's own messages.
CommandRun RunCheck(const QString& program, const CheckWheelRequest& request) {
    CommandRun run;
    QTextStream out(&run.Out);
    QTextStream err(&run.Err);
    run.Code = RunCheckWheel(request, GameNamed(program), out, err);
    out.flush();
    err.flush();
    return run;
}

// Writes the lines with a newline after each, the last one included. The file is closed when the
// function returns, so its contents are on disk before a check opens it. An empty path comes back
// when the file could not be created.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QStringList& lines) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return {};
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return path;
}

// The affine planes on the numbers 11..18 as Cash 5 tickets, each with the number 30 besides,
// which lies outside the numbers the tests check.
QStringList PlaneTicketLines() {
    // A plane has four points and a Cash 5 ticket five numbers, so 30 fills the fifth place. Plane
    // {0, 1, 2, 3} becomes "11 12 13 14 30": bit 0 stands for 11, and the numbers come out in
    // ascending order because the lowest bit is taken first.
    QStringList lines;
    for (const PointSet plane : AffinePlanes()) {
        QStringList numbers;
        for (PointSet rest = plane; rest; rest &= rest - 1)
            numbers << QString::number(11 + std::countr_zero(rest));
        lines << numbers.join(QLatin1Char(' ')) + QStringLiteral(" 30");
    }
    return lines;
}

} // namespace

// Qt Test calls a slot ending in _data before the slot of the same name, then runs that slot once
// for each row the table added. Both have to stay private slots with matching names, or the rows
// are not found.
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
    void aSeedRepeatsTheRun_data();
    void aSeedRepeatsTheRun();
    void cancelKeepsTheBestWheelSoFar_data();
    void cancelKeepsTheBestWheelSoFar();
    void everySplitJoinsIntoAProvenWheel_data();
    void everySplitJoinsIntoAProvenWheel();
    void noSplitWhereOneGroupCannotHold_data();
    void noSplitWhereOneGroupCannotHold();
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
    void holesOfAKnownWheelWithoutATicket_data();
    void holesOfAKnownWheelWithoutATicket();
    void holesAgreeWithAPlainCount_data();
    void holesAgreeWithAPlainCount();
    void aCheckTellsItsProgressAndStops_data();
    void aCheckTellsItsProgressAndStops();
    void repairClosesTheHolesWithTheFewestTickets_data();
    void repairClosesTheHolesWithTheFewestTickets();
    void checkWheelFile_data();
    void checkWheelFile();
    void aFortyNumberThreeIfSixWheelIsMadeAndProven();
};

// In the tables v is how many numbers are played, k the size of a ticket, p how many of the played
// numbers are drawn and t how many one ticket must match. A covering is the case p = t, so its row
// name gives three values. In the lotto row a ticket meets C(5,3) * 13 + C(5,4) = 135 draws, and
// 3060 / 135 = 22.7 rounds up to 23.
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
    // Each step from the inside out divides without a remainder here: 8 / 2 = 4, 9 * 4 / 3 = 12,
    // 10 * 12 / 4 = 30, 11 * 30 / 5 = 66 and 12 * 66 / 6 = 132.
    QTest::newRow("C(12,6,5)") << 12 << 6 << 5 << 5 << 132ull;
    // This row needs rounding up at each step, so a bound that rounded only once at the end would
    // miss it: 15 / 2 gives 8, 16 * 8 / 3 gives 43, 17 * 43 / 4 gives 183 and 18 * 183 / 5 gives
    // 659.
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
    // A shape is filled by position as numbers, ticket size, drawn, matched. All four are plain
    // integers, so swapping p and t would still compile. The cast is there because qulonglong and
    // std::uint64_t can be different types of the same width.
    QCOMPARE(WheelLowerBound({v, k, p, t}), std::uint64_t(bound));
}

void WheelTests::checkFindsTheFanoPlaneAndEveryMissingLine() {
    const WheelShape shape{7, 3, 2, 2};
    const std::vector<PointSet> fano = FanoPlane();
    const WheelProof proof = CheckWheel(shape, fano);
    QVERIFY(proof.Holds);
    // A proof has to look at each pair of the 7 points, and there are C(7, 2) = 21 of them. The
    // seven lines carry three pairs each, again 21, so each pair is met exactly once.
    QCOMPARE(proof.SetsChecked, std::uint64_t(21));
    // Takes away one line at a time from a fresh copy. Without {0, 1, 2}, for example, the pairs
    // 01, 02 and 12 lie on no ticket, and the check may name whichever of them it meets first.
    for (std::size_t missing = 0; missing < fano.size(); ++missing) {
        std::vector<PointSet> short_ = fano;
        short_.erase(short_.begin() + std::ptrdiff_t(missing));
        const WheelProof refuted = CheckWheel(shape, short_);
        QVERIFY2(!refuted.Holds, qPrintable(QStringLiteral("line %1 taken away").arg(missing)));
        // The result is an optional, so it has to be tested before the next comparison reads
        // through it.
        QVERIFY(refuted.Uncovered);
        // The pair it names lies on the missing line only.
        QCOMPARE(*refuted.Uncovered & fano[missing], *refuted.Uncovered);
    }
}

// The last column is how many random tickets a wheel gets. It has to suit the shape: with too few
// tickets no wheel would hold, with too many each one would, and the test would then see just one
// of the two outcomes.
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
    // The seed comes from the row, so a row gets the same wheels on each run: 7 numbers and 12
    // tickets give 7012. Changing v or the ticket count also changes the wheels, and with them how
    // many hold.
    RandomGenerator random(std::uint64_t(v * 1000 + tickets));
    int held = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<PointSet> wheel;
        for (int i = 0; i < tickets; ++i) {
            PointSet ticket = 0;
            // Points are drawn until the ticket has k different ones; a point drawn again sets a
            // bit that is already set and costs only another turn. The same ticket may appear
            // twice in a wheel, which the check has to cope with.
            while (PointCount(ticket) < k)
                ticket |= PointBit(random.InRange(0, v - 1));
            wheel.push_back(ticket);
        }
        const WheelProof proof = CheckWheel(shape, wheel);
        QCOMPARE(proof.Holds, PlainCheck(shape, wheel));
        if (proof.Holds) {
            ++held;
            // A wheel can be called proven only when the whole number of draws was looked at. A
            // check that stopped early and still reported success would fail here.
            QCOMPARE(proof.SetsChecked, DrawnSetCount(shape));
        } else {
            // A refusal must come with a witness that stands up by itself: a draw of the right
            // size that meets each ticket in fewer than t points. Which draw is named is left
            // open, since a wheel may miss several.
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

// The seven good lines already cover each pair, so an added bad ticket cannot make a draw
// uncovered. The check can refuse these wheels only by looking at the tickets themselves.
void WheelTests::checkRefusesMalformedTickets() {
    const WheelShape shape{7, 3, 2, 2};
    std::vector<PointSet> wheel = FanoPlane();
    wheel.push_back(Points({0, 1}));
    // The first bad ticket has two points where the shape asks for three. BadTicket counts from 0,
    // so the eighth ticket is 7.
    QCOMPARE(CheckWheel(shape, wheel).BadTicket, std::optional<int>(7));
    // This ticket has the right size, but point 7 lies outside the valid points 0 to 6. Counting
    // its points is not enough to catch it.
    wheel.back() = Points({0, 1, 7});
    const WheelProof outside = CheckWheel(shape, wheel);
    QVERIFY(!outside.Holds);
    QCOMPARE(outside.BadTicket, std::optional<int>(7));
}

// In these rows the best possible size equals the lower bound, which is what lets the test ask for
// ReachedLowerBound. For C(10,5,2) the bound is 9 / 4 rounded up to 3, then 10 * 3 / 5 = 6. A row
// whose optimum lies above its bound would not fit this table.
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
    // The 30 seconds are a ceiling for slow machines. A search that meets the lower bound cannot
    // be improved, so there is nothing left to spend the rest of the time on.
    const WheelSearchResult result = SearchWheel(shape, Seeded(1, 30));
    QCOMPARE(int(result.Tickets.size()), optimum);
    QVERIFY(result.ReachedLowerBound);
    QVERIFY(CheckWheel(shape, result.Tickets).Holds);
    QVERIFY(PlainCheck(shape, result.Tickets));
}

// The rows read "t if p on v of k": "3 if 4 on 12 of 5" plays 12 numbers on tickets of 5 and
// promises 3 matches when 4 of the 12 are drawn.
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
    // The short budget is enough because the size of the wheel is not tested here. What comes back
    // must hold and have no ticket to spare, however good or poor the search was.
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
        // Counts the tickets whose removal leaves a wheel that still holds. The comparison above
        // comes first, so this count rests on an answer that the plain walk has confirmed.
        spare += holds ? 1 : 0;
    }
    // The search takes away every ticket it can spare.
    QCOMPARE(spare, 0);
}

void WheelTests::aSeedRepeatsTheRun_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::newRow("3 if 3 on 14 of 5") << 14 << 5 << 3 << 3;
    // Made from the wheels of two groups of its numbers, each searched first.
    QTest::newRow("3 if 6 on 22 of 6") << 22 << 6 << 6 << 3;
}

void WheelTests::aSeedRepeatsTheRun() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    // Too large to reach its lower bound, so the run goes to the end of its budget.
    const WheelShape shape{v, k, p, t};
    const WheelSearchResult first = SearchWheel(shape, Seeded(42, 0.2));
    const WheelSearchResult second = SearchWheel(shape, Seeded(42, 0.2));
    // A run that met the bound would end early and show little of the search. This makes sure that
    // the rows really test repeating a search that was still open when its budget ran out.
    QVERIFY(!first.ReachedLowerBound);
    QVERIFY(!first.Tickets.empty());
    // Compares the tickets in their order too. The order matters to players, because the bonus
    // numbers are dealt out along it.
    QVERIFY(first.Tickets == second.Tickets);
}

void WheelTests::cancelKeepsTheBestWheelSoFar_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("atOnce"); // cancelled at the first report, not at the first wheel
    QTest::newRow("4 if 4 on 20 of 6") << 20 << 6 << 4 << 4 << false;
    // Made from the wheels of two groups: cancelled while the first group's is searched.
    QTest::newRow("3 if 6 on 30 of 6, at once") << 30 << 6 << 6 << 3 << true;
}

// Both rows must end with a wheel that holds, even the one cancelled at its first report, when a
// complete wheel need not exist yet. An empty or partial result after a cancel would fail.
void WheelTests::cancelKeepsTheBestWheelSoFar() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(bool, atOnce);
    const WheelShape shape{v, k, p, t};
    std::atomic<bool> cancel{false};
    WheelSearchOptions options;
    // The budget is far longer than the test should take, so the run is expected to end through
    // the cancel flag and not because its time is up.
    options.Seconds = 60;
    options.Cancel = &cancel;
    int reports = 0;
    double lastDone = 0;
    bool doneRises = true;
    // The callback gathers what it sees in local variables and leaves the tests for later. A
    // QVERIFY inside it would return from the callback alone, and the search would carry on.
    options.Progress = [&](const WheelSearchProgress& progress) {
        ++reports;
        doneRises = doneRises && progress.Done >= lastDone;
        lastDone = progress.Done;
        // The flag is set and never cleared, so further reports after the cancel do no harm.
        // Without atOnce the callback waits for the first report that has a wheel to its name.
        if (atOnce || progress.BestTickets > 0)
            cancel = true;
    };
    const WheelSearchResult result = SearchWheel(shape, options);
    QVERIFY(result.Cancelled);
    QVERIFY(reports > 0);
    QVERIFY(doneRises);
    QVERIFY(!result.Tickets.empty());
    QVERIFY(CheckWheel(shape, result.Tickets).Holds);
}

void WheelTests::everySplitJoinsIntoAProvenWheel_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::newRow("3 if 6 on 22 of 6") << 22 << 6 << 6 << 3;
    QTest::newRow("3 if 5 on 16 of 5") << 16 << 5 << 5 << 3;
    QTest::newRow("2 if 4 on 14 of 5") << 14 << 5 << 4 << 2;
}

void WheelTests::everySplitJoinsIntoAProvenWheel() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    const WheelShape shape{v, k, p, t};
    // Splitting works when p drawn numbers cannot spread over two groups with fewer than t in
    // each. For 3 if 5, two numbers in each group make just 4, so the fifth gives one group a
    // third. The same sum for 3 if 6 and 2 if 4 leaves a number over, so all three rows must offer
    // a split.
    const std::vector<WheelSplit> splits = WheelSplits(shape);
    QVERIFY(!splits.empty());
    for (const WheelSplit& split : splits) {
        const QString name =
            QStringLiteral("%1 + %2 numbers").arg(split.First.Numbers).arg(split.Second.Numbers);
        QCOMPARE(split.First.Numbers + split.Second.Numbers, v);
        // The two groups are searched separately and briefly, then joined. Their wheels need not
        // be good ones: joining has to keep the promise for whatever valid wheels it is given.
        const std::vector<PointSet> joined =
            JoinSplit(split, SearchWheel(split.First, Seeded(5, 0.02)).Tickets,
                      SearchWheel(split.Second, Seeded(6, 0.02)).Tickets);
        for (const PointSet ticket : joined) {
            // Joined tickets must be full tickets of the whole shape, and the mask test below
            // finds points at v or above. Either fault could otherwise hide behind a wheel that
            // still covers the draws.
            QCOMPARE(PointCount(ticket), k);
            QVERIFY2((ticket & ~FirstPoints(v)) == 0, qPrintable(name));
        }
        PointSet uncovered = 0;
        QVERIFY2(PlainCheck(shape, joined, &uncovered),
                 qPrintable(name + QStringLiteral(": uncovered %1").arg(uncovered)));
    }
}

void WheelTests::noSplitWhereOneGroupCannotHold_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    // Three drawn in each of two groups: neither group holds four of them.
    QTest::newRow("4 if 6 on 30 of 6") << 30 << 6 << 6 << 4;
    // Two in each group.
    QTest::newRow("3 if 4 on 18 of 5") << 18 << 5 << 4 << 3;
    // A covering: three drawn may fall two and one.
    QTest::newRow("3 if 3 on 20 of 6") << 20 << 6 << 3 << 3;
}

// In these rows p is at most 2 * (t - 1), so a draw can leave both groups one short. The answer
// has to be an empty list, not a split that fails for some draws.
void WheelTests::noSplitWhereOneGroupCannotHold() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QVERIFY(WheelSplits({v, k, p, t}).empty());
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
    // The list runs from 1 to 41, one more than the most a wheel may have. Rows cut it down with
    // mid(): the first 36 overrun the pool of fiveball by one, and the first 40 sit exactly on the
    // limit.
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
    // When all six drawn numbers must be on one ticket, a ticket meets only the draw equal to
    // itself. The bound is therefore C(40, 6) = 3,838,380 tickets, and the request is refused from
    // that figure before a search starts.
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
    // A good request gives no problem at all, which value_or turns into the empty text of the
    // first row. The texts are compared whole, so a change of wording has to be made here as well.
    QCOMPARE(WheelRequestProblem(GameNamed(program), request).value_or(QString()), problem);
}

void WheelTests::ticketsUseThePlayersNumbersAndRotateTheBonus() {
    // The numbers are given out of order on purpose. Point 0 stands for 3, the smallest, not for
    // 40, the first in the list. The bonus numbers 9 and 5 keep the order in which they were
    // given.
    const WheelRequest request{{40, 3, 12, 7}, 2, 2, {9, 5}};
    const QList<Ticket> tickets =
        WheelTickets(request, {Points({1, 2, 3}), Points({0, 1, 2}), Points({0, 2, 3})});
    // Positions are the numbers in ascending order: 3, 7, 12, 40; tickets come sorted.
    QCOMPARE(tickets.size(), 3);
    // The three tickets arrive as 7 12 40, then 3 7 12, then 3 12 40, and get the bonus numbers 9,
    // 5 and 9 in that order. Sorting afterwards puts 3 7 12 first with its 5. Dealing the bonus
    // after sorting would give it 9 and fail below.
    QCOMPARE(tickets[0].Numbers, (QList<int>{3, 7, 12}));
    QCOMPARE(tickets[1].Numbers, (QList<int>{3, 12, 40}));
    QCOMPARE(tickets[2].Numbers, (QList<int>{7, 12, 40}));
    // The bonus numbers go round in the order of the search's tickets.
    QCOMPARE(tickets[0].Bonus, std::optional<int>(5));
    QCOMPARE(tickets[1].Bonus, std::optional<int>(9));
    QCOMPARE(tickets[2].Bonus, std::optional<int>(9));
}

void WheelTests::guaranteeSentence() {
    // The second argument is the size of the game's draw, which the shape does not hold. Here 4 is
    // how many of the player's numbers must be drawn, and 5 how many the game draws.
    QCOMPARE(
        GuaranteeSentence({12, 5, 4, 3}, 5),
        QStringLiteral("If 4 of the 5 numbers drawn are among your 12, at least one ticket has 3 of them"));
}

// A row with -1 stands for text that must not parse. Spaces around the parts and upper case are
// accepted; words, a sign or a missing "if" are not.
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
    // The same twelve numbers as in the argument text below, in ascending order. The position of a
    // number in this list is its point, so the two have to be changed together.
    const QList<int> numbers{3, 7, 12, 19, 23, 31, 34, 40, 41, 45, 48, 52};
    const CommandRun run =
        RunWheel(QStringLiteral("bonusball"), {"--wheel", "3 7 12 19 23 31 34 40 41 45 48 52", "--guarantee",
                                               "3if4", "--seconds", "0.3", "--seed", "5", "--bonus", "8,17"});
    QCOMPARE(run.Code, 0);
    QCOMPARE(run.Err, QString());
    QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Takes the summary off the end, which leaves only ticket lines. Their count then goes into
    // the expected sentence, since the size of a wheel from a short search is not fixed.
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
        // A ticket without a bonus adds 0 to the set, which then no longer equals 8 and 17. The
        // set also shows that both bonus numbers are really used, not just the first.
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
    // Compares the whole printed text, so the tickets, their order and the summary must all repeat
    // for the same seed and budget.
    QCOMPARE(first.Out, second.Out);
}

// Messages about how the command was written start with the program's name; those about the wheel
// that was asked for are plain sentences, as in requestProblems_data. Each row has a single fault,
// so the outcome does not depend on which test the command makes first.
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
    // The upper end in the message is 2^64 - 1, the largest value a std::uint64_t seed can hold.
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
    // Only the first line on standard error is compared, so text that follows the reason is left
    // open. Nothing may reach standard output, where a script would take it for tickets.
    QCOMPARE(run.Err.section(QLatin1Char('\n'), 0, 0), message);
}

void WheelTests::holesOfAKnownWheelWithoutATicket_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<std::vector<PointSet>>("wheel");
    QTest::addColumn<int>("holesEach");
    // Every pair on exactly one line, every triple in exactly one plane: a missing block leaves
    // exactly its own t-sets uncovered.
    QTest::newRow("Fano plane, 2 if 2") << 7 << 2 << 2 << FanoPlane() << 3;
    QTest::newRow("affine planes, 3 if 3") << 8 << 3 << 3 << AffinePlanes() << 4;
    // Each 3 of a drawn 4-set lie in one plane; only the missing plane has all four of its 3-sets
    // in the missing plane.
    QTest::newRow("affine planes, 3 if 4") << 8 << 4 << 3 << AffinePlanes() << 1;
}

void WheelTests::holesOfAKnownWheelWithoutATicket() {
    QFETCH(int, v);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(std::vector<PointSet>, wheel);
    QFETCH(int, holesEach);
    // The complete design must have no holes before a block is taken away. Otherwise the counts in
    // the loop could include holes that were there from the start.
    QCOMPARE(FindHoles(v, p, t, wheel, MaxListedHoles).Count, std::uint64_t(0));
    for (std::size_t missing = 0; missing < wheel.size(); ++missing) {
        std::vector<PointSet> short_ = wheel;
        short_.erase(short_.begin() + std::ptrdiff_t(missing));
        const WheelHoles holes = FindHoles(v, p, t, short_, MaxListedHoles);
        QCOMPARE(holes.Count, std::uint64_t(holesEach));
        // Draws is the number of all draws looked at, covered or not: 21 pairs for the Fano plane,
        // 56 triples and 70 sets of four for the planes.
        QCOMPARE(holes.Draws, Binomial(v, p));
        // The 0 stands in the place of the ticket size, which PlainHoles does not read. Comparing
        // whole lists also fixes the order in which holes are given, not just their number.
        QCOMPARE(holes.Listed, PlainHoles({v, 0, p, t}, short_));
        // Each is a draw that only the missing ticket met.
        for (const PointSet hole : holes.Listed)
            QVERIFY(PointCount(hole & wheel[missing]) >= t);
    }
}

// In the rows with 1000 the list is never cut, since their shapes have at most C(12, 5) = 792
// draws. The row with 5 has C(14, 6) = 3003 draws and a limit that is meant to bite.
void WheelTests::holesAgreeWithAPlainCount_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("tickets");
    QTest::addColumn<int>("listed");
    QTest::newRow("1 if 2 on 9 of 3") << 9 << 3 << 2 << 1 << 2 << 1000;
    QTest::newRow("2 if 3 on 10 of 4") << 10 << 4 << 3 << 2 << 4 << 1000;
    QTest::newRow("3 if 5 on 12 of 6") << 12 << 6 << 5 << 3 << 5 << 1000;
    QTest::newRow("3 if 6 on 14 of 6, 5 listed") << 14 << 6 << 6 << 3 << 4 << 5;
    QTest::newRow("4 if 4 on 9 of 5") << 9 << 5 << 4 << 4 << 10 << 1000;
    QTest::newRow("4 if 6 on 11 of 6") << 11 << 6 << 6 << 4 << 6 << 1000;
}

void WheelTests::holesAgreeWithAPlainCount() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, p);
    QFETCH(int, t);
    QFETCH(int, tickets);
    QFETCH(int, listed);
    RandomGenerator random(std::uint64_t(v * 100 + p * 10 + t));
    for (int round = 0; round < 20; ++round) {
        std::vector<PointSet> wheel;
        for (int i = 0; i < tickets; ++i) {
            PointSet ticket = 0;
            while (PointCount(ticket) < k)
                ticket |= PointBit(random.InRange(0, v - 1));
            wheel.push_back(ticket);
        }
        const std::vector<PointSet> plain = PlainHoles({v, k, p, t}, wheel);
        const WheelHoles holes = FindHoles(v, p, t, wheel, std::size_t(listed));
        // Count must be the full number of holes even when the list is cut short, so it is
        // compared with the whole plain list and not with what is shown.
        QCOMPARE(holes.Count, std::uint64_t(plain.size()));
        const std::size_t shown = std::min(plain.size(), std::size_t(listed));
        // A cut list must be the first holes in sorted order, not simply the first ones found. The
        // walk meets draws in another order, so stopping it after five holes would not give the
        // same list.
        QCOMPARE(holes.Listed, std::vector<PointSet>(plain.begin(), plain.begin() + std::ptrdiff_t(shown)));
    }
}

void WheelTests::aCheckTellsItsProgressAndStops_data() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("t");
    // Two numbers drawn count the draws at the first number, more at the second.
    QTest::newRow("2 if 2 on 9") << 9 << 2 << 2;
    QTest::newRow("2 if 3 on 10") << 10 << 3 << 2;
    QTest::newRow("3 if 6 on 20") << 20 << 6 << 3;
}

void WheelTests::aCheckTellsItsProgressAndStops() {
    QFETCH(int, v);
    QFETCH(int, p);
    QFETCH(int, t);
    // The two tickets are the points 0 to 4 and 3 to 7. Each row has at least 9 numbers, so some
    // points are on no ticket and there are holes to find, which the comparison of a stopped check
    // with a full one relies on.
    const std::vector<PointSet> wheel{FirstPoints(5), FirstPoints(5) << 3};
    std::vector<double> told;
    const WheelHoles holes =
        FindHoles(v, p, t, wheel, 10, {nullptr, [&](double done) { told.push_back(done); }});
    // Asking for progress must not change the answer, so the same check is run again without it.
    QCOMPARE(holes.Count, FindHoles(v, p, t, wheel, 10).Count);
    QVERIFY(!holes.Stopped);
    // Every draw counted once: the shares rise to exactly the whole.
    QVERIFY(!told.empty());
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    QCOMPARE(told.back(), 1.0);

    // The flag is set before the check starts, so it has to stop at its first look at the flag,
    // however small the shape is.
    const std::atomic<bool> cancel{true};
    const WheelHoles stopped = FindHoles(v, p, t, wheel, 10, {&cancel, {}});
    QVERIFY(stopped.Stopped);
    QVERIFY(stopped.Count < holes.Count);
    // A stopped repair returns no tickets, the same answer a wheel without holes gets. An empty
    // list alone therefore does not say that the wheel is whole; the caller has to know whether
    // the run was cancelled.
    QVERIFY(RepairTickets({v, 6, p, t}, wheel, 1, {&cancel, {}}).empty());
    // A stopped check proves nothing, though it found no hole.
    QList<int> numbers;
    for (int number = 1; number <= v; ++number)
        numbers << number;
    // The matched count comes before the drawn count here, while FindHoles takes them the other
    // way round. Both are integers, so a mix-up compiles.
    const WheelCheckOutcome outcome =
        CheckWheelTickets(GameNamed(QStringLiteral("sixball")), {}, numbers, t, p, true, {&cancel, {}});
    QVERIFY(outcome.Stopped);
    QVERIFY(!outcome.Proven());
    QVERIFY(outcome.Added.isEmpty());
}

// The smallest repair can be worked out by hand. Three missing planes leave 3 * 4 = 12 triples
// open, and a ticket of four holds 4 triples, so fewer than 3 tickets cannot close them. In the
// other rows all holes fit on the one block that was removed.
void WheelTests::repairClosesTheHolesWithTheFewestTickets_data() {
    QTest::addColumn<WheelShape>("shape");
    QTest::addColumn<std::vector<PointSet>>("wheel");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("fewest");
    QTest::newRow("Fano plane less a line") << WheelShape{7, 3, 2, 2} << FanoPlane() << 1 << 1;
    QTest::newRow("affine planes less three") << WheelShape{8, 4, 3, 3} << AffinePlanes() << 3 << 3;
    QTest::newRow("3 if 4 less a plane") << WheelShape{8, 4, 4, 3} << AffinePlanes() << 1 << 1;
}

void WheelTests::repairClosesTheHolesWithTheFewestTickets() {
    QFETCH(WheelShape, shape);
    QFETCH(std::vector<PointSet>, wheel);
    QFETCH(int, removed);
    QFETCH(int, fewest);
    // Drops the last blocks of the design. The next line makes sure that this really opened a
    // hole; with nothing to close, the counts below would mean nothing.
    wheel.resize(wheel.size() - std::size_t(removed));
    QVERIFY(!PlainCheck(shape, wheel));
    const std::vector<PointSet> added = RepairTickets(shape, wheel);
    QCOMPARE(int(added.size()), fewest);
    // A hole may be smaller than a ticket, as a pair is on tickets of three. The repair has to
    // fill such tickets up to full size, since a short one could not be played.
    for (const PointSet ticket : added)
        QCOMPARE(PointCount(ticket), shape.TicketSize);
    std::vector<PointSet> repaired = wheel;
    repaired.insert(repaired.end(), added.begin(), added.end());
    QVERIFY(CheckWheel(shape, repaired).Holds);
    QVERIFY(PlainCheck(shape, repaired));
    // Repairing a wheel that already holds must add nothing.
    QVERIFY(RepairTickets(shape, repaired).empty());
}

void WheelTests::checkWheelFile_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("guarantee");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("repair");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QStringList planes = PlaneTicketLines();
    // The eight numbers from 11 to 18, which the points 0 to 7 of the planes stand for. They allow
    // C(8, 3) = 56 draws of three and C(8, 4) = 70 of four, the counts in the messages.
    const QList<int> eleven{11, 12, 13, 14, 15, 16, 17, 18};
    QStringList lessOne = planes;
    lessOne.removeAt(0); // 11 12 13 14 30
    QTest::newRow("proven") << planes << "3if3" << eleven << false << 0
                            << "Proven: every 3 of these 8 numbers lie in one ticket: 56 draws checked.\n"
                            << "";
    QTest::newRow("proven 3 if 4")
        << planes << "3if4" << eleven << false << 0
        << "Proven: every 4 of these 8 numbers lie in a ticket with 3 of them: 70 draws checked.\n"
        << "";
    // 30 is on every ticket, and every pair of the others in a plane.
    QTest::newRow("the tickets' own numbers")
        << planes << "3if3" << QList<int>{} << false << 0
        << "Proven: every 3 of these 9 numbers lie in one ticket: 84 draws checked.\n"
        << "";
    // The holes are printed before the verdict, one to a line. The share is cut off and not
    // rounded: 52 of 56 is 92.857 %, printed as 92.8, and 69 of 70 is 98.571 %, printed as 98.5.
    QTest::newRow("a ticket less") << lessOne << "3if3" << eleven << false << 1
                                   << "11 12 13\n11 12 14\n11 13 14\n12 13 14\n"
                                      "Not proven: 4 of the 56 draws of 3 of these 8 numbers lie in no "
                                      "ticket (92.8 % covered).\n"
                                   << "";
    QTest::newRow("a ticket less, 3 if 4")
        << lessOne << "3if4" << eleven << false << 1
        << "11 12 13 14\nNot proven: 1 of the 70 draws of 4 of these 8 numbers lie in no ticket with 3 "
           "of them (98.5 % covered).\n"
        << "";
    // A repaired wheel goes to standard output complete, with the old tickets first, and the exit
    // code is 0. The verdict on the wheel as it was read goes to standard error, which keeps it
    // out of the tickets. __added__ marks the line whose content the test cannot know beforehand.
    QTest::newRow("repaired") << lessOne << "3if4" << eleven << true << 0
                              << lessOne.join(QLatin1Char('\n')) +
                                     "\n__added__\nProven: every 4 of these 8 numbers lie in a ticket "
                                     "with 3 of them: 70 draws checked.\n"
                              << "Not proven: 1 of the 70 draws of 4 of these 8 numbers lie in no ticket "
                                 "with 3 of them (98.5 % covered).\n1 ticket was added to close them.\n";
    QStringList bad = planes;
    bad[2] = QStringLiteral("11 12 13 14 99");
    QTest::newRow("bad line")
        << bad << "3if3" << eleven << false << 2 << ""
        << "\"wheel.txt\" is not a wheel: Line 3: Number 5: 99 is not within 1 - 35 (11 12 13 "
           "14 99).\n";
    QTest::newRow("zero bytes, not a text file")
        << QStringList{QString(200, QChar(0))} << "3if3" << eleven << false << 2 << ""
        << "\"wheel.txt\" was not read: it is not a text file: it holds zero bytes\n";
    QTest::newRow("a line that never ends")
        << QStringList{QString(2 * InputLimits::MaxLineRun, QLatin1Char('1'))} << "3if3" << eleven << false
        << 2 << ""
        << "\"wheel.txt\" was not read: it is not a text file of lines: line 1 runs on past 1,048,576 "
           "characters without an end\n";
    QTest::newRow("guarantee above the draw") << planes << "4if6" << eleven << false << 2 << ""
                                              << "There is no guarantee \"4 if 6\" in a game of 5 numbers: "
                                                 "it must be t if p with 1 <= t <= p <= 5.\n";
    QTest::newRow("numbers repeated") << planes << "3if3" << QList<int>{11, 12, 12} << false << 2 << ""
                                      << "The number 12 is chosen twice.\n";
}

void WheelTests::checkWheelFile() {
    QFETCH(QStringList, lines);
    QFETCH(QString, guarantee);
    QFETCH(QList<int>, numbers);
    QFETCH(bool, repair);
    QFETCH(int, code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CheckWheelRequest request;
    request.File = WriteFile(dir, QStringLiteral("wheel.txt"), lines);
    const auto parsed = ParseGuarantee(guarantee);
    QVERIFY(parsed);
    request.Matched = parsed->first;
    request.Drawn = parsed->second;
    request.Numbers = numbers;
    request.Repair = repair;
    const CommandRun run = RunCheck(QStringLiteral("fiveball"), request);
    // Standard error is compared first, so that a failure shows the reason the command gave and
    // not just a different exit code. The expected texts name the file without its folder, which
    // is a new one on each run.
    QCOMPARE(run.Err, err);
    QCOMPARE(run.Code, code);
    if (!out.contains(QStringLiteral("__added__"))) {
        QCOMPARE(run.Out, out);
        return;
    }
    // The repair's ticket is its own choice: it must be one ticket of the game that, with the
    // others, keeps the guarantee, which the last line says was proven.
    QStringList printed = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList expected = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The sizes must match before the marker's index is used on the printed lines, or it could
    // point past their end or at another line.
    QCOMPARE(printed.size(), expected.size());
    const qsizetype at = expected.indexOf(QStringLiteral("__added__"));
    const auto added = ParseTicketLine(GameNamed(QStringLiteral("fiveball")), printed[at]);
    QVERIFY2(std::holds_alternative<Ticket>(added), qPrintable(printed[at]));
    // With the free line taken out of both lists, the rest must agree word for word.
    printed.removeAt(at);
    expected.removeAt(at);
    QCOMPARE(printed, expected);
    std::vector<PointSet> positions;
    QStringList wheel = lines;
    wheel << TicketText(GameNamed(QStringLiteral("fiveball")), std::get<Ticket>(added));
    for (const QString& line : wheel) {
        const auto ticket = ParseTicketLine(GameNamed(QStringLiteral("fiveball")), line);
        QVERIFY(std::holds_alternative<Ticket>(ticket));
        PointSet set = 0;
        // Numbers that are not being checked, such as the 30 on each line, have no point and are
        // left out. A mask may thus hold fewer points than a ticket has numbers, which PlainCheck
        // allows because it counts only shared points.
        for (const int number : std::get<Ticket>(ticket).Numbers)
            if (numbers.contains(number))
                set |= PointBit(int(numbers.indexOf(number)));
        positions.push_back(set);
    }
    // The shape is fixed to 3 if 4 on 8 numbers because the one row with the marker asks for
    // exactly that. Another repair row with a different guarantee would need its own shape here.
    QVERIFY(PlainCheck({8, 5, 4, 3}, positions));
}

void WheelTests::aFortyNumberThreeIfSixWheelIsMadeAndProven() {
    WheelRequest request;
    for (int number = 1; number <= 40; ++number)
        request.Numbers << number;
    request.Matched = 3;
    request.Drawn = 6;
    const WheelOutcome outcome = MakeWheel(GameNamed(QStringLiteral("sixball")), request, Seeded(7, 0.05));
    QVERIFY2(outcome.Made, qPrintable(outcome.Problem));
    // The proof must have gone through all C(40, 6) = 3,838,380 draws, even though the search had
    // only a twentieth of a second.
    QCOMPARE(outcome.Made->SetsChecked, std::uint64_t(3838380));
    std::vector<PointSet> positions;
    for (const Ticket& ticket : outcome.Made->Tickets) {
        QCOMPARE(ticket.Numbers.size(), 6);
        PointSet set = 0;
        // The request is exactly 1 to 40, so a number's position is the number less one. With gaps
        // in the numbers this shortcut would give wrong points.
        for (const int number : ticket.Numbers)
            set |= PointBit(number - 1);
        positions.push_back(set);
    }
    // Proven again by the hole count, which shares nothing with the check the wheel passed.
    QCOMPARE(FindHoles(40, 6, 3, positions, 1).Count, std::uint64_t(0));
    // No wheel that holds can be smaller than the lower bound. A smaller one here would mean that
    // the bound is too high or that both checks let a hole through.
    QVERIFY(positions.size() >= WheelLowerBound({40, 6, 6, 3}));
}

// Makes a main function with an application object that needs no display. The .moc file has to be
// included after the class, because a class with Q_OBJECT inside a .cpp file gets its generated
// code from there.
QTEST_GUILESS_MAIN(WheelTests)
#include "tst_wheels.moc"
