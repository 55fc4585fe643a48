/*
 * Checks what the chart pages tell a reader: which pages a game gets and in what order, the texts
 * and sort keys of their tables, and their sentences. The tests build charts from at most two
 * drawings in memory, turn them into pages and compare exact English texts, so a change of wording
 * or rounding shows here. The ball tests share one pair of drawings and pick pages by position,
 * relying on the order that pagesFollowTheGame checks. Simulated counts have to be added to the
 * charts before the pages are made from them.
 */
#include "programs/definitions.h"
#include "statistics/chartpages.h"
#include "tests/support/drawings.h"

#include <QTest>

#include <cmath>

using namespace numora;
using numora::testing::BallDrawing;
using numora::testing::DigitDrawing;

namespace {
// d2 has to stay the later date: the waits and the last dates expected below count from it.
const QDate d1(2004, 1, 3), d2(2004, 1, 7);

// Leaves the sort keys out, so a row is compared as the reader sees it; keys that matter are
// checked on their own.
QStringList RowTexts(const QList<TableCell>& row) {
    QStringList texts;
    for (const TableCell& cell : row)
        texts << cell.Text;
    return texts;
}

// Keeps the page order, so one comparison finds a missing, extra or misplaced page.
QList<ChartKind> Kinds(const QList<ChartPage>& pages) {
    QList<ChartKind> kinds;
    for (const ChartPage& page : pages)
        kinds << page.Kind;
    return kinds;
}

// By hand: 1 is drawn twice, 2 to 5 and 7 to 10 once, the other 44 main numbers never; the bonus
// balls 42 and 5 come once each. The drawings have only the 1 in common, so no pair repeats.
BallCharts TwoBonusballDrawings() {
    return BuildBallCharts(BonusballDefinition(),
                           {BallDrawing(d1, {1, 2, 3, 4, 5}, 42), BallDrawing(d2, {1, 7, 8, 9, 10}, 5)}, {});
}
} // namespace

