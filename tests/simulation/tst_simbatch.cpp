#include "programs/profiles.h"
#include "simulation/simbatch.h"
#include "tests/support/games.h"

#include <QHash>
#include <QTest>

#include <algorithm>

using namespace numora;
using numora::testing::ProfileNamed;

namespace {

SimShape ShapeNamed(const QString& program) {
    const ProgramProfile& profile = ProfileNamed(program);
    return ShapeOf(profile.Game, profile.Digit);
}

// Pearson's statistic of observed counts against an equal share of `total` each.
double ChiSquare(const std::vector<qint32>& counts, std::size_t first, qint64 total) {
    const double cells = double(counts.size() - first);
    const double expected = double(total) / cells;
    double sum = 0;
    for (std::size_t i = first; i < counts.size(); ++i) {
        const double d = counts[i] - expected;
        sum += d * d / expected;
    }
    return sum;
}

} // namespace

class TestSimBatch : public QObject {
    Q_OBJECT
private slots:
    void TalliesAddUp_data();
    void TalliesAddUp();
    void PicksOfADrawingAreDistinct_data();
    void PicksOfADrawingAreDistinct();
    void SameSeedSameTallies_data();
    void SameSeedSameTallies();
    void LongRunIsUniform_data();
    void LongRunIsUniform();
    void DigitIsTheWholePartOfTenTimesTheFraction();
};

void TestSimBatch::TalliesAddUp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("drawings");
    QTest::addColumn<qint64>("mainHits");
    QTest::addColumn<qint64>("bonusHits");
    QTest::addColumn<qint64>("straightHits");
    QTest::newRow("bonusball 1000") << "bonusball" << 1000 << qint64(5000) << qint64(1000) << qint64(0);
    QTest::newRow("sixball 1000") << "sixball" << 1000 << qint64(6000) << qint64(0) << qint64(0);
    QTest::newRow("fiveball 2500") << "fiveball" << 2500 << qint64(12500) << qint64(0) << qint64(0);
    QTest::newRow("powerball 1000") << "powerball" << 1000 << qint64(5000) << qint64(1000) << qint64(0);
    QTest::newRow("fourdigit 1000") << "fourdigit" << 1000 << qint64(4000) << qint64(0) << qint64(1000);
    QTest::newRow("threedigit 3000") << "threedigit" << 3000 << qint64(9000) << qint64(0) << qint64(3000);
}

void TestSimBatch::TalliesAddUp() {
    QFETCH(QString, program);
    QFETCH(int, drawings);
    const SimShape shape = ShapeNamed(program);
    SimTallies tallies = MakeTallies(shape);
    RandomGenerator random(17);
    // Two batches, one of them not a whole thousand, as the limit of a run may ask for.
    DrawBatch(shape, random, tallies, drawings - 1);
    DrawBatch(shape, random, tallies, 1);
    QCOMPARE(tallies.Count, drawings);
    QTEST(TallySum(tallies.Main), "mainHits");
    QTEST(TallySum(tallies.Bonus), "bonusHits");
    QTEST(TallySum(tallies.Straights), "straightHits");
    if (shape.Family == GameFamily::BallGame) {
        // Number 0 does not exist in a ball pool.
        QCOMPARE(tallies.Main[0], 0);
        if (!tallies.Bonus.empty())
            QCOMPARE(tallies.Bonus[0], 0);
    }
}

void TestSimBatch::PicksOfADrawingAreDistinct_data() {
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("poolMax");
    QTest::newRow("5 of 53") << 5 << 53;
    QTest::newRow("6 of 44") << 6 << 44;
    QTest::newRow("5 of 35") << 5 << 35;
    // Numbers past 63 need the mask's second word: a shift past 63 would lose them or let one twice.
    QTest::newRow("5 of 69") << 5 << 69;
    QTest::newRow("60 of 69") << 60 << 69;
    // A pool as small as the drawing forces many redraws; every number must still come once.
    QTest::newRow("6 of 6") << 6 << 6;
}

