/*
 * Checks the digit charts against histories small enough to count by hand. The chart tests pass a
 * game definition, a list of drawings and a date range to BuildDigitCharts, then compare the heat
 * map, digit sums and top straight numbers it returns. HeatMapShades and FairDigitSumChances are
 * also tested on their own. AddSimulation works on charts already built, because it scales
 * simulated counts to their number of drawings. Several tests share one history of four drawings,
 * so changing it changes the figures expected in all of those.
 */
#include "programs/definitions.h"
#include "statistics/digitcharts.h"
#include "tests/support/drawings.h"

#include <QTest>

#include <cmath>

using namespace numora;
using numora::testing::DigitDrawing;

// QTest columns store their values through Qt's metatype system, and this macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(numora::CountBand)

namespace {
const QDate d1(2005, 3, 1), d2(2005, 3, 2), d3(2005, 3, 3);

// 123 twice, 909 and 000 once; the Evening drawing of d2 stored before its Mid-Day one.
QList<Drawing> SmallHistory() {
    return {DigitDrawing(d1, QStringLiteral("123")),
            DigitDrawing(d2, QStringLiteral("909"), QStringLiteral("Evening")),
            DigitDrawing(d2, QStringLiteral("000")), DigitDrawing(d3, QStringLiteral("123"))};
}

// Digits not named stay 0 thanks to the empty braces, so comparing with a row also proves that no
// other digit was counted.
DigitCounts Row(std::initializer_list<std::pair<int, qint32>> cells) {
    DigitCounts row{};
    for (const auto& [digit, count] : cells)
        row[std::size_t(digit)] = count;
    return row;
}

// One text per entry, in list order, lets a single comparison cover numbers, counts and sorting.
QStringList TopTexts(const DigitCharts& charts) {
    QStringList texts;
    for (const StraightCount& s : charts.Top)
        texts << QStringLiteral("%1:%2").arg(s.Text).arg(s.Count);
    return texts;
}
} // namespace

// QTest runs a slot once for each row filled in by the slot of the same name ending in _data;
// QFETCH then reads the columns by name and type, so both must match addColumn.
class DigitChartsTests : public QObject {
    Q_OBJECT

private slots:
    // The heat map's legend names whole counts: runs of equal width from the least to the most.
    void heatMapShades_data() {
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::addColumn<QList<CountBand>>("shades");
        // 27 to 52 is 26 counts; spread over five shades they need a width of 6, which leaves only
        // 51 and 52 for the last run.
        QTest::newRow("27 to 52") << 27 << 52
                                  << QList<CountBand>{{27, 32}, {33, 38}, {39, 44}, {45, 50}, {51, 52}};
        QTest::newRow("one count everywhere") << 4 << 4 << QList<CountBand>{{4, 4}};
        QTest::newRow("fewer counts than shades")
            << 0 << 3 << QList<CountBand>{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
        QTest::newRow("exactly five wide")
            << 10 << 34 << QList<CountBand>{{10, 14}, {15, 19}, {20, 24}, {25, 29}, {30, 34}};
    }
    void heatMapShades() {
        QFETCH(int, least);
        QFETCH(int, most);
        QFETCH(QList<CountBand>, shades);
        DigitHeatMap map;
        map.Positions.assign(2, DigitCounts{});
        // The least and the most sit in different positions, so the shades have to span the whole
        // map and not one row. For 27 to 52, position 0 holds 39 and a single 27, while position 1
        // holds only 52.
        map.Positions[0].fill((least + most) / 2);
        map.Positions[0][3] = least;
        map.Positions[1].fill(most);
        QCOMPARE(HeatMapShades(map), shades);
    }

    // Exact chances known by counting: 3 digits sum to 13 and to 14 in 75 ways of 1000 each,
    // 4 digits to 18 in 670 ways of 10,000.
    void fairDigitSums_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("sum");
        QTest::addColumn<double>("chance");
        QTest::newRow("1 digit") << 1 << 7 << 0.1;
        QTest::newRow("2 digits, 0") << 2 << 0 << 0.01;
        QTest::newRow("2 digits, 9") << 2 << 9 << 0.1;
        QTest::newRow("2 digits, 18") << 2 << 18 << 0.01;
        QTest::newRow("3 digits, 13") << 3 << 13 << 0.075;
        QTest::newRow("3 digits, 14") << 3 << 14 << 0.075;
        QTest::newRow("3 digits, 27") << 3 << 27 << 0.001;
        QTest::newRow("4 digits, 18") << 4 << 18 << 0.067;
    }
    void fairDigitSums() {
        QFETCH(int, digits);
        QFETCH(int, sum);
        QFETCH(double, chance);
        const std::vector<double> chances = FairDigitSumChances(digits);
        // Sums run from 0 to 9 per digit and index the vector directly, so 3 digits give 28
        // entries.
        QCOMPARE(chances.size(), std::size_t(9 * digits + 1));
        QCOMPARE(chances[std::size_t(sum)], chance);
        double total = 0;
        for (double c : chances)
            total += c;
        // QCOMPARE allows doubles a tiny relative error, which the rounding in this sum may need.
        QCOMPARE(total, 1.0);
    }

