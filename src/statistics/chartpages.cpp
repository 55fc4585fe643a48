/*
 * Turns finished chart figures into pages, each with titles, an accessible description, explaining
 * sentences and a table. BallChartPages and DigitChartPages choose the pages and their order; one
 * builder per kind of page fills them, and the frequency builder serves both main and bonus
 * numbers. The small cell and sentence helpers keep number formats and wording the same across
 * pages. Nearly all statistics arrive computed, and the builders mostly decide which sentences
 * apply. Where a column is optional, one flag decides both its header and its cells, and the two
 * must be added in the same order.
 */
#include "statistics/chartpages.h"

#include "core/dates.h"

namespace numora {

namespace {

// Formats by the application's locale, so numbers built into sentences look like those in the
// tables.
QString Count(qint64 value) {
    return AppLocale().toString(value);
}

QString Decimal(double value) {
    return AppLocale().toString(value, 'f', 1);
}

// Carries the raw number beside its text, since the formatted text no longer compares as a number:
// as text, "1,000" comes before "9".
TableCell CountCell(qint64 value) {
    return {Count(value), value};
}

TableCell DecimalCell(double value) {
    return {Decimal(value), value};
}

TableCell TextCell(const QString& text) {
    return {text, text};
}

// A band has two ends but the cell takes one value, so the low end represents it.
TableCell BandCell(const CountBand& band) {
    return {BandText(band), band.Low};
}

// The Julian day is a whole number that grows with the date, which the written date need not do. A
// missing date shows the caller's text and gets 0, below the day number of any modern date.
TableCell DateCell(const QDate& date, const QString& none) {
    if (date.isNull())
        return {none, qint64(0)};
    return {DateText(date), date.toJulianDay()};
}

QString SimulationSentence(qint64 simulated, qint32 drawings) {
    return QStringLiteral("The simulation's %1 drawings are scaled to the %2 of this range.")
        .arg(Count(simulated), Count(drawings));
}

QString BandSentence(const QString& what, const QString& perWhat, double expected, const CountBand& band,
                     int outside, std::size_t values, double outsideExpected) {
    // Each arg call fills the lowest placeholders still open, so the order of the calls has to
    // follow %1 to %7. perWhat follows "on average" directly and must therefore bring its own
    // leading space or be empty.
    return QStringLiteral("A fair drawing gives %1 %2 drawings on average%3 and keeps it from %4 in at "
                          "least 95 of 100 histories; here %5 of %6 fall outside that range, where about %7 "
                          "would in a fair drawing.")
        .arg(what, Decimal(expected), perWhat, BandText(band))
        .arg(outside)
        .arg(values)
        .arg(Decimal(outsideExpected));
}

QString NumbersText(int first, int last) {
    return first == last ? QStringLiteral("number %1").arg(first)
                         : QStringLiteral("numbers %1 to %2").arg(first).arg(last);
}

// The numbers of a pool in runs that the same drawings could hold, so share one law.
struct NumberRun {
    int First = 0;
    int Last = 0;
    qint32 Drawings = 0;
    CountLaw Law;
};

// Joins neighbouring numbers with equal drawings and equal laws. If the pool grew from 1..59 to
// 1..69 within the range, the result is two runs, 1 to 59 and 60 to 69. Only the last run is
// compared, so a law that returns after a different one starts a new run. Drawings and Laws must
// be as long as Counts.
QList<NumberRun> RunsOf(const PoolFrequency& f) {
    QList<NumberRun> runs;
    for (std::size_t i = 0; i < f.Counts.size(); ++i) {
        const int number = f.Number(i);
        if (!runs.isEmpty() && runs.last().Drawings == f.Drawings[i] && runs.last().Law == f.Laws[i])
            runs.last().Last = number;
        else
            runs.append({number, number, f.Drawings[i], f.Laws[i]});
    }
    return runs;
}

// A pool whose numbers the range's drawings could not all hold: each run of numbers with its own
// expected count and range.
QString RunsSentence(const QList<NumberRun>& runs, qint32 drawings, int outside, std::size_t values,
                     double outsideExpected) {
    QStringList parts;
    for (const NumberRun& run : runs) {
        // A run held by as many drawings as the whole range has could be drawn in all of them;
        // other runs name their share, such as "in 40 of the 100 drawings".
        const QString held =
            run.Drawings == drawings
                ? QStringLiteral("in every drawing")
                : QStringLiteral("in %1 of the %2 drawings").arg(Count(run.Drawings), Count(drawings));
        parts << QStringLiteral("%1, which could be drawn %2, %3 on average and from %4")
                     .arg(NumbersText(run.First, run.Last), held, Decimal(run.Law.Expected),
                          BandText(run.Law.Band));
    }
    // The runs are joined with semicolons because each part already contains commas.
    return QStringLiteral("A fair drawing gives each number a count that depends on the drawings that "
                          "could hold it: %1, in at least 95 of 100 histories. Here %2 of %3 fall outside "
                          "their range, where about %4 would in a fair drawing.")
        .arg(parts.join(QStringLiteral("; ")))
        .arg(outside)
        .arg(values)
        .arg(Decimal(outsideExpected));
}

// The range crosses periods of the game with different numbers.
QString MixedPeriodsSentence(const BallCharts& charts) {
    QStringList spans;
    for (const GamePeriod& period : charts.Periods)
        spans << QStringLiteral("%1: %2").arg(period.Name, period.SpanText());
    // The joined period names go in last, so a percent sign in a name is not taken for a
    // placeholder by a later arg call.
    return QStringLiteral("These drawings come from %1 periods of the game with different numbers (%2); "
                          "each number is judged only by the drawings that could hold it, with the chances "
                          "of their own period.")
        .arg(charts.Periods.size())
        .arg(spans.join(QStringLiteral("; ")));
}

// Serves the main numbers and the bonus numbers alike; numberHeader is the table's first header
// and, in lower case, the noun of the sentences. The figures come from f, while charts supplies
// what belongs to the whole range: its dates, number of drawings, periods and simulation size.
ChartPage FrequencyPage(const PoolFrequency& f, const BallCharts& charts, ChartKind kind, const QString& name,
                        const QString& numberHeader) {
    ChartPage page;
    page.Kind = kind;
    page.Name = name;
    // Needs at least one count. BuildBallCharts keeps to this for the bonus numbers by leaving
    // Bonus unset when the game has no bonus pool.
    const int last = f.Number(f.Counts.size() - 1);
    page.Title = QStringLiteral("How often each %1 was drawn").arg(numberHeader.toLower());
    page.AccessibleName = QStringLiteral("Bar chart of how often each %1 from %2 to %3 was drawn, with the "
                                         "count of an even drawing and its fair range; %4")
                              .arg(numberHeader.toLower())
                              .arg(f.FirstNumber)
                              .arg(last)
                              .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    if (charts.MixesPeriods())
        page.Sentences << MixedPeriodsSentence(charts);
    // Asks this frequency's own pool rather than whether periods are mixed. When only the main
    // pool changed, the bonus numbers still come from one pool and keep their test.
    if (!f.OnePool) {
        page.Sentences << QStringLiteral("The fairness test is left out: these numbers were drawn from "
                                         "pools of different sizes in this range; choose From and To "
                                         "within one period for it.");
    } else {
        page.Sentences << FairnessVerdict(f.Test, charts.Drawings);
        // The figures are added only when the test produced a p-value; the verdict stands without
        // them.
        if (f.Test.PValue)
            page.Sentences << FairnessFigures(f.Test);
    }
    const QList<NumberRun> runs = RunsOf(f);
    // Without drawings there is no share outside the range to speak of, so the sentence is left
    // out, while the table below still lists each number.
    if (charts.Drawings > 0) {
        // One run means that a single expected count and band hold for each number, so the first
        // law speaks for them all. With several runs no single figure would be true, and each run
        // is described by itself.
        if (runs.size() == 1)
            page.Sentences << BandSentence(QStringLiteral("each %1").arg(numberHeader.toLower()), QString(),
                                           runs[0].Law.Expected, runs[0].Law.Band, f.OutsideBand(),
                                           f.Counts.size(), f.OutsideExpected());
        else
            page.Sentences << RunsSentence(runs, charts.Drawings, f.OutsideBand(), f.Counts.size(),
                                           f.OutsideExpected());
    }
    const bool simulated = !f.Simulated.empty();
    if (simulated)
        page.Sentences << SimulationSentence(charts.SimulatedDrawings, charts.Drawings);

    page.Table.Headers = {numberHeader, QStringLiteral("Times drawn"), QStringLiteral("Expected"),
                          QStringLiteral("Fair range (95 %)"), QStringLiteral("Against the range")};
    // The column appears only when numbers differ in their run; with one run it would repeat the
    // same figure in each row.
    const bool held = runs.size() > 1;
    if (held)
        page.Table.Headers << QStringLiteral("Drawings that could hold it");
    if (simulated)
        page.Table.Headers << QStringLiteral("Simulated (scaled)");
    for (std::size_t i = 0; i < f.Counts.size(); ++i) {
        const CountLaw& law = f.Laws[i];
        QList<TableCell> row{CountCell(f.Number(i)), CountCell(f.Counts[i]), DecimalCell(law.Expected),
                             BandCell(law.Band), TextCell(BandPlace(f.Counts[i], law.Band))};
        // Same order as the headers: the drawings that could hold the number first, then the
        // simulated count. Swapping only one side would put figures under the wrong heading.
        if (held)
            row << CountCell(f.Drawings[i]);
        if (simulated)
            row << DecimalCell(f.Simulated[i]);
        page.Table.Rows << row;
    }
    return page;
}

ChartPage WaitsPage(const BallCharts& charts) {
    const PoolWaits& w = charts.Waits;
    ChartPage page;
    page.Kind = ChartKind::Waits;
    page.Name = QStringLiteral("Gaps");
    page.Title = QStringLiteral("Drawings since each number was last drawn");
    page.AccessibleName = QStringLiteral("Bar chart of how many drawings each number has waited since it was "
                                         "last drawn, against the average wait of a fair drawing; %1")
                              .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    // The plus binds tighter than the stream operator, so both texts are joined first and form one
    // entry of Sentences, not two.
    if (charts.MixesPeriods())
        page.Sentences << MixedPeriodsSentence(charts) +
                              QStringLiteral(" A number's waits count only those drawings, and the fair "
                                             "waits are those of the last period.");
    // Without drawings each wait is 0, and comparing that with the fair average would be
    // misleading. The table is still filled, with its dates shown as not in this range.
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << QStringLiteral(
                              "A fair drawing makes a number wait %1 drawings on average; here the "
                              "numbers have waited %2 drawings on average since they were last drawn.")
                              .arg(Decimal(w.FairAverage), Decimal(w.Average()));
        // LongerThanLongWait counts waits strictly above LongWait, which is why the sentence says
        // "more than": with a LongWait of 40, a number that has waited exactly 40 drawings is not
        // counted.
        page.Sentences << QStringLiteral("A fair drawing makes a number wait more than %1 drawings at most 1 "
                                         "time in 20; here %2 of %3 numbers have waited that long.")
                              .arg(w.LongWait)
                              .arg(w.LongerThanLongWait())
                              .arg(w.Numbers.size());
    }
    page.Table.Headers = {QStringLiteral("Number"), QStringLiteral("Drawings since drawn"),
                          QStringLiteral("Last drawn"), QStringLiteral("Longest wait")};
    for (const NumberWait& n : w.Numbers) {
        page.Table.Rows << QList<TableCell>{CountCell(n.Number), CountCell(n.Wait),
                                            DateCell(n.LastDrawn, QStringLiteral("not in this range")),
                                            CountCell(n.LongestWait)};
    }
    return page;
}

QString PairText(const PairCount& pair) {
    return QStringLiteral("%1 and %2").arg(pair.First).arg(pair.Second);
}

// The wording also labels the rows of the pair spread, as in "pairs never drawn together", so it
// has to read well both after "was" and after "pairs".
QString DrawnTogether(qint64 count) {
    if (count == 0)
        return QStringLiteral("never drawn together");
    return count == 1 ? QStringLiteral("drawn together once")
                      : QStringLiteral("drawn together %1 times").arg(Count(count));
}

// What a fair drawing does with a pair, for each group of pairs that the same drawings could hold.
QString PairLawSentence(const PairCounts& pairs, qint32 drawings) {
    // With one group, its law holds for each pair and a short sentence is enough.
    if (pairs.Groups.size() == 1) {
        return QStringLiteral("A fair drawing puts each pair of numbers together in %1 drawings on "
                              "average, and from %2 in at least 95 of 100 histories.")
            .arg(Decimal(pairs.Groups[0].Law.Expected), BandText(pairs.Groups[0].Law.Band));
    }
    QStringList parts;
    // The groups come largest first. If a pool grew from 1..59 to 1..69 within the range, the 1711
    // pairs with both numbers up to 59 are named first, as held by every drawing, then the 635
    // pairs with a newer number, held only by the later drawings.
    for (const PairGroup& group : pairs.Groups) {
        const QString held =
            group.Drawings == drawings
                ? QStringLiteral("every drawing")
                : QStringLiteral("%1 of the %2 drawings").arg(Count(group.Drawings), Count(drawings));
        parts << QStringLiteral("%1 for the %2 pairs that %3 could hold, from %4")
                     .arg(Decimal(group.Law.Expected), Count(group.Pairs), held, BandText(group.Law.Band));
    }
    return QStringLiteral("A fair drawing puts a pair of numbers together in %1, in at least 95 of 100 "
                          "histories.")
        .arg(parts.join(QStringLiteral("; ")));
}

// Puts the data of two charts into one table. The rows for the most and least drawn pairs come
// first, then one row for each count of the spread, and the List column tells the three kinds
// apart.
ChartPage PairsPage(const BallCharts& charts) {
    const PairCounts& pairs = charts.Pairs;
    ChartPage page;
    page.Kind = ChartKind::Pairs;
    page.Name = QStringLiteral("Pairs");
    page.Title = QStringLiteral("How often pairs of numbers were drawn together");
    page.AccessibleName =
        QStringLiteral("Bar charts of how often the %1 most drawn pairs of numbers were drawn together "
                       "against their fair range, and of how many pairs were drawn together each number "
                       "of times against a fair drawing; %2")
            .arg(PairsListed)
            .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    if (charts.MixesPeriods())
        page.Sentences << MixedPeriodsSentence(charts);
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << PairLawSentence(pairs, charts.Drawings);
        // With so many pairs a few always stand out; the count to expect keeps them in proportion.
        page.Sentences << QStringLiteral("Among %1 pairs about %2 fall outside their fair range by chance "
                                         "alone in a fair drawing; here %3 do.")
                              .arg(Count(pairs.Pairs), Decimal(pairs.OutsideExpected))
                              .arg(pairs.OutsideBand);
        // Least is empty when the pool has no more pairs than Most lists: a pool of 6 numbers has
        // 15 pairs, all of them in Most. The comparison then has no second half and is left out.
        if (!pairs.Most.isEmpty() && !pairs.Least.isEmpty()) {
            page.Sentences << QStringLiteral("The most drawn pair, %1, was %2; the least drawn, %3, was "
                                             "%4.")
                                  .arg(PairText(pairs.Most.first()), DrawnTogether(pairs.Most.first().Count),
                                       PairText(pairs.Least.first()),
                                       DrawnTogether(pairs.Least.first().Count));
            // When more pairs tie than the list holds, which ones appear is decided by number
            // order alone, and the reader is told so. With 400 pairs never drawn together, the 20
            // listed are simply the lowest.
            if (pairs.LeastTied > pairs.Least.size())
                page.Sentences << QStringLiteral("%1 pairs were %2, so the least drawn listed are "
                                                 "only the first %3 of them in number order.")
                                      .arg(Count(pairs.LeastTied), DrawnTogether(pairs.Least.first().Count))
                                      .arg(pairs.Least.size());
        }
    }
    page.Table.Headers = {QStringLiteral("Pair"), QStringLiteral("List"), QStringLiteral("Drawn together"),
                          QStringLiteral("Expected"), QStringLiteral("Fair range (95 %)")};
    const auto add = [&](const QList<PairCount>& list, const QString& name) {
        for (const PairCount& pair : list) {
            // Looked up for each pair, because two pairs in the same list can belong to different
            // groups with different expected counts and bands.
            const CountLaw law = pairs.Law(pair.First, pair.Second);
            // The cell's value packs both numbers so that it follows the pair order: 3 and 17 give
            // 3017, which lies below 4001 for 4 and 1. This needs the second number to stay below
            // 1000.
            page.Table.Rows << QList<TableCell>{{PairText(pair), pair.First * 1000 + pair.Second},
                                                TextCell(name),
                                                CountCell(pair.Count),
                                                DecimalCell(law.Expected),
                                                BandCell(law.Band)};
        }
    };
    add(pairs.Most, QStringLiteral("most drawn"));
    add(pairs.Least, QStringLiteral("least drawn"));
    // The second chart: how many pairs have each count, against a fair drawing.
    const auto [from, to] = pairs.SpreadShown();
    // The check against the size matters for an empty spread, where SpreadShown gives 0 to 0 and
    // the first test alone would let index 0 through.
    for (std::size_t c = from; c <= to && c < pairs.Spread.size(); ++c) {
        // These rows use the columns in another sense: "Drawn together" holds the number of pairs
        // with this count and "Expected" what a fair drawing gives, with no band. Adding 1000000
        // puts their values above those of the pairs, which stay below it while ball numbers are
        // below 1000.
        page.Table.Rows << QList<TableCell>{
            {QStringLiteral("pairs %1").arg(DrawnTogether(static_cast<qint64>(c))),
             static_cast<qint64>(1000000 + c)},
            TextCell(QStringLiteral("how many pairs")),
            CountCell(pairs.Spread[c]),
            DecimalCell(pairs.FairSpread[c]),
            TextCell(QString())};
    }
    return page;
}

