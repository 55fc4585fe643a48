#pragma once

#include <QString>

namespace numora {

// "1 drawing", "2 drawings": a count and its noun for the import and export reports, so a single
// thing never reads as many.
QString CountText(qint64 count, const QString& one, const QString& many);

} // namespace numora