void TestSimBatch::PicksOfADrawingAreDistinct() {
    QFETCH(int, picks);
    QFETCH(int, poolMax);
    RandomGenerator random(5);
    for (int d = 0; d < 20000; ++d) {
        std::vector<int> out(std::size_t(picks), 0);
        DrawDistinctPicks(random, picks, poolMax, out.data());
        std::sort(out.begin(), out.end());
        QVERIFY(std::adjacent_find(out.begin(), out.end()) == out.end());
        QVERIFY(out.front() >= 1);
        QVERIFY(out.back() <= poolMax);
    }
}

void TestSimBatch::SameSeedSameTallies_data() {
    QTest::addColumn<QString>("program");
    for (const char* name : {"bonusball", "sixball", "fiveball", "fourdigit", "threedigit", "powerball"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSimBatch::SameSeedSameTallies() {
    QFETCH(QString, program);
    const SimShape shape = ShapeNamed(program);
    SimTallies first = MakeTallies(shape);
    SimTallies second = MakeTallies(shape);
    SimTallies other = MakeTallies(shape);
    RandomGenerator a(2024), b(2024), c(2025);
    DrawBatch(shape, a, first, 1000);
    DrawBatch(shape, b, second, 1000);
    DrawBatch(shape, c, other, 1000);
    QCOMPARE(first.Main, second.Main);
    QCOMPARE(first.Bonus, second.Bonus);
    QCOMPARE(first.Straights, second.Straights);
    // The generator went on from where the batch left it in both.
    QCOMPARE(a.Next(), b.Next());
    QVERIFY(first.Main != other.Main);
}

void TestSimBatch::LongRunIsUniform_data() {
    QTest::addColumn<QString>("program");
    for (const char* name : {"bonusball", "sixball", "fourdigit", "threedigit", "powerball"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// With a fixed seed this cannot flake; the bounds are the 99.99% points of chi-square with the
// cells' degrees of freedom, so a biased draw (an off-by-one pool, a lost number) fails at once.
void TestSimBatch::LongRunIsUniform() {
    QFETCH(QString, program);
    const SimShape shape = ShapeNamed(program);
    SimTallies tallies = MakeTallies(shape);
    RandomGenerator random(99);
    DrawBatch(shape, random, tallies, 2000000);
    if (shape.Family == GameFamily::BallGame) {
        // 0.9999 quantiles by degrees of freedom (pool size - 1).
        const QHash<int, double> bound{{68, 120.1}, {52, 98.0}, {43, 85.6}, {41, 82.9}, {25, 60.1}};
        QVERIFY(bound.contains(shape.PoolMax - 1));
        QVERIFY2(ChiSquare(tallies.Main, 1, TallySum(tallies.Main)) < bound.value(shape.PoolMax - 1),
                 "main pool not uniform");
        if (shape.BonusMax > 0) {
            QVERIFY(bound.contains(shape.BonusMax - 1));
            QVERIFY(ChiSquare(tallies.Bonus, 1, TallySum(tallies.Bonus)) < bound.value(shape.BonusMax - 1));
        }
        // No number outside the pool was ever counted, and every one in it was.
        QVERIFY(std::all_of(tallies.Main.begin() + 1, tallies.Main.end(), [](qint32 c) { return c > 0; }));
    } else {
        // 9 df 33.7; 999 df 1173; 9999 df 10533.
        QVERIFY(ChiSquare(tallies.Main, 0, TallySum(tallies.Main)) < 33.7);
        const double straightBound = shape.Straights == 1000 ? 1173.0 : 10533.0;
        QVERIFY(ChiSquare(tallies.Straights, 0, TallySum(tallies.Straights)) < straightBound);
    }
}

void TestSimBatch::DigitIsTheWholePartOfTenTimesTheFraction() {
    RandomGenerator draws(3), fractions(3);
    for (int i = 0; i < 10000; ++i)
        QCOMPARE(DrawDigit(draws), int(10.0f * fractions.NextFraction()));
}

QTEST_GUILESS_MAIN(TestSimBatch)
#include "tst_simbatch.moc"
