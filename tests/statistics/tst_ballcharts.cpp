#include "programs/definitions.h"
#include "statistics/ballcharts.h"
#include "statistics/chartpages.h"
#include "tests/support/drawings.h"

#include <QTest>

#include <cmath>

using namespace numora;
using numora::testing::BallDrawing;

Q_DECLARE_METATYPE(numora::DateRange)
Q_DECLARE_METATYPE(numora::NumberWait)

namespace {
// A game small enough to count by hand: two distinct numbers of 1..4 per drawing.
GameDefinition TwoOfFour() {
    GameDefinition game{};
    game.Family = GameFamily::BallGame;
    game.BallCount = 2;
    game.NumberMin = 1;
    game.NumberMax = 4;
    game.BonusMax = 0;
    return game;
}

GameDefinition OneOfTwo() {
    GameDefinition game = TwoOfFour();
    game.BallCount = 1;
    game.NumberMax = 2;
    return game;
}

const QDate d1(2004, 1, 3), d2(2004, 1, 7), d3(2004, 1, 10), d4(2004, 1, 14);

// Stored out of date order, as an import can leave them; the charts go by date.
QList<Drawing> SmallHistory() {
    return {BallDrawing(d3, {2, 1}), BallDrawing(d1, {1, 2}), BallDrawing(d4, {3, 4}),
            BallDrawing(d2, {1, 3})};
}

// 110 drawings of the 5 of 49 period before its end on 10/8/2002, then 110 of the 5 of 53 one
// from 10/9/2002 on, every second day: enough for a fairness test of the main numbers within each
// and of the PowerBall, whose pool 1-42 both periods share, across them.
const QDate lastOf49(2002, 10, 8), firstOf53(2002, 10, 9);
QList<Drawing> TwoPeriods() {
    QList<Drawing> drawings;
    for (int i = 0; i < 110; ++i) {
        const int a = i % 45 + 1;
        drawings << BallDrawing(lastOf49.addDays(-2 * (109 - i)), {a, a + 1, a + 2, a + 3, a + 4},
                                i % 42 + 1);
    }
    for (int i = 0; i < 110; ++i) {
        const int a = i % 49 + 1;
        drawings << BallDrawing(firstOf53.addDays(2 * i), {a, a + 1, a + 2, a + 3, a + 4}, i % 42 + 1);
    }
    return drawings;
}

// A game that grew: 2 of 1..3 until 2004-01-10, then 2 of 1..4. Three drawings of the first
// period, two of the second; number 4 could be drawn only in the last two.
GameDefinition GrowingGame() {
    GameDefinition game = TwoOfFour();
    GamePeriod small{QStringLiteral("2 of 3"), QDate(), QDate(2004, 1, 10), 2, 1, 3, 0, {}, {}, {}};
    GamePeriod large{QStringLiteral("2 of 4"), QDate(2004, 1, 11), QDate(), 2, 1, 4, 0, {}, {}, {}};
    game.Periods = Keeping(QStringLiteral("Growing"), {small, large}, {small.Name, large.Name});
    return game;
}
const QDate d5(2004, 1, 17);
QList<Drawing> GrowingHistory() {
    return {BallDrawing(d1, {1, 2}), BallDrawing(d2, {1, 3}), BallDrawing(d3, {1, 2}),
            BallDrawing(d4, {2, 4}), BallDrawing(d5, {1, 2})};
}

std::vector<qint32> Counts(std::initializer_list<qint32> counts) {
    return counts;
}

QList<PairCount> Pairs(std::initializer_list<PairCount> pairs) {
    return pairs;
}
} // namespace

