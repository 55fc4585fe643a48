#include "statistics/ui/chartbuilder.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QPalette>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace numora {

namespace {

const QColor InsideColour(0x3b, 0x6e, 0xa8);
const QColor OutsideColour(0xd9, 0x6c, 0x1e);
const QColor ExpectedColour(0x2e, 0x2e, 0x2e);
const QColor BandColour(0x7f, 0xb0, 0x6a);
const QColor SimulationColour(0xb0, 0x1e, 0x6e);

// The legend's names in a slightly smaller font: the table beside the chart takes the width its
// columns need, and Qt Charts cuts names short rather than wrapping the legend.
QChart* NewChart(const QString& title, double legendScale = 0.9) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont legend = chart->legend()->font();
    legend.setPointSizeF(legend.pointSizeF() * legendScale);
    chart->legend()->setFont(legend);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

// A step of 1, 2 or 5 times a power of ten that gives four to ten ticks up to `top`.
double TickStep(double top) {
    static constexpr double Factors[] = {2, 2.5, 2}; // 1, 2, 5, 10, 20, 50, ...
    double step = 1;
    for (int i = 0; top / step > 10; i = (i + 1) % 3)
        step *= Factors[i];
    return step;
}

QValueAxis* CountAxis(double top, const QString& title) {
    auto* axis = new QValueAxis;
    const double upper = std::max(1.0, top * 1.08);
    axis->setRange(0, upper);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(TickStep(upper));
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTitleText(title);
    return axis;
}

QBarCategoryAxis* CategoryAxis(const QStringList& categories, const QString& title) {
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    axis->setTitleText(title);
    // A label cut to "…" names nothing; whole labels take the room they need from the plot.
    axis->setTruncateLabels(false);
    return axis;
}

// The labels of lying bars, twenty to a chart: a slightly smaller font, or Qt Charts cuts them short.
QBarCategoryAxis* RowAxis(const QStringList& labels) {
    QBarCategoryAxis* axis = CategoryAxis(labels, QString());
    QFont small = axis->labelsFont();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    axis->setLabelsFont(small);
    return axis;
}

// Bars of consecutive numbers from `first`, one at each position 0..count-1, labelled under each
// bar while the labels fit the chart's width, else on every 2nd, 5th, 10th… number, so their
// digits never run together; the labels follow the chart as it is resized.
QAbstractAxis* NumberedAxis(QChart* chart, int first, int count, const QString& title) {
    auto* numbers = new QCategoryAxis;
    numbers->setTitleText(title);
    numbers->setTruncateLabels(false);
    numbers->setRange(-0.5, count - 0.5);
    numbers->setStartValue(-0.5);
    numbers->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    numbers->setGridLineVisible(false);
    const auto label = [numbers, first, count](double width) {
        const QFontMetrics metrics(numbers->labelsFont());
        const int each = metrics.horizontalAdvance(QString::number(first + count - 1)) +
                         metrics.horizontalAdvance(QStringLiteral("  "));
        int step = 1;
        for (const int s : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
            step = s;
            if ((count + s - 1) / s * each <= width)
                break;
        }
        if (numbers->property("step").toInt() == step)
            return;
        numbers->setProperty("step", step);
        for (const QString& old : numbers->categoriesLabels())
            numbers->remove(old);
        for (int i = 0; i < count; ++i) {
            if ((first + i) % step == 0)
                numbers->append(QString::number(first + i), i);
        }
    };
    // Until the chart is laid out: the width of a chart in a window of the first size.
    label(600);
    QObject::connect(chart, &QChart::plotAreaChanged, numbers,
                     [label](const QRectF& area) { label(area.width()); });
    chart->addAxis(numbers, Qt::AlignBottom);
    return numbers;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// A level drawn across categories 0..count-1 (or, turned, along them).
QLineSeries* Level(double value, int count, const QString& name, bool turned = false) {
    auto* line = new QLineSeries;
    line->setName(name);
    if (turned) {
        line->append(value, -0.5);
        line->append(value, count - 0.5);
    } else {
        line->append(-0.5, value);
        line->append(count - 0.5, value);
    }
    QPen pen(ExpectedColour, 2, Qt::DashLine);
    line->setPen(pen);
    return line;
}

// A level of its own for each category, as steps.
QLineSeries* Levels(const std::vector<double>& values, const QString& name, bool turned = false) {
    auto* line = new QLineSeries;
    line->setName(name);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double from = static_cast<double>(i) - 0.5;
        const double to = static_cast<double>(i) + 0.5;
        if (turned) {
            line->append(values[i], from);
            line->append(values[i], to);
        } else {
            line->append(from, values[i]);
            line->append(to, values[i]);
        }
    }
    line->setPen(QPen(ExpectedColour, 2, Qt::DashLine));
    return line;
}

// The fair band as a shaded strip; `low` and `high` per category, or one pair for all.
QAreaSeries* Band(const std::vector<CountBand>& bands, bool turned = false) {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const double from = static_cast<double>(i) - 0.5;
        const double to = static_cast<double>(i) + 0.5;
        if (turned) {
            upper->append(bands[i].High, from);
            upper->append(bands[i].High, to);
            lower->append(bands[i].Low, from);
            lower->append(bands[i].Low, to);
        } else {
            upper->append(from, bands[i].High);
            upper->append(to, bands[i].High);
            lower->append(from, bands[i].Low);
            lower->append(to, bands[i].Low);
        }
    }
    auto* area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    area->setName(QStringLiteral("Fair range (95 %)"));
    QColor fill = BandColour;
    fill.setAlpha(70);
    area->setBrush(fill);
    area->setPen(QPen(BandColour, 1));
    return area;
}