QString Ordinal(int position) {
    static const QStringList names = {QStringLiteral("first"), QStringLiteral("second"),
                                      QStringLiteral("third"), QStringLiteral("fourth"),
                                      QStringLiteral("fifth"), QStringLiteral("sixth")};
    // Positions count from 1. Past the sixth, or below 1, the plain number is used instead of a
    // word.
    return position >= 1 && position <= names.size() ? names[position - 1] : QString::number(position);
}

ChartPage HeatMapPage(const DigitCharts& charts) {
    const DigitHeatMap& map = charts.HeatMap;
    ChartPage page;
    page.Kind = ChartKind::HeatMap;
    page.Name = QStringLiteral("Digits by position");
    page.Title = QStringLiteral("How often each digit was drawn in each position");
    page.AccessibleName =
        QStringLiteral("Heat map of how often each digit 0 to 9 was drawn in each of the %1 "
                       "positions, darker for more; %2")
            .arg(charts.Digits)
            .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    page.Sentences << FairnessVerdict(map.Test, charts.Drawings);
    // Each position has ten digits, so a game of 3 digits has 30 cells to judge.
    const std::size_t cells = map.Positions.size() * 10;
    if (charts.Drawings > 0) {
        page.Sentences << FairnessFigures(map.Test);
        // One expected count and one band are used for all cells. The second text starts with a
        // space because it is set directly after "on average".
        page.Sentences << BandSentence(QStringLiteral("each digit"), QStringLiteral(" in each position"),
                                       map.Expected, map.Band, map.OutsideBand(), cells, map.OutsideChance);
    }
    const bool simulated = !map.Simulated.empty();
    if (simulated)
        page.Sentences << SimulationSentence(charts.SimulatedDrawings, charts.Drawings);
    page.Table.Headers = {QStringLiteral("Position"),          QStringLiteral("Digit"),
                          QStringLiteral("Times drawn"),       QStringLiteral("Expected"),
                          QStringLiteral("Fair range (95 %)"), QStringLiteral("Against the range")};
    if (simulated)
        page.Table.Headers << QStringLiteral("Simulated (scaled)");
    // Rows run through the ten digits of one position before the next, so the digit 3 in the
    // second position is in row 13, counting from 0.
    for (std::size_t p = 0; p < map.Positions.size(); ++p) {
        const int position = static_cast<int>(p) + 1;
        for (std::size_t d = 0; d < 10; ++d) {
            const qint32 count = map.Positions[p][d];
            // The position number goes in beside its word because words do not follow the order:
            // alphabetically "fourth" comes before "second".
            QList<TableCell> row{{Ordinal(position), position},
                                 CountCell(static_cast<qint64>(d)),
                                 CountCell(count),
                                 DecimalCell(map.Expected),
                                 BandCell(map.Band),
                                 TextCell(BandPlace(count, map.Band))};
            if (simulated)
                row << DecimalCell(map.Simulated[p][d]);
            page.Table.Rows << row;
        }
    }
    return page;
}

