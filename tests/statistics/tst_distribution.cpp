/*
 * Checks the binomial and chi-square calculations behind the fairness figures, and the sentences
 * made from them. Expected values come from closed forms, sums worked by hand and a full
 * enumeration of outcomes. BinomialBand covers drawings that share one chance; CountChances and
 * LawOf take several kinds of drawings and must agree with it where the chances are equal.
 * EvenCountsTest turns counts into a FairnessTest, which FairnessVerdict puts into words and
 * FairnessFigures into numbers.
 */
#include "statistics/distribution.h"
#include "statistics/fairness.h"

#include <QTest>

#include <cmath>

using namespace numora;

// Both types appear in QTest columns, the second inside a QList, and those store their values
// through Qt's metatype system.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(numora::Trials)

class DistributionTests : public QObject {
    Q_OBJECT

private slots:
    // Bands worked out from the binomial sums: Binomial(10, 1/2) has P(X <= 1) = 11/1024 and
    // P(X <= 2) = 56/1024, so 2 is the lowest count with 2.5 % below it reached.
    void binomialBand_data() {
        QTest::addColumn<int>("trials");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Without drawings 0 is the only possible count, whatever the chance.
        QTest::newRow("no drawings") << 0 << 0.5 << 0 << 0;
        // 5/53 is 9.4 %, more than the 2.5 % that may lie above the band, so 1 stays inside.
        QTest::newRow("one drawing of 5 from 53") << 1 << 5.0 / 53 << 0 << 1;
        // Even the extremes 0 and 4 have chance 1/16 = 6.25 % each, so neither can be cut off.
        QTest::newRow("4 coin tosses") << 4 << 0.5 << 0 << 4;
        QTest::newRow("10 coin tosses") << 10 << 0.5 << 2 << 8;
        // P(X <= 5) = 2.07 % and P(X <= 6) = 5.77 %, so the band starts at 6 and, by symmetry,
        // ends at 14.
        QTest::newRow("20 coin tosses") << 20 << 0.5 << 6 << 14;
        // P(X = 0) = (5/6)^4 = 0.482, P(X <= 1) = 0.868, P(X <= 2) = 0.984.
        QTest::newRow("4 drawings, chance 1/6") << 4 << 1.0 / 6 << 0 << 2;
        // One drawing: a pair of Cash 5 comes up with chance 20/1190, under 2.5 %.
        QTest::newRow("rare pair in one drawing") << 1 << 20.0 / 1190 << 0 << 0;
        QTest::newRow("certain") << 7 << 1.0 << 7 << 7;
        QTest::newRow("impossible") << 7 << 0.0 << 0 << 0;
    }
    void binomialBand() {
        QFETCH(int, trials);
        QFETCH(double, p);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(BinomialBand(trials, p), (CountBand{low, high}));
    }

    void outsideBandChance() {
        // Both tails of Binomial(10, 1/2) outside 2..8: 2 × 11/1024.
        QCOMPARE(OutsideBandChance(10, 0.5, {2, 8}), 22.0 / 1024);
        // Every possible count is inside the band. QCOMPARE's tolerance for doubles is relative,
        // so against 0.0 the result has to be exactly 0, with no rounding remainder.
        QCOMPARE(OutsideBandChance(4, 0.5, {0, 4}), 0.0);
        QCOMPARE(OutsideBandChance(0, 0.5, {0, 0}), 0.0);
    }

    // Closed forms: with 2 degrees of freedom the tail is exp(-x/2), with 4 it is exp(-x/2)(1 + x/2),
    // with 1 it is erfc(sqrt(x/2)).
    void chiSquareUpperTail_data() {
        QTest::addColumn<double>("statistic");
        QTest::addColumn<int>("df");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("df 2") << 2.0 << 2 << std::optional<double>(std::exp(-1.0));
        // At x = 2 the factor 1 + x/2 is 2.
        QTest::newRow("df 4") << 2.0 << 4 << std::optional<double>(2 * std::exp(-1.0));
        QTest::newRow("df 1 at the 5 % point") << 3.841458820694124 << 1 << std::optional<double>(0.05);
        QTest::newRow("df 1, 5") << 5.0 << 1 << std::optional<double>(std::erfc(std::sqrt(2.5)));
        QTest::newRow("nothing is uneven") << 0.0 << 3 << std::optional<double>(1.0);
        // This row and the next two have no meaningful tail, and the answer is an empty optional
        // instead of a number that could pass for a chance.
        QTest::newRow("no degrees of freedom") << 1.0 << 0 << std::optional<double>();
        QTest::newRow("negative statistic") << -1.0 << 3 << std::optional<double>();
        QTest::newRow("not a number") << std::nan("") << 3 << std::optional<double>();
    }
    void chiSquareUpperTail() {
        QFETCH(double, statistic);
        QFETCH(int, df);
        QFETCH(std::optional<double>, expected);
        const std::optional<double> tail = ChiSquareUpperTail(statistic, df);
        // QCOMPARE leaves the slot on a mismatch, so below this line tail is known to hold a value
        // whenever expected does.
        QCOMPARE(tail.has_value(), expected.has_value());
        if (expected)
            QVERIFY2(std::abs(*tail - *expected) < 1e-12, qPrintable(QString::number(*tail, 'g', 17)));
    }