QScatterSeries* SimulationMarks(const std::vector<double>& values) {
    auto* marks = new QScatterSeries;
    marks->setName(QStringLiteral("Simulation (scaled)"));
    marks->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    marks->setMarkerSize(9);
    marks->setColor(SimulationColour);
    marks->setBorderColor(SimulationColour.darker());
    for (std::size_t i = 0; i < values.size(); ++i)
        marks->append(static_cast<double>(i), values[i]);
    return marks;
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

// Bars split into two sets by a test, stacked so each category shows one bar in the colour of its set.
template <class Series>
Series* SplitBars(const std::vector<qint32>& values, const std::vector<bool>& marked,
                  const QString& plainName, const QString& markedName) {
    auto* plain = new QBarSet(plainName);
    auto* other = new QBarSet(markedName);
    plain->setColor(InsideColour);
    other->setColor(OutsideColour);
    for (std::size_t i = 0; i < values.size(); ++i) {
        *plain << (marked[i] ? 0 : values[i]);
        *other << (marked[i] ? values[i] : 0);
    }
    auto* series = new Series;
    series->append(plain);
    series->append(other);
    series->setBarWidth(0.8);
    return series;
}

} // namespace

QChart* FrequencyChart(const PoolFrequency& f, const QString& title, const QString& numberName) {
    QChart* chart = NewChart(title);
    std::vector<bool> outside;
    std::vector<CountBand> bands;
    std::vector<double> expected;
    qint32 highest = 0;
    for (std::size_t i = 0; i < f.Counts.size(); ++i) {
        const CountLaw law = i < f.Laws.size() ? f.Laws[i] : CountLaw{};
        outside.push_back(!law.Band.Contains(f.Counts[i]));
        bands.push_back(law.Band);
        expected.push_back(law.Expected);
        highest = std::max(highest, law.Band.High);
    }
    auto* bars = SplitBars<QStackedBarSeries>(f.Counts, outside, QStringLiteral("Inside the fair range"),
                                              QStringLiteral("Outside the fair range"));
    const int count = static_cast<int>(f.Counts.size());
    QAbstractAxis* x = NumberedAxis(chart, f.FirstNumber, count, numberName);
    const qint32 most = f.Counts.empty() ? 0 : *std::max_element(f.Counts.begin(), f.Counts.end());
    auto* y =
        CountAxis(std::max({static_cast<double>(most), static_cast<double>(highest), Largest(f.Simulated)}),
                  QStringLiteral("Times drawn"));
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, Band(bands), x, y);
    Attach(chart, bars, x, y);
    Attach(chart, Levels(expected, QStringLiteral("Even drawing")), x, y);
    if (!f.Simulated.empty())
        Attach(chart, SimulationMarks(f.Simulated), x, y);
    return chart;
}

QChart* WaitsChart(const PoolWaits& w, const QString& title) {
    QChart* chart = NewChart(title);
    std::vector<qint32> waits;
    std::vector<bool> long_;
    for (const NumberWait& n : w.Numbers) {
        waits.push_back(n.Wait);
        long_.push_back(n.Wait > w.LongWait);
    }
    auto* bars = SplitBars<QStackedBarSeries>(waits, long_, QStringLiteral("Drawings since drawn"),
                                              QStringLiteral("Waiting long"));
    const int count = static_cast<int>(waits.size());
    const qint32 longest = waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end());
    QAbstractAxis* x = NumberedAxis(chart, w.Numbers.empty() ? 1 : w.Numbers.front().Number, count,
                                    QStringLiteral("Number"));
    auto* y = CountAxis(std::max<double>(longest, w.LongWait), QStringLiteral("Drawings"));
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, bars, x, y);
    Attach(chart, Level(w.FairAverage, count, QStringLiteral("Fair average")), x, y);
    QLineSeries* longLine = Level(w.LongWait, count, QStringLiteral("Long wait (1 in 20)"));
    longLine->setPen(QPen(OutsideColour, 2, Qt::DotLine));
    Attach(chart, longLine, x, y);
    return chart;
}

