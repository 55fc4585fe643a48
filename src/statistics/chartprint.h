#pragma once

#include "core/services.h"
#include "statistics/chartpages.h"

namespace numora {

// A chart's page as the printer prints it: the title, the range and the findings, then the table
// in columns, its headings repeated on every page.
PrintDocument ChartPrintDocument(const ChartPage& page, const QString& programTitle,
                                 const QString& rangeSummary);

// Lines of at most `width` characters, broken between words.
QStringList WrappedLines(const QString& text, int width);

} // namespace numora