class BallChartsTests : public QObject {
    Q_OBJECT

private slots:
    // The small history by hand: 1 in d1, d2, d3; 2 in d1, d3; 3 in d2, d4; 4 in d4.
    void frequencyOverRanges_data() {
        QTest::addColumn<DateRange>("range");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<std::vector<qint32>>("counts");
        QTest::addColumn<double>("expected");
        QTest::addColumn<int>("bandHigh");
        QTest::newRow("all") << DateRange{} << 4 << Counts({3, 2, 2, 1}) << 2.0 << 4;
        QTest::newRow("middle two") << DateRange{d2, d3} << 2 << Counts({2, 1, 1, 0}) << 1.0 << 2;
        QTest::newRow("one drawing") << DateRange{d4, d4} << 1 << Counts({0, 0, 1, 1}) << 0.5 << 1;
        QTest::newRow("open start") << DateRange{QDate(), d1} << 1 << Counts({1, 1, 0, 0}) << 0.5 << 1;
        QTest::newRow("empty range") << DateRange{QDate(2005, 1, 1), QDate(2005, 12, 31)} << 0
                                     << Counts({0, 0, 0, 0}) << 0.0 << 0;
        QTest::newRow("reversed range") << DateRange{d4, d1} << 0 << Counts({0, 0, 0, 0}) << 0.0 << 0;
    }
    void frequencyOverRanges() {
        QFETCH(DateRange, range);
        QFETCH(int, drawings);
        QFETCH(std::vector<qint32>, counts);
        QFETCH(double, expected);
        QFETCH(int, bandHigh);
        const BallCharts charts = BuildBallCharts(TwoOfFour(), SmallHistory(), range);
        QCOMPARE(charts.Drawings, drawings);
        QCOMPARE(charts.Main.FirstNumber, 1);
        QCOMPARE(charts.Main.Counts, counts);
        QCOMPARE(charts.Main.Laws.size(), std::size_t(4));
        for (const CountLaw& law : charts.Main.Laws) {
            QCOMPARE(law.Expected, expected);
            // Binomial(n, 1/2) with n <= 4: no tail count is rare enough to leave out.
            QCOMPARE(law.Band, (CountBand{0, bandHigh}));
        }
        QCOMPARE(charts.Main.Drawings, std::vector<qint32>(4, drawings));
        QCOMPARE(charts.Main.OutsideBand(), 0);
        QVERIFY(!charts.Bonus);
        // Every value is expected under 5 times: no p-value.
        QVERIFY(!charts.Main.Test.PValue);
        QCOMPARE(charts.SimulatedDrawings, qint64(0));
    }

    void firstAndLastDatesFollowTheRange() {
        const BallCharts all = BuildBallCharts(TwoOfFour(), SmallHistory(), {});
        QCOMPARE(all.First, d1);
        QCOMPARE(all.Last, d4);
        const BallCharts middle = BuildBallCharts(TwoOfFour(), SmallHistory(), {d2, d3});
        QCOMPARE(middle.First, d2);
        QCOMPARE(middle.Last, d3);
        const BallCharts none = BuildBallCharts(TwoOfFour(), SmallHistory(), {d4.addDays(1), {}});
        QVERIFY(none.First.isNull());
        QVERIFY(none.Last.isNull());
    }

    void waits_data() {
        QTest::addColumn<DateRange>("range");
        QTest::addColumn<QList<NumberWait>>("waits");
        // All four: 1 last in d3 (one drawing since); 4 first drawn in d4, after three without it.
        QTest::newRow("all") << DateRange{}
                             << QList<NumberWait>{{1, 1, d3, 1}, {2, 1, d3, 1}, {3, 0, d4, 1}, {4, 0, d4, 3}};
        // d2 {1, 3}, d3 {2, 1}: 4 not drawn waits the whole range.
        QTest::newRow("middle two") << DateRange{d2, d3}
                                    << QList<NumberWait>{
                                           {1, 0, d3, 0}, {2, 0, d3, 1}, {3, 1, d2, 1}, {4, 2, {}, 2}};
        QTest::newRow("one drawing") << DateRange{d1, d1}
                                     << QList<NumberWait>{
                                            {1, 0, d1, 0}, {2, 0, d1, 0}, {3, 1, {}, 1}, {4, 1, {}, 1}};
        QTest::newRow("empty range") << DateRange{d4.addDays(1), {}}
                                     << QList<NumberWait>{
                                            {1, 0, {}, 0}, {2, 0, {}, 0}, {3, 0, {}, 0}, {4, 0, {}, 0}};
    }
    void waits() {
        QFETCH(DateRange, range);
        QFETCH(QList<NumberWait>, waits);
        const BallCharts charts = BuildBallCharts(TwoOfFour(), SmallHistory(), range);
        QCOMPARE(QList<NumberWait>(charts.Waits.Numbers.begin(), charts.Waits.Numbers.end()), waits);
        // Two of four: a number is missed with chance 1/2, so it waits (1 − 1/2) ÷ 1/2 = 1 on average
        // and more than 4 drawings at most 1 time in 20 (0.5^5 = 3 %).
        QCOMPARE(charts.Waits.FairAverage, 1.0);
        QCOMPARE(charts.Waits.LongWait, 4);
    }

