#pragma once

#include <QString>

class QWidget;

namespace numora {

// Writes the chart(s) a widget shows to `path`: a PNG picture, an SVG drawing or a PDF page, by the
// file's extension (PNG when it has none of these). False with a reason in `error` on failure.
bool ExportChart(QWidget* view, const QString& path, const QString& title, QString* error);

// The filter of the file dialog that asks where to export.
QString ChartExportFilter();

} // namespace numora