    // 0.5^5 = 3.1 % <= 5 % < 0.5^4; 0.9^29 = 4.7 % <= 5 % < 0.9^28 = 5.2 %.
    void longWait_data() {
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("wait");
        QTest::newRow("half") << 0.5 << 4;
        QTest::newRow("a tenth") << 0.1 << 28;
        QTest::newRow("5 of 53") << 5.0 / 53 << 30;
        QTest::newRow("always drawn") << 1.0 << 0;
    }
    void longWait() {
        QFETCH(double, p);
        QFETCH(int, wait);
        QCOMPARE(LongWait(p), wait);
        // The result is the longest run of misses that still has a chance above 5 %, so these two
        // bounds fix it from both sides: for p = 0.5, 0.5^5 = 0.031 and 0.5^4 = 0.0625.
        if (p < 1) {
            QVERIFY(std::pow(1 - p, wait + 1) <= 0.05);
            QVERIFY(std::pow(1 - p, wait) > 0.05);
        }
    }

    // Hand-computed statistics. Two of four numbers per drawing, counts 8, 4, 4, 4 in 10 drawings:
    // expected 5, Pearson (9 + 1 + 1 + 1) / 5 = 2.4, scaled by 3/2 to 3.6 with 3 degrees of freedom.
    void evenCountsTest_data() {
        QTest::addColumn<QList<QList<qint32>>>("groups");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<int>("picks");
        QTest::addColumn<double>("chiSquare");
        QTest::addColumn<int>("df");
        QTest::addColumn<std::optional<double>>("p");
        // 10 of each are expected, so Pearson gives (25 + 25) / 10 = 5; with one pick per drawing
        // no scaling is needed.
        QTest::newRow("coin 15:5") << QList<QList<qint32>>{{15, 5}} << 20 << 1 << 5.0 << 1
                                   << std::optional<double>(std::erfc(std::sqrt(2.5)));
        // Groups add up: 5 + 5 for the statistic and 1 + 1 for the degrees of freedom, whose tail
        // is exp(-10/2).
        QTest::newRow("two positions") << QList<QList<qint32>>{{15, 5}, {5, 15}} << 20 << 1 << 10.0 << 2
                                       << std::optional<double>(std::exp(-5.0));
        // The factor 3/2 is (4 - 1) / (4 - 2). Two different numbers per drawing vary less than
        // independent picks, so the plain Pearson sum would come out too low.
        QTest::newRow("2 of 4") << QList<QList<qint32>>{{8, 4, 4, 4}} << 10 << 2 << 3.6 << 3
                                << std::optional<double>(0.3080221715589933);
        // With 2 of each expected the statistic is still (1 + 1) / 2 = 1, but cells expected under
        // 5 times get no p-value.
        QTest::newRow("too few drawings")
            << QList<QList<qint32>>{{3, 1}} << 4 << 1 << 1.0 << 1 << std::optional<double>();
        // Nothing is expected here, so the group adds neither to the statistic nor to the degrees
        // of freedom.
        QTest::newRow("no drawings") << QList<QList<qint32>>{{0, 0}} << 0 << 1 << 0.0 << 0
                                     << std::optional<double>();
        QTest::newRow("perfectly even")
            << QList<QList<qint32>>{{5, 5, 5, 5}} << 10 << 2 << 0.0 << 3 << std::optional<double>(1.0);
    }
    void evenCountsTest() {
        QFETCH(QList<QList<qint32>>, groups);
        QFETCH(int, drawings);
        QFETCH(int, picks);
        QFETCH(double, chiSquare);
        QFETCH(int, df);
        QFETCH(std::optional<double>, p);
        // The spans own nothing: they point into the lists held by groups, which must stay alive
        // and unchanged until EvenCountsTest returns.
        QList<std::span<const qint32>> spans;
        for (const QList<qint32>& g : groups)
            spans.append(std::span<const qint32>(g.constData(), std::size_t(g.size())));
        const FairnessTest test = EvenCountsTest(spans, drawings, picks);
        QVERIFY2(std::abs(test.ChiSquare - chiSquare) < 1e-12, qPrintable(QString::number(test.ChiSquare)));
        QCOMPARE(test.DegreesOfFreedom, df);
        QCOMPARE(test.PValue.has_value(), p.has_value());
        if (p)
            QVERIFY2(std::abs(*test.PValue - *p) < 1e-12, qPrintable(QString::number(*test.PValue, 'g', 17)));
    }

