#include "statistics/chartpages.h"

#include "core/dates.h"

namespace numora {

namespace {

QString Count(qint64 value) {
    return AppLocale().toString(value);
}

QString Decimal(double value) {
    return AppLocale().toString(value, 'f', 1);
}

TableCell CountCell(qint64 value) {
    return {Count(value), value};
}

TableCell DecimalCell(double value) {
    return {Decimal(value), value};
}

TableCell TextCell(const QString& text) {
    return {text, text};
}

TableCell BandCell(const CountBand& band) {
    return {BandText(band), band.Low};
}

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
                     int outside, std::size_t values, double outsideChance) {
    return QStringLiteral("A fair drawing gives %1 %2 drawings on average%3 and keeps it from %4 in at "
                          "least 95 of 100 histories; here %5 of %6 fall outside that range, where about %7 "
                          "would in a fair drawing.")
        .arg(what, Decimal(expected), perWhat, BandText(band))
        .arg(outside)
        .arg(values)
        .arg(Decimal(outsideChance * static_cast<double>(values)));
}

// Why the fair figures of a range across periods are only a rough guide.
QString MixedPeriodsSentence(const BallCharts& charts) {
    QStringList spans;
    for (const GamePeriod& period : charts.Periods)
        spans << QStringLiteral("%1: %2").arg(period.Name, period.SpanText());
    return QStringLiteral(
               "These drawings come from %1 periods of the game with different numbers (%2); the "
               "fair figures take the numbers of the last period for all of them, so they are only "
               "a rough guide.")
        .arg(charts.Periods.size())
        .arg(spans.join(QStringLiteral("; ")));
}

ChartPage FrequencyPage(const PoolFrequency& f, const BallCharts& charts, ChartKind kind, const QString& name,
                        const QString& numberHeader) {
    ChartPage page;
    page.Kind = kind;
    page.Name = name;
    const int last = f.Number(f.Counts.size() - 1);
    page.Title = QStringLiteral("How often each %1 was drawn").arg(numberHeader.toLower());
    page.AccessibleName = QStringLiteral("Bar chart of how often each %1 from %2 to %3 was drawn, with the "
                                         "count of an even drawing and its fair range; %4")
                              .arg(numberHeader.toLower())
                              .arg(f.FirstNumber)
                              .arg(last)
                              .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    if (charts.MixesPeriods()) {
        page.Sentences << MixedPeriodsSentence(charts) +
                              QStringLiteral(" The fairness test is left out: choose From and To within "
                                             "one period for it.");
    } else {
        page.Sentences << FairnessVerdict(f.Test, charts.Drawings);
        if (charts.Drawings > 0)
            page.Sentences << FairnessFigures(f.Test);
    }
    if (charts.Drawings > 0) {
        page.Sentences << BandSentence(QStringLiteral("each %1").arg(numberHeader.toLower()), QString(),
                                       f.Expected, f.Band, f.OutsideBand(), f.Counts.size(), f.OutsideChance);
    }
    const bool simulated = !f.Simulated.empty();
    if (simulated)
        page.Sentences << SimulationSentence(charts.SimulatedDrawings, charts.Drawings);

    page.Table.Headers = {numberHeader, QStringLiteral("Times drawn"), QStringLiteral("Expected"),
                          QStringLiteral("Fair range (95 %)"), QStringLiteral("Against the range")};
    if (simulated)
        page.Table.Headers << QStringLiteral("Simulated (scaled)");
    for (std::size_t i = 0; i < f.Counts.size(); ++i) {
        QList<TableCell> row{CountCell(f.Number(i)), CountCell(f.Counts[i]), DecimalCell(f.Expected),
                             BandCell(f.Band), TextCell(BandPlace(f.Counts[i], f.Band))};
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
    if (charts.MixesPeriods())
        page.Sentences << MixedPeriodsSentence(charts);
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << QStringLiteral(
                              "A fair drawing makes a number wait %1 drawings on average; here the "
                              "numbers have waited %2 drawings on average since they were last drawn.")
                              .arg(Decimal(w.FairAverage), Decimal(w.Average()));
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

ChartPage PairsPage(const BallCharts& charts) {
    const PairCounts& pairs = charts.Pairs;
    ChartPage page;
    page.Kind = ChartKind::Pairs;
    page.Name = QStringLiteral("Pairs");
    page.Title = QStringLiteral("The %1 most and %1 least drawn pairs").arg(PairsListed);
    page.AccessibleName =
        QStringLiteral("Bar chart of how often the %1 most and the %1 least drawn pairs of "
                       "numbers were drawn together, against the count of a fair drawing; %2")
            .arg(PairsListed)
            .arg(RangeSummary(charts.Drawings, charts.First, charts.Last));
    if (charts.MixesPeriods())
        page.Sentences << MixedPeriodsSentence(charts);
    if (charts.Drawings == 0) {
        page.Sentences << QStringLiteral("No drawings in this range.");
    } else {
        page.Sentences << QStringLiteral(
                              "A fair drawing puts each pair of numbers together in %1 drawings on "
                              "average, and from %2 in at least 95 of 100 histories.")
                              .arg(Decimal(pairs.Expected), BandText(pairs.Band));
        if (!pairs.Most.isEmpty() && !pairs.Least.isEmpty())
            page.Sentences << QStringLiteral(
                                  "The most drawn pair, %1, was drawn together %2 times; the least "
                                  "drawn, %3, %4 times.")
                                  .arg(PairText(pairs.Most.first()), Count(pairs.Most.first().Count),
                                       PairText(pairs.Least.first()), Count(pairs.Least.first().Count));
    }
    page.Table.Headers = {QStringLiteral("Pair"), QStringLiteral("List"), QStringLiteral("Drawn together"),
                          QStringLiteral("Expected"), QStringLiteral("Fair range (95 %)")};
    const auto add = [&](const QList<PairCount>& list, const QString& name) {
        for (const PairCount& pair : list) {
            page.Table.Rows << QList<TableCell>{{PairText(pair), pair.First * 1000 + pair.Second},
                                                TextCell(name),
                                                CountCell(pair.Count),
                                                DecimalCell(pairs.Expected),
                                                BandCell(pairs.Band)};
        }
    };
    add(pairs.Most, QStringLiteral("most drawn"));
    add(pairs.Least, QStringLiteral("least drawn"));
    return page;
}

QString Ordinal(int position) {
    static const QStringList names = {QStringLiteral("first"), QStringLiteral("second"),
                                      QStringLiteral("third"), QStringLiteral("fourth"),
                                      QStringLiteral("fifth"), QStringLiteral("sixth")};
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
    const std::size_t cells = map.Positions.size() * 10;
    if (charts.Drawings > 0) {
        page.Sentences << FairnessFigures(map.Test);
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
    for (std::size_t p = 0; p < map.Positions.size(); ++p) {
        const int position = static_cast<int>(p) + 1;
        for (std::size_t d = 0; d < 10; ++d) {
            const qint32 count = map.Positions[p][d];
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
        const double p = charts.Drawings > 0 ? s.Expected / charts.Drawings : 0.0;
        expectedOutside += OutsideBandChance(charts.Drawings, p, s.Band);
        mostLikely = std::max(mostLikely, s.Expected);
    }
    QStringList commonest;
    for (const DigitSum& s : charts.Sums) {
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

QList<ChartPage> DigitChartPages(const DigitCharts& charts) {
    return {HeatMapPage(charts), DigitSumsPage(charts), TopStraightsPage(charts)};
}

} // namespace numora