// Unlike the other pages, this one works out its own average number of values outside their bands,
// and it finds the most likely sums. It therefore passes over the sums twice before writing any
// text.
ChartPage DigitSumsPage(const DigitCharts& charts) {
    ChartPage page;
    page.Kind = ChartKind::DigitSums;
    page.Name = QStringLiteral("Digit sums");
    page.Title = QStringLiteral("Sums of the digits against a fair drawing");
    page.AccessibleName =
        QStringLiteral("Bar chart of how many drawings had each digit sum from 0 to %1, with the "
                       "exact count of a fair drawing as a line; %2")
            .arg(9 * charts.Digits)
            .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    int outside = 0;
    double expectedOutside = 0;
    double mostLikely = 0;
    for (const DigitSum& s : charts.Sums) {
        outside += s.Band.Contains(s.Count) ? 0 : 1;
        // Recovers the chance of the sum from its expected count, such as 75 expected in 1000
        // drawings giving 0.075. Without drawings the chance is set to 0 to avoid dividing by
        // zero.
        const double p = charts.Drawings > 0 ? s.Expected / charts.Drawings : 0.0;
        // Each sum has its own chance and band, so the chances of falling outside are added one by
        // one; the total is the average number of sums outside in a fair drawing.
        expectedOutside += OutsideBandChance(charts.Drawings, p, s.Band);
        mostLikely = std::max(mostLikely, s.Expected);
    }
    QStringList commonest;
    for (const DigitSum& s : charts.Sums) {
        // Needs the maximum from the finished first pass. The small tolerance keeps sums that are
        // equally likely but differ by rounding: with three digits both 13 and 14 are named, with
        // four digits only 18.
        if (charts.Drawings > 0 && s.Expected >= mostLikely * (1 - 1e-9))
            commonest << QString::number(s.Sum);
    }
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << QStringLiteral(
                              "In a fair drawing the sums near the middle are the most common, because "
                              "the most numbers add up to them: %1 most of all.")
                              .arg(commonest.join(QStringLiteral(" and ")));
        page.Sentences << QStringLiteral(
                              "Here %1 of %2 sums fall outside their fair range (95 %), where about %3 "
                              "would in a fair drawing.")
                              .arg(outside)
                              .arg(charts.Sums.size())
                              .arg(Decimal(expectedOutside));
    }
    const bool simulated = !charts.SimulatedSums.empty();
    if (simulated)
        page.Sentences << SimulationSentence(charts.SimulatedDrawings, charts.Drawings);
    page.Table.Headers = {QStringLiteral("Digit sum"), QStringLiteral("Drawings"), QStringLiteral("Expected"),
                          QStringLiteral("Fair range (95 %)"), QStringLiteral("Against the range")};
    if (simulated)
        page.Table.Headers << QStringLiteral("Simulated (scaled)");
    // SimulatedSums is read by the same index as Sums, so both must list the sums in the same
    // order.
    for (std::size_t i = 0; i < charts.Sums.size(); ++i) {
        const DigitSum& s = charts.Sums[i];
        QList<TableCell> row{CountCell(s.Sum), CountCell(s.Count), DecimalCell(s.Expected), BandCell(s.Band),
                             TextCell(BandPlace(s.Count, s.Band))};
        if (simulated)
            row << DecimalCell(charts.SimulatedSums[i]);
        page.Table.Rows << row;
    }
    return page;
}