QChart* PairsChart(const PairCounts& pairs, const QString& title) {
    // Half the width of the other charts: a smaller legend still keeps its names whole.
    QChart* chart = NewChart(title, 0.85);
    // Bottom to top, so the first of the list is at the top.
    QList<PairCount> rows = pairs.Most;
    std::reverse(rows.begin(), rows.end());
    std::vector<qint32> counts;
    std::vector<bool> outside;
    std::vector<CountBand> bands;
    std::vector<double> expected;
    QStringList labels;
    qint32 top = 0;
    for (const PairCount& pair : rows) {
        const CountLaw law = pairs.Law(pair.First, pair.Second);
        counts.push_back(pair.Count);
        outside.push_back(!law.Band.Contains(pair.Count));
        bands.push_back(law.Band);
        expected.push_back(law.Expected);
        labels << QStringLiteral("%1 + %2").arg(pair.First).arg(pair.Second);
        top = std::max({top, pair.Count, law.Band.High});
    }
    auto* bars = SplitBars<QHorizontalStackedBarSeries>(
        counts, outside, QStringLiteral("Inside the fair range"), QStringLiteral("Outside"));
    auto* y = RowAxis(labels);
    auto* x = CountAxis(top, QStringLiteral("Drawn together"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, Band(bands, true), x, y);
    Attach(chart, bars, x, y);
    Attach(chart, Levels(expected, QStringLiteral("Even drawing"), true), x, y);
    return chart;
}

QChart* PairSpreadChart(const PairCounts& pairs, const QString& title) {
    QChart* chart = NewChart(title, 0.85);
    const auto [from, to] = pairs.SpreadShown();
    auto* set = new QBarSet(QStringLiteral("Pairs"));
    set->setColor(InsideColour);
    auto* fair = new QLineSeries;
    fair->setName(QStringLiteral("Fair drawing"));
    fair->setPen(QPen(ExpectedColour, 2, Qt::DashLine));
    double top = 0;
    for (std::size_t c = from; c <= to && c < pairs.Spread.size(); ++c) {
        *set << static_cast<double>(pairs.Spread[c]);
        fair->append(static_cast<double>(c - from), pairs.FairSpread[c]);
        top = std::max({top, static_cast<double>(pairs.Spread[c]), pairs.FairSpread[c]});
    }
    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setBarWidth(0.8);
    const int count = pairs.Spread.empty() ? 0 : static_cast<int>(to - from + 1);
    QAbstractAxis* x =
        NumberedAxis(chart, static_cast<int>(from), count, QStringLiteral("Times drawn together"));
    auto* y = CountAxis(top, QStringLiteral("Pairs"));
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, bars, x, y);
    Attach(chart, fair, x, y);
    return chart;
}

QChart* HeatMapChart(const DigitHeatMap& map, const QString& title) {
    QChart* chart = NewChart(title);
    const int positions = static_cast<int>(map.Positions.size());
    // One series per shade, so the legend names each shade's counts in whole numbers.
    const QList<CountBand> shades = HeatMapShades(map);
    const QColor lightest(0xde, 0xeb, 0xf7), darkest(0x08, 0x30, 0x6b);
    QList<QScatterSeries*> cells;
    for (qsizetype i = 0; i < shades.size(); ++i) {
        auto* shade = new QScatterSeries;
        const CountBand& run = shades[i];
        shade->setName(run.Low == run.High ? QString::number(run.Low)
                                           : QStringLiteral("%1 to %2").arg(run.Low).arg(run.High));
        shade->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        const double t =
            shades.size() > 1 ? static_cast<double>(i) / static_cast<double>(shades.size() - 1) : 1.0;
        // Darker for more, as the page says.
        shade->setColor(QColor::fromRgbF(lightest.redF() + t * (darkest.redF() - lightest.redF()),
                                         lightest.greenF() + t * (darkest.greenF() - lightest.greenF()),
                                         lightest.blueF() + t * (darkest.blueF() - lightest.blueF())));
        shade->setBorderColor(Qt::white);
        cells << shade;
    }
    for (int p = 0; p < positions; ++p) {
        for (int d = 0; d < 10; ++d) {
            const qint32 count = map.Positions[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)];
            for (qsizetype i = 0; i < shades.size(); ++i) {
                if (shades[i].Contains(count))
                    cells[i]->append(p + 1, d);
            }
        }
    }

    auto* x = new QCategoryAxis;
    x->setTitleText(QStringLiteral("Position"));
    x->setMin(0.5);
    x->setMax(positions + 0.5);
    x->setStartValue(0.5);
    for (int p = 1; p <= positions; ++p)
        x->append(QString::number(p), p + 0.5);
    auto* y = new QCategoryAxis;
    y->setTitleText(QStringLiteral("Digit"));
    y->setMin(-0.5);
    y->setMax(9.5);
    y->setStartValue(-0.5);
    for (int d = 0; d < 10; ++d)
        y->append(QString::number(d), d + 0.5);
    for (QCategoryAxis* axis : {x, y}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axis->setGridLineVisible(false);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QScatterSeries* shade : std::as_const(cells))
        Attach(chart, shade, x, y);
    chart->legend()->setAlignment(Qt::AlignRight);
    // The cells fill the plot area whatever its size, so the map scales with the window and screen.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [cells, positions](const QRectF& area) {
        if (positions > 0) {
            for (QScatterSeries* shade : cells)
                shade->setMarkerSize(
                    std::max(2.0, std::min(area.width() / positions, area.height() / 10) - 2));
        }
    });
    return chart;
}

