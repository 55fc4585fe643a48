#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace numora {

// Writes the chart(s) a widget shows to `path`: a PNG picture, an SVG drawing or a PDF page, by the
// file's extension (PNG when it has none of these), under a heading of `lines` (the first is the
// title), so the picture says on its own what it shows. False with a reason in `error` on failure.
bool ExportChart(QWidget* view, const QString& path, const QStringList& lines, QString* error);

// The filter of the file dialog that asks where to export.
QString ChartExportFilter();

} // namespace numora
