#include "ballgame/ballstatistics.h"
#include "programs/definitions.h"
#include "tests/support/drawings.h"
#include "tests/support/games.h"

#include <QSet>
#include <QTest>

using namespace numora;
using numora::testing::GameNamed;
using namespace numora::testing;

Q_DECLARE_METATYPE(numora::Drawing)

namespace {
const QDate kToday(2005, 8, 31);

QList<int> Numbers(const QList<OverdueEntry>& entries) {
    QList<int> numbers;
    for (const auto& e : entries)
        numbers << e.Number;
    return numbers;
}
} // namespace

class BallStatisticsTests : public QObject {
    Q_OBJECT

private slots:
    void countsMainAndBonusBallsApart() {
        // Stored out of date order: first and last dates must not depend on the order.
        const QList<Drawing> drawings = {
            BallDrawing(QDate(2003, 3, 15), {4, 12, 19, 33, 41}, 7),
            BallDrawing(QDate(1998, 1, 3), {7, 12, 20, 30, 53}, 12),
            BallDrawing(QDate(2001, 6, 9), {1, 4, 12, 44, 50}, 7),
        };
        const BallStatistics s = BuildBallStatistics(BonusballDefinition(), drawings, kToday);
        QCOMPARE(s.HistoryDrawings, 3);
        QCOMPARE(s.SkippedDrawings, 0);
        QCOMPARE(s.FirstGameDate, QDate(1998, 1, 3));
        QCOMPARE(s.LastGameDate, QDate(2003, 3, 15));
        QCOMPARE(s.NumberStats.size(), 53);
        QCOMPARE(s.BonusStats.size(), 42);
        QCOMPARE(s.Stat(12).TimesDrawn, 3);
        QCOMPARE(s.Stat(12).LastDrawn, QDate(2003, 3, 15));
        QCOMPARE(s.Stat(4).TimesDrawn, 2);
        QCOMPARE(s.Stat(53).TimesDrawn, 1);
        QCOMPARE(s.Stat(53).LastDrawn, QDate(1998, 1, 3));
        // PowerBall 7 twice and main 7 once: the pools are counted apart.
        QCOMPARE(s.Stat(7).TimesDrawn, 1);
        QCOMPARE(s.BonusStat(7).TimesDrawn, 2);
        QCOMPARE(s.BonusStat(7).LastDrawn, QDate(2003, 3, 15));
        QCOMPARE(s.BonusStat(12).TimesDrawn, 1);
        QCOMPARE(s.Stat(2).TimesDrawn, 0);
        QCOMPARE(s.Stat(2).LastDrawn, ZeroDate());
        QCOMPARE(s.BonusStat(1).LastDrawn, ZeroDate());
    }