ChartPage TopStraightsPage(const DigitCharts& charts) {
    ChartPage page;
    page.Kind = ChartKind::TopStraights;
    page.Name = QStringLiteral("Top straights");
    // The title names the length the list is meant to have; the table below has as many rows as
    // Top really holds.
    page.Title = QStringLiteral("The %1 most drawn straight numbers").arg(TopStraightsListed);
    page.AccessibleName =
        QStringLiteral("Bar chart of the %1 most drawn straight numbers and how often each was "
                       "drawn, against the count of a fair drawing; %2")
            .arg(TopStraightsListed)
            .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << QStringLiteral(
                              "A fair drawing gives each straight number %1 drawings on average, and "
                              "from %2 in at least 95 of 100 histories.")
                              .arg(Decimal(charts.StraightExpected), BandText(charts.StraightBand));
        // Stated whatever the figures are, since a list of the highest counts shows high ones even
        // for a fair drawing.
        page.Sentences << QStringLiteral(
            "Among so many numbers a few always stand out by chance alone, so the "
            "top of this list says nothing about the next drawing.");
    }
    const bool simulated = !charts.SimulatedTop.empty();
    if (simulated)
        page.Sentences << SimulationSentence(charts.SimulatedDrawings, charts.Drawings);
    page.Table.Headers = {QStringLiteral("Rank"), QStringLiteral("Straight number"),
                          QStringLiteral("Times drawn"), QStringLiteral("Expected"),
                          QStringLiteral("Last drawn")};
    if (simulated)
        page.Table.Headers << QStringLiteral("Simulated (scaled)");
    // The rank is just the place in Top, so Top must arrive sorted, and straights with equal
    // counts still get different ranks. SimulatedTop is read by the same index and has to follow
    // the same order.
    for (qsizetype i = 0; i < charts.Top.size(); ++i) {
        const StraightCount& s = charts.Top[i];
        QList<TableCell> row{CountCell(i + 1),
                             {s.Text, s.Value},
                             CountCell(s.Count),
                             DecimalCell(charts.StraightExpected),
                             DateCell(s.LastDrawn, QString())};
        if (simulated)
            row << DecimalCell(charts.SimulatedTop[static_cast<std::size_t>(i)]);
        page.Table.Rows << row;
    }
    return page;
}

} // namespace

