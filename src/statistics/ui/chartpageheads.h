#pragma once

#include "core/gamedefinition.h"
#include "statistics/chartpages.h"

#include <QList>
#include <QString>

namespace numora {

// A page of the Charts window as it is known before any drawing is read: its kind and its tab.
struct ChartPageHead {
    ChartKind Kind = ChartKind::MainFrequency;
    QString Name;
    bool operator==(const ChartPageHead&) const = default;
};

// The pages a game's figures will give, in their order, so the window can be laid out and painted
// while the store is still being read. The figures' own pages decide; the window corrects itself
// should these ever differ.
QList<ChartPageHead> ChartPageHeads(const GameDefinition& game, const QString& bonusName);

} // namespace numora
