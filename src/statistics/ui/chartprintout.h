#pragma once

#include "statistics/chartpages.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

#include <functional>

class QChart;
class QPainter;
class QRectF;

namespace numora {

// A chart's printout: the heading (its title first, then the range and where the drawings come
// from), the chart as a picture, the findings, and the table of the same figures.
struct ChartPrintout {
    QStringList Heading;
    QImage Chart;
    QStringList Sentences;
    ChartTable Table;
};

// The margin of a chart's printout on every side, as a letter's.
constexpr double ChartPrintMargin = 18;

// Draws the printout inside `area` (the page within its margins, in the device's pixels): the
// heading, the chart across the page's width, the findings, then the table in columns, continued
// on further pages under its column headings again. False when a page could not be started.
bool PaintChartPrintout(const ChartPrintout& printout, QPainter& painter, const QRectF& area,
                        const std::function<bool()>& newPage);

// The charts side by side, each with its key, on a white ground whatever the window's colours (a
// dark chart would print as a block of ink): `size` in the window's pixels, drawn `scale` times as
// finely. The charts are used up.
QImage ChartPicture(const QList<QChart*>& charts, QSize size, double scale);

} // namespace numora