// Both ends belong to the band: for 5 to 19, the counts 5 and 19 are inside, 4 is below and 20 is
// above.
QString BandPlace(qint32 count, const CountBand& band) {
    if (count < band.Low)
        return QStringLiteral("below");
    if (count > band.High)
        return QStringLiteral("above");
    return QStringLiteral("inside");
}

QString BandText(const CountBand& band) {
    return QStringLiteral("%1 to %2").arg(Count(band.Low), Count(band.High));
}

// The bonus page is present only for a game with bonus numbers, so the places of the gaps and
// pairs pages shift by one. Code that needs a certain page should go by its Kind, not by its
// index.
QList<ChartPage> BallChartPages(const BallCharts& charts, const QString& bonusName) {
    QList<ChartPage> pages;
    pages << FrequencyPage(charts.Main, charts, ChartKind::MainFrequency, QStringLiteral("Frequency"),
                           QStringLiteral("Number"));
    if (charts.Bonus)
        pages << FrequencyPage(*charts.Bonus, charts, ChartKind::BonusFrequency,
                               QStringLiteral("%1 frequency").arg(bonusName), bonusName);
    pages << WaitsPage(charts) << PairsPage(charts);
    return pages;
}

// The same three pages in the same order for each digit game, even without drawings; the builders
// handle an empty range themselves.
QList<ChartPage> DigitChartPages(const DigitCharts& charts) {
    return {HeatMapPage(charts), DigitSumsPage(charts), TopStraightsPage(charts)};
}

} // namespace numora