    // The verdict comes first; the share of histories is rounded to the nearest whole one.
    void verdict_data() {
        QTest::addColumn<std::optional<double>>("p");
        QTest::addColumn<int>("drawings");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.64 is nearer 6 in 10")
            << std::optional<double>(0.64) << 818
            << "Nothing unusual: a fair drawing gives counts at least this uneven in 6 of 10 histories.";
        QTest::newRow("0.681 is nearer 7 in 10")
            << std::optional<double>(0.681) << 818
            << "Nothing unusual: a fair drawing gives counts at least this uneven in 7 of 10 histories.";
        // 0.96 of 10 rounds to 1, so tenths still work here; the 0.0749 below is told in
        // hundredths, where 7.49 rounds to 7.
        QTest::newRow("0.096 is nearer 1 in 10")
            << std::optional<double>(0.096) << 818
            << "Nothing unusual: a fair drawing gives counts at least this uneven in 1 of 10 histories.";
        QTest::newRow("p = 1") << std::optional<double>(1.0) << 818
                               << "Nothing unusual: a fair drawing gives counts at least this uneven in "
                                  "almost every history.";
        QTest::newRow("under 1 in 10")
            << std::optional<double>(0.0749) << 818
            << "Nothing unusual: a fair drawing gives counts at least this uneven in 7 of 100 histories.";
        // 2.51 of 100 rounds to 3. Between 0.0749 and this value the verdict changes from nothing
        // unusual to uneven.
        QTest::newRow("rather uneven")
            << std::optional<double>(0.0251) << 818
            << "Uneven: a fair drawing gives counts this uneven in only 3 of 100 histories.";
        QTest::newRow("uneven") << std::optional<double>(0.0099) << 818
                                << "Uneven: a fair drawing gives counts this uneven less than once in 100 "
                                   "histories.";
        QTest::newRow("very uneven") << std::optional<double>(0.0002) << 818
                                     << "Uneven: a fair drawing gives counts this uneven less than once in "
                                        "1,000 histories.";
        // The number of drawings tells an empty range from one that merely has too few; neither
        // has a p-value.
        QTest::newRow("empty range") << std::optional<double>() << 0
                                     << "No drawings in this range, so there is nothing to test.";
    }
    // Several kinds of drawings against an enumeration of every outcome, which shares nothing with
    // the convolution but the definition of the band.
    void lawOfSeveralKinds_data() {
        QTest::addColumn<QList<Trials>>("kinds");
        QTest::newRow("3 of 2/3 and 2 of 1/2") << QList<Trials>{{3, 2.0 / 3}, {2, 0.5}};
        QTest::newRow("two periods of a lotto") << QList<Trials>{{6, 5.0 / 49}, {6, 5.0 / 53}};
        // The sure drawing makes a count of 0 impossible. P(1) = 0.7^4 = 0.24, so the band starts
        // at 1.
        QTest::newRow("a sure drawing") << QList<Trials>{{4, 0.3}, {1, 1.0}};
        QTest::newRow("three kinds") << QList<Trials>{{5, 0.1}, {4, 0.5}, {3, 0.9}};
        QTest::newRow("one kind in two parts") << QList<Trials>{{6, 0.5}, {7, 0.5}};
    }
    void lawOfSeveralKinds() {
        QFETCH(QList<Trials>, kinds);
        std::vector<double> chances;
        QList<double> each;
        // Spreads the kinds into one chance per drawing, so that each drawing gets its own bit
        // below.
        for (const Trials& t : kinds)
            for (int i = 0; i < t.Drawings; ++i)
                each << t.Chance;
        chances.assign(std::size_t(each.size()) + 1, 0.0);
        // Each number stands for one outcome, with bit i set when drawing i hits. The work doubles
        // with every drawing added: the largest row has 13, which makes 8192 outcomes. The shift
        // needs fewer than 32.
        for (quint32 outcome = 0; outcome < (1u << each.size()); ++outcome) {
            double chance = 1;
            int count = 0;
            for (qsizetype i = 0; i < each.size(); ++i) {
                const bool drawn = outcome & (1u << i);
                chance *= drawn ? each[i] : 1 - each[i];
                count += drawn ? 1 : 0;
            }
            // Outcomes with the same number of hits are added together, which gives the chance of
            // each count.
            chances[std::size_t(count)] += chance;
        }
        const std::vector<double> convolved = CountChances(kinds);
        QCOMPARE(convolved.size(), chances.size());
        for (std::size_t c = 0; c < chances.size(); ++c)
            QVERIFY2(std::abs(convolved[c] - chances[c]) < 1e-12, qPrintable(QString::number(c)));
        // The band by its definition: the lowest count with 2.5 % reached below it, the lowest above
        // which at most 2.5 % remain.
        int low = 0;
        // For 13 drawings at 0.5, P(X <= 2) = 92/8192 = 1.1 % and P(X <= 3) = 378/8192 = 4.6 %, so
        // the loop stops at 3. The 1e-12 keeps rounding from deciding when a sum lands right on
        // the limit.
        double below = chances[0];
        while (below < 0.025 - 1e-12)
            below += chances[std::size_t(++low)];
        int high = int(chances.size()) - 1;
        double above = 0;
        // Takes counts off the top while what is removed stays within 2.5 %. In the same example
        // 13, 12 and 11 go, and 10 would bring the tail to 4.6 %, so the band ends at 10.
        while (high > 0 && above + chances[std::size_t(high)] <= 0.025 + 1e-12)
            above += chances[std::size_t(high--)];
        double outside = 0;
        double expected = 0;
        for (std::size_t c = 0; c < chances.size(); ++c) {
            outside += (int(c) < low || int(c) > high) ? chances[c] : 0.0;
            expected += double(c) * chances[c];
        }
        const CountLaw law = LawOf(kinds);
        // The band consists of whole counts and must match exactly; the two chances below are sums
        // in a different order and may differ by rounding.
        QCOMPARE(law.Band, (CountBand{low, high}));
        QVERIFY(std::abs(law.OutsideChance - outside) < 1e-12);
        QVERIFY(std::abs(law.Expected - expected) < 1e-12);
        // One kind in two parts is one binomial count: the same band either way.
        if (kinds.size() == 2 && kinds[0].Chance == kinds[1].Chance)
            QCOMPARE(law.Band, BinomialBand(kinds[0].Drawings + kinds[1].Drawings, kinds[0].Chance));
    }