    void heatMapOfTheSmallHistory() {
        const DigitCharts charts = BuildDigitCharts(ThreedigitDefinition(), SmallHistory(), {});
        QCOMPARE(charts.Drawings, 4);
        QCOMPARE(charts.Digits, 3);
        const DigitHeatMap& map = charts.HeatMap;
        QCOMPARE(map.Positions.size(), std::size_t(3));
        // The first digits of the four drawings are 1, 9, 0 and 1.
        QCOMPARE(map.Positions[0], Row({{1, 2}, {9, 1}, {0, 1}}));
        QCOMPARE(map.Positions[1], Row({{2, 2}, {0, 2}}));
        QCOMPARE(map.Positions[2], Row({{3, 2}, {9, 1}, {0, 1}}));
        QCOMPARE(map.Expected, 0.4);
        // Binomial(4, 1/10): P(0) = 0.656, P(<= 1) = 0.948, P(<= 2) = 0.996.
        QCOMPARE(map.Band, (CountBand{0, 2}));
        QCOMPARE(map.OutsideBand(), 0);
        // By position (4.4 + 6.4 + 4.4) / 0.4 = 11 + 16 + 11, 27 degrees; cells expected under 5 times.
        QVERIFY(std::abs(map.Test.ChiSquare - 38) < 1e-9);
        QCOMPARE(map.Test.DegreesOfFreedom, 27);
        QVERIFY(!map.Test.PValue);
    }

    void sumsAndTopStraights() {
        const DigitCharts charts = BuildDigitCharts(ThreedigitDefinition(), SmallHistory(), {});
        QCOMPARE(charts.Sums.size(), std::size_t(28));
        // Both drawings of 123 sum to 6, 909 to 18 and 000 to 0. A sum that never came up keeps
        // its entry, with count 0 and its expected count.
        QCOMPARE(charts.Sums[6].Count, 2);
        QCOMPARE(charts.Sums[18].Count, 1);
        QCOMPARE(charts.Sums[0].Count, 1);
        QCOMPARE(charts.Sums[13].Count, 0);
        QCOMPARE(charts.Sums[13].Expected, 4 * 0.075);
        QCOMPARE(charts.Sums[0].Expected, 4 * 0.001);
        // Only numbers drawn are listed; equal counts by the lower number first.
        QCOMPARE(TopTexts(charts), (QStringList{"123:2", "000:1", "909:1"}));
        // 123 was drawn on d1 and d3; the later date counts.
        QCOMPARE(charts.Top.first().LastDrawn, d3);
        QCOMPARE(charts.StraightExpected, 0.004);
        // A given number stays undrawn in 4 drawings with chance 0.999^4 = 0.996, so under 2.5 %
        // lies above 0 and a single hit is already outside the band.
        QCOMPARE(charts.StraightBand, (CountBand{0, 0}));
    }