    void averageWaitAndLongWaits() {
        const BallCharts charts = BuildBallCharts(TwoOfFour(), SmallHistory(), {});
        QCOMPARE(charts.Waits.Average(), 0.5);
        QCOMPARE(charts.Waits.LongerThanLongWait(), 0);
        // Six drawings of {1, 2} after the four: 3 and 4 have waited 6 > 4 drawings.
        QList<Drawing> longer = SmallHistory();
        for (int i = 1; i <= 6; ++i)
            longer << BallDrawing(d4.addDays(i), {1, 2});
        const BallCharts later = BuildBallCharts(TwoOfFour(), longer, {});
        QCOMPARE(later.Waits.LongerThanLongWait(), 2);
        QCOMPARE(later.Waits.Numbers[3].Wait, 6);
        QCOMPARE(later.Waits.Numbers[3].LongestWait, 6);
    }

    void pairsOfTheSmallHistory() {
        const BallCharts charts = BuildBallCharts(TwoOfFour(), SmallHistory(), {});
        // Six pairs in all, so every one is among the most drawn and none is left for the least.
        QCOMPARE(charts.Pairs.Most,
                 Pairs({{1, 2, 2}, {1, 3, 1}, {3, 4, 1}, {1, 4, 0}, {2, 3, 0}, {2, 4, 0}}));
        QVERIFY(charts.Pairs.Least.isEmpty());
        // 4 drawings × 2 × 1 ÷ (4 × 3); Binomial(4, 1/6) keeps 0..2 (see the distribution tests).
        QCOMPARE(charts.Pairs.Law(1, 2).Expected, 4.0 * 2 / 12);
        QCOMPARE(charts.Pairs.Law(3, 4).Band, (CountBand{0, 2}));
        QCOMPARE(charts.Pairs.Pairs, qint64(6));
        // Three pairs never drawn together, two once, one twice.
        QCOMPARE(charts.Pairs.Spread, (std::vector<qint64>{3, 2, 1}));
    }

    void mostAndLeastPairsOfOneDrawing() {
        const BallCharts charts =
            BuildBallCharts(FiveballDefinition(), {BallDrawing(d1, {5, 3, 1, 4, 2})}, {});
        QCOMPARE(charts.Pairs.Most.size(), PairsListed);
        QCOMPARE(charts.Pairs.Least.size(), PairsListed);
        // The ten pairs of the drawing, then the pairs never drawn in number order: (1, 6) ...
        QCOMPARE(charts.Pairs.Most.mid(0, 11), Pairs({{1, 2, 1},
                                                      {1, 3, 1},
                                                      {1, 4, 1},
                                                      {1, 5, 1},
                                                      {2, 3, 1},
                                                      {2, 4, 1},
                                                      {2, 5, 1},
                                                      {3, 4, 1},
                                                      {3, 5, 1},
                                                      {4, 5, 1},
                                                      {1, 6, 0}}));
        QCOMPARE(charts.Pairs.Most.last(), (PairCount{1, 15, 0}));
        // ... and the least drawn are the next twenty unlisted ones.
        QCOMPARE(charts.Pairs.Least.first(), (PairCount{1, 16, 0}));
        QCOMPARE(charts.Pairs.Least.last(), (PairCount{1, 35, 0}));
        QCOMPARE(charts.Pairs.Law(1, 2).Expected, 20.0 / (35 * 34));
        // 595 pairs, 10 of them drawn: the twenty least drawn listed are 20 of 585 equal ones.
        QCOMPARE(charts.Pairs.Pairs, qint64(595));
        QCOMPARE(charts.Pairs.LeastTied, qint64(585));
        QCOMPARE(charts.Pairs.Spread, (std::vector<qint64>{585, 10}));
    }

