#pragma once

#include "digitgame/digitgamestate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace numora {

// Called with the outer index (1, 2, ...) of an exchange sort, for its progress bar.
using ExchangeProgress = std::function<void(int)>;

// Newest first by this exchange procedure, which also fixes the order of drawings of one date:
// for each slot i, every later slot j with a newer date is swapped into i.
void SortPastYear(QList<PastYearEntry>& entries, const ExchangeProgress& progress = {});

// One line per filled slot: lead, marked number, count, date; narrower gaps from a count of 10.
QStringList PastYearLines(const QList<PastYearEntry>& entries);

QString PastYearGamesText(qint32 pastYearCount);

} // namespace numora