    void ranges_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<QStringList>("top");
        // Both ends of a range are included: d2 to d2 keeps the two drawings of that day.
        QTest::newRow("one day, two drawings") << d2 << d2 << 2 << QStringList{"000:1", "909:1"};
        QTest::newRow("one drawing") << d3 << d3 << 1 << QStringList{"123:1"};
        QTest::newRow("empty") << d3.addDays(1) << QDate() << 0 << QStringList{};
    }
    void ranges() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, drawings);
        QFETCH(QStringList, top);
        const DigitCharts charts = BuildDigitCharts(ThreedigitDefinition(), SmallHistory(), {from, to});
        QCOMPARE(charts.Drawings, drawings);
        QCOMPARE(TopTexts(charts), top);
        qint32 cells = 0;
        for (const DigitCounts& position : charts.HeatMap.Positions)
            for (qint32 c : position)
                cells += c;
        // Each drawing adds one digit to each of the three positions and one sum, so these totals
        // show a drawing lost or counted twice.
        QCOMPARE(cells, 3 * drawings);
        qint32 sums = 0;
        for (const DigitSum& s : charts.Sums)
            sums += s.Count;
        QCOMPARE(sums, drawings);
        if (drawings == 0) {
            QVERIFY(!charts.HeatMap.Test.PValue);
            QCOMPARE(charts.HeatMap.Band, (CountBand{0, 0}));
        }
    }

    // Enough drawings for the test: every straight number of 000..999 once per ten, and then one
    // number only.
    void heatMapTest_data() {
        QTest::addColumn<bool>("even");
        QTest::addColumn<double>("chiSquare");
        QTest::addColumn<QString>("verdictStart");
        QTest::newRow("even")
            << true << 0.0
            << "Nothing unusual: a fair drawing gives counts at least this uneven in almost every";
        // 50 × 123: per position (45² + 9 × 5²) / 5 = 450.
        QTest::newRow("one number") << false << 1350.0 << "Uneven: ";
    }
    void heatMapTest() {
        QFETCH(bool, even);
        QFETCH(double, chiSquare);
        QFETCH(QString, verdictStart);
        QList<Drawing> drawings;
        // The even history runs 000, 111 and so on to 999 and starts again, so 100 drawings put
        // each digit 10 times in each position. The other needs 50 drawings, because 50 / 10 = 5
        // is the least expected count that still gets a p-value.
        for (int i = 0; i < (even ? 100 : 50); ++i) {
            const QString digits = even ? QString(3, QLatin1Char(char('0' + i % 10))) : QStringLiteral("123");
            drawings << DigitDrawing(d1.addDays(i), digits);
        }
        const DigitCharts charts = BuildDigitCharts(ThreedigitDefinition(), drawings, {});
        QCOMPARE(charts.HeatMap.Expected, even ? 10.0 : 5.0);
        QVERIFY(std::abs(charts.HeatMap.Test.ChiSquare - chiSquare) < 1e-9);
        QVERIFY(charts.HeatMap.Test.PValue);
        const QString verdict = FairnessVerdict(charts.HeatMap.Test, charts.Drawings);
        QVERIFY2(verdict.startsWith(verdictStart), qPrintable(verdict));
    }

    void unreadableDrawingsAreLeftOut() {
        Drawing missing = DigitDrawing(d1, QStringLiteral("12"));
        Drawing outside = DigitDrawing(d1, QStringLiteral("123"));
        // All three digits are present here, but 10 is outside 0 to 9 and has no cell in a
        // position's counts.
        outside.Ball[1] = 10;
        const DigitCharts charts =
            BuildDigitCharts(ThreedigitDefinition(), SmallHistory() << missing << outside, {});
        // The two bad entries are counted only as unreadable, so they do not raise the expected
        // counts.
        QCOMPARE(charts.Drawings, 4);
        QCOMPARE(charts.Unreadable, 2);
    }

    void fourDigitsUseTheirOwnSizes() {
        const DigitCharts charts =
            BuildDigitCharts(FourdigitDefinition(), {DigitDrawing(d1, QStringLiteral("0042"))}, {});
        // Leading zeros are part of the number: 0042 fills four positions, sums to 6 and is listed
        // with all its digits.
        QCOMPARE(charts.HeatMap.Positions.size(), std::size_t(4));
        QCOMPARE(charts.Sums.size(), std::size_t(37));
        QCOMPARE(charts.Sums[6].Count, 1);
        QCOMPARE(TopTexts(charts), (QStringList{"0042:1"}));
        QCOMPARE(charts.StraightExpected, 0.0001);
    }

    // Simulated straight numbers: 123 ten times and 909 thirty times in 40 drawings, scaled to 4.
    void simulationScaledToTheRange() {
        DigitCharts charts = BuildDigitCharts(ThreedigitDefinition(), SmallHistory(), {});
        SimulatedDrawings simulated;
        simulated.Drawings = 40;
        // One entry for each number from 000 to 999, indexed by its value.
        simulated.Straights.assign(1000, 0);
        simulated.Straights[123] = 10;
        simulated.Straights[909] = 30;
        // The scale is 4 / 40 = 0.1, so 10 simulated hits become 1.0 and 30 become 3.0.
        AddSimulation(charts, simulated);
        QCOMPARE(charts.SimulatedDrawings, qint64(40));
        QCOMPARE(charts.HeatMap.Simulated.size(), std::size_t(3));
        QCOMPARE(charts.HeatMap.Simulated[0][1], 1.0);
        QCOMPARE(charts.HeatMap.Simulated[0][9], 3.0);
        QCOMPARE(charts.HeatMap.Simulated[1][0], 3.0);
        QCOMPARE(charts.HeatMap.Simulated[1][2], 1.0);
        QCOMPARE(charts.HeatMap.Simulated[2][0], 0.0);
        QCOMPARE(charts.SimulatedSums[6], 1.0);
        QCOMPARE(charts.SimulatedSums[18], 3.0);
        QCOMPARE(charts.SimulatedSums[0], 0.0);
        // Beside the top list 123, 000, 909.
        QCOMPARE(charts.SimulatedTop, (std::vector<double>{1.0, 0.0, 3.0}));
        // A simulation without drawings removes what the call before it added, so no old values
        // stay beside the charts.
        AddSimulation(charts, SimulatedDrawings{});
        QVERIFY(charts.SimulatedTop.empty());
        QVERIFY(charts.HeatMap.Simulated.empty());
    }
};

QTEST_GUILESS_MAIN(DigitChartsTests)
#include "tst_digitcharts.moc"