    void countChancesCutShort() {
        const QList<Trials> kinds{{30, 0.2}, {20, 0.1}};
        const std::vector<double> all = CountChances(kinds);
        const std::vector<double> cut = CountChances(kinds, 7);
        // The second argument is the highest count kept, so 7 leaves the eight entries 0 to 7.
        QCOMPARE(cut.size(), std::size_t(8));
        // Cutting only drops the higher counts: the rest are neither rescaled nor given the
        // missing share, so they need not sum to 1.
        for (std::size_t c = 0; c < cut.size(); ++c)
            QVERIFY(std::abs(cut[c] - all[c]) < 1e-15);
        // With no drawings a count of 0 is certain, so the law is a single 1 and not an empty
        // vector.
        QCOMPARE(CountChances({}), std::vector<double>{1.0});
        QCOMPARE(LawOf({}), CountLaw{});
    }

    void verdict() {
        QFETCH(std::optional<double>, p);
        QFETCH(int, drawings);
        QFETCH(QString, text);
        FairnessTest test;
        test.PValue = p;
        QCOMPARE(FairnessVerdict(test, drawings), text);
    }

    void tooFewDrawingsSaysWhy() {
        FairnessTest test;
        // 1.25 expected is under the 5 that a test needs; the sentence shows it with one decimal,
        // as 1.3.
        test.Expected = 1.25;
        const QString text = FairnessVerdict(test, 3);
        QVERIFY2(text.startsWith(QStringLiteral("Too few drawings")), qPrintable(text));
        // No test was made, so the sentence names none.
        QVERIFY2(!text.contains(QStringLiteral("chi"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("at least 5 times")) && text.contains(QStringLiteral("1.3")),
                 qPrintable(text));
    }

    void figures() {
        // The values fill the fields in their declared order, so reordering the struct would
        // change this test's meaning. The 9.0 appears in none of the sentences.
        FairnessTest test{52.0 / 3, 52, 9.0, 0.5};
        QCOMPARE(FairnessFigures(test),
                 QStringLiteral("Chi-square 17.33 with 52 degrees of freedom, p = 0.500."));
        // With three decimals this would read 0.000, so the text gives a bound instead.
        test.PValue = 0.0001;
        QCOMPARE(FairnessFigures(test),
                 QStringLiteral("Chi-square 17.33 with 52 degrees of freedom, p < 0.001."));
        test.PValue.reset();
        QCOMPARE(FairnessFigures(test),
                 QStringLiteral("Chi-square 17.33 with 52 degrees of freedom; no p-value."));
    }
};

QTEST_GUILESS_MAIN(DistributionTests)
#include "tst_distribution.moc"
