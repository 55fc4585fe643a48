#pragma once

#include "statistics/ballcharts.h"
#include "statistics/digitcharts.h"

#include <QString>

QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QPalette)

namespace numora {

// The Qt Charts chart of each page. Each returns a new chart the caller owns; a simulation is shown
// when the figures hold one.
QChart* FrequencyChart(const PoolFrequency& frequency, const QString& title, const QString& numberName);
QChart* WaitsChart(const PoolWaits& waits, const QString& title);
// The most drawn pairs, against each pair's own fair range.
QChart* PairsChart(const PairCounts& pairs, const QString& title);
// How many pairs were drawn together each number of times, against a fair drawing: unlike a list
// of the least drawn, it is not a handful of pairs picked among many equal ones.
QChart* PairSpreadChart(const PairCounts& pairs, const QString& title);
QChart* HeatMapChart(const DigitHeatMap& map, const QString& title);
QChart* DigitSumsChart(const DigitCharts& charts, const QString& title);
QChart* TopStraightsChart(const DigitCharts& charts, const QString& title);

// Gives a chart the window's colours (a dark theme's too): its ground, its text and grid, and the
// lines of a fair drawing in the text's colour; the bars keep their own.
void FollowPalette(QChart* chart, const QPalette& palette);

} // namespace numora