    void emptyHistory_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("bonus");
        QTest::newRow("bonusball") << "bonusball" << 53 << 42;
        QTest::newRow("sixball") << "sixball" << 44 << 0;
        QTest::newRow("fiveball") << "fiveball" << 35 << 0;
        QTest::newRow("powerball") << "powerball" << 69 << 26;
    }
    void emptyHistory() {
        QFETCH(QString, program);
        QFETCH(int, numbers);
        QFETCH(int, bonus);
        const BallStatistics s = BuildBallStatistics(GameNamed(program), {}, kToday);
        QCOMPARE(s.HistoryDrawings, 0);
        QCOMPARE(s.FirstGameDate, kToday);
        QCOMPARE(s.LastGameDate, ZeroDate());
        QCOMPARE(s.FrequencyOrder.size(), numbers);
        QCOMPARE(s.OverdueOrder.size(), numbers);
        QCOMPARE(s.BonusFrequencyOrder.size(), bonus);
        QCOMPARE(s.BonusOverdueOrder.size(), bonus);
        for (const NumberStat& stat : s.NumberStats) {
            QCOMPARE(stat.TimesDrawn, 0);
            QCOMPARE(stat.LastDrawn, ZeroDate());
        }
        // With every date equal the exchange sort swaps nothing: number order stays.
        QCOMPARE(s.OverdueOrder.first().Number, 1);
        QCOMPARE(s.OverdueOrder.last().Number, numbers);
    }

    // The first game date starts at today and only moves back: drawings dated after today (a clock
    // set wrong) never make it later.
    void firstGameDateIsNeverAfterToday_data() {
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QDate>("first");
        QTest::newRow("all before today")
            << QList<QDate>{QDate(2004, 5, 1), QDate(2004, 4, 28)} << QDate(2004, 4, 28);
        QTest::newRow("one after today") << QList<QDate>{kToday.addDays(3)} << kToday;
        QTest::newRow("before and after")
            << QList<QDate>{kToday.addDays(3), kToday.addDays(-3)} << kToday.addDays(-3);
    }
    void firstGameDateIsNeverAfterToday() {
        QFETCH(QList<QDate>, dates);
        QFETCH(QDate, first);
        const GameDefinition& game = BonusballDefinition();
        QList<Drawing> drawings;
        for (const QDate& date : dates)
            drawings << Consecutive(game, date, 10, 9);
        const BallStatistics s = BuildBallStatistics(game, drawings, kToday);
        QCOMPARE(s.FirstGameDate, first);
        QCOMPARE(s.HistoryDrawings, dates.size());
    }

    void skipsDrawingsThatCannotBeCounted_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Drawing>("bad");
        const QDate d(2004, 5, 1);
        QTest::newRow("ball missing") << "bonusball" << BallDrawing(d, {1, 2, 3, 4}, 5);
        QTest::newRow("ball 0") << "bonusball" << BallDrawing(d, {0, 2, 3, 4, 5}, 5);
        QTest::newRow("ball above pool") << "bonusball" << BallDrawing(d, {1, 2, 3, 4, 54}, 5);
        QTest::newRow("negative ball") << "fiveball" << BallDrawing(d, {1, -2, 3, 4, 5});
        QTest::newRow("PowerBall above pool") << "bonusball" << BallDrawing(d, {1, 2, 3, 4, 5}, 43);
        QTest::newRow("PowerBall missing") << "bonusball" << BallDrawing(d, {1, 2, 3, 4, 5});
        QTest::newRow("no date") << "bonusball" << BallDrawing(QDate(), {1, 2, 3, 4, 5}, 5);
        QTest::newRow("sixth ball missing") << "sixball" << BallDrawing(d, {1, 2, 3, 4, 5});
        QTest::newRow("sixball 45") << "sixball" << BallDrawing(d, {1, 2, 3, 4, 5, 45});
        QTest::newRow("fiveball 36") << "fiveball" << BallDrawing(d, {36, 2, 3, 4, 5});
        QTest::newRow("powerball 70") << "powerball" << BallDrawing(d, {1, 2, 3, 4, 70}, 5);
        QTest::newRow("powerball PowerBall 27") << "powerball" << BallDrawing(d, {1, 2, 3, 4, 5}, 27);
    }
    void skipsDrawingsThatCannotBeCounted() {
        QFETCH(QString, program);
        QFETCH(Drawing, bad);
        const GameDefinition& game = GameNamed(program);
        const Drawing good = Consecutive(game, QDate(2004, 4, 28), 10, 9);
        const BallStatistics s = BuildBallStatistics(game, {good, bad, good}, kToday);
        QCOMPARE(s.SkippedDrawings, 1);
        QCOMPARE(s.HistoryDrawings, 2);
        // Nothing of the skipped drawing counts, not even its valid numbers or its date.
        QCOMPARE(s.Stat(2).TimesDrawn, 0);
        QCOMPARE(s.Stat(3).TimesDrawn, 0);
        QCOMPARE(s.Stat(10).TimesDrawn, 2);
        QCOMPARE(s.FirstGameDate, QDate(2004, 4, 28));
        QCOMPARE(s.LastGameDate, QDate(2004, 4, 28));
        if (game.HasBonusBall())
            QCOMPARE(s.BonusStat(5).TimesDrawn, 0);
    }

    void poolEdgesAreCounted_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("bonusball") << "bonusball";
        QTest::newRow("powerball") << "powerball";
    }
    void poolEdgesAreCounted() {
        QFETCH(QString, program);
        const GameDefinition& game = GameNamed(program);
        const BallStatistics s = BuildBallStatistics(
            game, {BallDrawing(QDate(2004, 5, 1), {1, 2, 3, 4, game.NumberMax}, game.BonusMax)}, kToday);
        QCOMPARE(s.SkippedDrawings, 0);
        QCOMPARE(s.Stat(game.NumberMax).TimesDrawn, 1);
        QCOMPARE(s.BonusStat(game.BonusMax).TimesDrawn, 1);
    }

    void exchangeSortOrder_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QList<int>>("expected");
        const QDate late(2003, 3, 15);
        const QDate early(2001, 1, 6);
        // 3 and 7 tie on the later date; the swap that brings 9 forward reverses them.
        QTest::newRow("tie reversed by a swap")
            << QList<int>{3, 7, 9} << QList<QDate>{late, late, early} << QList<int>{9, 7, 3};
        QTest::newRow("tie left alone")
            << QList<int>{3, 7, 9} << QList<QDate>{early, late, late} << QList<int>{3, 7, 9};
        QTest::newRow("never drawn first")
            << QList<int>{1, 2, 3} << QList<QDate>{late, early, ZeroDate()} << QList<int>{3, 2, 1};
        // 1 and 2 tie late, 3 and 4 tie early: the first pass brings 3 forward (3, 2, 1, 4), the
        // second brings 4 forward (3, 4, 1, 2), and the late tie ends reversed.
        QTest::newRow("two ties") << QList<int>{1, 2, 3, 4} << QList<QDate>{late, late, early, early}
                                  << QList<int>{3, 4, 1, 2};
    }
    void exchangeSortOrder() {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<QDate>, dates);
        QFETCH(QList<int>, expected);
        QList<OverdueEntry> entries;
        for (int i = 0; i < numbers.size(); ++i)
            entries.append({qint16(numbers[i]), i, dates[i]});
        ExchangeSortByLastDrawn(entries);
        QCOMPARE(Numbers(entries), expected);
        for (const OverdueEntry& e : entries) // each entry keeps its own count and date
            QCOMPARE(e.LastDrawn, dates[numbers.indexOf(e.Number)]);
    }

    void overdueOrderOfAHistory() {
        // 3 and 7 last drawn together, 9 earlier, everything else never: never-drawn numbers
        // first in number order, then 9, then the tie as the exchange sort leaves it.
        const GameDefinition& game = FiveballDefinition();
        const QList<Drawing> drawings = {BallDrawing(QDate(2004, 1, 1), {9, 20, 21, 22, 23}),
                                         BallDrawing(QDate(2004, 2, 1), {3, 7, 20, 21, 22}),
                                         BallDrawing(QDate(2004, 3, 1), {3, 7, 23, 24, 25})};
        const BallStatistics s = BuildBallStatistics(game, drawings, kToday);
        QList<int> expected;
        for (int n = 1; n <= 35; ++n) {
            if (!QList<int>{3, 7, 9, 20, 21, 22, 23, 24, 25}.contains(n))
                expected << n;
        }
        QCOMPARE(Numbers(s.OverdueOrder).mid(0, expected.size()), expected);
        QCOMPARE(s.OverdueOrder.at(expected.size()).Number, 9);
        // The numbers of the last drawing end the list.
        const QList<int> lastFive = Numbers(s.OverdueOrder).mid(30);
        QCOMPARE(QSet<int>(lastFive.begin(), lastFive.end()), (QSet<int>{3, 7, 23, 24, 25}));
        for (qsizetype i = 1; i < s.OverdueOrder.size(); ++i)
            QVERIFY(s.OverdueOrder[i - 1].LastDrawn <= s.OverdueOrder[i].LastDrawn);
    }

    void frequencyOrderNeverPutsALowerCountAbove() {
        // Many ties: counts 0..3 spread over the pool. Every seed must give an order ascending by
        // count that holds each number once with its own count.
        const GameDefinition& game = BonusballDefinition();
        QList<Drawing> drawings;
        for (int k = 0; k < 3; ++k)
            for (int first = 1 + k * 5; first + 4 <= 53; first += 15)
                drawings << Consecutive(game, QDate(2004, 1, 3).addDays(7 * (k + first)), first,
                                        first % 42 + 1);
        QSet<QList<int>> tieOrders;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RandomGenerator random(seed);
            const BallStatistics s = BuildBallStatistics(game, drawings, kToday, random);
            QSet<int> seen;
            QList<int> order;
            for (qsizetype i = 0; i < s.FrequencyOrder.size(); ++i) {
                const NumberCount& e = s.FrequencyOrder[i];
                QCOMPARE(e.Count, s.Stat(e.Number).TimesDrawn);
                if (i > 0)
                    QVERIFY2(s.FrequencyOrder[i - 1].Count <= e.Count, "a lower count after a higher one");
                seen.insert(e.Number);
                order << e.Number;
            }
            QCOMPARE(seen.size(), 53);
            for (qsizetype i = 1; i < s.BonusFrequencyOrder.size(); ++i)
                QVERIFY(s.BonusFrequencyOrder[i - 1].Count <= s.BonusFrequencyOrder[i].Count);
            tieOrders.insert(order);
        }
        // Ties come out in an order set by the random pivots, not always the same one.
        QVERIFY(tieOrders.size() > 1);
    }

    void countsBeyondSixteenBits() {
        // More drawings than a 16-bit count holds must still count right.
        const GameDefinition& game = FiveballDefinition();
        QList<Drawing> drawings(40000, BallDrawing(QDate(2004, 5, 1), {1, 2, 3, 4, 5}));
        const BallStatistics s = BuildBallStatistics(game, drawings, kToday);
        QCOMPARE(s.HistoryDrawings, 40000);
        QCOMPARE(s.Stat(1).TimesDrawn, 40000);
        QCOMPARE(s.FrequencyOrder.last().Count, 40000);
    }
};

QTEST_MAIN(BallStatisticsTests)
#include "tst_ballstatistics.moc"