    // Eight numbers a drawing, the most a game may draw: all 28 of its pairs are counted.
    void pairsOfADrawingOfEight() {
        GameDefinition game = TwoOfFour();
        game.BallCount = 8;
        game.NumberMax = 10;
        const BallCharts charts = BuildBallCharts(game, {BallDrawing(d1, {8, 1, 7, 2, 6, 3, 5, 4})}, {});
        QCOMPARE(charts.Main.Counts, Counts({1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
        QCOMPARE(charts.Pairs.Pairs, qint64(45));
        QCOMPARE(charts.Pairs.Spread, (std::vector<qint64>{17, 28}));
        // The twenty most drawn, in number order: (1, 2) ... (1, 8), (2, 3) ... (4, 6).
        QCOMPARE(charts.Pairs.Most.first(), (PairCount{1, 2, 1}));
        QCOMPARE(charts.Pairs.Most.last(), (PairCount{4, 6, 1}));
    }

    void emptyRangeHasNoPairCounts() {
        const BallCharts charts =
            BuildBallCharts(FiveballDefinition(), {BallDrawing(d1, {1, 2, 3, 4, 5})}, {d2, {}});
        QCOMPARE(charts.Drawings, 0);
        for (const PairCount& pair : charts.Pairs.Most + charts.Pairs.Least)
            QCOMPARE(pair.Count, 0);
        QCOMPARE(charts.Pairs.Law(1, 2).Expected, 0.0);
        QCOMPARE(charts.Pairs.OutsideBand, 0);
        QCOMPARE(charts.Pairs.OutsideExpected, 0.0);
    }

    // A coin drawn 20 times, 15 heads: chi-square 5 with 1 degree of freedom, p = erfc(√2.5) = 2.5 %;
    // Binomial(20, 1/2) keeps 6..14, so both counts are outside.
    void unevenCoin() {
        QList<Drawing> drawings;
        for (int i = 0; i < 20; ++i)
            drawings << BallDrawing(d1.addDays(i), {i < 15 ? 1 : 2});
        const BallCharts charts = BuildBallCharts(OneOfTwo(), drawings, {});
        QCOMPARE(charts.Main.Counts, Counts({15, 5}));
        QCOMPARE(charts.Main.Laws[0].Band, (CountBand{6, 14}));
        QCOMPARE(charts.Main.OutsideBand(), 2);
        QVERIFY(charts.Main.Test.PValue);
        QVERIFY(std::abs(*charts.Main.Test.PValue - std::erfc(std::sqrt(2.5))) < 1e-12);
        QCOMPARE(
            FairnessVerdict(charts.Main.Test, charts.Drawings),
            QStringLiteral("Uneven: a fair drawing gives counts this uneven in only 3 of 100 histories."));
    }

    // Two of four in 10 drawings with counts 8, 4, 4, 4: the statistic is scaled for drawing without
    // replacement (see the distribution tests for the figures).
    void testScalesForDrawingWithoutReplacement() {
        QList<Drawing> drawings;
        const QList<QList<int>> balls = {{1, 2}, {1, 2}, {1, 2}, {1, 3}, {1, 3},
                                         {1, 3}, {1, 4}, {1, 4}, {2, 4}, {3, 4}};
        for (qsizetype i = 0; i < balls.size(); ++i)
            drawings << BallDrawing(d1.addDays(i), balls[i]);
        const BallCharts charts = BuildBallCharts(TwoOfFour(), drawings, {});
        QCOMPARE(charts.Main.Counts, Counts({8, 4, 4, 4}));
        QVERIFY(std::abs(charts.Main.Test.ChiSquare - 3.6) < 1e-12);
        QCOMPARE(charts.Main.Test.DegreesOfFreedom, 3);
        QVERIFY(std::abs(*charts.Main.Test.PValue - 0.3080221715589933) < 1e-12);
    }

    void bonusBallCountedApart() {
        const QList<Drawing> drawings = {BallDrawing(d1, {1, 2, 3, 4, 5}, 42),
                                         BallDrawing(d2, {1, 7, 8, 9, 10}, 5)};
        const BallCharts charts = BuildBallCharts(BonusballDefinition(), drawings, {});
        QVERIFY(charts.Bonus);
        QCOMPARE(charts.Bonus->FirstNumber, 1);
        QCOMPARE(charts.Bonus->Counts.size(), std::size_t(42));
        QCOMPARE(charts.Bonus->Counts[41], 1);
        QCOMPARE(charts.Bonus->Counts[4], 1);
        QCOMPARE(charts.Main.Counts[4], 1); // main 5 once, apart from the bonus 5
        QCOMPARE(charts.Main.Counts[0], 2);
        QCOMPARE(charts.Main.Laws[52].Expected, 2 * 5.0 / 53);
        QCOMPARE(charts.Bonus->Laws[0].Expected, 2.0 / 42);
        QCOMPARE(charts.Bonus->Laws[41].Band, (CountBand{0, 1}));
    }

    // bonusball keeps two periods with different main numbers and the same PowerBalls: the main
    // numbers of a range across both cannot be tested against one pool, its PowerBalls can.
    void periodsOfTheRange_data() {
        QTest::addColumn<DateRange>("range");
        QTest::addColumn<QStringList>("periods");
        const QStringList both{QStringLiteral("5 of 49 + 42"), QStringLiteral("5 of 53 + 42")};
        QTest::newRow("all drawings") << DateRange{} << both;
        QTest::newRow("a few on each side of the change")
            << DateRange{lastOf49.addDays(-5), firstOf53.addDays(5)} << both;
        QTest::newRow("within the first") << DateRange{QDate(), lastOf49} << QStringList();
        QTest::newRow("within the second") << DateRange{firstOf53, QDate()} << QStringList();
    }
    void periodsOfTheRange() {
        QFETCH(DateRange, range);
        QFETCH(QStringList, periods);
        const BallCharts charts = BuildBallCharts(BonusballDefinition(), TwoPeriods(), range);
        QStringList names;
        for (const GamePeriod& period : charts.Periods)
            names << period.Name;
        QCOMPARE(names, periods);
        QCOMPARE(charts.MixesPeriods(), !periods.isEmpty());
        // A test against the present numbers would blame the older drawings for lacking them.
        QCOMPARE(bool(charts.Main.Test.PValue), periods.isEmpty());
        QCOMPARE(charts.Main.OnePool, periods.isEmpty());
        QVERIFY(charts.Bonus->OnePool);
        const bool enoughForTheBonus = charts.Drawings / 42.0 >= MinimumExpectedForTest;
        QCOMPARE(bool(charts.Bonus->Test.PValue), enoughForTheBonus);
        // Within the first period only 49 numbers are tested: 48 degrees of freedom, not 52.
        if (range.To == lastOf49)
            QCOMPARE(charts.Main.Test.DegreesOfFreedom, 48);
        const QList<ChartPage> pages = BallChartPages(charts, QStringLiteral("PowerBall"));
        for (const ChartPage& page : pages) {
            const bool told = page.Sentences.first().startsWith(
                QStringLiteral("These drawings come from 2 periods of the game with different numbers (5 "
                               "of 49 + 42: 11/1/1997 to 10/8/2002; 5 of 53 + 42: 10/9/2002 to 8/31/2005)"));
            QVERIFY2(told == !periods.isEmpty(), qPrintable(page.Sentences.join(QLatin1Char('\n'))));
        }
        const QString mainVerdict = pages.first().Sentences.join(QLatin1Char(' '));
        QCOMPARE(mainVerdict.contains(QStringLiteral("Nothing unusual")) ||
                     mainVerdict.contains(QStringLiteral("Uneven")),
                 periods.isEmpty());
        const QString bonusVerdict = pages[1].Sentences.join(QLatin1Char(' '));
        QVERIFY2(bonusVerdict.contains(QStringLiteral("Nothing unusual")) ||
                     bonusVerdict.contains(QStringLiteral("Uneven")) || !enoughForTheBonus,
                 qPrintable(bonusVerdict));
    }

    // Worked by hand. Numbers 1-3 could be drawn in all five drawings, three with chance 2/3 and
    // two with 1/2: expected 3 × 2/3 + 2 × 1/2 = 3. Their count is Binomial(3, 2/3) + Binomial(2, 1/2),
    // in 108ths: 1, 8, 25, 38, 28, 8 for 0..5, so the band is 1 to 5 and 0 lies outside with 1/108.
    // Number 4 could be drawn only in the two last: Binomial(2, 1/2), expected 1, band 0 to 2.
    void eachNumberJudgedByTheDrawingsThatCouldHoldIt() {
        const BallCharts charts = BuildBallCharts(GrowingGame(), GrowingHistory(), {});
        QCOMPARE(charts.Drawings, 5);
        QCOMPARE(charts.Main.Counts, Counts({4, 4, 1, 1}));
        QCOMPARE(charts.Main.Drawings, (std::vector<qint32>{5, 5, 5, 2}));
        for (int n = 0; n < 3; ++n) {
            const CountLaw& law = charts.Main.Laws[static_cast<std::size_t>(n)];
            QVERIFY(std::abs(law.Expected - 3.0) < 1e-12);
            QCOMPARE(law.Band, (CountBand{1, 5}));
            QVERIFY(std::abs(law.OutsideChance - 1.0 / 108) < 1e-12);
        }
        QCOMPARE(charts.Main.Laws[3].Expected, 1.0);
        QCOMPARE(charts.Main.Laws[3].Band, (CountBand{0, 2}));
        QCOMPARE(charts.Main.OutsideBand(), 0);
        // Two pools: no common even share to test the counts against.
        QVERIFY(!charts.Main.OnePool);
        QVERIFY(!charts.Main.Test.PValue);

        // Waits count the drawings that could hold the number: 4 was drawn in the first drawing
        // that could hold it and has missed one since, so it never waited three.
        QCOMPARE(QList<NumberWait>(charts.Waits.Numbers.begin(), charts.Waits.Numbers.end()),
                 (QList<NumberWait>{{1, 0, d5, 1}, {2, 0, d5, 1}, {3, 3, d2, 3}, {4, 1, d4, 1}}));
        // The fair waits of the last pool, 2 of 4.
        QCOMPARE(charts.Waits.FairAverage, 1.0);

        // Pairs of 1-3: three drawings with chance 1/3, two with 1/6; pairs with 4: two with 1/6.
        QCOMPARE(charts.Pairs.Law(1, 2).Expected, 3.0 / 3 + 2.0 / 6);
        QCOMPARE(charts.Pairs.Law(3, 4).Expected, 2.0 / 6);
        QCOMPARE(charts.Pairs.Groups.size(), 2);
        // {1, 2} three times, {1, 3} and {2, 4} once, the rest never.
        QCOMPARE(charts.Pairs.Spread, (std::vector<qint64>{3, 2, 0, 1}));
        const double neverBoth = std::pow(2.0 / 3, 3) * std::pow(5.0 / 6, 2);
        const double neverLater = std::pow(5.0 / 6, 2);
        QVERIFY(std::abs(charts.Pairs.FairSpread[0] - (3 * neverBoth + 3 * neverLater)) < 1e-12);

        const ChartPage frequency = BallChartPages(charts, QString())[0];
        QVERIFY2(frequency.Sentences.join(QLatin1Char(' '))
                     .contains(QStringLiteral("numbers 1 to 3, which could be drawn in every drawing, 3.0 on "
                                              "average and from 1 to 5; number 4, which could be drawn in 2 "
                                              "of the 5 drawings, 1.0 on average and from 0 to 2")),
                 qPrintable(frequency.Sentences.join(QLatin1Char('\n'))));
        QCOMPARE(frequency.Table.Headers.last(), QStringLiteral("Drawings that could hold it"));
    }

    void unreadableDrawingsAreLeftOut() {
        Drawing noDate = BallDrawing(QDate(), {1, 2});
        const QList<Drawing> drawings = SmallHistory() << BallDrawing(d4.addDays(1), {1, 5}) << noDate
                                                       << BallDrawing(d4.addDays(2), {1});
        const BallCharts charts = BuildBallCharts(TwoOfFour(), drawings, {});
        QCOMPARE(charts.Drawings, 4);
        QCOMPARE(charts.Unreadable, 3);
        QCOMPARE(charts.Main.Counts, Counts({3, 2, 2, 1}));
        // A bonus game's drawing without its bonus ball cannot be counted either.
        const BallCharts bonus =
            BuildBallCharts(BonusballDefinition(), {BallDrawing(d1, {1, 2, 3, 4, 5})}, {});
        QCOMPARE(bonus.Drawings, 0);
        QCOMPARE(bonus.Unreadable, 1);
    }

    void simulationScaledToTheRange() {
        BallCharts charts = BuildBallCharts(TwoOfFour(), SmallHistory(), {});
        SimulatedDrawings simulated;
        simulated.Drawings = 1000;
        simulated.Main = {0, 600, 500, 500, 400};
        AddSimulation(charts, simulated);
        QCOMPARE(charts.SimulatedDrawings, qint64(1000));
        QCOMPARE(charts.Main.Simulated, (std::vector<double>{2.4, 2.0, 2.0, 1.6}));
        AddSimulation(charts, SimulatedDrawings{});
        QVERIFY(charts.Main.Simulated.empty());

        BallCharts bonus = BuildBallCharts(BonusballDefinition(), {BallDrawing(d1, {1, 2, 3, 4, 5}, 42)}, {});
        simulated.Main.assign(54, 10);
        simulated.Bonus.assign(43, 0);
        simulated.Bonus[42] = 500;
        AddSimulation(bonus, simulated);
        QCOMPARE(bonus.Main.Simulated.size(), std::size_t(53));
        QCOMPARE(bonus.Main.Simulated[0], 0.01);
        QCOMPARE(bonus.Bonus->Simulated[41], 0.5);
    }
};

QTEST_GUILESS_MAIN(BallChartsTests)
#include "tst_ballcharts.moc"
