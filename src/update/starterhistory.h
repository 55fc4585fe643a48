#pragma once

#include "core/gamedefinition.h"
#include "store/historyio/historyformats.h"
#include "store/historystore.h"
#include "update/updatestore.h"

#include <QDate>
#include <QString>

#include <optional>

namespace numora {

// The history that comes with a program, as the first start offers it.
struct StarterOffer {
    qint64 Count = 0;
    QDate First;
    QDate Last;
    // "Start with the 818 drawings of 11/1/1997 to 8/31/2005 that come with the program?"
    QString Question;
};

// What the program's starter history holds; none when the program has none.
std::optional<StarterOffer> OfferStarterHistory(const GameDefinition& game, const HistoryFileProfile& files,
                                                const QDate& today);

// Imports the starter history with the checks and single transaction of Import History.
UpdateReport StoreStarterHistory(const GameDefinition& game, const HistoryFileProfile& files,
                                 HistoryStore& store, const QDate& today);

} // namespace numora
