#pragma once

#include "core/gamedefinition.h"

#include <QDate>
#include <QString>

namespace numora::testing {

// The drawing-date rule, tabled once for the rule itself and for both date dialogs that apply it.
// Today is DrawingDateToday, a Wednesday.
inline const QDate DrawingDateToday(2005, 8, 31);
inline const QString FutureDateRefusal = QStringLiteral("Drawing Date must be today or earlier!");

// Adds the columns program (ProgramId), date (QDate) and refusal (QString, empty when the date is
// accepted), and one row per case: each program's drawing days, other weekdays, today and the future.
void AddDrawingDateRows();

} // namespace numora::testing
