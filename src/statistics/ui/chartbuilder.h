#pragma once

#include "statistics/ballcharts.h"
#include "statistics/digitcharts.h"

#include <QString>

QT_FORWARD_DECLARE_CLASS(QChart)

namespace numora {

// The Qt Charts chart of each page. Each returns a new chart the caller owns; a simulation is shown
// when the figures hold one.
QChart* FrequencyChart(const PoolFrequency& frequency, const QString& title, const QString& numberName);
QChart* WaitsChart(const PoolWaits& waits, const QString& title);
// The most drawn pairs (`most`) or the least drawn, each in a chart of its own so every pair's
// label has room.
QChart* PairsChart(const PairCounts& pairs, bool most, const QString& title);
QChart* HeatMapChart(const DigitHeatMap& map, const QString& title);
QChart* DigitSumsChart(const DigitCharts& charts, const QString& title);
QChart* TopStraightsChart(const DigitCharts& charts, const QString& title);

} // namespace numora