QChart* DigitSumsChart(const DigitCharts& charts, const QString& title) {
    QChart* chart = NewChart(title);
    auto* expected = new QLineSeries;
    expected->setName(QStringLiteral("Fair drawing"));
    expected->setPen(QPen(ExpectedColour, 2, Qt::DashLine));
    std::vector<CountBand> bands;
    std::vector<qint32> counts;
    std::vector<bool> outside;
    double top = 0;
    for (const DigitSum& s : charts.Sums) {
        counts.push_back(s.Count);
        outside.push_back(!s.Band.Contains(s.Count));
        expected->append(s.Sum, s.Expected);
        bands.push_back(s.Band);
        top = std::max({top, static_cast<double>(s.Count), static_cast<double>(s.Band.High)});
    }
    auto* bars = SplitBars<QStackedBarSeries>(counts, outside, QStringLiteral("Inside the fair range"),
                                              QStringLiteral("Outside the fair range"));
    QAbstractAxis* x =
        NumberedAxis(chart, 0, static_cast<int>(charts.Sums.size()), QStringLiteral("Sum of the digits"));
    auto* y = CountAxis(std::max(top, Largest(charts.SimulatedSums)), QStringLiteral("Drawings"));
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, Band(bands), x, y);
    Attach(chart, bars, x, y);
    Attach(chart, expected, x, y);
    if (!charts.SimulatedSums.empty())
        Attach(chart, SimulationMarks(charts.SimulatedSums), x, y);
    return chart;
}

void FollowPalette(QChart* chart, const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    QColor faint = ink;
    faint.setAlpha(60);
    chart->setBackgroundBrush(ground);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setTitleBrush(ink);
    chart->legend()->setLabelColor(ink);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(ink);
        axis->setTitleBrush(ink);
        axis->setLinePenColor(faint);
        axis->setGridLineColor(faint);
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->pen().color() == ExpectedColour) {
            QPen pen = line->pen();
            pen.setColor(ink);
            line->setPen(pen);
        } else if (auto* cells = qobject_cast<QScatterSeries*>(series);
                   cells && cells->markerShape() == QScatterSeries::MarkerShapeRectangle) {
            cells->setBorderColor(ground);
        }
    }
}

QChart* TopStraightsChart(const DigitCharts& charts, const QString& title) {
    QChart* chart = NewChart(title);
    // Lying bars, the most drawn at the top, so every number's label has room.
    auto* set = new QBarSet(QStringLiteral("Times drawn"));
    set->setColor(InsideColour);
    QStringList labels;
    double top = charts.StraightBand.High;
    const int count = static_cast<int>(charts.Top.size());
    for (int i = count - 1; i >= 0; --i) {
        *set << charts.Top[i].Count;
        labels << charts.Top[i].Text;
        top = std::max<double>(top, charts.Top[i].Count);
    }
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    bars->setBarWidth(0.8);
    auto* y = RowAxis(labels);
    auto* x = CountAxis(std::max(top, Largest(charts.SimulatedTop)), QStringLiteral("Times drawn"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    Attach(chart, Band(std::vector<CountBand>(charts.Top.size(), charts.StraightBand), true), x, y);
    Attach(chart, bars, x, y);
    Attach(chart, Level(charts.StraightExpected, count, QStringLiteral("Even drawing"), true), x, y);
    if (!charts.SimulatedTop.empty()) {
        QScatterSeries* marks = SimulationMarks({});
        for (int i = 0; i < count; ++i)
            marks->append(charts.SimulatedTop[static_cast<std::size_t>(i)], count - 1 - i);
        Attach(chart, marks, x, y);
    }
    return chart;
}

} // namespace numora
