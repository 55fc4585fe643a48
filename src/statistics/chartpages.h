#pragma once

#include "statistics/ballcharts.h"
#include "statistics/digitcharts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace numora {

// One cell of a chart's table: what it shows and what it sorts by (a number, a date or a text).
struct TableCell {
    QString Text;
    QVariant SortKey;
    bool operator==(const TableCell&) const = default;
};

// The data of a chart as rows, for the table beside it: what a screen reader reads.
struct ChartTable {
    QStringList Headers;
    QList<QList<TableCell>> Rows;
};

enum class ChartKind { MainFrequency, BonusFrequency, Waits, Pairs, HeatMap, DigitSums, TopStraights };

// Everything the Charts window shows on one page beside the chart itself.
struct ChartPage {
    ChartKind Kind = ChartKind::MainFrequency;
    QString Name;           // the tab
    QString Title;          // the chart's title, also its file name when exported
    QString AccessibleName; // what the chart shows, in words, for screen readers
    QStringList Sentences;  // the findings in plain sentences
    ChartTable Table;
};

// The pages of a ball game: frequency, the bonus ball's frequency (named `bonusName`) when the game
// has one, waits and pairs. The digit games: heat map, digit sums and top straights.
QList<ChartPage> BallChartPages(const BallCharts& charts, const QString& bonusName);
QList<ChartPage> DigitChartPages(const DigitCharts& charts);

// "inside", "above" or "below": where a count lies against its fair band.
QString BandPlace(qint32 count, const CountBand& band);
// "61 to 94".
QString BandText(const CountBand& band);

} // namespace numora