// The slots share no state, as each builds its own charts, so any of them can run alone.
class ChartPagesTests : public QObject {
    Q_OBJECT

private slots:
    void pagesFollowTheGame_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QList<ChartKind>>("kinds");
        using K = ChartKind;
        QTest::newRow("bonusball") << "bonusball"
                                   << QList<K>{K::MainFrequency, K::BonusFrequency, K::Waits, K::Pairs};
        // Without a bonus ball its page drops out and the later ones move up: Waits is at index 1
        // here, at 2 for bonusball.
        QTest::newRow("fiveball") << "fiveball" << QList<K>{K::MainFrequency, K::Waits, K::Pairs};
        QTest::newRow("threedigit") << "threedigit" << QList<K>{K::HeatMap, K::DigitSums, K::TopStraights};
    }
    void pagesFollowTheGame() {
        QFETCH(QString, program);
        QFETCH(QList<ChartKind>, kinds);
        // Any name but the first two ends at the three-digit game, so a row for another program
        // needs its own branch here.
        const GameDefinition& game = program == QLatin1String("bonusball")  ? BonusballDefinition()
                                     : program == QLatin1String("fiveball") ? FiveballDefinition()
                                                                            : ThreedigitDefinition();
        // No drawings at all: the pages must still be made, with a sentence to show and complete
        // table rows.
        const QList<ChartPage> pages =
            game.IsBallGame() ? BallChartPages(BuildBallCharts(game, {}, {}), QStringLiteral("Powerball"))
                              : DigitChartPages(BuildDigitCharts(game, {}, {}));
        QCOMPARE(Kinds(pages), kinds);
        for (const ChartPage& page : pages) {
            QVERIFY(!page.Name.isEmpty());
            QVERIFY(page.AccessibleName.endsWith(QStringLiteral("No drawings in this range.")));
            QVERIFY(!page.Sentences.isEmpty());
            // Columns are matched to headers by position, so a row of another length would put
            // values under the wrong header.
            for (const QList<TableCell>& row : page.Table.Rows)
                QCOMPARE(row.size(), page.Table.Headers.size());
        }
    }

    void frequencyTableRows() {
        const QList<ChartPage> pages = BallChartPages(TwoBonusballDrawings(), QStringLiteral("Powerball"));
        const ChartPage& main = pages[0];
        QCOMPARE(main.Table.Headers, (QStringList{"Number", "Times drawn", "Expected", "Fair range (95 %)",
                                                  "Against the range"}));
        // Numbers never drawn get a row too, so number n is at row n − 1.
        QCOMPARE(main.Table.Rows.size(), 53);
        // Binomial(2, 5/53): P(0) = 0.820, P(<= 1) = 0.991, so the band is 0 to 1 and a 2 lies above it.
        QCOMPARE(RowTexts(main.Table.Rows[0]), (QStringList{"1", "2", "0.2", "0 to 1", "above"}));
        QCOMPARE(RowTexts(main.Table.Rows[5]), (QStringList{"6", "0", "0.2", "0 to 1", "inside"}));
        // The key holds the unrounded 2 × 5/53 = 0.189 behind the text 0.2, so sorting doesn't
        // depend on the rounding.
        QCOMPARE(main.Table.Rows[0][2].SortKey.toDouble(), 10.0 / 53);
        const ChartPage& bonus = pages[1];
        QCOMPARE(bonus.Name, QStringLiteral("Powerball frequency"));
        QCOMPARE(bonus.Table.Headers.first(), QStringLiteral("Powerball"));
        QCOMPARE(bonus.Table.Rows.size(), 42);
        // A fair bonus ball stays at 0 with chance (41/42)² = 0.953, yet the band reaches 1:
        // covering 95 % in all is not enough to close it at 0, as the 4.7 % left would all lie on
        // one side.
        QCOMPARE(RowTexts(bonus.Table.Rows[41]), (QStringList{"42", "1", "0.0", "0 to 1", "inside"}));
        QVERIFY(main.AccessibleName.contains(QStringLiteral("from 1 to 53")));
        QVERIFY(main.AccessibleName.contains(QStringLiteral("2 drawings from")));
    }

    void frequencySentences() {
        const ChartPage main = BallChartPages(TwoBonusballDrawings(), QStringLiteral("Powerball"))[0];
        QVERIFY2(main.Sentences[0].startsWith(QStringLiteral("Too few drawings")),
                 qPrintable(main.Sentences[0]));
        // Too few drawings for a test: no figures of one follow.
        for (const QString& sentence : main.Sentences)
            QVERIFY2(!sentence.contains(QStringLiteral("Chi-square")), qPrintable(sentence));
        // Number 1, drawn twice, is the only one outside 0..1; a fair number leaves it with chance
        // 1 − P(<= 1) = (5/53)² = 0.0089, so about 0.5 of 53.
        QCOMPARE(main.Sentences[1],
                 QStringLiteral("A fair drawing gives each number 0.2 drawings on average and keeps "
                                "it from 0 to 1 in at least 95 of 100 histories; here 1 of 53 fall "
                                "outside that range, where about 0.5 would in a fair drawing."));
    }

    void simulationAddsAColumn() {
        BallCharts charts = TwoBonusballDrawings();
        SimulatedDrawings simulated;
        simulated.Drawings = 100;
        // Indexed by the number itself with slot 0 unused: 54 slots for 1 to 53 and, for the bonus
        // ball, 43 for 1 to 42.
        simulated.Main.assign(54, 10);
        simulated.Bonus.assign(43, 0);
        AddSimulation(charts, simulated);
        const ChartPage main = BallChartPages(charts, QStringLiteral("Powerball"))[0];
        QCOMPARE(main.Table.Headers.last(), QStringLiteral("Simulated (scaled)"));
        // 10 times in 100 simulated drawings, scaled to 2 drawings: 10 × 2/100 = 0.2.
        QCOMPARE(main.Table.Rows[0].last().Text, QStringLiteral("0.2"));
        QVERIFY(main.Sentences.contains(
            QStringLiteral("The simulation's 100 drawings are scaled to the 2 of this range.")));
    }

    void waitsAndPairsTables() {
        const QList<ChartPage> pages = BallChartPages(TwoBonusballDrawings(), QStringLiteral("Powerball"));
        const ChartPage& waits = pages[2];
        // Number, present wait, last date, longest wait: 1 was in the latest drawing, while 2 has
        // missed one since d1.
        QCOMPARE(RowTexts(waits.Table.Rows[0]), (QStringList{"1", "0", DateText(d2), "0"}));
        QCOMPARE(RowTexts(waits.Table.Rows[1]), (QStringList{"2", "1", DateText(d1), "1"}));
        // A number never drawn has waited the whole range, and a text stands in place of its date.
        QCOMPARE(RowTexts(waits.Table.Rows[52]), (QStringList{"53", "2", "not in this range", "2"}));
        const ChartPage& pairs = pages[3];
        QCOMPARE(RowTexts(pairs.Table.Rows[0]).mid(0, 3), (QStringList{"1 and 2", "most drawn", "1"}));
        // The 20 pairs drawn fill the most drawn list exactly, so the least drawn start with the
        // first undrawn pair; 1 was drawn with 2 to 5 and 7 to 10, which leaves 1 and 6.
        QCOMPARE(RowTexts(pairs.Table.Rows[PairsListed]).mid(0, 3),
                 (QStringList{"1 and 6", "least drawn", "0"}));
        // Then the second chart's data: the drawings share no pair, so 20 pairs once, the rest never.
        QCOMPARE(pairs.Table.Rows.size(), 2 * PairsListed + 2);
        // 53 × 52 ÷ 2 = 1,378 pairs, less the 20 drawn.
        QCOMPARE(RowTexts(pairs.Table.Rows[2 * PairsListed]).mid(0, 3),
                 (QStringList{"pairs never drawn together", "how many pairs", "1,358"}));
        QCOMPARE(RowTexts(pairs.Table.Rows[2 * PairsListed + 1]).mid(0, 3),
                 (QStringList{"pairs drawn together once", "how many pairs", "20"}));
    }

    // Among 1,378 pairs some fall outside a 95 % range by chance alone; the page says how many would,
    // and that the least drawn listed are a few of many equal ones.
    void pairSentences() {
        const ChartPage pairs = BallChartPages(TwoBonusballDrawings(), QStringLiteral("Powerball"))[3];
        const BallCharts charts = TwoBonusballDrawings();
        // Two drawings, chance 20/2756 each: a fair pair stays at 0 with chance (1 − 20/2756)², and
        // every count above 0 lies outside the band 0 to 0.
        const double p = 20.0 / 2756;
        // About 19.9 pairs, so the 20 found outside are just what chance gives.
        const double outside = 1378 * (1 - (1 - p) * (1 - p));
        QVERIFY(std::abs(charts.Pairs.OutsideExpected - outside) < 1e-9);
        QCOMPARE(charts.Pairs.OutsideBand, 20);
        QVERIFY2(
            pairs.Sentences.contains(
                QStringLiteral("Among 1,378 pairs about %1 fall outside their fair range by chance alone "
                               "in a fair drawing; here 20 do.")
                    .arg(AppLocale().toString(outside, 'f', 1))),
            qPrintable(pairs.Sentences.join(QLatin1Char('\n'))));
        QVERIFY2(pairs.Sentences.contains(QStringLiteral(
                     "1,358 pairs were never drawn together, so the least drawn listed are only the first 20 "
                     "of them in number order.")),
                 qPrintable(pairs.Sentences.join(QLatin1Char('\n'))));
    }

    void digitTables() {
        const DigitCharts charts = BuildDigitCharts(
            FourdigitDefinition(),
            {DigitDrawing(d1, QStringLiteral("0042")), DigitDrawing(d2, QStringLiteral("0042"))}, {});
        const QList<ChartPage> pages = DigitChartPages(charts);
        const ChartPage& map = pages[0];
        // Four positions of ten digits, position first: row 39 is the fourth position's 9.
        QCOMPARE(map.Table.Rows.size(), 40);
        // Binomial(2, 1/10): P(0) = 0.81, P(<= 1) = 0.99, so the band is 0 to 1.
        QCOMPARE(RowTexts(map.Table.Rows[0]), (QStringList{"first", "0", "2", "0.2", "0 to 1", "above"}));
        QCOMPARE(RowTexts(map.Table.Rows[39]), (QStringList{"fourth", "9", "0", "0.2", "0 to 1", "inside"}));
        const ChartPage& sums = pages[1];
        // Sums run from 0 to 36 and the row index is the sum: 0 + 0 + 4 + 2 puts both drawings in
        // row 6.
        QCOMPARE(sums.Table.Rows.size(), 37);
        QCOMPARE(RowTexts(sums.Table.Rows[6]).mid(0, 2), (QStringList{"6", "2"}));
        QVERIFY(sums.Sentences[0].contains(QStringLiteral(": 18 most of all.")));
        const ChartPage& top = pages[2];
        QCOMPARE(RowTexts(top.Table.Rows[0]), (QStringList{"1", "0042", "2", "0.0", DateText(d2)}));
        // The text keeps its leading zeros, while the key reads as the number 42.
        QCOMPARE(top.Table.Rows[0][1].SortKey.toInt(), 42);
    }

    // The low end belongs to the band: 61 is inside and 60 is the first count below.
    void bandTexts() {
        QCOMPARE(BandText({61, 94}), QStringLiteral("61 to 94"));
        QCOMPARE(BandPlace(60, {61, 94}), QStringLiteral("below"));
        QCOMPARE(BandPlace(61, {61, 94}), QStringLiteral("inside"));
        QCOMPARE(BandPlace(95, {61, 94}), QStringLiteral("above"));
    }
};

// Runs with a QCoreApplication only, so making the pages must not need a GUI.
QTEST_GUILESS_MAIN(ChartPagesTests)
#include "tst_chartpages.moc"
